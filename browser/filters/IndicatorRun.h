// Helpers of the filter pages that run a built-in indicator over each
// scanned symbol: the time-frame choice and one run of the indicator over
// the bars a page's reader holds.
#pragma once

#include "chart/IndicatorLayer.h"
#include "data/Reader.h"

#include <QComboBox>
#include <QStringList>
#include <QVector>

namespace QVBexorBrowser {
namespace IndicatorRun {

// A combo with "Day", "Week" and "Month", in that order; the texts come
// translated in the page's own context.
inline QComboBox *timeFrameBox(const QString &day, const QString &week, const QString &month)
{
    auto *box = new QComboBox;
    box->addItems({day, week, month});
    return box;
}

// The time frame a time-frame box shows.
inline QVBexorData::Reader::TimeFrameMode chosenTimeFrame(const QComboBox *box)
{
    switch (box->currentIndex()) {
    case 1:
        return QVBexorData::Reader::Week;
    case 2:
        return QVBexorData::Reader::Month;
    default:
        return QVBexorData::Reader::Day;
    }
}

// Runs `indicator` over the bars of `reader` in `frame` and returns copies
// of the buffers `names`, in that order. A buffer that does not hold one
// value per bar of the frame (an indicator that leaves its buffer alone on a
// series too short for it) comes back empty, so no value of an earlier
// symbol is ever taken for this one. The reader is back in day bars after.
inline QVector<QVector<float>> run(const QVBexorData::ReaderH &reader, QVBexorView::IndicatorLayer &indicator,
                                   QVBexorData::Reader::TimeFrameMode frame, const QStringList &names)
{
    QVBexorData::Reader &bars = *reader;
    if (frame != QVBexorData::Reader::Day)
        bars.setTimeFrameMode(frame);
    const int count = bars.numberOfQuotes();
    indicator.setReader(reader);
    indicator.init();
    indicator.start();
    QVector<QVector<float>> values;
    for (const QString &name : names) {
        QVector<float> data = indicator.buffer(name).data;
        if (data.size() != count)
            data.clear();
        values << data;
    }
    if (frame != QVBexorData::Reader::Day)
        bars.setTimeFrameMode(QVBexorData::Reader::Day);
    return values;
}

} // namespace IndicatorRun
} // namespace QVBexorBrowser
