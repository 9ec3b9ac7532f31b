/*
 * Minimal implementations of the host window, the menu, community and more-apps buttons, the about
 * box and the application services the shell calls. The two link buttons each own a QMenu and open
 * an entry's address with Shell::openInSystemBrowser. The about box first asks ModalAnswers for a
 * recorded answer, as other modal dialogs of the program do. The introduction slides live in one
 * file-level list shared by the two static accessors.
 */
#include "app/FrameworkStandIns.h"

#include "app/ExternalLinks.h"

#include "widgets/ModalAnswers.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QVBoxLayout>

namespace QVWidgetsStandIn {

HybridWidget::HybridWidget(QWidget *parent)
    : QWidget(parent)
{
    // No margins or spacing, so the hosted widget fills the host exactly.
    m_pLayout = new QVBoxLayout;
    m_pLayout->setContentsMargins(0, 0, 0, 0);
    m_pLayout->setSpacing(0);
    setLayout(m_pLayout);
}

void HybridWidget::setWidget(QWidget *widget)
{
    // Each call adds another widget below the previous ones; it does not replace them.
    m_pLayout->addWidget(widget);
}

void HybridWidget::setWindowCaption(const QString &title)
{
    setWindowTitle(title);
}

void HybridWidget::slotShowFullScreenMode(bool on)
{
    if (on)
        showFullScreen();
    else
        showNormal();
}

void HybridWidget::slotShowSettingsDialog()
{
    // No scaler yet, so nothing to set up.
}

MenuButton::MenuButton(QWidget *parent)
    : QPushButton(parent)
{
}

CommunityButton::CommunityButton(QWidget *parent)
    : QPushButton(parent)
    , m_pMenu(new QMenu(this))
{
    setMenu(m_pMenu);
}

void CommunityButton::addLink(const QString &caption, const QString &link)
{
    // The lambda keeps its own copy of the address; clicking the entry opens it outside the
    // program.
    m_pMenu->addAction(caption, this, [link] { Shell::openInSystemBrowser(QUrl(link)); });
}

void CommunityButton::setFaceBook(const QString &link)
{
    addLink(QStringLiteral("Facebook"), link);
}

void CommunityButton::setYouTube(const QString &link)
{
    addLink(QStringLiteral("YouTube"), link);
}

void CommunityButton::setMoiMir(const QString &link)
{
    addLink(QStringLiteral("Moi Mir"), link);
}

void CommunityButton::setXing(const QString &link)
{
    addLink(QStringLiteral("Xing"), link);
}

MoreAppsButton::MoreAppsButton(QWidget *parent)
    : QPushButton(parent)
    , m_pMenu(new QMenu(this))
{
    setMenu(m_pMenu);
}

void MoreAppsButton::addMenuAppLink(const QPixmap &icon, const QString &caption,
                                    const QString &storeName, const QString &storeId)
{
    // Example: store name "AppStore" and id "42" give "/apps/appstore-42.html" under the maker's
    // site.
    const QString link = Shell::makerPage(QStringLiteral("/apps/%1-%2.html").arg(storeName.toLower(), storeId));
    m_pMenu->addAction(QIcon(icon), caption, this, [link] { Shell::openInSystemBrowser(QUrl(link)); });
}

void MoreAppsButton::addMenuSeparator()
{
    m_pMenu->addSeparator();
}

AboutDialog::AboutDialog(QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(QCoreApplication::applicationName());
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("<H2>Orvanta %1</H2>").arg(QCoreApplication::applicationVersion())));
}

int AboutDialog::exec()
{
    QVariant answer;
    // When an answer is recorded under the window title, it is returned and the dialog is never
    // shown.
    if (QVWidgets::ModalAnswers::take(windowTitle(), &answer))
        return answer.toInt();
    return QDialog::exec();
}

namespace {
// Shared by setIntroductionSlides and introductionSlides; it starts empty.
QStringList g_slides;
}

void AppServices::showHelpOnStart()
{
}

void AppServices::slotHelp()
{
}

void AppServices::setIntroductionSlides(const QStringList &slides)
{
    g_slides = slides;
}

QStringList AppServices::introductionSlides()
{
    return g_slides;
}

void AppServices::setFaceBookShareLink(const QString &)
{
}

void AppServices::setTwitterShareLink(const QString &)
{
}

void AppServices::setRemiderDelay(int)
{
}

void AppServices::callReminder(int, int)
{
}

} // namespace QVWidgetsStandIn
