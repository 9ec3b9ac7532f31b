// vCard parameters: validity, equality, their text in both versions and the
// parameter parser.

#include "support/TestMain.h"

#include "vcard/vCardParam.h"

#include "ParamMakers.h"

class TestVCardParam : public QObject
{
    Q_OBJECT

private slots:
    void validityAndEquality()
    {
        // A default parameter has no group of its own beyond NoGroup, and its value is a null
        // string, not merely empty.
        QVERIFY(!vCardParam().isValid());
        QCOMPARE(vCardParam().group(), vCardParam::NoGroup);
        QVERIFY(vCardParam().value().isNull());
        for (auto group : {vCardParam::TypeGroup, vCardParam::EncodingGroup,
                           vCardParam::CharsetGroup, vCardParam::NoGroup}) {
            // An empty value is invalid in every group, and any non-empty value is valid.
            QVERIFY(!vCardParam(QString(""), group).isValid());
            QVERIFY(vCardParam("x", group).isValid());
        }
        QVERIFY(type("home") == type("home"));
        // Equality needs the same group and exactly the same value, so a different letter case is
        // a different parameter.
        QVERIFY(type("home") != bare("home"));
        QVERIFY(type("home") != type("HOME"));
    }

    void writeOne_data()
    {
        QTest::addColumn<vCardParam>("param");
        QTest::addColumn<int>("version");
        QTest::addColumn<QByteArray>("expected");
        // In 2.1 a type is written as a bare upper-case word; in 3.0 it gets the TYPE= keyword.
        QTest::newRow("type 2.1") << type("home") << int(Version21) << QByteArray("HOME");
        QTest::newRow("type 3.0") << type("home") << int(Version30) << QByteArray("TYPE=HOME");
        // Alone, these would read back as nothing or as another parameter.
        QTest::newRow("empty type 2.1") << type("") << int(Version21) << QByteArray("TYPE=");
        QTest::newRow("type that begins with a keyword 2.1")
            << type("typex") << int(Version21) << QByteArray("TYPE=TYPEX");
        QTest::newRow("type that begins with ENCODING 2.1")
            << type("Encoding") << int(Version21) << QByteArray("TYPE=ENCODING");
        QTest::newRow("type QUOTED-PRINTABLE 2.1")
            << type("quoted-printable") << int(Version21) << QByteArray("TYPE=QUOTED-PRINTABLE");
        QTest::newRow("encoding 2.1") << encoding("quoted-printable") << int(Version21)
                                      << QByteArray("ENCODING=QUOTED-PRINTABLE");
        QTest::newRow("charset 3.0") << charset("utf-8") << int(Version30)
                                     << QByteArray("CHARSET=UTF-8");
        // A bare word in 3.0 is written alone, upper-cased.
        QTest::newRow("bare 3.0") << bare("pref") << int(Version30) << QByteArray("PREF");
        QTest::newRow("upper case, UTF-8")
            << bare(QString::fromUtf8("hö€д")) << int(Version21)
            << QByteArray("H\xc3\x96\xe2\x82\xac\xd0\x94");
        QTest::newRow("a line break cannot start a line")
            << type("a\r\nb") << int(Version30) << QByteArray("TYPE=A??B");
        // Version 2 is unknown, so nothing is written.
        QTest::newRow("unknown version") << type("home") << 2 << QByteArray();
    }

    void writeOne()
    {
        QFETCH(vCardParam, param);
        QFETCH(int, version);
        QFETCH(QByteArray, expected);
        QCOMPARE(param.toByteArray(vCardVersion(version)), expected);
    }

    void writeList_data()
    {
        QTest::addColumn<Params>("params");
        QTest::addColumn<int>("version");
        QTest::addColumn<QByteArray>("expected");
        // 2.1 keeps the list order and joins each parameter with ';'.
        QTest::newRow("2.1 in list order")
            << Params{type("home"), type("work"), encoding("quoted-printable")}
            << int(Version21) << QByteArray("HOME;WORK;ENCODING=QUOTED-PRINTABLE");
        // 3.0 writes all types as one TYPE entry with comma-joined values first, then the bare
        // words, then the charsets, then the encodings.
        QTest::newRow("3.0 sorted into groups")
            << Params{encoding("b"), type("home"), bare("pref"), type("work")}
            << int(Version30) << QByteArray("TYPE=HOME,WORK;PREF;ENCODING=B");
        // Charsets and encodings are never merged like types: each keeps its own entry, in list
        // order within its group.
        QTest::newRow("3.0 charsets before encodings, each its own entry")
            << Params{encoding("b"), charset("x"), encoding("c"), charset("y")}
            << int(Version30) << QByteArray("CHARSET=X;CHARSET=Y;ENCODING=B;ENCODING=C");
        QTest::newRow("3.0 bare words only") << Params{bare("home"), bare("voice")}
                                             << int(Version30) << QByteArray("HOME;VOICE");
        QTest::newRow("3.0 types only") << Params{type("a"), type("b")} << int(Version30)
                                        << QByteArray("TYPE=A,B");
        QTest::newRow("UTF-8 in both versions, 2.1")
            << Params{type(QString::fromUtf8("дом")), bare(QString::fromUtf8("é"))}
            << int(Version21) << QByteArray("\xd0\x94\xd0\x9e\xd0\x9c;\xc3\x89");
        QTest::newRow("UTF-8 in both versions, 3.0")
            << Params{type(QString::fromUtf8("дом")), bare(QString::fromUtf8("é"))}
            << int(Version30) << QByteArray("TYPE=\xd0\x94\xd0\x9e\xd0\x9c;\xc3\x89");
        QTest::newRow("empty") << Params{} << int(Version30) << QByteArray();
        // An unknown version gives empty text even for a valid list.
        QTest::newRow("unknown version") << Params{type("a")} << -1 << QByteArray();
    }

    void writeList()
    {
        QFETCH(Params, params);
        QFETCH(int, version);
        QFETCH(QByteArray, expected);
        QCOMPARE(vCardParam::toByteArray(params, vCardVersion(version)), expected);
    }

    void parse_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<Params>("expected");
        // The keyword is matched in any case, while the value keeps its case as written.
        QTest::newRow("keyword in any case") << QByteArray("type=home") << Params{type("home")};
        // An empty value between two commas is kept as an empty type, in its place.
        QTest::newRow("empty type between commas")
            << QByteArray("TYPE=HOME,,WORK") << Params{type("HOME"), type(""), type("WORK")};
        QTest::newRow("TYPE= alone") << QByteArray("TYPE=") << Params{type("")};
        // A keyword with no '=' becomes a parameter of that group whose value is the keyword
        // itself; the same holds for ENCODING in the row below.
        QTest::newRow("keyword alone is its value") << QByteArray("TYPE") << Params{type("TYPE")};
        QTest::newRow("character after keyword dropped") << QByteArray("TYPEFOO")
                                                         << Params{type("OO")};
        QTest::newRow("bare words") << QByteArray("HOME;VOICE")
                                    << Params{bare("HOME"), bare("VOICE")};
        QTest::newRow("encoding and charset")
            << QByteArray("ENCODING=b;charset=UTF-8;ENCODING")
            << Params{encoding("b"), charset("UTF-8"), encoding("ENCODING")};
        // Empty pieces between semicolons yield no parameters.
        QTest::newRow("separators only") << QByteArray(";;") << Params{};
        QTest::newRow("empty") << QByteArray() << Params{};
        // Inner runs of blanks and tabs become one space, and the outer ones are trimmed.
        QTest::newRow("whitespace simplified") << QByteArray("  x \t  y\n") << Params{bare("x y")};
        // The writers join parameters without blanks: kept, they would not
        // read back.
        QTest::newRow("blanks around parameters and values")
            << QByteArray("A; b ;TYPE= x , y ;ENCODING= q ")
            << Params{bare("A"), bare("b"), type("x"), type("y"), encoding("q")};
        // The length 6 keeps the zero byte and ";C", but parsing stops at the zero, so C is lost.
        QTest::newRow("up to a zero byte") << QByteArray("A;B\0;C", 6)
                                           << Params{bare("A"), bare("B")};
        QTest::newRow("UTF-8") << QByteArray("TYPE=\xc3\xa9t\xc3\xa9")
                               << Params{type(QString::fromUtf8("été"))};
    }

    void parse()
    {
        QFETCH(QByteArray, text);
        QFETCH(Params, expected);
        QCOMPARE(vCardParam::fromByteArray(text), expected);
    }

    void parsedTextWrittenBack()
    {
        // Lower-case parsed text is written upper-cased. The two TYPE entries merge in 3.0 and
        // become bare words in 2.1, with PREF after them.
        const Params params = vCardParam::fromByteArray("type=home;type=work;pref");
        QCOMPARE(vCardParam::toByteArray(params, Version30), QByteArray("TYPE=HOME,WORK;PREF"));
        QCOMPARE(vCardParam::toByteArray(params, Version21), QByteArray("HOME;WORK;PREF"));
    }
};

ORVANTA_TEST_MAIN(TestVCardParam)

#include "tst_vcardparam.moc"
