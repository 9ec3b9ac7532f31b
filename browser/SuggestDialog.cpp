/*
 * Fills the suggestion list for a typed text. setSteppedQuery sends each blank-separated piece
 * through setQuery, which waits on the quotes service, adds one row per parsed suggestion and
 * re-sorts the list. A QPointer notices when the dialog is deleted during that wait, and the false
 * return stops the remaining pieces.
 */
#include "browser/SuggestDialog.h"

#include "browser/DialogSupport.h"
#include "browser/SymbolReplies.h"

#include "data/Downloader.h"
#include "data/Informator.h"

#include <QHeaderView>
#include <QPointer>
#include <QTreeWidget>

namespace QVBexorBrowser {

SuggestDialog::SuggestDialog(QWidget *parent)
    : SymbolPickDialog({tr("Symbol"), tr("Name"), tr("Stock exchange"), tr("Type")}, nullptr, parent)
{
    m_pList->setColumnWidth(1, 205);
    m_pList->setColumnWidth(2, 135);
    m_pList->setColumnWidth(3, 75);
}

bool SuggestDialog::setSteppedQuery(const QString &text)
{
    // KeepEmptyParts: "ab  cd" gives "ab", "", "cd", so a doubled blank sends an empty query.
    const QStringList pieces = text.split(QLatin1Char(' '), Qt::KeepEmptyParts);
    for (const QString &piece : pieces) {
        // False means the dialog was deleted while waiting, so no member may be touched and the
        // loop must end at once.
        if (!setQuery(piece))
            return false;
    }
    return true;
}

bool SuggestDialog::setQuery(const QString &text)
{
    setWindowTitle(tr("Suggestions for \"") + text + QLatin1Char('"'));

    const QString url = QVBexorData::Informator::quotesServiceUrl() + QStringLiteral("/autoc?query=")
                        + QVBexorData::Informator::encodeQueryValue(text)
                        + QStringLiteral("&callback=") + SymbolReplies::suggestionCallback();
    QVRequest::Downloader downloader;
    const QPointer<SuggestDialog> self(this);
    // AllEvents keeps the event loop running through the wait, so the dialog may be deleted and
    // self then becomes null.
    const QByteArray body = downloader.get(url, QEventLoop::AllEvents);
    if (!self)
        return false;
    // The error is noted, but parsing still runs on whatever body came back.
    if (!downloader.errorString().isEmpty())
        addError(tr("No suggestions came for \"%1\": %2").arg(text, downloader.errorString()));

    const QList<Suggestion> suggestions = SymbolReplies::parseSuggestions(SymbolReplies::replyText(body));
    for (const Suggestion &s : suggestions) {
        // A typeDisplay of "Equity" with type "S" gives "Equity [S]", which becomes "Equity "
        // followed by the translated "Share".
        QString type = s.typeDisplay + QStringLiteral(" [") + s.type + QLatin1Char(']');
        type.replace(QStringLiteral("[S]"), tr("Share"));
        type.replace(QStringLiteral("Fund"), tr("Fund"));
        DialogSupport::addSymbolRow(m_pList, {s.symbol, s.name,
                                              s.exchangeDisplay + QStringLiteral(" [") + s.exchange
                                                  + QLatin1Char(']'),
                                              type});
    }
    // Re-sorting after every reply keeps the rows of all pieces in one order.
    m_pList->sortItems(m_pList->sortColumn(), m_pList->header()->sortIndicatorOrder());
    return true;
}

void SuggestDialog::noteFailure(const QString &text)
{
    if (!text.isEmpty())
        addError(text);
}

} // namespace QVBexorBrowser
