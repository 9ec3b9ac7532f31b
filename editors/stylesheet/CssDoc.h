// QVWidgets::CssDoc: the text area of the style-sheet editor.
//
// A plain-text editor with a fixed look of its own (yellow "Lucida Console"
// on dark blue) and a CssSyntaxHighlighter, which loads, saves and saves as
// through the program's file choosers. The file is the text alone, read and
// written whole in the system locale's encoding.
//
// The document remembers the path it was last loaded from or saved to and
// announces it with changeWindowTitle after every successful load or save. A
// save goes through QSaveFile: a failed write leaves the file on disk, the
// path and the title as they were and sends fileError with the reason
// instead, as does a file that cannot be read; a cancelled chooser does
// nothing at all. A load replaces the text without asking.
#pragma once

#include <QTextEdit>

namespace QVWidgets {

class CssDoc : public QTextEdit
{
    Q_OBJECT

public:
    explicit CssDoc(QWidget *parent = nullptr);
    ~CssDoc() override;

    // Sets the document's default font and the widget's own style sheet again;
    // the editor calls it after changing the application's style sheet.
    void applyOwnPalette();

    // The file last loaded or saved; empty until then.
    QString path() const { return m_strPath; }

signals:
    void changeWindowTitle(const QString &path);
    // A file could not be read or written; `message` names it and says why.
    void fileError(const QString &message);

public slots:
    void slotLoad();
    void slotSave();
    void slotSaveAs();

private:
    bool writeTo(const QString &path);

    QString m_strPath;
};

} // namespace QVWidgets
