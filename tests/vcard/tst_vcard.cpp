// vCard cards: lookups, the card text, the card reader with its unfolding,
// group prefixes and framing, card files, and a check of our 3.0 text
// against an independent reader.

#include "support/FileLimits.h"
#include "support/TestMain.h"

#include "vcard/vCard.h"

#include "ParamMakers.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

namespace {

// Collects property names in card order, with any duplicates kept, so a test can compare the whole
// list at once.
QStringList names(const vCard &card)
{
    QStringList list;
    for (const vCardProperty &p : card.properties())
        list << p.name();
    return list;
}

// Cards as text that shows names, parameters and values, for comparisons.
QString dump(const QList<vCard> &cards)
{
    // Each card opens with a line "card", then one line per property. That property line has the
    // name, the parameters as group=value in brackets, and the values joined by '|'.
    QStringList out;
    for (const vCard &card : cards) {
        out << "card";
        for (const vCardProperty &p : card.properties()) {
            QStringList params;
            for (const vCardParam &param : p.params())
                params << QString("%1=%2").arg(param.group()).arg(param.value());
            out << QString("%1 [%2] %3").arg(p.name(), params.join(','), p.values().join('|'));
        }
    }
    return out.join('\n');
}

// Seven properties; the NOTE value holds ';', ',', a line break and a backslash, so escaping is
// exercised in both versions. The independent-reader test counts these seven properties plus
// VERSION.
vCard sampleCard()
{
    vCard card;
    card.addProperty(vCardProperty("FN", QString::fromUtf8("René Müller")));
    card.addProperty(vCardProperty::createName("René", "Müller", "", "Dr.", ""));
    card.addProperty(vCardProperty("TEL", QStringList{"+49 30 1234"},
                                   Params{type("home"), type("voice")}));
    card.addProperty(vCardProperty("EMAIL", QStringList{"rene@example.org"},
                                   Params{type("internet")}));
    card.addProperty(vCardProperty::createAddress("Hauptstr. 1", "Berlin", "", "10115",
                                                  "Germany", "", "", Params{type("work")}));
    card.addProperty(vCardProperty::createOrganization("Velmora", QStringList{"Research"}));
    card.addProperty(vCardProperty("NOTE", QStringList{"first; second, third\nnext line \\ end"}));
    return card;
}

} // namespace

class TestVCard : public QObject
{
    Q_OBJECT

private slots:
    void emptyCard()
    {
        const vCard card;
        // A card with no properties is not valid, yet it still writes its framing and VERSION
        // line. The lines are joined by '\n' with no newline after END:VCARD.
        QVERIFY(!card.isValid());
        QCOMPARE(card.count(), 0);
        QCOMPARE(card.toByteArray(Version21), QByteArray("BEGIN:VCARD\nVERSION:2.1\nEND:VCARD"));
        QCOMPARE(card.toByteArray(Version30), QByteArray("BEGIN:VCARD\nVERSION:3.0\nEND:VCARD"));
        // Version 2 is neither 2.1 nor 3.0, so the writer returns nothing at all rather than a
        // partial card.
        QVERIFY(card.toByteArray(vCardVersion(2)).isEmpty());
    }

    void cardText()
    {
        vCard card;
        // The lower-case name "fn" comes out as "FN". Non-Latin text is written as UTF-8 bytes,
        // and the 3.0 type appears as TYPE=HOME.
        card.addProperties({vCardProperty("fn", QString::fromUtf8("Zoë €")),
                            vCardProperty("TEL", QStringList{"1"}, Params{type("home")})});
        QVERIFY(card.isValid());
        QCOMPARE(card.toByteArray(Version30),
                 QByteArray("BEGIN:VCARD\nVERSION:3.0\nFN:Zo\xc3\xab \xe2\x82\xac\nTEL;TYPE=HOME:1\n"
                            "END:VCARD"));
        // One property with no values is enough to make the whole card invalid.
        card.addProperty(vCardProperty("X", QStringList{}));
        QVERIFY(!card.isValid());
    }

    void read_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("expected");
        // The second card has no VERSION line and is still read; each card is separate in the
        // dump.
        QTest::newRow("two cards, each with its own")
            << QByteArray("BEGIN:VCARD\nVERSION:3.0\nFN:A\nEND:VCARD\n"
                          "BEGIN:VCARD\nFN:B\nTEL:2\nEND:VCARD\n")
            << "card\nFN [] A\ncard\nFN [] B\nTEL [] 2";
        // Without BEGIN:VCARD nothing is collected, so the dump is the empty string.
        QTest::newRow("no BEGIN") << QByteArray("FN:A\nEND:VCARD\n") << "";
        // Text before the first BEGIN and after an END is skipped, including a stray END:VCARD at
        // the start.
        QTest::newRow("stray END and lines between cards")
            << QByteArray("END:VCARD\nFN:out\nBEGIN:VCARD\nFN:A\nEND:VCARD\nNOTE:between\n")
            << "card\nFN [] A";
        // A card whose END never comes is dropped, while the closed card before it is kept.
        QTest::newRow("unclosed card dropped")
            << QByteArray("BEGIN:VCARD\nFN:A\nEND:VCARD\nBEGIN:VCARD\nFN:B\n") << "card\nFN [] A";
        // Names are case-insensitive, and the writer upper-cases them: a
        // property "end" read as one would be written as the card's end.
        QTest::newRow("framing in any letter case")
            << QByteArray("begin:vcard\nFN:A\nEnd:VCard\n") << "card\nFN [] A";
        // The lower-case end line closes the card, so the NOTE after it lies outside any card and
        // is lost.
        QTest::newRow("lower-case END ends the card")
            << QByteArray("BEGIN:VCARD\nFN:Anna\nend:VCARD\nNOTE:kept\nEND:VCARD")
            << "card\nFN [] Anna";
        // A version line in any letter case sets the card's version and is not kept as a property,
        // so only FN shows.
        QTest::newRow("lower-case VERSION is no property")
            << QByteArray("BEGIN:VCARD\nFN:A\nversion:4.0\nEND:VCARD") << "card\nFN [] A";
        // Upper-casing the dotless i in this row gives BEGIN:VCARD, so the line is treated as a
        // BEGIN inside a card and kept nowhere.
        QTest::newRow("dotless i upper-cases to BEGIN")
            << QByteArray("BEGIN:VCARD\nFN:A\nbeg\xc4\xb1n:vcard\nEND:VCARD") << "card\nFN [] A";
        // The explicit length 35 keeps the zero byte and everything after it: 12 for the BEGIN
        // line, 8 for "FN:Anna ", 1 for the zero and 14 for the rest. The value ends at the zero
        // byte, and its trailing blank is then trimmed.
        QTest::newRow("a blank before a zero byte goes like a blank at the end")
            << QByteArray("BEGIN:VCARD\nFN:Anna \0junk\nEND:VCARD", 35) << "card\nFN [] Anna";
        QTest::newRow("UTF-8 text") << QByteArray("BEGIN:VCARD\nFN:\xd0\x94\xd0\xbc \xe2\x82\xac\nEND:VCARD")
                                    << QString::fromUtf8("card\nFN [] Дм €");
        // A second BEGIN inside an open card neither starts a new card nor becomes a property.
        QTest::newRow("BEGIN inside a card yields nothing")
            << QByteArray("BEGIN:VCARD\nBEGIN:VCARD\nFN:A\nEND:VCARD") << "card\nFN [] A";
        // Written back, either would end the card early.
        QTest::newRow("END with parameters inside a card is no property")
            << QByteArray("BEGIN:VCARD\nFN:A\nEND;X=1:VCARD\nNOTE:n\nEND:VCARD") << "card\nFN [] A\nNOTE [] n";
        // "END:VCARDN" is not the card's end, and it is not kept as a property either. The
        // following "BEGIN;Y" line goes the same way, so only FN remains.
        QTest::newRow("END with another value inside a card is no property")
            << QByteArray("BEGIN:VCARD\nFN:A\nEND:VCARDN:x\nBEGIN;Y:z\nEND:VCARD") << "card\nFN [] A";
        // Lines that start with a blank continue the PHOTO value and are joined without the blank:
        // AAAA, BBBB and CCCC give one value.
        QTest::newRow("folded PHOTO joins")
            << QByteArray("BEGIN:VCARD\nPHOTO;ENCODING=b;TYPE=JPEG:AAAA\n BBBB\n CCCC\n"
                          "END:VCARD\n")
            << "card\nPHOTO [1=b,0=JPEG] AAAABBBBCCCC";
        // A PHOTO line that starts a new property is not a continuation, even right after a folded
        // one.
        QTest::newRow("PHOTO right after a block stays apart")
            << QByteArray("BEGIN:VCARD\nPHOTO:A\n B\nPHOTO:C\n D\nEND:VCARD\n")
            << "card\nPHOTO [] AB\nPHOTO [] C";
        // The PHOTO lines come after the last END, so they belong to no card.
        QTest::newRow("PHOTO block open at the end left alone")
            << QByteArray("BEGIN:VCARD\nFN:x\nEND:VCARD\nPHOTO:A\n B") << "card\nFN [] x";
        // Runs of blanks and tabs inside a line become one space, and the trailing blanks go.
        QTest::newRow("blanks collapse") << QByteArray("BEGIN:VCARD\nNOTE:a  \t b  \nEND:VCARD")
                                         << "card\nNOTE [] a b";
        // Only the continuation with a colon survives, as its own property. Its leading blank is
        // trimmed, so the name is "with" and the value is " colon"; the dump therefore shows two
        // spaces after "[]".
        QTest::newRow("folded NOTE loses a continuation without a colon")
            << QByteArray("BEGIN:VCARD\nNOTE:first\n second\n with: colon\nEND:VCARD")
            << "card\nNOTE [] first\nwith []  colon";
        // The card has no VERSION line, yet the 3.0 escapes are undone: "\;" gives ';' and "\n"
        // gives a line break.
        QTest::newRow("escapes in a card")
            << QByteArray("BEGIN:VCARD\nNOTE:a\\;b\\nc\nEND:VCARD") << "card\nNOTE [] a;b\nc";
        // In 2.1 only "\;" is an escape: "\n" and "\t" stay as backslash text, while "\;" becomes
        // ';'.
        QTest::newRow("a 2.1 card keeps its backslashes")
            << QByteArray("BEGIN:VCARD\nVERSION:2.1\nNOTE:C:\\new\\table\\;x\nEND:VCARD")
            << "card\nNOTE [] C:\\new\\table;x";
        // The second card's VERSION:2.1 comes after its NOTE and still keeps the backslash. A 4.0
        // card undoes the escapes as 3.0 does.
        QTest::newRow("the version holds per card, wherever its line stands")
            << QByteArray("BEGIN:VCARD\nVERSION:3.0\nNOTE:a\\nb\nEND:VCARD\n"
                          "BEGIN:VCARD\nNOTE:a\\nb\nVERSION:2.1\nEND:VCARD\n"
                          "BEGIN:VCARD\nVERSION:4.0\nNOTE:a\\nb\nEND:VCARD")
            << "card\nNOTE [] a\nb\ncard\nNOTE [] a\\nb\ncard\nNOTE [] a\nb";
        QTest::newRow("a lower-case version line holds too")
            << QByteArray("BEGIN:VCARD\nversion:2.1\nNOTE:a\\nb\nEND:VCARD") << "card\nNOTE [] a\\nb";
    }

    void read()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, expected);
        // The reader's result is compared as a whole through dump, so the order, names, groups and
        // values all count.
        QCOMPARE(dump(vCard::fromByteArray(text)), expected);
    }

    void groupPrefixes_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("name");
        // Expected names show that a leading "item" plus a number is removed in any letter case.
        // The number may be written in hexadecimal or octal, blanks around the prefix are dropped,
        // and several prefixes are stripped. Any other prefix is kept.
        QTest::newRow("item1") << QByteArray("item1.TEL:123") << "TEL";
        QTest::newRow("ITEM2") << QByteArray("ITEM2.TEL:123") << "TEL";
        QTest::newRow("hexadecimal") << QByteArray("item0x1f.TEL:123") << "TEL";
        QTest::newRow("octal") << QByteArray("item017.TEL:123") << "TEL";
        QTest::newRow("not a number") << QByteArray("itemX.TEL:123") << "itemX.TEL";
        QTest::newRow("no number") << QByteArray("item.TEL:123") << "item.TEL";
        QTest::newRow("other group") << QByteArray("home.TEL:123") << "home.TEL";
        // The writer upper-cases the name: a prefix kept here would be one
        // removed when the card is read again.
        QTest::newRow("mixed case") << QByteArray("Item1.TEL:123") << "TEL";
        QTest::newRow("dotless i") << QByteArray("\xc4\xb1tem1.TEL:123") << "TEL";
        QTest::newRow("blank before") << QByteArray(" item1.TEL:123") << "TEL";
        QTest::newRow("two prefixes") << QByteArray("item1.item2.TEL:123") << "TEL";
        QTest::newRow("blank after") << QByteArray("item1. TEL:123") << "TEL";
    }

    void groupPrefixes()
    {
        QFETCH(QByteArray, line);
        QFETCH(QString, name);
        // Each line is wrapped in a one-card frame, so the prefix handling of the card reader is
        // what gets tested.
        const QList<vCard> cards = vCard::fromByteArray("BEGIN:VCARD\n" + line + "\nEND:VCARD");
        QCOMPARE(cards.size(), 1);
        QCOMPARE(names(cards.first()), QStringList{name});
    }

    void crLfReadsLikeLf()
    {
        // The text covers a 2.1 card with a bare type, a folded PHOTO and a second card, so CR
        // handling is checked in unfolding and framing too.
        const QByteArray lf = "BEGIN:VCARD\nVERSION:2.1\nN:M;R;;;\nTEL;HOME:1\n"
                              "PHOTO;ENCODING=b:AA\n BB\nEND:VCARD\nBEGIN:VCARD\nFN:x\nEND:VCARD\n";
        QByteArray crlf = lf;
        crlf.replace("\n", "\r\n");
        // Every "\n" becomes "\r\n", and the dump must still match the LF reading exactly.
        QCOMPARE(dump(vCard::fromByteArray(crlf)), dump(vCard::fromByteArray(lf)));
        QCOMPARE(vCard::fromByteArray(lf).size(), 2);
    }

    // Back come the same properties in the same order, names and parameters
    // in upper case, 2.1 types as bare words.
    void writeAndReadBack_data()
    {
        QTest::addColumn<int>("version");
        QTest::addColumn<QString>("telParams");
        // In 2.1 a type is written as a bare word and read back as one, so its group is 3. In 3.0
        // it stays a TYPE parameter with group 0. Either way the values come back upper-cased.
        QTest::newRow("2.1") << int(Version21) << "3=HOME,3=VOICE";
        QTest::newRow("3.0") << int(Version30) << "0=HOME,0=VOICE";
    }

    void writeAndReadBack()
    {
        QFETCH(int, version);
        QFETCH(QString, telParams);
        vCard card = sampleCard();
        // The extra property has a lower-case name, non-Latin text, a double blank and a trailing
        // blank. It comes back upper-cased, with the blanks collapsed and trimmed.
        card.addProperty(vCardProperty("x-beyond", QString::fromUtf8("a€b  Дм ")));
        const QList<vCard> cards = vCard::fromByteArray(card.toByteArray(vCardVersion(version)));
        QCOMPARE(cards.size(), 1);
        const vCard back = cards.first();
        QCOMPARE(back.count(), card.count());
        // The loop stops before the last property, which is checked on its own below because its
        // name and value change on the way.
        for (int i = 0; i < card.count() - 1; ++i) {
            QCOMPARE(back.properties().at(i).name(), card.properties().at(i).name());
            QCOMPARE(back.properties().at(i).values(), card.properties().at(i).values());
        }
        QCOMPARE(back.properties().last().name(), QString("X-BEYOND"));
        QCOMPARE(back.properties().last().values(), QStringList{QString::fromUtf8("a€b Дм")});
        QVERIFY(dump(cards).contains("TEL [" + telParams + "]"));
    }

    // Another program's 2.1 card comes back from a read and a 2.1 write as it
    // was: backslashes, "\;" inside a compound value, and quoted-printable.
    void a21CardSurvivesReadAndWrite()
    {
        // The text has a 2.1 NOTE with backslashes, an ADR whose street holds "\;", and a
        // quoted-printable NOTE. It has no trailing newline, so the written text can equal it byte
        // for byte.
        const QByteArray text = "BEGIN:VCARD\nVERSION:2.1\nN:Doe;John;;;\n"
                                "NOTE:C:\\new\\table \\\\server\\share\n"
                                "ADR;HOME:;;Main St\\; Apt 4;Town;;;\n"
                                "NOTE;ENCODING=QUOTED-PRINTABLE:one=0D=0Atwo =3D 2\nEND:VCARD";
        const QList<vCard> cards = vCard::fromByteArray(text);
        QCOMPARE(cards.size(), 1);
        // Property 3 is the quoted-printable NOTE. Its "=0D=0A" decodes to a single '\n', and
        // "=3D" decodes to '='.
        QCOMPARE(cards.first().properties().at(3).value(), QString("one\ntwo = 2"));
        // Writing 2.1 again must give the same bytes: the backslashes stay plain, "\;" is
        // restored, and the line break is carried by quoted-printable again.
        QCOMPARE(cards.first().toByteArray(Version21), text);
    }

    void lookups_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<Params>("params");
        QTest::addColumn<bool>("strict");
        QTest::addColumn<QString>("found"); // the value found, empty for none
        // A strict lookup wants the same parameters in the same order. Property "2" holds home
        // then work, so work then home finds nothing.
        QTest::newRow("exact, other order") << "TEL" << Params{type("work"), type("home")} << true
                                            << "";
        QTest::newRow("exact, same order") << "TEL" << Params{type("home"), type("work")} << true
                                           << "2";
        // A non-strict lookup only needs each given parameter to be held, in any order. Property
        // "2" comes before "3", so it wins.
        QTest::newRow("inclusive, other order")
            << "TEL" << Params{type("work"), type("home")} << false << "2";
        QTest::newRow("inclusive, one of them") << "TEL" << Params{type("home")} << false << "2";
        QTest::newRow("inclusive, not held") << "TEL" << Params{type("fax")} << false << "";
        // With no parameters and no strictness, the first TEL is returned whatever its parameters.
        QTest::newRow("inclusive, none given: first of the name")
            << "TEL" << Params{} << false << "1";
        // With strictness and no parameters, only a TEL without parameters matches; here that is
        // "1".
        QTest::newRow("exact, none given: one without parameters")
            << "TEL" << Params{} << true << "1";
        QTest::newRow("name is case-sensitive") << "tel" << Params{} << false << "";
        // A vCardParam built with the value alone is not the TYPE parameter of the same value,
        // because the group is part of the comparison.
        QTest::newRow("group counts") << "TEL" << Params{vCardParam("home")} << false << "";
    }

    void lookups()
    {
        QFETCH(QString, name);
        QFETCH(Params, params);
        QFETCH(bool, strict);
        QFETCH(QString, found);
        vCard card;
        card.addProperty(vCardProperty("TEL", QStringList{"1"}));
        card.addProperty(vCardProperty("TEL", QStringList{"2"}, Params{type("home"), type("work")}));
        card.addProperty(vCardProperty("TEL", QStringList{"3"}, Params{type("home")}));
        QCOMPARE(card.contains(name, params, strict), !found.isEmpty());
        // A failed lookup returns an empty property rather than failing; the checks below pin this
        // down by its empty value and empty name.
        QCOMPARE(card.property(name, params, strict).value(), found);
        if (found.isEmpty())
            QVERIFY(card.property(name, params, strict).name().isEmpty());
    }

    void containsProperty()
    {
        vCard card(QList<vCardProperty>{
            vCardProperty("TEL", QStringList{"1"}, Params{type("home")})});
        // Containment by property compares the name and the values only, so a fax parameter still
        // matches the home TEL.
        QVERIFY(card.contains(vCardProperty("TEL", QStringList{"1"}, Params{type("fax")})));
        QVERIFY(!card.contains(vCardProperty("TEL", QStringList{"2"})));
        // The copy keeps its own property list; adding to the original leaves the copy at one
        // property.
        const vCard copy(card);
        card.addProperty(vCardProperty("FN", QString("x")));
        QCOMPARE(copy.count(), 1);
    }

    void files()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("card.vcf");
        // The old file is 4096 bytes, much longer than the card. The exact comparison below proves
        // saving truncates instead of leaving old bytes at the end.
        QVERIFY(TestSupport::writeFile(path, QByteArray(4096, 'x'))); // an old, longer file
        const vCard card = sampleCard();
        QVERIFY(card.saveToFile(path));
        // saveToFile writes the 2.1 form; the test takes that from the comparison.
        QCOMPARE(TestSupport::readFile(path), card.toByteArray(Version21));
        QCOMPARE(dump(vCard::fromFile(path)), dump(vCard::fromByteArray(card.toByteArray(Version21))));

        QByteArray crlf = card.toByteArray(Version21);
        crlf.replace("\n", "\r\n");
        QVERIFY(TestSupport::writeFile(dir.filePath("crlf.vcf"), crlf));
        // The same card stored with CR LF line ends reads back the same as the LF file.
        QCOMPARE(dump(vCard::fromFile(dir.filePath("crlf.vcf"))), dump(vCard::fromFile(path)));

        // A missing file gives an empty list, not an error.
        QVERIFY(vCard::fromFile(dir.filePath("none.vcf")).isEmpty());
    }

    void saveFailuresAreReported()
    {
        QTemporaryDir dir;
        const vCard card = sampleCard();
        // Saving does not create missing folders, as the next check shows.
        QVERIFY(!card.saveToFile(dir.filePath("missing/card.vcf")));
        QVERIFY(!QDir(dir.filePath("missing")).exists());
        QVERIFY(!card.saveToFile(dir.path())); // a folder
        QVERIFY(!card.saveToFile(QString()));
        // The failed saves leave nothing behind in the temporary folder, not even a partial or
        // side file.
        QCOMPARE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
                 QStringList());
    }

    // A card the disk takes only in part never replaces the old file.
    void aCardThatDoesNotFitKeepsTheOldFile_data()
    {
        QTest::addColumn<QString>("where");
        QTest::newRow("ulimit -f 1") << "limit";
        QTest::newRow("full file system") << "full";
    }

    void aCardThatDoesNotFitKeepsTheOldFile()
    {
        QFETCH(QString, where);
        vCard card = sampleCard();
        // About 3600 characters of note makes the card larger than the 1024-byte size limit used
        // below.
        card.addProperty(vCardProperty(QStringLiteral("NOTE"), QString("a long note ").repeated(300)));
        const QByteArray oldCard = "BEGIN:VCARD\nVERSION:2.1\nFN:Old\nEND:VCARD";
        const auto save = [&](const QString &folder) {
            const QString path = folder + QStringLiteral("/card.vcf");
            // If the old file cannot be written or the disk cannot be filled, the result says so,
            // and the comparison then fails.
            if (!TestSupport::writeFile(path, oldCard) || (where == QLatin1String("full") && !TestSupport::fillUp(folder)))
                return QByteArray("no fixture");
            // The result is the outcome word, a newline and the file's content after the attempt,
            // so one comparison checks both.
            return QByteArray(card.saveToFile(path) ? "saved\n" : "failed\n") + TestSupport::readFile(path);
        };
        QTemporaryDir dir;
        // The size-limit case runs the save in the temporary folder. The full-disk case gets its
        // folder from the small file system.
        const QByteArray said = where == QLatin1String("full")
                                    ? TestSupport::onSmallFileSystem(64 * 1024, save)
                                    : TestSupport::underFileSizeLimit(1024, [&] { return save(dir.path()); }, true);
        // The helpers answer with text starting with "unavailable" when the environment cannot
        // provide the limit, and the test is then skipped.
        if (said.startsWith("unavailable"))
            QSKIP(said.constData());
        QCOMPARE(said, "failed\n" + oldCard);
    }

    // Our 3.0 text as a reader we did not write sees it.
    void independentReaderParsesOur30Text()
    {
        // The script needs python3 at this path and the vobject package. It prints the fields it
        // read as one JSON object.
        const QString python = "/usr/bin/python3";
        const QString script = R"PY(
import json, sys, vobject
card = vobject.readOne(open(sys.argv[1], encoding='utf-8').read())
n = card.n.value
adr = card.adr.value
print(json.dumps({
    'version': card.version.value,
    'fn': card.fn.value,
    'family': n.family, 'given': n.given, 'prefix': n.prefix,
    'tel': card.tel.value, 'telTypes': card.tel.params.get('TYPE', []),
    'email': card.email.value,
    'street': adr.street, 'city': adr.city, 'code': adr.code, 'country': adr.country,
    'adrTypes': card.adr.params.get('TYPE', []),
    'org': card.org.value,
    'note': card.note.value,
    'lines': len(list(card.getChildren())),
}))
)PY";
        QTemporaryDir dir;
        const QString cardPath = dir.filePath("card.vcf");
        const QString scriptPath = dir.filePath("read.py");
        QVERIFY(TestSupport::writeFile(cardPath, sampleCard().toByteArray(Version30)));
        QVERIFY(TestSupport::writeFile(scriptPath, script.toUtf8()));
        QProcess reader;
        // The script takes the card path as sys.argv[1], so the path must come after the script
        // path.
        reader.start(python, {scriptPath, cardPath});
        QVERIFY2(reader.waitForFinished(60000), "python3 did not finish");
        const QByteArray errors = reader.readAllStandardError();
        // The reader's error output becomes the failure message, so a missing vobject or a parse
        // error shows up in the log.
        QVERIFY2(reader.exitCode() == 0, errors.constData());
        const QJsonObject seen = QJsonDocument::fromJson(reader.readAllStandardOutput()).object();

        QCOMPARE(seen["version"].toString(), QString("3.0"));
        QCOMPARE(seen["fn"].toString(), QString::fromUtf8("René Müller"));
        QCOMPARE(seen["family"].toString(), QString::fromUtf8("Müller"));
        QCOMPARE(seen["given"].toString(), QString::fromUtf8("René"));
        QCOMPARE(seen["prefix"].toString(), QString("Dr."));
        QCOMPARE(seen["tel"].toString(), QString("+49 30 1234"));
        // vobject reports TYPE as a list; both types must arrive as separate entries in upper
        // case.
        QCOMPARE(seen["telTypes"].toArray(), (QJsonArray{"HOME", "VOICE"}));
        QCOMPARE(seen["email"].toString(), QString("rene@example.org"));
        QCOMPARE(seen["street"].toString(), QString("Hauptstr. 1"));
        QCOMPARE(seen["city"].toString(), QString("Berlin"));
        QCOMPARE(seen["code"].toString(), QString("10115"));
        QCOMPARE(seen["country"].toString(), QString("Germany"));
        QCOMPARE(seen["adrTypes"].toArray(), (QJsonArray{"WORK"}));
        // ORG is read as its components, so the organization and the unit stay apart.
        QCOMPARE(seen["org"].toArray(), (QJsonArray{"Velmora", "Research"}));
        // The escaped ';', ',', line break and backslash must all reach the other reader undone.
        QCOMPARE(seen["note"].toString(), QString("first; second, third\nnext line \\ end"));
        QCOMPARE(seen["lines"].toInt(), 8); // VERSION and the seven properties
    }
};

ORVANTA_TEST_MAIN(TestVCard)

#include "tst_vcard.moc"
