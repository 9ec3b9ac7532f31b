// vCard properties: the content line reader and writer, escaping, validity,
// equality and the builders of structured properties.

#include "support/TestMain.h"

#include "vcard/vCardProperty.h"

#include "ParamMakers.h"

#include <QLocale>

#include <limits>
#include <type_traits>

Q_DECLARE_METATYPE(vCardProperty)

class TestVCardProperty : public QObject
{
    Q_OBJECT

private slots:
    void read_data()
    {
        QTest::addColumn<int>("version");
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<Params>("params");
        const int v30 = Version30;
        const int v21 = Version21;
        // Only the first colon ends the name, so later colons stay in the value.
        QTest::newRow("colons in the value") << v30 << QByteArray("NOTE:call at 10:30") << "NOTE"
                                             << QStringList{"call at 10:30"} << Params{};
        QTest::newRow("date and time") << v30 << QByteArray("BDAY:2001-02-03T04:05:06Z") << "BDAY"
                                       << QStringList{"2001-02-03T04:05:06Z"} << Params{};
        QTest::newRow("parameters") << v30 << QByteArray("TEL;TYPE=HOME,VOICE:123 456") << "TEL"
                                    << QStringList{"123 456"}
                                    << Params{type("HOME"), type("VOICE")};
        // Trailing empty values are kept: "f;g;;;" gives five values.
        QTest::newRow("empty values kept") << v30 << QByteArray("N:f;g;;;") << "N"
                                           << QStringList{"f", "g", "", "", ""} << Params{};
        // The property reader accepts an empty name; checking validity is left to isValid.
        QTest::newRow("empty name") << v30 << QByteArray(":x") << "" << QStringList{"x"}
                                    << Params{};
        // Unlike the card reader, the property reader keeps an item prefix and the name's case.
        QTest::newRow("group prefix kept") << v30 << QByteArray("item1.tel:1") << "item1.tel"
                                           << QStringList{"1"} << Params{};
        // In 3.0, "\;", "\,", "\n", "\N" and "\\" are undone, while the bare ';' before g starts a
        // second value.
        QTest::newRow("escapes undone")
            << v30 << QByteArray("NOTE:a\\;b\\, c\\nd\\Ne\\\\f;g") << "NOTE"
            << QStringList{"a;b, c\nd\ne\\f", "g"} << Params{};
        // A backslash before an unknown letter, or at the end, stays as it is.
        QTest::newRow("unknown escape kept") << v30 << QByteArray("NOTE:C:\\dir\\") << "NOTE"
                                             << QStringList{"C:\\dir\\"} << Params{};
        // The CHARSET parameter is kept but does not change decoding; the bytes are read as UTF-8.
        QTest::newRow("UTF-8 whatever the charset")
            << v30 << QByteArray("FN;CHARSET=ISO-8859-1:Ren\xc3\xa9") << "FN"
            << QStringList{QString::fromUtf8("René")}
            << Params{vCardParam("ISO-8859-1", vCardParam::CharsetGroup)};
        // 2.1 knows one escape, "\;"; another program's path must not come
        // back with line breaks and tabs in it.
        QTest::newRow("2.1 keeps backslashes")
            << v21 << QByteArray("NOTE:C:\\new\\table \\\\ x\\,y") << "NOTE"
            << QStringList{"C:\\new\\table \\\\ x\\,y"} << Params{};
        QTest::newRow("2.1 escaped semicolon in a compound value")
            << v21 << QByteArray("ADR:;;Main St\\; Apt 4;Town") << "ADR"
            << QStringList{"", "", "Main St; Apt 4", "Town"} << Params{};
        // The bytes are a, two backslashes, ';' and b. The second backslash with the ';' makes the
        // escape, so the value is a, one backslash, ';' and b, all in one value.
        QTest::newRow("2.1 backslash before an escaped semicolon")
            << v21 << QByteArray("NOTE:a\\\\;b") << "NOTE" << QStringList{"a\\;b"} << Params{};
        // "=3d" decodes in lower case too, and "=\;" gives '=' and ';'. The decoded "=5C"
        // backslash does not escape the ';' after it, so "d" is a second value.
        QTest::newRow("2.1 quoted-printable")
            << v21 << QByteArray("NOTE;ENCODING=QUOTED-PRINTABLE:a=0D=0Ab=3dc=\\;=5C;d")
            << "NOTE" << QStringList{"a\nb=c=;\\", "d"} << Params{encoding("QUOTED-PRINTABLE")};
        // The writers write every line break as CR LF (2.1) or \n (3.0).
        QTest::newRow("2.1 quoted-printable lone CR is a line break")
            << v21 << QByteArray("NOTE;QUOTED-PRINTABLE:a=0Db=0D")
            << "NOTE" << QStringList{"a\nb\n"} << Params{vCardParam("QUOTED-PRINTABLE")};
        // The decoded tabs and spaces collapse into single spaces, as on a raw line. The decoded
        // zero byte ends the second value, so " c" loses "d".
        QTest::newRow("2.1 quoted-printable blanks read as any line's")
            << v21 << QByteArray("NOTE;QUOTED-PRINTABLE:a=09=20b=20=20;=20c=00d=20=09")
            << "NOTE" << QStringList{"a b ", " c"} << Params{vCardParam("QUOTED-PRINTABLE")};
        // The label is kept exactly as written in the parameter, and "=3D" is still decoded.
        QTest::newRow("2.1 quoted-printable label read as it is written")
            << v21 << QByteArray("NOTE;ENCODING=quoted-pr\xc4\xb1ntable:a=3Db") << "NOTE"
            << QStringList{"a=b"} << Params{encoding(QString::fromUtf8("quoted-prıntable"))};
        // A bare quoted-printable word also switches on decoding. "=C3=A9" decodes to UTF-8 bytes,
        // while "=XY" is not hex and stays as text.
        QTest::newRow("2.1 bare quoted-printable, UTF-8 bytes")
            << v21 << QByteArray("FN;quoted-printable:Ren=C3=A9 =XY") << "FN"
            << QStringList{QString::fromUtf8("René =XY")}
            << Params{vCardParam("quoted-printable")};
        // In 3.0 the quoted-printable label is kept as a parameter, but the value is not decoded.
        QTest::newRow("3.0 has no quoted-printable")
            << v30 << QByteArray("NOTE;ENCODING=QUOTED-PRINTABLE:a=3Db") << "NOTE"
            << QStringList{"a=3Db"} << Params{encoding("QUOTED-PRINTABLE")};
    }

    void read()
    {
        QFETCH(int, version);
        QFETCH(QByteArray, line);
        QFETCH(QString, name);
        QFETCH(QStringList, values);
        QFETCH(Params, params);
        const QList<vCardProperty> read = vCardProperty::fromByteArray(line, vCardVersion(version));
        QCOMPARE(read.size(), 1);
        QCOMPARE(read.first().name(), name);
        QCOMPARE(read.first().values(), values);
        QVERIFY(read.first().params() == params);
    }

    void readSkips_data()
    {
        QTest::addColumn<QByteArray>("text");
        // A line without a colon yields no property.
        QTest::newRow("no colon") << QByteArray("NOTE call");
        QTest::newRow("line ends only") << QByteArray("\n\n\n");
        // Framing and VERSION lines are skipped by the property reader in any case, and a VERSION
        // line with parameters is skipped too.
        QTest::newRow("framing and version")
            << QByteArray("BEGIN:VCARD\nVERSION:3.0\nEND:VCARD");
        QTest::newRow("framing and version in any letter case")
            << QByteArray("begin:vcard\nversion:3.0\nVersion;X:4.0\nEnd:vCard");
        // The length 7 keeps the leading zero byte, and reading stops there, so the NOTE is never
        // seen.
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
        // The lower-case name is written upper-cased, and the two values are joined by ';' in both
        // versions.
        const vCardProperty tel("tel", QStringList{"a", "b"});
        QTest::newRow("2.1") << tel << int(Version21) << QByteArray("TEL:a;b");
        QTest::newRow("3.0") << tel << int(Version30) << QByteArray("TEL:a;b");
        const vCardProperty typed("tel", QStringList{"a", "b"}, Params{type("home"), type("work")});
        QTest::newRow("types 2.1") << typed << int(Version21) << QByteArray("TEL;HOME;WORK:a;b");
        QTest::newRow("types 3.0") << typed << int(Version30)
                                   << QByteArray("TEL;TYPE=HOME,WORK:a;b");
        // Any version other than 2.1 or 3.0 writes nothing, including negative ones.
        QTest::newRow("unknown version") << tel << 7 << QByteArray();
        QTest::newRow("negative version") << tel << -1 << QByteArray();
        // A property with no values is still written, with an empty value after the colon.
        QTest::newRow("no values") << vCardProperty("x", QStringList{}) << int(Version30)
                                   << QByteArray("X:");
        QTest::newRow("beyond Latin-1, UTF-8")
            << vCardProperty(QString::fromUtf8("nдé€"), QString::fromUtf8("é€")) << int(Version21)
            << QByteArray("N\xd0\x94\xc3\x89\xe2\x82\xac:\xc3\xa9\xe2\x82\xac");
        QTest::newRow("semicolon escaped")
            << vCardProperty("NOTE", QStringList{"a;b"}) << int(Version21)
            << QByteArray("NOTE:a\\;b");
        // A comma is escaped in 3.0 only; 2.1 leaves it plain, as in the next row.
        QTest::newRow("comma escaped in 3.0")
            << vCardProperty("NOTE", QStringList{"x,y"}) << int(Version30)
            << QByteArray("NOTE:x\\,y");
        QTest::newRow("comma plain in 2.1")
            << vCardProperty("NOTE", QStringList{"x,y"}) << int(Version21)
            << QByteArray("NOTE:x,y");
        QTest::newRow("backslash escaped")
            << vCardProperty("NOTE", QStringList{"a\\n"}) << int(Version30)
            << QByteArray("NOTE:a\\\\n");
        // Each of LF, CR LF and lone CR becomes one "\n" escape, giving four parts.
        QTest::newRow("line breaks become \\n")
            << vCardProperty("NOTE", QStringList{"1\n2\r\n3\r4"}) << int(Version30)
            << QByteArray("NOTE:1\\n2\\n3\\n4");
        QTest::newRow("backslashes plain in 2.1")
            << vCardProperty("NOTE", QStringList{"C:\\new\\table"}) << int(Version21)
            << QByteArray("NOTE:C:\\new\\table");
        // 2.1 has no escape for a line break: quoted-printable carries it.
        QTest::newRow("line breaks quoted-printable in 2.1")
            << vCardProperty("NOTE", QStringList{"a\r\nb=c\rd\ne"}) << int(Version21)
            << QByteArray("NOTE;ENCODING=QUOTED-PRINTABLE:a=0D=0Ab=3Dc=0D=0Ad=0D=0Ae");
        // A trailing backslash before the ';' separator is encoded as "=5C", so it cannot read
        // back as "\;". The last value has no ';' after it, so its backslash stays plain.
        QTest::newRow("backslash before a separator in 2.1")
            << vCardProperty("NOTE", QStringList{"a\\", "b\\"}) << int(Version21)
            << QByteArray("NOTE;ENCODING=QUOTED-PRINTABLE:a=5C;b\\");
        const vCardProperty quoted("NOTE", QStringList{"x=y"},
                                   Params{encoding("quoted-printable")});
        // A 2.1 property labelled quoted-printable has its value encoded, so '=' becomes "=3D".
        QTest::newRow("quoted-printable as labelled in 2.1")
            << quoted << int(Version21) << QByteArray("NOTE;ENCODING=QUOTED-PRINTABLE:x=3Dy");
        // 3.0 drops the quoted-printable label and writes the value plain.
        QTest::newRow("no quoted-printable label in 3.0")
            << quoted << int(Version30) << QByteArray("NOTE:x=y");
        // A line break in the name becomes '?', as in parameters, so the name cannot start a
        // second line.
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
        // The values include separators, escape look-alikes, an empty value, a trailing backslash,
        // and a value holding END and BEGIN lines on their own lines.
        const QStringList values{"a;b", "c,d", "e\\f", "line\nEND:VCARD\nBEGIN:VCARD", "",
                                 "C:\\new\\table", "ends in \\", "x=41 \\;", "\\n"};
        const vCardProperty written("NOTE", values);
        const QList<vCardProperty> read = vCardProperty::fromByteArray(
            written.toByteArray(vCardVersion(version)), vCardVersion(version));
        // Exactly one property back shows that the line breaks in the framing value never began
        // new lines.
        QCOMPARE(read.size(), 1);
        QCOMPARE(read.first().values(), values);
    }

    // The unknown-version checks convert any int to vCardVersion: that is
    // defined only when the enum has a fixed underlying type. Without one,
    // its values would be those of one bit, and 2 or -1 undefined behaviour.
    void versionHoldsAnyInt()
    {
        QVERIFY((std::is_same<std::underlying_type_t<vCardVersion>, int>::value));
        const vCardProperty tel("TEL", QStringList{"1"});
        // INT_MIN and the other numbers are neither version, so writing and reading must both come
        // back empty.
        for (int unknown : {-1, 2, 255, std::numeric_limits<int>::min()}) {
            QVERIFY(tel.toByteArray(vCardVersion(unknown)).isEmpty());
            QVERIFY(vCardProperty::fromByteArray("TEL:1", vCardVersion(unknown)).isEmpty());
        }
    }

    void constructors()
    {
        // The single-string constructor splits on ';', and value() joins them again: "a;;b" gives
        // three values and back.
        const vCardProperty split("N", QString("a;;b"));
        QCOMPARE(split.values(), (QStringList{"a", "", "b"}));
        QCOMPARE(split.value(), QString("a;;b"));
        // An empty string still gives one empty value, which keeps the property valid.
        QCOMPARE(vCardProperty("N", QString("")).values(), QStringList{""});
        // A third string is parsed as parameter text, with the keyword matched in any case.
        const vCardProperty parsed("TEL", QString("1"), QString("type=home;pref"));
        QVERIFY(parsed.params() == (Params{type("home"), vCardParam("pref")}));
        const vCardProperty listParsed("TEL", QStringList{"1", "2"}, QString("TYPE=a,b"));
        QVERIFY(listParsed.params() == (Params{type("a"), type("b")}));
    }

    void validityAndEquality()
    {
        // One empty value is valid; no values, an empty name or an invalid parameter each make the
        // property invalid.
        QVERIFY(vCardProperty("N", QStringList{""}).isValid());
        QVERIFY(!vCardProperty("N", QStringList{}).isValid());
        QVERIFY(!vCardProperty("", QStringList{"x"}).isValid());
        QVERIFY(!vCardProperty("N", QStringList{"x"}, Params{type("")}).isValid());
        QVERIFY(!vCardProperty().isValid());

        const vCardProperty a("TEL", QStringList{"1"}, Params{type("home")});
        // Equality ignores the parameters but compares the name's case and every value; an extra
        // empty value breaks it.
        QVERIFY(a == vCardProperty("TEL", QStringList{"1"}, Params{type("work")}));
        QVERIFY(a != vCardProperty("tel", QStringList{"1"}));
        QVERIFY(a != vCardProperty("TEL", QStringList{"1", ""}));
    }

    void builders_data()
    {
        QTest::addColumn<vCardProperty>("property");
        QTest::addColumn<QByteArray>("expected");
        // The given name comes first among the arguments, but the family name is written first:
        // "g" and "f" give N:f;g.
        QTest::newRow("name") << vCardProperty::createName("g", "f", "", "", "")
                              << QByteArray("N:f;g;;;");
        // The arguments run street, town, region, code, country, box, ext, while the text puts box
        // and ext first.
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
        // The coordinates are written to six significant digits, and trailing zeros are dropped:
        // 37.386013 gives 37.386, and -122.082932 gives -122.083.
        QTest::newRow("position") << vCardProperty::createGeographicPosition(37.386013,
                                                                             -122.082932)
                                  << QByteArray("GEO:37.386;-122.083");
        QTest::newRow("position, six digits")
            << vCardProperty::createGeographicPosition(48.858844, 2.294351)
            << QByteArray("GEO:48.8588;2.29435");
        QTest::newRow("birthday") << vCardProperty::createBirthday(QDate(2001, 2, 3))
                                  << QByteArray("BDAY:2001-02-03");
        // An invalid date gives an empty value rather than no property.
        QTest::newRow("no birthday") << vCardProperty::createBirthday(QDate())
                                     << QByteArray("BDAY:");
        // A UTC date-time is written with 'T' between date and time and a closing 'Z'.
        QTest::newRow("birthday in UTC")
            << vCardProperty::createBirthday(QDateTime(QDate(2001, 2, 3), QTime(23, 5, 6), Qt::UTC))
            << QByteArray("BDAY:2001-02-03T23:05:06Z");
        // Two hours east of UTC: the "Z" line holds the UTC time.
        QTest::newRow("birthday with an offset")
            << vCardProperty::createBirthday(
                   QDateTime(QDate(2001, 2, 3), QTime(1, 5, 6), Qt::OffsetFromUTC, 7200))
            << QByteArray("BDAY:2001-02-02T23:05:06Z");
        // Parameters given to a builder are written like any others, upper-cased.
        QTest::newRow("builder parameters")
            << vCardProperty::createBirthday(QDate(2001, 2, 3), Params{vCardParam("date")})
            << QByteArray("BDAY;DATE:2001-02-03");
    }

    void builders()
    {
        QFETCH(vCardProperty, property);
        QFETCH(QByteArray, expected);
        // Every builder row is written as 3.0.
        QCOMPARE(property.toByteArray(Version30), expected);
    }

    void positionIgnoresTheUsersLocale()
    {
        // The German locale writes decimals with a comma, which would break the GEO value if the
        // builder followed the default locale.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        const QByteArray line = vCardProperty::createGeographicPosition(1.5, 2.25).toByteArray();
        // The locale is restored before the comparison, because a failing QCOMPARE returns at once
        // and would leave German formatting for later tests.
        QLocale::setDefault(QLocale::c());
        QCOMPARE(line, QByteArray("GEO:1.5;2.25"));
    }
};

ORVANTA_TEST_MAIN(TestVCardProperty)

#include "tst_vcardproperty.moc"
