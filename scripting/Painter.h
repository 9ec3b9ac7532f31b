// QVBexorView::Painter: the drawing object a script indicator calls as the
// global "Painter".
//
// It passes shape, text, image, pen, brush, font and opacity calls on to the
// painter of the chart draw under way. The layer hands that painter over
// before the script's draw() and takes it back (null) afterwards, so a call
// made outside a draw, from init() or start(), finds no painter and does
// nothing. Colours are colour names as QColor::setNamedColor reads them;
// rectangles are given as x, y, width and height; angles in sixteenths of a
// degree. Images are loaded from their path at every call.
#pragma once

#include <QObject>
#include <QString>

class QPainter;

namespace QVBexorView {

class Painter : public QObject
{
    Q_OBJECT

public:
    explicit Painter(QObject *parent = nullptr);

    void setPainter(QPainter *painter) { m_pPainter = painter; }
    QPainter *painter() const { return m_pPainter; }

public slots:
    void drawLine(int x1, int y1, int x2, int y2);
    void setPenColor(QString colour);
    void setPenStyle(int style);
    void setPenWidth(int width);
    void setPen(QString colour, int width, int style);
    void setBrushColor(QString colour);
    void setBrushStyle(int style);
    void setBrush(QString colour, int style);
    void drawChord(int x, int y, int width, int height, int startAngle, int spanAngle);
    void drawPie(int x, int y, int width, int height, int startAngle, int spanAngle);
    void drawRect(int x, int y, int width, int height);
    void drawEllipse(int x, int y, int width, int height);
    void drawRoundRect(int x, int y, int width, int height, int xRoundness, int yRoundness);
    void drawPoint(int x, int y);
    void drawImage(int x, int y, int width, int height, QString path);
    void drawImage(int x, int y, QString path);
    void drawText(int x, int y, int width, int height, QString text);
    void drawText(int x, int y, QString text);
    void setFontSize(int pixels);
    void setOpacity(float opacity);
    void setBrushTextureImage(QString path);

private:
    QPainter *m_pPainter = nullptr;
};

} // namespace QVBexorView
