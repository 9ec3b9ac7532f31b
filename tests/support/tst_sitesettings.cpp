// Every test runs with every site the program talks to moved off the
// quotes service's default port, where a user's own service may answer.
//
// The rows are the README's table of site settings, the list a user reads
// of every host the program reaches: a setting added there and forgotten in
// the tests' list (SiteSettings.h) fails here, before a test reaches the
// default port through it.

#include "support/SiteSettings.h"
#include "support/TestMain.h"

#include "data/Informator.h"

#include <QRegularExpression>

class TestSiteSettings : public QObject
{
    Q_OBJECT

private slots:
    void everySiteIsOffTheDefaultPort_data()
    {
        QTest::addColumn<QString>("key");
        const QString readme = QString::fromUtf8(TestSupport::readFile(
            QStringLiteral(ORVANTA_SOURCE_DIR) + QStringLiteral("/README.md")));
        // "| `QuotesServiceUrl` | quotes, ... |": a row of the settings table.
        static const QRegularExpression row(QStringLiteral("^\\| `([A-Za-z/]+Url)` \\|"),
                                            QRegularExpression::MultilineOption);
        int rows = 0;
        for (auto match = row.globalMatch(readme); match.hasNext(); ++rows) {
            const QString key = match.next().captured(1);
            QTest::newRow(qPrintable(key)) << key;
        }
        // The table itself, not a README that moved or changed its form.
        QVERIFY2(rows >= 10, qPrintable(QStringLiteral("%1 setting rows in the README").arg(rows)));
    }

    void everySiteIsOffTheDefaultPort()
    {
        QFETCH(QString, key);
        QVERIFY2(TestSupport::siteSettingKeys().contains(key), qPrintable(key));
        QCOMPARE(QVBexorData::Informator::baseUrl(key), TestSupport::closedPortUrl());
        QVERIFY(QVBexorData::Informator::defaultServiceUrl() != TestSupport::closedPortUrl());
    }
};

ORVANTA_TEST_MAIN(TestSiteSettings)
#include "tst_sitesettings.moc"
