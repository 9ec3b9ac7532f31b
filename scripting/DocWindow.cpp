// The script text area; see DocWindow.h.

#include "scripting/DocWindow.h"

#include "widgets/App.h"
#include "widgets/FileDialog.h"

#include "VTools/WholeFile.h"

#include <QFile>
#include <QFileInfo>
#include <QScrollBar>

namespace QVBexorView {

DocWindow::DocWindow(QWidget *parent)
    : QTextEdit(parent)
{
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Every textChanged reaches slotTextChanged, including the one raised when a load fills the
    // text; slotLoad and save emit the bare path after that, so the last title they leave carries
    // no mark.
    connect(this, &QTextEdit::textChanged, this, &DocWindow::slotTextChanged);
}

void DocWindow::slotTextChanged()
{
    // Re-highlighting (new colours applied from the settings) reports a
    // change of the text too; only the document knows whether its text
    // differs from what was loaded or saved.
    emit changeWindowTitle(document()->isModified() ? m_fileName + tr(" [modified]") : m_fileName);
}

bool DocWindow::slotLoad(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        m_strError = tr("Cannot open %1: %2").arg(path, file.errorString());
        return false;
    }
    const QByteArray bytes = file.readAll();
    // readAll can stop short on an error, so the device error is checked after it rather than
    // trusting the bytes read.
    if (file.error() != QFileDevice::NoError) {
        m_strError = tr("Cannot read %1: %2").arg(path, file.errorString());
        return false;
    }
    file.close();
    // The error is cleared only once the bytes are in hand, so a failed read keeps its reason for
    // errorString().
    m_strError.clear();
    setPlainText(QString::fromUtf8(bytes));
    // Cleared only after the text is set, so the loaded text counts as unmodified and the first
    // edit after it brings the " [modified]" mark.
    document()->setModified(false);
    m_fileName = path;
    emit changeWindowTitle(m_fileName);
    return true;
}

bool DocWindow::slotLoad()
{
    QVWidgets::App *app = QVWidgets::App::theApp();
    const QString start = app ? app->openDirPath() + QStringLiteral("/ ") : QString();
    const QString answer = QVWidgets::FileDialog::getOpenFileName(this, tr("Open Script file"), start,
                                                                  QStringLiteral("*.*"));
    // An empty answer is read as a cancelled chooser: nothing is loaded and text, path and title
    // stay.
    if (answer.isEmpty()) {
        m_strError = tr("No file was chosen.");
        return false;
    }
    const bool loaded = slotLoad(answer);
    if (app)
        app->setOpenDirPath(answer);
    return loaded;
}

bool DocWindow::save(const QString &path)
{
    QString why;
    // WholeFile::write reports its reason through `why`, which becomes the tail of m_strError.
    if (!VTools::WholeFile::write(path, toPlainText().toUtf8(), &why)) {
        m_strError = tr("Cannot write %1: %2").arg(path, why);
        return false;
    }
    m_strError.clear();
    m_fileName = path;
    // The flag is cleared before the title goes out, so the next slotTextChanged sees the saved
    // text as unmodified.
    document()->setModified(false);
    emit changeWindowTitle(m_fileName);
    return true;
}

bool DocWindow::slotSave()
{
    // A script never loaded or saved has no name yet, so saving turns into Save As, which asks for
    // one.
    if (m_fileName.isEmpty())
        return slotSaveAs();
    return save(m_fileName);
}

bool DocWindow::slotSaveAs()
{
    QVWidgets::App *app = QVWidgets::App::theApp();
    const QString start = (app ? app->saveDirPath() : QString()) + QLatin1Char('/') + m_fileName;
    QString answer = QVWidgets::FileDialog::getSaveFileName(this, tr("Save Script file"), start,
                                                            QStringLiteral("*.js"));
    if (answer.isEmpty()) {
        m_strError = tr("No file name was chosen.");
        return false;
    }
    // The check is case-sensitive: "run" becomes "run.js", and "run.JS" becomes "run.JS.js".
    if (!answer.endsWith(QLatin1String(".js")))
        answer += QLatin1String(".js");
    const bool saved = save(answer);
    if (app)
        app->setSaveDirPath(answer);
    return saved;
}

} // namespace QVBexorView
