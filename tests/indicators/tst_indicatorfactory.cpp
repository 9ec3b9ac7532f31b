// The indicator factory: every built-in by its exact name, the library's
// offer, the display names, and the script folders seen through a fake of
// the scripting library's support.

#include "chart/ChartResources.h"
#include "chart/IndicatorLayer.h"
#include "chart/IndicatorRegistry.h"
#include "indicators/IndicatorFactory.h"

#include "support/TestMain.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

using QVBexorView::IndicatorFactory;
using QVBexorView::IndicatorLayer;

namespace {

// What the scripting library's layers would be: known by their file name.
class FakeScript : public IndicatorLayer
{
public:
    // Keeps the file name and which of the support's two constructors made the layer; name() hands
    // the file name back, so a test can check that create() was given the requested script and
    // passed it on unchanged.
    FakeScript(const QString &fileName, const QString &kind)
        : m_fileName(fileName)
        , m_kind(kind)
    {
    }
    QString name() const override { return m_fileName; }
    QString kind() const { return m_kind; }

private:
    QString m_fileName;
    QString m_kind;
};

// The support over two temporary folders; the source is the file's text.
IndicatorFactory::ScriptSupport fakeSupport(const QString &indicators, const QString &experts)
{
    // Each lambda captures its folder by value, so the support stays valid after this function
    // returns and its arguments are gone.
    IndicatorFactory::ScriptSupport support;
    support.indicatorsLocation = [indicators] { return indicators; };
    support.expertsLocation = [experts] { return experts; };
    // Reads the script as Latin-1 text, and gives a null string when the file will not open, so a
    // missing or unreadable script has no display name.
    support.sourceCode = [](const QString &folder, const QString &fileName) {
        QFile file(folder + QLatin1Char('/') + fileName);
        return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
    };
    // Both constructors return a new object with no owner; the tests wrap every result of create()
    // in a unique_ptr and so take it over.
    support.createIndicator = [](const QString &fileName) { return new FakeScript(fileName, "indicator"); };
    support.createExpert = [](const QString &fileName) { return new FakeScript(fileName, "expert"); };
    return support;
}

// A failed QVERIFY2 returns only from this helper: the failure is recorded but the calling test
// goes on running.
void write(const QString &path, const QByteArray &text)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
    file.write(text);
}

// The library's offer, in its order, written out independently of the table.
const QStringList offered = {
    "Volume", "RSI", "EMA", "WMA", "SMA", "SMMA", "Median", "MACD", "FRC", "OsMA",
    "AD", "OBV", "ROC", "VROC", "ATR", "Momentum", "CHO", "CHV", "CCI", "MedianPrice",
    "AO", "AC", "Bears", "Bulls", "DeMarker", "MFaI", "StdDev", "WilliamsPR", "RVI", "MFI",
    "Stochastic", "OVVolatility", "OVPriceChange", "Impuls", "Envelopes", "BollingerBands", "DPO", "DI", "ADX"};
// These are made by name and listed by builtinNames(), but availableIndicators() leaves them out;
// builtinNames() must equal offered followed by these, in this order.
const QStringList notOffered = {"Consolidation", "Alligator", "Fractals", "Gator", "WilliamsBars",
                                "OVZelnar", "OVZelnarPR", "OVPriceChangeO", "OVPriceChangeBulls"};

} // namespace

// The installed script support is static state of the factory, shared by every test; it is cleared
// before each test and again when the case ends, so no test sees another's folders.
class TestIndicatorFactory : public QObject
{
    Q_OBJECT

private slots:
    void init() { IndicatorFactory::installScriptSupport({}); }
    void cleanupTestCase() { IndicatorFactory::installScriptSupport({}); }

    // Both lists feed the rows, so every name the factory can make is tried, offered or not.
    void everyBuiltinRoundTripsThroughItsName_data()
    {
        QTest::addColumn<QString>("name");
        for (const QString &name : offered + notOffered)
            QTest::newRow(qPrintable(name)) << name;
    }

    // create() must hand back a new layer under the exact name it was asked for, and a display
    // name and a place in builtinNames() must exist for it as well.
    void everyBuiltinRoundTripsThroughItsName()
    {
        QFETCH(QString, name);
        std::unique_ptr<IndicatorLayer> indicator(IndicatorFactory::create(name));
        QVERIFY(indicator);
        QCOMPARE(indicator->name(), name);
        // With no parent, the unique_ptr is the layer's only owner; a parent would delete it a
        // second time.
        QVERIFY(!indicator->parent());
        QVERIFY(!IndicatorFactory::fullName(name).isEmpty());
        QVERIFY(IndicatorFactory::builtinNames().contains(name));
    }

    // QCOMPARE on the lists checks order as well as content.
    void builtinNamesAreExactlyTheTable()
    {
        QStringList all = IndicatorFactory::builtinNames();
        QCOMPARE(all, offered + notOffered);
    }

    // Lookup is exact: case, blanks and a namespace prefix all miss. "Moon.bin" misses because
    // init() removed the script support and no folder has been listed.
    void unknownNamesGiveNull_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("lower case") << "rsi";
        QTest::newRow("mixed case") << "Rsi";
        QTest::newRow("leading blank") << " RSI";
        QTest::newRow("trailing blank") << "RSI ";
        QTest::newRow("empty") << "";
        QTest::newRow("the base class") << "IndicatorLayer";
        QTest::newRow("with namespace") << "QVBexorView::RSI";
        QTest::newRow("script before any listing") << "Moon.bin";
    }

    // An unknown name gives neither a layer nor a display name.
    void unknownNamesGiveNull()
    {
        QFETCH(QString, name);
        std::unique_ptr<IndicatorLayer> indicator(IndicatorFactory::create(name));
        QVERIFY(!indicator);
        QVERIFY(IndicatorFactory::fullName(name).isEmpty());
    }

    // The rows with "&" and "%" show that the display name is returned verbatim, with neither sign
    // treated as a mnemonic or a format marker.
    void displayNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("fullName");
        QTest::newRow("DPO") << "DPO" << "Detrended Price Oscillator";
        QTest::newRow("RSI") << "RSI" << "Relative Strength Index";
        QTest::newRow("ampersand kept") << "WilliamsBars" << "Williams Bull & Bear Bars";
        QTest::newRow("percent kept") << "WilliamsPR" << "Williams %R";
        QTest::newRow("not offered") << "OVPriceChangeBulls" << "Orvanta Price Change Bulls Only";
    }

    void displayNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, fullName);
        QCOMPARE(IndicatorFactory::fullName(name), fullName);
    }

    // Three states give the same offer: no scripting support at all, an empty folder, and a folder
    // path that does not exist, which is neither an error nor a source of names.
    void anEmptyScriptFolderOffersExactlyTheBuiltins()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        // No scripting library, an empty folder, a folder that is not there.
        QCOMPARE(IndicatorFactory::availableIndicators(), offered);
        QVERIFY(IndicatorFactory::availableExperts().isEmpty());
        IndicatorFactory::installScriptSupport(fakeSupport(folder.path(), folder.path()));
        QCOMPARE(IndicatorFactory::availableIndicators(), offered);
        QVERIFY(IndicatorFactory::availableExperts().isEmpty());
        IndicatorFactory::installScriptSupport(fakeSupport(folder.path() + "/none", folder.path() + "/none"));
        QCOMPARE(IndicatorFactory::availableIndicators(), offered);
        QVERIFY(IndicatorFactory::availableExperts().isEmpty());
    }

    // The folder holds cases for the listing rules: a .bin script, a .JS extension in capitals,
    // the same name in both folders, a .txt file and a directory whose name ends in .js.
    void scriptsAreKnownFromTheirListing()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString indicators = folder.path() + "/UserIndicators";
        const QString experts = folder.path() + "/UserExperts";
        QVERIFY(QDir().mkpath(indicators));
        QVERIFY(QDir().mkpath(experts));
        write(indicators + "/Moon.bin", "var fullName = \"Moon Phases\";");
        write(indicators + "/alpha.JS", "// no display name");
        write(indicators + "/Both.js", "fullName = 'Both, the indicator'");
        write(indicators + "/notes.txt", "fullName = \"not a script\"");
        QVERIFY(QDir().mkpath(indicators + "/folder.js"));
        write(experts + "/Both.js", "fullName = 'Both, the expert'");
        write(experts + "/Trader.js", "fullName = \"Trend Trader\"");
        IndicatorFactory::installScriptSupport(fakeSupport(indicators, experts));

        // Nothing is known before the folders are listed.
        QVERIFY(!std::unique_ptr<IndicatorLayer>(IndicatorFactory::create("Moon.bin")));
        // create() knows scripts only after availableIndicators() or availableExperts() has listed
        // their folders.
        QVERIFY(!std::unique_ptr<IndicatorLayer>(IndicatorFactory::create("Trader.js")));

        // Scripts follow the built-ins, sorted without regard to case: "alpha.JS" comes before
        // "Both.js", where a case-sensitive sort would put it last. The .txt file and the folder
        // named folder.js are not listed.
        QCOMPARE(IndicatorFactory::availableIndicators(), offered + QStringList({"alpha.JS", "Both.js", "Moon.bin"}));
        QCOMPARE(IndicatorFactory::availableExperts(), (QStringList{"Both.js", "Trader.js"}));

        std::unique_ptr<IndicatorLayer> moon(IndicatorFactory::create("Moon.bin"));
        QVERIFY(moon);
        QCOMPARE(moon->name(), QString("Moon.bin"));
        QCOMPARE(static_cast<FakeScript *>(moon.get())->kind(), QString("indicator"));
        // Both.js is in both folders, and create() makes the indicator, not the expert.
        std::unique_ptr<IndicatorLayer> both(IndicatorFactory::create("Both.js"));
        QVERIFY(both);
        QCOMPARE(static_cast<FakeScript *>(both.get())->kind(), QString("indicator"));
        std::unique_ptr<IndicatorLayer> trader(IndicatorFactory::create("Trader.js"));
        QVERIFY(trader);
        QCOMPARE(static_cast<FakeScript *>(trader.get())->kind(), QString("expert"));
        // The listing ignored the extension's case, but create() needs the name exactly as listed.
        QVERIFY(!std::unique_ptr<IndicatorLayer>(IndicatorFactory::create("moon.bin")));
        QVERIFY(!std::unique_ptr<IndicatorLayer>(IndicatorFactory::create("notes.txt")));

        QCOMPARE(IndicatorFactory::fullName("Moon.bin"), QString("Moon Phases"));
        // For the same Both.js, fullName() reports the expert's text, while create() above made
        // the indicator.
        QCOMPARE(IndicatorFactory::fullName("Both.js"), QString("Both, the expert"));
        // A script whose source lacks the word gets an empty display name, not its file name.
        QCOMPARE(IndicatorFactory::fullName("alpha.JS"), QString());

        // A script removed from its folder is gone from the next listing.
        QVERIFY(QFile::remove(indicators + "/Moon.bin"));
        // Listing again forgets the removed file, so create() no longer finds it either.
        QCOMPARE(IndicatorFactory::availableIndicators(), offered + QStringList({"alpha.JS", "Both.js"}));
        QVERIFY(!std::unique_ptr<IndicatorLayer>(IndicatorFactory::create("Moon.bin")));
    }

    // Without constructors, a script is still listed but cannot be made.
    void scriptsWithoutConstructorsAreNotMade()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        write(folder.path() + "/Moon.bin", "");
        IndicatorFactory::ScriptSupport support = fakeSupport(folder.path(), folder.path());
        support.createIndicator = nullptr;
        support.createExpert = nullptr;
        IndicatorFactory::installScriptSupport(support);
        // last() is used because scripts follow every built-in in the offer.
        QCOMPARE(IndicatorFactory::availableIndicators().last(), QString("Moon.bin"));
        QVERIFY(!std::unique_ptr<IndicatorLayer>(IndicatorFactory::create("Moon.bin")));
    }

    // The rows pin the parsing: the first "fullName" counts, even inside a comment; the first
    // quote of either kind after it opens the name, and the next quote of the same kind closes it;
    // an unclosed name runs to the end of the text; no quote after the word, or empty quotes,
    // gives an empty result.
    void displayNameInSource_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("fullName");
        QTest::newRow("double quotes") << "var fullName = \"Moon Phases\";" << "Moon Phases";
        // The single quote opens the name, so the double quotes inside it are kept and the text
        // ends at the next single quote.
        QTest::newRow("single before double")
            << "fullName = 'Say \"hi\"'; other = \"later\"" << "Say \"hi\"";
        QTest::newRow("double before single") << "fullName = \"It's\"" << "It's";
        QTest::newRow("no quote after the word") << "x = \"Before\"; fullName = 3;" << "";
        QTest::newRow("never closed") << "fullName = \"Open to the end\n" << "Open to the end\n";
        QTest::newRow("no word") << "var name = \"Moon\";" << "";
        QTest::newRow("case matters") << "var FullName = \"Moon\";" << "";
        QTest::newRow("the comment's word counts")
            << "// fullName is set below\nvar fullName = \"Real\";" << "Real";
        QTest::newRow("empty quotes") << "fullName = \"\"; again = \"x\"" << "";
        QTest::newRow("empty source") << "" << "";
    }

    void displayNameInSource()
    {
        QFETCH(QString, source);
        QFETCH(QString, fullName);
        QCOMPARE(QVBexorView::fullNameInSource(source), fullName);
    }

    // One row per predefined template resource, named by its file under ":/Templates".
    void thePredefinedTemplatesNameWhatTheFactoryMakes_data()
    {
        QTest::addColumn<QString>("resource");
        for (const char *name : {"TrawlerWeek", "TrawlerDay", "WorkTemplate", "ElderRays", "BollingerBands", "Williams"})
            QTest::newRow(name) << QString(":/Templates/%1.tt").arg(name);
    }

    void thePredefinedTemplatesNameWhatTheFactoryMakes()
    {
        QFETCH(QString, resource);
        // The template resources must be registered before any of them can be opened; calling it
        // for every row keeps each row independent of the others.
        QVBexorView::ChartResources::registerResources();
        QFile file(resource);
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(resource));
        QDomDocument document;
        QVERIFY(document.setContent(&file));
        // Each Indicator element must name a layer that the factory can make, and each of its
        // Parameter children must name a key among that layer's parameters().
        const QDomNodeList indicators = document.elementsByTagName("Indicator");
        QVERIFY(!indicators.isEmpty());
        for (int i = 0; i < indicators.size(); ++i) {
            const QDomElement element = indicators.at(i).toElement();
            const QString name = element.attribute("name");
            std::unique_ptr<IndicatorLayer> indicator(IndicatorFactory::create(name));
            QVERIFY2(indicator, qPrintable(name));
            for (QDomElement parameter = element.firstChildElement("Parameter"); !parameter.isNull();
                 parameter = parameter.nextSiblingElement("Parameter")) {
                const QString key = parameter.attribute("name");
                QVERIFY2(indicator->parameters().contains(key), qPrintable(name + ": " + key));
            }
        }
    }

    // install() hands the factory to the chart's registry, which then makes layers and display
    // names by the same exact names.
    void theChartMakesIndicatorsThroughTheInstalledFactory()
    {
        IndicatorFactory::install();
        std::unique_ptr<IndicatorLayer> rsi(QVBexorView::IndicatorRegistry::create("RSI"));
        QVERIFY(rsi);
        QCOMPARE(rsi->name(), QString("RSI"));
        QVERIFY(!std::unique_ptr<IndicatorLayer>(QVBexorView::IndicatorRegistry::create("rsi")));
        QCOMPARE(QVBexorView::IndicatorRegistry::fullName("ADX"), QString("Average Directional Movement"));
        // Clears the registry again, so no later test makes layers through the factory without
        // installing it.
        QVBexorView::IndicatorRegistry::install({}, {});
    }
};

// Expands to the test program's main function for this class.
ORVANTA_TEST_MAIN(TestIndicatorFactory)
#include "tst_indicatorfactory.moc"
