// The stored-series editor: opens the upper-case stored file of a symbol,
// keeps its Latin-1 bytes, saves through the dialog's button and says so.

#include "support/DialogAnswers.h"
#include "support/MessageLog.h"
#include "support/TestMain.h"

#include "data/Informator.h"
#include "data/QuoteImports.h"
#include "data/SymbolLock.h"
#include "widgets/EditCsvDialog.h"
#include "widgets/MessageBox.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTextEdit>

using QVBexorData::EditCsvDialog;

namespace {

QString stored(const QString &name)
{
    return QVBexorData::Informator::storagePath() + name;
}

QPushButton *button(const EditCsvDialog &dialog, const QString &text)
{
    for (QPushButton *candidate : dialog.findChildren<QPushButton *>())
        if (candidate->text() == text)
            return candidate;
    return nullptr;
}

} // namespace

class TestEditCsvDialog : public QObject
{
    Q_OBJECT

private slots:
    void init() { QDir(QVBexorData::Informator::storagePath()).removeRecursively(); }

    void window()
    {
        EditCsvDialog dialog;
        QCOMPARE(dialog.windowTitle(), QString("Data"));
        QVERIFY(dialog.windowFlags() & Qt::WindowStaysOnTopHint);
        QCOMPARE(dialog.size(), QSize(600, 450));
        QVERIFY(button(dialog, "&Save"));
        QVERIFY(button(dialog, "&Close"));
        QVERIFY(dialog.symbol().isEmpty());

        QSignalSpy accepted(&dialog, &QDialog::accepted);
        dialog.show();
        QTest::mouseClick(button(dialog, "&Close"), Qt::LeftButton);
        QCOMPARE(accepted.count(), 1);
    }

    // Opening a series is no news for the output: the trace of the symbol
    // and file opened is off unless its category is switched on.
    void openingPrintsNothing()
    {
        TestSupport::MessageLog log;
        EditCsvDialog dialog;
        dialog.setSymbol(QStringLiteral("AAPL"));
        QCOMPARE(log.texts(QtDebugMsg), QStringList());
        {
            TestSupport::LoggingRules rules(QStringLiteral("orvanta.editcsv.debug=true"));
            dialog.setSymbol(QStringLiteral("MSFT"));
        }
        QCOMPARE(log.texts(QtDebugMsg).size(), 1);
    }

    void bytesSurviveOpenAndSave_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("accented name, line feeds")
            << QByteArray("Date,Open,High,Low,Close,Volume,Adj Close Caf\xe9\n"
                          "2012-09-25,688.26,692.78,673,673.54,185,0.00\xa0x\n");
        QTest::newRow("carriage returns, no last line end")
            << QByteArray("Date,Open,High,Low,Close,Volume,Adj Close\r\n"
                          "2012-09-25,688.26,692.78,673,673.54,185,\xe9\r\n2012-09-24,1,1,1,1,1,1");
        QTest::newRow("looks like markup")
            << QByteArray("<b>Date</b>,&amp;\n2012-09-25,1,1,1,1,1,<i>x</i>\n");
        QTest::newRow("blank lines and tabs") << QByteArray("\n\nDate\t,x\n\n");
    }

    void bytesSurviveOpenAndSave()
    {
        QFETCH(QByteArray, bytes);
        QVERIFY(TestSupport::writeFile(stored("AAPL.csv"), bytes));

        EditCsvDialog dialog;
        dialog.setSymbol("aapl"); // the store names its files in upper case
        QCOMPARE(dialog.filePath(), stored("AAPL.csv"));
        QVERIFY(dialog.editor()->toPlainText().contains(
            QString::fromLatin1(bytes).remove('\r').left(4).replace(QChar(0xa0), ' ')));

        TestSupport::DialogAnswers answers({QVWidgets::MessageBox::Ok});
        QTest::mouseClick(button(dialog, "&Save"), Qt::LeftButton);
        QCOMPARE(answers.asked(), QStringList{"The data for aapl was successfully saved"});
        QCOMPARE(TestSupport::readFile(stored("AAPL.csv")), bytes);
        QCOMPARE(QDir(QVBexorData::Informator::storagePath()).entryList(QDir::Files),
                 QStringList{"AAPL.csv"});
    }

    void editedTextIsSavedEachTime()
    {
        EditCsvDialog dialog;
        dialog.setSymbol("ADS.DE"); // no stored file yet: an empty editor
        QVERIFY(dialog.editor()->toPlainText().isEmpty());
        dialog.show();
        dialog.editor()->setFocus();
        QTest::keyClicks(dialog.editor(), "Date");
        QTest::keyClick(dialog.editor(), Qt::Key_Return);
        QTest::keyClicks(dialog.editor(), "2012-09-25,1,1,1,1,1,");
        dialog.editor()->insertPlainText(QString(QChar(0xe9)));

        TestSupport::DialogAnswers answers({QVWidgets::MessageBox::Ok, QVWidgets::MessageBox::Ok});
        dialog.slotSave();
        QCOMPARE(TestSupport::readFile(stored("ADS.DE.csv")),
                 QByteArray("Date\n2012-09-25,1,1,1,1,1,\xe9"));
        dialog.editor()->clear();
        dialog.slotSave();
        QCOMPARE(TestSupport::readFile(stored("ADS.DE.csv")), QByteArray());
        QCOMPARE(answers.asked().size(), 2);
        QVERIFY(dialog.isVisible()); // saving never closes the dialog
    }

    // Edited rows reach the store only when it can read them: a row it
    // cannot read or a price no market has keeps the file as it was, and
    // the user learns which line to mend. The dialog keeps the text.
    void unstorableRowsAreNotSaved_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("why");
        const QString head = "Date,Open,High,Low,Close,Volume,Adj Close\n"
                             "2012-09-26,1,2,1,1.5,10,0\n";
        QTest::newRow("close infinite") << head + "2012-09-25,1,2,1,inf,10,0" << "Line 3 holds the price \"inf\"";
        QTest::newRow("price not a number") << head + "2012-09-25,nan,2,1,1.5,10,0" << "Line 3 holds";
        QTest::newRow("negative price") << head + "2012-09-25,1,2,-1,1.5,10,0" << "Line 3 holds";
        QTest::newRow("price 3e38") << head + "2012-09-25,1,3e38,1,1.5,10,0\n" << "Line 3 holds";
        QTest::newRow("price above 1e9") << head + "2012-09-25,1,1000000001,1,1.5,10,0" << "Line 3 holds";
        QTest::newRow("unreadable date") << head + "\n25.09.2012,1,2,1,1.5,10,0" << "Line 4 is not a price bar";
        QTest::newRow("letters") << "Caf\u00e9\n" + head << "Line 1 is not a price bar";
    }

    void unstorableRowsAreNotSaved()
    {
        QFETCH(QString, text);
        QFETCH(QString, why);
        const QByteArray before = "Date,Open,High,Low,Close,Volume,Adj Close\n2001-02-03,1,1,1,1,1,0\n";
        QVERIFY(TestSupport::writeFile(stored("AAPL.csv"), before));
        EditCsvDialog dialog;
        dialog.setSymbol("AAPL");
        dialog.editor()->setPlainText(text);
        TestSupport::DialogAnswers answers({QVWidgets::MessageBox::Ok});
        dialog.slotSave();
        QCOMPARE(answers.asked().size(), 1);
        QVERIFY2(answers.asked().first().startsWith("The data for AAPL could not be saved: " + why),
                 qPrintable(answers.asked().first()));
        QCOMPARE(TestSupport::readFile(stored("AAPL.csv")), before);
        QCOMPARE(dialog.editor()->toPlainText(), text);

        // A row outside its low-high range is the vendor's and is saved.
        dialog.editor()->setPlainText("Date\n2012-09-25,1,2,1,2.5,10,0");
        TestSupport::DialogAnswers saved({QVWidgets::MessageBox::Ok});
        dialog.slotSave();
        QCOMPARE(saved.asked(), QStringList{"The data for AAPL was successfully saved"});
        QCOMPARE(TestSupport::readFile(stored("AAPL.csv")), QByteArray("Date\n2012-09-25,1,2,1,2.5,10,0"));
    }

    // An update of the symbol waiting for its download holds the stored
    // file: a save meanwhile would be written over when the update ends, so
    // it is refused and the user's text stays in the editor.
    void saveWhileTheSymbolIsRewrittenWaits()
    {
        const QByteArray before = "Date,Open,High,Low,Close,Volume,Adj Close\n2001-02-03,1,1,1,1,1,0\n";
        QVERIFY(TestSupport::writeFile(stored("AAPL.csv"), before));
        EditCsvDialog dialog;
        dialog.setSymbol("aapl");
        dialog.editor()->setPlainText("Date\n2012-09-25,1,2,1,2,10,0");
        {
            const QVBexorData::SymbolLock update(QStringLiteral("AAPL"));
            TestSupport::DialogAnswers answers({QVWidgets::MessageBox::Ok});
            dialog.slotSave();
            QCOMPARE(answers.asked().size(), 1);
            QVERIFY2(answers.asked().first().contains("being updated"), qPrintable(answers.asked().first()));
            QCOMPARE(TestSupport::readFile(stored("AAPL.csv")), before);
        }
        TestSupport::DialogAnswers saved({QVWidgets::MessageBox::Ok});
        dialog.slotSave();
        QCOMPARE(TestSupport::readFile(stored("AAPL.csv")), QByteArray("Date\n2012-09-25,1,2,1,2,10,0"));
    }

    // The series changed after the editor read it: an update or an import,
    // of this instance of the program or of another, wrote what the user's
    // text lacks. The save is refused with the reason, the file keeps the
    // change and the editor the text. Opened again, the new file is the one
    // a save replaces.
    void saveOverAChangedFileIsRefused_data()
    {
        // Null: no stored file (when opened, afterwards).
        QTest::addColumn<QByteArray>("opened");
        QTest::addColumn<QByteArray>("changed");
        const QByteArray before = "Date,Open,High,Low,Close,Volume,Adj Close\n2001-02-03,1,1,1,1,1,0\n";
        QTest::newRow("a bar added") << before << before + "2001-02-02,2,2,2,2,2,0\n";
        QTest::newRow("same length") << before << QByteArray(before).replace("1,1,1,1,1", "1,1,1,1,2");
        QTest::newRow("made meanwhile") << QByteArray() << before;
        QTest::newRow("emptied") << before << QByteArray("");
        QTest::newRow("removed") << before << QByteArray();
    }

    void saveOverAChangedFileIsRefused()
    {
        QFETCH(QByteArray, opened);
        QFETCH(QByteArray, changed);
        if (!opened.isNull())
            QVERIFY(TestSupport::writeFile(stored("AAPL.csv"), opened));
        EditCsvDialog dialog;
        dialog.setSymbol("aapl");
        const QString text = "Date\n2012-09-25,1,2,1,2,10,0";
        dialog.editor()->setPlainText(text);
        QString why;
        if (changed.isNull())
            QVERIFY(QFile::remove(stored("AAPL.csv")));
        else
            QVERIFY2(QVBexorData::QuoteImporter::writeStoredFile(stored("AAPL.csv"), changed, &why),
                     qPrintable(why));

        TestSupport::DialogAnswers answers({QVWidgets::MessageBox::Ok});
        dialog.slotSave();
        QCOMPARE(answers.asked().size(), 1);
        QVERIFY2(answers.asked().first().startsWith(
                     "The data for aapl could not be saved: its stored file was changed after it "
                     "was opened here."),
                 qPrintable(answers.asked().first()));
        QCOMPARE(QFileInfo::exists(stored("AAPL.csv")), !changed.isNull());
        QCOMPARE(TestSupport::readFile(stored("AAPL.csv")), changed);
        QCOMPARE(dialog.editor()->toPlainText(), text);

        dialog.setSymbol("aapl");
        dialog.editor()->setPlainText(text);
        TestSupport::DialogAnswers saved({QVWidgets::MessageBox::Ok});
        dialog.slotSave();
        QCOMPARE(saved.asked(), QStringList{"The data for aapl was successfully saved"});
        QCOMPARE(TestSupport::readFile(stored("AAPL.csv")), text.toLatin1());
    }

    void byteOrderMarkIsDropped()
    {
        QVERIFY(TestSupport::writeFile(stored("AAPL.csv"),
                                       "\xEF\xBB\xBF" "Date,Open,High,Low,Close,Volume,Adj Close\r\n"
                                       "2012-09-25,1,2,1,1.5,10,0\r\n"));
        EditCsvDialog dialog;
        dialog.setSymbol("AAPL");
        QVERIFY(dialog.editor()->toPlainText().startsWith("Date,"));
        TestSupport::DialogAnswers answers({QVWidgets::MessageBox::Ok});
        dialog.slotSave();
        QCOMPARE(TestSupport::readFile(stored("AAPL.csv")),
                 QByteArray("Date,Open,High,Low,Close,Volume,Adj Close\r\n2012-09-25,1,2,1,1.5,10,0\r\n"));
    }

    void saveWithoutSymbolWritesNothing()
    {
        EditCsvDialog dialog;
        dialog.editor()->setPlainText("Date\n2012-09-25,1,1,1,1,1,1");
        TestSupport::DialogAnswers answers;
        QTest::mouseClick(button(dialog, "&Save"), Qt::LeftButton);
        QVERIFY(answers.asked().isEmpty());
        QVERIFY(!QDir(QVBexorData::Informator::storagePath()).exists()
                || QDir(QVBexorData::Informator::storagePath()).isEmpty());
    }

    void symbolThatCannotNameAFile()
    {
        EditCsvDialog dialog;
        dialog.setSymbol("../settings");
        QVERIFY(dialog.filePath().isEmpty());
        dialog.editor()->setPlainText("x");
        TestSupport::DialogAnswers answers({QVWidgets::MessageBox::Ok});
        dialog.slotSave();
        QCOMPARE(answers.asked().size(), 1);
        QVERIFY(answers.asked().first().contains("cannot be stored"));
        QVERIFY(!QFileInfo::exists(QVBexorData::Informator::storagePath() + "../settings.csv"));
        QVERIFY(!QFileInfo::exists(QVBexorData::Informator::storagePath() + "../SETTINGS.csv"));
    }

    void unwritableFileIsReported()
    {
        // The stored file's place is a folder: nothing is written, and the
        // user hears why instead of a success message.
        QVERIFY(QDir().mkpath(stored("MSFT.csv")));
        EditCsvDialog dialog;
        dialog.setSymbol("MSFT");
        dialog.editor()->setPlainText("Date");
        TestSupport::DialogAnswers answers({QVWidgets::MessageBox::Ok});
        dialog.slotSave();
        QCOMPARE(answers.asked().size(), 1);
        QVERIFY2(answers.asked().first().startsWith("The data for MSFT could not be saved"),
                 qPrintable(answers.asked().first()));
        QVERIFY(QFileInfo(stored("MSFT.csv")).isDir());
    }
};

ORVANTA_GUI_TEST_MAIN(TestEditCsvDialog)
#include "tst_editcsvdialog.moc"
