// QVWidgets::EditorPanel: the one-row button panel above the embedded
// rich-text editor.
//
// Small flat buttons without text or picture (a style sheet gives them their
// faces through their object names: "EditorFile", "EditorTextBold", ...), a
// File button with a drop-down menu, and a colour swatch. Every control only
// emits a signal, so the panel knows nothing of the editor it drives.
#pragma once

#include <QColor>
#include <QWidget>

namespace QVWidgets {

class EditorPanel : public QWidget
{
    Q_OBJECT

public:
    explicit EditorPanel(QWidget *parent = nullptr);
    ~EditorPanel() override;

signals:
    void fileOpen();
    void fileSave();
    void fileSaveAs();
    void filePrint();
    void filePrintPreview();
    void filePrintPdf();
    void undo();
    void redo();
    void cut();
    void copy();
    void paste();
    void textBold();
    void textUnderline();
    void textItalic();
    // Declared for hosts; no control of the panel sends it.
    void textColor();
    void textAlignLeft();
    void textAlignCenter();
    void textAlignRight();
    void textAlignJustify();
    void colorChanged(const QColor &color);

private slots:
    void slotFileOpen();
    void slotFileSave();
    void slotFileSaveAs();
    void slotFilePrint();
    void slotFilePrintPreview();
    void slotFilePrintPdf();
    void slotUndo();
    void slotRedo();
    void slotCut();
    void slotCopy();
    void slotPaste();
    void slotTextBold();
    void slotTextUnderline();
    void slotTextItalic();
    void slotTextColor();
    void slotTextAlignLeft();
    void slotTextAlignCenter();
    void slotTextAlignRight();
    void slotTextAlignJustify();
};

} // namespace QVWidgets
