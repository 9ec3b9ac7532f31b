/*
 * Builds a one-row strip of 24-pixel flat buttons, split by stretches into file, character format,
 * colour, history, clipboard and alignment groups. The File button opens a menu of six actions;
 * every other button connects to a private slot, and each slot does nothing but emit its matching
 * signal. The colour swatch drives colorChanged directly. A host connects to these signals; the
 * panel keeps no pointer to any control after construction.
 */
#include "editors/richtext/EditorPanel.h"

#include "widgets/ColorWidget.h"
#include "widgets/Common.h"

#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>

namespace QVWidgets {

EditorPanel::EditorPanel(QWidget *parent)
    : QWidget(parent)
{
    // Caps the row's height; the buttons inside are fixed at 24 by 24.
    setMaximumHeight(28);

    // Each button gets its object name and tool tip through Common::extend, a fixed 24 by 24 size
    // and a flat look; with no text set, its face comes from the style sheet matching that name.
    auto button = [](const char *name, const QString &toolTip) {
        auto *pushButton = new QPushButton;
        Common::extend(pushButton, QLatin1String(name), toolTip);
        pushButton->setFixedSize(24, 24);
        pushButton->setFlat(true);
        return pushButton;
    };
    // Captures button by reference, so it can only be called inside this constructor, where both
    // lambdas live; it connects the click to a member slot passed as a pointer to member, such as
    // &EditorPanel::slotTextBold.
    auto clickable = [this, &button](const char *name, const QString &toolTip,
                                     void (EditorPanel::*slot)()) {
        QPushButton *pushButton = button(name, toolTip);
        connect(pushButton, &QPushButton::clicked, this, slot);
        return pushButton;
    };

    QPushButton *file = button("EditorFile", tr("File"));
    // The menu is parented to the File button and deleted with it; setMenu makes a press on that
    // button pop the menu up.
    QMenu *menu = new QMenu(file);
    menu->addAction(tr("Open..."), this, &EditorPanel::slotFileOpen);
    menu->addAction(tr("Save"), this, &EditorPanel::slotFileSave);
    menu->addAction(tr("Save As..."), this, &EditorPanel::slotFileSaveAs);
    menu->addAction(tr("Print..."), this, &EditorPanel::slotFilePrint);
    menu->addAction(tr("Print Preview..."), this, &EditorPanel::slotFilePrintPreview);
    menu->addAction(tr("Create PDF"), this, &EditorPanel::slotFilePrintPdf);
    file->setMenu(menu);

    // Created without a parent; the layout installed by setLayout makes it a child of the panel.
    auto *swatch = new ColorWidget(nullptr);
    swatch->setFixedSize(24, 24);
    swatch->setOpacity(0.8f);
    swatch->setColor(Qt::white);
    // Signal to signal: the swatch's colour reaches the panel's colorChanged with no private slot
    // in between.
    connect(swatch, &ColorWidget::colorChanged, this, &EditorPanel::colorChanged);

    auto *layout = new QHBoxLayout;
    layout->setContentsMargins(3, 3, 3, 3);
    layout->setSpacing(0);
    layout->addWidget(file);
    // Each addStretch(1) takes an equal share of spare width, so the groups spread evenly as the
    // panel widens.
    layout->addStretch(1);
    layout->addWidget(clickable("EditorTextBold", tr("Bold"), &EditorPanel::slotTextBold));
    layout->addWidget(clickable("EditorTextItalic", tr("Italic"), &EditorPanel::slotTextItalic));
    layout->addWidget(clickable("EditorTextUnderline", tr("Underline"), &EditorPanel::slotTextUnderline));
    layout->addStretch(1);
    layout->addWidget(swatch);
    layout->addStretch(1);
    layout->addWidget(clickable("TextUndo", tr("Undo"), &EditorPanel::slotUndo));
    layout->addWidget(clickable("TextRedo", tr("Redo"), &EditorPanel::slotRedo));
    layout->addStretch(1);
    layout->addWidget(clickable("TextCopy", tr("Copy"), &EditorPanel::slotCopy));
    layout->addWidget(clickable("TextCut", tr("Cut"), &EditorPanel::slotCut));
    layout->addWidget(clickable("TextPaste", tr("Paste"), &EditorPanel::slotPaste));
    layout->addStretch(1);
    layout->addWidget(clickable("EditorTextAlignLeft", tr("Align Left"), &EditorPanel::slotTextAlignLeft));
    layout->addWidget(clickable("TextAlignCenter", tr("Align Center"), &EditorPanel::slotTextAlignCenter));
    layout->addWidget(clickable("TextAlignRight", tr("Align Right"), &EditorPanel::slotTextAlignRight));
    layout->addWidget(clickable("TextAlignJustify", tr("Align Justify"), &EditorPanel::slotTextAlignJustify));
    // Installing the layout makes every button and the swatch children of the panel, which then
    // owns and deletes them.
    setLayout(layout);
}

EditorPanel::~EditorPanel() = default;

// Each slot only re-emits its matching signal, with no state or checks, so a connected host sees
// one emission per click or menu choice.
void EditorPanel::slotFileOpen() { emit fileOpen(); }
void EditorPanel::slotFileSave() { emit fileSave(); }
void EditorPanel::slotFileSaveAs() { emit fileSaveAs(); }
void EditorPanel::slotFilePrint() { emit filePrint(); }
void EditorPanel::slotFilePrintPreview() { emit filePrintPreview(); }
void EditorPanel::slotFilePrintPdf() { emit filePrintPdf(); }
void EditorPanel::slotUndo() { emit undo(); }
void EditorPanel::slotRedo() { emit redo(); }
void EditorPanel::slotCut() { emit cut(); }
void EditorPanel::slotCopy() { emit copy(); }
void EditorPanel::slotPaste() { emit paste(); }
void EditorPanel::slotTextBold() { emit textBold(); }
void EditorPanel::slotTextUnderline() { emit textUnderline(); }
void EditorPanel::slotTextItalic() { emit textItalic(); }
void EditorPanel::slotTextColor() { emit textColor(); }
void EditorPanel::slotTextAlignLeft() { emit textAlignLeft(); }
void EditorPanel::slotTextAlignCenter() { emit textAlignCenter(); }
void EditorPanel::slotTextAlignRight() { emit textAlignRight(); }
void EditorPanel::slotTextAlignJustify() { emit textAlignJustify(); }

} // namespace QVWidgets
