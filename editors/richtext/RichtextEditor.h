// QVWidgets::RichtextEditor: the embeddable rich-text editor.
//
// A complete TextEdit window (menus, combo tool bar, text area) below an
// EditorPanel whose requests it passes on to the window. Hosts read and
// replace the document with html() and setHtml() and hear of every change
// through textChanged(). The panel's Bold, Italic and Underline buttons toggle
// the format at the cursor, as the window's own actions do. Being embedded,
// the window has no Quit action: there is no window to close, and closing
// the inner one would only hide the editor for good.
#pragma once

#include <QWidget>

class TextEdit;

namespace QVWidgets {

class EditorPanel;

class RichtextEditor : public QWidget
{
    Q_OBJECT

public:
    explicit RichtextEditor(QWidget *parent = nullptr);
    ~RichtextEditor() override;

    // The document as HTML without a charset declaration.
    QString html() const;
    // Replaces the document; the window's file name and title stay.
    void setHtml(const QString &text);

    TextEdit *textEdit() const { return m_pTextEdit; }
    EditorPanel *panel() const { return m_pPanel; }

signals:
    void textChanged();

private:
    TextEdit *m_pTextEdit = nullptr;
    EditorPanel *m_pPanel = nullptr;
};

} // namespace QVWidgets
