// Orvanta: the main window.
//
// The chart work area fills the centre; the dock "Work Area" beside it holds
// the stock browser, the indicator library and the candle-pattern panel in
// three tabs. The window fills the menu panel above it with the row of menu
// buttons and the running quote board, offers its commands as actions
// reached through those buttons and their menus, and joins the panes, which
// know nothing of each other, with signal-slot connections. Everything is
// built in the constructor and owned by the window or by a widget in it, so
// that it all goes with the window; afterwards the window acts only through
// its slots.
#pragma once

#include "data/Reader.h"

#include <QMainWindow>

class MenuPanel;
class QAction;
class QDockWidget;
class QMenu;
class QPushButton;
class QTabWidget;

namespace QVBexorBrowser {
class CompositeBrowser;
}
namespace QVBexorView {
class CandlesExpertPanel;
class ExpertsWidget;
class IndicatorFactoryWidget;
class RunningBoardContainer;
class ViewsContainer;
}
namespace QVWeb {
class FeedbackButton;
}
namespace QVWidgets {
class SettingsDialog;
}

class Orvanta : public QMainWindow
{
    Q_OBJECT

public:
    explicit Orvanta(MenuPanel *panel, QWidget *parent = nullptr);
    ~Orvanta() override;

    // The chart template a Predefined Templates entry stands for; empty for
    // anything that is not one of them. Entries are told apart by their
    // action data, so a changed accelerator or translation does not matter.
    static QString templateForAction(const QAction *action);

    QVBexorView::ViewsContainer *workArea() const { return m_pViewsContainer; }
    QVBexorBrowser::CompositeBrowser *browser() const { return m_pBrowser; }
    QVBexorView::CandlesExpertPanel *candlePanel() const { return m_pCandlePanel; }
    QVBexorView::IndicatorFactoryWidget *indicatorLibrary() const { return m_pIndicators; }
    QVBexorView::ExpertsWidget *expertLibrary() const { return m_pExperts; }
    QVBexorView::RunningBoardContainer *runningBoard() const { return m_pBoard; }
    QTabWidget *dockTabs() const { return m_pTabs; }
    QDockWidget *dock() const { return m_pDock; }
    QVWidgets::SettingsDialog *settingsDialog() const { return m_pSettingsDialog; }
    QVBexorData::ReaderH firstReader() const { return m_firstReader; }
    QAction *fullScreenAction() const { return m_pFullScreenAction; }
    QAction *englishAction() const { return m_pEnglishAction; }
    QAction *russianAction() const { return m_pRussianAction; }
    QAction *germanAction() const { return m_pGermanAction; }
    QMenu *viewMenu() const { return m_pViewMenu; }
    QVWeb::FeedbackButton *feedbackButton() const { return m_pFeedbackButton; }

signals:
    void showFullScreen(bool on);
    void showVirtualResoltionSettings();

public slots:
    void slotFullScreen();
    void slotAbout();
    void slotLoad();
    void slotSettings();
    void slotTemplateChanged();
    void slotCalculator();
    void slotCapitalization();
    void slotSetTemplate();
    void slotVR();
    void slotFeedback();
    void slotVideoTutorials();
    void slotForum();
    void slotUpdates();
    void slotOVHelp();
    void slotEconomicCalendar();
    void slotNews();
    void slotCurrency();
    void slotRTCurrency();
    void slotDividendsCalendar();
    void slotLanguageChanged();
    void slotShowTutoarialDialog();
    void slotGotoDataFolder();
    void slotOV1Migration();
    void slotBoardUpdateFailed(const QString &symbol, const QString &reason);

private:
    struct Buttons;
    // The actions held by no member, handed from the actions to the menus.
    struct Actions
    {
        QAction *settings = nullptr;
        QAction *loadTemplate = nullptr;
        QAction *saveTemplate = nullptr;
        QAction *calculator = nullptr;
        QAction *capitalization = nullptr;
        QAction *tellAFriend = nullptr;
    };

    void createButtons(MenuPanel *panel, Buttons &buttons);
    void createDock();
    void createWorkArea();
    void connectPanes();
    void createActions(const Buttons &buttons, Actions &actions);
    void createMenus(const Buttons &buttons, const Actions &actions);
    void connectReaders();

    QVBexorView::ViewsContainer *m_pViewsContainer = nullptr;
    QVBexorData::ReaderH m_firstReader;
    QAction *m_pVRAction = nullptr;
    QAction *m_pFeedbackAction = nullptr;
    QAction *m_pForumAction = nullptr;
    QAction *m_pUpdatesAction = nullptr;
    QAction *m_pVideoTutorialsAction = nullptr;
    QAction *m_pHelpAction = nullptr;
    QAction *m_pEconomicCalendarAction = nullptr;
    QAction *m_pDividendsCalendarAction = nullptr;
    QAction *m_pNewsAction = nullptr;
    QAction *m_pRTCurrencyAction = nullptr;
    QAction *m_pCurrencyAction = nullptr;
    QAction *m_pRussianAction = nullptr;
    QAction *m_pEnglishAction = nullptr;
    QAction *m_pGermanAction = nullptr;
    QAction *m_pIntroductionAction = nullptr;
    QAction *m_pFullScreenAction = nullptr;
    QVBexorBrowser::CompositeBrowser *m_pBrowser = nullptr;
    QVBexorView::CandlesExpertPanel *m_pCandlePanel = nullptr;
    QTabWidget *m_pTabs = nullptr;
    QVWidgets::SettingsDialog *m_pSettingsDialog = nullptr;

    // Kept for the connections and the tests; the Qt parents own them (the
    // expert library and the feedback button belong to this window, hidden).
    QVBexorView::IndicatorFactoryWidget *m_pIndicators = nullptr;
    QVBexorView::ExpertsWidget *m_pExperts = nullptr;
    QVBexorView::RunningBoardContainer *m_pBoard = nullptr;
    QVWeb::FeedbackButton *m_pFeedbackButton = nullptr;
    QDockWidget *m_pDock = nullptr;
    QMenu *m_pViewMenu = nullptr;
};
