// The main window: its widget tree, menu panel row, dock and tabs, actions
// and menus, the connections between the panes (seen in the work area's state),
// the settings dialog built once, the language switch and the commands that
// open windows or pages.

#include "widgets/App.h"

#include "app/MainWidget.h"
#include "app/Orvanta.h"
#include "app/OV1MigrationDlg.h"
#include "app/WebDialog.h"
#include "browser/CompositeBrowser.h"

#include "chart/CandlesExpertPanel.h"
#include "chart/ChartResources.h"
#include "chart/ChartView.h"
#include "chart/IndicatorLayer.h"
#include "chart/IndicatorView.h"
#include "chart/RunningBoardContainer.h"
#include "chart/ViewsContainer.h"
#include "data/Informator.h"
#include "indicators/IndicatorFactory.h"
#include "indicators/IndicatorFactoryWidget.h"
#include "scripting/ScriptEditorParameters.h"
#include "scripting/ScriptEditorSettings.h"

#include "widgets/SettingsDialog.h"
#include "widgets/TranslationsManager.h"

#include "WebFixtureServer.h"
#include "support/DialogAnswers.h"
#include "support/MessageLog.h"
#include "support/TestMain.h"
#include "support/UrlCatcher.h"

#include <QAction>
#include <QDesktopServices>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTabWidget>

using QVWidgets::App;

// Qt Test runs the private slots in the order they are declared, and most of them share the one
// window built in initTestCase. State that one test leaves behind is therefore what the next test
// starts from: the full-screen button, the work area's reader, the settings dialog and the
// language.
class TestMainWindow : public QObject
{
    Q_OBJECT

private:
    // Built once in initTestCase and deleted in cleanupTestCase. Tests that need a throwaway
    // window build their own MainWidget instead, so they do not disturb this one.
    MainWidget *m_pMain = nullptr;
    // Obtained from m_pMain->mainWindow(). It is never deleted on its own: cleanupTestCase deletes
    // only m_pMain.
    Orvanta *m_pWindow = nullptr;
    // Registered for the http, https, mailto and file schemes, so QDesktopServices::openUrl calls
    // land in its urls list. Tests clear urls before they make a call and then compare the list.
    TestSupport::UrlCatcher m_catcher;

    // Searches only the menu panel's descendants. The icon-source buttons that the window owns
    // directly are therefore not found here, and an unknown name yields null.
    QPushButton *button(const QString &name) const
    {
        return m_pMain->menuPanel()->findChild<QPushButton *>(name);
    }
    // Dereferences button() without a check, so the name must be one placed in the panel.
    QMenu *menuOf(const QString &buttonName) const { return button(buttonName)->menu(); }
    // Turns a menu into comparable strings. Each separator becomes "-", and every other action
    // contributes its text with accelerator ampersands kept, so a separator followed by Quit
    // yields "-", "&Quit".
    static QStringList texts(const QMenu *menu)
    {
        QStringList list;
        for (const QAction *action : menu->actions())
            list << (action->isSeparator() ? QStringLiteral("-") : action->text());
        return list;
    }

private slots:
    void initTestCase()
    {
        // Chart resources and the indicator factory are registered before the first MainWidget is
        // built.
        QVBexorView::ChartResources::registerResources();
        QVBexorView::IndicatorFactory::install();
        // Every scheme the window could open goes to m_catcher's open slot, so no page leaves the
        // process.
        for (const char *scheme : {"http", "https", "mailto", "file"})
            QDesktopServices::setUrlHandler(QLatin1String(scheme), &m_catcher, "open");
        // Shown at 1000 by 700 and waited on until exposed, so later tests that grab pixels or
        // test isVisible work on real geometry.
        m_pMain = new MainWidget;
        m_pWindow = m_pMain->mainWindow();
        m_pMain->resize(1000, 700);
        m_pMain->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_pMain));
    }

    void cleanupTestCase()
    {
        // Deleting the MainWidget takes the window with it. The handlers are removed afterwards,
        // so the catcher is no longer called.
        delete m_pMain;
        for (const char *scheme : {"http", "https", "mailto", "file"})
            QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
    }

    // Eleven widgets are placed in the row but only eight are visible. The virtual-resolution
    // button and the two template buttons are laid out but hidden.
    void panelRowShowsTheButtonsInOrder()
    {
        QCOMPARE(m_pMain->menuPanel()->objectName(), QStringLiteral("MenuPanel"));
        // The panel is capped at 32 pixels high, matching the 32 by 32 buttons; only the Menu
        // button is wider, at 48.
        QVERIFY(m_pMain->menuPanel()->maximumHeight() == 32);
        auto *row = qobject_cast<QHBoxLayout *>(m_pMain->menuPanel()->layout());
        QVERIFY(row);
        QCOMPARE(row->spacing(), 2);
        QStringList placed, visible;
        // Each layout item is expected to be a widget. A spacer or stretch item has no widget, and
        // the loop dereferences it unchecked.
        for (int i = 0; i < row->count(); ++i) {
            QWidget *widget = row->itemAt(i)->widget();
            placed << widget->objectName();
            if (widget->isVisible())
                visible << widget->objectName();
        }
        QCOMPARE(placed, QStringList({"MenuPanelMenu", "MenuPanelSettings", "MenuPanelFullScreen",
                                      "MenuPanelVirtualResolution", "MenuPanelLoadTemplate",
                                      "MenuPanelSaveTemplate", "MenuPanelWidgets", "MenuPanelHelp",
                                      "MenuPanelCommunity", "MoreApps", "RunningBoardContainer"}));
        QCOMPARE(visible, QStringList({"MenuPanelMenu", "MenuPanelSettings", "MenuPanelFullScreen",
                                       "MenuPanelWidgets", "MenuPanelHelp", "MenuPanelCommunity",
                                       "MoreApps", "RunningBoardContainer"}));
        QCOMPARE(button("MenuPanelMenu")->size(), QSize(48, 32));
        QCOMPARE(button("MenuPanelSettings")->size(), QSize(32, 32));
        QCOMPARE(button("MenuPanelSettings")->toolTip(), QStringLiteral("Settings"));
    }

    // The buttons outside the row only lend their pictures to actions: the
    // main window owns them and never shows them.
    void iconSourceButtonsAreNeverShown()
    {
        // Eight icon sources. Each must exist, be a direct child of the window rather than of the
        // panel, and be hidden; the name doubles as the failure message.
        for (const char *name : {"MenuPanelCalculator", "MenuPanelCapitalization", "MenuPanelFeedback",
                                 "MenuPanelEconomicCalendar", "MenuPanelRTCurrency", "MenuPanelCurrency",
                                 "MenuPanelNews", "MenuPanelDividendsCalendar"}) {
            auto *source = m_pWindow->findChild<QPushButton *>(QLatin1String(name));
            QVERIFY2(source, name);
            QVERIFY2(source->parent() == m_pWindow, name);
            QVERIFY2(!source->isVisible(), name);
        }
        QCOMPARE(m_pWindow->feedbackButton()->objectName(), QStringLiteral("MenuPanelFeedback"));
        // Also scans every top-level widget, so any MenuPanel-named widget that ended up without a
        // parent and shown as its own window fails too.
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            const QString name = widget->objectName();
            if (name.startsWith(QLatin1String("MenuPanel")))
                QVERIFY2(!widget->isVisible(), qPrintable(name));
        }
    }

    // What the window makes goes with it: actions, menus, buttons that never
    // show and the expert library without a tab.
    void everythingTheWindowMakesGoesWithIt()
    {
        // A second MainWidget, so deleting it leaves the shared window untouched.
        auto *main = new MainWidget;
        Orvanta *window = main->mainWindow();
        // A QPointer turns null when its object is destroyed. That is how the final loop tells
        // whether each object went with the widget.
        QList<QPointer<QObject>> made;
        for (QAction *action : window->actions())
            made << action;
        for (QMenu *menu : main->menuPanel()->findChildren<QMenu *>())
            for (QAction *action : menu->actions())
                made << action;
        for (QObject *object : std::initializer_list<QObject *>{
                 window->fullScreenAction(), window->englishAction(), window->germanAction(),
                 window->russianAction(), window->viewMenu(), window->feedbackButton(),
                 window->expertLibrary(), window->indicatorLibrary(), window->runningBoard()})
            made << object;
        // Requires more than 30 objects, so empty action or menu lists cannot let the test pass
        // vacuously.
        QVERIFY(made.size() > 30);
        for (const QPointer<QObject> &object : made)
            QVERIFY(object);
        // After deletion every pointer must be null; a survivor fails with its class name.
        delete main;
        for (const QPointer<QObject> &object : made)
            QVERIFY2(!object, object ? object->metaObject()->className() : "");
    }

    void dockHoldsTheThreeTabs()
    {
        // Docked on the left, movable and floatable. DockWidgetClosable is absent from the
        // compared feature set, so the dock cannot be closed by the user.
        QDockWidget *dock = m_pWindow->dock();
        QCOMPARE(dock->windowTitle(), QStringLiteral("Work Area"));
        QCOMPARE(m_pWindow->dockWidgetArea(dock), Qt::LeftDockWidgetArea);
        QCOMPARE(dock->allowedAreas(), Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
        QCOMPARE(dock->features(), QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
        QCOMPARE(dock->minimumWidth(), 380);
        QTabWidget *tabs = m_pWindow->dockTabs();
        // Three tabs with Browser current. Only the widgets of tabs 0 and 2 are compared with the
        // window's accessors.
        QCOMPARE(tabs->count(), 3);
        QCOMPARE(tabs->tabText(0), QStringLiteral("Browser"));
        QCOMPARE(tabs->tabText(1), QStringLiteral("Indicators"));
        QCOMPARE(tabs->tabText(2), QStringLiteral("Dazevu Duro"));
        QCOMPARE(tabs->currentIndex(), 0);
        QCOMPARE(tabs->widget(0), static_cast<QWidget *>(m_pWindow->browser()));
        QCOMPARE(tabs->widget(2), static_cast<QWidget *>(m_pWindow->candlePanel()));
        // The expert library exists (see everythingTheWindowMakesGoesWithIt) but has no tab and
        // stays hidden.
        QVERIFY(!m_pWindow->expertLibrary()->isVisible());
        QCOMPARE(m_pWindow->centralWidget(), static_cast<QWidget *>(m_pWindow->workArea()));
        QVERIFY(!m_pWindow->statusBar()->isVisible());
    }

    void scriptFoldersExistAfterConstruction()
    {
        // supportDirectory() is joined directly to the folder name, so it must end with a
        // separator.
        QVERIFY(QDir(App::supportDirectory() + "UserIndicators").exists());
        QVERIFY(QDir(App::supportDirectory() + "UserExperts").exists());
    }

    void workAreaHoldsTheFirstReader()
    {
        // The first reader is the series the work area starts with: present but holding zero
        // quotes.
        QVERIFY(!m_pWindow->firstReader().isNull());
        // &* compares the readers the handles point to, so two handles to one reader count as
        // equal.
        QCOMPARE(&*m_pWindow->workArea()->reader(), &*m_pWindow->firstReader());
        QCOMPARE(m_pWindow->firstReader()->numberOfQuotes(), 0);
    }

    // Separators appear as "-" and ampersands stay as texts() returns them. The main menu's first
    // entry is the Languages submenu.
    void menusHoldTheirEntriesInOrder_data()
    {
        QTest::addColumn<QString>("buttonName");
        QTest::addColumn<QStringList>("entries");
        QTest::newRow("main") << "MenuPanelMenu"
                              << QStringList({"&Languages", "Go to data folder", "Orvanta1-Migration...",
                                              "Tell a Friend", "&About", "-", "&Quit"});
        QTest::newRow("help") << "MenuPanelHelp"
                              << QStringList({"Help", "Introduction", "Video Tutorials", "Feedback/Bugs",
                                              "More Indicators", "Search for Updates"});
        QTest::newRow("tools") << "MenuPanelWidgets"
                               << QStringList({"C&alculator", "Cap&italization", "Economic Calendar",
                                               "Market News", "Realtime Currency Converter",
                                               "Currency Converter", "Dividends Calendar"});
    }

    void menusHoldTheirEntriesInOrder()
    {
        QFETCH(QString, buttonName);
        QFETCH(QStringList, entries);
        // menuOf dereferences the button, so each row's button must exist in the panel.
        QMenu *menu = menuOf(buttonName);
        QVERIFY(menu);
        QCOMPARE(texts(menu), entries);
    }

    void languagesAndTemplatesSubmenus()
    {
        // The main menu's first action carries the language submenu. The view menu's last action
        // carries the predefined-template submenu.
        QMenu *languages = menuOf("MenuPanelMenu")->actions().first()->menu();
        QCOMPARE(texts(languages), QStringList({"English", "German", "Russian"}));
        QMenu *view = m_pWindow->viewMenu();
        QCOMPARE(texts(view), QStringList({"Full &Screen", "Virtual Resolution", "Load &Template",
                                           "Save T&emplate", "&Predefined Templates"}));
        QCOMPARE(texts(view->actions().last()->menu()),
                 QStringList({"Trawler &Week", "Trawler &Day", "W&ork Template", "&Elder Rays",
                              "&BollingerBands"}));
    }

    void actionsCarryTheirShortcutsAndTips()
    {
        QMenu *help = menuOf("MenuPanelHelp");
        // F1 sits on the Help menu's first entry, and Ctrl+Q on the main menu's last entry, Quit.
        QCOMPARE(help->actions().first()->shortcut(), QKeySequence(Qt::Key_F1));
        QCOMPARE(m_pWindow->fullScreenAction()->shortcut(), QKeySequence("CTRL+ALT+S"));
        QVERIFY(m_pWindow->fullScreenAction()->isCheckable());
        QCOMPARE(menuOf("MenuPanelMenu")->actions().last()->shortcut(), QKeySequence("CTRL+Q"));
        QAction *calculator = menuOf("MenuPanelWidgets")->actions().first();
        QCOMPARE(calculator->statusTip(), QStringLiteral("Calculator"));
        QCOMPARE(calculator->whatsThis(), QStringLiteral("Calculator"));
        // Snapshot icons of buttons that never appear are still pictures.
        QVERIFY(!calculator->icon().isNull());
        // The calculator icon comes in 32 by 32, the German flag in 24 by 18; value(0) gives an
        // empty size if no size is available.
        QCOMPARE(calculator->icon().availableSizes().value(0), QSize(32, 32));
        QCOMPARE(m_pWindow->germanAction()->icon().availableSizes().value(0), QSize(24, 18));
        // Shortcuts of actions without a button menu act on the window.
        QStringList shortcuts;
        // The window's own actions, in order. QKeySequence::toString uses portable text by
        // default, so a shortcut set as "CTRL+ALT+S" reads "Ctrl+Alt+S".
        for (const QAction *action : m_pWindow->actions())
            shortcuts << action->shortcut().toString();
        // Ctrl+O opens the settings (see settingsShortcutOpensTheDialog) and Ctrl+Alt+S switches
        // full screen.
        QCOMPARE(shortcuts, QStringList({"Ctrl+O", "Ctrl+Alt+S", "Ctrl+Alt+V", "Ctrl+Alt+T", "Ctrl+Alt+A"}));
    }

    void fullScreenButtonTogglesAndReportsTheState()
    {
        // Each click emits showFullScreenMode with the new checked state: true on the first click,
        // false on the second. The button ends unchecked, which the next test relies on.
        QSignalSpy spy(m_pMain, &MainWidget::showFullScreenMode);
        QPushButton *full = button("MenuPanelFullScreen");
        QVERIFY(full->isCheckable() && !full->isChecked());
        QTest::mouseClick(full, Qt::LeftButton);
        QTest::mouseClick(full, Qt::LeftButton);
        QCOMPARE(spy.count(), 2);
        QCOMPARE(spy.at(0).at(0).toBool(), true);
        QCOMPARE(spy.at(1).at(0).toBool(), false);
        QVERIFY(!full->isChecked());
    }

    // The shortcut, the View menu's entry and the button are one switch.
    void fullScreenShortcutAndButtonStayInStep()
    {
        QSignalSpy spy(m_pMain, &MainWidget::showFullScreenMode);
        QPushButton *full = button("MenuPanelFullScreen");
        QAction *action = m_pWindow->fullScreenAction();
        // Starts from the unchecked state the previous test leaves.
        QVERIFY(!full->isChecked() && !action->isChecked());
        // Window shortcuts fire only while the window is active, hence the activation and the
        // wait.
        m_pMain->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_pMain));

        // The key path checks the action, which must also check the button and emit true.
        QTest::keyClick(m_pWindow, Qt::Key_S, Qt::ControlModifier | Qt::AltModifier);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.last().at(0).toBool(), true);
        QVERIFY(action->isChecked());
        QVERIFY(full->isChecked());

        // The button now switches back, not on a second time.
        QTest::mouseClick(full, Qt::LeftButton);
        // The click is the second emission and carries false, unchecking both the action and the
        // button.
        QCOMPARE(spy.count(), 2);
        QCOMPARE(spy.last().at(0).toBool(), false);
        QVERIFY(!action->isChecked());
        QVERIFY(!full->isChecked());

        // trigger() checks the action and the button again; that is the third emission. The
        // shortcut then unchecks everything as the fourth, so the spy holds 4 with false last.
        action->trigger();
        QVERIFY(full->isChecked());
        QTest::keyClick(m_pWindow, Qt::Key_S, Qt::ControlModifier | Qt::AltModifier);
        QCOMPARE(spy.count(), 4);
        QCOMPARE(spy.last().at(0).toBool(), false);
        QVERIFY(!full->isChecked());
    }

    void virtualResolutionIsRelayed()
    {
        QSignalSpy spy(m_pMain, &MainWidget::showVirtualResoltionSettings);
        // Called directly; only the relayed signal's count is checked.
        m_pWindow->slotVR();
        QCOMPARE(spy.count(), 1);
    }

    // The names of a view's indicator layers, in order.
    static QStringList layerNames(const QVBexorView::View *view)
    {
        QStringList names;
        for (const QVBexorView::IndicatorLayer *layer : view->indicatorLayers())
            names << layer->name();
        return names;
    }
    // One string per indicator pane, joining the pane's layer names with "+". A pane holding RSI
    // and EMA would give "RSI+EMA"; each pane here holds one layer.
    static QStringList paneNames(const QVBexorView::ViewsContainer *area)
    {
        QStringList names;
        for (const QVBexorView::IndicatorView *pane : area->indicatorViews())
            names << layerNames(pane).join('+');
        return names;
    }

    // Every connection between the panes, by sending each signal once and
    // looking at what the work area then shows.
    void paneConnectionsReachTheWorkArea()
    {
        QVBexorView::ViewsContainer *area = m_pWindow->workArea();
        // Closes any panes earlier tests left, so the pane list starts empty.
        area->closeIndicators();
        // Created after the close and before any emit. Only the explicit emit below may count,
        // since the total is checked to be 1 at the end.
        QSignalSpy templateChanged(area, &QVBexorView::ViewsContainer::templateChanged);
        auto *indicators = m_pWindow->indicatorLibrary();
        auto *experts = m_pWindow->expertLibrary();
        auto *panel = m_pWindow->candlePanel();
        auto *browser = m_pWindow->browser();
        auto *board = m_pWindow->runningBoard();
        // Two separate readers, so comparing addresses shows which selection won.
        QVBexorData::ReaderH fromBrowser(new QVBexorData::Reader);
        QVBexorData::ReaderH fromBoard(new QVBexorData::Reader);
        QVBexorView::CandlesPatternLayer *patterns = area->chartView()->candlesPatternLayer();

        emit area->templateChanged(); // to the main window, which does nothing
        // Both libraries feed the same area. Plain adds open panes in emission order (RSI, EMA,
        // MACD), and chart adds become layers on the price view (SMA, WMA).
        emit indicators->addIndicators({"RSI", "EMA"});
        emit indicators->addChartIndicators({"SMA"});
        emit experts->addIndicators({"MACD"});
        emit experts->addChartIndicators({"WMA"});
        QCOMPARE(paneNames(area), QStringList({"RSI", "EMA", "MACD"}));
        QCOMPARE(layerNames(area->chartView()), QStringList({"SMA", "WMA"}));
        // Script indicators are not there yet: a debug request changes nothing.
        emit indicators->debugChartIndicator("script", "A.js");
        emit indicators->debugIndicator("script", "B.js");
        emit experts->debugChartIndicator("script", "C.js");
        emit experts->debugIndicator("script", "D.js");
        QCOMPARE(paneNames(area), QStringList({"RSI", "EMA", "MACD"}));
        QCOMPARE(layerNames(area->chartView()), QStringList({"SMA", "WMA"}));

        // Each candle-panel signal is mirrored into the chart view's pattern layer.
        // showCandlePatterns is sent both ways to show the value is passed through rather than
        // fixed.
        emit panel->required({QVBexorView::CandlePattern::None});
        QCOMPARE(patterns->patternRequirements(), QList<QVBexorView::CandlePattern::Pattern>({QVBexorView::CandlePattern::None}));
        emit panel->strengthChanged(5);
        QCOMPARE(patterns->strength(), 5);
        emit panel->blendingChanged(true);
        QVERIFY(patterns->blending());
        emit panel->showCandlePatterns(true);
        QVERIFY(area->chartView()->showsCandlePatterns());
        emit panel->showCandlePatterns(false);
        QVERIFY(!area->chartView()->showsCandlePatterns());

        // The browser's selection replaces the area's reader and the reader of the first indicator
        // pane.
        emit browser->chartItemSeletected(fromBrowser);
        QCOMPARE(&*area->reader(), &*fromBrowser);
        // The new series reaches the indicators too.
        QCOMPARE(&*area->indicatorViews().first()->reader(), &*fromBrowser);
        // The flag is handed on unchanged: false disables price updates, true enables them again.
        emit browser->simulatorOff(false);
        QVERIFY(!area->priceUpdatesEnabled());
        emit browser->simulatorOff(true);
        QVERIFY(area->priceUpdatesEnabled());
        // The board's selection replaces the browser's, and a later itemsUpdated leaves it in
        // place.
        emit board->chartItemSeletected(fromBoard);
        QCOMPARE(&*area->reader(), &*fromBoard);
        emit browser->itemsUpdated();
        QCOMPARE(&*area->reader(), &*fromBoard);
        QCOMPARE(templateChanged.count(), 1);
        // The first reader outlives the replacement: only the main window
        // holds it (and this test's copy).
        const QVBexorData::ReaderH first = m_pWindow->firstReader();
        QCOMPARE(first.count(), 2);
        // Closes the panes again so later tests start with an empty area.
        area->closeIndicators();
    }

    // A quote-board update that failed is told in a box once the board's
    // wait is over; the symbol is shown as text, not markup.
    void boardFailureIsShown()
    {
        // One Ok is queued for the box.
        TestSupport::DialogAnswers answers({QMessageBox::Ok});
        // The symbol carries markup to show that it is escaped in the box.
        emit m_pWindow->runningBoard()->updateFailed("<b>X</b>", "The service did not answer.");
        // The box is not shown during the emit. asked() is still empty right after it, and
        // QTRY_COMPARE then spins the event loop until the box appears.
        QCOMPARE(answers.asked().size(), 0);
        QTRY_COMPARE(answers.asked().size(), 1);
        // The angle brackets arrive as entities, so the symbol is shown literally.
        QVERIFY(answers.asked().first().contains("&lt;b&gt;X&lt;/b&gt;"));
        QVERIFY(answers.asked().first().contains("The service did not answer."));
    }

    // The road of a symbol: the browser hands over the stored series of
    // AAPL, and the price view draws its candles.
    void browserSeriesIsDrawnOnTheChart()
    {
        const QString storage = QVBexorData::Informator::storagePath();
        QVERIFY(QDir().mkpath(storage));
        // QFile::copy does not overwrite an existing file, so any old copy is removed first.
        QFile::remove(storage + QStringLiteral("AAPL.csv"));
        QVERIFY(QFile::copy(TestSupport::sourcePath(QStringLiteral("resources/storage/AAPL.csv")),
                            storage + QStringLiteral("AAPL.csv")));
        QVBexorView::ViewsContainer *area = m_pWindow->workArea();
        area->closeIndicators();
        // Flat drawing, zoom 8 and candle mode are set before the series arrives; 3D and zoom 1
        // are restored at the end.
        area->commonData()->setThreeD(false);
        area->commonData()->setZoom(8);
        area->slotSetCandle();
        QVBexorData::ReaderH aapl(new QVBexorData::Reader);
        QVERIFY(aapl->load(QStringLiteral("AAPL")));
        emit m_pWindow->browser()->chartItemSeletected(aapl);
        QCOMPARE(&*area->reader(), &*aapl);
        // The newest bars in view.
        area->slotSetDayFrameMode();
        // A position above zero means the view has moved away from the first bar.
        QVERIFY(area->commonData()->position() > 0);

        QVBexorView::ChartView *view = area->chartView();
        QVERIFY(view->width() > 100 && view->height() > 100);
        const QImage image = view->grab().toImage();
        int up = 0;
        int down = 0;
        const QRgb upColor = area->commonData()->upCandleColor().rgb();
        const QRgb downColor = area->commonData()->downCandleColor().rgb();
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                // Alpha is forced to full on both sides, so only the RGB bytes decide a match.
                const QRgb pixel = image.pixel(x, y) | 0xff000000u;
                up += pixel == (upColor | 0xff000000u);
                down += pixel == (downColor | 0xff000000u);
            }
        }
        // Needs more than 20 pixels of each candle colour; on failure the message reports both
        // counts.
        QVERIFY2(up > 20 && down > 20, qPrintable(QStringLiteral("%1 rising, %2 falling candle pixels").arg(up).arg(down)));
        area->commonData()->setThreeD(true);
        area->commonData()->setZoom(1);
    }

    void templateEntriesAreKnownByTheirData_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QVariant>("data");
        QTest::addColumn<QString>("resource");
        // templateForAction goes by data, not by text. A moved accelerator, a translated text or
        // an empty text all resolve through the data. No data gives an empty string, and data
        // naming a resource outside the templates also gives an empty string.
        QTest::newRow("menu entry") << "Trawler &Week" << QVariant(":/Templates/TrawlerWeek.tt")
                                    << ":/Templates/TrawlerWeek.tt";
        QTest::newRow("accelerator moved by a theme") << "&Trawler Week" << QVariant(":/Templates/TrawlerWeek.tt")
                                                      << ":/Templates/TrawlerWeek.tt";
        QTest::newRow("translated text") << "Trawler &Woche" << QVariant(":/Templates/TrawlerWeek.tt")
                                         << ":/Templates/TrawlerWeek.tt";
        QTest::newRow("williams by its data") << "" << QVariant(":/Templates/Williams.tt")
                                              << ":/Templates/Williams.tt";
        QTest::newRow("the text alone is not enough") << "Trawler &Week" << QVariant() << "";
        QTest::newRow("another resource") << "x" << QVariant(":/OVStyle/simple.qss") << "";
    }

    void templateEntriesAreKnownByTheirData()
    {
        QFETCH(QString, text);
        QFETCH(QVariant, data);
        QFETCH(QString, resource);
        // A parentless action on the stack, since templateForAction is static and needs no window.
        QAction action(text, nullptr);
        action.setData(data);
        QCOMPARE(Orvanta::templateForAction(&action), resource);
    }

    void everyTemplateEntryCarriesItsTemplate()
    {
        // The view menu's last entry holds the predefined templates; their data must follow the
        // menu order.
        const QList<QAction *> entries = m_pWindow->viewMenu()->actions().last()->menu()->actions();
        QStringList resources;
        for (const QAction *action : entries)
            resources << Orvanta::templateForAction(action);
        QCOMPARE(resources, QStringList({":/Templates/TrawlerWeek.tt", ":/Templates/TrawlerDay.tt",
                                         ":/Templates/WorkTemplate.tt", ":/Templates/ElderRays.tt",
                                         ":/Templates/BollingerBands.tt"}));
        // Not an action: nothing happens.
        QSignalSpy applied(m_pWindow->workArea(), &QVBexorView::ViewsContainer::templateChanged);
        m_pWindow->slotSetTemplate();
        QCOMPARE(applied.count(), 0);
    }

    void settingsDialogIsBuiltOnceAndShownAt600By450()
    {
        // Two queued answers, one for each of the two shows below.
        TestSupport::DialogAnswers answers({0, 0});
        // Not built before the first click. This relies on no earlier test having opened the
        // settings.
        QVERIFY(!m_pWindow->settingsDialog());
        QTest::mouseClick(button("MenuPanelSettings"), Qt::LeftButton);
        QVWidgets::SettingsDialog *dialog = m_pWindow->settingsDialog();
        QVERIFY(dialog);
        QCOMPARE(dialog->parent(), static_cast<QObject *>(m_pWindow));
        QCOMPARE(dialog->size(), QSize(600, 450));
        // The dialog is shrunk and shown again: the same object comes back, but 600 by 450 is
        // applied on every show.
        dialog->resize(300, 200);
        m_pWindow->slotSettings();
        QCOMPARE(m_pWindow->settingsDialog(), dialog);
        QCOMPARE(dialog->size(), QSize(600, 450));
        QCOMPARE(answers.asked().size(), 2);
        // Its tabs, built on the first show: the three pages once, in order.
        dialog->show();
        QTabWidget *tabs = dialog->tabWidget();
        QVERIFY(tabs);
        QCOMPARE(tabs->count(), 3);
        QCOMPARE(tabs->tabText(0), QStringLiteral("View"));
        QCOMPARE(tabs->tabText(1), QStringLiteral("Transparency"));
        QCOMPARE(tabs->tabText(2), QStringLiteral("Script Editor"));
        QVERIFY(qobject_cast<QVBexorView::ScriptEditorSettings *>(tabs->widget(2)));
        dialog->hide();
    }

    void settingsShortcutOpensTheDialog()
    {
        // The dialog already exists from the previous test, so its title is known before the key
        // press and must be the one recorded.
        TestSupport::DialogAnswers answers({0});
        m_pMain->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_pMain));
        QTest::keyClick(m_pWindow, Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(answers.asked(), QStringList({m_pWindow->settingsDialog()->windowTitle()}));
    }

    // The Script Editor page at the dialog's 600 by 450: each colour
    // parameter's label is whole and its swatch lies inside the page,
    // its frame included.
    void scriptEditorPageShowsItsColourColumnWhole()
    {
        TestSupport::DialogAnswers answers({0});
        // The one queued answer covers this modal show. The dialog is then shown non-modally so it
        // can be measured.
        m_pWindow->slotSettings();
        QVWidgets::SettingsDialog *dialog = m_pWindow->settingsDialog();
        dialog->show();
        QTabWidget *tabs = dialog->tabWidget();
        tabs->setCurrentIndex(2);
        auto *page = qobject_cast<QVBexorView::ScriptEditorSettings *>(tabs->widget(2));
        QVERIFY(page);
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        // Lets the layout settle after the show and the tab switch before geometries are read.
        QApplication::processEvents();
        const QRect inside = page->rect();
        QStringList cut;
        // Each visible descendant of the parameters widget is mapped into page coordinates. Any
        // rectangle that is not wholly inside the page is recorded.
        for (QWidget *child : page->parameters()->findChildren<QWidget *>()) {
            if (!child->isVisibleTo(page))
                continue;
            const QRect on(child->mapTo(page, QPoint(0, 0)), child->size());
            if (!inside.contains(on))
                cut << QString("%1 %2 at %3,%4 %5x%6 outside %7x%8")
                           .arg(child->metaObject()->className())
                           .arg(child->objectName())
                           .arg(on.x()).arg(on.y()).arg(on.width()).arg(on.height())
                           .arg(inside.width()).arg(inside.height());
            if (auto *label = qobject_cast<QLabel *>(child)) {
                // A label also counts as cut when its text's advance is wider than its contents
                // rectangle.
                const int needed = label->fontMetrics().horizontalAdvance(label->text());
                if (needed > label->contentsRect().width())
                    cut << QString("%1 needs %2, has %3").arg(label->text()).arg(needed).arg(label->contentsRect().width());
            }
        }
        // Hidden before the verdict, so the dialog is not left open when the check fails.
        dialog->hide();
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join("; ")));
    }

    void languageSwitch()
    {
        TestSupport::DialogAnswers answers({QVariant(0x400)});
        auto *manager = QVWidgets::TranslationsManager::instance();
        QCOMPARE(manager->currentLanguage(), QStringLiteral("en"));
        // The language in use: no notice, no setting.
        m_pWindow->englishAction()->trigger();
        QCOMPARE(answers.asked().size(), 0);
        // Another: stored, installed, and the user asked to restart.
        m_pWindow->germanAction()->trigger();
        // German is stored under "Language" and installed in the manager. One notice follows,
        // whose text includes the image path ":/pix/fde.bmp".
        QCOMPARE(App::theApp()->settingsValue("Language").toString(), QStringLiteral("de"));
        QCOMPARE(manager->currentLanguage(), QStringLiteral("de"));
        QCOMPARE(answers.asked().size(), 1);
        QVERIFY(answers.asked().first().contains(":/pix/fde.bmp"));
        // Texts built before the switch keep their language until a restart.
        QCOMPARE(m_pWindow->dockTabs()->tabText(0), QStringLiteral("Browser"));
        // Switches the manager back to English for later tests.
        manager->setTranslation("en");
    }

    void webPagesOpenUnderTheMakersSite_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("help");
        QTest::addColumn<QString>("tutorials");
        QTest::newRow("en") << "en" << "http://127.0.0.1:8642/tutorial/help2.0.htm"
                            << "http://127.0.0.1:8642/tutorial/";
        QTest::newRow("de") << "de" << "http://127.0.0.1:8642/de/tutorial/help2.0.htm"
                            << "http://127.0.0.1:8642/de/tutorial/";
    }

    void webPagesOpenUnderTheMakersSite()
    {
        QFETCH(QString, language);
        QFETCH(QString, help);
        QFETCH(QString, tutorials);
        // Version 2.0 gives the help page "help2.0.htm". With "en" it lies under /tutorial/, and
        // with "de" the path gains a /de segment after the site.
        QCoreApplication::setApplicationVersion("2.0");
        // The pages are caught before they leave, so a real site address is safe here.
        const QString closed = App::theApp()->settingsValue("MakerSiteUrl").toString();
        App::theApp()->setSettingsValue("MakerSiteUrl", "http://127.0.0.1:8642");
        App::theApp()->setCurrentLanguage(language);
        m_catcher.urls.clear();
        // Three URLs are opened in this order: help, tutorials and forum. The forum address,
        // /indicator/, is the same for both languages.
        m_pWindow->slotOVHelp();
        m_pWindow->slotVideoTutorials();
        m_pWindow->slotForum();
        App::theApp()->setCurrentLanguage("en");
        App::theApp()->setSettingsValue("MakerSiteUrl", closed);
        QCOMPARE(m_catcher.urls, QList<QUrl>({QUrl(help), QUrl(tutorials),
                                              QUrl("http://127.0.0.1:8642/indicator/")}));
    }

    void systemBrowserTakesOnlyWebAndMailAddresses()
    {
        const QString closed = App::theApp()->settingsValue("MakerSiteUrl").toString();
        // The file scheme is routed to the catcher too, so an empty urls list shows that the
        // window itself declines to open a file address.
        App::theApp()->setSettingsValue("MakerSiteUrl", "file:///etc");
        m_catcher.urls.clear();
        m_pWindow->slotForum();
        App::theApp()->setSettingsValue("MakerSiteUrl", closed);
        QVERIFY(m_catcher.urls.isEmpty());
    }

    void feedbackOpensTheContactPageInAWebDialog_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("page");
        // English has no language folder; German and Russian insert their code before contact.php.
        QTest::newRow("en") << "en" << "/contact/contact.php";
        QTest::newRow("de") << "de" << "/contact/de/contact.php";
        QTest::newRow("ru") << "ru" << "/contact/ru/contact.php";
    }

    // The dialog really runs, on the site given in the settings, until the
    // page it loads has been asked for.
    void feedbackOpensTheContactPageInAWebDialog()
    {
        QFETCH(QString, language);
        QFETCH(QString, page);
        WebFixtureServer site;
        QVERIFY(site.isListening());
        // The fixture server answers this path and records every request it receives.
        site.setPage(page, "<html><body>Contact</body></html>");
        const QString closed = App::theApp()->settingsValue("MakerSiteUrl").toString();
        App::theApp()->setSettingsValue("MakerSiteUrl", site.baseUrl());
        App::theApp()->setCurrentLanguage(language);

        TestSupport::DialogAnswers answers;
        QSize size;
        bool requested = false;
        // When the modal WebDialog appears, the callback records its size, waits up to 10 seconds
        // for the server to log a request, then rejects the dialog so slotFeedback returns.
        TestSupport::whenModalShows("QVWeb::WebDialog", [&](QWidget *widget) {
            size = widget->size();
            requested = QTest::qWaitFor([&site]() { return !site.requests().isEmpty(); }, 10000);
            qobject_cast<QVWeb::WebDialog *>(widget)->reject();
        });
        m_pWindow->slotFeedback();
        App::theApp()->setCurrentLanguage("en");
        App::theApp()->setSettingsValue("MakerSiteUrl", closed);

        // Nothing is queued, so the dialog really runs; asked() still records its title.
        QCOMPARE(answers.asked(), QStringList({"Orvanta2 Dialog"}));
        QCOMPARE(size, QSize(492, 458));
        QVERIFY(requested);
        // Exactly one request reaches the server, for the language's page.
        QCOMPARE(site.requests(), QStringList({page}));
    }

    void toolCommandsOpenANewWindowEachTime()
    {
        // Counts the visible top-level widgets whose class inherits the given name.
        auto count = [](const char *className) {
            int n = 0;
            for (QWidget *widget : QApplication::topLevelWidgets())
                if (widget->inherits(className) && widget->isVisible())
                    ++n;
            return n;
        };
        // Two calls give two calculator windows and two news windows: each call opens a fresh one,
        // and none is closed here.
        m_pWindow->slotCalculator();
        m_pWindow->slotCalculator();
        QCOMPARE(count("QVBexorBrowser::Calculator"), 2);
        m_pWindow->slotCapitalization();
        QCOMPARE(count("QVBexorBrowser::Capitalization"), 1);
        m_pWindow->slotNews();
        m_pWindow->slotNews();
        QCOMPARE(count("QVBexorBrowser::DukascopyWidget"), 2);
        // Every calculator window is capped at 150 pixels wide.
        for (QWidget *widget : QApplication::topLevelWidgets())
            if (widget->inherits("QVBexorBrowser::Calculator"))
                QVERIFY(widget->maximumWidth() == 150);
    }

    void loadHandsTheChosenFileToTheWorkArea()
    {
        QVBexorView::ViewsContainer *area = m_pWindow->workArea();
        // The address of the current reader, to tell whether a load replaced it.
        const QVBexorData::Reader *before = &*area->reader();
        {
            // An empty answer stands for a cancelled file dialog, which leaves the reader
            // untouched. The block ends the answers before the next set is made.
            TestSupport::DialogAnswers answers({QString()});
            m_pWindow->slotLoad();
        }
        QCOMPARE(&*area->reader(), before);
        // The symbol comes from the file's base name, ABC. The two data rows, newest first, give 2
        // quotes.
        const QString path = QDir::currentPath() + QStringLiteral("/series/ABC.csv");
        QVERIFY(TestSupport::writeFile(path, "Date,Open,High,Low,Close,Volume,Adj Close\n"
                                             "2024-01-03,11,12,10,11.5,200,0.00\n"
                                             "2024-01-02,10,11,9,10.5,100,0.00"));
        TestSupport::DialogAnswers answers({path});
        m_pWindow->slotLoad();
        QVERIFY(&*area->reader() != before);
        QCOMPARE(area->reader()->numberOfQuotes(), 2);
        QCOMPARE(area->reader()->symbol(), QStringLiteral("ABC"));
    }

    void migrationGetsTheBrowser()
    {
        // Nothing queued: the dialog really runs, and is looked at and closed.
        TestSupport::DialogAnswers answers;
        QObject *given = nullptr;
        QObject *parent = nullptr;
        // The callback reads the dialog's browser and parent, then rejects it so slotOV1Migration
        // returns.
        TestSupport::whenModalShows("OV1MigrationDlg", [&](QWidget *widget) {
            auto *dialog = qobject_cast<OV1MigrationDlg *>(widget);
            given = dialog->browser();
            parent = dialog->parent();
            dialog->reject();
        });
        m_pWindow->slotOV1Migration();
        QVERIFY(m_pWindow->browser());
        QCOMPARE(given, static_cast<QObject *>(m_pWindow->browser()));
        QCOMPARE(parent, static_cast<QObject *>(m_pWindow));
        // Nothing was queued, so the dialog really ran; only its title is recorded.
        QCOMPARE(answers.asked(), QStringList({"Orvanta1 Migration Assistant"}));
    }
};

ORVANTA_APP_TEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
