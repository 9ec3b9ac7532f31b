// The editors' small widgets: the application menu and its button, the
// promotional menu bar, the picture label that brightens under the pointer,
// the exclusive button box, the date selector and the host frame.

#include "widgets/App.h"
#include "widgets/AboutDialog.h"

#include "editors/widgets/AdvancedLabel.h"
#include "editors/widgets/AppButton.h"
#include "editors/widgets/AppMenu.h"
#include "editors/widgets/DateWidget.h"
#include "editors/widgets/MobileSimulator.h"
#include "editors/widgets/PromoMenuBar.h"
#include "editors/widgets/RadioBox.h"

#include "support/DialogAnswers.h"
#include "support/TestMain.h"
#include "UrlRecorder.h"

#include "VTools/DateInfo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include <tuple>

using namespace QVWidgets;

namespace {

// Exercises the editors' small widgets through what they show and emit: menu entries and what each
// one triggers, the promotional bar's button layout in pixels, the picture label's hover and
// margin rendering, the button box's single checked button, the date selector's lists and setters,
// and the host frame's margins. The helpers in the anonymous namespace read menus as lists of
// text, render widgets into white images, measure the bounding box of one colour or of any
// non-white pixel, and send bare enter and leave events. StoreFlavour sets the application's store
// flag for the length of one test. External effects are caught by a UrlRecorder, which collects
// the addresses handed out for opening, and by DialogAnswers, which supplies queued answers to
// modal dialogs and records what was asked; each test creates them before the action they watch.
// The quit test enters the application's own event loop.
QStringList entryTexts(const QMenu *menu)
{
    QStringList texts;
    // A separator becomes "---" so an expected list can show where it sits; every other entry
    // gives its text as it stands.
    for (QAction *action : menu->actions())
        texts << (action->isSeparator() ? QStringLiteral("---") : action->text());
    return texts;
}

// Returns the first action whose text matches exactly, or nullptr when none does; callers trigger
// the result at once, so each text they pass must be present in the menu.
QAction *entry(const QMenu *menu, const QString &text)
{
    for (QAction *action : menu->actions()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

// Holds the store flavour for one test.
class StoreFlavour
{
public:
    // The destructor always restores false, not the value held before, so every test starts from
    // the direct flavour.
    explicit StoreFlavour(bool on) { App::setAppStore(on); }
    ~StoreFlavour() { App::setAppStore(false); }
};

// Records the mouse presses that reach it.
class PressParent : public QWidget
{
public:
    // Counts the presses that a child passes on to this parent after handling them.
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent *) override { ++presses; }
};

// The image is filled white before rendering, so any pixel the widget leaves unpainted or paints
// transparent reads as white; the widget need not be shown.
QImage render(QWidget &widget)
{
    QImage image(widget.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// Bounding box of all pixels exactly equal to the colour, or a null rectangle when none match;
// pixels at (2,3) and (5,1) give QRect(2,1,4,3).
QRect areaOfColour(const QImage &image, const QColor &colour)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) == colour)
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

// The bounding box of every pixel that is not white.
QRect inkOf(const QImage &image)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // On an RGB32 image pixel() reports alpha 255, so this comparison matches exactly the
            // untouched white background.
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

// Sends the event straight to the widget, so hover handling runs without moving a real pointer;
// leave() mirrors it.
void enter(QWidget *widget)
{
    QEvent event(QEvent::Enter);
    QCoreApplication::sendEvent(widget, &event);
}

void leave(QWidget *widget)
{
    QEvent event(QEvent::Leave);
    QCoreApplication::sendEvent(widget, &event);
}

} // namespace

class TestEditorWidgets : public QObject
{
    Q_OBJECT

private slots:
    // The store build puts "Rate this App" before the common entries; the rest keeps the same
    // order in both builds.
    void appMenuEntries_data()
    {
        QTest::addColumn<bool>("store");
        QTest::addColumn<QStringList>("texts");
        const QStringList common{"Share", "More Apps", "Contacts Us", "Support Page", "About", "---", "Quit"};
        QTest::newRow("direct build") << false << common;
        QTest::newRow("store build") << true << QStringList{"Rate this App"} + common;
    }
    void appMenuEntries()
    {
        QFETCH(bool, store);
        QFETCH(QStringList, texts);
        // Set before the menu is built, because the check below shows the flavour is read only at
        // construction.
        StoreFlavour flavour(store);
        AppMenu menu;
        QCOMPARE(entryTexts(&menu), texts);
        for (QAction *action : menu.actions()) {
            // No entry carries a keyboard shortcut.
            QVERIFY(action->shortcut().isEmpty());
            // Every entry but Quit shows its picture, so each is in the resources.
            if (!action->isSeparator())
                QCOMPARE(action->icon().isNull(), action->text() == "Quit");
        }
        // The flavour is looked at once, when the menu is built.
        App::setAppStore(!store);
        // StoreFlavour's destructor still resets the flag to false after this flip.
        QCOMPARE(entryTexts(&menu), texts);
    }

    // The entries that leave the program reach the desktop's browser and
    // mail program only through the application object.
    void appMenuEntriesOpenTheirAddresses_data()
    {
        QTest::addColumn<QString>("text");
        for (const char *text : {"Rate this App", "More Apps", "Support Page", "Contacts Us"})
            QTest::newRow(text) << text;
    }
    void appMenuEntriesOpenTheirAddresses()
    {
        QFETCH(QString, text);
        StoreFlavour flavour(true);
        const App *app = App::theApp();
        // Each row triggers one entry and expects exactly one opened address, the one the
        // application object reports for it; the store flavour is on so that "Rate this App"
        // exists.
        const QMap<QString, QUrl> expected{{"Rate this App", app->rateAppUrl()},
                                           {"More Apps", app->moreAppsUrl()},
                                           {"Support Page", app->supportPageUrl()},
                                           {"Contacts Us", app->contactUsUrl()}};
        // Created before the menu and the trigger so it catches the open request.
        UrlRecorder recorder;
        AppMenu menu;
        entry(&menu, text)->trigger();
        QCOMPARE(recorder.opened, QList<QUrl>{expected.value(text)});
    }

    void appMenuShareRunsTheShareDialog()
    {
        // One queued Accepted answer; Share must ask exactly one dialog and use up the queue.
        TestSupport::DialogAnswers answers({QDialog::Accepted});
        AppMenu menu;
        entry(&menu, "Share")->trigger();
        QCOMPARE(answers.asked().size(), 1);
        QCOMPARE(answers.pending(), 0);
    }

    void quitIsOnlyAnnounced()
    {
        AppButton button;
        QVERIFY(button.appMenu());
        QCOMPARE(button.menu(), button.appMenu());
        QSignalSpy menuQuit(button.appMenu(), &AppMenu::quitPressed);
        QSignalSpy buttonQuit(&button, &AppButton::quitPressed);
        // No event loop runs here, so the test sees only that both signals fire once; quitting the
        // application is checked in promoBarQuitQuitsTheApplication.
        entry(button.appMenu(), "Quit")->trigger();
        QCOMPARE(menuQuit.size(), 1);
        QCOMPARE(buttonQuit.size(), 1);
        // The button gets no text, icon or object name of its own; inside the promotional bar it
        // is found under the name AppButton.
        QVERIFY(button.text().isEmpty() && button.icon().isNull() && button.objectName().isEmpty());
    }

    // About runs on the active window, or without a parent when none is
    // active, and the box is gone once it closes.
    void aboutRunsOnTheActiveWindow()
    {
        QWidget window;
        // The first pass has no active window and expects a null parent; the second shows the
        // window, activates it and expects it as the parent.
        for (QWidget *active : {static_cast<QWidget *>(nullptr), &window}) {
            if (active) {
                window.show();
                QApplication::setActiveWindow(&window);
                QVERIFY(QTest::qWaitForWindowActive(&window));
            }
            // Starts as &window, so in the first pass, where null is expected, a dialog that was
            // never found cannot pass the parent check.
            QWidget *seenParent = &window;
            bool seen = false;
            // The dialog runs inside trigger(), so the check has to come from a zero timer fired
            // by the dialog's own loop; it records the parent and rejects the box to end that
            // loop.
            QTimer::singleShot(0, [&] {
                const auto boxes = QApplication::topLevelWidgets();
                for (QWidget *widget : boxes) {
                    if (auto *box = qobject_cast<AboutDialog *>(widget); box && box->isVisible()) {
                        seen = true;
                        seenParent = box->parentWidget();
                        box->reject();
                    }
                }
            });
            AppMenu menu;
            entry(&menu, "About")->trigger();
            QVERIFY(seen);
            QCOMPARE(seenParent, active);
            // Once closed the box must be gone: it is neither a child of the window nor any
            // top-level widget.
            QVERIFY(window.findChildren<AboutDialog *>().isEmpty());
            for (QWidget *widget : QApplication::topLevelWidgets())
                QVERIFY(!qobject_cast<AboutDialog *>(widget));
        }
    }

    void promoBarLaysOutItsButtons_data()
    {
        QTest::addColumn<bool>("store");
        QTest::addColumn<QStringList>("rightGroup");
        // Right-hand buttons in left-to-right order after the added widgets; RateButton sits
        // between MoreAppsButton and ShareButton only in the store build.
        QTest::newRow("direct build")
            << false << QStringList{"IntroButton", "MoreAppsButton", "ShareButton", "AppButton"};
        QTest::newRow("store build")
            << true << QStringList{"IntroButton", "MoreAppsButton", "RateButton", "ShareButton", "AppButton"};
    }
    void promoBarLaysOutItsButtons()
    {
        QFETCH(bool, store);
        QFETCH(QStringList, rightGroup);
        StoreFlavour flavour(store);
        PromoMenuBar bar;
        QCOMPARE(bar.objectName(), QString("MenuBar"));
        auto *first = new QLabel("first");
        auto *second = new QLabel("second");
        // Added widgets go into the row between the More button at the left and the right-hand
        // group.
        bar.addWidget(first);
        bar.addWidget(second);
        bar.resize(600, 40);
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));

        // Tooltips by object name; MoreButton is the only button whose size is not fixed at 24 by
        // 24.
        const QMap<QString, QString> tips{{"MoreButton", "More"}, {"IntroButton", "Introduction"},
                                          {"MoreAppsButton", "More Apps"}, {"RateButton", "Rate App"},
                                          {"ShareButton", "Share"}, {"AppButton", "App Menu"}};
        for (auto it = tips.begin(); it != tips.end(); ++it) {
            auto *button = bar.findChild<QPushButton *>(it.key());
            QVERIFY2(button, qPrintable(it.key()));
            QCOMPARE(button->toolTip(), it.value());
            QVERIFY(button->isFlat());
            QVERIFY(button->text().isEmpty() && button->icon().isNull());
            if (it.key() != "MoreButton")
                QCOMPARE(button->size(), QSize(24, 24));
        }
        // RateButton exists in both builds but is visible only in the store build.
        QCOMPARE(bar.findChild<QPushButton *>("RateButton")->isVisible(), store);
        auto *more = bar.findChild<QPushButton *>("MoreButton");
        // MoreButton opens the shop menu and sits 5 pixels from the left edge.
        QCOMPARE(more->menu(), bar.shopMenu());
        QCOMPARE(more->x(), 5);
        QVERIFY(qobject_cast<AppButton *>(bar.findChild<QPushButton *>("AppButton")));

        // Left to right, 3 pixels apart, the last one 5 pixels from the edge.
        auto checkRow = [&](const QStringList &group) {
            // The row is the two added labels followed by the group; each widget starts 3 pixels
            // after the previous right edge (a right edge at 100 puts the next x at 104), and the
            // last ends 5 pixels in, at 594 for a width of 600.
            QList<QWidget *> row{first, second};
            for (const QString &name : group)
                row << bar.findChild<QPushButton *>(name);
            for (int i = 1; i < row.size(); ++i)
                QCOMPARE(row.at(i)->x(), row.at(i - 1)->geometry().right() + 1 + 3);
            QCOMPARE(row.last()->geometry().right(), bar.width() - 1 - 5);
            QVERIFY(first->x() > more->geometry().right());
        };
        checkRow(rightGroup);
        // Wider: the stretch left of the extra widgets takes the room.
        bar.resize(800, 40);
        // QTRY_ waits for the layout to react to the resize; the right edge must land at 794.
        QTRY_COMPARE(bar.findChild<QPushButton *>("AppButton")->geometry().right(), 800 - 1 - 5);
        checkRow(rightGroup);
        // Hiding IntroButton closes its gap: MoreAppsButton then follows the second label at the
        // usual 3-pixel step, and the row is checked again without IntroButton.
        bar.hideIntroButton();
        QTRY_VERIFY(!bar.findChild<QPushButton *>("IntroButton")->isVisible());
        QTRY_COMPARE(bar.findChild<QPushButton *>("MoreAppsButton")->x(), second->geometry().right() + 1 + 3);
        checkRow(rightGroup.mid(1));
    }

    void promoBarButtonsReachTheApplication()
    {
        StoreFlavour flavour(true);
        PromoMenuBar bar;
        UrlRecorder recorder;
        // Two queued answers, one for each dialog that Share and Intro open; the address buttons
        // must not use any.
        TestSupport::DialogAnswers answers({0, 0});
        bar.findChild<QPushButton *>("MoreAppsButton")->click();
        bar.findChild<QPushButton *>("RateButton")->click();
        // The order counts: More Apps is opened first, then Rate.
        QCOMPARE(recorder.opened, (QList<QUrl>{App::theApp()->moreAppsUrl(), App::theApp()->rateAppUrl()}));
        bar.findChild<QPushButton *>("ShareButton")->click();
        bar.findChild<QPushButton *>("IntroButton")->click();
        QCOMPARE(answers.asked().size(), 2); // the share dialog, the introduction
    }

    void shopMenuLinks()
    {
        PromoMenuBar bar;
        UrlRecorder recorder;
        QPixmap icon(16, 16);
        icon.fill(Qt::blue);
        // The app link builds a store address from App::appStoreUrl(), the app name in lower case
        // and the id, with the query ls=1&mt=12; "My Charts App" and "id42" give the path /app/my
        // charts app/id42.
        bar.addMenuAppLink(icon, "Charts", "My Charts App", "id42");
        bar.addMenuLink(icon, "Site", "https://example.org/page");
        // A second link to the same address is kept as its own entry, and triggering both opens
        // the address twice.
        bar.addMenuLink(icon, "Site again", "https://example.org/page");
        bar.addMenuSeparator();
        // A caller's own action is added as it is: triggering it emits its triggered signal and
        // opens no address, so only three addresses are recorded.
        QAction own("Own", nullptr);
        QSignalSpy ownTriggered(&own, &QAction::triggered);
        bar.addMenuAction(&own);
        QCOMPARE(entryTexts(bar.shopMenu()), (QStringList{"Charts", "Site", "Site again", "---", "Own"}));
        QVERIFY(!entry(bar.shopMenu(), "Charts")->icon().isNull());
        for (const char *text : {"Charts", "Site", "Site again", "Own"})
            entry(bar.shopMenu(), text)->trigger();
        const QUrl store(App::appStoreUrl() + "/app/my charts app/id42?ls=1&mt=12");
        QCOMPARE(recorder.opened,
                 (QList<QUrl>{store, QUrl("https://example.org/page"), QUrl("https://example.org/page")}));
        // The lower-cased name, spaces included, must end up in the path and ls=1&mt=12 in the
        // query, not both in one escaped string.
        QCOMPARE(recorder.opened.first().path(), QString("/app/my charts app/id42"));
        QCOMPARE(recorder.opened.first().query(), QString("ls=1&mt=12"));
        QCOMPARE(ownTriggered.size(), 1);
    }

    // Only web and mail addresses are handed to the desktop, whatever a
    // caller puts in the shop menu.
    void onlyWebAndMailAddressesAreOpened_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("opened");
        // Only the scheme decides: the http row with a local host and port is expected to open as
        // well.
        QTest::newRow("https") << "https://example.org/apps" << true;
        QTest::newRow("http") << "http://127.0.0.1:1/apps" << true;
        QTest::newRow("mailto") << "mailto:maker@example.org?subject=Hello" << true;
        QTest::newRow("file") << "file:///etc/passwd" << false;
        QTest::newRow("javascript") << "javascript:alert(1)" << false;
        QTest::newRow("ftp") << "ftp://example.org/file" << false;
        QTest::newRow("no scheme") << "/usr/bin/xterm" << false;
        QTest::newRow("empty") << "" << false;
    }
    void onlyWebAndMailAddressesAreOpened()
    {
        QFETCH(QString, address);
        QFETCH(bool, opened);
        PromoMenuBar bar;
        UrlRecorder recorder;
        // The address goes in both ways, through a menu entry and through the slot called
        // directly, so an allowed address is opened twice and a refused one never.
        bar.addMenuLink(QPixmap(), "Link", address);
        entry(bar.shopMenu(), "Link")->trigger();
        bar.slotCallUrl(address);
        QCOMPARE(recorder.opened.size(), opened ? 2 : 0);
    }

    // Under the pointer every channel rises by 30, capped at 255, and the
    // picture is drawn opaque.
    void hoverBrightens_data()
    {
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QColor>("hovered");
        // Worked row: 250 plus 30 is capped at 255, 10 becomes 40 and 0 becomes 30.
        QTest::newRow("(250,10,0)") << QColor(250, 10, 0) << QColor(255, 40, 30);
        QTest::newRow("white stays white") << QColor(Qt::white) << QColor(Qt::white);
        QTest::newRow("black") << QColor(Qt::black) << QColor(30, 30, 30);
        // A transparent source renders as the white background while idle, but under the pointer
        // it is drawn opaque, so its zero channels rise to 30.
        QTest::newRow("fully transparent") << QColor(Qt::transparent) << QColor(30, 30, 30);
    }
    void hoverBrightens()
    {
        QFETCH(QColor, colour);
        QFETCH(QColor, hovered);
        QImage source(8, 8, QImage::Format_ARGB32_Premultiplied);
        source.fill(colour);
        AdvancedLabel label;
        label.resize(40, 30);
        label.setBackgroundPixmap(QPixmap::fromImage(source));
        // While idle the picture keeps its alpha over the white render background, so a fully
        // transparent source leaves white.
        const QColor plain = colour.alpha() == 0 ? QColor(Qt::white) : colour;
        // The 8 by 8 picture is stretched over the whole 40 by 30 label in both states.
        QCOMPARE(areaOfColour(render(label), plain), QRect(0, 0, 40, 30));
        enter(&label);
        QCOMPARE(areaOfColour(render(label), hovered), QRect(0, 0, 40, 30));
        QCOMPARE(label.cursor().shape(), Qt::PointingHandCursor);
        leave(&label);
        QCOMPARE(areaOfColour(render(label), plain), QRect(0, 0, 40, 30));
        QCOMPARE(label.cursor().shape(), Qt::ArrowCursor);
        // WA_SetCursor stays set because leaving sets the arrow cursor explicitly; unsetCursor()
        // would have cleared the attribute.
        QVERIFY(label.testAttribute(Qt::WA_SetCursor));
    }

    void pictureSitsInsideTheMargin_data()
    {
        QTest::addColumn<int>("margin");
        QTest::addColumn<QRect>("picture");
        // With margin m the picture fills the label less m on each side, so 5 gives 40-10 by 30-10
        // at (5,5); 15 leaves zero height and no red pixel; a negative margin spreads the picture
        // past every edge, and the render cuts it to the label.
        QTest::newRow("none") << 0 << QRect(0, 0, 40, 30);
        QTest::newRow("5") << 5 << QRect(5, 5, 30, 20);
        QTest::newRow("half the height: nothing") << 15 << QRect();
        QTest::newRow("negative: cut at all edges") << -4 << QRect(0, 0, 40, 30);
    }
    void pictureSitsInsideTheMargin()
    {
        QFETCH(int, margin);
        QFETCH(QRect, picture);
        // The source is larger than the label, so the picture covers every pixel of the area it is
        // stretched over.
        QImage source(48, 38, QImage::Format_RGB32);
        source.fill(Qt::red);
        AdvancedLabel label;
        label.resize(40, 30);
        label.setBackgroundPixmap(QPixmap::fromImage(source));
        label.setMargin(margin);
        QCOMPARE(areaOfColour(render(label), Qt::red), picture);
    }

    void captionIsNotInsetByTheMargin()
    {
        AdvancedLabel label;
        label.resize(120, 60);
        label.setMargin(20);
        label.setText("Go");
        const QRect ink = inkOf(render(label));
        QVERIFY(!ink.isEmpty());
        // With margin 20 the caption's ink still starts above row 20 and is centred within 4
        // pixels of x 60, so the margin insets the picture only.
        QVERIFY2(ink.top() < 20, "the caption starts at the top edge");
        QVERIFY(qAbs(ink.center().x() - 60) <= 4);
        // The minimum size is 16 by 16, whatever the margin or the text.
        QCOMPARE(label.minimumSize(), QSize(16, 16));

        // Long captions wrap at words, within the width.
        label.setText("one two three four five six seven eight");
        const QRect wrapped = inkOf(render(label));
        // More than twice the one-line height means at least three lines.
        QVERIFY(wrapped.height() > ink.height() * 2);
        QVERIFY(wrapped.width() <= 120);
    }

    void everyPressClicks()
    {
        // The label is a child of PressParent so the test can see whether presses travel on to the
        // parent.
        PressParent parent;
        auto *label = new AdvancedLabel(&parent);
        label->resize(30, 30);
        QSignalSpy clicks(label, &AdvancedLabel::clicked);
        // A left press with its release and a right press without one give one click each, so
        // clicked is emitted on the press, for either button.
        QTest::mousePress(label, Qt::LeftButton);
        QTest::mouseRelease(label, Qt::LeftButton);
        QTest::mousePress(label, Qt::RightButton);
        QCOMPARE(clicks.size(), 2);
        QCOMPARE(parent.presses, 2); // the press travels on
    }

    void radioBoxKeepsOneChecked_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("push buttons") << "push";
        QTest::newRow("tool buttons") << "tool";
        QTest::newRow("check boxes") << "check";
    }
    void radioBoxKeepsOneChecked()
    {
        QFETCH(QString, kind);
        // Any kind of QAbstractButton can be added; the box makes each one checkable.
        auto make = [&kind]() -> QAbstractButton * {
            if (kind == "tool")
                return new QToolButton;
            if (kind == "check")
                return new QCheckBox;
            return new QPushButton;
        };
        RadioBox box(QBoxLayout::TopToBottom);
        // The palette's brush for the background role is green, but autoFillBackground is off, so
        // Qt does not fill the box with it.
        QCOMPARE(box.palette().brush(box.backgroundRole()).color(), QColor(Qt::green));
        QVERIFY(!box.autoFillBackground());
        QList<QAbstractButton *> buttons;
        for (int i = 0; i < 3; ++i) {
            buttons << make();
            box.addButton(buttons.last());
            QVERIFY(buttons.last()->isCheckable());
        }
        // A button inside a child widget, never added.
        auto *inner = new QWidget(&box);
        auto *stray = new QCheckBox(inner);
        // A checked box in a child widget that was never added must be left alone: only buttons
        // passed to addButton are kept exclusive.
        stray->setChecked(true);
        auto checked = [&] {
            QList<bool> states;
            for (QAbstractButton *button : buttons)
                states << button->isChecked();
            return states;
        };
        // Added buttons start unchecked; nothing is checked until a click.
        QCOMPARE(checked(), (QList<bool>{false, false, false}));
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QVERIFY(buttons.at(0)->y() < buttons.at(1)->y());

        QSignalSpy firstToggled(buttons.at(0), &QAbstractButton::toggled);
        QSignalSpy secondToggled(buttons.at(1), &QAbstractButton::toggled);
        buttons.at(0)->click();
        QCOMPARE(checked(), (QList<bool>{true, false, false}));
        QVERIFY(!stray->isChecked());
        buttons.at(1)->click();
        QCOMPARE(checked(), (QList<bool>{false, true, false}));
        // The clicked button reports true, false, true in that order, so a handler counting
        // toggled() sees three per click, not one.
        QCOMPARE(secondToggled.size(), 3);
        QCOMPARE(secondToggled.at(0).first().toBool(), true);
        QCOMPARE(secondToggled.at(1).first().toBool(), false);
        QCOMPARE(secondToggled.at(2).first().toBool(), true);
        QCOMPARE(firstToggled.size(), 4); // true false true on its click, then false once
        QCOMPARE(firstToggled.last().first().toBool(), false);

        buttons.at(1)->click(); // the checked one stays checked
        QCOMPARE(checked(), (QList<bool>{false, true, false}));
        buttons.at(2)->setChecked(true); // by program: the others stay
        QCOMPARE(checked(), (QList<bool>{false, true, true}));
    }

    void radioBoxDirection()
    {
        // RightToLeft puts the first added button at the right.
        RadioBox box(QBoxLayout::RightToLeft);
        auto *a = new QPushButton("a");
        auto *b = new QPushButton("b");
        box.addButton(a);
        box.addButton(b);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QVERIFY(b->x() < a->x());
        QCOMPARE(b->geometry().right() + 1, a->x()); // spacing 0
    }

    void dateYearList_data()
    {
        QTest::addColumn<int>("shift");
        QTest::addColumn<int>("newest");
        // The newest year is the clock's year plus the shift; the list runs down a year at a time
        // from there.
        QTest::newRow("this year") << 0 << 2026;
        QTest::newRow("five ahead") << 5 << 2031;
        QTest::newRow("eighteen back") << -18 << 2008;
    }
    void dateYearList()
    {
        QFETCH(int, shift);
        QFETCH(int, newest);
        TestSupport::FixedClock clock(QDateTime(QDate(2026, 12, 31), QTime(23, 0)));
        DateWidget date(shift);
        QComboBox *years = date.yearList();
        // One empty entry at index 0, then 131 years: with newest N, index i holds N-(i-1), so
        // index 131 holds N-130.
        QCOMPARE(years->count(), 1 + 131);
        QCOMPARE(years->itemText(0), QString());
        for (int i = 1; i < years->count(); ++i)
            QCOMPARE(years->itemText(i), QString::number(newest - (i - 1)));
        QCOMPARE(years->itemText(131), QString::number(newest - 130));
    }

    void dateStartsOnTheFirstEntries()
    {
        DateWidget date;
        // A fresh widget selects the first day, the first month and the empty year entry, which
        // reads back as -1.
        QCOMPARE(date.day(), 1);
        QCOMPARE(date.month(), 1);
        QCOMPARE(date.year(), -1);
        QCOMPARE(date.dayList()->count(), 31);
        QCOMPARE(date.dayList()->itemText(30), QString("31"));
        QCOMPARE(date.monthList()->count(), 12);
        for (int month = 1; month <= 12; ++month)
            QCOMPARE(date.monthList()->itemText(month - 1), VTools::DateInfo::monthName(month));
        QCOMPARE(date.monthList()->itemText(1), QString("February"));
        QCOMPARE(date.minimumWidth(), 300);
        // Each tuple is a list with its minimum and maximum width.
        for (auto limits : {std::make_tuple(date.dayList(), 50, 80), std::make_tuple(date.monthList(), 90, 110),
                            std::make_tuple(date.yearList(), 70, 90)}) {
            QCOMPARE(std::get<0>(limits)->minimumWidth(), std::get<1>(limits));
            QCOMPARE(std::get<0>(limits)->maximumWidth(), std::get<2>(limits));
            QVERIFY(!std::get<0>(limits)->isEditable());
        }
    }

    // Each row: a setter call, the values read back, and whether
    // dataChanged() was emitted, starting from 12 March 2000.
    void dateSetters_data()
    {
        QTest::addColumn<QString>("call");
        QTest::addColumn<int>("value");
        QTest::addColumn<QList<int>>("expected"); // day, month, year
        QTest::addColumn<int>("changes");
        // setDay(0) lands on 1 while setDay(32) leaves no day selected and reads 0; setMonth(13)
        // likewise reads 0; setting the current day again emits nothing.
        QTest::newRow("setDay(0) selects 1") << "day" << 0 << QList<int>{1, 3, 2000} << 1;
        QTest::newRow("setDay(32) selects none") << "day" << 32 << QList<int>{0, 3, 2000} << 1;
        QTest::newRow("same day: no change") << "day" << 12 << QList<int>{12, 3, 2000} << 0;
        QTest::newRow("setMonth(2)") << "month" << 2 << QList<int>{12, 2, 2000} << 1;
        QTest::newRow("setMonth(13) selects none") << "month" << 13 << QList<int>{12, 0, 2000} << 1;
        QTest::newRow("setYear(1990)") << "year" << 1990 << QList<int>{12, 3, 1990} << 1;
        // A year outside the list reads -1 but still counts as a change; 0 and negative years
        // leave every value alone and emit nothing.
        QTest::newRow("year not in the list") << "year" << 1700 << QList<int>{12, 3, -1} << 1;
        QTest::newRow("setYear(0) changes nothing") << "year" << 0 << QList<int>{12, 3, 2000} << 0;
        QTest::newRow("negative year changes nothing") << "year" << -5 << QList<int>{12, 3, 2000} << 0;
    }
    void dateSetters()
    {
        QFETCH(QString, call);
        QFETCH(int, value);
        QFETCH(QList<int>, expected);
        QFETCH(int, changes);
        // The clock is set before the widget is built, so its year list is fixed by it, and the
        // starting year must lie inside that list.
        TestSupport::FixedClock clock(QDateTime(QDate(2026, 6, 1), QTime(12, 0)));
        DateWidget date;
        date.setYear(2000);
        date.setMonth(3);
        date.setDay(12);
        // The spy starts after the three starting setters, so only the row's call is counted.
        QSignalSpy changed(&date, &DateWidget::dataChanged);
        if (call == "day")
            date.setDay(value);
        else if (call == "month")
            date.setMonth(value);
        else
            date.setYear(value);
        QCOMPARE((QList<int>{date.day(), date.month(), date.year()}), expected);
        QCOMPARE(changed.size(), changes);
    }

    void dateClearAndDayMode()
    {
        TestSupport::FixedClock clock(QDateTime(QDate(2026, 6, 1), QTime(12, 0)));
        DateWidget date;
        date.show();
        QVERIFY(QTest::qWaitForWindowExposed(&date));
        QSignalSpy changed(&date, &DateWidget::dataChanged);
        date.setYear(2011);
        date.setMonth(3);
        date.setDay(12);
        // Each setter that changes a value emits dataChanged once.
        QCOMPARE(changed.size(), 3);
        // A user's pick is announced too.
        date.dayList()->setCurrentIndex(4);
        QCOMPARE(changed.size(), 4);

        // Day mode hides the month and year lists but keeps their values.
        date.setDayMode(true);
        QVERIFY(date.dayList()->isVisible());
        QVERIFY(!date.monthList()->isVisible() && !date.yearList()->isVisible());
        QCOMPARE((QList<int>{date.day(), date.month(), date.year()}), (QList<int>{5, 3, 2011}));
        date.setDayMode(false);
        QVERIFY(date.monthList()->isVisible() && date.yearList()->isVisible());

        // The widget checks no date: every month offers 31 days.
        date.setMonth(2);
        date.setDay(31);
        QCOMPARE((QList<int>{date.day(), date.month()}), (QList<int>{31, 2}));

        changed.clear();
        // clear() returns to the first entries without emitting dataChanged, and the next setter
        // emits again.
        date.clear();
        QCOMPARE((QList<int>{date.day(), date.month(), date.year()}), (QList<int>{1, 1, -1}));
        QCOMPARE(changed.size(), 0);
        date.setDay(2); // signals flow again
        QCOMPARE(changed.size(), 1);
    }

    void hostFrameKeepsAMargin()
    {
        MobileSimulator frame;
        QCOMPARE(frame.objectName(), QString("MobileSimulator"));
        // The frame holds no main widget until one is set.
        QVERIFY(!frame.mainWidget());
        auto *first = new QWidget;
        auto *second = new QWidget;
        first->setMinimumSize(50, 40);
        second->setMinimumSize(20, 40);
        frame.setMainWidget(first);
        QCOMPARE(frame.mainWidget(), first);
        QCOMPARE(first->parentWidget(), &frame);
        frame.resize(200, 100);
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        // A 5-pixel margin on every side: 200 by 100 leaves 190 by 90 at (5,5).
        QCOMPARE(first->geometry(), QRect(5, 5, 190, 90));

        // A second main widget does not remove the first: both sit in one row, 3 pixels apart,
        // inside the same 5-pixel margin.
        frame.setMainWidget(second);
        QCOMPARE(frame.mainWidget(), second);
        QTRY_COMPARE(second->x(), first->geometry().right() + 1 + 3);
        QCOMPARE(first->x(), 5);
        QCOMPARE(second->geometry().right(), 200 - 1 - 5);
        QCOMPARE(second->y(), 5);
    }
    // Run last: the application's quit() is heard only by its own loop.
    void promoBarQuitQuitsTheApplication()
    {
        PromoMenuBar bar;
        auto *appButton = qobject_cast<AppButton *>(bar.findChild<QPushButton *>("AppButton"));
        // The trigger runs inside the loop started below; exec() returns 0 only if the quit
        // reached the application, while the 5-second timer exits with 1 otherwise.
        QTimer::singleShot(0, [appButton] { entry(appButton->appMenu(), "Quit")->trigger(); });
        QTimer::singleShot(5000, [] { QCoreApplication::exit(1); });
        QCOMPARE(QCoreApplication::exec(), 0);
    }
};

ORVANTA_APP_TEST_MAIN(TestEditorWidgets)
#include "tst_editorwidgets.moc"
