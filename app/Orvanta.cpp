/*
 * Builds the main window: a row of tool buttons on the menu panel, a left dock holding the
 * browser, the indicator library and the candle-pattern panel, and the chart views container as
 * the central widget. The constructor runs the build steps in a fixed order, because each later
 * step uses members and buttons made by an earlier one. Actions take their icons from snapshots of
 * the buttons and are triggered by those buttons' clicks. Most slots open a dialog, a tool window
 * or a page in the system browser. Full screen and virtual resolution are only emitted as signals
 * for the window that hosts this one.
 */
#include "app/Orvanta.h"

#include "app/Calculator.h"
#include "app/Capitalization.h"
#include "app/DukascopyWidget.h"
#include "app/ExternalLinks.h"
#include "app/MainWidget.h"
#include "app/OV1MigrationDlg.h"
#include "app/ShellResources.h"
#include "app/StartUp.h"
#include "app/WebDialog.h"
#include "browser/CompositeBrowser.h"

#include "chart/CandlesExpertPanel.h"
#include "chart/RunningBoardContainer.h"
#include "chart/TransparencySettings.h"
#include "chart/ViewSettings.h"
#include "chart/ViewsContainer.h"

#include "indicators/IndicatorFactoryWidget.h"
#include "scripting/ScriptEditorSettings.h"
#include "scripting/UserExpert.h"
#include "scripting/UserIndicator.h"

#include "widgets/AboutDialog.h"
#include "widgets/App.h"
#include "widgets/Common.h"
#include "widgets/CommunityButton.h"
#include "widgets/FileDialog.h"
#include "widgets/LayoutTools.h"
#include "widgets/MenuButton.h"
#include "widgets/MessageBox.h"
#include "widgets/MoreAppsButton.h"
#include "widgets/SettingsDialog.h"
#include "widgets/SystemBrowser.h"
#include "widgets/TranslationsManager.h"
#include "widgets/Updater.h"
#include "widgets/platform/Os.h"

#include <QAction>
#include <QDockWidget>
#include <QFile>
#include <QHBoxLayout>
#include <QLoggingCategory>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>

using QVWidgets::App;
using QVWidgets::Common;

// Only warnings and above are on by default, so the qCDebug output in slotLoad stays silent unless
// the category is enabled.
Q_LOGGING_CATEGORY(lcShell, "orvanta.shell", QtWarningMsg)

namespace {

// The Predefined Templates entries: untranslated texts and their templates.
struct TemplateEntry
{
    const char *text;
    const char *resource;
};
// Besides feeding the Predefined Templates menu, the table is the list templateForAction accepts.
// The texts keep their '&' mnemonics and are shown untranslated.
const TemplateEntry kTemplates[] = {
    {"Trawler &Week", ":/Templates/TrawlerWeek.tt"},
    {"Trawler &Day", ":/Templates/TrawlerDay.tt"},
    {"W&ork Template", ":/Templates/WorkTemplate.tt"},
    {"W&illiams", ":/Templates/Williams.tt"},
    {"&Elder Rays", ":/Templates/ElderRays.tt"},
    {"&BollingerBands", ":/Templates/BollingerBands.tt"},
};

// Returned without a parent; the button gets one when the panel's layout takes it or when
// iconSource gives it to the window.
QPushButton *toolButton(const QString &objectName, const QString &toolTip)
{
    auto *button = new QPushButton;
    Common::extend(button, objectName, toolTip);
    Common::applyToolButtonDetails(button);
    return button;
}

// A button that only lends its picture to an action: the window owns it,
// hidden, so that it goes with the window and never shows inside it.
template <typename Button>
Button *iconSource(Button *button, QWidget *owner)
{
    button->setParent(owner);
    button->hide();
    return button;
}

// Scaled to 24x18 regardless of the source's proportions, so every flag, and the Tell a Friend
// picture, has the same size in the menus.
QIcon flagIcon(const QString &resource)
{
    return QIcon(QPixmap(resource).scaled(24, 18, Qt::IgnoreAspectRatio, Qt::FastTransformation));
}

} // namespace

// Carries the panel buttons from createButtons to createActions and createMenus. It lives only
// during the constructor; the buttons themselves belong to their Qt parents.
struct Orvanta::Buttons
{
    QPushButton *menu = nullptr;
    QPushButton *settings = nullptr;
    QPushButton *fullScreen = nullptr;
    QPushButton *virtualResolution = nullptr;
    QPushButton *loadTemplate = nullptr;
    QPushButton *saveTemplate = nullptr;
    QPushButton *calculator = nullptr;
    QPushButton *capitalization = nullptr;
    QPushButton *feedback = nullptr;
    QPushButton *economicCalendar = nullptr;
    QPushButton *rtCurrency = nullptr;
    QPushButton *currency = nullptr;
    QPushButton *news = nullptr;
    QPushButton *dividendsCalendar = nullptr;
    QPushButton *widgets = nullptr;
    QPushButton *help = nullptr;
};

Orvanta::Orvanta(MenuPanel *panel, QWidget *parent)
    : QMainWindow(parent)
{
    // Runs ahead of every step below that reads a ":/" path.
    Shell::initResources();
    setObjectName(QStringLiteral("Orvanta"));
    // The texts below are built once, so the language goes in first.
    Shell::applyStoredLanguage();

    Common::extend(panel, QStringLiteral("MenuPanel"));
    Buttons buttons;
    // The order matters. createButtons makes m_pBoard and m_pFeedbackButton. createDock makes
    // m_pBrowser and the libraries. createWorkArea makes m_pViewsContainer. connectPanes and
    // connectReaders use all of these, createActions needs the buttons, the container and the
    // feedback button, and createMenus needs the actions.
    createButtons(panel, buttons);
    createDock();
    createWorkArea();
    connectPanes();
    Actions actions;
    createActions(buttons, actions);
    createMenus(buttons, actions);
    connectReaders();

    setCentralWidget(m_pViewsContainer);
    statusBar()->setVisible(false);
    for (QPushButton *button : {buttons.calculator, buttons.capitalization, buttons.currency,
                                buttons.dividendsCalendar})
        button->hide();
    // Keeps the dock's tabs from being squeezed below 380 pixels.
    m_pDock->setMinimumWidth(380);
}

Orvanta::~Orvanta() = default;

void Orvanta::createButtons(MenuPanel *panel, Buttons &b)
{
    auto *menu = new QVWidgets::MenuButton;
    Common::extend(menu, QStringLiteral("MenuPanelMenu"), tr("Menu"));
    menu->setFlat(true);
    // A fixed 48x32 size keeps the menu button the same size in every language and style.
    menu->setFixedHeight(32);
    menu->setFixedWidth(48);
    b.menu = menu;
    b.settings = toolButton(QStringLiteral("MenuPanelSettings"), tr("Settings"));
    b.fullScreen = toolButton(QStringLiteral("MenuPanelFullScreen"), tr("Full Screen"));
    // The button only shows the state; the full-screen action owns it and keeps it in step through
    // its toggled signal.
    b.fullScreen->setCheckable(true);
    b.fullScreen->setChecked(false);
    b.virtualResolution = toolButton(QStringLiteral("MenuPanelVirtualResolution"), tr("Virtual Resolution"));
    // Hidden, yet its action stays reachable through CTRL+ALT+V, because the window itself carries
    // that action.
    b.virtualResolution->hide();

    auto *community = new QVWidgets::CommunityButton;
    Common::extend(community, QStringLiteral("MenuPanelCommunity"), tr("Community"));
    Common::applyToolButtonDetails(community);
    Shell::setCommunityPages(community);

    b.loadTemplate = toolButton(QStringLiteral("MenuPanelLoadTemplate"), tr("Load Template"));
    // Like Save Template below, hidden on the panel but still reachable by shortcut through the
    // window's actions.
    b.loadTemplate->hide();
    b.saveTemplate = toolButton(QStringLiteral("MenuPanelSaveTemplate"), tr("Save Template"));
    b.saveTemplate->hide();
    // These buttons exist only to lend a picture and a click to their action. They stay hidden,
    // and their actions appear in the Tools menu.
    b.calculator = iconSource(toolButton(QStringLiteral("MenuPanelCalculator"), tr("Calculator")), this);
    b.capitalization =
        iconSource(toolButton(QStringLiteral("MenuPanelCapitalization"), tr("Capitalization")), this);

    // Kept as a member because the Tell a Friend action connects to its slotRecommend.
    m_pFeedbackButton = iconSource(new QVWeb::FeedbackButton, this);
    Common::extend(m_pFeedbackButton, QStringLiteral("MenuPanelFeedback"), tr("Feedback"));
    Common::applyToolButtonDetails(m_pFeedbackButton);
    m_pFeedbackButton->setFeedback(Shell::makerPage(QStringLiteral("/contact/%1/contact.php")));
    m_pFeedbackButton->setRecommend(Shell::makerPage(QStringLiteral("/%1/weiter.php")));
    b.feedback = m_pFeedbackButton;

    auto *moreApps = new QVWidgets::MoreAppsButton;
    Common::extend(moreApps, QStringLiteral("MoreApps"), tr("More Apps"));
    Common::applyToolButtonDetails(moreApps);
    moreApps->addMenuAppLink(QPixmap(QStringLiteral(":/pix/app64.png")), QStringLiteral("Orvanta Lite"),
                             QStringLiteral("OrvantaLite"), QStringLiteral("ovlite"));
    moreApps->addMenuSeparator();
    moreApps->addMenuAppLink(QPixmap(QStringLiteral(":/pix/app64.png")), QStringLiteral("Velmora Notes"),
                             QStringLiteral("VelmoraNotes"), QStringLiteral("vnotes"));

    b.economicCalendar =
        iconSource(toolButton(QStringLiteral("MenuPanelEconomicCalendar"), tr("Economic Calendar")), this);
    b.rtCurrency =
        iconSource(toolButton(QStringLiteral("MenuPanelRTCurrency"), tr("Realtime Currency Converter")), this);
    b.currency = iconSource(toolButton(QStringLiteral("MenuPanelCurrency"), tr("Currency Converter")), this);
    b.news = iconSource(toolButton(QStringLiteral("MenuPanelNews"), tr("Market News")), this);
    b.dividendsCalendar =
        iconSource(toolButton(QStringLiteral("MenuPanelDividendsCalendar"), tr("Dividends Calendar")), this);
    b.widgets = toolButton(QStringLiteral("MenuPanelWidgets"), tr("Widgets"));
    b.help = toolButton(QStringLiteral("MenuPanelHelp"), tr("Help"));
    // The running board goes at the end of the panel row; its chart selection and failures are
    // connected in connectReaders.
    m_pBoard = new QVBexorView::RunningBoardContainer;

    auto *row = QVWidgets::withMargins(new QHBoxLayout, 0, 2);
    // Left to right. The hidden buttons keep their place in the row but take no space until shown.
    for (QWidget *widget : {static_cast<QWidget *>(menu), static_cast<QWidget *>(b.settings),
                            static_cast<QWidget *>(b.fullScreen), static_cast<QWidget *>(b.virtualResolution),
                            static_cast<QWidget *>(b.loadTemplate), static_cast<QWidget *>(b.saveTemplate),
                            static_cast<QWidget *>(b.widgets), static_cast<QWidget *>(b.help),
                            static_cast<QWidget *>(community), static_cast<QWidget *>(moreApps),
                            static_cast<QWidget *>(m_pBoard)})
        row->addWidget(widget);
    // Setting the layout gives every widget in the row to the panel.
    panel->setLayout(row);
}

void Orvanta::createDock()
{
    m_pDock = new QDockWidget(tr("Work Area"), this);
    m_pDock->setObjectName(QStringLiteral("WorkAreaDock"));
    m_pDock->setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    // There is no closable feature, so the dock has no close button and cannot be lost; it can
    // only be moved or floated.
    m_pDock->setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);

    // Gets its parent when addTab puts it into the tabs.
    m_pIndicators = new QVBexorView::IndicatorFactoryWidget(QVBexorView::UserIndicator::indicatorsLocation());
    // The expert library has no tab: the window owns it, hidden.
    m_pExperts = new QVBexorView::ExpertsWidget(QVBexorView::UserExpert::expertsLocation(), this);
    m_pCandlePanel = new QVBexorView::CandlesExpertPanel;
    m_pBrowser = new QVBexorBrowser::CompositeBrowser;

    m_pTabs = new QTabWidget(m_pDock);
    m_pTabs->setObjectName(QStringLiteral("WorkAreaTabs"));
    // Each tab page becomes a child of the tab widget, which in turn belongs to the dock.
    m_pTabs->addTab(m_pBrowser, tr("Browser"));
    m_pTabs->addTab(m_pIndicators, tr("Indicators"));
    m_pExperts->setVisible(false);
    m_pTabs->addTab(m_pCandlePanel, tr("Dazevu Duro"));

    m_pDock->setWidget(m_pTabs);
    addDockWidget(Qt::LeftDockWidgetArea, m_pDock);
}

void Orvanta::createWorkArea()
{
    m_pViewsContainer = new QVBexorView::ViewsContainer;
    // The container starts with a reader of its own until the browser or the running board selects
    // a chart through slotSetReader.
    m_firstReader = QVBexorData::ReaderH(new QVBexorData::Reader);
    m_pViewsContainer->setReader(m_firstReader);
    m_pViewsContainer->hideTestWidgets();
    QVBexorView::ViewSettings::setView(m_pViewsContainer, m_pViewsContainer->commonData());
}

void Orvanta::connectPanes()
{
    using QVBexorView::ViewsContainer;
    using Library = QVBexorView::IndicatorFactoryWidget;
    using Panel = QVBexorView::CandlesExpertPanel;
    ViewsContainer *area = m_pViewsContainer;

    connect(area, &ViewsContainer::templateChanged, this, &Orvanta::slotTemplateChanged);
    // The indicator library's add and debug requests go straight to the container; nothing is kept
    // here.
    connect(m_pIndicators, &Library::addIndicators, area, &ViewsContainer::slotTriggerNewIndicatorView);
    connect(m_pIndicators, &Library::addChartIndicators, area, &ViewsContainer::slotTriggerChartIndicators);
    connect(m_pIndicators, &Library::debugChartIndicator, area, &ViewsContainer::slotDebugChartIndicator);
    connect(m_pIndicators, &Library::debugIndicator, area, &ViewsContainer::slotDebugIndicator);
    // The expert library's debug signals go to the expert slots: a debugged
    // expert runs as an expert.
    connect(m_pExperts, &Library::addIndicators, area, &ViewsContainer::slotTriggerNewIndicatorView);
    connect(m_pExperts, &Library::addChartIndicators, area, &ViewsContainer::slotTriggerChartIndicators);
    connect(m_pExperts, &Library::debugChartIndicator, area, &ViewsContainer::slotDebugChartExpert);
    connect(m_pExperts, &Library::debugIndicator, area, &ViewsContainer::slotDebugExpert);
    // The candle-pattern panel's settings likewise go straight to the container, which holds their
    // state.
    connect(m_pCandlePanel, &Panel::required, area, &ViewsContainer::slotSetCandlePatternRequirments);
    connect(m_pCandlePanel, &Panel::strengthChanged, area, &ViewsContainer::slotSetCandlePatternStrength);
    connect(m_pCandlePanel, &Panel::blendingChanged, area, &ViewsContainer::slotSetCandlePatternBlending);
    connect(m_pCandlePanel, &Panel::showCandlePatterns, area, &ViewsContainer::slotShowCandlePatterns);
}

void Orvanta::connectReaders()
{
    using QVBexorView::ViewsContainer;
    using Browser = QVBexorBrowser::CompositeBrowser;
    ViewsContainer *area = m_pViewsContainer;
    // The browser and the running board select through the same slot, so whichever picked a chart
    // last is shown.
    connect(m_pBrowser, &Browser::chartItemSeletected, area, &ViewsContainer::slotSetReader);
    // When the browser leaves the simulator, the container's price updates are turned back on.
    connect(m_pBrowser, &Browser::simulatorOff, area, &ViewsContainer::slotEnablePriceUpdates);
    connect(m_pBoard, &QVBexorView::RunningBoardContainer::chartItemSeletected, area,
            &ViewsContainer::slotSetReader);
    // The failure arrives inside the board's wait for the quotes service;
    // the box opens once that wait is over.
    connect(m_pBoard, &QVBexorView::RunningBoardContainer::updateFailed, this,
            &Orvanta::slotBoardUpdateFailed, Qt::QueuedConnection);
    // Updated browser items make the container refresh what it shows.
    connect(m_pBrowser, &Browser::itemsUpdated, area, &ViewsContainer::slotUpdate);
}

void Orvanta::createActions(const Buttons &b, Actions &actions)
{
    // Text, tool tip, then the status tip and What's This help, which are one text.
    auto make = [this](const QString &text, const QString &toolTip, const QString &status,
                       const QKeySequence &shortcut, const QIcon &icon) {
        auto *action = new QAction(this);
        action->setText(text);
        if (!shortcut.isEmpty())
            action->setShortcut(shortcut);
        action->setToolTip(toolTip);
        action->setStatusTip(status);
        action->setWhatsThis(status);
        action->setIcon(icon);
        return action;
    };
    // The icon is a picture of the button taken once, here. Later changes to the button's look do
    // not reach the action.
    auto snapshot = [](QPushButton *button) { return QIcon(button->grab()); };
    // A button click triggers the action, so the button, the menu entry and the shortcut all reach
    // the slot by one path. A null button is for actions that live only in a menu.
    auto bind = [this](QAction *action, void (Orvanta::*slot)(), QPushButton *button) {
        connect(action, &QAction::triggered, this, slot);
        if (button)
            connect(button, &QPushButton::clicked, action, &QAction::trigger);
    };

    QAction *settings = make(tr("&Settings..."), tr("Settings"), tr("Open a Settings Dialog"),
                             QKeySequence(QStringLiteral("CTRL+O")), snapshot(b.settings));
    bind(settings, &Orvanta::slotSettings, b.settings);

    m_pFullScreenAction = make(tr("Full &Screen"), tr("Full Screen"), tr("Full Screen"),
                               QKeySequence(QStringLiteral("CTRL+ALT+S")), snapshot(b.fullScreen));
    // Worked through: clicking the unchecked button checks it and emits clicked. That triggers the
    // action, which toggles to checked. toggled sets the button to checked again, which changes
    // nothing, and triggered then runs slotFullScreen, which emits true.
    m_pFullScreenAction->setCheckable(true);
    m_pFullScreenAction->setChecked(false);
    bind(m_pFullScreenAction, &Orvanta::slotFullScreen, b.fullScreen);
    // The shortcut and the View menu toggle the action alone; the checkable
    // button follows it so that both show the same state.
    connect(m_pFullScreenAction, &QAction::toggled, b.fullScreen, &QPushButton::setChecked);

    QAction *loadTemplate = make(tr("Load &Template"), tr("Load Template"), tr("Load Template"),
                                 QKeySequence(QStringLiteral("CTRL+ALT+T")), snapshot(b.loadTemplate));
    // The templates are wired to the container's own slots, so bind, which only connects Orvanta
    // slots, cannot serve here.
    connect(loadTemplate, &QAction::triggered, m_pViewsContainer, &QVBexorView::ViewsContainer::slotLoadTemplate);
    connect(b.loadTemplate, &QPushButton::clicked, loadTemplate, &QAction::trigger);
    QAction *saveTemplate = make(tr("Save T&emplate"), tr("Save Template"), tr("Save Template"),
                                 QKeySequence(QStringLiteral("CTRL+ALT+A")), snapshot(b.saveTemplate));
    connect(saveTemplate, &QAction::triggered, m_pViewsContainer, &QVBexorView::ViewsContainer::slotSaveTemplate);
    connect(b.saveTemplate, &QPushButton::clicked, saveTemplate, &QAction::trigger);

    // No shortcut: Calculator and Capitalization are reached through the Tools menu only.
    QAction *calculator = make(tr("C&alculator"), tr("Calculator"), tr("Calculator"), {}, snapshot(b.calculator));
    bind(calculator, &Orvanta::slotCalculator, b.calculator);
    QAction *capitalization = make(tr("Cap&italization"), tr("Capitalization"), tr("Capitalization"), {},
                                   snapshot(b.capitalization));
    bind(capitalization, &Orvanta::slotCapitalization, b.capitalization);

    m_pVRAction = make(tr("Virtual Resolution"), tr("Virtual Resolution"), tr("Virtual Resolution"),
                       QKeySequence(QStringLiteral("CTRL+ALT+V")), snapshot(b.virtualResolution));
    bind(m_pVRAction, &Orvanta::slotVR, b.virtualResolution);
    m_pFeedbackAction = make(tr("Feedback/Bugs"), tr("Feedback/Bugs"), tr("Feedback/Bugs"), {}, snapshot(b.feedback));
    bind(m_pFeedbackAction, &Orvanta::slotFeedback, b.feedback);
    m_pNewsAction = make(tr("Market News"), tr("Market News"), tr("Market News"), {}, snapshot(b.news));
    bind(m_pNewsAction, &Orvanta::slotNews, b.news);
    m_pDividendsCalendarAction = make(tr("Dividends Calendar"), tr("Dividends Calendar"), tr("Dividends Calendar"),
                                      {}, snapshot(b.dividendsCalendar));
    bind(m_pDividendsCalendarAction, &Orvanta::slotDividendsCalendar, b.dividendsCalendar);
    m_pCurrencyAction = make(tr("Currency Converter"), tr("Currency Converter"), tr("Currency Converter"), {},
                             snapshot(b.currency));
    bind(m_pCurrencyAction, &Orvanta::slotCurrency, b.currency);
    m_pRTCurrencyAction = make(tr("Realtime Currency Converter"), tr("Realtime Currency Converter"),
                               tr("Realtime Currency Converter"), {}, snapshot(b.rtCurrency));
    bind(m_pRTCurrencyAction, &Orvanta::slotRTCurrency, b.rtCurrency);
    m_pEconomicCalendarAction = make(tr("Economic Calendar"), tr("Economic Calendar"), tr("Economic Calendar"), {},
                                     snapshot(b.economicCalendar));
    bind(m_pEconomicCalendarAction, &Orvanta::slotEconomicCalendar, b.economicCalendar);

    // These four have no button and no icon; they appear only in the Help menu.
    m_pVideoTutorialsAction = make(tr("Video Tutorials"), tr("Video Tutorials"), tr("Video Tutorials"), {}, {});
    bind(m_pVideoTutorialsAction, &Orvanta::slotVideoTutorials, nullptr);
    m_pForumAction = make(tr("More Indicators"), tr("More Indicators"), tr("More Indicators"), {}, {});
    bind(m_pForumAction, &Orvanta::slotForum, nullptr);
    m_pUpdatesAction = make(tr("Search for Updates"), tr("Search for Updates"), tr("Search for Updates"), {}, {});
    bind(m_pUpdatesAction, &Orvanta::slotUpdates, nullptr);
    m_pIntroductionAction = make(tr("Introduction"), tr("Introduction"), tr("Introduction"), {}, {});
    bind(m_pIntroductionAction, &Orvanta::slotShowTutoarialDialog, nullptr);
    // bind gets no button here because the Help button opens its menu (set in createMenus). F1
    // alone triggers this action.
    m_pHelpAction = make(tr("Help"), tr("Help"), tr("Help"), QKeySequence(Qt::Key_F1), snapshot(b.help));
    bind(m_pHelpAction, &Orvanta::slotOVHelp, nullptr);

    // All three language actions share one slot, which tells them apart by the sender.
    m_pEnglishAction = make(tr("English"), tr("English"), tr("English"), {}, flagIcon(QStringLiteral(":/pix/fen.bmp")));
    bind(m_pEnglishAction, &Orvanta::slotLanguageChanged, nullptr);
    m_pRussianAction = make(tr("Russian"), tr("Russian"), tr("Russian"), {}, flagIcon(QStringLiteral(":/pix/fru.bmp")));
    bind(m_pRussianAction, &Orvanta::slotLanguageChanged, nullptr);
    m_pGermanAction = make(tr("German"), tr("German"), tr("German"), {}, flagIcon(QStringLiteral(":/pix/fde.bmp")));
    bind(m_pGermanAction, &Orvanta::slotLanguageChanged, nullptr);

    // flagIcon is used only for its 24x18 scaling; the picture is not a flag.
    QAction *tellAFriend = make(tr("Tell a Friend"), tr("Tell a Friend"), tr("Tell a Friend"), {},
                                flagIcon(QStringLiteral(":/pix/recommend.png")));
    // Goes to the hidden feedback button's recommend page instead of to an Orvanta slot.
    connect(tellAFriend, &QAction::triggered, m_pFeedbackButton, &QVWeb::FeedbackButton::slotRecommend);

    // Only the actions without members are handed back; the others are already kept on the window.
    actions.settings = settings;
    actions.loadTemplate = loadTemplate;
    actions.saveTemplate = saveTemplate;
    actions.calculator = calculator;
    actions.capitalization = capitalization;
    actions.tellAFriend = tellAFriend;
}

void Orvanta::createMenus(const Buttons &b, const Actions &actions)
{
    // Parented to the menu button so the menu goes away with it.
    auto *main = new QMenu(b.menu);
    main->setObjectName(QStringLiteral("MainMenu"));
    auto *languages = new QMenu(tr("&Languages"), main);
    languages->addAction(m_pEnglishAction);
    languages->addAction(m_pGermanAction);
    languages->addAction(m_pRussianAction);

    auto *help = new QMenu(tr("&Help"), main);
    help->setObjectName(QStringLiteral("HelpMenu"));
    // Order of the Help button's menu, top to bottom.
    for (QAction *action : {m_pHelpAction, m_pIntroductionAction, m_pVideoTutorialsAction,
                            m_pFeedbackAction, m_pForumAction, m_pUpdatesAction})
        help->addAction(action);
    b.help->setMenu(help);

    // Built but offered nowhere: its entries have other ways in or none.
    m_pViewMenu = new QMenu(tr("&View"), main);
    m_pViewMenu->setObjectName(QStringLiteral("ViewMenu"));
    for (QAction *action : {m_pFullScreenAction, m_pVRAction, actions.loadTemplate, actions.saveTemplate})
        m_pViewMenu->addAction(action);
    auto *templates = new QMenu(tr("&Predefined Templates"), m_pViewMenu);
    for (const TemplateEntry &entry : kTemplates) {
        const QString resource = QLatin1String(entry.resource);
        if (resource.endsWith(QLatin1String("Williams.tt")))
            continue; // a template without an entry of its own
        // The resource path travels in the action's data; slotSetTemplate reads it back through
        // templateForAction.
        QAction *action = templates->addAction(QLatin1String(entry.text), this, &Orvanta::slotSetTemplate);
        action->setData(resource);
    }
    m_pViewMenu->addMenu(templates);
    // The View menu has no button, so its actions and the Settings action sit
    // on the window itself: their shortcuts work while it is active.
    addActions({actions.settings, m_pFullScreenAction, m_pVRAction, actions.loadTemplate,
                actions.saveTemplate});

    auto *tools = new QMenu(tr("&Tools"), b.widgets);
    tools->setObjectName(QStringLiteral("ToolsMenu"));
    for (QAction *action : {actions.calculator, actions.capitalization, m_pEconomicCalendarAction,
                            m_pNewsAction, m_pRTCurrencyAction, m_pCurrencyAction, m_pDividendsCalendarAction})
        tools->addAction(action);
    // The Widgets button opens the Tools menu, the only place the hidden tool buttons' actions
    // appear.
    b.widgets->setMenu(tools);

    main->addMenu(languages);
    main->addAction(tr("Go to data folder"), this, &Orvanta::slotGotoDataFolder);
    main->addAction(tr("Orvanta1-Migration..."), this, &Orvanta::slotOV1Migration);
    main->addAction(actions.tellAFriend);
    main->addAction(tr("&About"), this, &Orvanta::slotAbout);
    main->addSeparator();
    // closeAllWindows closes every top-level window instead of quitting directly, so each one gets
    // its close event.
    main->addAction(tr("&Quit"), qApp, &QApplication::closeAllWindows, QKeySequence(QStringLiteral("CTRL+Q")));
    b.menu->setMenu(main);
}

// Returns the action's resource only when it equals a table entry, otherwise an empty string.
// Example: ":/Templates/Williams.tt" passes even though it has no menu entry, while any path not
// in kTemplates loads nothing.
QString Orvanta::templateForAction(const QAction *action)
{
    if (!action)
        return QString();
    const QString resource = action->data().toString();
    for (const TemplateEntry &entry : kTemplates)
        if (resource == QLatin1String(entry.resource))
            return resource;
    return QString();
}

void Orvanta::slotSetTemplate()
{
    // When called directly rather than from an action, sender() is null, the cast gives null and
    // nothing is loaded.
    const QString resource = templateForAction(qobject_cast<QAction *>(sender()));
    if (resource.isEmpty())
        return;
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcShell) << "no chart template" << resource;
        return;
    }
    // The whole file is read and taken as Latin-1 text before the container parses it.
    m_pViewsContainer->slotSetTemplate(QString::fromLatin1(file.readAll()));
}

void Orvanta::slotTemplateChanged()
{
}

void Orvanta::slotFullScreen()
{
    // By the time triggered arrives, the action has already toggled, so isChecked is the new
    // state. The null check covers a call made before createActions.
    if (m_pFullScreenAction)
        emit showFullScreen(m_pFullScreenAction->isChecked());
}

void Orvanta::slotVR()
{
    emit showVirtualResoltionSettings();
}

void Orvanta::slotSettings()
{
    // The dialog is built once and reused, so its pages are added only the first time.
    if (!m_pSettingsDialog) {
        m_pSettingsDialog = new QVWidgets::SettingsDialog(this);
        QVWidgets::SettingsDialog::addWidget(tr("View"), new QVBexorView::ViewSettings);
        QVWidgets::SettingsDialog::addWidget(tr("Transparency"), new QVBexorView::TransparencySettings);
        QVWidgets::SettingsDialog::addWidget(tr("Script Editor"), new QVBexorView::ScriptEditorSettings);
    }
    // Each opening resets the dialog to 600x450, whatever size the user left it at.
    m_pSettingsDialog->resize(600, 450);
    m_pSettingsDialog->exec();
}

void Orvanta::slotCalculator()
{
    // Each call opens another parentless top-level window; nothing here keeps or deletes it.
    auto *calculator = new QVBexorBrowser::Calculator;
    calculator->setMaximumWidth(150);
    calculator->raise();
    calculator->show();
}

void Orvanta::slotCapitalization()
{
    auto *capitalization = new QVBexorBrowser::Capitalization;
    capitalization->resize(150, 300);
    capitalization->setMaximumWidth(150);
    capitalization->raise();
    capitalization->show();
}

namespace {

// A new web tool window on one page; never deleted, closing hides it.
void openToolPage(void (QVBexorBrowser::DukascopyWidget::*setter)())
{
    auto *window = new QVBexorBrowser::DukascopyWidget;
    (window->*setter)();
    window->show();
}

} // namespace

void Orvanta::slotEconomicCalendar()
{
    openToolPage(&QVBexorBrowser::DukascopyWidget::setEconomicCalendar);
}

void Orvanta::slotRTCurrency()
{
    openToolPage(&QVBexorBrowser::DukascopyWidget::setRTCurrencyConveter);
}

void Orvanta::slotCurrency()
{
    openToolPage(&QVBexorBrowser::DukascopyWidget::setCurrencyConveter);
}

void Orvanta::slotNews()
{
    openToolPage(&QVBexorBrowser::DukascopyWidget::setMarketNews);
}

void Orvanta::slotDividendsCalendar()
{
    openToolPage(&QVBexorBrowser::DukascopyWidget::setDividendsCalendar);
}

void Orvanta::slotFeedback()
{
    // A modal dialog on the stack; it is destroyed when exec returns.
    QVWeb::WebDialog dialog;
    dialog.slotGo(Shell::makerPage(QStringLiteral("/contact/") + Shell::languageWord()
                                   + QStringLiteral("contact.php")));
    dialog.resize(492, 458);
    dialog.exec();
}

void Orvanta::slotVideoTutorials()
{
    QVWidgets::SystemBrowser::open(QUrl(Shell::makerPage(QStringLiteral("/") + Shell::languageWord()
                                                     + QStringLiteral("tutorial/"))));
}

void Orvanta::slotForum()
{
    QVWidgets::SystemBrowser::open(QUrl(Shell::makerPage(QStringLiteral("/indicator/"))));
}

void Orvanta::slotOVHelp()
{
    // The page name carries the application version. With version "2.1" the path ends in
    // "tutorial/help2.1.htm", after the language word.
    QVWidgets::SystemBrowser::open(QUrl(Shell::makerPage(QStringLiteral("/") + Shell::languageWord()
                                                     + QStringLiteral("tutorial/help")
                                                     + QCoreApplication::applicationVersion()
                                                     + QStringLiteral(".htm"))));
}

void Orvanta::slotUpdates()
{
    // A local updater, destroyed as soon as slotUpdate returns.
    QVWidgets::Updater updater(false);
    updater.slotUpdate();
}

void Orvanta::slotShowTutoarialDialog()
{
    App::theApp()->slotHelp();
}

void Orvanta::slotLanguageChanged()
{
    // Only the three language actions can set a code. Any other caller, or a direct call, returns
    // without changes.
    const QObject *from = sender();
    QString code;
    if (from && from == m_pEnglishAction)
        code = QStringLiteral("en");
    else if (from && from == m_pRussianAction)
        code = QStringLiteral("ru");
    else if (from && from == m_pGermanAction)
        code = QStringLiteral("de");
    else
        return;
    QVWidgets::TranslationsManager *manager = QVWidgets::TranslationsManager::instance();
    // Choosing the current language writes nothing and shows no message.
    if (code == manager->currentLanguage())
        return;
    // The choice is stored and handed to the manager, but the window's texts were built once in
    // the constructor, so the message asks for a restart.
    App::theApp()->setSettingsValue(QStringLiteral("Language"), code);
    manager->setTranslation(code);
    const QString name = QCoreApplication::applicationName();
    QVWidgets::MessageBox::information(
        this, name + tr(" Information"),
        QStringLiteral("<img border=0 src=\":/pix/f%1.bmp\"><BR>").arg(code)
            + tr("The Language is changed now.\nIn order to see the changes, please restart the ") + name);
}

void Orvanta::slotBoardUpdateFailed(const QString &symbol, const QString &reason)
{
    // Both texts are escaped because the box takes HTML, as the <BR> shows. The queued connection
    // opens it only after the board's wait is over.
    QVWidgets::MessageBox::warning(this, tr("Running Board"),
                                   tr("The quotes of \"%1\" could not be updated.").arg(symbol.toHtmlEscaped())
                                       + QStringLiteral("<BR>") + reason.toHtmlEscaped());
}

void Orvanta::slotGotoDataFolder()
{
    Os::openFolderAndSelectFile(App::supportDirectory());
}

void Orvanta::slotOV1Migration()
{
    // The browser is passed on because the migration merges the old quotes into the store through
    // it.
    OV1MigrationDlg dialog(this);
    dialog.setBrowser(m_pBrowser);
    dialog.exec();
}

void Orvanta::slotAbout()
{
    // Parented to the window and deleted right after exec returns.
    auto *about = new QVWidgets::AboutDialog(this);
    about->exec();
    delete about;
}

void Orvanta::slotLoad()
{
    // Through the program's chooser, so a waiting answer can stand in for the user.
    const QString path = QVWidgets::FileDialog::getOpenFileName(nullptr, QString(), QString(), QString());
    // A cancelled chooser returns an empty path, and nothing is loaded.
    if (path.isEmpty())
        return;
    qCDebug(lcShell) << "loading" << path;
    m_pViewsContainer->load(path);
}
