// QVWidgets::CssEditor: a window in which the user writes a style sheet and
// applies it at once to the whole running program.
//
// Its central widget is a CssDoc, which loads and saves the text. Apply makes
// the document's text the application's style sheet, unchanged and untested;
// Reset (the R key alone, when the text area does not take the key) empties
// the application's style sheet. No copy of an earlier sheet is kept, so
// Reset means no sheet at all. SetInfo writes the class name and object name
// of every named widget of the program in front of its tool tip, so that a
// rule can be written for what the pointer shows; each call adds the two
// lines again and nothing takes them away. The editor's own text area is
// left out.
//
// The application object opens a new window on every slotShowCssEditor
// (install() puts this class behind that slot); the window starts empty,
// carries the path of the file last loaded or saved as its title, and is
// deleted when it closes. Its texts are fixed English, as it is a tool for
// whoever styles the program. A file that cannot be read or written is
// named in the status bar.
#pragma once

#include <QMainWindow>

namespace QVWidgets {

class CssDoc;

class CssEditor : public QMainWindow
{
    Q_OBJECT

public:
    explicit CssEditor(QWidget *parent = nullptr);
    ~CssEditor() override;

    CssDoc *document() const { return m_pDoc; }

    // Makes the application object's slotShowCssEditor open this window.
    static void install();

public slots:
    void slotApply();
    void slotAbout();
    void slotReset();
    void slotChangeWindowTitle(const QString &title);
    void slotApplyToolTipsInfo();

private:
    CssDoc *m_pDoc = nullptr;
};

} // namespace QVWidgets
