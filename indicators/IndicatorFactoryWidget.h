// QVBexorView::IndicatorFactoryWidget: the indicator library window.
//
// A main window bound to one script folder. Its list shows what the user can
// put on a chart, the built-in indicators and the scripts of the folder as
// the indicator factory lists them, each with its display name; the user
// adds the selected names to the chart (addIndicators: each in a new pane;
// addChartIndicators: onto the price view), drags them onto a view, makes a
// new script from a template, edits, deletes and lists the scripts again.
// The script editor sits in a dock beneath the list; it comes from the
// scripting library through makeScriptEditor() and is joined by the names of
// its signals and slots, so a place-holder editor simply joins nothing. The
// window relays the editor's add and debug signals as its own.
//
// Buttons and context-menu entries follow the selection: adding needs a
// selection, editing exactly one ".js" script, deleting exactly one script
// (".js" or ".bin"); New, More Indicators and Refresh are always there.
//
// ExpertsWidget is the same window over the experts' folder, listing the
// expert scripts alone.
// GUI thread only.
#pragma once

#include <QMainWindow>
#include <QString>
#include <QStringList>
#include <QTreeWidget>

class QAction;
class QContextMenuEvent;
class QDockWidget;
class QMenu;
class QPushButton;

namespace QVBexorView {

// The library's list. Its class marks a drag as one of indicator names: a
// view takes such a drop only from this list.
class IndicatorFactoryTreeWidget : public QTreeWidget
{
    Q_OBJECT

public:
    explicit IndicatorFactoryTreeWidget(QWidget *parent = nullptr);
};

class IndicatorFactoryWidget : public QMainWindow
{
    Q_OBJECT

public:
    // Creates `location` (one level) when it is missing and lists it.
    explicit IndicatorFactoryWidget(const QString &location, QWidget *parent = nullptr);
    ~IndicatorFactoryWidget() override;

    // The script folder, without a trailing slash.
    QString location() const { return m_strLocation; }
    bool expertsMode() const { return m_bExperts; }

    IndicatorFactoryTreeWidget *list() const { return m_pList; }
    QWidget *editor() const { return m_pEditor; }
    QDockWidget *dock() const { return m_pDock; }
    QMenu *contextMenu() const { return m_pContextMenu; }

    // The template of a new script: every "XXX" stands for the script's name.
    static QString jsTemplate();

    // The variable by which the script of the file `fileName` reaches its
    // layer, as the script engine names it: the file name less every ".js",
    // up to its first dot ("Ab.c.js" gives Ab). The template is written
    // with it.
    static QString scriptVariable(const QString &fileName);

    // Why `fileName` (the name typed, with its extension) cannot name a new
    // script, or an empty text when it can. A name may not reach another
    // folder, and its variable (scriptVariable) must be a plain script
    // identifier that is no word of the language, no global of the
    // scripting environment (IndicatorFactory::scriptEnvironmentNames and
    // what the template reaches), no name the template gives and no
    // built-in indicator's name.
    static QString scriptNameProblem(const QString &fileName);

signals:
    void addIndicators(const QStringList &names);
    void addChartIndicators(const QStringList &names);
    // The script's text first, its name second.
    void debugChartIndicator(const QString &script, const QString &name);
    void debugIndicator(const QString &script, const QString &name);

public slots:
    void slotEditorUndocked(bool floating);
    void slotMoreIndicators();
    void slotAddIndicators();
    void slotAddChartIndicators();
    void slotContextMenuActivated(QAction *action);
    // Lists the folder again.
    void slotInsertIndicators();
    void slotNew();
    void slotEdit();
    void slotDelete();
    void slotSelectionChanged();
    void slotSetDocOpacity(int value);

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;

    void createListWidget();
    void createEditor(const QString &location);
    QStringList selectedIndicators() const;
    void edit(const QString &name);
    void setExpertsMode(bool experts) { m_bExperts = experts; }

private:
    QPushButton *makeButton(const QString &objectName, const QString &toolTip);
    void setDockOpacity(int value);
    QString pathOf(const QString &name) const;

    IndicatorFactoryTreeWidget *m_pList = nullptr;
    QMenu *m_pContextMenu = nullptr;
    QWidget *m_pEditor = nullptr;

    QAction *m_pNewAction = nullptr;
    QAction *m_pEditAction = nullptr;
    QAction *m_pAddViewAction = nullptr;
    QAction *m_pAddChartAction = nullptr;
    QAction *m_pDeleteAction = nullptr;
    QAction *m_pMoreAction = nullptr;
    QAction *m_pRefreshAction = nullptr;

    QDockWidget *m_pDock = nullptr;

    QPushButton *m_pAddButton = nullptr;
    QPushButton *m_pAddChartButton = nullptr;
    QPushButton *m_pRefreshButton = nullptr;
    QPushButton *m_pEditButton = nullptr;
    QPushButton *m_pNewButton = nullptr;
    QPushButton *m_pDeleteButton = nullptr;
    QPushButton *m_pMoreButton = nullptr;

    bool m_bExperts = false;
    QString m_strLocation;
};

// The expert library window: the same window over the experts' folder,
// listing the expert scripts only.
class ExpertsWidget : public IndicatorFactoryWidget
{
    Q_OBJECT

public:
    explicit ExpertsWidget(const QString &location, QWidget *parent = nullptr);
};

} // namespace QVBexorView
