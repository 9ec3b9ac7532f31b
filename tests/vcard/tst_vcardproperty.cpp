// vCard properties: the content line reader and writer, escaping, validity,
// equality and the builders of structured properties.

#include "support/TestMain.h"

#include "vcard/vCardProperty.h"

#include "ParamMakers.h"

#include <QLocale>

Q_DECLARE_METATYPE(vCardProperty)

class TestVCardProperty : public QObject
{
    Q_OBJECT

private slots:
    void read_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<Params>("params");
        QTest::newRow("colons in the value") << QByteArray("NOTE:call at 10:30") << "NOTE"
                                             << QStringList{"call at 10:30"} << Params{};
        QTest::newRow("date and time") << QByteArray("BDAY:2001-02-03T04:05:06Z") << "BDAY"
                                       << QStringList{"2001-02-03T04:05:06Z"} << Params{};
        QTest::newRow("parameters") << QByteArray("TEL;TYPE=HOME,VOICE:123 456") << "TEL"
                                    << QStringList{"123 456"}
                                    << Params{type("HOME"), type("VOICE")};
        QTest::newRow("empty values kept") << QByteArray("N:f;g;;;") << "N"
                                           << QStringList{"f", "g", "", "", ""} << Params{};
        QTest::newRow("empty name") << QByteArray(":x") << "" << QStringList{"x"} << Params{};
        QTest::newRow("lower-case version is a property")
            << QByteArray("version:3.0") << "version" << QStringList{"3.0"} << Params{};
        QTest::newRow("group prefix kept") << QByteArray("item1.tel:1") << "item1.tel"
                                           << QStringList{"1"} << Params{};
        QTest::newRow("escapes undone")
            << QByteArray("NOTE:a\\;b\\, c\\nd\\Ne\\\\f;g") << "NOTE"
            << QStringList{"a;b, c\nd\ne\\f", "g"} << Params{};
        QTest::newRow("unknown escape kept") << QByteArray("NOTE:C:\\dir\\") << "NOTE"
                                             << QStringList{"C:\\dir\\"} << Params{};
        QTest::newRow("UTF-8 whatever the charset")
            << QByteArray("FN;CHARSET=ISO-8859-1:Ren\xc3\xa9") << "FN"
            << QStringList{QString::fromUtf8("René")}
            << Params{vCardParam("ISO-8859-1", vCardParam::CharsetGroup)};
    }

    void read()
    {
        QFETCH(QByteArray, line);
        QFETCH(QString, name);
        QFETCH(QStringList, values);
        QFETCH(Params, params);
        const QList<vCardProperty> read = vCardProperty::fromByteArray(line);
        QCOMPARE(read.size(), 1);
        QCOMPARE(read.first().name(), name);
        QCOMPARE(read.first().values(), values);
        QVERIFY(read.first().params() == params);
    }

    void readSkips_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("no colon") << QByteArray("NOTE call");
        QTest::newRow("line ends only") << QByteArray("\n\n\n");
        QTest::newRow("framing and version")
            << QByteArray("BEGIN:VCARD\nVERSION:3.0\nEND:VCARD");
        QTest::newRow("past a zero byte") << QByteArray("\0NOTE:x", 7);
    }

    void readSkips()
    {
        QFETCH(QByteArray, text);
        QVERIFY(vCardProperty::fromByteArray(text).isEmpty());
    }

    void readSeveralLines()
    {
        const QList<vCardProperty> read
            = vCardProperty::fromByteArray("BEGIN:VCARD\nA:1\r\nskip\nB;PREF:2\n");
        QCOMPARE(read.size(), 2);
        QCOMPARE(read.at(0).values(), QStringList{"1\r"}); // a CR stays on its line
        QCOMPARE(read.at(1).name(), QString("B"));
    }

    void write_data()
    {
        QTest::addColumn<vCardProperty>("property");
        QTest::addColumn<int>("version");
        QTest::addColumn<QByteArray>("expected");
        const vCardProperty tel("tel", QStringList{"a", "b"});
        QTest::newRow("2.1") << tel << int(Version21) << QByteArray("TEL:a;b");
        QTest::newRow("3.0") << tel << int(Version30) << QByteArray("TEL:a;b");
        const vCardProperty typed("tel", QStringList{"a", "b"}, Params{type("home"), type("work")});
        QTest::newRow("types 2.1") << typed << int(Version21) << QByteArray("TEL;HOME;WORK:a;b");
        QTest::newRow("types 3.0") << typed << int(Version30)
                                   << QByteArray("TEL;TYPE=HOME,WORK:a;b");
        QTest::newRow("unknown version") << tel << 7 << QByteArray();
        QTest::newRow("no values") << vCardProperty("x", QStringList{}) << int(Version30)
                                   << QByteArray("X:");
        QTest::newRow("beyond Latin-1")
            << vCardProperty(QString::fromUtf8("n€"), QString::fromUtf8("é€")) << int(Version30)
            << QByteArray("N?:\xe9?");
        QTest::newRow("semicolon escaped")
            << vCardProperty("NOTE", QStringList{"a;b"}) << int(Version21)
            << QByteArray("NOTE:a\\;b");
        QTest::newRow("comma escaped in 3.0")
            << vCardProperty("NOTE", QStringList{"x,y"}) << int(Version30)
            << QByteArray("NOTE:x\\,y");
        QTest::newRow("comma plain in 2.1")
            << vCardProperty("NOTE", QStringList{"x,y"}) << int(Version21)
            << QByteArray("NOTE:x,y");
        QTest::newRow("backslash escaped")
            << vCardProperty("NOTE", QStringList{"a\\n"}) << int(Version30)
            << QByteArray("NOTE:a\\\\n");
        QTest::newRow("line breaks become \\n")
            << vCardProperty("NOTE", QStringList{"1\n2\r\n3\r4"}) << int(Version30)
            << QByteArray("NOTE:1\\n2\\n3\\n4");
        QTest::newRow("line break in the name")
            << vCardProperty("NOTE\nX-EVIL", QStringList{"v"}) << int(Version30)
            << QByteArray("NOTE?X-EVIL:v");
    }

    void write()
    {
        QFETCH(vCardProperty, property);
        QFETCH(int, version);
        QFETCH(QByteArray, expected);
        QCOMPARE(property.toByteArray(vCardVersion(version)), expected);
    }

    // Whatever a value holds comes back as the same value, and a line break
    // never makes a second property.
    void valuesSurviveWriteAndRead_data()
    {
        QTest::addColumn<int>("version");
        QTest::newRow("2.1") << int(Version21);
        QTest::newRow("3.0") << int(Version30);
    }

    void valuesSurviveWriteAndRead()
    {
        QFETCH(int, version);
        const QStringList values{"a;b", "c,d", "e\\f", "line\nEND:VCARD\nBEGIN:VCARD", "", "\\n"};
        const vCardProperty written("NOTE", values);
        const QList<vCardProperty> read
            = vCardProperty::fromByteArray(written.toByteArray(vCardVersion(version)));
        QCOMPARE(read.size(), 1);
        QCOMPARE(read.first().values(), values);
    }

    void constructors()
    {
        const vCardProperty split("N", QString("a;;b"));
        QCOMPARE(split.values(), (QStringList{"a", "", "b"}));
        QCOMPARE(split.value(), QString("a;;b"));
        QCOMPARE(vCardProperty("N", QString("")).values(), QStringList{""});
        const vCardProperty parsed("TEL", QString("1"), QString("type=home;pref"));
        QVERIFY(parsed.params() == (Params{type("home"), vCardParam("pref")}));
        const vCardProperty listParsed("TEL", QStringList{"1", "2"}, QString("TYPE=a,b"));
        QVERIFY(listParsed.params() == (Params{type("a"), type("b")}));
    }

    void validityAndEquality()
    {
        QVERIFY(vCardProperty("N", QStringList{""}).isValid());
        QVERIFY(!vCardProperty("N", QStringList{}).isValid());
        QVERIFY(!vCardProperty("", QStringList{"x"}).isValid());
        QVERIFY(!vCardProperty("N", QStringList{"x"}, Params{type("")}).isValid());
        QVERIFY(!vCardProperty().isValid());

        const vCardProperty a("TEL", QStringList{"1"}, Params{type("home")});
        QVERIFY(a == vCardProperty("TEL", QStringList{"1"}, Params{type("work")}));
        QVERIFY(a != vCardProperty("tel", QStringList{"1"}));
        QVERIFY(a != vCardProperty("TEL", QStringList{"1", ""}));
    }

    void builders_data()
    {
        QTest::addColumn<vCardProperty>("property");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("name") << vCardProperty::createName("g", "f", "", "", "")
                              << QByteArray("N:f;g;;;");
        QTest::newRow("address")
            << vCardProperty::createAddress("street", "town", "region", "12345", "country",
                                            "box", "ext")
            << QByteArray("ADR:box;ext;street;town;region;12345;country");
        QTest::newRow("empty address keeps seven values")
            << vCardProperty::createAddress("", "", "", "", "", "", "")
            << QByteArray("ADR:;;;;;;");
        QTest::newRow("organization")
            << vCardProperty::createOrganization("Org", QStringList{"Unit", "Team"})
            << QByteArray("ORG:Org;Unit;Team");
        QTest::newRow("position") << vCardProperty::createGeographicPosition(37.386013,
                                                                             -122.082932)
                                  << QByteArray("GEO:37.386;-122.083");
        QTest::newRow("position, six digits")
            << vCardProperty::createGeographicPosition(48.858844, 2.294351)
            << QByteArray("GEO:48.8588;2.29435");
        QTest::newRow("birthday") << vCardProperty::createBirthday(QDate(2001, 2, 3))
                                  << QByteArray("BDAY:2001-02-03");
        QTest::newRow("no birthday") << vCardProperty::createBirthday(QDate())
                                     << QByteArray("BDAY:");
        QTest::newRow("birthday in UTC")
            << vCardProperty::createBirthday(QDateTime(QDate(2001, 2, 3), QTime(23, 5, 6), Qt::UTC))
            << QByteArray("BDAY:2001-02-03T23:05:06Z");
        // Two hours east of UTC: the "Z" line holds the UTC time.
        QTest::newRow("birthday with an offset")
            << vCardProperty::createBirthday(
                   QDateTime(QDate(2001, 2, 3), QTime(1, 5, 6), Qt::OffsetFromUTC, 7200))
            << QByteArray("BDAY:2001-02-02T23:05:06Z");
        QTest::newRow("builder parameters")
            << vCardProperty::createBirthday(QDate(2001, 2, 3), Params{vCardParam("date")})
            << QByteArray("BDAY;DATE:2001-02-03");
    }

    void builders()
    {
        QFETCH(vCardProperty, property);
        QFETCH(QByteArray, expected);
        QCOMPARE(property.toByteArray(Version30), expected);
    }

    void positionIgnoresTheUsersLocale()
    {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        const QByteArray line = vCardProperty::createGeographicPosition(1.5, 2.25).toByteArray();
        QLocale::setDefault(QLocale::c());
        QCOMPARE(line, QByteArray("GEO:1.5;2.25"));
    }
};

ORVANTA_TEST_MAIN(TestVCardProperty)

#include "tst_vcardproperty.moc"
