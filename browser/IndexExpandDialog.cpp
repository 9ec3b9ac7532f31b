/*
 * Fills the index-expansion dialog for one index symbol. setQuery() fetches the member list from
 * the maker site's index file and adds each member as a pick-list row. It then asks the informator
 * for the index's name and writes both into the title and heading.
 */
#include "browser/IndexExpandDialog.h"

#include "browser/DialogSupport.h"
#include "browser/SymbolReplies.h"

#include "data/Downloader.h"
#include "data/Informator.h"
#include "data/SymbolCheck.h"

#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QTreeWidget>

namespace QVBexorBrowser {

IndexExpandDialog::IndexExpandDialog(QWidget *parent)
    : SymbolPickDialog({tr("Symbol"), tr("Name")}, new QLabel, parent)
{
}

bool IndexExpandDialog::setQuery(const QString &symbol)
{
    // Both downloads wait for the site, and the dialog may be deleted
    // meanwhile (with its parent).
    const QPointer<IndexExpandDialog> self(this);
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
        if (!self)
            return false;
        // A failed download is reported but not fatal; the reply body is still parsed.
        if (!downloader.errorString().isEmpty())
            addError(tr("The members of %1 could not be fetched: %2")
                         .arg(symbol, downloader.errorString()));

        const QList<IndexMember> members =
            SymbolReplies::parseIndexMembers(SymbolReplies::replyText(body));
        for (const IndexMember &member : members) {
            DialogSupport::addSymbolRow(m_pList, {member.symbol, member.name});
            ++m_nMembers;
        }
        // Rows are re-sorted after the additions, by the header's current column and order.
        m_pList->sortItems(m_pList->sortColumn(), m_pList->header()->sortIndicatorOrder());

        QVBexorData::Informator informator;
        name = SymbolReplies::nameFromReply(informator.symbolToName(symbol));
        if (!self)
            return false;
    }

    setWindowTitle(tr("Expanding Of Index \"") + symbol + QLatin1Char('"'));
    // For index ABC named Alpha with a member count of 30 this reads "ABC (Alpha): Expanded 30
    // Stocks". A refused symbol leaves the name empty, and true is returned either way.
    heading()->setText(symbol + QStringLiteral(" (") + name + QStringLiteral("):")
                        + tr(" Expanded ") + QString::number(m_nMembers) + tr(" Stocks"));
    return true;
}

} // namespace QVBexorBrowser
