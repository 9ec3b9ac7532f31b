// QVBexorBrowser::ObserverItem: one row of a watch list, the symbol as its
// text and the bar series it watches.
//
// update() merges the quote service's quote of the day into the series: it
// replaces the newest bar of the same date or is appended as a newer one;
// a quote older than the newest bar changes nothing, and so does a quote the
// service could not give. A series without bars takes the quote as its
// first. A row without a series is left alone: update() and export report
// false instead of throwing through the list's slots.
#pragma once

#include "data/Informator.h"
#include "data/Reader.h"

#include <QListWidgetItem>

namespace QVBexorBrowser {

class ObserverItem : public QListWidgetItem
{
public:
    explicit ObserverItem(QListWidget *view = nullptr, int type = Type);
    ObserverItem(const QString &text, QListWidget *view = nullptr, int type = Type);
    ObserverItem(const QIcon &icon, const QString &text, QListWidget *view = nullptr, int type = Type);
    // A copy carries the toolkit item's data only, never the series.
    ObserverItem(const ObserverItem &other);
    ~ObserverItem() override;

    // Shares `reader`; an empty handle, or the row's own, changes nothing.
    virtual void setReader(QVBexorData::ReaderH reader);
    QVBexorData::ReaderH reader() const { return m_reader; }

    // Brings the stored series of `symbol` up to date and loads it; false
    // when the row has no series. Both this and update() wait for the quotes
    // service, and the row may be deleted with its list meanwhile: the
    // series is held for the wait, and nothing of the row is touched after.
    bool fetchChartData(const QString &symbol);
    // Merges the quote of the day (see above); false when the row has no
    // series or the service gave no quote.
    bool update();
    // Merges `quote` by its date, as update() does with the quote of the day.
    static void mergeQuote(QVBexorData::Reader &series, const QVBexorData::Quote &quote);

private:
    QVBexorData::ReaderH m_reader;
};

} // namespace QVBexorBrowser
