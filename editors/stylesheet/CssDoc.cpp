#include "editors/stylesheet/CssDoc.h"

#include "editors/stylesheet/CssSyntaxHighlighter.h"

#include "widgets/FileDialog.h"
#include "widgets/Fonts.h"

#include "VTools/WholeFile.h"

#include <QFile>
#include <QTextStream>

namespace QVWidgets {

CssDoc::CssDoc(QWidget *parent)
    : QTextEdit(parent)
{
    new CssSyntaxHighlighter(document());
    applyOwnPalette();
}

CssDoc::~CssDoc() = default;

void CssDoc::applyOwnPalette()
{
    document()->setDefaultFont(QVWidgets::Fonts::font(QStringLiteral("Lucida Console"), 12));
    setStyleSheet(QStringLiteral("QTextEdit{background: #000060; color: yellow;}"));
}

void CssDoc::slotLoad()
{
    const QString chosen = FileDialog::getOpenFileName(this, QString(), QString(), QString());
    if (chosen.isEmpty())
        return;
    QFile file(chosen);
    if (!file.open(QIODevice::ReadOnly)) {
        emit fileError(QStringLiteral("Cannot read %1: %2").arg(chosen, file.errorString()));
        return;
    }
    QTextStream stream(&file);
    setPlainText(stream.readAll());
    file.close();
    m_strPath = chosen;
    emit changeWindowTitle(m_strPath);
}

void CssDoc::slotSave()
{
    if (m_strPath.isEmpty()) {
        slotSaveAs();
        return;
    }
    if (writeTo(m_strPath))
        emit changeWindowTitle(m_strPath);
}

void CssDoc::slotSaveAs()
{
    // The caption is the current path (empty for a new document): it shows
    // which file is about to be copied.
    const QString chosen = FileDialog::getSaveFileName(this, m_strPath, QString(), QString());
    if (chosen.isEmpty())
        return;
    // The new name becomes the document's only once the text is on disk, so
    // the window never names a file that does not hold it.
    if (!writeTo(chosen))
        return;
    m_strPath = chosen;
    emit changeWindowTitle(m_strPath);
}

bool CssDoc::writeTo(const QString &path)
{
    QByteArray bytes;
    {
        QTextStream stream(&bytes, QIODevice::WriteOnly);
        stream << document()->toPlainText();
        stream.flush();
    }
    QString why;
    if (VTools::WholeFile::write(path, bytes, &why))
        return true;
    emit fileError(QStringLiteral("Cannot write %1: %2").arg(path, why));
    return false;
}

} // namespace QVWidgets
