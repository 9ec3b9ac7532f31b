// QVBexorView::CommonData: the state that all views and layers of one chart
// work area share.
//
// Which bar is shown first (position), how many pixels a bar takes (zoom),
// the font, the pointer-information, cross-hair and drawing modes, the grid,
// the time separators, the date lock, and the thirteen chart colours with the
// 3D switch. The work area holds one by value and hands a pointer to every
// view, which hands it on to its layers; nobody but the work area owns it.
//
// A plain value class without signals: setting a value only stores it, and
// whoever changes something that shows asks for the repaint. A new instance
// starts from the stored chart colours (ViewParameters), so it can only be
// built once the application object exists.
//
// Two setters keep the views' arithmetic sound: a negative position is
// stored as 0, and a zoom below 1 (a template may hold 0) as 1, since every
// view divides pixel columns by the zoom.
#pragma once

#include "chart/DrawObject.h"
#include "chart/View.h"

#include <QColor>
#include <QFont>
#include <QPoint>

namespace QVBexorView {

class WorkArea;

class CommonData
{
public:
    CommonData();

    void setPosition(const int &position);
    void setZoom(const int &zoom);
    void setFont(const QFont &font) { m_font = font; }
    void setPointerInfoMode(bool on) { m_bPointerInfoMode = on; }
    void setCrossMode(bool on) { m_bCrossMode = on; }
    void setGrid(bool on) { m_bGrid = on; }
    void setDateLocked(bool on) { m_bDateLocked = on; }
    void setThreeD(bool on) { m_bThreeD = on; }
    void setDrawMode(DrawObject::Type mode) { m_drawMode = mode; }
    void setTimeSeparator(View::TimeSeparator separator) { m_timeSeparator = separator; }
    void setMousePosition(const QPoint &position) { m_mousePosition = position; }
    void setPointerPosition(const int &x) { m_nPointerPosition = x; }
    void setViewsContainer(WorkArea *workArea) { m_pViewsContainer = workArea; }

    void setBackgroundColor(const QColor &colour) { m_backgroundColor = colour; }
    void setGridColor(const QColor &colour) { m_gridColor = colour; }
    void setMarginNumbersColor(const QColor &colour) { m_marginNumbersColor = colour; }
    void setMarginBackgroundColor(const QColor &colour) { m_marginBackgroundColor = colour; }
    void setMarginBackground2Color(const QColor &colour) { m_marginBackground2Color = colour; }
    void setLabelColor(const QColor &colour) { m_labelColor = colour; }
    void setUpBarColor(const QColor &colour) { m_upBarColor = colour; }
    void setDownBarColor(const QColor &colour) { m_downBarColor = colour; }
    void setUpCandleColor(const QColor &colour) { m_upCandleColor = colour; }
    void setDownCandleColor(const QColor &colour) { m_downCandleColor = colour; }
    void setUpCandleBorderColor(const QColor &colour) { m_upCandleBorderColor = colour; }
    void setDownCandleBorderColor(const QColor &colour) { m_downCandleBorderColor = colour; }
    void setLineColor(const QColor &colour) { m_lineColor = colour; }

    const int &position() const { return m_nPosition; }
    const int &zoom() const { return m_nZoom; }
    const QFont &font() const { return m_font; }
    const QPoint &mousePosition() const { return m_mousePosition; }
    const int &pointerPosition() const { return m_nPointerPosition; }
    bool pointerInfoMode() const { return m_bPointerInfoMode; }
    bool crossMode() const { return m_bCrossMode; }
    bool grid() const { return m_bGrid; }
    bool dateLocked() const { return m_bDateLocked; }
    bool threeD() const { return m_bThreeD; }
    DrawObject::Type drawMode() const { return m_drawMode; }
    View::TimeSeparator timeSeparator() const { return m_timeSeparator; }
    WorkArea *viewsContainer() { return m_pViewsContainer; }

    const QColor &backgroundColor() const { return m_backgroundColor; }
    const QColor &gridColor() const { return m_gridColor; }
    const QColor &marginNumbersColor() const { return m_marginNumbersColor; }
    const QColor &marginBackgroundColor() const { return m_marginBackgroundColor; }
    const QColor &marginBackground2Color() const { return m_marginBackground2Color; }
    const QColor &labelColor() const { return m_labelColor; }
    const QColor &upBarColor() const { return m_upBarColor; }
    const QColor &downBarColor() const { return m_downBarColor; }
    const QColor &upCandleColor() const { return m_upCandleColor; }
    const QColor &downCandleColor() const { return m_downCandleColor; }
    const QColor &upCandleBorderColor() const { return m_upCandleBorderColor; }
    const QColor &downCandleBorderColor() const { return m_downCandleBorderColor; }
    const QColor &lineColor() const { return m_lineColor; }

    // Copies the font, the thirteen colours and the 3D switch, nothing else.
    void applyVisualSettings(const CommonData &other);

    void dump() const;

private:
    int m_nPosition = 0;
    int m_nZoom = 1;
    QFont m_font;
    bool m_bPointerInfoMode = false;
    bool m_bCrossMode = false;
    QPoint m_mousePosition = QPoint(0, 0);
    int m_nPointerPosition = 30;
    WorkArea *m_pViewsContainer = nullptr;
    bool m_bGrid = true;
    QColor m_backgroundColor;
    DrawObject::Type m_drawMode = DrawObject::None;
    bool m_bDateLocked = false;
    View::TimeSeparator m_timeSeparator = View::NoSeparator;
    QColor m_gridColor;
    QColor m_marginNumbersColor;
    QColor m_marginBackgroundColor;
    QColor m_marginBackground2Color;
    QColor m_labelColor;
    QColor m_upBarColor;
    QColor m_downBarColor;
    QColor m_upCandleColor;
    QColor m_downCandleColor;
    QColor m_upCandleBorderColor;
    QColor m_downCandleBorderColor;
    QColor m_lineColor;
    bool m_bThreeD = true;
};

} // namespace QVBexorView
