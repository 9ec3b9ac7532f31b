// QVBexorView::DateTimeView: the 22-pixel date axis under the price view and
// the indicator panes of a chart work area.
//
// It writes the date of the bar under every 64th pixel column (the pitch
// stays 64 whatever the zoom, so at zoom 1 the labels lie 64 bars apart),
// in the form "dd.MMM.yyyy" with the month abbreviated in the language in
// use; where the language's labels would come closer than a figure's width,
// only every second tick (or third...) is labelled, and a label the right
// edge would cut is left out. It draws the time separators every view
// draws, and in the pointer-information mode shows a marker and the date of
// the bar under the shared pointer position. A mouse move over it is the
// only thing that sets that position; the price view and the indicator
// layers read it.
//
// It has no state of its own: everything comes from the shared state and
// the reader. A reader without bars paints a plain rectangle in the chart
// background colour. Painting without a reader draws nothing and is
// reported, since an exception must not leave the paint event.
#pragma once

#include "chart/View.h"

#include <QDate>
#include <QString>

namespace QVBexorView {

class DateTimeView : public View
{
    Q_OBJECT

public:
    DateTimeView(CommonData *commonData, QWidget *parent = nullptr);

    float masterMax() const override;
    float masterMin() const override;

    // The label of a bar of `date`: "dd.MMM.yyyy" in the locale of the
    // application's current language, with one dot after a month whose
    // abbreviation ends in one ("09.Okt.2017") and a space, not a dot,
    // after a month the language does not shorten ("09.Mai 2017"). The
    // price view writes its dates the same way.
    static QString dateLabel(const QDate &date);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};

} // namespace QVBexorView
