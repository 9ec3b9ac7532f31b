// QVBexorView::ScriptFile: script files on disk, plain and compressed.
//
// A plain script ("*.js") is UTF-8 text. A compressed script ("*.bin", the
// editor's Release form) is the three bytes "VZE", the length of the text as
// a 4-byte big-endian number, and the Latin-1 text as one zlib stream;
// whatever follows the stream is ignored. Before compressing, the spaces at
// the start of every line but the first are dropped (removeSpaces).
//
// The reader never trusts the file: a length above MaxTextLength is refused
// before anything is allocated, the stream is inflated into at most that
// many bytes, and a stream that does not inflate gives no text. Every text
// read ends at its first NUL character. Nothing here shows a message; the
// status says what went wrong and the caller reports it.
#pragma once

#include <QByteArray>
#include <QString>

namespace QVBexorView {

class ScriptFile
{
public:
    ScriptFile() = delete;

    static constexpr quint32 MaxTextLength = 16u * 1024u * 1024u;

    enum Status {
        Ok,
        Unreadable,    // the file could not be opened
        UnknownFormat, // a ".bin" file without the magic
        TooLong,       // the text would be longer than MaxTextLength
        BadStream,     // the zlib stream is damaged or cut short
    };

    struct Result
    {
        Status status = Unreadable;
        QString text;
        bool compressed = false;
    };

    // Reads the file at `path`: compressed when the name ends in ".bin"
    // (letter case counts), else plain.
    static Result read(const QString &path);
    // The text of a compressed script's bytes, magic included.
    static Result decode(const QByteArray &bytes);
    // The text of a plain script's bytes.
    static QString plainText(const QByteArray &bytes);

    // The compressed bytes of `text` exactly as given: magic, length, stream
    // at zlib's default level. Characters outside Latin-1 become "?".
    static QByteArray encode(const QString &text);
    // `text` without the runs of spaces that directly follow a line feed.
    static QString removeSpaces(const QString &text);

    // Writes the Release form of an editor's text to `path` (removeSpaces,
    // then encode) through a QSaveFile; false with the reason on failure.
    static bool writeCompressed(const QString &path, const QString &text, QString *error = nullptr);
    // Writes a plain script as UTF-8 through a QSaveFile.
    static bool writePlain(const QString &path, const QString &text, QString *error = nullptr);
};

} // namespace QVBexorView
