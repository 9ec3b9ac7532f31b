// File choosers: the toolkit dialog over a parent waited for in a local
// loop, the parentless application-modal form, the folder they start in, the
// answer seam, and the save choice whose extension is added before the
// overwrite question.

#include "widgets/App.h"
#include "widgets/FileDialog.h"
#include "widgets/MessageBox.h"

#include "support/DialogAnswers.h"
#include "support/TestMain.h"

#include <QComboBox>
#include <QLineEdit>

#include <functional>

using QVWidgets::FileDialog;

namespace {

// Waits for a file dialog to appear and then acts on it once.
class WhenShown : public QObject
{
public:
    // Keeps the action and starts polling at once, so the helper must exist before the blocking
    // FileDialog call; its timer events are then delivered by the event loop that the call runs
    // while the dialog is up.
    explicit WhenShown(std::function<void(QFileDialog *)> action)
        : m_action(std::move(action))
    {
        // A 10 ms timer lets the test find the dialog while the static call is still blocked
        // waiting for it.
        startTimer(10);
    }
    // Tells a test whether any file dialog appeared; answersAreTakenWithoutShowing relies on this
    // staying false when answers come from the seam.
    bool acted() const { return m_acted; }

protected:
    // Scans every top-level widget on each tick; the timer is killed before the action runs, so an
    // action that opens a nested event loop (an accept that leads to a further question) cannot
    // trigger a second run.
    void timerEvent(QTimerEvent *event) override
    {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            // Other top-level widgets, such as the shown parent, cast to null and are passed over.
            auto *dialog = qobject_cast<QFileDialog *>(widget);
            if (dialog && dialog->isVisible()) {
                killTimer(event->timerId());
                m_acted = true;
                m_action(dialog);
                return;
            }
        }
    }

private:
    // Runs once, on the first visible QFileDialog found.
    std::function<void(QFileDialog *)> m_action;
    bool m_acted = false;
};

// Types into the chooser's file-name box, found by its object name "fileNameEdit", then calls its
// accept slot by name, as pressing the dialog's accept button would.
void typeAndAccept(QFileDialog *dialog, const QString &typed)
{
    dialog->findChild<QLineEdit *>("fileNameEdit")->setText(typed);
    QMetaObject::invokeMethod(dialog, "accept");
}

} // namespace

// Each test calls FileDialog's static choosers and either answers through WhenShown or feeds
// answers through TestSupport::DialogAnswers.
class TestFileDialog : public QObject
{
    Q_OBJECT

private slots:
    // Two known files give the open tests something to pick; the parent is shown so that a dialog
    // over it has a visible window to be modal to.
    void initTestCase()
    {
        m_folder = QDir::currentPath() + "/quotes";
        QVERIFY(TestSupport::writeFile(m_folder + "/AAPL.csv", "a"));
        QVERIFY(TestSupport::writeFile(m_folder + "/MSFT.csv", "m"));
        m_parent.show();
    }

    // Each row runs the three choosers once over the shown parent and once with no parent.
    void cancelGivesNothing_data()
    {
        QTest::addColumn<bool>("withParent");
        QTest::newRow("over a parent") << true;
        QTest::newRow("without a parent") << false;
    }

    // A rejected chooser gives an empty result, and the selected-filter argument is left as it
    // was; each WhenShown sits in its own block, so its timer is gone before the next call.
    void cancelGivesNothing()
    {
        QFETCH(bool, withParent);
        QWidget *parent = withParent ? &m_parent : nullptr;
        // The sentinel value shows that no cancelled chooser writes to the filter.
        QString filter = "untouched";
        {
            WhenShown cancel([](QFileDialog *d) { d->reject(); });
            QCOMPARE(FileDialog::getOpenFileName(parent, "Open", m_folder, "*.csv", &filter), QString());
            QVERIFY(cancel.acted());
        }
        {
            WhenShown cancel([](QFileDialog *d) { d->reject(); });
            QCOMPARE(FileDialog::getOpenFileNames(parent, "Open", m_folder, "*.csv", &filter),
                     QStringList());
        }
        {
            WhenShown cancel([](QFileDialog *d) { d->reject(); });
            QCOMPARE(FileDialog::getSaveFileName(parent, "Save", m_folder, "*.csv", &filter), QString());
        }
        QCOMPARE(filter, QStringLiteral("untouched"));
    }

    // Over a parent the chooser is window-modal; with no parent it is application-modal and uses
    // the toolkit's own dialog rather than a native one.
    void theDialogIsModalAsAsked()
    {
        Qt::WindowModality seen = Qt::NonModal;
        WhenShown look([&seen](QFileDialog *d) {
            seen = d->windowModality();
            d->reject();
        });
        FileDialog::getOpenFileName(&m_parent, "Open", m_folder);
        QCOMPARE(seen, Qt::WindowModal);

        WhenShown lookAgain([&seen](QFileDialog *d) {
            seen = d->windowModality();
            QVERIFY(d->testOption(QFileDialog::DontUseNativeDialog));
            d->reject();
        });
        FileDialog::getOpenFileName(nullptr, "Open", m_folder);
        QCOMPARE(seen, Qt::ApplicationModal);
    }

    // Two quoted names typed in one box select both; the result holds full paths in the order they
    // were typed.
    void severalSelected()
    {
        const QString typed = "\"AAPL.csv\" \"MSFT.csv\"";
        {
            WhenShown choose([&typed](QFileDialog *d) { typeAndAccept(d, typed); });
            QCOMPARE(FileDialog::getOpenFileNames(&m_parent, "Open", m_folder, "*.csv"),
                     QStringList({m_folder + "/AAPL.csv", m_folder + "/MSFT.csv"}));
        }
        {
            WhenShown choose([](QFileDialog *d) { typeAndAccept(d, "MSFT.csv"); });
            QCOMPARE(FileDialog::getOpenFileName(&m_parent, "Open", m_folder, "*.csv"),
                     m_folder + "/MSFT.csv");
        }
    }

    // A full path passed as the folder is split: the dialog opens in its folder and proposes its
    // file name, and accepting unchanged returns the same path.
    void saveProposesTheNameGiven()
    {
        QString folderSeen;
        QString nameSeen;
        WhenShown look([&](QFileDialog *d) {
            folderSeen = d->directory().absolutePath();
            nameSeen = d->findChild<QLineEdit *>("fileNameEdit")->text();
            QMetaObject::invokeMethod(d, "accept");
        });
        const QString chosen =
            FileDialog::getSaveFileName(&m_parent, "Save", m_folder + "/SymbolsList.sym", "*.sym");
        QCOMPARE(folderSeen, m_folder);
        QCOMPARE(nameSeen, QStringLiteral("SymbolsList.sym"));
        QCOMPARE(chosen, m_folder + "/SymbolsList.sym");
    }

    // A chooser given no folder, or only a name, starts in the remembered
    // folder (the work folder until the user picks another), with the name
    // proposed, never in the folder the program was started from.
    void startsInTheRememberedFolder_data()
    {
        // Rows give the kind of chooser, the folder argument, an earlier pick to remember (or
        // none), and the folder and name the dialog must show.
        QTest::addColumn<bool>("save");
        QTest::addColumn<QString>("dir");
        QTest::addColumn<QString>("picked");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("name");
        // Rows with no earlier pick expect the work directory itself.
        const QString work = QVWidgets::App::workDirectory();
        const QString other = QDir::currentPath() + "/elsewhere";
        QTest::newRow("save a picture") << true << "Screenshot" << QString() << work << "Screenshot";
        QTest::newRow("save a table") << true << "File.csv" << QString() << work << "File.csv";
        QTest::newRow("save without a name") << true << QString() << QString() << work << QString();
        QTest::newRow("open") << false << QString() << QString() << work << QString();
        // A relative folder in the argument is resolved under the work directory, while its last
        // part becomes the proposed name.
        QTest::newRow("a name within a folder")
            << true << "charts/Screenshot" << QString() << work + "charts" << "Screenshot";
        // A remembered pick is a file path; only its folder is expected here, for example other +
        // "/last.png" gives other.
        QTest::newRow("save after another was picked")
            << true << "Screenshot" << other + "/last.png" << other << "Screenshot";
        QTest::newRow("open after another was picked")
            << false << QString() << other + "/last.tt" << other << QString();
        // An absolute folder argument wins over the remembered folder.
        QTest::newRow("a full path stays") << true << m_folder + "/List.sym" << QString() << m_folder << "List.sym";
    }

    // Saves and opens remember separate folders, so a row sets only the one its chooser reads.
    void startsInTheRememberedFolder()
    {
        QFETCH(bool, save);
        QFETCH(QString, dir);
        QFETCH(QString, picked);
        QFETCH(QString, folder);
        QFETCH(QString, name);
        QVWidgets::App *app = QVWidgets::App::theApp();
        // The expected folder must exist for the dialog to enter it.
        QVERIFY(QDir().mkpath(folder));
        if (!picked.isEmpty())
            save ? app->setSaveDirPath(picked) : app->setOpenDirPath(picked);
        QString folderSeen;
        QString folderShown;
        QString nameSeen;
        WhenShown look([&](QFileDialog *d) {
            folderSeen = d->directory().absolutePath();
            // "lookInCombo" is the object name of the toolkit dialog's folder box.
            folderShown = d->findChild<QComboBox *>("lookInCombo")->currentText();
            nameSeen = d->findChild<QLineEdit *>("fileNameEdit")->text();
            d->reject();
        });
        if (save)
            FileDialog::getSaveFileName(&m_parent, "Save", dir, "*.png");
        else
            FileDialog::getOpenFileName(&m_parent, "Open", dir, "*.tt");
        // Both remembered folders are reset before any comparison, because a failing QCOMPARE
        // returns at once and would otherwise leave this row's pick in place for later rows and
        // tests.
        app->setSaveDirPath(QVWidgets::App::workDirectory());
        app->setOpenDirPath(QVWidgets::App::workDirectory());
        QVERIFY(look.acted());
        QCOMPARE(folderSeen, QDir(folder).absolutePath());
        // The user reads the folder in the dialog's "Look in" box.
        QCOMPARE(folderShown, QDir::toNativeSeparators(QDir(folder).absolutePath()));
        QCOMPARE(nameSeen, name);
    }

    // Answers are used in call order: a path for the open call, an empty string that reads as a
    // cancelled save, and a list for the several-file call; asked() records each chooser's title,
    // and no real dialog is shown.
    void answersAreTakenWithoutShowing()
    {
        TestSupport::DialogAnswers answers({m_folder + "/AAPL.csv", QString(),
                                            QStringList({"/a.sym", "/b.sym"})});
        // Should a dialog appear anyway, it is rejected rather than left to block the test.
        WhenShown never([](QFileDialog *d) { d->reject(); });
        QCOMPARE(FileDialog::getOpenFileName(&m_parent, "Load Template"), m_folder + "/AAPL.csv");
        QCOMPARE(FileDialog::getSaveFileName(nullptr, "Save List"), QString());
        QCOMPARE(FileDialog::getOpenFileNames(&m_parent, "Import"), QStringList({"/a.sym", "/b.sym"}));
        QCOMPARE(answers.asked(), QStringList({"Load Template", "Save List", "Import"}));
        QVERIFY(!never.acted());
    }

    // Each row gives the name typed first, any answers to later questions, the path returned, and
    // how many questions were asked in total, choosers included.
    void extensionComesBeforeTheOverwriteQuestion_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QVariantList>("laterAnswers");
        QTest::addColumn<QString>("result");
        QTest::addColumn<int>("questions");
        // Settings.ovsettings exists in this folder, so a typed "Settings" gains the extension and
        // then meets the overwrite question.
        const QString f = QDir::currentPath() + "/";
        QTest::newRow("new name gets the extension") << f + "Mine" << QVariantList() << f + "Mine.ovsettings" << 1;
        QTest::newRow("extension kept") << f + "New.ovsettings" << QVariantList() << f + "New.ovsettings" << 1;
        // Only the exact lower-case extension counts: "New.OVSETTINGS" becomes
        // "New.OVSETTINGS.ovsettings".
        QTest::newRow("capitals are not the extension")
            << f + "New.OVSETTINGS" << QVariantList() << f + "New.OVSETTINGS.ovsettings" << 1;
        QTest::newRow("existing without extension: replace")
            << f + "Settings" << QVariantList{QVWidgets::MessageBox::Yes} << f + "Settings.ovsettings" << 2;
        // Answering No reopens the chooser; an empty answer to it cancels the whole call, giving
        // three questions and an empty path.
        QTest::newRow("existing: keep it, then cancel")
            << f + "Settings" << QVariantList{QVWidgets::MessageBox::No, QString()} << QString() << 3;
        QTest::newRow("existing: keep it, choose another")
            << f + "Settings.ovsettings" << QVariantList{QVWidgets::MessageBox::No, f + "Other"}
            << f + "Other.ovsettings" << 3;
    }

    // The first queued answer is the typed name; later answers are queued after it in the order
    // they will be asked.
    void extensionComesBeforeTheOverwriteQuestion()
    {
        QFETCH(QString, typed);
        QFETCH(QVariantList, laterAnswers);
        QFETCH(QString, result);
        QFETCH(int, questions);
        QVERIFY(TestSupport::writeFile("Settings.ovsettings", "<Settings/>"));
        TestSupport::DialogAnswers answers({typed});
        for (const QVariant &answer : laterAnswers)
            answers.push(answer);
        QCOMPARE(FileDialog::getSaveFileNameWithExtension(&m_parent, "Save Settings", QDir::currentPath(),
                                                          "*.ovsettings", ".ovsettings"),
                 result);
        QCOMPARE(answers.asked().size(), questions);
        // No answer is left over, so every question the row expects was asked.
        QCOMPARE(answers.pending(), 0);
        if (questions > 1)
            QVERIFY(answers.asked().at(1).startsWith("Settings.ovsettings already exists."));
    }

    // Here the real chooser is shown; the Yes is queued only once it is up, so only the overwrite
    // question asked afterwards can take it.
    void theRealDialogDoesNotAskTwice()
    {
        // The toolkit dialog's own overwrite question is off: ours names the
        // full file, and one question is enough.
        QVERIFY(TestSupport::writeFile("Settings.ovsettings", "<Settings/>"));
        TestSupport::DialogAnswers answers;
        WhenShown type([](QFileDialog *d) {
            QVWidgets::ModalAnswers::push(QVWidgets::MessageBox::Yes);
            typeAndAccept(d, "Settings");
        });
        const QString path = FileDialog::getSaveFileNameWithExtension(
            &m_parent, "Save Settings", QDir::currentPath(), "*.ovsettings", ".ovsettings");
        QVERIFY(type.acted());
        QCOMPARE(path, QDir::currentPath() + "/Settings.ovsettings");
        QCOMPARE(answers.asked().size(), 2);
        // An empty queue at the end shows that the queued Yes was used.
        QCOMPARE(answers.pending(), 0);
    }

private:
    // A member, so it stays shown across all tests as the parent for the window-modal choosers.
    QWidget m_parent;
    QString m_folder;
};

ORVANTA_APP_TEST_MAIN(TestFileDialog)
#include "tst_filedialog.moc"
