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
//
// A script names any path it likes, so an image is read only from the
// program's resources or from a regular file of at most MaxImageBytes,
// opened without blocking; a FIFO, a device, a folder or a larger file is
// refused, and the script gets an exception that says why. A path where no
// file is, or a file that is no image, draws nothing. Every call passes the
// script fence (ScriptRun).
//
// Coordinates, sizes, pen widths and font sizes lie within MaxCoordinate
// either side of 0, far past any window; the toolkit adds such numbers in
// int, so a call with one further out is the script's error, naming it as
// the script gave it. The engine makes an int of the script's number (2^31
// becomes -2^31, 1e300 and NaN become 0), so the check reads the number
// from the script's call; QScriptable gives it, found by the engine only
// as a public base.
#pragma once

#include "scripting/ScriptRun.h"

#include <QImage>
#include <QScriptable>
#include <QString>

class QPainter;

namespace QVBexorView {

class Painter : public ScriptObject, public QScriptable
{
    Q_OBJECT
    ORVANTA_SCRIPT_OWN_DISPATCH(Painter)

public:
    explicit Painter(QObject *parent = nullptr);

    // The largest image file read, and the most pixels an image may have.
    static constexpr qint64 MaxImageBytes = 32 * 1024 * 1024;
    static constexpr qint64 MaxImagePixels = 16 * 1024 * 1024;
    // The furthest coordinate or largest size a script may give.
    static constexpr int MaxCoordinate = 1 << 24;
    // The image at `path` as the rules above read it; throws ScriptRefusal
    // for a refused path.
    static QImage loadImage(const QString &path);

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
    // The coordinate or size that the argument `index` of the call under
    // way gives, named `argument`, within MaxCoordinate either side of 0:
    // read from the number the script gave when a script made the call,
    // else `converted`, the int the slot was called with.
    void requirePlace(const char *argument, int index, int converted) const;
    void requireRect(int x, int y, int width, int height) const;

    QPainter *m_pPainter = nullptr;
};

} // namespace QVBexorView
