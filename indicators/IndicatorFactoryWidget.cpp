// The indicator library window; see IndicatorFactoryWidget.h.

#include "indicators/IndicatorFactoryWidget.h"

#include "indicators/IndicatorFactory.h"
#include "indicators/ScriptEditorHook.h"

#include "data/Informator.h"
#include "widgets/Common.h"
#include "widgets/InputDialog.h"
#include "widgets/MessageBox.h"
#include "widgets/SystemBrowser.h"

#include "VTools/SettingsStore.h"
#include "VTools/WholeFile.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QIcon>
#include <QMenu>
#include <QMetaObject>
#include <QPushButton>
#include <QStyle>
#include <QUrl>
#include <QVBoxLayout>

// A static library's resources are registered only when something asks.
static void initIndicatorResources()
{
    // Q_INIT_RESOURCE cannot be used inside a namespace, so it is called from this free function
    // outside QVBexorView.
    Q_INIT_RESOURCE(indicators);
}

namespace QVBexorView {

namespace {

// Whether `object` has the signal or slot written as SIGNAL() or SLOT() does.
bool hasMember(const QObject *object, const char *member)
{
    // SIGNAL() and SLOT() put a code character before the signature, '2' for a signal. The first
    // character chooses the lookup and the rest is normalized, so "2titleChanged(QString)" looks
    // for the signal titleChanged(QString). indexOfMethod finds slots as well as other methods.
    const QByteArray signature = QMetaObject::normalizedSignature(member + 1);
    const QMetaObject *meta = object->metaObject();
    return member[0] == '2' ? meta->indexOfSignal(signature) >= 0 : meta->indexOfMethod(signature) >= 0;
}

// Connects by name when both ends have the member, so that an editor without
// it (the place-holder) is simply left out and no warning is printed.
void joinByName(const QObject *sender, const char *signal, const QObject *receiver, const char *method)
{
    // Both ends are tested because QObject::connect prints a warning when a string-based member is
    // missing.
    if (hasMember(sender, signal) && hasMember(receiver, method))
        QObject::connect(sender, signal, receiver, method);
}

bool isJsScript(const QString &name)
{
    // This matches ".js" anywhere in the name, not only at its end. slotInsertIndicators tests it
    // before isBinScript, so a name holding both gets the script icon.
    return name.contains(QLatin1String(".js"));
}

bool isBinScript(const QString &name)
{
    return name.contains(QLatin1String(".bin"));
}

// Whether a global of the scripting environment goes by `name`: the script's
// variable is set beside them and would hide it, so that the script, or the
// template's first line that reaches it, would meet the layer instead. The
// scripting library reads the names from an engine set up as a script's;
// the template's own needs, and the values the language keeps, are known
// here as well.
bool isEnvironmentName(const QString &name)
{
    // The fixed names are those the template itself uses (Shared, DrawStyle, Array) plus globals
    // of the language. The rest come from the installed script support, and none are added when no
    // support is installed.
    static const QStringList known = {"Shared", "DrawStyle", "Array", "eval", "undefined", "NaN", "Infinity"};
    return known.contains(name) || IndicatorFactory::scriptEnvironmentNames().contains(name);
}

// The names of the functions the program calls in a script (the template
// writes the first two; the sample scripts all four) and of the template's
// locals: a script's variable of such a name would be replaced by the
// function, or hide the layer inside it.
bool isTemplateName(const QString &name)
{
    // init, start, draw and deinit are the script's functions, and num and i are the locals that
    // the template's start() declares.
    static const QStringList names = {"init", "start", "draw", "deinit", "num", "i"};
    return names.contains(name);
}

} // namespace

IndicatorFactoryTreeWidget::IndicatorFactoryTreeWidget(QWidget *parent)
    : QTreeWidget(parent)
{
}

IndicatorFactoryWidget::IndicatorFactoryWidget(const QString &location, QWidget *parent)
    : QMainWindow(parent)
    , m_strLocation(location)
{
    // The function-local static runs initIndicatorResources once per process, however many windows
    // are built.
    static const bool resources = (initIndicatorResources(), true);
    Q_UNUSED(resources)
    while (m_strLocation.size() > 1 && m_strLocation.endsWith(QLatin1Char('/')))
        m_strLocation.chop(1);
    // The loop above trims trailing slashes but keeps a lone "/", so "/data/ind//" becomes
    // "/data/ind" and pathOf() joins with one slash. QDir::mkdir makes only the last level of the
    // path.
    if (!QDir(m_strLocation).exists())
        QDir().mkdir(m_strLocation);

    QVWidgets::Common::extend(this, QStringLiteral("IndicatorFactory"));
    // The list, its buttons and its menu are built and filled here, before the editor exists.
    createListWidget();

    m_pDock = new QDockWidget(tr("Indicator Editor"), this);
    m_pDock->setObjectName(QStringLiteral("IndicatorEditorDock"));
    // Without DockWidgetClosable the title bar offers no close button, so the editor's hideDoc
    // signal is what hides the dock.
    m_pDock->setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    m_pDock->setAllowedAreas(Qt::TopDockWidgetArea | Qt::BottomDockWidgetArea);
    // The editor must exist before setWidget and the links below.
    createEditor(m_strLocation);
    m_pDock->setWidget(m_pEditor);
    addDockWidget(Qt::BottomDockWidgetArea, m_pDock);

    // Linked by name because the editor comes from makeScriptEditor and its class is not known
    // here. An editor without a member simply loses that link.
    joinByName(m_pEditor, SIGNAL(titleChanged(QString)), m_pDock, SLOT(setWindowTitle(QString)));
    joinByName(m_pEditor, SIGNAL(hideDoc()), m_pDock, SLOT(hide()));
    joinByName(m_pEditor, SIGNAL(opacity(int)), this, SLOT(slotSetDocOpacity(int)));
    joinByName(m_pDock, SIGNAL(topLevelChanged(bool)), m_pEditor, SLOT(slotShowSlider(bool)));
    // When the dock floats, the stored opacity is applied; see slotEditorUndocked.
    connect(m_pDock, &QDockWidget::topLevelChanged, this, &IndicatorFactoryWidget::slotEditorUndocked);
}

IndicatorFactoryWidget::~IndicatorFactoryWidget() = default;

QPushButton *IndicatorFactoryWidget::makeButton(const QString &objectName, const QString &toolTip)
{
    // Made without parent; the layout in createListWidget reparents it when the layout is set on
    // the central widget.
    auto *button = new QPushButton;
    QVWidgets::Common::applyToolButtonDetails(button);
    QVWidgets::Common::extend(button, objectName, toolTip);
    return button;
}

void IndicatorFactoryWidget::createListWidget()
{
    auto *central = new QWidget(this);

    m_pList = new IndicatorFactoryTreeWidget(central);
    m_pList->setObjectName(QStringLiteral("IndicatorFactoryList"));
    m_pList->setRootIsDecorated(false);
    m_pList->setHeaderLabels({tr("Name"), tr("Full Name")});
    // With sorting on, the list shows names ordered by the Name column, not in the factory's
    // order.
    m_pList->setSortingEnabled(true);
    m_pList->sortByColumn(0, Qt::AscendingOrder);
    m_pList->setDragDropMode(QAbstractItemView::DragDrop);
    m_pList->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // With extended selection, several names can be selected. The add actions pass all of them,
    // while edit and delete act on one.
    m_pList->setSelectionMode(QAbstractItemView::ExtendedSelection);

    m_pAddButton = makeButton(QStringLiteral("IndicatorFactoryA"), tr("Add"));
    m_pAddChartButton = makeButton(QStringLiteral("IndicatorFactoryAC"), tr("Add to price view / chart"));
    m_pRefreshButton = makeButton(QStringLiteral("IndicatorFactoryR"), tr("Refresh"));
    m_pEditButton = makeButton(QStringLiteral("IndicatorFactoryE"), tr("Edit"));
    m_pNewButton = makeButton(QStringLiteral("IndicatorFactoryN"), tr("New Indicator"));
    m_pDeleteButton = makeButton(QStringLiteral("IndicatorFactoryD"), tr("Delete"));
    m_pMoreButton = makeButton(QStringLiteral("IndicatorFactoryMI"), tr("More Indicators"));
    connect(m_pAddButton, &QPushButton::clicked, this, &IndicatorFactoryWidget::slotAddIndicators);
    connect(m_pAddChartButton, &QPushButton::clicked, this, &IndicatorFactoryWidget::slotAddChartIndicators);
    connect(m_pRefreshButton, &QPushButton::clicked, this, &IndicatorFactoryWidget::slotInsertIndicators);
    connect(m_pEditButton, &QPushButton::clicked, this, &IndicatorFactoryWidget::slotEdit);
    connect(m_pNewButton, &QPushButton::clicked, this, &IndicatorFactoryWidget::slotNew);
    connect(m_pDeleteButton, &QPushButton::clicked, this, &IndicatorFactoryWidget::slotDelete);
    connect(m_pMoreButton, &QPushButton::clicked, this, &IndicatorFactoryWidget::slotMoreIndicators);

    connect(m_pList, &QTreeWidget::itemDoubleClicked, this, &IndicatorFactoryWidget::slotAddIndicators);
    connect(m_pList, &QTreeWidget::itemSelectionChanged, this, &IndicatorFactoryWidget::slotSelectionChanged);

    m_pContextMenu = new QMenu(this);
    m_pNewAction = m_pContextMenu->addAction(tr("&New Indicator"));
    m_pMoreAction = m_pContextMenu->addAction(tr("&More Indicators"));
    m_pEditAction = m_pContextMenu->addAction(tr("&Edit"));
    m_pAddViewAction = m_pContextMenu->addAction(tr("&Add View"));
    m_pAddChartAction = m_pContextMenu->addAction(tr("A&dd to price view / chart"));
    m_pDeleteAction = m_pContextMenu->addAction(tr("&Delete"));
    m_pRefreshAction = m_pContextMenu->addAction(tr("&Refresh"));
    connect(m_pNewAction, &QAction::triggered, this, &IndicatorFactoryWidget::slotNew);
    connect(m_pMoreAction, &QAction::triggered, this, &IndicatorFactoryWidget::slotMoreIndicators);
    connect(m_pAddViewAction, &QAction::triggered, this, &IndicatorFactoryWidget::slotAddIndicators);
    connect(m_pAddChartAction, &QAction::triggered, this, &IndicatorFactoryWidget::slotAddChartIndicators);
    connect(m_pDeleteAction, &QAction::triggered, this, &IndicatorFactoryWidget::slotDelete);
    connect(m_pRefreshAction, &QAction::triggered, this, &IndicatorFactoryWidget::slotInsertIndicators);
    // Edit is the one entry that goes through the menu's own report.
    connect(m_pContextMenu, &QMenu::triggered, this, &IndicatorFactoryWidget::slotContextMenuActivated);

    // Filling the list calls slotSelectionChanged, which reads every button and action, so all of
    // them are made above.
    slotInsertIndicators();

    auto *buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 0, 0, 0);
    for (QPushButton *button : {m_pNewButton, m_pMoreButton, m_pDeleteButton, m_pEditButton, m_pAddButton,
                                m_pAddChartButton, m_pRefreshButton})
        buttons->addWidget(button);
    auto *column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->addLayout(buttons);
    column->addWidget(m_pList);
    setCentralWidget(central);

    // Sets the controls for the list as it now stands, with nothing selected.
    slotSelectionChanged();
}

void IndicatorFactoryWidget::createEditor(const QString &location)
{
    // The editor may lack any of the signals below. joinByName then skips that link without a
    // warning.
    m_pEditor = makeScriptEditor(location, this);
    // A compiled script shows up in the list at once.
    joinByName(m_pEditor, SIGNAL(compileDone()), this, SLOT(slotInsertIndicators()));
    // The editor's requests are passed on signal to signal as this window's own signals, with the
    // same arguments.
    joinByName(m_pEditor, SIGNAL(addIndicators(QStringList)), this, SIGNAL(addIndicators(QStringList)));
    joinByName(m_pEditor, SIGNAL(addChartIndicators(QStringList)), this, SIGNAL(addChartIndicators(QStringList)));
    joinByName(m_pEditor, SIGNAL(debugChartIndicator(QString, QString)), this,
               SIGNAL(debugChartIndicator(QString, QString)));
    joinByName(m_pEditor, SIGNAL(debugIndicator(QString, QString)), this, SIGNAL(debugIndicator(QString, QString)));
}

QString IndicatorFactoryWidget::pathOf(const QString &name) const
{
    // m_strLocation carries no trailing slash (see the constructor), so "Moon.js" becomes the
    // folder followed by "/Moon.js".
    return m_strLocation + QLatin1Char('/') + name;
}

void IndicatorFactoryWidget::slotInsertIndicators()
{
    // Clearing drops the selection. The fresh listing also refreshes what
    // IndicatorFactory::create() knows of the scripts.
    m_pList->clear();
    const QStringList names = m_bExperts ? IndicatorFactory::availableExperts() : IndicatorFactory::availableIndicators();
    for (const QString &name : names) {
        auto *item = new QTreeWidgetItem(QStringList{name, IndicatorFactory::fullName(name)});
        // A file put into the folder by hand may carry a name no script can
        // write, or one a fetched built-in indicator takes over; it is
        // listed, since it may not need to, but marked.
        QString problem;
        // Only script files are checked; a built-in's name has no extension and no file.
        if (isJsScript(name) || isBinScript(name)) {
            const QString variable = scriptVariable(name);
            problem = IndicatorFactory::scriptVariableProblem(variable);
            // The clash is checked only when the name is otherwise sound, so the tooltip carries a
            // single message.
            if (problem.isEmpty())
                problem = IndicatorFactory::scriptVariableClash(variable);
        }
        // A warning icon replaces the type icon. Otherwise .js is tested first, so a name holding
        // both extensions gets the script icon.
        if (!problem.isEmpty()) {
            item->setIcon(0, style()->standardIcon(QStyle::SP_MessageBoxWarning));
            item->setToolTip(0, problem);
            item->setToolTip(1, problem);
        } else if (isJsScript(name))
            item->setIcon(0, QIcon(QStringLiteral(":/pix/indicator_js.png")));
        else if (isBinScript(name))
            item->setIcon(0, QIcon(QStringLiteral(":/pix/indicator_locked.png")));
        else
            item->setIcon(0, QIcon(QStringLiteral(":/pix/indicator.png")));
        m_pList->addTopLevelItem(item);
    }
    slotSelectionChanged();
}

QStringList IndicatorFactoryWidget::selectedIndicators() const
{
    QStringList names;
    const QList<QTreeWidgetItem *> items = m_pList->selectedItems();
    for (const QTreeWidgetItem *item : items)
        names << item->text(0);
    return names;
}

void IndicatorFactoryWidget::slotSelectionChanged()
{
    // Returns while the buttons or the menu are not yet built.
    if (!m_pAddButton || !m_pNewAction)
        return;
    const QStringList names = selectedIndicators();
    const bool one = names.size() == 1;
    const bool add = !names.isEmpty();
    // Only a single .js script can be edited. A single .js or .bin script can be deleted, and a
    // built-in can be neither.
    const bool edit = one && isJsScript(names.first());
    const bool remove = one && (isJsScript(names.first()) || isBinScript(names.first()));

    for (QWidget *button : {static_cast<QWidget *>(m_pAddButton), static_cast<QWidget *>(m_pAddChartButton)})
        button->setEnabled(add);
    m_pAddViewAction->setEnabled(add);
    m_pAddChartAction->setEnabled(add);
    m_pEditButton->setEnabled(edit);
    m_pEditAction->setEnabled(edit);
    m_pDeleteButton->setEnabled(remove);
    m_pDeleteAction->setEnabled(remove);
    for (QWidget *button : {m_pNewButton, m_pMoreButton, m_pRefreshButton})
        button->setEnabled(true);
    for (QAction *action : {m_pNewAction, m_pMoreAction, m_pRefreshAction})
        action->setEnabled(true);
}

void IndicatorFactoryWidget::slotAddIndicators()
{
    emit addIndicators(selectedIndicators());
}

void IndicatorFactoryWidget::slotAddChartIndicators()
{
    emit addChartIndicators(selectedIndicators());
}

void IndicatorFactoryWidget::slotContextMenuActivated(QAction *action)
{
    // Every menu action reaches this slot, and all but Edit are handled by their own triggered
    // links, so only Edit acts here.
    if (action == m_pEditAction)
        slotEdit();
}

void IndicatorFactoryWidget::slotEdit()
{
    const QStringList names = selectedIndicators();
    // Only a plain script can be edited; built-ins and compiled scripts have
    // no text to show.
    if (names.isEmpty() || !isJsScript(names.first()))
        return;
    edit(names.first());
}

void IndicatorFactoryWidget::edit(const QString &name)
{
    // Called by name through invokeMethod because the editor's class is not known here. An editor
    // without slotLoad(QString) leaves the call doing nothing.
    if (hasMember(m_pEditor, SLOT(slotLoad(QString))))
        QMetaObject::invokeMethod(m_pEditor, "slotLoad", Q_ARG(QString, pathOf(name)));
}

QString IndicatorFactoryWidget::scriptVariable(const QString &fileName)
{
    // Drops every ".js" in the name, then keeps the text before the first remaining dot. "Moon.js"
    // and "Moon.bin" both give "Moon", and "Trend.v2.js" gives "Trend".
    return QString(fileName).remove(QLatin1String(".js")).section(QLatin1Char('.'), 0, 0);
}

QString IndicatorFactoryWidget::scriptNameProblem(const QString &fileName)
{
    bool controlCharacter = false;
    // Any control character, such as a tab or a newline, causes the rejection below.
    for (const QChar c : fileName)
        controlCharacter = controlCharacter || c.category() == QChar::Other_Control;
    // Tested before the name is used to build a path, since "../x.js" or "a/b.js" would point
    // outside the library folder.
    if (fileName.contains(QLatin1Char('/')) || fileName.contains(QLatin1Char('\\'))
        || fileName.contains(QLatin1String("..")) || controlCharacter) {
        return tr("A script name cannot contain \"/\", \"\\\", \"..\" or control characters: "
                  "scripts are kept in the library's own folder.");
    }
    // The order of the tests decides which message is shown: syntax, then the environment, then
    // the template's names, and the built-ins last. For example, "Shared.js" passes the identifier
    // test but is refused as an environment name.
    const QString base = scriptVariable(fileName);
    if (!IndicatorFactory::isScriptIdentifier(base) || IndicatorFactory::isReservedWord(base)) {
        return tr("\"%1\" cannot name a script. The name before the first dot is the script's variable: "
                  "it starts with a Latin letter (A to Z), \"_\" or \"$\", holds only Latin letters, digits, "
                  "\"_\" and \"$\", and is no word of the script language.")
            .arg(base);
    }
    if (isEnvironmentName(base)) {
        return tr("\"%1\" cannot name a script: the name is taken by the scripting environment, "
                  "and the script's variable would hide what scripts reach by it.")
            .arg(base);
    }
    if (isTemplateName(base)) {
        return tr("\"%1\" cannot name a script: the new script's template uses the name for "
                  "something else (the program calls the script's functions init, start, draw and deinit).")
            .arg(base);
    }
    if (IndicatorFactory::isBuiltinName(base)) {
        return tr("\"%1\" cannot name a script: a built-in indicator has the name, and once the script "
                  "fetches that indicator (Shared.getIndicator(\"%1\")) its variable stands for the "
                  "indicator instead of the script.")
            .arg(base);
    }
    return QString();
}

void IndicatorFactoryWidget::slotNew()
{
    bool ok = false;
    // "NewIndicator.js" is offered. A name typed without ".js" gets it appended below, so "Moon"
    // becomes "Moon.js" and "x.bin" becomes "x.bin.js".
    QString fileName = QVWidgets::InputDialog::getText(this, tr("New Indicator"), tr("Indicator Name:"),
                                                       QLineEdit::Normal, QStringLiteral("NewIndicator.js"), &ok);
    if (!ok)
        return;
    if (fileName.isEmpty()) {
        QVWidgets::MessageBox::critical(this, tr("Error"), tr("Can not create an indicator without name"));
        return;
    }
    if (!fileName.endsWith(QLatin1String(".js")))
        fileName += QLatin1String(".js");
    const QString problem = scriptNameProblem(fileName);
    if (!problem.isEmpty()) {
        QVWidgets::MessageBox::critical(this, tr("Error"), problem);
        return;
    }

    const QString path = pathOf(fileName);
    const QFileInfo info(path);
    // An existing file is never overwritten. After the warning it is opened instead, unless the
    // path is a folder or another non-file.
    if (info.exists()) {
        // An existing script is opened, never overwritten.
        QVWidgets::MessageBox::warning(this, tr("Warning"), tr("This file already exists.Press Ok to open the file"));
        if (!info.isFile()) {
            QVWidgets::MessageBox::critical(this, tr("Error"), tr("Can not create the file"));
            return;
        }
    } else {
        const QString base = scriptVariable(fileName);
        QString why;
        // Each XXX in the template becomes the variable. The variable passed isScriptIdentifier,
        // so it is plain ASCII and toLatin1 loses nothing.
        if (!VTools::WholeFile::write(path, jsTemplate().replace(QLatin1String("XXX"), base).toLatin1(), &why)) {
            QVWidgets::MessageBox::critical(this, tr("Error"), tr("Can not create the file") + QStringLiteral(": ") + why);
            return;
        }
    }
    // The list is refreshed before the editor opens the file, so the new script shows at once.
    slotInsertIndicators();
    edit(fileName);
}

void IndicatorFactoryWidget::slotDelete()
{
    const QStringList names = selectedIndicators();
    if (names.isEmpty())
        return;
    // Only the first selected name is deleted; the delete controls are enabled for a single
    // selection only.
    const QString name = names.first();
    // Only the folder's own scripts can go; a built-in has no file.
    if (!(isJsScript(name) || isBinScript(name)) || name.contains(QLatin1Char('/')))
        return;
    const int answer = QVWidgets::MessageBox::warning(
        this, tr("Warning"), tr("Are you sure that you want to delete") + QStringLiteral(" \"") + name + QLatin1Char('"'),
        QVWidgets::MessageBox::Yes | QVWidgets::MessageBox::No, QVWidgets::MessageBox::Yes);
    if (answer != QVWidgets::MessageBox::Yes)
        return;
    if (!QFile::remove(pathOf(name)))
        QVWidgets::MessageBox::critical(this, tr("Error"), tr("Can not remove the indicator"));
    // The list is refreshed whether or not the removal succeeded.
    slotInsertIndicators();
}

void IndicatorFactoryWidget::contextMenuEvent(QContextMenuEvent *event)
{
    QVWidgets::Common::setMenuOpacity(m_pContextMenu);
    // popup does not block; the actions' own links do the work when one is chosen.
    m_pContextMenu->popup(event->globalPos());
    event->accept();
}

void IndicatorFactoryWidget::slotMoreIndicators()
{
    QVWidgets::SystemBrowser::open(QUrl(QVBexorData::Informator::makerSiteUrl() + QStringLiteral("/indicator/")));
}

void IndicatorFactoryWidget::setDockOpacity(int value)
{
    m_pDock->setWindowOpacity(QVWidgets::Common::opacityForValue(value));
}

void IndicatorFactoryWidget::slotEditorUndocked(bool floating)
{
    // Acts only when the dock floats; docking it again leaves the opacity as it is.
    if (floating)
        setDockOpacity(VTools::SettingsStore::value(QStringLiteral("ScriptEditorTransparency"), 0).toInt());
}

void IndicatorFactoryWidget::slotSetDocOpacity(int value)
{
    // Reached through the editor's opacity signal, when the editor has one.
    setDockOpacity(value);
}

QString IndicatorFactoryWidget::jsTemplate()
{
    // slotNew replaces each XXX with the script's variable. The template's use of with, Shared,
    // DrawStyle, Array, num and i is why isEnvironmentName and isTemplateName refuse those names.
    return QStringLiteral("// XXX - \n"
                          "\n"
                          "function init()\n"
                          "{\n"
                          "    with (XXX) {\n"
                          "        // create the visible buffer\n"
                          "        createBuffer(\"XXX\");\n"
                          "        // set the line color\n"
                          "        setBufferColor(\"XXX\", \"#00FF00\");\n"
                          "        // set the draw style - LINE or HISTOGRAM\n"
                          "        setBufferDrawStyle(\"XXX\", DrawStyle.LINE);\n"
                          "        // Define the automatic size changes\n"
                          "        setAutoChangeMaxMin(\"XXX\");\n"
                          "\n"
                          "        // Parameter\n"
                          "        createParameter(\"Period\", 75);\n"
                          "    }\n"
                          "}\n"
                          "\n"
                          "function start()\n"
                          "{\n"
                          "    // Display the name of the indicator with parameters\n"
                          "    XXX.label = \"XXX (\" + XXX.parameter(\"Period\") + \")\";\n"
                          "\n"
                          "    // get the number of quotes\n"
                          "    var num = Shared.numberOfQuotes();\n"
                          "    // create the buffer\n"
                          "    var XXXBuf = new Array(num);\n"
                          "    for (var i = 0; i < num; ++i) {\n"
                          "        //initialize the buffer with close prices\n"
                          "        XXXBuf[i] = Shared.close(i);\n"
                          "    }\n"
                          "    //insert the created buffer into the visible buffer\n"
                          "    XXX.setBufferData(\"XXX\", XXXBuf);\n"
                          "}\n");
}

ExpertsWidget::ExpertsWidget(const QString &location, QWidget *parent)
    : IndicatorFactoryWidget(location, parent)
{
    // The base constructor has already filled the list with indicators, so it is filled again once
    // experts mode is set.
    setExpertsMode(true);
    slotInsertIndicators();
}

} // namespace QVBexorView
