// The script's drawing object; see Painter.h.

#include "scripting/Painter.h"

#include <QBrush>
#include <QColor>
#include <QDebug>
#include <QFont>
#include <QImage>
#include <QLoggingCategory>
#include <QPainter>
#include <QPen>

// The brush styles scripts ask for; on for tracing only.
Q_LOGGING_CATEGORY(lcScriptPainter, "orvanta.scripting.painter", QtWarningMsg)

namespace QVBexorView {

namespace {

QColor named(const QString &name)
{
    QColor colour;
    colour.setNamedColor(name);
    return colour;
}

// A script can ask for any size; a picture larger than this is not made.
constexpr qint64 MaxImagePixels = 16 * 1024 * 1024;

} // namespace

Painter::Painter(QObject *parent) : QObject(parent) {}

void Painter::drawLine(int x1, int y1, int x2, int y2)
{
    if (m_pPainter)
        m_pPainter->drawLine(x1, y1, x2, y2);
}

void Painter::setPenColor(QString colour)
{
    if (m_pPainter)
        m_pPainter->setPen(named(colour));
}

void Painter::setPenStyle(int style)
{
    if (!m_pPainter)
        return;
    QPen pen = m_pPainter->pen();
    pen.setStyle(Qt::PenStyle(style));
    m_pPainter->setPen(pen);
}

void Painter::setPenWidth(int width)
{
    if (!m_pPainter)
        return;
    QPen pen = m_pPainter->pen();
    pen.setWidth(width);
    m_pPainter->setPen(pen);
}

void Painter::setPen(QString colour, int width, int style)
{
    if (m_pPainter)
        m_pPainter->setPen(QPen(QBrush(named(colour)), width, Qt::PenStyle(style), Qt::SquareCap, Qt::BevelJoin));
}

void Painter::setBrushColor(QString colour)
{
    if (m_pPainter)
        m_pPainter->setBrush(QBrush(named(colour), Qt::SolidPattern));
}

void Painter::setBrushStyle(int style)
{
    if (!m_pPainter)
        return;
    qCDebug(lcScriptPainter) << "$$$BrushStyle:" << style;
    QBrush brush = m_pPainter->brush();
    brush.setStyle(Qt::BrushStyle(style));
    m_pPainter->setBrush(brush);
    qCDebug(lcScriptPainter) << "!!!BrushStyle:" << int(brush.style());
}

void Painter::setBrush(QString colour, int style)
{
    if (m_pPainter)
        m_pPainter->setBrush(QBrush(named(colour), Qt::BrushStyle(style)));
}

void Painter::drawChord(int x, int y, int width, int height, int startAngle, int spanAngle)
{
    if (m_pPainter)
        m_pPainter->drawChord(x, y, width, height, startAngle, spanAngle);
}

void Painter::drawPie(int x, int y, int width, int height, int startAngle, int spanAngle)
{
    if (m_pPainter)
        m_pPainter->drawPie(x, y, width, height, startAngle, spanAngle);
}

void Painter::drawRect(int x, int y, int width, int height)
{
    if (m_pPainter)
        m_pPainter->drawRect(x, y, width, height);
}

void Painter::drawEllipse(int x, int y, int width, int height)
{
    if (m_pPainter)
        m_pPainter->drawEllipse(x, y, width, height);
}

// The roundness values are percentages of half the width and half the
// height, as the toolkit's older rounded-rectangle call took them.
void Painter::drawRoundRect(int x, int y, int width, int height, int xRoundness, int yRoundness)
{
    if (m_pPainter)
        m_pPainter->drawRoundedRect(QRectF(x, y, width, height), xRoundness, yRoundness, Qt::RelativeSize);
}

void Painter::drawPoint(int x, int y)
{
    if (m_pPainter)
        m_pPainter->drawPoint(x, y);
}

void Painter::drawImage(int x, int y, int width, int height, QString path)
{
    if (!m_pPainter || width <= 0 || height <= 0 || qint64(width) * height > MaxImagePixels)
        return;
    const QImage image(path);
    if (image.isNull())
        return;
    m_pPainter->drawImage(x, y, image.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

void Painter::drawImage(int x, int y, QString path)
{
    if (!m_pPainter)
        return;
    const QImage image(path);
    if (!image.isNull())
        m_pPainter->drawImage(x, y, image);
}

void Painter::drawText(int x, int y, int width, int height, QString text)
{
    if (m_pPainter)
        m_pPainter->drawText(QRectF(x, y, width, height), text, QTextOption());
}

void Painter::drawText(int x, int y, QString text)
{
    if (m_pPainter)
        m_pPainter->drawText(x, y, text);
}

void Painter::setFontSize(int pixels)
{
    if (!m_pPainter || pixels <= 0)
        return;
    QFont font = m_pPainter->font();
    font.setPixelSize(pixels);
    m_pPainter->setFont(font);
}

void Painter::setOpacity(float opacity)
{
    if (m_pPainter)
        m_pPainter->setOpacity(qreal(opacity));
}

void Painter::setBrushTextureImage(QString path)
{
    if (m_pPainter)
        m_pPainter->setBrush(QBrush(QImage(path)));
}

} // namespace QVBexorView
