/*
 * Builds the modal web dialog and the menu button that opens it. The dialog only forwards
 * navigation to its browser pane. The button keeps one link per menu entry, fills in the language
 * when an entry is chosen, and runs a fresh dialog for it that is gone once exec() returns.
 */
#include "app/WebDialog.h"

#include "app/ExternalLinks.h"
#include "app/WebBrowser.h"

#include "widgets/Common.h"
#include "widgets/LayoutTools.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QMenu>
#include <QVBoxLayout>

namespace QVWeb {

WebDialog::WebDialog(QWidget *parent)
    : QVWidgets::TopWidget(parent != nullptr, nullptr)
{
    setObjectName(QStringLiteral("WebDialog"));
    hideMaximize();
    hideMinimize();
    setTitleLabel(QCoreApplication::applicationName() + tr(" Dialog"));

    // Close rejects the dialog, and that is what ends exec() in startDialog.
    auto *close = new QPushButton(tr("&Close"));
    QVWidgets::Common::applyPushButtonDetails(close);
    connect(close, &QPushButton::clicked, this, &WebDialog::reject);

    // Link delegation is off, so links in this pane are not handed to the system browser.
    m_pBrowser = new WebBrowser(nullptr, false);
    m_pBrowser->hideAllControlls();

    auto *buttons = QVWidgets::withMargins(new QHBoxLayout, 10, 10);
    buttons->addStretch(1);
    buttons->addWidget(close);

    auto *column = QVWidgets::withMargins(new QVBoxLayout, 0, 0);
    column->addWidget(m_pBrowser);
    column->addLayout(buttons);
    topLayout()->addLayout(column);
}

void WebDialog::slotGo(const QString &url)
{
    m_pBrowser->slotGo(url);
}

void WebDialog::slotReload()
{
    m_pBrowser->slotReload();
}

void WebDialog::slotAccept()
{
}

FeedbackButton::FeedbackButton(QWidget *parent)
    : QPushButton(parent)
    , m_pMenu(new QMenu(this))
{
    setMenu(m_pMenu);
}

void FeedbackButton::setFeedback(const QString &link)
{
    // A second call adds a second menu entry, and the stored link is replaced by the newer one.
    m_pMenu->addAction(QIcon(QStringLiteral(":/pix/feedback.png")), tr("Feedback"), this,
                       &FeedbackButton::slotFeedback);
    m_strFeedbackLink = link;
}

void FeedbackButton::setRecommend(const QString &link)
{
    m_pMenu->addAction(QIcon(QStringLiteral(":/pix/recommend.png")), tr("Tell a Friend"), this,
                       &FeedbackButton::slotRecommend);
    m_strRecommendLink = link;
}

QString FeedbackButton::fillLink(const QString &link)
{
    // A template without "%1" is returned unchanged. With the language word "de/", "x/%1help"
    // becomes "x/de/help".
    if (!link.contains(QLatin1String("%1")))
        return link;
    return link.arg(Shell::languageWord());
}

void FeedbackButton::slotFeedback()
{
    startDialog(fillLink(m_strFeedbackLink));
}

void FeedbackButton::slotRecommend()
{
    startDialog(fillLink(m_strRecommendLink));
}

void FeedbackButton::startDialog(const QString &url)
{
    // Without a parent the dialog is a top-level window. exec() blocks until Close, and the dialog
    // is destroyed on return.
    WebDialog dialog;
    dialog.slotGo(url);
    dialog.resize(550, 495);
    dialog.exec();
}

} // namespace QVWeb
