// The quote data editor: the rows of a stored series and the round trip of
// a row through the edit dialog, which writes back only what the user
// changed and keeps every digit of a volume.

#include "widgets/App.h"

#include "support/TestMain.h"

#include "chart/DataEditor.h"

#include "data/Informator.h"

#include "widgets/DateForms.h"
#include "widgets/ModalAnswers.h"

#include <QTreeWidget>

using QVBexorView::DataEditor;
using QVBexorView::DataEditorDialog;
using QVBexorData::Informator;
using QVWidgets::ModalAnswers;

namespace {

// The name ModalAnswers reports for the edit dialog; edit() expects exactly one entry with this
// name, whichever column is clicked and whether or not the dialog is cancelled.
const char kDialog[] = "QVBexorView::DataEditorDialog";

// Reads the six shown columns (date, open, high, low, close, volume); the stored Adj Close value
// has no column here.
QStringList rowTexts(const QTreeWidgetItem *row)
{
    QStringList texts;
    for (int column = 0; column < 6; ++column)
        texts << row->text(column);
    return texts;
}

} // namespace

class TestDataEditor : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void rowsOfAStoredSeries();
    void missingSeriesAddsNoRows();
    void datesInTheLanguageShown_data();
    void datesInTheLanguageShown();
    void edit_data();
    void edit();

private:
    DataEditor *m_pEditor = nullptr;
};

// Each test gets a fresh EDIT.csv and editor. The file lists its rows newest first, but the table
// shows them oldest first, so row 0 is 2012-09-21 and row 2 is 2012-09-25.
void TestDataEditor::init()
{
    // Installed before the editor exists, so every modal dialog it opens takes a queued answer
    // instead of blocking.
    ModalAnswers::install();
    QVERIFY(TestSupport::writeFile(Informator::storagePath() + QStringLiteral("EDIT.csv"),
                                   "Date,Open,High,Low,Close,Volume,Adj Close\n"
                                   "2012-09-25,1234567,1234568,1234566,1234567,5,1\n"
                                   "2012-09-24,123.456,130,120,12.5,123456789,1\n"
                                   "2012-09-21,10,11,9,10.5,1200,1\n"));
    m_pEditor = new DataEditor;
    m_pEditor->setSymbol(QStringLiteral("EDIT"));
}

void TestDataEditor::cleanup()
{
    delete m_pEditor;
    m_pEditor = nullptr;
    // Uninstalled only after the editor is deleted, so nothing it does while being destroyed can
    // reach a real modal loop.
    ModalAnswers::uninstall();
}

void TestDataEditor::rowsOfAStoredSeries()
{
    QTreeWidget *table = m_pEditor->table();
    QCOMPARE(table->topLevelItemCount(), 3);
    QCOMPARE(rowTexts(table->topLevelItem(0)),
             QStringList({QVWidgets::DateForms::shortDate(QDate(2012, 9, 21)), "10", "11", "9", "10.5", "1200"}));
    QCOMPARE(rowTexts(table->topLevelItem(1)),
             QStringList({QVWidgets::DateForms::shortDate(QDate(2012, 9, 24)), "123.456", "130", "120", "12.5", "123456789"}));
    // Prices show six significant digits, so 1234567 reads 1.23457e+06, while the volume 123456789
    // in row 1 keeps every digit.
    QCOMPARE(table->topLevelItem(2)->text(1), QStringLiteral("1.23457e+06"));

    // Another symbol replaces the rows rather than adding to them.
    m_pEditor->setSymbol(QStringLiteral("EDIT"));
    // Loading the same symbol a second time still leaves three rows, not six.
    QCOMPARE(table->topLevelItemCount(), 3);
}

void TestDataEditor::missingSeriesAddsNoRows()
{
    DataEditor editor;
    editor.setSymbol(QStringLiteral("NOSUCH"));
    // A symbol with no stored file gives an empty table rather than an error.
    QCOMPARE(editor.table()->topLevelItemCount(), 0);
}

void TestDataEditor::datesInTheLanguageShown_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("date");
    // The tests run under a C locale: the language shown writes the date.
    QTest::newRow("English") << "en" << "9/21/2012";
    QTest::newRow("German") << "de" << "21.09.2012";
    QTest::newRow("Russian") << "ru" << "21.09.2012";
}

void TestDataEditor::datesInTheLanguageShown()
{
    QFETCH(QString, language);
    QFETCH(QString, date);
    QVWidgets::App::theApp()->setCurrentLanguage(language);
    // The guard restores English even when QCOMPARE returns early, so later tests start from the
    // same language.
    const auto restore = qScopeGuard([] { QVWidgets::App::theApp()->setCurrentLanguage("en"); });
    DataEditor editor;
    editor.setSymbol(QStringLiteral("EDIT"));
    QCOMPARE(editor.table()->topLevelItem(0)->text(0), date);
}

void TestDataEditor::edit_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QVariant>("answer");
    QTest::addColumn<QStringList>("row");

    const QString date = QVWidgets::DateForms::shortDate(QDate(2012, 9, 24));
    const QStringList stored = {date, "123.456", "130", "120", "12.5", "123456789"};
    // An empty map accepts the dialog with no field changed, and an int Rejected cancels it; in
    // both cases the row must come back exactly as stored.
    QTest::newRow("accepted untouched") << 3 << QVariant(QVariantMap()) << stored;
    QTest::newRow("date cell, untouched") << 0 << QVariant(QVariantMap()) << stored;
    QTest::newRow("cancelled") << 2 << QVariant(int(QDialog::Rejected)) << stored;
    // The dialog shows two decimals; a changed price is written as it shows.
    QTest::newRow("open changed")
        << 1 << QVariant(QVariantMap({{"open", 99.456}}))
        << QStringList({date, "99.46", "130", "120", "12.5", "123456789"});
    QTest::newRow("close changed, float display")
        << 4 << QVariant(QVariantMap({{"close", 1234567.25}}))
        << QStringList({date, "123.456", "130", "120", "1.23457e+06", "123456789"});
    // 123456789012 is larger than a 32-bit int can hold, yet it must appear in full.
    QTest::newRow("volume changed")
        << 5 << QVariant(QVariantMap({{"volume", 123456789012.0}}))
        << QStringList({date, "123.456", "130", "120", "12.5", "123456789012"});
    // A change of one in a nine-digit volume must still count as a change and be written back.
    QTest::newRow("volume changed by one")
        << 5 << QVariant(QVariantMap({{"volume", 123456790.0}}))
        << QStringList({date, "123.456", "130", "120", "12.5", "123456790"});
    // Entering what the field already shows is no change.
    QTest::newRow("value entered as shown")
        << 1 << QVariant(QVariantMap({{"open", 123.46}, {"low", 119.5}}))
        << QStringList({date, "123.456", "130", "119.5", "12.5", "123456789"});
}

void TestDataEditor::edit()
{
    QFETCH(int, column);
    QFETCH(QVariant, answer);
    QFETCH(QStringList, row);

    // Row 1 (2012-09-24) is the one whose prices have more decimals than the dialog shows.
    QTreeWidgetItem *item = m_pEditor->table()->topLevelItem(1);
    // The answer is queued before slotEdit opens the dialog, which takes it from the queue.
    ModalAnswers::push(answer);
    m_pEditor->slotEdit(item, column);
    QCOMPARE(ModalAnswers::asked(), QStringList({QLatin1String(kDialog)}));
    QCOMPARE(rowTexts(item), row);
    // The other rows stay as they were.
    QCOMPARE(m_pEditor->table()->topLevelItem(0)->text(5), QStringLiteral("1200"));
}

ORVANTA_APP_TEST_MAIN(TestDataEditor)
#include "tst_dataeditor.moc"
