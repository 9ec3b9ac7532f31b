#include "VTools/SettingsFormat.h"

#include "VTools/HexDigit.h"
#include "VTools/WholeFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileDevice>
#include <QLocale>
#include <QDataStream>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QResource>
#include <QVector>
#include <QtEndian>
#include <QTemporaryDir>

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

namespace VTools {

namespace {

QString writeError;
// Writes begun: the store's status keeps the first error it met, so whether
// the last sync wrote is told by the writer itself.
int writes = 0;

// The toolkit's INI writer is the one that knows the text form of every
// value; it writes into a scratch file, and only what it wrote whole is
// copied. Sections are sorted by name when all keys are new, so a section
// whose name sorts after every other ends the text; its one key holds a
// value made for this write alone. A scratch file that does not end with
// that line was cut.
const QLatin1String EndName("written-whole");

bool failWrite(const QString &why)
{
    writeError = why;
    return false;
}

// Every key the reader lists, with its value.
QSettings::SettingsMap readAll(const QSettings &ini)
{
    QSettings::SettingsMap map;
    const QStringList keys = ini.allKeys();
    for (const QString &key : keys)
        map.insert(key, ini.value(key));
    return map;
}

// Reads `text` with the toolkit's INI reader from memory, as the one file of
// a resource tree made for the read, so that reading writes nothing: it must
// work where writing does not, on a full disk or under a file-size limit.
QSettings::SettingsMap readIniText(const QByteArray &text)
{
    // A name of its own for every read: the toolkit keeps what it read by
    // name.
    static int turn = 0;
    const QString name = QStringLiteral("settings-%1.ini").arg(++turn);
    const QString root = QStringLiteral("/orvanta-settings");
    const auto put32 = [](QByteArray &bytes, quint32 value) {
        char big[4];
        qToBigEndian(value, big);
        bytes.append(big, 4);
    };
    const auto put16 = [](QByteArray &bytes, quint16 value) {
        char big[2];
        qToBigEndian(value, big);
        bytes.append(big, 2);
    };
    // The names: the root's, then the file's, each its length, hash and
    // UTF-16 letters.
    QByteArray names;
    put16(names, 0);
    put32(names, qt_hash(QStringView()));
    const int fileName = names.size();
    put16(names, quint16(name.size()));
    put32(names, qt_hash(name));
    for (const QChar letter : name)
        put16(names, letter.unicode());
    // The tree, version 1: the root, a folder (flag 2) of one child from
    // node 1 on, then the file, for any country, in the C language, at data
    // offset 0.
    QByteArray tree;
    put32(tree, 0);
    put16(tree, 2);
    put32(tree, 1);
    put32(tree, 1);
    put32(tree, quint32(fileName));
    put16(tree, 0);
    put16(tree, QLocale::AnyCountry);
    put16(tree, QLocale::C);
    put32(tree, 0);
    QByteArray data;
    put32(data, quint32(text.size()));
    data += text;
    const int header = 20;
    QByteArray rcc("qres");
    put32(rcc, 1);
    put32(rcc, header);
    put32(rcc, header + tree.size());
    put32(rcc, header + tree.size() + data.size());
    rcc += tree + data + names;

    const auto *bytes = reinterpret_cast<const uchar *>(rcc.constData());
    if (!QResource::registerResource(bytes, root))
        return {};
    QSettings::SettingsMap map;
    {
        const QSettings ini(QLatin1Char(':') + root + QLatin1Char('/') + name, QSettings::IniFormat);
        map = readAll(ini);
    }
    QResource::unregisterResource(bytes, root);
    return map;
}

// A value the INI reader finds written "@Variant(...)" or "@DateTime(...)"
// it decodes from the toolkit's binary stream form, where a list states its
// length first and the decoder makes room for that many elements before it
// reads one: four damaged bytes ask for gigabytes and end the program at
// start. Such values are taken apart here instead, by readValue(), which
// makes room only for what the bytes left can hold, knows the plain types,
// strings, byte arrays, dates, geometry and the lists and maps of them, and
// refuses anything else. A value it refuses stays the text it was written
// as, so nothing of the file is lost.
const int DeepestValue = 32;

bool readValue(QDataStream &in, QVariant *value, int depth);

// Whether `count` elements of at least `smallest` bytes each fit in what is
// left of the stream.
bool fits(QDataStream &in, quint32 count, qint64 smallest)
{
    return count * smallest <= in.device()->bytesAvailable();
}

bool isPlainType(int type)
{
    switch (type) {
    case QMetaType::Bool: case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong:
    case QMetaType::ULongLong: case QMetaType::Double: case QMetaType::Float: case QMetaType::Long:
    case QMetaType::ULong: case QMetaType::Short: case QMetaType::UShort: case QMetaType::Char:
    case QMetaType::SChar: case QMetaType::UChar: case QMetaType::QChar: case QMetaType::QString:
    case QMetaType::QByteArray: case QMetaType::QDate: case QMetaType::QTime: case QMetaType::QDateTime:
    case QMetaType::QUrl: case QMetaType::QUuid: case QMetaType::QRect: case QMetaType::QRectF:
    case QMetaType::QSize: case QMetaType::QSizeF: case QMetaType::QLine: case QMetaType::QLineF:
    case QMetaType::QPoint: case QMetaType::QPointF:
        return true;
    default:
        return false;
    }
}

template <typename Element>
bool readList(QDataStream &in, QList<Element> *list, qint64 smallest)
{
    quint32 count = 0;
    in >> count;
    if (in.status() != QDataStream::Ok || !fits(in, count, smallest))
        return false;
    for (quint32 i = 0; i < count; ++i) {
        Element element;
        in >> element;
        if (in.status() != QDataStream::Ok)
            return false;
        list->append(element);
    }
    return true;
}

template <typename Map>
bool readMap(QDataStream &in, Map *map, int depth)
{
    quint32 count = 0;
    in >> count;
    if (in.status() != QDataStream::Ok || !fits(in, count, 8))
        return false;
    for (quint32 i = 0; i < count; ++i) {
        QString key;
        QVariant element;
        in >> key;
        if (in.status() != QDataStream::Ok || !readValue(in, &element, depth + 1))
            return false;
        map->insert(key, element);
    }
    return true;
}

// One value in the form QVariant writes: its type, in old streams under its
// old number; from 4.2 on a null flag; for a type known by name, the name;
// then the value.
bool readValue(QDataStream &in, QVariant *value, int depth)
{
    if (depth > DeepestValue)
        return false;
    quint32 type = 0;
    in >> type;
    if (in.version() < QDataStream::Qt_5_0) {
        if (type == 127)
            type = QMetaType::User;
        else if (type >= 128 && type != QMetaType::User)
            type -= 97;
        else if (type == 75)
            type = QMetaType::QSizePolicy;
        else if (type > 75 && type <= 86)
            type -= 1;
    }
    if (in.version() >= QDataStream::Qt_4_2) {
        qint8 null = 0;
        in >> null;
    }
    if (type == QMetaType::User) {
        QByteArray name;
        in >> name;
        type = QMetaType::type(name.constData());
    }
    if (in.status() != QDataStream::Ok)
        return false;
    switch (type) {
    case QMetaType::QStringList: {
        QStringList list;
        if (!readList(in, &list, 4))
            return false;
        *value = list;
        return true;
    }
    case QMetaType::QByteArrayList: {
        QByteArrayList list;
        if (!readList(in, &list, 4))
            return false;
        *value = QVariant::fromValue(list);
        return true;
    }
    case QMetaType::QVariantList: {
        quint32 count = 0;
        in >> count;
        if (in.status() != QDataStream::Ok || !fits(in, count, 4))
            return false;
        QVariantList list;
        for (quint32 i = 0; i < count; ++i) {
            QVariant element;
            if (!readValue(in, &element, depth + 1))
                return false;
            list.append(element);
        }
        *value = list;
        return true;
    }
    case QMetaType::QVariantMap: {
        QVariantMap map;
        if (!readMap(in, &map, depth))
            return false;
        *value = map;
        return true;
    }
    case QMetaType::QVariantHash: {
        QVariantHash hash;
        if (!readMap(in, &hash, depth))
            return false;
        *value = hash;
        return true;
    }
    default:
        break;
    }
    if (!isPlainType(int(type)))
        return false;
    QVariant read(int(type), nullptr);
    if (!QMetaType::load(in, int(type), read.data()) || in.status() != QDataStream::Ok)
        return false;
    *value = read;
    return true;
}

// The stream version of an element in the stream form: the date form is
// the newer one.
QDataStream::Version streamVersion(const QString &text)
{
    return text.startsWith(QLatin1String("@DateTime(")) ? QDataStream::Qt_5_6 : QDataStream::Qt_4_0;
}

// The value of an element the INI reader would decode from the stream form,
// `text` as the reader unescaped it; false when readValue() refuses it. The
// reader's stream is all after the opening parenthesis, the closing one too.
bool decodeStreamed(const QString &text, QVariant *value)
{
    const QByteArray bytes = text.mid(text.indexOf(QLatin1Char('(')) + 1).toLatin1();
    QDataStream in(bytes);
    in.setVersion(streamVersion(text));
    return readValue(in, value, 0);
}

bool isStreamed(const QString &text)
{
    return (text.startsWith(QLatin1String("@Variant(")) || text.startsWith(QLatin1String("@DateTime(")))
           && text.endsWith(QLatin1Char(')'));
}

const QByteArray ByteOrderMark("\xef\xbb\xbf");

// Whether a value of `text` may be one the INI reader decodes from the
// stream form. The whole text is unescaped as the reader unescapes a value,
// and then some: quotes, blanks and byte-order marks dropped (the reader
// drops blanks after a closing quote, and a byte-order mark that begins a
// stretch of a file that starts with one); "\x" with hex digits and "\" with octal digits giving one
// letter; \a, \b, \f, \n, \r, \t, \v, \", \?, \' and \\ theirs; a line end
// after "\" dropped with the "\", and any other letter after it too. A value
// is a stretch of that (the letters of "@Variant(" come neither from what
// separates values nor from the letters the short escapes give), so where
// "@Variant(" and "@DateTime(" are nowhere in it, no value begins so.
bool mayHoldStreamed(const QByteArray &text)
{
    static const char Escapes[][2] = {{'a', '\a'}, {'b', '\b'}, {'f', '\f'}, {'n', '\n'}, {'r', '\r'}, {'t', '\t'},
                                      {'v', '\v'}, {'"', '"'}, {'?', '?'}, {'\'', '\''}, {'\\', '\\'}};
    QString plain;
    plain.reserve(text.size());
    for (int i = 0; i < text.size();) {
        if (text.at(i) == ByteOrderMark.at(0) && text.mid(i, ByteOrderMark.size()) == ByteOrderMark) {
            i += ByteOrderMark.size();
            continue;
        }
        const char c = text.at(i++);
        if (c == '"' || c == ' ' || c == '\t')
            continue;
        if (c != '\\') {
            plain += QLatin1Char(c);
            continue;
        }
        if (i == text.size())
            break;
        const char escaped = text.at(i++);
        if (escaped == 'x') {
            ushort letter = 0;
            bool any = false;
            for (; i < text.size() && hexDigit(text.at(i)) >= 0; ++i, any = true)
                letter = ushort(letter * 16 + hexDigit(text.at(i)));
            if (any)
                plain += QChar(letter);
        } else if (escaped >= '0' && escaped <= '7') {
            ushort letter = ushort(escaped - '0');
            for (; i < text.size() && text.at(i) >= '0' && text.at(i) <= '7'; ++i)
                letter = ushort(letter * 8 + text.at(i) - '0');
            plain += QChar(letter);
        } else if (escaped == '\n' || escaped == '\r') {
            if (i < text.size() && (text.at(i) == '\n' || text.at(i) == '\r') && text.at(i) != escaped)
                ++i;
        } else {
            for (const auto &escape : Escapes) {
                if (escape[0] == escaped)
                    plain += QLatin1Char(escape[1]);
            }
        }
    }
    return plain.contains(QLatin1String("@Variant(")) || plain.contains(QLatin1String("@DateTime("));
}

struct Place
{
    int at = 0;
    // Whether a value or an element of a list may begin here, not only a
    // key end.
    bool startsValue = false;
};

// Where the INI reader may begin a value or an element of a list: after
// every '=' and ',' and the blanks after it. Where it may end a key: before
// every '=' and the backslashes before it, so that no place comes right
// after a backslash, which would take what is put there for the letter it
// escapes; blanks before it stay before the place, since they may be ones
// the reader skips at the start of a value, as in "k= \=...". Only a '=' or a ',' can come right before an
// element, so every element starts at one of these places, whatever the
// quotes, escapes and comments around them.
//
// In a file that starts with a byte-order mark the reader decodes each
// stretch of a value as UTF-8 on its own, and drops a byte-order mark that
// begins one; a place is then after such a mark, so that what is put there
// begins the stretch as the value did.
QVector<Place> markPlaces(const QByteArray &text)
{
    QMap<int, bool> places;
    const bool unicode = text.startsWith(ByteOrderMark);
    const auto blank = [&](int i) { return text.at(i) == ' ' || text.at(i) == '\t'; };
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i) != '=' && text.at(i) != ',')
            continue;
        if (text.at(i) == '=') {
            int keyEnd = i;
            while (keyEnd > 0 && text.at(keyEnd - 1) == '\\')
                --keyEnd;
            places.insert(keyEnd, places.value(keyEnd));
        }
        int start = i + 1;
        while (start < text.size() && blank(start))
            ++start;
        if (unicode && text.mid(start, ByteOrderMark.size()) == ByteOrderMark)
            start += ByteOrderMark.size();
        places.insert(start, true);
    }
    QVector<Place> list;
    list.reserve(places.size());
    for (auto it = places.cbegin(); it != places.cend(); ++it)
        list.append({it.key(), it.value()});
    return list;
}

// `value` in the stream form of the kind `text` was written in, every byte
// escaped: what follows it in the file starts an escape, a quote or a value,
// never a hex digit.
QByteArray restreamed(const QString &text, const QVariant &value)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(streamVersion(text));
    out << value;
    QByteArray written = text.left(text.indexOf(QLatin1Char('(')) + 1).toLatin1();
    for (const char byte : qAsConst(bytes))
        written += "\\x" + QByteArray::number(uchar(byte), 16);
    return written;
}

// The settings in `text`, read by the toolkit's reader, without its decoding
// a value of the stream form that readValue() does not take.
//
// A first read goes over a copy with a mark "@@<word><n>_" at each place n of
// markPlaces(): a value that begins "@@" the reader takes for text, so it
// decodes nothing, and each element it gives back starts with the mark of
// the place it began at. The word is drawn for this read, so no file can
// hold it. The real read then goes over a copy where each element of the
// stream form starts with what readValue() made of it, written anew: the
// reader decodes the first value of the stream and leaves the rest, so it
// reads that value, and no count it reads is one the bytes cannot hold. An
// element readValue() refuses starts with an '@' instead: "@@Variant(...)"
// is read as the text "@Variant(...)". So does every place a value may
// begin at whose mark came back nowhere (the value of a key the toolkit
// lists but cannot look up again), with "@@".
QSettings::SettingsMap readGuarded(const QByteArray &text)
{
    QByteArray word;
    do {
        word.clear();
        for (int i = 0; i < 12; ++i)
            word += char('a' + QRandomGenerator::global()->bounded(26));
    } while (text.contains(word));
    const QVector<Place> places = markPlaces(text);
    QByteArray marked;
    marked.reserve(text.size() + places.size() * (word.size() + 12));
    int from = 0;
    for (int n = 0; n < places.size(); ++n) {
        marked += text.mid(from, places.at(n).at - from) + "@@" + word + QByteArray::number(n) + '_';
        from = places.at(n).at;
    }
    marked += text.mid(from);

    const QRegularExpression anyMark(QStringLiteral("@@%1(\\d+)_").arg(QLatin1String(word)));
    const QRegularExpression leadingMark(QStringLiteral("^@%1(\\d+)_").arg(QLatin1String(word)));
    QVector<bool> seen(places.size(), false);
    const auto see = [&](const QString &s) {
        for (auto it = anyMark.globalMatch(s); it.hasNext();) {
            const int place = it.next().capturedRef(1).toInt();
            if (place < seen.size())
                seen[place] = true;
        }
    };
    // What the real read finds before a place.
    QMap<int, QByteArray> before;
    const QSettings::SettingsMap probed = readIniText(marked);
    for (auto it = probed.cbegin(); it != probed.cend(); ++it) {
        see(it.key());
        const QStringList elements = it.value().type() == QVariant::StringList ? it.value().toStringList()
                                                                               : QStringList{it.value().toString()};
        for (const QString &element : elements) {
            see(element);
            const QRegularExpressionMatch lead = leadingMark.match(element);
            const int place = lead.hasMatch() ? lead.capturedRef(1).toInt() : -1;
            if (place < 0 || place >= seen.size())
                continue;
            seen[place] = true;
            const QString unmarked = element.mid(lead.capturedLength()).remove(anyMark);
            // A mark at the end keeps the blanks before it, which the real
            // read may drop (after "\,", say): a value that is streamed
            // only without them is kept as text either way.
            QString unblanked = unmarked;
            while (unblanked.endsWith(QLatin1Char(' ')) || unblanked.endsWith(QLatin1Char('\t')))
                unblanked.chop(1);
            if (!isStreamed(unblanked))
                continue;
            QVariant value;
            const bool read = unblanked == unmarked && decodeStreamed(unmarked, &value);
            before.insert(place, read ? restreamed(unmarked, value) : QByteArray("@"));
        }
    }
    // A value never seen may begin with anything ("Variant(", say): "@@"
    // before it makes it text whatever it is.
    for (int n = 0; n < places.size(); ++n) {
        if (places.at(n).startsValue && !seen.at(n) && !before.contains(n))
            before.insert(n, "@@");
    }

    QByteArray guarded;
    guarded.reserve(text.size() + before.size());
    from = 0;
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        guarded += text.mid(from, places.at(it.key()).at - from) + it.value();
        from = places.at(it.key()).at;
    }
    guarded += text.mid(from);
    return readIniText(guarded);
}

bool readSettings(QIODevice &device, QSettings::SettingsMap &map)
{
    // The toolkit's INI reader, on the text of the file the store opened.
    const QByteArray text = device.readAll();
    map = mayHoldStreamed(text) ? readGuarded(text) : readIniText(text);
    // What the INI reader could not parse it skips, as it always did.
    return true;
}

bool writeSettings(QIODevice &device, const QSettings::SettingsMap &map)
{
    ++writes;
    writeError.clear();
    // The writer makes settings objects of its own, which need the toolkit's
    // statics: once the application object is gone (a store still open at
    // exit), they may be gone too.
    if (!QCoreApplication::instance())
        return failWrite(QStringLiteral("the program has ended"));
    auto *file = qobject_cast<QFileDevice *>(&device);
    if (!file || file->handle() < 0)
        return failWrite(QStringLiteral("the settings file is not open"));
    WholeFile::surviveFileSizeLimit();
    QTemporaryDir scratch;
    if (!scratch.isValid())
        return failWrite(scratch.errorString());
    const QString path = scratch.filePath(QStringLiteral("settings.ini"));
    QString last;
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        const int slash = it.key().indexOf(QLatin1Char('/'));
        last = qMax(last, slash < 0 ? QString() : it.key().left(slash));
    }
    const QByteArray mark = QByteArray::number(QRandomGenerator::global()->generate64(), 16);
    {
        QSettings ini(path, QSettings::IniFormat);
        for (auto it = map.cbegin(); it != map.cend(); ++it)
            ini.setValue(it.key(), it.value());
        ini.setValue(last + QChar(0xffff) + QLatin1Char('/') + EndName, QString::fromLatin1(mark));
        ini.sync();
        if (ini.status() != QSettings::NoError)
            return failWrite(QStringLiteral("the settings could not be put into words"));
    }
    QFile written(path);
    if (!written.open(QIODevice::ReadOnly))
        return failWrite(written.errorString());
    QByteArray text = written.readAll();
    const QByteArray end = '\n' + QByteArray(EndName.data()) + '=' + mark + '\n';
    if (!text.endsWith(end)) {
        // Cut short: writing as much again says why.
        int reason = ENOSPC;
        const int probe = ::open(QFile::encodeName(scratch.filePath(QStringLiteral("probe"))).constData(),
                                 O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
        if (probe >= 0) {
            const QByteArray again(text.size() + end.size() + 4096, ' ');
            WholeFile::writeAll(probe, again.constData(), again.size(), &reason);
            ::close(probe);
        }
        return failWrite(qt_error_string(reason));
    }
    // Off go the mark and its section's name, and the blank line that parts
    // sections.
    text.chop(end.size());
    text.truncate(text.lastIndexOf('\n') + 1);
    if (text.endsWith("\n\n"))
        text.chop(1);
    int reason = 0;
    if (!WholeFile::writeAll(file->handle(), text.constData(), text.size(), &reason))
        return failWrite(qt_error_string(reason));
    if (::fsync(file->handle()) != 0)
        return failWrite(qt_error_string(errno));
    return true;
}

} // namespace

QSettings::Format SettingsFormat::format()
{
    static const QSettings::Format registered =
        QSettings::registerFormat(QStringLiteral("plist"), readSettings, writeSettings);
    return registered;
}

bool SettingsFormat::sync(QSettings *settings, QString *error)
{
    const int before = writes;
    settings->sync();
    if (writes != before ? writeError.isEmpty() : settings->status() == QSettings::NoError)
        return true;
    if (error)
        *error = QStringLiteral("%1: %2").arg(settings->fileName(),
                                              writeError.isEmpty() ? QStringLiteral("the file or its folder can not be written")
                                                                   : writeError);
    return false;
}

QString SettingsFormat::lastError()
{
    return writeError;
}

} // namespace VTools
