// The rich-text window's files: reading HTML and plain text, Save and Save As
// by suffix, the question about unsaved changes, PDF export and the HTML
// accessors.

#include "widgets/App.h"

#include "editors/richtext/TextEdit.h"

#include "widgets/MessageBox.h"

#include "FileSizeLimit.h"
#include "RichtextTestTools.h"
#include "support/DialogAnswers.h"
#include "support/TestMain.h"

#include <QPrintDialog>
#include <QTextEdit>

#include <cerrno>

using QVWidgets::MessageBox;

namespace {

const QString question = "The document has been modified.\nDo you want to save your changes?";

QString here(const QString &name)
{
    // Builds an absolute path in the working directory, so the file dialog's answer and
    // currentFileName() compare as full paths while the title shows only the bare name.
    return QDir::currentPath() + "/" + name;
}

// As if typed (key clicks take no letters beyond ASCII).
void typeInto(TextEdit &window, const QString &text)
{
    // Inserts at the editor's text cursor, so after a load it lands before the existing text, as
    // in "!Dear reader" below; like typing, it marks the document modified.
    window.textArea()->insertPlainText(text);
}

} // namespace

// Each private slot runs as one test function, and a slot ending in _data supplies the rows for
// the slot of the same name.
class TestRichtextFiles : public QObject
{
    Q_OBJECT

private slots:
    // Only a suffix of htm, html or odt, in any case, keeps the chosen name; any other name gets
    // ".odt" added. For example "notes.txt" is written as "notes.txt.odt" and holds ODF, and
    // "page.HTM" stays HTML.
    void saveAsChoosesTheFormatBySuffix_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("written");
        QTest::addColumn<bool>("odt");
        QTest::newRow("no suffix") << "notes" << "notes.odt" << true;
        QTest::newRow("other suffix") << "notes.txt" << "notes.txt.odt" << true;
        QTest::newRow("upper-case HTM") << "page.HTM" << "page.HTM" << false;
        QTest::newRow("html") << "page.html" << "page.html" << false;
        QTest::newRow("upper-case ODT") << "report.ODT" << "report.ODT" << true;
    }

    void saveAsChoosesTheFormatBySuffix()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, written);
        QFETCH(bool, odt);
        TextEdit window;
        typeInto(window, "Hello Wörld");
        // The one queued answer is the path the Save As dialog returns; asked() then lists the
        // dialog's title.
        TestSupport::DialogAnswers answers({here(chosen)});
        QVERIFY(window.slotFileSaveAs());
        QCOMPARE(answers.asked(), QStringList({"Save as..."}));
        QCOMPARE(window.currentFileName(), here(written));
        // The title is built from the written name without its folder; "[*]" is the placeholder Qt
        // shows as the modified mark.
        QCOMPARE(window.windowTitle(), written + "[*] - Rich Text");
        QVERIFY(!window.isWindowModified());
        QVERIFY(!window.textArea()->document()->isModified());

        const QByteArray bytes = TestSupport::readFile(here(written));
        if (odt) {
            // An ODF package is a zip whose first entry, stored uncompressed, is "mimetype" with
            // the media type, so reading that one entry tells ODF from other output.
            const auto entry = RichtextTest::firstStoredZipEntry(bytes);
            QCOMPARE(entry.first, QByteArray("mimetype"));
            QCOMPARE(entry.second, QByteArray("application/vnd.oasis.opendocument.text"));
        } else {
            // HTML output starts with the doctype and keeps the non-ASCII letter readable as
            // UTF-8.
            QVERIFY(bytes.startsWith("<!DOCTYPE HTML"));
            QVERIFY(QString::fromUtf8(bytes).contains("Hello Wörld"));
        }
        // What was written reads back.
        TextEdit other;
        // Only the HTML rows are read back through load().
        if (!odt) {
            QVERIFY(other.load(here(written)));
            QCOMPARE(other.textArea()->toPlainText(), QStringLiteral("Hello Wörld"));
        }
    }

    // The name, title and modified mark change only once the file is written.
    void failedSaveAsKeepsNameAndMark()
    {
        TextEdit window;
        typeInto(window, "text");
        // The folder does not exist, so writing fails; the error already names "notes.odt", which
        // shows the suffix rule runs before the write.
        TestSupport::DialogAnswers answers({here("missing/folder/notes")});
        QVERIFY(!window.slotFileSaveAs());
        QVERIFY(window.currentFileName().isEmpty());
        QCOMPARE(window.windowTitle(), QStringLiteral("untitled.txt[*] - Rich Text"));
        QVERIFY(window.isWindowModified());
        QVERIFY(window.textArea()->document()->isModified());
        QVERIFY(window.errorString().contains("notes.odt"));
    }

    // A save the disk takes only in part keeps the old file, the modified
    // mark and says why.
    void aSaveThatDoesNotFitKeepsTheOldFile()
    {
        TextEdit window;
        typeInto(window, "short");
        TestSupport::DialogAnswers answers({here("kept.html")});
        QVERIFY(window.slotFileSaveAs());
        const QByteArray before = TestSupport::readFile(here("kept.html"));
        QVERIFY(before.contains("short"));

        // About 4000 characters, well past the 1 KiB allowed below, so the new save cannot fit.
        typeInto(window, QString("a much longer note. ").repeated(200));
        {
            // The limit holds only inside this block; isActive() confirms it took effect, so the
            // failed save is due to the limit, and it is gone again before the file is read back.
            FileSizeLimit limit(1024);
            QVERIFY(limit.isActive());
            QVERIFY(!window.slotFileSave());
        }
        // Byte for byte the earlier file: the partial write never replaced it.
        QCOMPARE(TestSupport::readFile(here("kept.html")), before);
        QVERIFY(window.textArea()->document()->isModified());
        // The message names the file and carries the system's text for EFBIG, the file-too-large
        // error.
        QVERIFY2(window.errorString().contains("kept.html") && window.errorString().contains(qt_error_string(EFBIG)),
                 qPrintable(window.errorString()));
    }

    void saveInANewDocumentRunsSaveAs()
    {
        TextEdit window;
        typeInto(window, "text");
        // An empty answer is a cancelled Save As dialog: Save in an unnamed document goes through
        // that dialog, returns false and leaves the document modified.
        TestSupport::DialogAnswers answers({QString()});
        QVERIFY(!window.slotFileSave());
        QCOMPARE(answers.asked(), QStringList({"Save as..."}));
        QVERIFY(window.textArea()->document()->isModified());
    }

    // A file opened under a name the writer has no format for cannot be
    // saved; the question on New then keeps the document.
    void unsupportedSuffixFailsAndKeepsTheDocument()
    {
        QVERIFY(TestSupport::writeFile(here("letter.rtf"), "Dear reader"));
        TextEdit window;
        QVERIFY(window.load(here("letter.rtf")));
        typeInto(window, "!");
        // load() accepted the .rtf file, but saving under that suffix fails and the file on disk
        // keeps its old bytes.
        QVERIFY(!window.slotFileSave());
        QVERIFY(window.isWindowModified());
        QCOMPARE(TestSupport::readFile(here("letter.rtf")), QByteArray("Dear reader"));

        // Yes asks for a save, which fails again, so New keeps the text and the name instead of
        // clearing them.
        TestSupport::DialogAnswers answers({MessageBox::Yes});
        window.slotFileNew();
        QCOMPARE(answers.asked(), QStringList({question}));
        QCOMPARE(window.textArea()->toPlainText(), QStringLiteral("!Dear reader"));
        QCOMPARE(window.currentFileName(), here("letter.rtf"));
    }

    void load_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // Read as plain text, an HTML file would show its tags.
        QTest::addColumn<QString>("plainText");
        // The explicit length 7 keeps the NUL in the data; the loaded text stops there, giving
        // "abc".
        QTest::newRow("plain text up to NUL") << QByteArray("abc\0def", 7) << "abc";
        QTest::newRow("html") << QByteArray("<html><body><b>bold</b></body></html>") << "bold";
        // "Привет" in ISO 8859-5, declared in the page.
        QTest::newRow("declared charset")
            << QByteArray("<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; "
                          "charset=ISO-8859-5\"></head><body>\xbf\xe0\xd8\xd2\xd5\xe2</body></html>")
            << QString::fromUtf8("Привет");
    }

    void load()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, plainText);
        QVERIFY(TestSupport::writeFile(here("input"), bytes));
        TextEdit window;
        // Text typed first shows that load() replaces the content and clears the modified mark.
        typeInto(window, "old");
        QVERIFY(window.load(here("input")));
        QCOMPARE(window.textArea()->toPlainText(), plainText);
        QCOMPARE(window.windowTitle(), QStringLiteral("input[*] - Rich Text"));
        QVERIFY(!window.isWindowModified());
    }

    void missingFileLeavesTheDocument()
    {
        TextEdit window;
        typeInto(window, "kept");
        // A failed load returns false and leaves content, name and mark as they were.
        QVERIFY(!window.load(here("nothing-here.html")));
        QCOMPARE(window.textArea()->toPlainText(), QStringLiteral("kept"));
        QVERIFY(window.currentFileName().isEmpty());
        QVERIFY(window.isWindowModified());
    }

    // Open asks about unsaved changes before it offers a file.
    void openAsksFirst()
    {
        QVERIFY(TestSupport::writeFile(here("opened.html"), "<html><body>opened</body></html>"));
        TextEdit window;
        typeInto(window, "unsaved");
        // Cancel ends Open before any file dialog, so asked() holds only the question.
        TestSupport::DialogAnswers answers({MessageBox::Cancel});
        window.slotFileOpen();
        QCOMPARE(answers.asked(), QStringList({question}));
        QCOMPARE(window.textArea()->toPlainText(), QStringLiteral("unsaved"));

        // Second round: No drops the changes, then the file dialog returns the pushed path;
        // asked() keeps growing across rounds, hence the question twice.
        answers.push(MessageBox::No);
        answers.push(here("opened.html"));
        window.slotFileOpen();
        QCOMPARE(answers.asked(), QStringList({question, question, "Open File..."}));
        QCOMPARE(window.textArea()->toPlainText(), QStringLiteral("opened"));
        QVERIFY(!window.isWindowModified());
    }

    // Closing asks too; Cancel keeps the window open, Save writes first.
    void closeAsksFirst()
    {
        TextEdit window;
        // The window is shown so close() goes through the close event; Cancel there makes close()
        // return false and keeps it visible.
        window.show();
        typeInto(window, "unsaved");
        TestSupport::DialogAnswers answers({MessageBox::Cancel});
        QVERIFY(!window.close());
        QVERIFY(window.isVisible());

        // Yes saves first; with no file name that means Save As, which takes the pushed path
        // before the window closes.
        answers.push(MessageBox::Yes);
        answers.push(here("closing.html"));
        QVERIFY(window.close());
        QCOMPARE(answers.asked(), QStringList({question, question, "Save as..."}));
        QVERIFY(TestSupport::readFile(here("closing.html")).contains("unsaved"));
    }

    void unmodifiedAndResourceDocumentsAreNotAskedAbout()
    {
        TextEdit window;
        // The queued Cancel is never used: neither New asks, first because nothing was changed,
        // then because the document came from a read-only ":/" resource path, even after an edit.
        // New still clears text and name.
        TestSupport::DialogAnswers answers({MessageBox::Cancel});
        window.slotFileNew();
        QVERIFY(window.load(":/images/mac/filenew.png"));
        typeInto(window, "changed");
        window.slotFileNew();
        QVERIFY(answers.asked().isEmpty());
        QVERIFY(window.textArea()->toPlainText().isEmpty());
        QVERIFY(window.currentFileName().isEmpty());
    }

    void exportPdf_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("written");
        // ".pdf" is added only when the name has no suffix, unlike Save As: "out.txt" is written
        // as given.
        QTest::newRow("no suffix") << "out" << "out.pdf";
        QTest::newRow("other suffix") << "out.txt" << "out.txt";
    }

    void exportPdf()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, written);
        TextEdit window;
        typeInto(window, "for the printer");
        TestSupport::DialogAnswers answers({here(chosen)});
        // Export writes only the PDF; name, title and modified mark stay those of the unsaved
        // document.
        window.slotFilePrintPdf();
        QCOMPARE(answers.asked(), QStringList({"Export PDF"}));
        QVERIFY(TestSupport::readFile(here(written)).startsWith("%PDF-"));
        QVERIFY(window.currentFileName().isEmpty());
        QCOMPARE(window.windowTitle(), QStringLiteral("untitled.txt[*] - Rich Text"));
        QVERIFY(window.isWindowModified());
    }

    void htmlAccessors()
    {
        TextEdit window;
        QVERIFY(TestSupport::writeFile(here("named.html"), "<html><body>x</body></html>"));
        QVERIFY(window.load(here("named.html")));
        // setHtml replaces the content but keeps the file name and title from the load.
        window.setHtml("<p>Hello <b>there</b></p>");
        QCOMPARE(window.textArea()->toPlainText(), QStringLiteral("Hello there"));
        // html() leaves out any charset declaration and writes bold as font-weight:600.
        QVERIFY(!window.html().contains("charset"));
        QVERIFY(window.html().contains("font-weight:600"));
        QCOMPARE(window.currentFileName(), here("named.html"));
        QCOMPARE(window.windowTitle(), QStringLiteral("named.html[*] - Rich Text"));
    }

    // With a selection the print dialog offers to print the selection alone.
    void printOffersTheSelection_data()
    {
        QTest::addColumn<bool>("select");
        QTest::newRow("selection") << true;
        QTest::newRow("none") << false;
    }

    void printOffersTheSelection()
    {
        QFETCH(bool, select);
        TextEdit window;
        window.show();
        typeInto(window, "some words");
        if (select)
            window.textArea()->selectAll();
        // Starting at the opposite of the expected value makes both rows fail if the print dialog
        // never appears.
        bool offered = !select;
        QString title;
        // The callback runs when a modal QPrintDialog shows; it reads the selection option and
        // title, then rejects the dialog so nothing is printed and slotFilePrint() returns.
        TestSupport::whenModalShows("QPrintDialog", [&](QWidget *widget) {
            auto *dialog = static_cast<QAbstractPrintDialog *>(widget);
            offered = dialog->isOptionEnabled(QAbstractPrintDialog::PrintSelection);
            title = dialog->windowTitle();
            dialog->reject();
        });
        window.slotFilePrint();
        QCOMPARE(offered, select);
        QCOMPARE(title, QStringLiteral("Print Document"));
    }
};

ORVANTA_APP_TEST_MAIN(TestRichtextFiles)
#include "tst_richtextfiles.moc"
