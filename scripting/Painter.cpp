// The script's drawing object; see Painter.h.

#include "scripting/Painter.h"

#include "scripting/ScriptBounds.h"

#include <QBrush>
#include <QBuffer>
#include <QColor>
#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QFont>
#include <QImage>
#include <QImageReader>
#include <QLoggingCategory>
#include <QPainter>
#include <QPen>
#include <QScriptContext>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// The brush styles scripts ask for; on for tracing only.
Q_LOGGING_CATEGORY(lcScriptPainter, "orvanta.scripting.painter", QtWarningMsg)

namespace QVBexorView {

namespace {

QColor named(const QString &name)
{
    QColor colour;
    // setNamedColor leaves the colour invalid for a name it cannot read, and that colour is handed
    // to the pen or brush as it is.
    colour.setNamedColor(name);
    return colour;
}

QString tooLarge(const QString &path)
{
    // The cap is shown in whole MiB: 32 * 1024 * 1024 bytes shows as 32.
    return Painter::tr("The image %1 is larger than %2 MiB").arg(path).arg(Painter::MaxImageBytes / (1024 * 1024));
}

// The bytes of the regular file at `path`, read without ever waiting for a
// writer: the file is opened without blocking and checked on the opened
// descriptor, so nothing can swap it for a FIFO in between. `missing` tells
// a path where no file is; other failures throw.
QByteArray regularFileBytes(const QString &path, bool *missing)
{
    *missing = false;
    const QByteArray name = QFile::encodeName(path);
    // O_NONBLOCK keeps open from waiting on a FIFO with no writer, O_CLOEXEC keeps the descriptor
    // out of child processes, O_NOCTTY keeps a terminal from becoming the controlling one.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        const int error = errno;
        // Only "no such file" and a path through something that is no folder count as missing; any
        // other open failure, such as a denied permission, throws with the system's reason.
        if (error == ENOENT || error == ENOTDIR) {
            *missing = true;
            return QByteArray();
        }
        throw ScriptRefusal(Painter::tr("The image %1 can not be read: %2").arg(path, QString::fromLocal8Bit(std::strerror(error))));
    }
    // Closes the descriptor on every way out, each throw below included.
    struct Closer
    {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat status;
    // fstat on the open descriptor checks the very file that was opened, so a folder, a FIFO or a
    // device is refused here before any read.
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode))
        throw ScriptRefusal(Painter::tr("The image %1 is not a regular file").arg(path));
    if (status.st_size > Painter::MaxImageBytes)
        throw ScriptRefusal(tooLarge(path));
    // A file may grow while it is read, and some report no size at all:
    // one byte more than the cap tells.
    QByteArray bytes;
    bytes.resize(int(Painter::MaxImageBytes) + 1);
    qint64 filled = 0;
    while (filled < bytes.size()) {
        const ssize_t got = ::read(fd, bytes.data() + filled, size_t(bytes.size() - filled));
        // A read cut short by a signal is retried rather than taken as a failure.
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            throw ScriptRefusal(Painter::tr("The image %1 can not be read: %2").arg(path, QString::fromLocal8Bit(std::strerror(errno))));
        if (got == 0)
            break;
        filled += got;
    }
    // Filling all MaxImageBytes + 1 bytes means the file held more than the cap, even when st_size
    // said less.
    if (filled > Painter::MaxImageBytes)
        throw ScriptRefusal(tooLarge(path));
    bytes.truncate(int(filled));
    return bytes;
}

} // namespace

Painter::Painter(QObject *parent) : ScriptObject(parent) {}

void Painter::requirePlace(const char *argument, int index, int converted) const
{
    const QScriptContext *call = context();
    // A script's argument is read as the script gave it, before the engine made an int of it; a
    // native call, or an index past the arguments given, falls back to `converted`. A script's
    // 2^31 reaches the slot as -2^31 but is refused as 2147483648.
    const double given = call && index < call->argumentCount() ? call->argument(index).toNumber() : double(converted);
    ScriptBounds::requireWithin(argument, given, double(MaxCoordinate));
}

// Every call that takes a rectangle takes it first.
void Painter::requireRect(int x, int y, int width, int height) const
{
    requirePlace("x", 0, x);
    requirePlace("y", 1, y);
    requirePlace("width", 2, width);
    requirePlace("height", 3, height);
}

QImage Painter::loadImage(const QString &path)
{
    QByteArray bytes;
    // A path starting with ':' names the program's resources and goes through QFile, not through
    // the descriptor reads.
    if (path.startsWith(QLatin1Char(':'))) {
        // The program's own resources: never a device, never blocking.
        QFile resource(path);
        // A resource that cannot be opened is treated like a missing file and draws nothing.
        if (!resource.open(QIODevice::ReadOnly))
            return QImage();
        if (resource.size() > MaxImageBytes)
            throw ScriptRefusal(tooLarge(path));
        bytes = resource.readAll();
    } else {
        bool missing = false;
        bytes = regularFileBytes(path, &missing);
        if (missing)
            return QImage();
    }
    // The image is decoded from the bytes in memory, so the decoder never goes back to the file.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QSize size = reader.size();
    // The size comes from the header before read() decodes anything; the product is taken in
    // qint64, so 5000 x 4000 = 20,000,000 is refused against 16,777,216 without int overflow. When
    // no size can be read, this check is skipped.
    if (size.isValid() && qint64(size.width()) * size.height() > MaxImagePixels)
        throw ScriptRefusal(Painter::tr("The image %1 has more than %2 pixels").arg(path).arg(MaxImagePixels));
    QImage image;
    // Bytes that are no image, or fail to decode, give a null image, which every caller draws as
    // nothing.
    if (!reader.read(&image))
        return QImage();
    return image;
}

void Painter::drawLine(int x1, int y1, int x2, int y2)
{
    // The arguments are checked before the painter, so an out-of-range value is refused even
    // outside a draw, where nothing would be painted.
    requirePlace("x1", 0, x1);
    requirePlace("y1", 1, y1);
    requirePlace("x2", 2, x2);
    requirePlace("y2", 3, y2);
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
    requirePlace("width", 0, width);
    if (!m_pPainter)
        return;
    QPen pen = m_pPainter->pen();
    pen.setWidth(width);
    m_pPainter->setPen(pen);
}

void Painter::setPen(QString colour, int width, int style)
{
    // The width is argument 1 here, after the colour.
    requirePlace("width", 1, width);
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
    // The current brush is kept and only its style changes, so the colour set before stays.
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
    requireRect(x, y, width, height);
    if (m_pPainter)
        m_pPainter->drawChord(x, y, width, height, startAngle, spanAngle);
}

void Painter::drawPie(int x, int y, int width, int height, int startAngle, int spanAngle)
{
    requireRect(x, y, width, height);
    if (m_pPainter)
        m_pPainter->drawPie(x, y, width, height, startAngle, spanAngle);
}

void Painter::drawRect(int x, int y, int width, int height)
{
    requireRect(x, y, width, height);
    if (m_pPainter)
        m_pPainter->drawRect(x, y, width, height);
}

void Painter::drawEllipse(int x, int y, int width, int height)
{
    requireRect(x, y, width, height);
    if (m_pPainter)
        m_pPainter->drawEllipse(x, y, width, height);
}

// The roundness values are percentages of half the width and half the
// height, as the toolkit's older rounded-rectangle call took them.
void Painter::drawRoundRect(int x, int y, int width, int height, int xRoundness, int yRoundness)
{
    requireRect(x, y, width, height);
    if (m_pPainter)
        m_pPainter->drawRoundedRect(QRectF(x, y, width, height), xRoundness, yRoundness, Qt::RelativeSize);
}

void Painter::drawPoint(int x, int y)
{
    requirePlace("x", 0, x);
    requirePlace("y", 1, y);
    if (m_pPainter)
        m_pPainter->drawPoint(x, y);
}

void Painter::drawImage(int x, int y, int width, int height, QString path)
{
    requireRect(x, y, width, height);
    // A non-positive size draws nothing, and a target of more than MaxImagePixels is dropped
    // before the file is read, so scaled() never builds one: 5000 x 4000 stops here.
    if (!m_pPainter || width <= 0 || height <= 0 || qint64(width) * height > MaxImagePixels)
        return;
    const QImage image = loadImage(path);
    if (image.isNull())
        return;
    // The image is stretched to exactly width by height, its proportions ignored.
    m_pPainter->drawImage(x, y, image.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

void Painter::drawImage(int x, int y, QString path)
{
    requirePlace("x", 0, x);
    requirePlace("y", 1, y);
    if (!m_pPainter)
        return;
    const QImage image = loadImage(path);
    // Without a size the image is drawn at its own size, its top-left corner at (x, y).
    if (!image.isNull())
        m_pPainter->drawImage(x, y, image);
}

void Painter::drawText(int x, int y, int width, int height, QString text)
{
    requireRect(x, y, width, height);
    if (m_pPainter)
        m_pPainter->drawText(QRectF(x, y, width, height), text, QTextOption());
}

void Painter::drawText(int x, int y, QString text)
{
    requirePlace("x", 0, x);
    requirePlace("y", 1, y);
    // Here (x, y) is where the text's baseline starts, not its top-left corner.
    if (m_pPainter)
        m_pPainter->drawText(x, y, text);
}

void Painter::setFontSize(int pixels)
{
    requirePlace("pixels", 0, pixels);
    // The bound check lets 0 and negative sizes through; they are ignored here.
    if (!m_pPainter || pixels <= 0)
        return;
    QFont font = m_pPainter->font();
    // Setting a pixel size takes the place of any point size the font had.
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
    // The image is loaded only while a painter is set, and a refused path throws before the brush
    // changes.
    if (m_pPainter)
        m_pPainter->setBrush(QBrush(loadImage(path)));
}

} // namespace QVBexorView
