#include "browser/IndexExpandDialog.h"

#include "browser/DialogSupport.h"
#include "browser/SymbolReplies.h"

#include "data/Downloader.h"
#include "data/Informator.h"
#include "data/SymbolCheck.h"
#include "widgets/Common.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

namespace QVBexorBrowser {

IndexExpandDialog::IndexExpandDialog(QWidget *parent)
    : QDialog(parent)
{
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);

    m_pAdd = new QPushButton(tr("&Add Selected"));
    m_pCancel = new QPushButton(tr("&Cancel"));
    QVWidgets::Common::applyPushButtonDetails(m_pAdd);
    QVWidgets::Common::applyPushButtonDetails(m_pCancel);
    connect(m_pAdd, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_pCancel, &QPushButton::clicked, this, &QDialog::reject);

    m_pList = new QTreeWidget;
    m_pList->setHeaderLabels({tr("Symbol"), tr("Name")});
    m_pList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_pList->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_pList->setSortingEnabled(true);
    m_pList->sortByColumn(0, Qt::AscendingOrder);
    m_pList->setColumnWidth(0, 105);

    // The heading holds the index's name as the service sent it: plain
    // text, so that no reply can lay out the dialog.
    m_pHeading = new QLabel;
    m_pHeading->setTextFormat(Qt::PlainText);
    m_pStatus = new QLabel;
    m_pStatus->setTextFormat(Qt::PlainText);
    m_pStatus->setWordWrap(true);
    m_pStatus->hide();

    auto *inner = new QGridLayout;
    inner->addWidget(m_pHeading, 0, 0);
    inner->addWidget(m_pList, 1, 0);
    auto *layout = new QGridLayout(this);
    layout->addLayout(inner, 0, 0, 1, 2);
    layout->addWidget(m_pStatus, 1, 0, 1, 2);
    layout->addWidget(m_pAdd, 2, 0);
    layout->addWidget(m_pCancel, 2, 1);
}

void IndexExpandDialog::addError(const QString &text)
{
    m_errors << text;
    m_pStatus->setText(errorString());
    m_pStatus->show();
}

void IndexExpandDialog::setQuery(const QString &symbol)
{
    QString name;
    QString reason;
    // The symbol names the member file on the site: one the store could not
    // take as a file name is not sent anywhere.
    if (!QVBexorData::SymbolCheck::isValid(symbol, &reason)) {
        addError(reason);
    } else {
        const QString url = QVBexorData::Informator::makerSiteUrl() + QStringLiteral("/ov/index/")
                            + QVBexorData::Informator::encodeQueryValue(
                                SymbolReplies::indexFileName(symbol))
                            + QStringLiteral(".csv");
        QVRequest::Downloader downloader;
        const QByteArray body = downloader.get(url, QEventLoop::AllEvents);
        if (!downloader.errorString().isEmpty())
            addError(tr("The members of %1 could not be fetched: %2")
                         .arg(symbol, downloader.errorString()));

        const QList<IndexMember> members =
            SymbolReplies::parseIndexMembers(SymbolReplies::replyText(body));
        for (const IndexMember &member : members) {
            DialogSupport::addSymbolRow(m_pList, {member.symbol, member.name});
            ++m_nMembers;
        }
        m_pList->sortItems(m_pList->sortColumn(), m_pList->header()->sortIndicatorOrder());

        QVBexorData::Informator informator;
        name = SymbolReplies::nameFromReply(informator.symbolToName(symbol));
    }

    setWindowTitle(tr("Expanding Of Index \"") + symbol + QLatin1Char('"'));
    m_pHeading->setText(symbol + QStringLiteral(" (") + name + QStringLiteral("):")
                        + tr(" Expanded ") + QString::number(m_nMembers) + tr(" Stocks"));
}

QStringList IndexExpandDialog::selectedSymbols() const
{
    return DialogSupport::selectedSymbols(m_pList);
}

int IndexExpandDialog::exec()
{
    return DialogSupport::exec(this, m_pList, [this]() { return QDialog::exec(); });
}

} // namespace QVBexorBrowser
