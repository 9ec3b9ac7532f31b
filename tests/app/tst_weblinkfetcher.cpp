// The link fetcher on local pages: the links a script reports, the base
// address for relative ones, script files, failures, and what the page's
// scripts can reach.

#include "app/web/LinkFetcher.h"

#include "support/TestMain.h"

using QVWeb::LinkFetcher;

namespace {

// Base address the fetcher is built with; it has no trailing slash, so a relative link is expected
// as this string followed by the reported text.
const QString base = "http://127.0.0.1:8642";

// Path of a fixture file, used both to read script text and as a script file name.
QString fixture(const QString &name)
{
    return TestSupport::sourcePath("tests/app/fixtures/web/" + name);
}

// load() takes a page address, not a path, so fixture pages are turned into file: addresses first.
QString fixtureUrl(const QString &name)
{
    return QUrl::fromLocalFile(fixture(name)).toString();
}

// Loads `page` and waits for finished(); its argument, or false on time-out.
bool fetch(LinkFetcher &fetcher, const QString &page)
{
    // The spy is set up before load() so that a finished() sent during the call itself is still
    // counted.
    QSignalSpy finished(&fetcher, &LinkFetcher::finished);
    fetcher.load(page);
    if (!finished.wait(10000))
        return false;
    // Exactly one finished() is required; a second emission would make the fetch count as failed
    // even if both carried true.
    return finished.count() == 1 && finished.first().first().toBool();
}

} // namespace

class TestWebLinkFetcher : public QObject
{
    Q_OBJECT

private slots:
    // Both rows expect the same result, once with the script passed as text and once as a file
    // name. The failures rows show that only a lowercase .js suffix makes the argument a file.
    void collectsLinks_data()
    {
        QTest::addColumn<QString>("script");
        QTest::newRow("script text") << QString::fromUtf8(TestSupport::readFile(fixture("links.js")));
        QTest::newRow("script file") << fixture("links.js");
    }

    // Relative addresses get the base in front, absolute ones are kept; a
    // link reported twice keeps its later name.
    void collectsLinks()
    {
        QFETCH(QString, script);
        // An unreadable fixture would give an empty script here and the test would check nothing.
        QVERIFY(!script.isEmpty());
        LinkFetcher fetcher(base, script);
        QVERIFY(fetch(fetcher, fixtureUrl("links.html")));
        const QMap<QString, QString> expected{
            {base + "/quotes/first.htm", "First again"},
            {"http://127.0.0.1/news.htm", "News"},
            {"https://127.0.0.1/secure.htm", "Secure"},
        };
        // namesForUrls() is keyed by the absolute address, so the order in which the script
        // reports links does not matter to the comparison.
        QCOMPARE(fetcher.namesForUrls(), expected);

        // The next load starts empty; clear() empties too.
        QVERIFY(fetch(fetcher, fixtureUrl("page.html")));
        QVERIFY(fetcher.namesForUrls().isEmpty());
        // The slot can be called straight from C++, without any page or script.
        fetcher.slotAddUrlAndName("/x", "X");
        QCOMPARE(fetcher.namesForUrls().size(), 1);
        fetcher.clear();
        QVERIFY(fetcher.namesForUrls().isEmpty());
    }

    void addressesAreMadeAbsolute_data()
    {
        QTest::addColumn<QString>("reported");
        QTest::addColumn<QString>("kept");
        // Relative addresses are joined to the base by plain concatenation, not by URL resolution:
        // "/quotes/a.htm" becomes base + "/quotes/a.htm", and "1a:b" further down becomes base +
        // "1a:b" with no slash between them.
        QTest::newRow("path") << "/quotes/a.htm" << base + "/quotes/a.htm";
        QTest::newRow("query only") << "?page=2" << base + "?page=2";
        QTest::newRow("http") << "http://127.0.0.2/a.htm" << "http://127.0.0.2/a.htm";
        QTest::newRow("https") << "https://127.0.0.2/a.htm" << "https://127.0.0.2/a.htm";
        QTest::newRow("scheme in capitals") << "HTTPS://127.0.0.2/a.htm" << "HTTPS://127.0.0.2/a.htm";
        QTest::newRow("mail") << "mailto:desk@127.0.0.2" << "mailto:desk@127.0.0.2";
        QTest::newRow("scheme with a plus") << "svn+ssh://127.0.0.2/r" << "svn+ssh://127.0.0.2/r";
        QTest::newRow("same scheme as the base") << "//127.0.0.2/a.htm" << "http://127.0.0.2/a.htm";
        QTest::newRow("colon after a slash is a path") << "/a:b" << base + "/a:b";
        // A scheme has to begin with a letter, so "1a:b" is treated as relative; in "/a:b" the
        // colon comes after a slash, so that one is relative too.
        QTest::newRow("digit first is no scheme") << "1a:b" << base + "1a:b";
    }

    void addressesAreMadeAbsolute()
    {
        QFETCH(QString, reported);
        QFETCH(QString, kept);
        // With an empty script nothing runs and no page is loaded; only the slot's address
        // handling is tested.
        LinkFetcher fetcher(base, QString());
        fetcher.slotAddUrlAndName(reported, "Name");
        QCOMPARE(fetcher.namesForUrls().keys(), QStringList{kept});
    }

    void failures_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("page");
        // Rows whose script cannot run, or whose page fails to load, must all report
        // finished(false).
        QTest::newRow("unreadable script file") << "missing/links.js" << fixtureUrl("links.html");
        // With an uppercase suffix the string is taken as script text, so it runs and reports
        // "/a"; the trailing "// .JS" is a script comment.
        QTest::newRow("suffix in upper case is script text") << "linkFetcher.slotAddUrlAndName('/a', 'A') // .JS"
                                                             << fixtureUrl("links.html");
        // Nothing listens on port 1, so the page load fails.
        QTest::newRow("page that fails to load") << fixture("links.js") << QString("http://127.0.0.1:1/none.htm");
    }

    void failures()
    {
        QFETCH(QString, script);
        QFETCH(QString, page);
        LinkFetcher fetcher(base, script);
        QSignalSpy finished(&fetcher, &LinkFetcher::finished);
        // The entry added before load() must be gone afterwards in every row, failure or not.
        fetcher.slotAddUrlAndName("/stale", "Stale");
        fetcher.load(page);
        QVERIFY(finished.wait(10000));
        QCOMPARE(finished.count(), 1);
        // Only the uppercase-suffix row runs its script successfully. The other rows expect false
        // and an empty map.
        const bool ranScript = QTest::currentDataTag() == QLatin1String("suffix in upper case is script text");
        QCOMPARE(finished.first().first().toBool(), ranScript);
        QCOMPARE(fetcher.namesForUrls().keys(), ranScript ? QStringList{base + "/a"} : QStringList());
    }

    // The page's scripts reach the report of a link and nothing else of
    // the fetcher.
    void scriptsSeeOnlyTheReport()
    {
        // For each member name the probe reports the link "/" + name, named after typeof that
        // member on the bridge, so the map shows which members a page script can see.
        const QString probe =
            "var names = ['slotAddUrlAndName', 'slotDebug', 'slotInjectJavaScriptIntoWindowObject',"
            "             'slotFetchLinks', 'load', 'clear', 'finished'];"
            "for (var i = 0; i < names.length; ++i)"
            "    linkFetcher.slotAddUrlAndName('/' + names[i], typeof linkFetcher[names[i]]);";
        LinkFetcher fetcher(base, probe);
        QVERIFY(fetch(fetcher, fixtureUrl("page.html")));
        QMap<QString, QString> seen = fetcher.namesForUrls();
        // take() removes the one entry that must be callable, so the loop below checks that every
        // other member is undefined.
        QCOMPARE(seen.take(base + "/slotAddUrlAndName"), QString("function"));
        for (auto it = seen.cbegin(); it != seen.cend(); ++it)
            QVERIFY2(it.value() == "undefined", qPrintable(it.key() + " is " + it.value()));
    }

    // deleteLater(), which every object offers to scripts, leaves the
    // bridge in place for the page's later calls and the next page.
    void scriptsCannotDeleteTheBridge()
    {
        // The script asks for the bridge to be deleted, then uses it again from a timer 50 ms
        // later, after the page has finished.
        LinkFetcher fetcher(base,
                            "linkFetcher.deleteLater();"
                            "setTimeout(function() { linkFetcher.slotAddUrlAndName('/late', 'Late'); }, 50);");
        QVERIFY(fetch(fetcher, fixtureUrl("page.html")));
        // QTRY is needed because the late report arrives only after finished().
        QTRY_COMPARE(fetcher.namesForUrls().keys(), QStringList{base + "/late"});
        // The second load first empties the map, and its own script reports "/late" again, which
        // shows the bridge survived both deletion requests.
        QVERIFY(fetch(fetcher, fixtureUrl("page.html")));
        QTRY_COMPARE(fetcher.namesForUrls().keys(), QStringList{base + "/late"});
    }
};

ORVANTA_GUI_TEST_MAIN(TestWebLinkFetcher)
#include "tst_weblinkfetcher.moc"
