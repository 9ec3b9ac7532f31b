// The settings file read back. Every value the toolkit's INI writer puts in
// a file reads back through the settings format as the toolkit's own reader
// reads it. A value in the stream form ("@Variant(...)", "@DateTime(...)")
// whose bytes ask for more than they hold, or nest without end, is kept as
// the text it was written as, and the settings around it read as they are:
// the toolkit's reader would make room for the count it finds before
// reading one element, and a damaged file would end the program at every
// start.
#include "VTools/SettingsFormat.h"

#include "support/TestMain.h"
#include "support/TestSupport.h"

#include <QDataStream>
#include <QDateTime>
#include <QRect>
#include <QSettings>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

namespace {

// A value's type and content, compared exactly.
QByteArray form(const QVariant &value)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << value;
    return bytes;
}

QMap<QString, QVariant> everything(const QSettings &settings)
{
    QMap<QString, QVariant> values;
    for (const QString &key : settings.allKeys())
        values.insert(key, settings.value(key));
    return values;
}

// Every byte as a hex escape: the next one starts with "\", so no escape
// runs into the next.
QByteArray escaped(const QByteArray &bytes)
{
    QByteArray text;
    for (const char byte : bytes)
        text += "\\x" + QByteArray::number(uchar(byte), 16);
    return text;
}

QByteArray be32(quint32 value)
{
    QByteArray bytes;
    QDataStream(&bytes, QIODevice::WriteOnly) << value;
    return bytes;
}

// A list that holds a list that holds a list ..., `depth` lists around an
// int, in the stream form of the oldest streams (no null flags).
QByteArray nestedLists(int depth)
{
    QByteArray bytes;
    bytes.reserve(depth * 8 + 8);
    for (int i = 0; i < depth; ++i)
        bytes += be32(QMetaType::QVariantList) + be32(1);
    return bytes + be32(QMetaType::Int) + be32(7);
}

// The text a value in the stream form is kept as.
QVariant asText(const char *kind, const QByteArray &bytes)
{
    return QString(QLatin1String(kind) + QLatin1Char('(') + QString::fromLatin1(bytes.constData(), bytes.size())
                   + QLatin1Char(')'));
}

QVariant read(const QString &path, const QString &key)
{
    const QSettings settings(path, VTools::SettingsFormat::format());
    return settings.value(key);
}

} // namespace

class TestSettingsFormat : public QObject
{
    Q_OBJECT

private slots:
    void valuesReadBackAsTheToolkitWroteThem_data()
    {
        QTest::addColumn<QVariant>("value");
        QVariantList deep{7};
        for (int i = 0; i < 30; ++i)
            deep = QVariantList{QVariant(deep)};
        QTest::newRow("int") << QVariant(5);
        QTest::newRow("text like a streamed value") << QVariant(QStringLiteral("@Variant(\\0)"));
        QTest::newRow("text list with commas") << QVariant(QStringList{"a, b", "c"});
        QTest::newRow("bytes") << QVariant(QByteArray("\x01\x02geometry\xff\0", 13));
        QTest::newRow("rectangle") << QVariant(QRect(1, 2, 3, 4));
        QTest::newRow("date and time, UTC") << QVariant(QDateTime(QDate(2026, 12, 17), QTime(15, 41, 44, 5), Qt::UTC));
        QTest::newRow("date and time, offset")
            << QVariant(QDateTime(QDate(1999, 1, 2), QTime(3, 4), Qt::OffsetFromUTC, 3600));
        QTest::newRow("date") << QVariant(QDate(2024, 2, 29));
        QTest::newRow("float") << QVariant(1.5f);
        QTest::newRow("long long") << QVariant(-(qlonglong(1) << 40));
        QTest::newRow("letter") << QVariant(QChar(0x4e2d));
        QTest::newRow("address") << QVariant(QUrl(QStringLiteral("http://127.0.0.1:9/a b")));
        QTest::newRow("size") << QVariant(QSizeF(1.25, -2));
        QTest::newRow("list of mixed values") << QVariant(QVariantList{1, "a, b", QDate(2020, 1, 1), QStringList{"x"}});
        QTest::newRow("map") << QVariant(QVariantMap{{"k", QStringList{"a", "b"}}, {"n", 2.5}, {"m", QVariantMap{{"i", 1}}}});
        QTest::newRow("byte array list") << QVariant::fromValue(QByteArrayList{"a", QByteArray(3, '\0')});
        QTest::newRow("lists 30 deep") << QVariant(deep);
    }

    void valuesReadBackAsTheToolkitWroteThem()
    {
        QFETCH(QVariant, value);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("settings.plist"));
        {
            QSettings ini(path, QSettings::IniFormat);
            ini.setValue(QStringLiteral("before"), QStringLiteral("x"));
            ini.setValue(QStringLiteral("Orvanta2/value"), value);
            ini.setValue(QStringLiteral("Orvanta2/Group/after"), QStringList{"=", "@"});
        }
        const QMap<QString, QVariant> byToolkit = everything(QSettings(path, QSettings::IniFormat));
        const QMap<QString, QVariant> byFormat = everything(QSettings(path, VTools::SettingsFormat::format()));
        QCOMPARE(byFormat.keys(), byToolkit.keys());
        for (const QString &key : byToolkit.keys())
            QVERIFY2(form(byFormat.value(key)) == form(byToolkit.value(key)), qPrintable(key));
        QCOMPARE(form(byFormat.value(QStringLiteral("Orvanta2/value"))), form(value));
    }

    // `line` is put between two plain settings as the value of "v"; `wanted`
    // is what "v" reads.
    void streamedValuesAreReadSafely_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QVariant>("wanted");
        // What the file starts with, before its first section.
        QTest::addColumn<QByteArray>("start");

        const QByteArray stringList = be32(QMetaType::QStringList);
        const QByteArray manyStrings = stringList + be32(0x37660000) + be32(0) + be32(0);
        const QString manyText = asText("@Variant", manyStrings).toString();
        const QByteArray written = "@Variant(" + escaped(manyStrings) + ")";
        // As the fuzzer found it: one byte of a sample changed.
        QTest::newRow("a thousand million strings")
            << QByteArray("@Variant(\\0\\0\\0\\v7f\\0\\0\\0\\aQString)")
            << asText("@Variant", QByteArray("\0\0\0\v7f\0\0\0\aQString", 17)) << QByteArray();
        QTest::newRow("escaped @") << "\\x40" + written.mid(1) << QVariant(manyText) << QByteArray();
        QTest::newRow("octal @, over a continued line") << "\\100Var\\\r\niant(" + escaped(manyStrings) + ")" << QVariant(manyText) << QByteArray();
        QTest::newRow("quoted") << "\"" + written + "\"" << QVariant(manyText) << QByteArray();
        QTest::newRow("quoted in part") << "\"@Var\"iant(" + escaped(manyStrings) + ")" << QVariant(manyText) << QByteArray();
        QTest::newRow("second in a list") << "a, " + written << QVariant(QStringList{"a", manyText}) << QByteArray();
        QTest::newRow("beside good values in a list")
            << "@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x5), " + written + ", @ByteArray(b)"
            << QVariant(QVariantList{5, manyText, QByteArray("b")}) << QByteArray();
        QTest::newRow("a later line wins") << written + "\nv=1" << QVariant(QStringLiteral("1")) << QByteArray();
        QTest::newRow("a key that cannot be looked up")
            << written + "\na//b=" + written + "\n/c=" + written + "\nd/=" + written << QVariant(manyText) << QByteArray();
        QTest::newRow("in a section twice")
            << written + "\n[S]\nx=" + written + "\n[Orvanta2]\nw=" + written << QVariant(manyText) << QByteArray();

        const QByteArray manyVariants = be32(QMetaType::QVariantList) + be32(0x7fffffff);
        QTest::newRow("two thousand million values")
            << "@Variant(" + escaped(manyVariants) + ")"
            << asText("@Variant", manyVariants) << QByteArray();
        const QByteArray inMap = be32(QMetaType::QVariantMap) + be32(1) + be32(2) + QByteArray("\0k", 2) + stringList
                                 + be32(0x40000000);
        QTest::newRow("in a map") << "@Variant(" + escaped(inMap) + ")"
                                  << asText("@Variant", inMap) << QByteArray();
        const QByteArray byName = be32(127) + be32(12) + QByteArray("QStringList", 12) + be32(0x40000000);
        QTest::newRow("a list named") << "@Variant(" + escaped(byName) + ")"
                                      << asText("@Variant", byName) << QByteArray();
        // The newer form has a null flag after the type.
        const QByteArray dated = stringList + QByteArray(1, '\0') + be32(0x40000000);
        QTest::newRow("as a date and time") << "@DateTime(" + escaped(dated) + ")"
                                            << asText("@DateTime", dated) << QByteArray();
        const QByteArray deep = nestedLists(200000);
        QTest::newRow("lists 200000 deep") << "@Variant(" + escaped(deep) + ")"
                                           << asText("@Variant", deep) << QByteArray();

        QTest::newRow("a backslash before a key's =") << written + "\na\\=b=" + written << QVariant(manyText) << QByteArray();
        QTest::newRow("blanks, then an escaped =") << " \\=" + written << QVariant(manyText) << QByteArray();
        QTest::newRow("second in a list, after blanks and an escaped =")
            << "a, \t\\=" + written << QVariant(QStringList{"a", manyText}) << QByteArray();
        QTest::newRow("after a closing quote, blanks and an escaped =")
            << "\"\" \\=" + written << QVariant(manyText) << QByteArray();
        QTest::newRow("blanks after an escaped comma") << written + "\\,  " << QVariant(manyText) << QByteArray();
        QTest::newRow("unseen, streamed only with an @ before it")
            << written + "\n/c=" + written.mid(1) + "\na//b= \\@" + written.mid(1) << QVariant(manyText) << QByteArray();
        QTest::newRow("a blank after a closing quote")
            << "\"@Variant\" (" + escaped(manyStrings) + ")" << QVariant(manyText) << QByteArray();
        const QByteArray mark("\xef\xbb\xbf");
        QTest::newRow("after a byte-order mark") << mark + written << QVariant(manyText) << mark;
        QTest::newRow("split by a byte-order mark")
            << "@Var\\z" + mark + "iant(" + escaped(manyStrings) + ")" << QVariant(manyText) << mark;

        const QByteArray five = "@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x5)";
        const QByteArray six = "@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x6)";
        QTest::newRow("good, a later line wins") << five + "\nv=" + six << QVariant(6) << QByteArray();
        QTest::newRow("good, a later line of text wins")
            << five + "\nv=@" + five << asText("@Variant", be32(QMetaType::Int) + be32(5)) << QByteArray();
        QTest::newRow("good, after a key with a comma") << five + "\na,b=" + five << QVariant(5) << QByteArray();
        QTest::newRow("good, quoted with a comma in it")
            << QByteArray("\"@Variant(\\0\\0\\0\\n\\0\\0\\0\\x6\\0,\\0 \\0=)\"") << QVariant(QStringLiteral(", =")) << QByteArray();
        QTest::newRow("good, after a comment ending in an escape") << "\\\n; x\\\nv=" + five << QVariant(5) << QByteArray();
        QTest::newRow("good, after a byte-order mark") << mark + five << QVariant(5) << mark;
        QTest::newRow("good, line ends CR LF") << five + "\r\nu=" + five + "\r" << QVariant(5) << QByteArray();
    }

    void streamedValuesAreReadSafely()
    {
        QFETCH(QByteArray, line);
        QFETCH(QVariant, wanted);
        QFETCH(QByteArray, start);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("settings.plist"));
        QVERIFY(TestSupport::writeFile(path, start + "[Orvanta2]\nbefore=1\nv=" + line + "\nafter=2\n"));
        // Keys are read as written, the ones that cannot be looked up too.
        const QStringList keys = QSettings(path, VTools::SettingsFormat::format()).allKeys();
        QVERIFY2(keys.filter(QStringLiteral("@")).isEmpty(), qPrintable(keys.join(QLatin1Char(' '))));

        QCOMPARE(read(path, QStringLiteral("Orvanta2/before")), QVariant(QStringLiteral("1")));
        QCOMPARE(read(path, QStringLiteral("Orvanta2/after")), QVariant(QStringLiteral("2")));
        const QVariant value = read(path, QStringLiteral("Orvanta2/v"));
        QVERIFY2(form(value) == form(wanted), qPrintable(QStringLiteral("%1: %2").arg(value.typeName(),
                                                                                      QString::fromLatin1(form(value).left(40).toHex()))));

        // What is kept as text is written back as text, the rest as it was.
        {
            QSettings settings(path, VTools::SettingsFormat::format());
            settings.setValue(QStringLiteral("Orvanta2/new"), 3);
            QVERIFY(VTools::SettingsFormat::sync(&settings));
        }
        QVERIFY(form(read(path, QStringLiteral("Orvanta2/v"))) == form(wanted));
        QCOMPARE(read(path, QStringLiteral("Orvanta2/before")), QVariant(QStringLiteral("1")));
        QCOMPARE(read(path, QStringLiteral("Orvanta2/new")), QVariant(QStringLiteral("3")));
    }
};

ORVANTA_TEST_MAIN(TestSettingsFormat)
#include "tst_settingsformat.moc"
