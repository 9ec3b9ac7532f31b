// The output channel of the stand-in ScriptEditor; see ScriptEditor.h.
//
// Text is inserted as plain text with a character format, never as HTML,
// so markup a script writes is shown as written.

#include "scripting/ScriptEditor.h"

#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

namespace QVBexorView {

QList<QPointer<QTextEdit>> ScriptEditor::m_lstOuputAreas;

namespace {

void appendTo(QTextEdit *pane, const QString &text, const QTextCharFormat &format)
{
    QTextCursor cursor(pane->document());
    cursor.movePosition(QTextCursor::End);
    if (!pane->document()->isEmpty())
        cursor.insertBlock();
    cursor.insertText(text, format);
}

void appendEverywhere(const QString &text, const QTextCharFormat &format)
{
    for (const QPointer<QTextEdit> &pane : qAsConst(ScriptEditor::m_lstOuputAreas)) {
        if (pane)
            appendTo(pane, text, format);
    }
}

} // namespace

void ScriptEditor::output(const QString &text)
{
    appendEverywhere(text, QTextCharFormat());
}

void ScriptEditor::setError(const QString &message)
{
    QTextCharFormat red;
    red.setForeground(Qt::red);
    appendEverywhere(message, red);
}

} // namespace QVBexorView
