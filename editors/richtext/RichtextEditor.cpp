/*
 * Stacks an EditorPanel above a TextEdit and wires the panel's signals one to one to TextEdit
 * slots, so every button or menu choice acts on that edit. The edit's textChanged is passed
 * straight on as the editor's own, and html and setHtml read and replace the edit's content
 * without keeping a copy. Both parts are built without a parent and become children of the editor
 * when the layout is installed at the end of the constructor.
 */
#include "editors/richtext/RichtextEditor.h"

#include "editors/richtext/EditorPanel.h"
#include "editors/richtext/TextEdit.h"

#include <QVBoxLayout>

namespace QVWidgets {

RichtextEditor::RichtextEditor(QWidget *parent)
    : QWidget(parent)
{
    m_pTextEdit = new TextEdit(nullptr);
    m_pTextEdit->removeQuitAction();
    m_pPanel = new EditorPanel(nullptr);

    // Signal to signal: hosts listen to the editor itself and never need to reach the inner
    // TextEdit.
    connect(m_pTextEdit, &TextEdit::textChanged, this, &RichtextEditor::textChanged);

    connect(m_pPanel, &EditorPanel::fileOpen, m_pTextEdit, &TextEdit::slotFileOpen);
    connect(m_pPanel, &EditorPanel::fileSave, m_pTextEdit, &TextEdit::slotFileSave);
    connect(m_pPanel, &EditorPanel::fileSaveAs, m_pTextEdit, &TextEdit::slotFileSaveAs);
    connect(m_pPanel, &EditorPanel::filePrint, m_pTextEdit, &TextEdit::slotFilePrint);
    connect(m_pPanel, &EditorPanel::filePrintPreview, m_pTextEdit, &TextEdit::slotFilePrintPreview);
    connect(m_pPanel, &EditorPanel::filePrintPdf, m_pTextEdit, &TextEdit::slotFilePrintPdf);
    // A press on these buttons toggles the format, like the window's own
    // actions; applying the state the actions show would make a second
    // press on plain text do nothing.
    connect(m_pPanel, &EditorPanel::textBold, m_pTextEdit, &TextEdit::slotToggleTextBold);
    connect(m_pPanel, &EditorPanel::textUnderline, m_pTextEdit, &TextEdit::slotToggleTextUnderline);
    connect(m_pPanel, &EditorPanel::textItalic, m_pTextEdit, &TextEdit::slotToggleTextItalic);
    // The swatch's colour goes straight to slotColorChanged with the chosen value.
    connect(m_pPanel, &EditorPanel::colorChanged, m_pTextEdit, &TextEdit::slotColorChanged);
    connect(m_pPanel, &EditorPanel::textAlignLeft, m_pTextEdit, &TextEdit::slotTextAlignLeft);
    connect(m_pPanel, &EditorPanel::textAlignCenter, m_pTextEdit, &TextEdit::slotTextAlignCenter);
    connect(m_pPanel, &EditorPanel::textAlignRight, m_pTextEdit, &TextEdit::slotTextAlignRight);
    connect(m_pPanel, &EditorPanel::textAlignJustify, m_pTextEdit, &TextEdit::slotTextAlignJustify);
    connect(m_pPanel, &EditorPanel::undo, m_pTextEdit, &TextEdit::slotUndo);
    connect(m_pPanel, &EditorPanel::redo, m_pTextEdit, &TextEdit::slotRedo);
    connect(m_pPanel, &EditorPanel::cut, m_pTextEdit, &TextEdit::slotCut);
    connect(m_pPanel, &EditorPanel::copy, m_pTextEdit, &TextEdit::slotCopy);
    connect(m_pPanel, &EditorPanel::paste, m_pTextEdit, &TextEdit::slotPaste);

    // Five-pixel margins and spacing; the panel is added first, so it stands above the edit.
    auto *layout = new QVBoxLayout;
    layout->setContentsMargins(5, 5, 5, 5);
    layout->setSpacing(5);
    layout->addWidget(m_pPanel);
    layout->addWidget(m_pTextEdit);
    setLayout(layout);
}

RichtextEditor::~RichtextEditor() = default;

QString RichtextEditor::html() const
{
    // Read from the edit on each call, so the result reflects every change made by typing or
    // through the panel.
    return m_pTextEdit->html();
}

void RichtextEditor::setHtml(const QString &text)
{
    m_pTextEdit->setHtml(text);
}

} // namespace QVWidgets
