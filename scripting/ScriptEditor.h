// Stand-in for the script editor's output channel while the editor window is
// written elsewhere: the process-wide list of output panes and the two ways
// running scripts write to them. The editor window brings the real class.
#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QTextEdit>

namespace QVBexorView {

class ScriptEditor
{
public:
    // Every editor's output pane, in order of construction.
    static QList<QPointer<QTextEdit>> m_lstOuputAreas;
    // Appends `text` to every pane, shown as written, its line breaks kept.
    static void output(const QString &text);
    // Appends `message` in red on a line of its own to every pane, shown as written.
    static void setError(const QString &message);
};

} // namespace QVBexorView
