/*
 * Edits the application's style sheet as text in a main window. The sheet in force at construction
 * is kept as m_strOriginal. Apply installs the edited text for the whole application, and Reset
 * puts the original back in both the editor and the application. Open and Save move the text to
 * and from .qss files as UTF-8, tracking the current file name. SetInfo names the widget under the
 * pointer in selector form.
 */
#include "widgets/CssEditor.h"

#include "widgets/FileDialog.h"
#include "widgets/MessageBox.h"

#include <QApplication>
#include <QCursor>
#include <QFile>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QSaveFile>
#include <QStatusBar>

namespace QVWidgets {

namespace {
const char filter[] = "*.qss";
}

CssEditor::CssEditor(QWidget *parent)
    : QMainWindow(parent)
    , m_strOriginal(qApp->styleSheet())
{
    setWindowTitle(tr("Style Sheet Editor"));
    m_pEdit = new QPlainTextEdit;
    m_pEdit->setPlainText(m_strOriginal);
    setCentralWidget(m_pEdit);

    QMenu *file = menuBar()->addMenu(tr("&File"));
    file->addAction(tr("Open"), this, &CssEditor::slotOpen, QKeySequence(Qt::CTRL + Qt::Key_O));
    file->addAction(tr("Save"), this, &CssEditor::slotSave, QKeySequence(Qt::CTRL + Qt::Key_S));
    file->addAction(tr("Save As"), this, &CssEditor::slotSaveAs);
    file->addSeparator();
    // The pointer position is read when the action fires, so with the shortcut the pointer can
    // rest on any widget.
    file->addAction(tr("SetInfo"), this, &CssEditor::slotSetInfo, QKeySequence(Qt::CTRL + Qt::Key_I));
    file->addAction(tr("Apply"), this, &CssEditor::slotApply, QKeySequence(Qt::CTRL + Qt::Key_A));
    file->addAction(tr("Reset"), this, &CssEditor::slotReset);
    QMenu *help = menuBar()->addMenu(tr("&Help"));
    help->addAction(tr("About"), this, &CssEditor::slotAbout);
    resize(600, 500);
}

QString CssEditor::text() const
{
    return m_pEdit->toPlainText();
}

void CssEditor::setText(const QString &text)
{
    m_pEdit->setPlainText(text);
}

QString CssEditor::fileName() const
{
    return m_strFileName;
}

void CssEditor::slotOpen()
{
    const QString path = FileDialog::getOpenFileName(this, tr("Open Style Sheet"), QString(),
                                                     QLatin1String(filter));
    // An empty path means the dialog was cancelled, and nothing changes.
    if (path.isEmpty())
        return;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        MessageBox::warning(this, windowTitle(), tr("Cannot read %1").arg(path));
        return;
    }
    m_pEdit->setPlainText(QString::fromUtf8(file.readAll()));
    // The file name is recorded only after a successful read.
    m_strFileName = path;
}

void CssEditor::slotSave()
{
    // With no file yet, saving asks for a name.
    if (m_strFileName.isEmpty())
        slotSaveAs();
    else
        saveTo(m_strFileName);
}

void CssEditor::slotSaveAs()
{
    const QString path = FileDialog::getSaveFileName(this, tr("Save Style Sheet"), m_strFileName,
                                                     QLatin1String(filter));
    // The name is kept only if writing succeeded, so a failed save leaves the earlier name in
    // place.
    if (!path.isEmpty() && saveTo(path))
        m_strFileName = path;
}

bool CssEditor::saveTo(const QString &path)
{
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failure
    // leaves an existing file untouched.
    QSaveFile file(path);
    // The first step that fails skips the rest and falls through to the warning.
    if (file.open(QIODevice::WriteOnly) && file.write(text().toUtf8()) >= 0 && file.commit())
        return true;
    MessageBox::warning(this, windowTitle(), tr("Cannot write %1").arg(path));
    return false;
}

void CssEditor::slotApply()
{
    // This takes effect at once, for the editor too, and saves nothing to disk.
    qApp->setStyleSheet(text());
}

void CssEditor::slotReset()
{
    // Unsaved edits are dropped without asking.
    m_pEdit->setPlainText(m_strOriginal);
    qApp->setStyleSheet(m_strOriginal);
}

void CssEditor::slotSetInfo()
{
    // There is no widget when the pointer is not over one of this application's widgets.
    const QWidget *widget = QApplication::widgetAt(QCursor::pos());
    if (!widget) {
        statusBar()->showMessage(tr("No widget under the pointer"));
        return;
    }
    // A button finished by applyPushButtonDetails shows as "QPushButton#PushButton"; a widget with
    // an empty object name ends in a bare "#".
    statusBar()->showMessage(QStringLiteral("%1#%2")
                                 .arg(QLatin1String(widget->metaObject()->className()),
                                      widget->objectName()));
}

void CssEditor::slotAbout()
{
    MessageBox::information(this, windowTitle(),
                            tr("Edit the application's style sheet and apply it at once."));
}

} // namespace QVWidgets
