// Stock exchange table: names and their inverse, full names and their
// translation, the reported names and suffixes (checked against the
// fundamentals' exchange fix-ups), values outside the table, and the flags.

#include "support/TestMain.h"

#include "data/MetaData.h"
#include "data/StockExchanges.h"

#include <QTranslator>

using QVBexorData::StockExchanges;
using Exchange = QVBexorData::StockExchanges::Exchange;

namespace {

// Marks every text of the context "QObject" as translated.
class MarkingTranslator : public QTranslator
{
public:
    // Returns "<source>" only for the context "QObject", so a translated text is easy to spot; for
    // any other context it returns an empty string, which Qt takes as no translation, so the
    // source text is used.
    QString translate(const char *context, const char *source, const char * = nullptr,
                      int = -1) const override
    {
        return qstrcmp(context, "QObject") == 0 ? QStringLiteral("<%1>").arg(QLatin1String(source))
                                                : QString();
    }
    // The translator loads no file, so it reports itself as not empty.
    bool isEmpty() const override { return false; }
};

} // namespace

// Each private slot is one Qt Test case. A slot ending in _data supplies the rows for the slot of
// the same name.
class TestStockExchanges : public QObject
{
    Q_OBJECT

private slots:
    // Each value's name maps back to that same value, so the names are distinct. With 52 names in
    // the set, the table therefore holds exactly 52 entries, and NoExchange is the first value
    // past them.
    void nameToIdInvertsName()
    {
        QSet<QString> names;
        for (int v = 0; v < StockExchanges::count; ++v) {
            const QString name = StockExchanges::name(Exchange(v));
            QVERIFY(!name.isEmpty());
            names << name;
            QCOMPARE(int(StockExchanges::nameToID(name)), v);
        }
        QCOMPARE(names.size(), 52);
        QCOMPARE(int(StockExchanges::NoExchange), 52);
    }

    // nameToID matches the short name exactly: letter case counts and the whole text must match. A
    // miss gives 52, the NoExchange value. For example, "AMEX" misses, because it is value 2's
    // full name (see fullNames), while "ASE" finds 2.
    void lookUps_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("value");
        QTest::newRow("AMEX is the full name, not the short one") << "AMEX" << 52;
        QTest::newRow("ASE") << "ASE" << 2;
        QTest::newRow("letter case counts") << "nyse" << 52;
        QTest::newRow("Paris") << "Paris" << 22;
        // The short name keeps the spelling "Paolo", while the full name of value 16 is spelled
        // "Paulo".
        QTest::newRow("Sao Paolo as written") << "Sao Paolo" << 16;
        QTest::newRow("Sao Paulo is not a short name") << "Sao Paulo" << 52;
        QTest::newRow("whole text only") << "Madrid " << 52;
        QTest::newRow("empty") << "" << 52;
    }

    void lookUps()
    {
        QFETCH(QString, name);
        // QTEST compares the result against the row's "value" column.
        QTEST(int(StockExchanges::nameToID(name)), "value");
    }

    // Full names are compared as stored, trailing blanks included. Exactly four of them end in a
    // blank, so trimming the table would change this count.
    void fullNames()
    {
        QCOMPARE(StockExchanges::fullName(Exchange(2)), QStringLiteral("AMEX"));
        QCOMPARE(StockExchanges::fullName(Exchange(27)), QStringLiteral("Ireland Stock Exchange "));
        QCOMPARE(StockExchanges::fullName(Exchange(30)), QStringLiteral("MDD"));
        QCOMPARE(StockExchanges::fullName(Exchange(16)), QStringLiteral("Sao Paulo Stock Exchange"));
        int withBlank = 0;
        for (int v = 0; v < StockExchanges::count; ++v)
            withBlank += StockExchanges::fullName(Exchange(v)).endsWith(' ');
        QCOMPARE(withBlank, 4);

        // With the translator installed, fullName comes back marked, so it is translated in the
        // context "QObject". The short name stays as stored, so name is not translated.
        MarkingTranslator translator;
        QCoreApplication::installTranslator(&translator);
        QCOMPARE(StockExchanges::fullName(Exchange(21)), QStringLiteral("<Copenhagen Stock Exchange>"));
        QCOMPARE(StockExchanges::name(Exchange(21)), QStringLiteral("Kopenhagen"));
        QCoreApplication::removeTranslator(&translator);
    }

    // The map holds the values that have more than one reported name. sizes.value(v, 1) gives
    // every other value exactly one, so NASDAQ's six names put it at value 1.
    void reportedNames()
    {
        QCOMPARE(StockExchanges::metaNames(StockExchanges::NASDAQ),
                 (QStringList{"NCM", "NGM", "NasdaqNM", "NasdaqSC", "DJI", "WCB"}));
        QCOMPARE(StockExchanges::metaNames(StockExchanges::London), (QStringList{"London", "FSI"}));
        const QMap<int, int> sizes{{0, 2}, {1, 6}, {4, 2}, {22, 2}, {51, 2}};
        for (int v = 0; v < StockExchanges::count; ++v)
            QCOMPARE(StockExchanges::metaNames(Exchange(v)).size(), sizes.value(v, 1));
    }

    // Values 0 to 2 have no suffix. Values 3 to 51 each have a lower-case suffix without a dot,
    // and all of them differ: 51 - 3 + 1 = 49.
    void suffixes()
    {
        for (int v : {0, 1, 2})
            QCOMPARE(StockExchanges::code(Exchange(v)), QString());
        QCOMPARE(StockExchanges::code(Exchange(48)), QStringLiteral("two"));
        QCOMPARE(StockExchanges::code(StockExchanges::XETRA), QStringLiteral("de"));
        QSet<QString> codes;
        for (int v = 3; v < StockExchanges::count; ++v) {
            const QString code = StockExchanges::code(Exchange(v));
            QCOMPARE(code, code.toLower());
            QVERIFY(!code.isEmpty() && !code.contains('.'));
            codes << code;
        }
        QCOMPARE(codes.size(), 49);
    }

    // The names the fundamentals give a symbol by its suffix are the
    // reported names of the exchange with that suffix, so the browser's
    // exchange filter finds those symbols.
    void fixUpsMatchTheTable()
    {
        for (int v = 0; v < StockExchanges::count; ++v) {
            const QString code = StockExchanges::code(Exchange(v));
            // The suffix is upper-cased behind a dummy symbol. For values 0 to 2 the text is just
            // "SYM.", since their code is empty.
            const QString fixed = QVBexorData::MetaData::fixedExchange("SYM." + code.toUpper());
            // "N/A" means the fix-up knows no exchange for the suffix, so only a named result must
            // appear among that exchange's reported names.
            if (fixed != QLatin1String("N/A"))
                QVERIFY2(StockExchanges::metaNames(Exchange(v)).contains(fixed), qPrintable(code));
        }
        // A real symbol's suffix must give Madrid's first reported name.
        QCOMPARE(QVBexorData::MetaData::fixedExchange("TEF.MA"),
                 StockExchanges::metaNames(StockExchanges::Madrid).first());
    }

    void outsideTheTable()
    {
        // NoExchange (52) and values below or beyond the table each give empty text, an empty list
        // and a null pixmap.
        for (int v : {52, -1, 100}) {
            const Exchange e = Exchange(v);
            QCOMPARE(StockExchanges::name(e), QString());
            QCOMPARE(StockExchanges::fullName(e), QString());
            QCOMPARE(StockExchanges::code(e), QString());
            QCOMPARE(StockExchanges::metaNames(e), QStringList());
            QVERIFY(StockExchanges::pixmap(e).isNull());
        }
    }

    void flags()
    {
        for (int v = 0; v < StockExchanges::count; ++v) {
            const QPixmap flag = StockExchanges::pixmap(Exchange(v));
            // The flag's path serves only as the failure message.
            QVERIFY2(!flag.isNull(), qPrintable(StockExchanges::flagPath(Exchange(v))));
            QCOMPARE(flag.size(), QSize(24, 16));
        }
        // One country, one flag; two countries, two.
        const QImage us = StockExchanges::pixmap(StockExchanges::NYSE).toImage();
        // Pixmaps are compared through QImage. Exchanges in the same country share one flag image.
        QCOMPARE(StockExchanges::pixmap(StockExchanges::PinkSheets).toImage(), us);
        QVERIFY(StockExchanges::pixmap(StockExchanges::XETRA).toImage() != us);
        QCOMPARE(StockExchanges::flagPath(StockExchanges::Shanghai), QStringLiteral(":/pix/fzh_CN.png"));
    }
};

// The flag tests build QPixmap objects, which Qt supports only once a QGuiApplication exists.
ORVANTA_GUI_TEST_MAIN(TestStockExchanges)
#include "tst_stockexchanges.moc"
