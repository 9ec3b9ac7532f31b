// QVBexorView::ChartTemplate: the reading of a chart template's text.
//
// A template is XML with the root element "Template" (its name is not
// checked): "TimeFrame" ("DAY", "WEEK", "MONTH", "QUARTAL" or "YEAR"; any
// other text is the day), "Zoom" (pixels per bar, a decimal integer; one
// outside the zoom buttons' range of 1 to 128 is read as the nearer end, and
// text that is no integer is left out), one "ChartView" for the price view,
// one "IndicatorView" per pane and "Splitter" with one "value" per pane
// height. Names are compared exactly; other elements, and children that are
// not elements, are ignored.
//
// parse() refuses text that is not well-formed XML with the reason, before
// anything is applied. steps() turns the root into what the work area does,
// in document order, so a time frame is always applied before a zoom that
// follows it; the views read their own elements. It knows no widget and no
// indicator.
#pragma once

#include <QDomDocument>
#include <QDomElement>
#include <QList>
#include <QString>

namespace QVBexorView {

class ChartTemplate
{
public:
    ChartTemplate() = delete;

    enum class Kind { TimeFrame, Zoom, ChartView, IndicatorView };
    // The zooms the work area's buttons step between.
    static constexpr int MinZoom = 1;
    static constexpr int MaxZoom = 128;
    struct Step
    {
        Kind kind;
        // The time frame (0 day ... 4 year) or the zoom (1 to 128).
        int value = 0;
        // The element a view reads, for ChartView and IndicatorView.
        QDomElement element;
    };

    // False with the reason (line, column, parser message) when `text` is
    // not well-formed XML; `document` is then untouched.
    static bool parse(const QString &text, QDomDocument *document, QString *error = nullptr);
    // The steps of `root`, in document order; the pane heights of its
    // "Splitter" elements go to `splitterSizes` (emptied first).
    static QList<Step> steps(const QDomNode &root, QList<int> *splitterSizes);

    static int timeFrameFromText(const QString &text);
    // "DAY" for anything outside 1 to 4.
    static QString timeFrameText(int mode);
};

} // namespace QVBexorView
