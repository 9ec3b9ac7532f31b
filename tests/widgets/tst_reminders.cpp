// The application object's reminders, links and e-mails, the reminder and
// share dialogs, and the introduction slide show.

#include "widgets/App.h"
#include "widgets/HelpDialog.h"
#include "widgets/ReminderDialog.h"

#include "support/DialogAnswers.h"
#include "support/TestMain.h"
#include "UrlRecorder.h"

#include <QButtonGroup>
#include <QImageReader>
#include <QPainter>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>
#include <QUrlQuery>

#include <memory>

using namespace QVWidgets;

namespace {

App *app()
{
    return App::theApp();
}

// Runs the reminder once as the timer would, with the schedule of the program.
void fireReminder()
{
    // A zero delay and a short wait let the reminder run and its dialog be answered before the
    // caller checks; 4 matches the every-fourth-run schedule the tests check.
    app()->setRemiderDelay(0);
    app()->callTellReminder(4);
    QTest::qWait(20);
}

int storedCount()
{
    // Reads the stored run count, or 1 when none is stored; a stored text that is not a number
    // reads as 0 through QVariant::toInt.
    return app()->settingsValue(QStringLiteral("AutoReminderCount"), 1).toInt();
}

QString writeSolidPicture(const QString &name, const QSize &size, const QColor &colour)
{
    // A single-colour picture, so any pixel inside the place it is drawn must be that colour; the
    // absolute path is returned because the display is given a file name.
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    const QString path = QDir::current().absoluteFilePath(name);
    image.save(path, "PNG");
    return path;
}

} // namespace

class TestReminders : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Clears the stored settings and sets the independent flavour with no share links, so each
        // test starts from the same state whatever the one before changed.
        app()->settings()->remove(QString());
        App::setAppStore(false);
        app()->setFaceBookShareLink(QString());
        app()->setTwitterShareLink(QString());
    }

    void scheduleShowsTheTellDialogOnEveryFourthRun()
    {
        TestSupport::DialogAnswers answers({ReminderDialog::MaybeLater});
        // Count 3 is not a multiple of 4, so the first run shows nothing and stores 4; the second
        // run reads 4, shows the share dialog and stores 5. The reminder stays on after Maybe
        // Later.
        app()->setSettingsValue(QStringLiteral("AutoReminderCount"), 3);
        fireReminder();
        QCOMPARE(storedCount(), 4);
        QVERIFY(answers.asked().isEmpty());

        fireReminder();
        QCOMPARE(storedCount(), 5);
        QCOMPARE(answers.asked().size(), 1);
        QVERIFY(answers.asked().first().contains(QStringLiteral("Share it with Your Friends")));
        QVERIFY(app()->settingsValue(QStringLiteral("AutoReminder"), true).toBool());
    }

    void answersDecideWhetherTheReminderStaysOn_data()
    {
        // Closing or Maybe Later keeps the reminder on; Never and Rate Now switch it off, and only
        // Rate Now opens the store page.
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("stillOn");
        QTest::addColumn<int>("pagesOpened");
        QTest::newRow("closed") << int(ReminderDialog::NoAnswer) << true << 0;
        QTest::newRow("maybe later") << int(ReminderDialog::MaybeLater) << true << 0;
        QTest::newRow("never") << int(ReminderDialog::NeverAskMeAgain) << false << 0;
        QTest::newRow("rate now") << int(ReminderDialog::Now) << false << 1;
    }
    void answersDecideWhetherTheReminderStaysOn()
    {
        QFETCH(int, answer);
        QFETCH(bool, stillOn);
        QFETCH(int, pagesOpened);
        UrlRecorder browser;
        TestSupport::DialogAnswers answers({answer});
        // Count 8 is a multiple of 4, so this run shows the rate dialog and stores 9.
        app()->setSettingsValue(QStringLiteral("AutoReminderCount"), 8);
        app()->setRemiderDelay(0);
        app()->callRateReminder(4);
        QTest::qWait(20);
        QCOMPARE(answers.asked().size(), 1);
        QVERIFY(answers.asked().first().contains(QStringLiteral("rate it in the App Store")));
        QCOMPARE(app()->settingsValue(QStringLiteral("AutoReminder"), true).toBool(), stillOn);
        QCOMPARE(storedCount(), 9);
        // Rate Now opens the store page; the expected ending has no id segment between the app
        // name and the query.
        QCOMPARE(browser.opened.size(), pagesOpened);
        if (pagesOpened)
            QVERIFY(browser.opened.first().toString().endsWith(QStringLiteral("/app/orvanta2/?ls=1&mt=12")));

        // Once switched off nothing is shown or counted again.
        if (!stillOn) {
            // 12 is a multiple of 4 as well, so only the switch-off explains why no dialog appears
            // and the count stays 12.
            app()->setSettingsValue(QStringLiteral("AutoReminderCount"), 12);
            app()->callRateReminder(4);
            QTest::qWait(20);
            QCOMPARE(answers.asked().size(), 1);
            QCOMPARE(storedCount(), 12);
        }
    }

    void openChoiceFollowsTheFlavour_data()
    {
        QTest::addColumn<bool>("store");
        QTest::addColumn<QString>("shown");
        QTest::newRow("store") << true << "rate it in the App Store";
        QTest::newRow("independent") << false << "Share it with Your Friends";
    }
    void openChoiceFollowsTheFlavour()
    {
        QFETCH(bool, store);
        QFETCH(QString, shown);
        // The mixed reminder picks its kind when it is called, before its dialog appears: rate in
        // the store flavour, tell otherwise.
        App::setAppStore(store);
        TestSupport::DialogAnswers answers({ReminderDialog::MaybeLater});
        app()->setRemiderDelay(0);
        app()->callReminder(1, App::RateOrTellReminder);
        QCOMPARE(app()->reminderKind(), store ? App::RateReminder : App::TellReminder);
        QTest::qWait(20);
        QCOMPARE(answers.asked().size(), 1);
        QVERIFY(answers.asked().first().contains(shown));
    }

    void zeroCountAndOverflowAreGuarded_data()
    {
        QTest::addColumn<int>("reminderCount");
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("next");
        QTest::addColumn<int>("shown");
        // Rows give the divisor, the stored count, the count expected after the run and how many
        // dialogs appear. Divisor 0 shows nothing but still counts 4 to 5; the lowest int with
        // divisor -1 shows once and starts over at 1; an unreadable count starts over, stores 2
        // and with divisor 4 shows nothing; the highest int with divisor 1 shows once and the
        // count wraps to 1 instead of overflowing.
        QTest::newRow("count 0 never divides") << 0 << 4 << 5 << 0;
        QTest::newRow("count -1, lowest int") << -1 << std::numeric_limits<int>::min() << 1 << 1;
        QTest::newRow("not a number starts over") << 4 << -999 << 2 << 0;
        QTest::newRow("highest int wraps to 1") << 1 << std::numeric_limits<int>::max() << 1 << 1;
    }
    void zeroCountAndOverflowAreGuarded()
    {
        QFETCH(int, reminderCount);
        QFETCH(int, stored);
        QFETCH(int, next);
        QFETCH(int, shown);
        TestSupport::DialogAnswers answers({ReminderDialog::MaybeLater});
        // -999 marks the row where a text that is not a number is stored instead of an int.
        if (stored == -999)
            app()->setSettingsValue(QStringLiteral("AutoReminderCount"), QStringLiteral("four"));
        else
            app()->setSettingsValue(QStringLiteral("AutoReminderCount"), stored);
        app()->setRemiderDelay(0);
        app()->callTellReminder(reminderCount);
        QTest::qWait(20);
        QCOMPARE(storedCount(), next);
        QCOMPARE(answers.asked().size(), shown);
    }

    // While the user's input is held back (a script's run), the reminder and
    // the introduction offered on start wait, and open once it is not; the
    // reminder counts its run once, when it opens.
    void ownWindowsWaitWhileInputIsHeld_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("the reminder") << "reminder";
        QTest::newRow("the introduction offered on start") << "introduction";
    }

    void ownWindowsWaitWhileInputIsHeld()
    {
        QFETCH(QString, window);
        bool held = true;
        int asked = 0;
        // The hook counts how often the held state is asked and answers from held, which the test
        // flips later.
        App::setInputHeldTest([&held, &asked] {
            ++asked;
            return held;
        });
        // Clears the hook even when a check fails and returns early, so later tests see real
        // input.
        const auto restore = qScopeGuard([] { App::setInputHeldTest(nullptr); });
        // Deleting any earlier introduction makes the start-up path build a fresh one with the
        // default slides.
        delete app()->helpDialog();
        app()->setIntroductionSlides(App::defaultIntroductionSlides());
        TestSupport::DialogAnswers answers({ReminderDialog::MaybeLater});
        app()->setSettingsValue(QStringLiteral("AutoReminderCount"), 4);
        if (window == QLatin1String("reminder")) {
            app()->setRemiderDelay(0);
            app()->callTellReminder(4);
        } else {
            app()->showHelpOnStart();
        }
        // At least three questions show that the state is asked again and again while held;
        // meanwhile nothing is shown and the count stays 4.
        QTRY_VERIFY_WITH_TIMEOUT(asked >= 3, 5000);
        QVERIFY(answers.asked().isEmpty());
        QCOMPARE(storedCount(), 4);

        held = false;
        // Once input is released exactly one window opens; the further wait checks that no second
        // one follows.
        QTRY_COMPARE_WITH_TIMEOUT(answers.asked().size(), 1, 5000);
        QTest::qWait(300);
        QCOMPARE(answers.asked().size(), 1);
        // Only the reminder counts its run, 4 to 5, and only when it finally opens.
        QCOMPARE(storedCount(), window == QLatin1String("reminder") ? 5 : 4);
        delete app()->helpDialog();
    }

    // A window whose owner has gone while input was held never opens.
    void ownWindowOfAGoneOwnerNeverOpens()
    {
        bool held = true;
        App::setInputHeldTest([&held] { return held; });
        const auto restore = qScopeGuard([] { App::setInputHeldTest(nullptr); });
        bool opened = false;
        auto owner = std::make_unique<QObject>();
        // The opening is tied to owner; destroying the owner while input is held must drop the
        // waiting opening.
        App::openOwnWindow(owner.get(), [&opened] { opened = true; });
        QTest::qWait(250);
        owner.reset();
        held = false;
        QTest::qWait(300);
        QVERIFY(!opened);

        // With input no longer held, an opening whose owner lives runs at once, before the call
        // returns.
        App::openOwnWindow(app(), [&opened] { opened = true; });
        QVERIFY(opened);
    }

    void contactMailParsesWithThePlatformInTheSubject()
    {
        // A fixed version makes the subject predictable.
        QCoreApplication::setApplicationVersion(QStringLiteral("2.0"));
        const QUrl url = app()->contactUsUrl();
        QCOMPARE(url.scheme(), QStringLiteral("mailto"));
        QCOMPARE(url.path(), App::contactAddress());
        // RFC 6068: headers are percent-encoded; no raw space in the address.
        QVERIFY(!url.toEncoded().contains(' '));
        const QUrlQuery query(url);
        const QString expected = QStringLiteral("Contact (Orvanta2 2.0) Linux ") + QSysInfo::productVersion() +
                                 QStringLiteral(" en I");
        // The subject carries the program name and version, the platform and its version, the
        // language and, in the independent flavour, a trailing I; in the store flavour it ends
        // right after the language.
        QCOMPARE(query.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded), expected);
        QVERIFY(query.hasQueryItem(QStringLiteral("body")));

        App::setAppStore(true);
        QVERIFY(QUrlQuery(app()->contactUsUrl())
                    .queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded)
                    .endsWith(QStringLiteral(" en ")));

        UrlRecorder browser;
        // The contact action hands the mail link to the opener exactly once.
        app()->slotContactUs();
        QCOMPARE(browser.opened.size(), 1);
        QCOMPARE(browser.opened.first().scheme(), QStringLiteral("mailto"));
    }

    void invitationLinksTheProductPageOrTheStore()
    {
        // In the independent flavour the invitation links the product page on the maker's site.
        const QUrlQuery independent(app()->tellFriendUrl());
        QCOMPARE(independent.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded),
                 QStringLiteral("I invite you to take a look at Orvanta2-App"));
        QCOMPARE(independent.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded),
                 QStringLiteral("Hi, I invite you to take a look at Orvanta2-App: ") + App::makerSiteUrl() +
                     QStringLiteral("/apps/orvanta2.html"));

        App::setAppStore(true);
        // The store link is built from the app id, so a fixed id makes it predictable; it is
        // cleared again afterwards.
        app()->setAppId(QStringLiteral("id42"));
        const QString storeBody =
            QUrlQuery(app()->tellFriendUrl()).queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded);
        // The store link's own "&" must stay inside the body.
        QVERIFY2(storeBody.endsWith(App::appStoreUrl() + QStringLiteral("/app/orvanta2/id42?ls=1&mt=12")),
                 qPrintable(storeBody));
        app()->setAppId(QString());
    }

    void storeAndMakerPagesOpenInTheBrowser()
    {
        UrlRecorder browser;
        app()->setAppId(QStringLiteral("id9"));
        app()->slotRateApp();
        app()->slotShowMoreApps();
        app()->slotSupportPage();
        // The id is cleared before the checks, so a failing check cannot leave it set for later
        // tests.
        app()->setAppId(QString());
        QCOMPARE(browser.opened.size(), 3);
        // The three actions open, in order, the app's store page with its id, a page on the store
        // and the maker's home page.
        QCOMPARE(browser.opened.at(0).toString(), App::appStoreUrl() + QStringLiteral("/app/orvanta2/id9?ls=1&mt=12"));
        QVERIFY(browser.opened.at(1).toString().startsWith(App::appStoreUrl() + QLatin1Char('/')));
        QCOMPARE(browser.opened.at(2).toString(), App::makerSiteUrl() + QLatin1Char('/'));
    }

    void shareDialogIsTitledAndClosesAccepted()
    {
        TellDialog dialog;
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Share Orvanta2"));
        QVERIFY(dialog.message().contains(QStringLiteral("If you like \"Orvanta2\", <br>please share")));
        dialog.show();
        QPushButton *close = nullptr;
        // The button is found by its text, mnemonic ampersand included.
        for (QPushButton *button : dialog.findChildren<QPushButton *>())
            if (button->text() == QStringLiteral("&Close"))
                close = button;
        QVERIFY(close);
        QTest::mouseClick(close, Qt::LeftButton);
        // Closing accepts the dialog and hides it.
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(!dialog.isVisible());
    }

    void shareWidgetShowsOnlyTheLinksThatExist()
    {
        {
            TellWidget widget;
            // With no share links set, only the e-mail button shows.
            QVERIFY(widget.findChild<QPushButton *>(QStringLiteral("FaceBookShareButton"))->isHidden());
            QVERIFY(widget.findChild<QPushButton *>(QStringLiteral("TwitterShareButton"))->isHidden());
            QVERIFY(!widget.findChild<QPushButton *>(QStringLiteral("EmailShareButton"))->isHidden());
        }
        // A share button appears only in a widget built after its link is set.
        app()->setFaceBookShareLink(QStringLiteral("https://facebook.example/share"));
        UrlRecorder browser;
        TellReminderDialog dialog;
        auto *faceBook = dialog.findChild<QPushButton *>(QStringLiteral("FaceBookShareButton"));
        QVERIFY(!faceBook->isHidden());
        // The share dialog has no answer button of its own; sharing is its only action.
        QVERIFY(dialog.nowButton()->isHidden());
        QTest::mouseClick(faceBook, Qt::LeftButton);
        QTest::mouseClick(faceBook, Qt::LeftButton);
        QCOMPARE(browser.opened.size(), 2);
        // Each click opens the page again, the button does not stay checked, and sharing leaves
        // the reminder unanswered.
        QVERIFY(!faceBook->isChecked());
        QCOMPARE(dialog.state(), int(ReminderDialog::NoAnswer));
        QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("EmailShareButton")), Qt::LeftButton);
        QCOMPARE(browser.opened.last().scheme(), QStringLiteral("mailto"));
    }

    void reminderButtonsSetTheState()
    {
        RateReminderDialog dialog;
        QCOMPARE(dialog.nowButton()->text(), QStringLiteral("&Rate It Now"));
        QVERIFY(dialog.message().startsWith(QStringLiteral("<CENTER><H3>If you like Orvanta2-App,")));
        dialog.show();
        // Escape leaves the state unanswered, while Never records its answer and accepts the
        // dialog.
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QCOMPARE(dialog.state(), int(ReminderDialog::NoAnswer));
        QTest::mouseClick(dialog.neverButton(), Qt::LeftButton);
        QCOMPARE(dialog.state(), int(ReminderDialog::NeverAskMeAgain));
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }

    void slideIsFittedCentredWithBlackBars_data()
    {
        QTest::addColumn<QSize>("area");
        QTest::addColumn<QRect>("picture");
        // The 640 by 480 picture is scaled by the smaller of the two ratios and centred. For 500
        // by 300 that is min(500/640, 300/480) = 0.625, giving 400 by 300 at x = (500 - 400) / 2 =
        // 50; for 400 by 400 the same scale leaves 100 spare rows, 50 above and 50 below.
        QTest::newRow("500x300") << QSize(500, 300) << QRect(50, 0, 400, 300);
        QTest::newRow("400x300 fills") << QSize(400, 300) << QRect(0, 0, 400, 300);
        QTest::newRow("400x400") << QSize(400, 400) << QRect(0, 50, 400, 300);
    }
    void slideIsFittedCentredWithBlackBars()
    {
        QFETCH(QSize, area);
        QFETCH(QRect, picture);
        // The computed rectangle is checked first, then the real painting on a white image, so
        // both the geometry and the bars are covered.
        QCOMPARE(HelpDisplay::targetRect(QSize(640, 480), area), QRectF(picture));

        HelpDisplay display;
        display.resize(area);
        display.setSlide(writeSolidPicture(QStringLiteral("red.png"), QSize(640, 480), Qt::red));
        QImage image(area, QImage::Format_RGB32);
        image.fill(Qt::white);
        display.render(&image);
        const auto isRed = [&image](int x, int y) { return image.pixelColor(x, y) == QColor(Qt::red); };
        const auto isBlack = [&image](int x, int y) { return image.pixelColor(x, y) == QColor(Qt::black); };
        // Pixels one inside the corners avoid the smoothed edge; pixels two outside must be the
        // black bar, checked only on the sides where a bar exists.
        QVERIFY(isRed(picture.left() + 1, picture.top() + 1));
        QVERIFY(isRed(picture.right() - 1, picture.bottom() - 1));
        if (picture.left() > 0) {
            QVERIFY(isBlack(picture.left() - 2, area.height() / 2));
            QVERIFY(isBlack(picture.right() + 2, area.height() / 2));
        }
        if (picture.top() > 0)
            QVERIFY(isBlack(area.width() / 2, picture.top() - 2));
    }

    void unreadablePictureLeavesTheAreaBlack()
    {
        HelpDisplay display;
        display.resize(100, 80);
        display.setSlide(QStringLiteral("no-such-picture.jpg"));
        QImage image(display.size(), QImage::Format_RGB32);
        image.fill(Qt::white);
        display.render(&image);
        // A missing file still paints the area black instead of leaving the white background.
        QCOMPARE(image.pixelColor(50, 40), QColor(Qt::black));
    }

    void everyLanguageHasItsTwelveSlides_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("set");
        // ru_RU uses the ru set through its language part, and an unknown or empty code falls back
        // to en; every set holds 12 pictures of 640 by 480.
        QTest::newRow("en") << "en" << "en";
        QTest::newRow("de") << "de" << "de";
        QTest::newRow("ru_RU") << "ru_RU" << "ru";
        QTest::newRow("unknown falls back") << "fr" << "en";
        QTest::newRow("empty falls back") << "" << "en";
    }
    void everyLanguageHasItsTwelveSlides()
    {
        QFETCH(QString, code);
        QFETCH(QString, set);
        const QStringList slides = App::defaultIntroductionSlides(code);
        QCOMPARE(slides.size(), 12);
        for (const QString &slide : slides) {
            QVERIFY2(slide.startsWith(QStringLiteral(":/slides/") + set + QLatin1Char('/')), qPrintable(slide));
            QCOMPARE(QImageReader(slide).size(), QSize(640, 480));
        }
    }

    void slideShowAdvancesWrapsAndStopsOnAClick()
    {
        HelpDialog dialog;
        const QStringList slides = App::defaultIntroductionSlides();
        QCOMPARE(slides.size(), 12);
        for (const QString &slide : slides) {
            // Every default slide must load, so a broken resource fails here.
            QVERIFY2(!QPixmap(slide).isNull(), qPrintable(slide));
            dialog.addSlide(slide);
        }
        HelpViewArea *area = dialog.viewArea();
        const QList<QAbstractButton *> buttons = area->buttonGroup()->buttons();
        QCOMPARE(buttons.size(), 12);
        const int first = buttons.first()->text().toInt();
        // The buttons carry consecutive numbers, which need not start at 1, as the next test
        // shows.
        QCOMPARE(buttons.last()->text().toInt(), first + 11);
        // Nothing is shown until the dialog opens.
        QVERIFY(area->display()->slide().isEmpty());

        dialog.show();
        // Opening starts the 4-second timer on the first slide.
        QVERIFY(area->timer()->isActive());
        QCOMPARE(area->timer()->interval(), 4000);
        QCOMPARE(area->buttonGroup()->checkedButton(), buttons.first());
        QCOMPARE(area->display()->slide(), slides.first());

        // From the eleventh slide, next shows the twelfth and then wraps to the first, checking
        // its button too.
        buttons.at(10)->setChecked(true);
        area->slotShowNextSlide();
        QCOMPARE(area->display()->slide(), slides.at(11));
        area->slotShowNextSlide();
        QCOMPARE(area->buttonGroup()->checkedButton(), buttons.first());
        QCOMPARE(area->display()->slide(), slides.first());

        // Clicking a number shows that slide and stops the automatic advance; opening the dialog
        // again restarts the timer but keeps the chosen slide.
        QTest::mouseClick(buttons.at(6), Qt::LeftButton);
        QCOMPARE(area->display()->slide(), slides.at(6));
        QVERIFY(!area->timer()->isActive());

        dialog.hide();
        dialog.show();
        QVERIFY(area->timer()->isActive());
        QCOMPARE(area->display()->slide(), slides.at(6));
    }

    void secondAreaNumbersOnFromTheFirst()
    {
        HelpViewArea one;
        one.addSlide(QStringLiteral("a.png"));
        HelpViewArea two;
        two.addSlide(QStringLiteral("b.png"));
        // Button numbers continue across areas: the second area's first number is one above the
        // first area's.
        QCOMPARE(two.buttonGroup()->buttons().first()->text().toInt(),
                 one.buttonGroup()->buttons().first()->text().toInt() + 1);
    }

    void neverShowIsStoredAndEndsTheStartUpOffer()
    {
        HelpDialog dialog;
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Orvanta2 Introduction"));
        QVERIFY(HelpDialog::isShowOnStartAvailable());
        dialog.show();
        QVERIFY(dialog.neverShowButton()->isVisible());
        // Never Show accepts the dialog and ends the start-up offer; when the dialog is shown
        // again the button is gone.
        QTest::mouseClick(dialog.neverShowButton(), Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(!HelpDialog::isShowOnStartAvailable());
        dialog.show();
        QVERIFY(!dialog.neverShowButton()->isVisible());
        // Either the slide show does not run on reopening or there is nothing to show.
        QVERIFY(!dialog.viewArea()->timer()->isActive() || dialog.viewArea()->buttonGroup()->buttons().isEmpty());
    }

    void closeAndEscapeRejectAndStoreNothing()
    {
        HelpDialog dialog;
        dialog.show();
        // Escape and the close answer both reject.
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        dialog.show();
        TestSupport::DialogAnswers answers({HelpDialog::CloseAnswer});
        QCOMPARE(dialog.exec(), int(QDialog::Rejected));
        QVERIFY(HelpDialog::isShowOnStartAvailable());
        // The sentinel default tells an absent key from a stored false, so this proves nothing was
        // written.
        QCOMPARE(app()->settingsValue(QStringLiteral("NeverShowItAgain"), QStringLiteral("unset")).toString(),
                 QStringLiteral("unset"));
    }

    // An introduction that opened before its slides were handed over (early
    // in start-up) shows them on every later opening, Help -> Introduction
    // among them; one that had its slides is the same dialog again.
    void introductionOpenedBeforeItsSlidesShowsThemLater_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("later");
        // Rows give the slide count at the first and at the second opening; the test expects the
        // dialog to be replaced only when the two counts differ.
        QTest::newRow("opened before any slides were set") << 0 << 12;
        QTest::newRow("twelve, and twelve again") << 12 << 12;
        QTest::newRow("none, and none yet") << 0 << 0;
    }

    void introductionOpenedBeforeItsSlidesShowsThemLater()
    {
        QFETCH(int, first);
        QFETCH(int, later);
        delete app()->helpDialog();
        // Deletes the dialog at the end, even after a failed check, so the next test builds its
        // own.
        const auto cleanUp = qScopeGuard([] { delete app()->helpDialog(); });
        TestSupport::DialogAnswers answers({HelpDialog::CloseAnswer, HelpDialog::CloseAnswer});
        app()->setIntroductionSlides(App::defaultIntroductionSlides().mid(0, first));
        // Each help opening is answered with close by the stored answers.
        app()->slotHelp();
        QPointer<HelpDialog> firstDialog = app()->helpDialog();
        QVERIFY(firstDialog);
        QCOMPARE(firstDialog->viewArea()->buttonGroup()->buttons().size(), first);

        app()->setIntroductionSlides(App::defaultIntroductionSlides().mid(0, later));
        app()->slotHelp();
        QCOMPARE(answers.asked().size(), 2);
        HelpViewArea *area = app()->helpDialog()->viewArea();
        QCOMPARE(area->buttonGroup()->buttons().size(), later);
        if (later > 0) {
            // Starting the show by hand puts the first default slide on the display.
            area->slotStartSlideShow();
            QCOMPARE(area->display()->slide(), App::defaultIntroductionSlides().first());
        }
        QCOMPARE(app()->helpDialog() == firstDialog, first == later);
    }

    void helpIsBuiltOnceAndOfferedOnlyWhenWanted()
    {
        TestSupport::DialogAnswers answers({HelpDialog::CloseAnswer, HelpDialog::CloseAnswer});
        app()->setIntroductionSlides(App::defaultIntroductionSlides().mid(0, 3));
        app()->showHelpOnStart();
        // The start-up offer opens later, so the test polls for its one question.
        QTRY_COMPARE_WITH_TIMEOUT(answers.asked().size(), 1, 2000);
        HelpDialog *dialog = app()->helpDialog();
        QVERIFY(dialog);
        QCOMPARE(dialog->viewArea()->buttonGroup()->buttons().size(), 3);

        app()->setIntroductionSlides(App::defaultIntroductionSlides());
        app()->slotHelp();
        // Asking for help again reuses the dialog built with three slides, even though twelve are
        // set now.
        QCOMPARE(app()->helpDialog(), dialog);
        QCOMPARE(dialog->viewArea()->buttonGroup()->buttons().size(), 3);
        QCOMPARE(answers.asked().size(), 2);

        app()->setSettingsValue(QStringLiteral("NeverShowItAgain"), true);
        app()->showHelpOnStart();
        // With NeverShowItAgain stored, the start-up offer asks nothing within 700 ms.
        QTest::qWait(700);
        QCOMPARE(answers.asked().size(), 2);
    }
};

ORVANTA_APP_TEST_MAIN(TestReminders)
#include "tst_reminders.moc"
