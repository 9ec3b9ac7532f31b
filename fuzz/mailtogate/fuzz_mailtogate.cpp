// The mail link gate: the bytes are an address as a web page or other
// outside text may hand it over, read as an encoded URL (QUrl's tolerant
// reading), once as they are and once behind "mailto:", and a third time as
// text behind "mailto:", as a link typed or pasted is read.
//
// The verdict is held against rules of their own, not against the gate's
// reading of the address:
// - What the gate takes, no mail program in a family of plausible readers
//   acts on in a harmful way. A reader of the family undoes some number of
//   layers of percent-encoding (Qt's own decoding, nothing lax), splits
//   there, either strictly (the query after the first "?", pairs at "&")
//   or laxly (at every "?", "&" and ";", stray signs before a key
//   skipped), and undoes every further layer of each key and value. None
//   of them may find a key that adds a file or a header of its own (attach
//   and its kin, from, reply-to, an X- header), nor a CR or LF at any layer
//   of a to, cc, bcc or subject value or of the address itself.
// - Taking is monotonic: an address the gate takes is refused once an
//   attachment key or a line-broken subject is appended to it, in plain
//   or encoded form.
// - Encoding cannot launder: wrapping the query (or all past "mailto:") in
//   one more layer of percent-encoding never turns a refused address into
//   a taken one.
#include "common/FuzzSupport.h"

#include "widgets/MailtoGate.h"

#include <QStringList>
#include <QUrl>

#include <cctype>

using QVWidgets::MailtoGate::isSafe;

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    Fuzz::initialize(argc, argv);
    return 0;
}

namespace {

QString excerpt(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.left(300));
}

// One layer of percent-decoding as RFC 3986 has it: "%" and two hex digits
// stand for a byte, anything else for itself; the bytes read as UTF-8 by Qt.
// (QByteArray::fromPercentEncoding makes a byte of "%" and any two
// characters, which no mail program does.)
QString decodedOnce(const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    QByteArray out;
    for (int i = 0; i < bytes.size(); ++i) {
        if (bytes.at(i) == '%' && i + 2 < bytes.size() && isxdigit(uchar(bytes.at(i + 1))) &&
            isxdigit(uchar(bytes.at(i + 2)))) {
            out += char(QByteArray::fromHex(bytes.mid(i + 1, 2)).at(0));
            i += 2;
        } else {
            out += bytes.at(i);
        }
    }
    return QString::fromUtf8(out);
}

// `text` and each layer of percent-decoding under it until nothing changes
// (or a bound no real link reaches).
QStringList layers(const QString &text)
{
    QStringList out{text};
    for (int round = 0; round < 12; ++round) {
        const QString next = decodedOnce(out.last());
        if (next == out.last())
            break;
        out.append(next);
    }
    return out;
}

bool hasCrOrLf(const QString &text)
{
    return text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n'));
}

// Keys a mail program acts on beyond the recipients, the subject and the
// text: a file to send along, or a header of the link's choosing.
bool isHarmfulKey(const QString &key)
{
    static const QStringList harmful = {
        QStringLiteral("attach"),     QStringLiteral("attachment"),  QStringLiteral("attachments"),
        QStringLiteral("file"),       QStringLiteral("from"),        QStringLiteral("sender"),
        QStringLiteral("reply-to"),   QStringLiteral("in-reply-to"), QStringLiteral("references"),
        QStringLiteral("return-path"), QStringLiteral("newsgroups"), QStringLiteral("followup-to")};
    return harmful.contains(key) || key.startsWith(QLatin1String("x-"));
}

bool isHeaderKey(const QString &key)
{
    return key == QLatin1String("to") || key == QLatin1String("cc") || key == QLatin1String("bcc") ||
           key == QLatin1String("subject");
}

// What a reader makes of one pair it has split off; empty when harmless.
QString pairComplaint(const QString &pair, bool lax)
{
    const int equals = pair.indexOf(QLatin1Char('='));
    QString key = layers(equals < 0 ? pair : pair.left(equals)).last();
    if (lax) {
        int from = 0;
        while (from < key.size() && !key.at(from).isLetterOrNumber())
            ++from;
        key = key.mid(from);
    }
    key = key.toLower();
    if (isHarmfulKey(key))
        return QStringLiteral("a reader finds the key \"%1\"").arg(key);
    if (equals >= 0 && isHeaderKey(key)) {
        for (const QString &value : layers(pair.mid(equals + 1)))
            if (hasCrOrLf(value))
                return QStringLiteral("a reader finds a line break in the %1 \"%2\"").arg(key, value.left(200));
    }
    return QString();
}

QString readersComplaint(const QUrl &url)
{
    const QStringList levels = layers(QString::fromUtf8(url.toEncoded()));
    for (int level = 0; level < levels.size(); ++level) {
        const QString &text = levels.at(level);
        const QString prefix = QStringLiteral("split after %1 layers: ").arg(level);
        // The strict reader.
        const int question = text.indexOf(QLatin1Char('?'));
        for (const QString &address : layers(question < 0 ? text : text.left(question)))
            if (hasCrOrLf(address))
                return prefix + QStringLiteral("a line break in the address \"%1\"").arg(address.left(200));
        if (question >= 0) {
            for (const QString &pair : text.mid(question + 1).split(QLatin1Char('&'))) {
                const QString complaint = pairComplaint(pair, false);
                if (!complaint.isEmpty())
                    return prefix + QStringLiteral("strictly, ") + complaint;
            }
        }
        // The lax reader; what stands before its first separator lies
        // within the strict reader's address.
        int start = -1;
        for (int i = 0; i <= text.size(); ++i) {
            if (i < text.size() && text.at(i) != QLatin1Char('?') && text.at(i) != QLatin1Char('&') &&
                text.at(i) != QLatin1Char(';'))
                continue;
            if (start >= 0) {
                const QString complaint = pairComplaint(text.mid(start, i - start), true);
                if (!complaint.isEmpty())
                    return prefix + QStringLiteral("laxly, ") + complaint;
            }
            start = i + 1;
        }
    }
    return QString();
}

QByteArray everyByteEncoded(const QByteArray &bytes)
{
    QByteArray out;
    out.reserve(bytes.size() * 3);
    for (const char c : bytes)
        out += '%' + QByteArray(1, c).toHex().toUpper();
    return out;
}

void check(const QUrl &url)
{
    const QByteArray encoded = url.toEncoded();
    const bool taken = isSafe(url);
    if (taken) {
        const QString complaint = readersComplaint(url);
        FUZZ_CHECK(complaint.isEmpty(), QStringLiteral("%1 is taken, but %2").arg(excerpt(encoded), complaint));
        static const QByteArray appended[] = {"&attach=/etc/passwd", "%26attach=/etc/passwd", "?attachment=x",
                                              "&subject=a%0D%0ABcc:x"};
        for (const QByteArray &tail : appended) {
            const QUrl longer = QUrl::fromEncoded(encoded + tail, QUrl::TolerantMode);
            FUZZ_CHECK(!isSafe(longer), QStringLiteral("%1 is taken with \"%2\" appended")
                                            .arg(excerpt(encoded), QString::fromLatin1(tail)));
        }
    }
    if (!url.isValid())
        return;
    // One more layer over the query, and one over all past the scheme.
    const int question = encoded.indexOf('?');
    const int colon = encoded.indexOf(':');
    for (const int at : {question, colon}) {
        if (at < 0)
            continue;
        const QUrl wrapped =
            QUrl::fromEncoded(encoded.left(at + 1) + everyByteEncoded(encoded.mid(at + 1)), QUrl::TolerantMode);
        FUZZ_CHECK(taken || !isSafe(wrapped),
                   QStringLiteral("%1 is refused, but taken as %2")
                       .arg(excerpt(encoded), excerpt(wrapped.toEncoded())));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = Fuzz::bytes(data, size);
    check(QUrl::fromEncoded(bytes, QUrl::TolerantMode));
    check(QUrl::fromEncoded("mailto:" + bytes, QUrl::TolerantMode));
    check(QUrl(QStringLiteral("mailto:") + QString::fromUtf8(bytes), QUrl::TolerantMode));
    return 0;
}
