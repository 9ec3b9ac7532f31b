// The indicator base; see IndicatorLayer.h.

#include "chart/IndicatorLayer.h"

#include "chart/ChartPens.h"
#include "chart/ChartResources.h"
#include "chart/CommonData.h"
#include "chart/ViewDrawTools.h"

#include <QDebug>
#include <QDir>
#include <QDomDocument>
#include <QDomElement>
#include <QPainter>

#include <cmath>

namespace QVBexorView {

namespace {

// Extreme of the finite values of series[first .. first + count - 1].
template<typename Better>
float extreme(const QVector<float> &series, int first, int count, Better better)
{
    // A count of 0 or 1 reads series[first] alone.
    if (count < 2)
        count = 1;
    // The window is clipped to the series. For example, first -3 with count 5 reads indices 0 and
    // 1 only.
    const int begin = qMax(first, 0);
    const int end = qMin(first + count, series.size());
    bool found = false;
    float result = 0.0f;
    for (int i = begin; i < end; ++i) {
        const float value = series.at(i);
        if (!std::isfinite(value))
            continue;
        // The first finite value starts the result, whatever its sign. If there is none, the
        // result stays 0.
        if (!found || better(value, result))
            result = value;
        found = true;
    }
    return result;
}

// Whether the window that extreme() reads holds any finite value. It uses the same clipping, and a
// count below 1 reads one value.
bool hasFinite(const QVector<float> &series, int first, int count)
{
    const int end = qMin(first + qMax(count, 1), series.size());
    for (int i = qMax(first, 0); i < end; ++i) {
        if (std::isfinite(series.at(i)))
            return true;
    }
    return false;
}

} // namespace

IndicatorLayer::IndicatorLayer(QObject *parent)
    : ChartLayer(parent)
    , m_strCalibrationDirectory(QStringLiteral("Calibrator"))
{
    // The directory is relative to the working directory. mkpath leaves an existing one as it is.
    QDir().mkpath(m_strCalibrationDirectory);
}

void IndicatorLayer::init()
{
    qDebug() << "Warning! Indicator init() is not implemented";
}

void IndicatorLayer::start()
{
    qDebug() << "Warning! Indicator start() is not implemented";
}

void IndicatorLayer::deinit() {}

void IndicatorLayer::discard()
{
    // The caller must not use the pointer after this returns.
    delete this;
}

void IndicatorLayer::calibrate(int first, int count)
{
    Q_UNUSED(first)
    Q_UNUSED(count)
    qDebug() << "Warning! Indicator calibrate() is not implemented";
}

QVector<BayAndSale> IndicatorLayer::simulate(int first, int count, int low, int high)
{
    Q_UNUSED(first)
    Q_UNUSED(count)
    Q_UNUSED(low)
    Q_UNUSED(high)
    qDebug() << "Warning! Indicator simulate() is not implemented";
    return {};
}

QString IndicatorLayer::name() const
{
    // The most derived class with Q_OBJECT names the indicator. For example, "QVBexorView::RSI"
    // gives "RSI", and a name without "::" is returned whole.
    const QString className = QString::fromLatin1(metaObject()->className());
    const int colons = className.lastIndexOf(QLatin1String("::"));
    return colons < 0 ? className : className.mid(colons + 2);
}

int IndicatorLayer::firstVisiblePosition() const
{
    return position();
}

QVector<float> IndicatorLayer::bufferData(QString name)
{
    return buffer(name).data;
}

void IndicatorLayer::setParameter(QString name, float value)
{
    // Only a parameter already in the map changes. An unknown name is ignored, whereas
    // parameters()[name] would add it.
    auto found = m_parameters.find(name);
    if (found != m_parameters.end())
        *found = value;
}

void IndicatorLayer::declareWholeNumber(const QString &name, int least)
{
    // The least is clamped into plus or minus wholeNumberLimit. Declaring a name again replaces
    // its least.
    m_wholeNumbers.insert(name, qBound(-wholeNumberLimit, least, wholeNumberLimit));
}

float IndicatorLayer::valueInUse(const QString &name, float value) const
{
    const auto found = m_wholeNumbers.constFind(name);
    if (found == m_wholeNumbers.constEnd())
        return value;
    // Worked through with least 1: 5.5 gives 6, 2.5 gives 3, -3 and NaN (taken as 0) give 1, and
    // +inf gives wholeNumberLimit.
    const float least = float(*found);
    if (std::isnan(value))
        value = 0.0f;
    // std::round takes halves away from zero, as the number fields do when
    // they round what is typed into them.
    return qBound(least, std::round(value), float(wholeNumberLimit));
}

void IndicatorLayer::setColor(const QString &name, const QColor &colour)
{
    auto found = m_buffers.find(name);
    if (found != m_buffers.end())
        found->color = colour;
}

float IndicatorLayer::calculateMax(const QVector<float> &series, int first, int count)
{
    return extreme(series, first, count, [](float a, float b) { return a > b; });
}

float IndicatorLayer::calculateMin(const QVector<float> &series, int first, int count)
{
    return extreme(series, first, count, [](float a, float b) { return a < b; });
}

void IndicatorLayer::adjustMaxMin(const QString &name)
{
    adjustMaxMin(name, name);
}

void IndicatorLayer::adjustMaxMin(const QString &name1, const QString &name2)
{
    // A non-master copies the master's scale and reads none of its own buffers.
    if (!isMaster()) {
        setMax(masterMax());
        setMin(masterMin());
        return;
    }
    // Before the first start(), or for a buffer shorter than the bars, the
    // visible part may hold nothing: the scale stays as it was.
    const int first = position();
    const int count = numberOfVisibleQuotes();
    const QVector<float> &data1 = buffer(name1).data;
    const QVector<float> &data2 = buffer(name2).data;
    const bool has1 = hasFinite(data1, first, count);
    const bool has2 = hasFinite(data2, first, count);
    // Neither buffer has a finite value in view, so the previous max and min are kept.
    if (!has1 && !has2)
        return;
    float max = 0.0f;
    float min = 0.0f;
    // With both present the scale spans both. For example, buffers with extremes 30..70 and 10..50
    // give min 10 and max 70. A buffer with nothing finite in view does not pull the scale towards
    // 0.
    if (has1 && has2) {
        max = qMax(calculateMax(data1, first, count), calculateMax(data2, first, count));
        min = qMin(calculateMin(data1, first, count), calculateMin(data2, first, count));
    } else {
        const QVector<float> &data = has1 ? data1 : data2;
        max = calculateMax(data, first, count);
        min = calculateMin(data, first, count);
    }
    setMax(max);
    setMin(min);
}

void IndicatorLayer::drawMarginValues(QPainter *painter)
{
    Layer::drawMarginValues(painter);
}

void IndicatorLayer::draw(QPainter *painter)
{
    const int z = zoom();
    // Bars that fit left of the margin. For example, width 800, margin 60 and zoom 5 give 148
    // columns.
    const int columns = (width() - rightMarginWidth()) / z;
    const ValueScale mapping = scale(height());
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    // Buffers paint in name order, so a later name draws over an earlier one.
    for (const Buffer &buffer : qAsConst(m_buffers)) {
        if (buffer.data.isEmpty() || !buffer.visible)
            continue;
        drawBuffer(painter, buffer, mapping, columns);
    }
    painter->restore();
}

void IndicatorLayer::drawBuffer(QPainter *painter, const Buffer &buffer, const ValueScale &mapping, int columns)
{
    const int z = zoom();
    const int first = position();
    const QVector<float> &data = buffer.data;
    QPen pen = ChartPens::styled(buffer.color, buffer.penWidth, Qt::PenStyle(buffer.penStyle), Qt::SquareCap,
                                 Qt::BevelJoin);
    // The width follows the zoom, not the buffer's penWidth. At 1 or less the pen is cosmetic, so
    // it stays one pixel wide under any painter transform.
    const int penWidth = ChartPens::widthForZoom(z);
    pen.setWidth(penWidth);
    pen.setCosmetic(penWidth <= 1);
    // Bars drawn stop at the buffer's end. For example, size 100, first 90 and 148 columns give
    // 10. A first past the end gives m <= 0, and the check below draws nothing.
    const int m = first + columns <= data.size() ? columns : data.size() - first;

    // A colour set for a single bar overrides the buffer colour.
    auto colourOf = [&buffer](int bar) -> const QColor & {
        auto found = buffer.barColors.constFind(bar);
        return found == buffer.barColors.constEnd() ? buffer.color : *found;
    };
    // Runs of one colour are drawn with one call.
    QVector<QLine> lines;
    QColor runColour;
    auto flush = [&]() {
        if (lines.isEmpty())
            return;
        pen.setColor(runColour);
        painter->setPen(pen);
        painter->drawLines(lines);
        lines.clear();
    };
    // A colour change draws the lines collected so far in the old colour. runColour starts as an
    // invalid colour, so the first line starts a run and flushes nothing.
    auto add = [&](const QColor &colour, const QLine &line) {
        if (colour != runColour) {
            flush();
            runColour = colour;
        }
        lines.append(line);
    };

    if (m > 0 && mapping.isValid()) {
        lines.reserve(m);
        if (buffer.drawStyle == Buffer::Line) {
            // A segment joins bar i to bar i + 1. It is left out when row() refuses either end,
            // which leaves a gap.
            for (int i = 0; i + 1 < m; ++i) {
                int y0 = 0, y1 = 0;
                if (mapping.row(data.at(first + i), &y0) && mapping.row(data.at(first + i + 1), &y1))
                    add(colourOf(first + i), QLine(z * i, y0, z * (i + 1), y1));
            }
            flush();
        } else if (buffer.drawStyle == Buffer::Histogram) {
            int zero = 0;
            // Columns stand on the row of 0. If 0 cannot be mapped, no column is drawn.
            if (mapping.row(0.0f, &zero)) {
                for (int i = 0; i < m; ++i) {
                    int y = 0;
                    if (mapping.row(data.at(first + i), &y))
                        add(colourOf(first + i), QLine(z * i, zero, z * i, y));
                }
                flush();
            }
        } else if (buffer.drawStyle == Buffer::Points) {
            // Points are 5 pixels wide at any zoom and set their pen one by one, so they are not
            // batched.
            pen.setWidth(5);
            pen.setCosmetic(false);
            for (int i = 0; i < m; ++i) {
                int y = 0;
                if (!mapping.row(data.at(first + i), &y))
                    continue;
                pen.setColor(colourOf(first + i));
                painter->setPen(pen);
                painter->drawPoint(z * i, y);
            }
        }
    }

    // The value marker appears only in pointer info mode, and only with shared data.
    if (!m_pCommonData || !m_pCommonData->pointerInfoMode())
        return;
    const int px = m_pCommonData->pointerPosition();
    // The bar under the pointer. For example, x 53, zoom 5 and first 200 give bar 210.
    const int bar = px / z + first;
    int row = 0;
    if (bar < 0 || bar >= numberOfQuotes() || bar >= data.size() || !mapping.row(data.at(bar), &row))
        return;
    const float value = data.at(bar);
    const QImage &marker = ChartResources::marker();
    // The marker is centred on the value's point, and the label stands 20 pixels above the
    // marker's top-left corner.
    const QPoint corner(int(px - marker.width() * 0.5), int(row - marker.height() * 0.5));
    painter->save();
    painter->setOpacity(0.6);
    painter->drawImage(corner, marker);
    painter->restore();
    ViewDrawTools::drawLabel(painter, QPoint(corner.x(), corner.y() - 20), QString::number(value, 'g', 6),
                             m_pCommonData->font(), QSize(width(), height()));
}

QDomElement IndicatorLayer::domTemplateElement(QDomDocument &document) const
{
    QDomElement element = document.createElement(QStringLiteral("Indicator"));
    element.setAttribute(QStringLiteral("name"), name());
    for (auto it = m_parameters.constBegin(); it != m_parameters.constEnd(); ++it) {
        QDomElement parameter = document.createElement(QStringLiteral("Parameter"));
        parameter.setAttribute(QStringLiteral("name"), it.key());
        // Parameters are written with six significant digits, and colours as their names.
        parameter.appendChild(document.createTextNode(QString::number(it.value(), 'g', 6)));
        element.appendChild(parameter);
    }
    for (auto it = m_buffers.constBegin(); it != m_buffers.constEnd(); ++it) {
        QDomElement colour = document.createElement(QStringLiteral("Color"));
        colour.setAttribute(QStringLiteral("name"), it.key());
        colour.appendChild(document.createTextNode(it.value().color.name()));
        element.appendChild(colour);
    }
    return element;
}

void IndicatorLayer::setDomTemplate(const QDomNode &node)
{
    for (QDomNode child = node.firstChild(); !child.isNull(); child = child.nextSibling()) {
        const QDomElement element = child.toElement();
        if (element.isNull())
            continue;
        const QString name = element.attribute(QStringLiteral("name"));
        if (element.tagName() == QLatin1String("Parameter")) {
            bool ok = false;
            // QString::toFloat reads "." as the decimal point in every locale.
            const float value = element.text().toFloat(&ok);
            if (ok && std::isfinite(value) && !name.isEmpty() && m_parameters.contains(name))
                m_parameters[name] = value;
        } else if (element.tagName() == QLatin1String("Color")) {
            // A colour entry without a name is skipped. An unknown name falls through setColor,
            // which ignores it.
            if (name.isEmpty())
                continue;
            QColor colour;
            colour.setNamedColor(element.text());
            setColor(name, colour);
        }
    }
    // init() runs once, after every entry has been read, so it sees all of them together.
    init();
}

} // namespace QVBexorView
