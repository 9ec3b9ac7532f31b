// Reading and writing script files; see ScriptFile.h.

#include "scripting/ScriptFile.h"

#include "VTools/WholeFile.h"

#include <QFile>

#include <zlib.h>

namespace QVBexorView {

namespace {

// MagicSize is 3, so the terminating NUL of Magic is never written or compared. HeaderSize 7 is
// the magic plus the 4-byte length.
const char Magic[] = "VZE";
constexpr int MagicSize = 3;
constexpr int HeaderSize = MagicSize + 4;

QString upToNul(const QString &text)
{
    const int nul = text.indexOf(QChar(0));
    return nul < 0 ? text : text.left(nul);
}

// Inflates one zlib stream from `in` into `out`, never past `limit` bytes.
// Bytes after the end of the stream are left alone.
ScriptFile::Status inflateStream(const char *in, int size, quint32 limit, QByteArray *out)
{
    // Inflates in 16 KiB chunks and checks each chunk against the limit before appending it. With
    // 100 bytes of room left, a full chunk of 16384 bytes gives TooLong.
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK)
        return ScriptFile::BadStream;
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(in));
    stream.avail_in = uInt(size);
    char chunk[16384];
    int result = Z_OK;
    ScriptFile::Status status = ScriptFile::Ok;
    while (result != Z_STREAM_END) {
        stream.next_out = reinterpret_cast<Bytef *>(chunk);
        stream.avail_out = sizeof(chunk);
        result = inflate(&stream, Z_NO_FLUSH);
        if (result != Z_OK && result != Z_STREAM_END) {
            status = ScriptFile::BadStream;
            break;
        }
        const int produced = int(sizeof(chunk) - stream.avail_out);
        if (quint32(out->size()) + quint32(produced) > limit) {
            status = ScriptFile::TooLong;
            break;
        }
        out->append(chunk, produced);
        // Input used up before the end of the stream: the file is cut short.
        if (result == Z_OK && stream.avail_in == 0 && produced == 0) {
            status = ScriptFile::BadStream;
            break;
        }
    }
    // The stream is always released. On failure the output is cleared, so a caller never sees part
    // of a text.
    inflateEnd(&stream);
    if (status != ScriptFile::Ok)
        out->clear();
    return status;
}

bool save(const QString &path, const QByteArray &bytes, QString *error)
{
    return VTools::WholeFile::write(path, bytes, error);
}

} // namespace

// The result starts out Unreadable, which is what comes back when the file cannot be opened.
ScriptFile::Result ScriptFile::read(const QString &path)
{
    Result result;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return result;
    if (path.endsWith(QLatin1String(".bin"))) {
        // The header alone tells whether the rest is worth reading.
        const QByteArray header = file.peek(HeaderSize);
        if (header.size() >= HeaderSize && header.startsWith(Magic)) {
            // Big-endian: the length bytes 00 00 01 00 give 256.
            const quint32 length = (quint32(uchar(header.at(3))) << 24) | (quint32(uchar(header.at(4))) << 16)
                                   | (quint32(uchar(header.at(5))) << 8) | quint32(uchar(header.at(6)));
            if (length > MaxTextLength) {
                result.status = TooLong;
                return result;
            }
        }
        // A ".bin" without the magic, or shorter than the header, still goes to decode(). That
        // gives UnknownFormat or BadStream.
        return decode(file.readAll());
    }
    result.status = Ok;
    // Once a plain file is opened, reading it always succeeds.
    result.text = plainText(file.readAll());
    return result;
}

ScriptFile::Result ScriptFile::decode(const QByteArray &bytes)
{
    Result result;
    // The magic is checked before the size. "VZ" alone is UnknownFormat, while "VZE" followed by
    // two bytes is BadStream.
    if (!bytes.startsWith(Magic)) {
        result.status = UnknownFormat;
        return result;
    }
    if (bytes.size() < HeaderSize) {
        result.status = BadStream;
        return result;
    }
    const quint32 length = (quint32(uchar(bytes.at(3))) << 24) | (quint32(uchar(bytes.at(4))) << 16)
                           | (quint32(uchar(bytes.at(5))) << 8) | quint32(uchar(bytes.at(6)));
    if (length > MaxTextLength) {
        result.status = TooLong;
        return result;
    }
    // The toolkit's compressor writes no stream at all for an empty text.
    if (length == 0 && bytes.size() == HeaderSize) {
        result.status = Ok;
        result.compressed = true;
        return result;
    }
    // The length is only a hint: the stream says how long the text is.
    QByteArray text;
    // The reserve is bounded because length was checked against MaxTextLength above.
    text.reserve(int(length));
    // The bound is MaxTextLength rather than length, because a stream longer than its header
    // claims is still accepted up to that bound.
    result.status = inflateStream(bytes.constData() + HeaderSize, bytes.size() - HeaderSize, MaxTextLength, &text);
    if (result.status != Ok)
        return result;
    const int nul = text.indexOf('\0');
    if (nul >= 0)
        text.truncate(nul);
    // Latin-1, to match the toLatin1() of encode().
    result.text = QString::fromLatin1(text);
    result.compressed = true;
    return result;
}

QString ScriptFile::plainText(const QByteArray &bytes)
{
    return upToNul(QString::fromUtf8(bytes));
}

QByteArray ScriptFile::encode(const QString &text)
{
    // qCompress() puts its own 4-byte big-endian length before the zlib stream, so appending it to
    // the magic gives exactly the header that decode() reads.
    return QByteArray(Magic, MagicSize) + qCompress(text.toLatin1(), -1);
}

QString ScriptFile::removeSpaces(const QString &text)
{
    QString result;
    result.reserve(text.size());
    // Starts false, so the spaces that open the first line are kept: "  a\n  b" becomes "  a\nb".
    // Any character other than a space ends the run, so "\n\t x" keeps its space.
    bool lineStart = false;
    for (const QChar c : text) {
        if (c == QLatin1Char('\n'))
            lineStart = true;
        else if (c != QLatin1Char(' '))
            lineStart = false;
        if (c == QLatin1Char(' ') && lineStart)
            continue;
        result.append(c);
    }
    return result;
}

bool ScriptFile::writeCompressed(const QString &path, const QString &text, QString *error)
{
    // Spaces are removed before encoding, so the stored length is that of the shortened text.
    return save(path, encode(removeSpaces(text)), error);
}

bool ScriptFile::writePlain(const QString &path, const QString &text, QString *error)
{
    // Plain files keep their leading spaces and are written as UTF-8.
    return save(path, text.toUtf8(), error);
}

} // namespace QVBexorView
