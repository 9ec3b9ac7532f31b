/*
 * The shared frame of the pick dialogs: it builds the buttons, the pick list from DialogSupport, a
 * hidden status line and the optional heading. Subclasses fill m_pList and report each failed
 * request through addError(). exec() hands the modal run to DialogSupport.
 */
#include "browser/SymbolPickDialog.h"

#include "browser/DialogSupport.h"

#include "widgets/Common.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

namespace QVBexorBrowser {

SymbolPickDialog::SymbolPickDialog(const QStringList &headers, QLabel *heading, QWidget *parent)
    : QDialog(parent)
    , m_pHeading(heading)
{
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);

    m_pAdd = new QPushButton(tr("&Add Selected"));
    m_pCancel = new QPushButton(tr("&Cancel"));
    QVWidgets::Common::applyPushButtonDetails(m_pAdd);
    QVWidgets::Common::applyPushButtonDetails(m_pCancel);
    connect(m_pAdd, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_pCancel, &QPushButton::clicked, this, &QDialog::reject);

    m_pList = DialogSupport::newPickList(headers);

    // Texts from a service are shown as they came: plain text, so that no
    // reply can lay out the dialog.
    m_pStatus = new QLabel;
    m_pStatus->setTextFormat(Qt::PlainText);
    m_pStatus->setWordWrap(true);
    m_pStatus->hide();

    auto *inner = new QGridLayout;
    if (heading) {
        heading->setTextFormat(Qt::PlainText);
        inner->addWidget(heading, 0, 0);
    }
    // Without a heading the list moves up to row 0, so no empty row stands above it.
    inner->addWidget(m_pList, heading ? 1 : 0, 0);
    auto *layout = new QGridLayout(this);
    // The inner layout spans both columns, so list and status line take the full width while the
    // two buttons share the bottom row.
    layout->addLayout(inner, 0, 0, 1, 2);
    layout->addWidget(m_pStatus, 1, 0, 1, 2);
    layout->addWidget(m_pAdd, 2, 0);
    layout->addWidget(m_pCancel, 2, 1);
}

void SymbolPickDialog::addError(const QString &text)
{
    // Failures add up: the line shows every failure so far, so a second failed request does not
    // hide the first.
    m_errors << text;
    m_pStatus->setText(errorString());
    m_pStatus->show();
}

QStringList SymbolPickDialog::selectedSymbols() const
{
    return DialogSupport::selectedSymbols(m_pList);
}

int SymbolPickDialog::exec()
{
    // The lambda names QDialog::exec() explicitly; a plain exec() here would call this override
    // again.
    return DialogSupport::exec(this, m_pList, [this]() { return QDialog::exec(); });
}

} // namespace QVBexorBrowser
