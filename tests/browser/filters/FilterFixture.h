// Fixtures of the filter tests: stored series written into the temporary
// support folder, a browser with a page placed under it the way the filter
// window places its pages, and the Stop button the window would own.
//
// Every test runs with the marker "noyahoo" in its temporary current folder,
// so a scan loads the stored files and never asks the quotes service.
#pragma once

#include "browser/StorageBrowser.h"
#include "browser/filters/Filter.h"

#include "data/Informator.h"
#include "data/MetaData.h"
#include "support/TestSupport.h"

#include <QDate>
#include <QFile>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

namespace FilterTest {

struct Bar
{
    float open;
    float high;
    float low;
    float close;
    qint64 volume;
};

inline void noDownloads()
{
    TestSupport::writeFile(QStringLiteral("noyahoo"), QByteArray());
}

inline QString storedFile(const QString &symbol)
{
    return QVBexorData::Informator::storagePath() + symbol.toUpper() + QStringLiteral(".csv");
}

// The weekdays from `first` on, `count` of them.
inline QVector<QDate> weekdays(const QDate &first, int count)
{
    QVector<QDate> days;
    for (QDate day = first; days.size() < count; day = day.addDays(1)) {
        if (day.dayOfWeek() <= 5)
            days << day;
    }
    return days;
}

// Stores `bars` (oldest first) on the weekdays from `first`, newest first
// as the store keeps them.
inline void storeBars(const QString &symbol, const QVector<Bar> &bars, const QDate &first = QDate(2024, 1, 1))
{
    const QVector<QDate> days = weekdays(first, bars.size());
    QByteArray text = "Date,Open,High,Low,Close,Volume,Adj Close\n";
    const auto number = [](float value) { return QByteArray::number(double(value), 'g', 9); };
    for (int i = bars.size() - 1; i >= 0; --i) {
        const Bar &b = bars.at(i);
        text += days.at(i).toString(QStringLiteral("yyyy-MM-dd")).toLatin1() + ',' + number(b.open) + ','
                + number(b.high) + ',' + number(b.low) + ',' + number(b.close) + ','
                + QByteArray::number(b.volume) + ',' + number(b.close) + '\n';
    }
    QVERIFY(TestSupport::writeFile(storedFile(symbol), text));
}

// Bars whose prices all equal the close.
inline void storeCloses(const QString &symbol, const QVector<float> &closes, const QDate &first = QDate(2024, 1, 1))
{
    QVector<Bar> bars;
    for (float close : closes)
        bars.append({close, close, close, close, 1000});
    storeBars(symbol, bars, first);
}

// Opens the program's connection to the fundamentals file in the storage
// folder, and one of the test's own named `connection` beside it.
inline bool openFundamentals(const QString &connection)
{
    QVBexorData::MetaData::setStoragePath(QVBexorData::Informator::storagePath());
    if (!QVBexorData::MetaData::createConnection())
        return false;
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
    db.setDatabaseName(QVBexorData::MetaData::databaseFile());
    return db.open();
}

// Runs `statement` with `values` bound through the test's connection.
inline bool execute(const QString &connection, const QString &statement, const QStringList &values = {})
{
    QSqlQuery query(QSqlDatabase::database(connection));
    query.prepare(statement);
    for (const QString &value : values)
        query.addBindValue(value);
    return query.exec();
}

// A browser holding `symbols` with a page of type P placed under it.
template <class P>
struct Window
{
    explicit Window(const QStringList &symbols = {})
        : browser(new QVBexorBrowser::StorageBrowser)
    {
        stop.setCheckable(true);
        stop.setEnabled(false);
        page = new P(&stop, nullptr);
        page->setParent(browser.get());
        browser->slotSetSymbols(symbols);
    }
    QTreeWidget *tree() const { return page->resultTree(); }
    // The texts of the result rows, top to bottom, columns joined by "|".
    QStringList rows() const
    {
        QStringList texts;
        for (int i = 0; i < tree()->topLevelItemCount(); ++i) {
            const QTreeWidgetItem *item = tree()->topLevelItem(i);
            QStringList cells;
            for (int c = 0; c < tree()->columnCount(); ++c)
                cells << item->text(c);
            texts << cells.join(QLatin1Char('|'));
        }
        return texts;
    }
    QStringList symbolsFound() const
    {
        QStringList symbols;
        for (int i = 0; i < tree()->topLevelItemCount(); ++i)
            symbols << tree()->topLevelItem(i)->text(0);
        return symbols;
    }

    QPushButton stop;
    std::unique_ptr<QVBexorBrowser::StorageBrowser> browser;
    P *page = nullptr;
};

} // namespace FilterTest

Q_DECLARE_METATYPE(FilterTest::Bar)
