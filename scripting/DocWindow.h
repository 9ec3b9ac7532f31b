// QVBexorView::DocWindow: the text area in which a script is edited.
//
// It loads a script file, saves it, saves it under a new name, and reports
// its path through changeWindowTitle: the bare path after a load or a save,
// the path with " [modified]" after every change of the text. Script files
// are read and written as UTF-8; a save goes through QSaveFile, so a failed
// write leaves the old file whole.
//
// The path changes only when a file was really loaded or saved: a file that
// cannot be read, a write that fails and a cancelled chooser leave text,
// path and title as they were. The load and save operations return whether
// they succeeded, and errorString() then says why not, so that callers which
// must not go on after a failed save (running a script) can stop and tell
// the user. Font, wrapping, read-only state and colours are the owner's.
#pragma once

#include <QTextEdit>

namespace QVBexorView {

class DocWindow : public QTextEdit
{
    Q_OBJECT

public:
    explicit DocWindow(QWidget *parent = nullptr);

    QString fileName() const { return m_fileName; }
    // Why the last load or save failed; empty after a success.
    QString errorString() const { return m_strError; }

    // Writes the whole text to `path`; on success `path` becomes the file
    // name and the title loses its modified mark.
    bool save(const QString &path);

public slots:
    void slotTextChanged();
    // Asks for a file with the open chooser and loads it.
    bool slotLoad();
    bool slotLoad(const QString &path);
    // Saves to the file name, or asks for one when there is none yet.
    bool slotSave();
    bool slotSaveAs();

signals:
    void changeWindowTitle(const QString &title);

private:
    QString m_fileName;
    QString m_strError;
};

} // namespace QVBexorView
