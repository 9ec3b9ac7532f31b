// The shared chart state; see CommonData.h.

#include "chart/CommonData.h"

#include "chart/ViewParameters.h"
#include "widgets/Fonts.h"

#include <QDebug>

namespace QVBexorView {

CommonData::CommonData()
    : m_font(QVWidgets::Fonts::font(QStringLiteral("Arial"), 10))
{
    // The editor is the one place that knows the stored colours and their
    // defaults; it is built only to read them.
    ViewParameters parameters;
    m_backgroundColor = parameters.backgroundColor();
    m_gridColor = parameters.gridColor();
    m_marginNumbersColor = parameters.marginNumbersColor();
    m_marginBackgroundColor = parameters.marginBackgroundColor();
    m_marginBackground2Color = parameters.marginBackground2Color();
    m_labelColor = parameters.labelColor();
    m_upBarColor = parameters.upBarColor();
    m_downBarColor = parameters.downBarColor();
    m_upCandleColor = parameters.upCandleColor();
    m_downCandleColor = parameters.downCandleColor();
    m_upCandleBorderColor = parameters.upCandleBorderColor();
    m_downCandleBorderColor = parameters.downCandleBorderColor();
    m_lineColor = parameters.lineColor();
    m_bThreeD = parameters.threeD();
}

void CommonData::setPosition(const int &position)
{
    // For example, -5 is stored as 0. There is no upper bound, so a position past the last bar is
    // stored as given.
    m_nPosition = position < 0 ? 0 : position;
}

void CommonData::setZoom(const int &zoom)
{
    // For example, 0 and -3 are both stored as 1. Unlike ChartTemplate's clamp to 128, there is no
    // upper bound here.
    m_nZoom = zoom < 1 ? 1 : zoom;
}

void CommonData::applyVisualSettings(const CommonData &other)
{
    // Position, zoom, modes, pointer and container are not copied, so taking another area's look
    // keeps this area's scroll position and tools.
    m_font = other.m_font;
    m_backgroundColor = other.m_backgroundColor;
    m_gridColor = other.m_gridColor;
    m_marginNumbersColor = other.m_marginNumbersColor;
    m_marginBackgroundColor = other.m_marginBackgroundColor;
    m_marginBackground2Color = other.m_marginBackground2Color;
    m_labelColor = other.m_labelColor;
    m_upBarColor = other.m_upBarColor;
    m_downBarColor = other.m_downBarColor;
    m_upCandleColor = other.m_upCandleColor;
    m_downCandleColor = other.m_downCandleColor;
    m_upCandleBorderColor = other.m_upCandleBorderColor;
    m_downCandleBorderColor = other.m_downCandleBorderColor;
    m_lineColor = other.m_lineColor;
    m_bThreeD = other.m_bThreeD;
}

void CommonData::dump() const
{
    // nospace() drops Qt's automatic spaces, so the separators come only from the literals.
    qDebug().nospace() << "; Position: " << m_nPosition << "; Zoom: " << m_nZoom
                       << "; MouseInfoMode: " << (m_bPointerInfoMode ? "true" : "false")
                       << "; PointerPosition: " << m_nPointerPosition << "; Font: \""
                       << qPrintable(m_font.family()) << "\"";
}

} // namespace QVBexorView
