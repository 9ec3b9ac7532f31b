// The dialog kit: the frameless dialog with its title bar and exec(), the
// message box and the input dialog.

#include "widgets/App.h"
#include "widgets/InputDialog.h"
#include "widgets/MessageBox.h"
#include "widgets/TopWidget.h"
#include "widgets/TranslationsManager.h"

#include "support/DialogAnswers.h"
#include "support/TestMain.h"

#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTextDocument>

using QVWidgets::InputDialog;
using QVWidgets::MessageBox;
using QVWidgets::TopWidget;
using QVWidgets::TranslationsManager;
using TestSupport::whenModalShows;

namespace {

// The window is activated and awaited first so the Escape key reaches its shortcuts; a failing
// QVERIFY here returns from this helper only, and the calling test goes on.
void pressEscape(QWidget *window)
{
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    QTest::keyClick(window, Qt::Key_Escape);
}

// Collects every push button under the box and sorts them by x, so captions come out left to right
// as laid out, whatever order the buttons were created in.
QStringList buttonTexts(QWidget *box)
{
    // Left to right as laid out.
    QList<QPushButton *> buttons = box->findChildren<QPushButton *>();
    std::sort(buttons.begin(), buttons.end(),
              [](QPushButton *a, QPushButton *b) { return a->x() < b->x(); });
    QStringList texts;
    for (QPushButton *button : buttons)
        texts << button->text();
    return texts;
}

// Walks the title bar's layout in item order and keeps only items that hold a widget, so spacers
// and stretches drop out and the list is the visible order of the row.
QList<QWidget *> titleRowOrder(TopWidget &dialog)
{
    QList<QWidget *> order;
    QLayout *row = dialog.titleBar()->layout();
    for (int i = 0; i < row->count(); ++i) {
        if (QWidget *widget = row->itemAt(i)->widget())
            order << widget;
    }
    return order;
}

} // namespace

class TestDialogKit : public QObject
{
    Q_OBJECT

private slots:
    // Each row names one way to end exec() and the value exec() must return: 1 only for accept, 0
    // for reject, the close button and Escape.
    void execEnds_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("result");
        QTest::newRow("accept") << "accept" << 1;
        QTest::newRow("reject") << "reject" << 0;
        QTest::newRow("close button") << "close" << 0;
        QTest::newRow("Escape") << "escape" << 0;
    }

    void execEnds()
    {
        QFETCH(QString, how);
        QFETCH(int, result);
        TopWidget dialog;
        dialog.setTitleLabel("Feedback");
        dialog.resize(300, 200);
        // The handler runs once the dialog shows as modal inside exec(), so each ending happens
        // while exec() is still waiting.
        whenModalShows("QVWidgets::TopWidget", [how](QWidget *w) {
            auto *top = static_cast<TopWidget *>(w);
            QVERIFY(top->isModal());
            if (how == "accept")
                top->accept();
            else if (how == "reject")
                top->reject();
            else if (how == "close")
                QTest::mouseClick(top->findChild<QPushButton *>("TopWidgetClose"), Qt::LeftButton);
            else
                pressEscape(top);
        });
        // Whatever ended it, the dialog must be hidden afterwards and still carry the title it was
        // given.
        QCOMPARE(dialog.exec(), result);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Feedback"));
    }

    // Three runs check that each exec() does not add another Escape action: one action with the
    // Escape shortcut must remain at the end.
    void escapeWorksOnEveryRunWithOneAction()
    {
        TopWidget dialog;
        for (int run = 0; run < 3; ++run) {
            whenModalShows("QVWidgets::TopWidget", [](QWidget *w) { pressEscape(w); });
            QCOMPARE(dialog.exec(), 0);
        }
        QCOMPARE(dialog.actions().size(), 1);
        QCOMPARE(dialog.actions().first()->shortcut(), QKeySequence(Qt::Key_Escape));
    }

    // The close button must hide the dialog even when no exec() loop is running.
    void closeWithoutExecHides()
    {
        TopWidget dialog;
        dialog.show();
        QTest::mouseClick(dialog.findChild<QPushButton *>("TopWidgetClose"), Qt::LeftButton);
        QVERIFY(!dialog.isVisible());
    }

    // With an answer queued, exec() returns it without showing the dialog, and the title label is
    // what gets recorded as the question.
    void answeredWithoutShowing()
    {
        TestSupport::DialogAnswers answers({1});
        TopWidget dialog;
        dialog.setTitleLabel("Orvanta2 Dialog");
        QCOMPARE(dialog.exec(), 1);
        QCOMPARE(answers.asked(), QStringList{"Orvanta2 Dialog"});
        QVERIFY(!dialog.isVisible());
    }

    // Outside a test's answers the seam still hands out a queued answer but
    // keeps no record: a long run does not gather every question asked.
    void questionsAreRecordedOnlyWhileAnswersAreInstalled()
    {
        using QVWidgets::ModalAnswers;
        // The record starts empty, so each later check shows only what that step added.
        QVERIFY(ModalAnswers::asked().isEmpty());
        TopWidget dialog;
        dialog.setTitleLabel("Orvanta2 Dialog");
        // An answer pushed straight onto the queue, outside DialogAnswers, is still returned by
        // exec(), but nothing is recorded.
        ModalAnswers::push(1);
        QCOMPARE(dialog.exec(), 1);
        // With the queue empty, take() gives false, and outside installed answers even this
        // unanswered question leaves no record.
        QVERIFY(!ModalAnswers::take("Unanswered", nullptr));
        QVERIFY(ModalAnswers::asked().isEmpty());
        {
            // While answers are installed, both the answered title and the unanswered question are
            // recorded, in the order they were asked.
            TestSupport::DialogAnswers answers({0});
            QCOMPARE(dialog.exec(), 0);
            QVERIFY(!ModalAnswers::take("Unanswered", nullptr));
            QCOMPARE(answers.asked(), QStringList({"Orvanta2 Dialog", "Unanswered"}));
        }
        // Leaving the scope must clear the record, and questions asked after it must not be added
        // to it.
        QVERIFY(ModalAnswers::asked().isEmpty());
        QVERIFY(!ModalAnswers::take("Later", nullptr));
        QVERIFY(ModalAnswers::asked().isEmpty());
    }

    // The default build puts the icon first and then minimize, maximize and close; with
    // setAppStore(true) the same four come in exactly the reverse order.
    void titleButtonsFollowTheFlavour()
    {
        {
            TopWidget direct;
            const QList<QWidget *> order = titleRowOrder(direct);
            QCOMPARE(order.size(), 4);
            QCOMPARE(order.at(0)->metaObject()->className(), "QVWidgets::IconLabel");
            QCOMPARE(order.at(1)->objectName(), QStringLiteral("TopWidgetMinimize"));
            QCOMPARE(order.at(2)->objectName(), QStringLiteral("TopWidgetMaximize"));
            QCOMPARE(order.at(3)->objectName(), QStringLiteral("TopWidgetClose"));
        }
        // The flag is turned back off right after construction, yet the store dialog is expected
        // to keep its reversed row, so the order is fixed when the dialog is built.
        QVWidgets::App::setAppStore(true);
        TopWidget store;
        QVWidgets::App::setAppStore(false);
        const QList<QWidget *> order = titleRowOrder(store);
        QCOMPARE(order.at(0)->objectName(), QStringLiteral("TopWidgetClose"));
        QCOMPARE(order.at(1)->objectName(), QStringLiteral("TopWidgetMaximize"));
        QCOMPARE(order.at(2)->objectName(), QStringLiteral("TopWidgetMinimize"));
        QCOMPARE(order.at(3)->metaObject()->className(), "QVWidgets::IconLabel");
    }

    // The test expects fixed sizes: a title label 28 pixels high by default, a 24 by 24 maximize
    // button, and a window without a system frame.
    void titleBarLook()
    {
        TopWidget dialog;
        auto *title = dialog.findChild<QLabel *>("TopWidgetTitle");
        QVERIFY(title);
        QCOMPARE(title->toolTip(), QStringLiteral("Title"));
        QCOMPARE(title->height(), 28);
        QCOMPARE(dialog.findChild<QPushButton *>("TopWidgetClose")->toolTip(), QStringLiteral("Close"));
        // setTitleHeight is expected to show up as the title label's minimum height.
        dialog.setTitleHeight(40);
        QCOMPARE(title->minimumHeight(), 40);
        QCOMPARE(dialog.findChild<QPushButton *>("TopWidgetMaximize")->size(), QSize(24, 24));
        QVERIFY(dialog.windowFlags() & Qt::FramelessWindowHint);

        auto *icon = dialog.findChild<QVWidgets::IconLabel *>();
        QVERIFY(icon->isHidden());
        // A 100 by 40 pixmap must come out 24 by 24 in the icon label, so the icon is fitted to a
        // fixed square whatever its aspect ratio; the label stays hidden until an icon is set.
        QPixmap big(100, 40);
        big.fill(Qt::blue);
        dialog.setIcon(big);
        QVERIFY(!icon->isHidden());
        QCOMPARE(icon->pixmap(Qt::ReturnByValue).size(), QSize(24, 24));

        // hideMinimize and showMinimize only switch the minimize button's hidden state.
        dialog.hideMinimize();
        QVERIFY(dialog.findChild<QPushButton *>("TopWidgetMinimize")->isHidden());
        dialog.showMinimize();
        QVERIFY(!dialog.findChild<QPushButton *>("TopWidgetMinimize")->isHidden());
    }

    // With false, content added to topLayout goes straight onto the dialog; with true it goes onto
    // an inner widget named TopOverWidget.
    void contentPlacement()
    {
        TopWidget plain(false);
        auto *a = new QLabel("content");
        plain.topLayout()->addWidget(a);
        QCOMPARE(a->parentWidget(), &plain);

        TopWidget inner(true);
        auto *b = new QLabel("content");
        inner.topLayout()->addWidget(b);
        QCOMPARE(b->parentWidget()->objectName(), QStringLiteral("TopOverWidget"));
    }

    void draggingTheTitleMovesTheDialog()
    {
        TopWidget dialog;
        dialog.setTitleLabel("Drag me");
        dialog.setGeometry(100, 100, 300, 200);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QWidget *title = dialog.titleBar();
        // The press is at (150, 10) in the title bar and the pointer then moves 40 right and 25
        // down; the dialog's top-left must end at the new global pointer minus (150, 10), keeping
        // the pointer over the same spot of the bar.
        const QPoint grab(150, 10);
        const QPoint globalPointer = title->mapToGlobal(grab) + QPoint(40, 25);
        QTest::mousePress(title, Qt::LeftButton, Qt::NoModifier, grab);
        // The move event is built by hand with the left button held, so its local and global
        // positions are exactly the ones the expected position is computed from.
        QMouseEvent move(QEvent::MouseMove, grab + QPoint(40, 25), globalPointer, Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(title, &move);
        // The dialog's corner keeps the press position's distance to the pointer.
        QCOMPARE(dialog.pos(), globalPointer - grab);
    }

    // The decoration is a separate tool-tip window the size of its 16 by 16 pixmap; it stays
    // hidden until the dialog shows and hides again with it.
    void decorationFollowsTheBar()
    {
        TopWidget dialog;
        QPixmap picture(16, 16);
        picture.fill(Qt::green);
        dialog.setDecoration(picture, QPoint(5, 3));
        QWidget *decoration = dialog.titleBar()->decoration();
        QVERIFY(decoration);
        QCOMPARE(decoration->size(), QSize(16, 16));
        QVERIFY(decoration->windowFlags() & Qt::ToolTip);
        QVERIFY(!decoration->isVisible());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QVERIFY(decoration->isVisible());
        dialog.hide();
        QVERIFY(!decoration->isVisible());

        // A QPointer watches the old decoration: setting a new one must delete the old widget,
        // which makes the pointer null.
        QPointer<QWidget> old = decoration;
        dialog.setDecoration(new QLabel("x"), QPoint());
        QVERIFY(old.isNull());
    }

    // Each row gives button flags and the captions expected left to right: Yes, No and Cancel are
    // laid out as Cancel, No, Yes; all nine keep a fixed order; a bit outside the known flags adds
    // no button; and no flags give no buttons.
    void messageBoxButtonRow_data()
    {
        QTest::addColumn<int>("buttons");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("Yes|No|Cancel") << int(MessageBox::Yes | MessageBox::No | MessageBox::Cancel)
                                        << QStringList({"Cancel", "No", "Yes"});
        QTest::newRow("Ok") << int(MessageBox::Ok) << QStringList({"Ok"});
        QTest::newRow("all nine")
            << int(MessageBox::Ok | MessageBox::Cancel | MessageBox::No | MessageBox::Yes | MessageBox::Abort |
                   MessageBox::Retry | MessageBox::Ignore | MessageBox::YesAll | MessageBox::NoAll)
            << QStringList({"Ok", "Cancel", "No", "Yes", "Abort", "Retry", "Ignore", "YesAll", "NoAll"});
        QTest::newRow("unknown bits ignored") << int(MessageBox::Retry | 0x1) << QStringList({"Retry"});
        QTest::newRow("none") << 0 << QStringList();
    }

    void messageBoxButtonRow()
    {
        QFETCH(int, buttons);
        QFETCH(QStringList, texts);
        MessageBox box(MessageBox::Question, "Title", "Save the changes?", buttons);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QCOMPARE(buttonTexts(&box), texts);
        // Every button and the box itself must carry the fixed object names checked here, whatever
        // the flags.
        for (QPushButton *button : box.findChildren<QPushButton *>())
            QCOMPARE(button->objectName(), QStringLiteral("PushButton"));
        QCOMPARE(box.objectName(), QStringLiteral("MessageBox"));
        QCOMPARE(box.windowTitle(), QStringLiteral("Title"));
    }

    // Each row pairs a caption to click with the integer question() must return; an empty caption
    // means Escape instead, which must give 0.
    void messageBoxResults_data()
    {
        QTest::addColumn<QString>("press");
        QTest::addColumn<int>("result");
        QTest::newRow("No") << "No" << 0x10000;
        QTest::newRow("Yes") << "Yes" << 0x4000;
        QTest::newRow("Cancel") << "Cancel" << 0x400000;
        QTest::newRow("Escape") << "" << 0;
    }

    void messageBoxResults()
    {
        QFETCH(QString, press);
        QFETCH(int, result);
        whenModalShows("QVWidgets::MessageBox", [press](QWidget *box) {
            if (press.isEmpty()) {
                pressEscape(box);
                return;
            }
            // Every button whose caption equals the row's is clicked, and the caption is compared
            // as shown.
            for (QPushButton *button : box->findChildren<QPushButton *>()) {
                if (button->text() == press)
                    QTest::mouseClick(button, Qt::LeftButton);
            }
        });
        QCOMPARE(MessageBox::question(nullptr, "Title", "Save?", MessageBox::Yes | MessageBox::No | MessageBox::Cancel),
                 result);
    }

    // A box without buttons can still be ended with Escape, which returns 0.
    void messageBoxWithoutButtonsEndsWithEscape()
    {
        whenModalShows("QVWidgets::MessageBox", [](QWidget *box) { pressEscape(box); });
        QCOMPARE(MessageBox::information(nullptr, "Title", "Working", 0), 0);
    }

    void messageBoxAnswered()
    {
        // The queued answer comes back without the box showing, and the recorded question is the
        // message text, not the title.
        TestSupport::DialogAnswers answers({MessageBox::No});
        QCOMPARE(MessageBox::warning(nullptr, "Title", "Replace the file?", MessageBox::Yes | MessageBox::No),
                 int(MessageBox::No));
        QCOMPARE(answers.asked(), QStringList{"Replace the file?"});
    }

    // Rows pair an icon value with whether a picture is expected: 0 and the out-of-range 7 must
    // give a null pixmap and an icon label of no width.
    void messageBoxIcons_data()
    {
        QTest::addColumn<int>("icon");
        QTest::addColumn<bool>("picture");
        QTest::newRow("none") << 0 << false;
        QTest::newRow("information") << 1 << true;
        QTest::newRow("critical") << 3 << true;
        QTest::newRow("unknown 7") << 7 << false;
    }

    void messageBoxIcons()
    {
        QFETCH(int, icon);
        QFETCH(bool, picture);
        MessageBox box(MessageBox::Icon(icon), "Title", "Text", MessageBox::Ok);
        QCOMPARE(!box.icon(MessageBox::Icon(icon)).isNull(), picture);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        const QList<QLabel *> labels = box.findChildren<QLabel *>();
        // The icon label is taken as the first label with empty text, since the message label is
        // the one holding text.
        const auto iconLabel = std::find_if(labels.begin(), labels.end(), [](QLabel *l) { return l->text().isEmpty(); });
        QVERIFY(iconLabel != labels.end());
        QCOMPARE((*iconLabel)->width() > 0, picture);
    }

    // A box never grows past the screen: a text too wide wraps, and what
    // still does not fit scrolls, with every character within reach and the
    // buttons on the screen. A text that fits is laid out as it always was.
    void messageBoxFitsTheScreen_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("fits"); // on any screen
        // entry is "A " plus 298 x's: 300 characters with a single blank near its start.
        const QString entry = QStringLiteral("A ") + QString(298, QLatin1Char('x'));
        QStringList lines;
        QStringList longLines;
        // lines gets 300 short lines; longLines gets 100 lines of 300 repeats of one letter,
        // cycling a to z.
        for (int i = 0; i < 300; ++i) {
            lines << QStringLiteral("line %1").arg(i);
            if (i < 100)
                longLines << QString(300, QLatin1Char(char('a' + i % 26)));
        }
        QTest::newRow("a short text") << "Save the changes?" << true;
        // The way the symbol list tells of entries it cannot list: rich text
        // whose blanks do not break.
        QTest::newRow("a list entry of 300 characters")
            << Qt::convertFromPlainText(QStringLiteral("The symbol list /home/user/lastknown.sym holds entries that "
                                                       "cannot be listed, as they cannot name a file: %1. They stay "
                                                       "in the list file.").arg(entry))
            << false;
        // A word of 300 characters has no blank at which a line could break.
        QTest::newRow("a word of 300 characters") << QString(300, QLatin1Char('W')) << false;
        QTest::newRow("a long sentence") << QStringLiteral("word ").repeated(400) << false;
        QTest::newRow("a long sentence in rich text") << "<b>" + QStringLiteral("word ").repeated(400) + "</b>" << false;
        QTest::newRow("many lines") << lines.join(QLatin1Char('\n')) << false;
        QTest::newRow("many long lines") << longLines.join(QLatin1Char('\n')) << false;
    }

    void messageBoxFitsTheScreen()
    {
        QFETCH(QString, text);
        QFETCH(bool, fits);
        // Two buttons, so the exact count checked below is known.
        MessageBox box(MessageBox::Warning, "Warning", text, MessageBox::Ok | MessageBox::Cancel);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        // Available geometry leaves out the parts of the screen the desktop keeps for itself, so
        // the whole frame must fit in what remains.
        const QRect screen = box.screen()->availableGeometry();
        QVERIFY2(screen.contains(box.frameGeometry()),
                 qPrintable(QStringLiteral("box %1x%2, screen %3x%4")
                                .arg(box.frameGeometry().width())
                                .arg(box.frameGeometry().height())
                                .arg(screen.width())
                                .arg(screen.height())));
        const QList<QPushButton *> buttons = box.findChildren<QPushButton *>();
        QCOMPARE(buttons.size(), 2);
        for (QPushButton *button : buttons)
            QVERIFY(screen.contains(QRect(button->mapToGlobal(QPoint()), button->size())));

        // The loop keeps the last label whose text is not empty, so label ends as the message
        // label, not the empty icon label.
        QLabel *label = nullptr;
        for (QLabel *candidate : box.findChildren<QLabel *>())
            label = candidate->text().isEmpty() ? label : candidate;
        QVERIFY(label);
        // Every character as given; a word too long for a line has breaks of no width.
        QCOMPARE(QString(label->text()).remove(QChar(0x200b)), text);
        // The label is large enough for the whole text...
        QVERIFY(label->width() >= label->minimumSizeHint().width());
        // A wrapping label's needed height depends on its width, so heightForWidth is used;
        // otherwise the size hint gives the height.
        QVERIFY(label->height() >= (label->wordWrap() ? label->heightForWidth(label->width()) : label->sizeHint().height()));
        // ...and every part of it can be brought into view.
        auto *area = box.findChild<QScrollArea *>();
        // A text that fits must not be given a scroll area or word wrap.
        if (fits) {
            QVERIFY(!area);
            QVERIFY(!label->wordWrap());
        }
        // With scrolling, the label must be the area's widget, and each bar must reach the label's
        // overflow: a label 1200 wide in an 800-wide viewport needs a horizontal maximum of at
        // least 400.
        if (area) {
            QCOMPARE(area->widget(), label);
            QVERIFY(area->horizontalScrollBar()->maximum() >= label->width() - area->viewport()->width());
            QVERIFY(area->verticalScrollBar()->maximum() >= label->height() - area->viewport()->height());
        } else {
            // Without a scroll area the whole label must lie inside the box.
            QVERIFY(box.rect().contains(QRect(label->mapTo(&box, QPoint()), label->size())));
        }
    }

    // A long message wraps to a measure read at a glance instead of running
    // across the screen on one line, in each language, and keeps all of its
    // text. 600 pixels hold the 70 characters or so of a comfortable line
    // in the program's fonts, with the icon and the margins beside them.
    void messageBoxKeepsAReadableWidth_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("wraps");
        // A path with eight repeated folder names and no blank in it, set inside a sentence in its
        // row.
        const QString path = QStringLiteral("/home/user/.local/share/Orvanta2/Storage/")
                             + QStringLiteral("VeryLongFolderName/").repeated(8) + QStringLiteral("AAPL.csv");
        // For each language there are two rows in the form context|source|argument, translated in
        // the test function.
        for (const char *language : {"en", "de", "ru"}) {
            // What the data editor says when it refuses to save, and what
            // "New Indicator" says to a name that cannot be a script's.
            QTest::newRow(qPrintable(QString("%1 refused save").arg(language)))
                << language << "QVBexorData::EditCsvDialog|The data for %1 could not be saved: %2|AAPL|"
                                "the prices are being updated. Save again when the update has ended."
                << true;
            QTest::newRow(qPrintable(QString("%1 refused script name").arg(language)))
                << language << "QVBexorView::IndicatorFactoryWidget|\"%1\" cannot name a script. The name before "
                               "the first dot is the script's variable: it starts with a letter, \"_\" or \"$\", "
                               "holds only letters, digits, \"_\" and \"$\", and is no word of the script "
                               "language.|1st"
                << true;
        }
        QTest::newRow("rich text") << "en" << "<b>" + QStringLiteral("word ").repeated(60) + "</b>" << true;
        QTest::newRow("a path with its sentence") << "en" << "The file " + path + " could not be read." << true;
        QTest::newRow("a short text") << "en" << "Save the changes?" << false;
    }

    void messageBoxKeepsAReadableWidth()
    {
        QFETCH(QString, language);
        QFETCH(QString, text);
        QFETCH(bool, wraps);
        TranslationsManager::instance()->setTranslation(language);
        const auto english = qScopeGuard([] { TranslationsManager::instance()->setTranslation("en"); });
        // context|source|arguments...: the program's text in the language.
        const QStringList parts = text.split('|');
        // A text without '|' is used as written; otherwise the first part is the context, the
        // second the source, and each further part fills the next placeholder.
        if (parts.size() > 1) {
            // For the refused save, the source is translated, then %1 gets the translated first
            // argument and %2 the translated reason sentence, in that order.
            text = QCoreApplication::translate(qPrintable(parts.at(0)), qPrintable(parts.at(1)));
            for (int i = 2; i < parts.size(); ++i)
                text = text.arg(QCoreApplication::translate(qPrintable(parts.at(0)), qPrintable(parts.at(i))));
            // In any language but English the translated text must differ from the source, which
            // shows a translation was loaded.
            QVERIFY(language == "en" || text != parts.at(1));
        }
        // The program's style sheet is installed for the test's scope, since the box's widths
        // depend on its fonts.
        const TestSupport::ProgramStyleSheet styleSheet;
        QVERIFY(styleSheet.isSet());
        MessageBox box(MessageBox::Critical, "Error", text, MessageBox::Ok);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        // The box may be at most 600 pixels wide, the readable measure described above.
        QVERIFY2(box.width() <= 600, qPrintable(QString("box %1 wide").arg(box.width())));

        QLabel *label = nullptr;
        for (QLabel *candidate : box.findChildren<QLabel *>())
            label = candidate->text().isEmpty() ? label : candidate;
        QVERIFY(label);
        // Every character as given; a word too long for a line has breaks of no width.
        QCOMPARE(QString(label->text()).remove(QChar(0x200b)), text);
        // The wrap state must match the row exactly: a short text must not wrap, a long one must.
        QCOMPARE(label->wordWrap(), wraps);
        // All of it in view, without scrolling.
        QVERIFY(label->width() >= label->minimumSizeHint().width());
        QVERIFY(label->height() >= (wraps ? label->heightForWidth(label->width()) : label->sizeHint().height()));
        // The label must lie inside its parent frame and the frame inside the box, so nothing is
        // cut and nothing needs scrolling.
        QWidget *frame = label->parentWidget();
        QVERIFY(QRect(QPoint(), frame->size()).contains(label->geometry()));
        QVERIFY(box.rect().contains(QRect(frame->mapTo(&box, QPoint()), frame->size())));
    }

    // A word longer than a line, a file name or a path without blanks,
    // breaks after the marks that join its parts, or anywhere where there
    // are none, so that the box keeps its readable width: all of the name
    // is in view, nothing cut and nothing to scroll to, and the box still
    // answers to the text it was given. Plain text, and the rich text the
    // storage browser makes of a message naming outside files.
    void messageBoxBreaksALongWord_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("rich");
        // The part is repeated until long enough, cut to length minus 4 and ended with ".csv":
        // length 153 gives 149 characters of the pattern plus ".csv".
        const auto lengthened = [](const QString &part, int length) {
            QString name = part.repeated(length / part.size() + 1).left(length - 4) + QStringLiteral(".csv");
            return name;
        };
        QString digits;
        // digits cycles 0 to 9 until it is 153 characters long.
        for (int i = 0; digits.size() < 153; ++i)
            digits += QString::number(i % 10);
        const QString path = QStringLiteral("/home/user/Documents/Orvanta2/")
                             + QStringLiteral("exports_of_the_year/").repeated(8) + QStringLiteral("AAPL.csv");
        // Every name is tried twice, once in plain text and once in rich text.
        for (const bool rich : {false, true}) {
            const QString form = rich ? QStringLiteral(", rich text") : QString();
            QTest::newRow(qPrintable("153 characters joined by _" + form))
                << lengthened(QStringLiteral("prices_of_a_company_"), 153) << rich;
            QTest::newRow(qPrintable("248 characters joined by _" + form))
                << lengthened(QStringLiteral("prices_of_a_company_"), 248) << rich;
            QTest::newRow(qPrintable("joined by -" + form))
                << lengthened(QStringLiteral("prices-of-a-company-"), 200) << rich;
            QTest::newRow(qPrintable("joined by ." + form))
                << lengthened(QStringLiteral("prices.of.a.company."), 200) << rich;
            QTest::newRow(qPrintable("a path" + form)) << path << rich;
            QTest::newRow(qPrintable("mixed marks" + form))
                << lengthened(QStringLiteral("a.b-c_d"), 248) << rich;
            QTest::newRow(qPrintable("153 letters without marks" + form))
                << lengthened(QStringLiteral("PricesOfACompany"), 153) << rich;
            QTest::newRow(qPrintable("248 letters without marks" + form))
                << lengthened(QStringLiteral("abcdefghijklmnopqrstuvwxyz"), 248) << rich;
            QTest::newRow(qPrintable("digits" + form)) << digits << rich;
            QTest::newRow(qPrintable("long parts between marks" + form))
                << lengthened(QStringLiteral("PricesOfACompanyWhoseNameGoesOnAndOnAndOnAndOnAndOnAndOnAndOn_"), 248)
                << rich;
            QTest::newRow(qPrintable("accented letters" + form))
                << lengthened(QString::fromUtf8("Kursdaten\u00e4\u00f6\u00fc\u00dfe\u0301"), 200) << rich;
        }
    }

    void messageBoxBreaksALongWord()
    {
        QFETCH(QString, name);
        QFETCH(bool, rich);
        const QString plain = QStringLiteral("The file %1 could not be imported: it holds no prices.").arg(name);
        // The rich form wraps the plain sentence in HTML with normal handling of blanks.
        const QString text = rich ? Qt::convertFromPlainText(plain, Qt::WhiteSpaceNormal) : plain;
        const TestSupport::ProgramStyleSheet styleSheet;
        QVERIFY(styleSheet.isSet());
        MessageBox box(MessageBox::Warning, "Import", text, MessageBox::Ok);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QVERIFY2(box.width() <= 600, qPrintable(QString("box %1 wide").arg(box.width())));
        // Nothing to scroll to.
        for (const QScrollBar *bar : box.findChildren<QScrollBar *>())
            QVERIFY(!bar->isVisible());

        QLabel *label = nullptr;
        for (QLabel *candidate : box.findChildren<QLabel *>())
            label = candidate->text().isEmpty() ? label : candidate;
        QVERIFY(label);
        // A long word must be handled by wrapping, not by a scroll area, so wrap must be on.
        QVERIFY(label->wordWrap());
        // The whole name, every character of it, and only breaks of no width.
        QString shown = label->text();
        // Zero-width spaces are the only thing the box may insert; without them the text must
        // match exactly.
        shown.remove(QChar(0x200b));
        QCOMPARE(shown, text);
        // All of it in view.
        QVERIFY2(label->width() >= label->minimumSizeHint().width(),
                 qPrintable(QString("%1 < %2").arg(label->width()).arg(label->minimumSizeHint().width())));
        QVERIFY(label->height() >= label->heightForWidth(label->width()));
        QWidget *frame = label->parentWidget();
        QVERIFY(QRect(QPoint(), frame->size()).contains(label->geometry()));
        QVERIFY(box.rect().contains(QRect(frame->mapTo(&box, QPoint()), frame->size())));
        // Laid out as the label lays it out, each line within the label.
        QTextDocument document;
        // A document is set up like the label, with its font, no margin and word wrap, to lay its
        // text out at the label's width; an ideal width beyond that would mean some line runs past
        // the label.
        document.setDefaultFont(label->font());
        document.setDocumentMargin(0);
        QTextOption option = document.defaultTextOption();
        option.setWrapMode(QTextOption::WordWrap);
        document.setDefaultTextOption(option);
        if (rich)
            document.setHtml(label->text());
        else
            document.setPlainText(label->text());
        document.setTextWidth(label->width());
        QVERIFY2(document.idealWidth() <= label->width(),
                 qPrintable(QString("lines %1 wide in %2").arg(document.idealWidth()).arg(label->width())));
        // Even for rich input the document's plain text, breaks removed, must give back the
        // sentence before HTML conversion.
        shown = document.toPlainText();
        shown.remove(QChar(0x200b));
        QCOMPARE(shown, plain);
        // The box answers to the text it was given.
        const TestSupport::DialogAnswers answers({MessageBox::Ok});
        // The shown box still answers through the queue, and the recorded question is the text it
        // was given, without inserted breaks.
        QCOMPARE(box.exec(), int(MessageBox::Ok));
        QCOMPARE(answers.asked(), QStringList(text));
    }

    // Cancelling must still return what was typed, with ok false; the password echo mode and the
    // starting text must reach the line edit.
    void getTextCancelledKeepsTheText()
    {
        bool ok = true;
        whenModalShows("QVWidgets::InputDialog", [](QWidget *dialog) {
            auto *edit = dialog->findChild<QLineEdit *>();
            QCOMPARE(edit->echoMode(), QLineEdit::Password);
            QCOMPARE(edit->text(), QStringLiteral("secret"));
            edit->setText("typed");
            pressEscape(dialog);
        });
        QCOMPARE(InputDialog::getText(nullptr, "Login", "Password:", QLineEdit::Password, "secret", &ok),
                 QStringLiteral("typed"));
        QVERIFY(!ok);
    }

    void getTextAccepted()
    {
        bool ok = false;
        whenModalShows("QVWidgets::InputDialog", [](QWidget *dialog) {
            // The window title must be the title passed to getText.
            QCOMPARE(dialog->windowTitle(), QStringLiteral("Name"));
            dialog->findChild<QLineEdit *>()->setText("Orvanta");
            for (QPushButton *button : dialog->findChildren<QPushButton *>()) {
                if (button->text() == "Ok")
                    QTest::mouseClick(button, Qt::LeftButton);
            }
        });
        // Accepting through Ok returns the edited text and sets ok to true.
        QCOMPARE(InputDialog::getText(nullptr, "Name", "Your name:", QLineEdit::Normal, "", &ok),
                 QStringLiteral("Orvanta"));
        QVERIFY(ok);
    }

    // Each row gives a start value, a range and the value the spin box must show: 20 in 0 to 10
    // shows 10, 150 in 0 to 1000 shows 150, and -500 in -200 to -100 shows -200.
    void getIntegerHonoursTheGivenRange_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("shown");
        QTest::newRow("inside") << 5 << 0 << 10 << 5;
        QTest::newRow("above the range") << 20 << 0 << 10 << 10;
        QTest::newRow("above 99 but inside") << 150 << 0 << 1000 << 150;
        QTest::newRow("below a negative range") << -500 << -200 << -100 << -200;
    }

    void getIntegerHonoursTheGivenRange()
    {
        QFETCH(int, value);
        QFETCH(int, minimum);
        QFETCH(int, maximum);
        QFETCH(int, shown);
        int seen = 0;
        int step = 0;
        // The handler keeps the spin box's value and step by reference before cancelling, as the
        // box is gone after the call.
        whenModalShows("QVWidgets::InputDialog", [&seen, &step](QWidget *dialog) {
            auto *spin = dialog->findChild<QSpinBox *>();
            seen = spin->value();
            step = spin->singleStep();
            pressEscape(dialog);
        });
        bool ok = true;
        // After Escape the call returns the value the spin box showed, with ok false, and the step
        // must be the 5 that was passed.
        QCOMPARE(InputDialog::getInteger(nullptr, "Period", "Bars:", value, minimum, maximum, 5, &ok), shown);
        QCOMPARE(seen, shown);
        QCOMPARE(step, 5);
        QVERIFY(!ok);
    }

    // Three answers are used in turn: a text, an integer, and a null QVariant; the null one stands
    // for cancelling.
    void inputAnswered()
    {
        TestSupport::DialogAnswers answers({"MSFT", 14, QVariant()});
        bool ok = false;
        QCOMPARE(InputDialog::getText(nullptr, "Symbol", "Symbol:", QLineEdit::Normal, "", &ok), QStringLiteral("MSFT"));
        QVERIFY(ok);
        QCOMPARE(InputDialog::getInteger(nullptr, "Period", "Bars:", 5, 1, 100, 1, &ok), 14);
        QVERIFY(ok);
        // A null answer makes getText return its given default with ok false.
        QCOMPARE(InputDialog::getText(nullptr, "Symbol", "Symbol:", QLineEdit::Normal, "AAPL", &ok), QStringLiteral("AAPL"));
        QVERIFY(!ok);
        // The recorded questions are the labels passed, not the titles.
        QCOMPARE(answers.asked(), QStringList({"Symbol:", "Bars:", "Symbol:"}));
    }
};

ORVANTA_APP_TEST_MAIN(TestDialogKit)
#include "tst_dialogkit.moc"
