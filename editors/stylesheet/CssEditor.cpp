/*
 * Builds the style-sheet editor window around a CssDoc. The File and Help menus and the toolbar
 * share the same actions: Open, Save and Save As go to the document's slots, while Apply, Reset,
 * SetInfo and About go to this window's slots. The document's title and error signals are routed
 * to the window title and the status bar. Apply and Reset change the application's style sheet
 * through qApp. SetInfo walks every top-level widget and all of its descendants.
 */
#include "editors/stylesheet/CssEditor.h"

#include "editors/stylesheet/CssDoc.h"

#include "widgets/App.h"
#include "widgets/MessageBox.h"

#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>

namespace QVWidgets {

namespace {
// True when `widget` lies inside `ancestor`, at any depth.
bool isInside(QObject *widget, QObject *ancestor)
{
    // When an App object exists, its isChildOf gives the answer; otherwise the parent chain is
    // walked upward from the widget's parent, so a widget never counts as inside itself.
    if (App *app = App::theApp())
        return app->isChildOf(widget, ancestor);
    for (QObject *parent = widget->parent(); parent; parent = parent->parent()) {
        if (parent == ancestor)
            return true;
    }
    return false;
}

void prependInfo(QWidget *widget)
{
    // A QPushButton named "ok" with the tip "Confirm" ends up with the tip
    // "QPushButton\nok\nConfirm".
    widget->setToolTip(QLatin1String(widget->metaObject()->className()) + QLatin1Char('\n')
                       + widget->objectName() + QLatin1Char('\n') + widget->toolTip());
}
} // namespace

CssEditor::CssEditor(QWidget *parent)
    : QMainWindow(parent)
{
    // Every call of the application's slot makes a new window; a closed one
    // would otherwise stay in memory until the program ends.
    setAttribute(Qt::WA_DeleteOnClose);

    QMenu *fileMenu = new QMenu(QStringLiteral("&File"), this);
    QMenu *helpMenu = new QMenu(QStringLiteral("&Help"), this);
    // Created without a parent; setCentralWidget further down reparents it to this window, which
    // then deletes it. The actions below already connect to it before that.
    m_pDoc = new CssDoc(nullptr);

    // These string-based SLOT connections are checked only at run time, so a misspelled slot name
    // gives a warning and an action that does nothing.
    QAction *open = fileMenu->addAction(QStringLiteral("&Open..."), m_pDoc, SLOT(slotLoad()),
                                        QKeySequence(QStringLiteral("CTRL+O")));
    QAction *save = fileMenu->addAction(QStringLiteral("&Save"), m_pDoc, SLOT(slotSave()),
                                        QKeySequence(QStringLiteral("CTRL+S")));
    QAction *setInfo = fileMenu->addAction(QStringLiteral("&SetInfo"), this,
                                           SLOT(slotApplyToolTipsInfo()),
                                           QKeySequence(QStringLiteral("CTRL+I")));
    QAction *apply = fileMenu->addAction(QStringLiteral("&Apply"), this, SLOT(slotApply()),
                                         QKeySequence(QStringLiteral("CTRL+A")));
    fileMenu->addAction(QStringLiteral("S&ave As..."), m_pDoc, SLOT(slotSaveAs()), QKeySequence());
    fileMenu->addSeparator();
    helpMenu->addAction(QStringLiteral("&About"), this, SLOT(slotAbout()), QKeySequence(Qt::Key_F1));
    // R alone: the text area takes every printable key for itself first, so
    // typing an R in the sheet never resets the application.
    QAction *reset = helpMenu->addAction(QStringLiteral("&Reset"), this, SLOT(slotReset()),
                                         QKeySequence(Qt::Key_R));

    menuBar()->addMenu(fileMenu);
    menuBar()->addMenu(helpMenu);

    // The toolbar reuses the menu's QAction objects, so shortcuts and state are shared. Save As
    // and About appear only in the menus.
    QToolBar *toolBar = new QToolBar(QStringLiteral("Operations"), this);
    toolBar->addAction(open);
    toolBar->addAction(save);
    toolBar->addAction(apply);
    toolBar->addAction(reset);
    toolBar->addAction(setInfo);
    addToolBar(Qt::TopToolBarArea, toolBar);

    setCentralWidget(m_pDoc);
    connect(m_pDoc, &CssDoc::changeWindowTitle, this, &CssEditor::slotChangeWindowTitle);
    // Errors stay in the status bar until another message replaces them, unlike the "Ready"
    // greeting, which clears after 2000 ms.
    connect(m_pDoc, &CssDoc::fileError, statusBar(),
            [this](const QString &message) { statusBar()->showMessage(message); });

    statusBar()->showMessage(QStringLiteral("Ready"), 2000);
}

CssEditor::~CssEditor() = default;

void CssEditor::install()
{
    // Each window is made without a parent; WA_DeleteOnClose is what frees it.
    App::setCssEditorFactory([]() -> QWidget * { return new CssEditor(nullptr); });
}

void CssEditor::slotApply()
{
    // The new sheet replaces the whole previous application sheet; nothing is merged.
    qApp->setStyleSheet(m_pDoc->toPlainText());
    // The application's sheet reaches the document too: give it its own look back.
    m_pDoc->applyOwnPalette();
}

void CssEditor::slotAbout()
{
    MessageBox::information(this, QStringLiteral("About"), QStringLiteral("CSS Style Editor"));
}

void CssEditor::slotReset()
{
    // This clears only the application-level sheet. The document's widget-level sheet set by
    // applyOwnPalette stays.
    qApp->setStyleSheet(QString());
}

void CssEditor::slotChangeWindowTitle(const QString &title)
{
    setWindowTitle(title);
}

void CssEditor::slotApplyToolTipsInfo()
{
    const QWidgetList topLevels = QApplication::topLevelWidgets();
    for (QWidget *topLevel : topLevels) {
        if (!topLevel->objectName().isEmpty())
            prependInfo(topLevel);
        // findChildren searches recursively, so this list holds descendants at every depth, not
        // only direct children.
        const QList<QWidget *> children = topLevel->findChildren<QWidget *>();
        for (QWidget *child : children) {
            // Unnamed widgets are skipped, and so are the document and everything inside it, so
            // its tool tips never gain the extra lines.
            if (child == m_pDoc || isInside(child, m_pDoc) || child->objectName().isEmpty())
                continue;
            prependInfo(child);
        }
    }
}

} // namespace QVWidgets
