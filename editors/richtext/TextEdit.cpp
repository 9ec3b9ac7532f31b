/*
 * Runs a rich-text editing window around one QTextEdit. The constructor builds the actions and
 * combos first, then the text area, then ties the actions' enabled and checked states to the
 * document's signals. Edits flow from the actions and combos through mergeFormatOnWordOrSelection,
 * textStyle or textAlign into the text area, and the area's cursor and format signals flow back
 * through fontChanged, colorChanged and alignmentChanged to refresh the controls. File commands
 * share fileName and the document's modified flag: setCurrentFileName resets both, maybeSave
 * guards every discard, and writeTo and the PDF export build bytes in memory before handing them
 * to saveBytes. Failures go through reportError, which keeps the message for errorString.
 */
#include "editors/richtext/TextEdit.h"

#include "editors/EditorResources.h"

#include "widgets/FileDialog.h"
#include "widgets/MessageBox.h"

#include "VTools/WholeFile.h"

#include <QActionGroup>
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QFontComboBox>
#include <QFontDatabase>
#include <QMenu>
#include <QMenuBar>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QStatusBar>
#include <QTextCodec>
#include <QTextCursor>
#include <QTextDocumentWriter>
#include <QTextEdit>
#include <QTextList>
#include <QToolBar>

#include <cmath>

namespace {

// Resource folder that every fallback icon path from themeIcon is appended to, so the image
// arguments must start with "/".
const QString rsrcPath = QStringLiteral(":/images/mac");

// The theme's icon where the desktop has one, else our own picture.
QIcon themeIcon(const QString &themeName, const QString &image)
{
    return QIcon::fromTheme(themeName, QIcon(rsrcPath + image));
}

// A 16 by 16 pixmap filled with one colour, used as the Color action's icon so it shows the colour
// at the cursor.
QIcon swatch(const QColor &color)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(color);
    return QIcon(pixmap);
}

// The writer's format for a file name: what QTextDocumentWriter would pick
// from the suffix itself when handed the file name, or empty when it has
// none for that suffix.
QByteArray writerFormat(const QString &path)
{
    // Example: "Report.ODT" gives suffix "odt" and format "odf"; "notes.md" gives "markdown";
    // "a.tar.gz" gives suffix "gz" and an empty result, which writeTo turns into an error.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("odt") || suffix == QLatin1String("odf"))
        return "odf";
    if (suffix == QLatin1String("htm") || suffix == QLatin1String("html"))
        return "html";
    if (suffix == QLatin1String("txt"))
        return "plaintext";
    if (suffix == QLatin1String("md"))
        return "markdown";
    return QByteArray();
}

// Both writeTo and the PDF export pass their finished bytes through here, so the way files reach
// disk is decided in one place.
bool saveBytes(const QString &path, const QByteArray &bytes, QString *error)
{
    return VTools::WholeFile::write(path, bytes, error);
}

} // namespace

TextEdit::TextEdit(QWidget *parent)
    : QMainWindow(parent)
{
    // Comes before the setup calls, whose fallback icons are resource pictures under rsrcPath.
    QVWidgets::initEditorResources();
    setToolButtonStyle(Qt::ToolButtonFollowStyle);
    // The actions and combos must exist before the text area's signals are connected and before
    // fontChanged, colorChanged and alignmentChanged touch them below.
    setupFileActions();
    setupEditActions();
    setupTextActions();

    textEdit = new QTextEdit(this);
    connect(textEdit, &QTextEdit::currentCharFormatChanged, this, &TextEdit::currentCharFormatChanged);
    connect(textEdit, &QTextEdit::cursorPositionChanged, this, &TextEdit::cursorPositionChanged);
    // Re-emits the area's change signal as this window's own, which is what an embedding widget
    // listens to.
    connect(textEdit, &QTextEdit::textChanged, this, &TextEdit::textChanged);

    setCentralWidget(textEdit);
    textEdit->setFocus(Qt::OtherFocusReason);
    // Needs textEdit to exist, since it clears the document's modified flag.
    setCurrentFileName(QString());

    // Brings the combos, the checkable actions and the colour icon in line with the empty editor's
    // defaults, since the change signals fire only on later changes.
    fontChanged(textEdit->font());
    colorChanged(textEdit->textColor());
    alignmentChanged(textEdit->alignment());

    QTextDocument *document = textEdit->document();
    // Save is enabled only while the document differs from what was last loaded or saved, and the
    // title's "[*]" mark follows the same flag.
    connect(document, &QTextDocument::modificationChanged, actionSave, &QAction::setEnabled);
    connect(document, &QTextDocument::modificationChanged, this, &QWidget::setWindowModified);
    connect(document, &QTextDocument::undoAvailable, actionUndo, &QAction::setEnabled);
    connect(document, &QTextDocument::redoAvailable, actionRedo, &QAction::setEnabled);

    // The signals above report only transitions, so the current states are copied in once here.
    setWindowModified(document->isModified());
    actionSave->setEnabled(document->isModified());
    actionUndo->setEnabled(document->isUndoAvailable());
    actionRedo->setEnabled(document->isRedoAvailable());

    connect(actionUndo, &QAction::triggered, textEdit, &QTextEdit::undo);
    connect(actionRedo, &QAction::triggered, textEdit, &QTextEdit::redo);

    // Cut and Copy stay disabled until copyAvailable reports a selection.
    actionCut->setEnabled(false);
    actionCopy->setEnabled(false);
    connect(actionCut, &QAction::triggered, textEdit, &QTextEdit::cut);
    connect(actionCopy, &QAction::triggered, textEdit, &QTextEdit::copy);
    connect(actionPaste, &QAction::triggered, textEdit, &QTextEdit::paste);
    connect(textEdit, &QTextEdit::copyAvailable, actionCut, &QAction::setEnabled);
    connect(textEdit, &QTextEdit::copyAvailable, actionCopy, &QAction::setEnabled);

    // Paste is re-enabled or disabled each time the system clipboard changes.
    connect(QApplication::clipboard(), &QClipboard::dataChanged, this, &TextEdit::clipboardDataChanged);
}

TextEdit::~TextEdit() = default;

// Builds the File menu and its tool bar; Save Only starts disabled and is later driven by the
// document's modified flag.
void TextEdit::setupFileActions()
{
    QMenu *menu = new QMenu(tr("&File"), this);
    menuBar()->addMenu(menu);
    QToolBar *toolBar = new QToolBar(this);
    toolBar->setWindowTitle(tr("File Actions"));
    addToolBar(toolBar);

    QAction *action = new QAction(themeIcon("document-new", "/filenew.png"), tr("&New"), this);
    action->setPriority(QAction::LowPriority);
    action->setShortcut(QKeySequence::New);
    connect(action, &QAction::triggered, this, &TextEdit::slotFileNew);
    menu->addAction(action);
    toolBar->addAction(action);

    action = new QAction(themeIcon("document-open", "/fileopen.png"), tr("&Open..."), this);
    action->setShortcut(QKeySequence::Open);
    connect(action, &QAction::triggered, this, &TextEdit::slotFileOpen);
    menu->addAction(action);
    toolBar->addAction(action);
    menu->addSeparator();

    actionSave = new QAction(themeIcon("document-save", "/filesave.png"), tr("&Save"), this);
    actionSave->setShortcut(QKeySequence::Save);
    connect(actionSave, &QAction::triggered, this, &TextEdit::slotFileSave);
    actionSave->setEnabled(false);
    menu->addAction(actionSave);
    toolBar->addAction(actionSave);

    action = new QAction(tr("Save &As..."), this);
    action->setPriority(QAction::LowPriority);
    connect(action, &QAction::triggered, this, &TextEdit::slotFileSaveAs);
    menu->addAction(action);
    menu->addSeparator();

    action = new QAction(themeIcon("document-print", "/fileprint.png"), tr("&Print..."), this);
    action->setPriority(QAction::LowPriority);
    action->setShortcut(QKeySequence::Print);
    connect(action, &QAction::triggered, this, &TextEdit::slotFilePrint);
    menu->addAction(action);
    toolBar->addAction(action);

    action = new QAction(themeIcon("fileprint", "/fileprint.png"), tr("Print Preview..."), this);
    connect(action, &QAction::triggered, this, &TextEdit::slotFilePrintPreview);
    menu->addAction(action);

    action = new QAction(themeIcon("exportpdf", "/exportpdf.png"), tr("&Export PDF..."), this);
    action->setPriority(QAction::LowPriority);
    // A fixed Ctrl+D, since there is no standard key sequence for PDF export.
    action->setShortcut(Qt::CTRL + Qt::Key_D);
    connect(action, &QAction::triggered, this, &TextEdit::slotFilePrintPdf);
    menu->addAction(action);
    toolBar->addAction(action);
    menu->addSeparator();

    actionQuit = new QAction(tr("&Quit"), this);
    actionQuit->setShortcut(Qt::CTRL + Qt::Key_Q);
    // Closing goes through closeEvent, so Quit also asks about unsaved changes first.
    connect(actionQuit, &QAction::triggered, this, &QWidget::close);
    menu->addAction(actionQuit);
}

void TextEdit::setupEditActions()
{
    QMenu *menu = new QMenu(tr("&Edit"), this);
    menuBar()->addMenu(menu);
    QToolBar *toolBar = new QToolBar(this);
    toolBar->setWindowTitle(tr("Edit Actions"));
    addToolBar(toolBar);

    // Captures menu and toolBar by reference, so each action is added to both in the order
    // created.
    auto make = [&](const char *theme, const char *image, const QString &text,
                    QKeySequence::StandardKey key, bool lowPriority) {
        QAction *action = new QAction(themeIcon(QLatin1String(theme), QLatin1String(image)), text, this);
        action->setShortcut(key);
        if (lowPriority)
            action->setPriority(QAction::LowPriority);
        menu->addAction(action);
        toolBar->addAction(action);
        return action;
    };
    actionUndo = make("edit-undo", "/editundo.png", tr("&Undo"), QKeySequence::Undo, false);
    actionRedo = make("edit-redo", "/editredo.png", tr("&Redo"), QKeySequence::Redo, true);
    menu->addSeparator();
    actionCut = make("edit-cut", "/editcut.png", tr("Cu&t"), QKeySequence::Cut, true);
    actionCopy = make("edit-copy", "/editcopy.png", tr("&Copy"), QKeySequence::Copy, true);
    actionPaste = make("edit-paste", "/editpaste.png", tr("&Paste"), QKeySequence::Paste, true);
    // Starts Paste from the clipboard's current text; clipboardDataChanged keeps it current
    // afterwards.
    actionPaste->setEnabled(!QApplication::clipboard()->text().isEmpty());
}

void TextEdit::setupTextActions()
{
    QMenu *menu = new QMenu(tr("F&ormat"), this);
    menuBar()->addMenu(menu);
    QToolBar *toolBar = new QToolBar(this);
    toolBar->setWindowTitle(tr("Format Actions"));
    addToolBar(toolBar);

    auto makeCharacter = [&](const char *theme, const char *image, const QString &text, int key,
                             const QFont &font, void (TextEdit::*slot)()) {
        QAction *action = new QAction(themeIcon(QLatin1String(theme), QLatin1String(image)), text, this);
        action->setShortcut(Qt::CTRL + key);
        action->setPriority(QAction::LowPriority);
        // Each menu entry is drawn in the style it applies, bold for Bold and so on.
        action->setFont(font);
        action->setCheckable(true);
        connect(action, &QAction::triggered, this, slot);
        menu->addAction(action);
        toolBar->addAction(action);
        return action;
    };
    QFont bold;
    bold.setWeight(QFont::Bold);
    QFont italic;
    italic.setStyle(QFont::StyleItalic);
    QFont underline;
    underline.setUnderline(true);
    actionTextBold = makeCharacter("format-text-bold", "/textbold.png", tr("&Bold"), Qt::Key_B,
                                   bold, &TextEdit::slotTextBold);
    actionTextItalic = makeCharacter("format-text-italic", "/textitalic.png", tr("&Italic"),
                                     Qt::Key_I, italic, &TextEdit::slotTextItalic);
    actionTextUnderline = makeCharacter("format-text-underline", "/textunder.png",
                                        tr("&Underline"), Qt::Key_U, underline,
                                        &TextEdit::slotTextUnderline);
    menu->addSeparator();

    // An action group is exclusive by default, so checking one alignment unchecks the others; any
    // triggered member is passed to textAlign.
    QActionGroup *group = new QActionGroup(this);
    connect(group, &QActionGroup::triggered, this, &TextEdit::textAlign);
    auto makeAlign = [&](const char *theme, const char *image, const QString &text, int key) {
        QAction *action = new QAction(themeIcon(QLatin1String(theme), QLatin1String(image)), text, group);
        action->setShortcut(Qt::CTRL + key);
        action->setCheckable(true);
        action->setPriority(QAction::LowPriority);
        return action;
    };
    // A right-to-left application lists the alignments from its own side.
    if (QApplication::isLeftToRight()) {
        actionAlignLeft = makeAlign("format-justify-left", "/textleft.png", tr("&Left"), Qt::Key_L);
        actionAlignCenter = makeAlign("format-justify-center", "/textcenter.png", tr("C&enter"), Qt::Key_E);
        actionAlignRight = makeAlign("format-justify-right", "/textright.png", tr("&Right"), Qt::Key_R);
    } else {
        actionAlignRight = makeAlign("format-justify-right", "/textright.png", tr("&Right"), Qt::Key_R);
        actionAlignCenter = makeAlign("format-justify-center", "/textcenter.png", tr("C&enter"), Qt::Key_E);
        actionAlignLeft = makeAlign("format-justify-left", "/textleft.png", tr("&Left"), Qt::Key_L);
    }
    // Justify comes last in either direction.
    actionAlignJustify = makeAlign("format-justify-fill", "/textjustify.png", tr("&Justify"), Qt::Key_J);
    // Menu and tool bar take the group's actions in creation order, so the left-to-right test
    // above decides their order.
    menu->addActions(group->actions());
    toolBar->addActions(group->actions());
    menu->addSeparator();

    QPixmap black(16, 16);
    black.fill(Qt::black);
    // The black icon is replaced right away by colorChanged in the constructor.
    actionTextColor = new QAction(QIcon(black), tr("&Color..."), this);
    menu->addAction(actionTextColor);
    toolBar->addAction(actionTextColor);

    // The combo tool bar keeps a row of its own below the others.
    QToolBar *combos = new QToolBar(this);
    combos->setAllowedAreas(Qt::TopToolBarArea | Qt::BottomToolBarArea);
    combos->setWindowTitle(tr("Format Actions"));
    // Starts a new tool bar row in the top area, so the combos sit below the action bars.
    addToolBarBreak(Qt::TopToolBarArea);
    addToolBar(combos);

    comboStyle = new QComboBox(combos);
    combos->addWidget(comboStyle);
    comboStyle->addItems({QStringLiteral("Standard"), QStringLiteral("Bullet List (Disc)"),
                          QStringLiteral("Bullet List (Circle)"), QStringLiteral("Bullet List (Square)"),
                          QStringLiteral("Ordered List (Decimal)"),
                          QStringLiteral("Ordered List (Alpha lower)"),
                          QStringLiteral("Ordered List (Alpha upper)"),
                          QStringLiteral("Ordered List (Roman lower)"),
                          QStringLiteral("Ordered List (Roman upper)")});
    comboStyle->setCurrentIndex(0);
    // The item order must match the index cases in textStyle: 0 is Standard, 1 disc, through 8
    // upper roman.
    connect(comboStyle, QOverload<int>::of(&QComboBox::activated), this, &TextEdit::textStyle);

    comboFont = new QFontComboBox(combos);
    combos->addWidget(comboFont);
    connect(comboFont, &QComboBox::textActivated, this, &TextEdit::textFamily);

    comboSize = new QComboBox(combos);
    comboSize->setObjectName(QStringLiteral("comboSize"));
    combos->addWidget(comboSize);
    // Editable, so any size can be typed; textSize decides what is accepted.
    comboSize->setEditable(true);
    const QList<int> sizes = QFontDatabase::standardSizes();
    for (int size : sizes)
        comboSize->addItem(QString::number(size));
    // When the application font's point size is not among the standard sizes, findText gives -1
    // and no item is current.
    comboSize->setCurrentIndex(comboSize->findText(QString::number(QApplication::font().pointSize())));
    connect(comboSize, &QComboBox::textActivated, this, &TextEdit::textSize);
}

// ---------------------------------------------------------------- files

void TextEdit::setCurrentFileName(const QString &name)
{
    fileName = name;
    // Clearing the modified flag emits modificationChanged, which disables Save; the window flag
    // is also cleared directly below.
    textEdit->document()->setModified(false);
    // "[*]" in the title is where the window shows its modified mark.
    const QString shownName = name.isEmpty() ? QStringLiteral("untitled.txt") : QFileInfo(name).fileName();
    setWindowTitle(tr("%1[*] - %2").arg(shownName, tr("Rich Text")));
    setWindowModified(false);
}

bool TextEdit::load(const QString &f)
{
    // Checked before opening so a missing file gets a plain "no such file" reason.
    if (!QFile::exists(f)) {
        reportError(tr("Cannot read %1: %2").arg(f, tr("no such file")));
        return false;
    }
    QFile file(f);
    if (!file.open(QIODevice::ReadOnly)) {
        reportError(tr("Cannot read %1: %2").arg(f, file.errorString()));
        return false;
    }
    const QByteArray data = file.readAll();
    // Picks the codec from a byte-order mark or an HTML charset declaration in the bytes, falling
    // back to the library's default when there is neither.
    QTextCodec *codec = Qt::codecForHtml(data);
    const QString text = codec->toUnicode(data);
    // Content that looks like markup is loaded as HTML whatever the file's suffix.
    if (Qt::mightBeRichText(text)) {
        textEdit->setHtml(text);
    } else {
        // Plain text ends at a NUL byte, as a C string would.
        const int end = data.indexOf('\0');
        // Example: the bytes "ab", NUL, "cd" give end 2 and the text "ab"; with no NUL the whole
        // file is used. Decoding here starts again from the raw bytes rather than from the codec's
        // text.
        textEdit->setPlainText(QString::fromLocal8Bit(data.constData(), end < 0 ? data.size() : end));
    }
    setCurrentFileName(f);
    return true;
}

bool TextEdit::maybeSave()
{
    if (!textEdit->document()->isModified())
        return true;
    // Resource files cannot be written back, so their changes are dropped without a question.
    if (fileName.startsWith(QLatin1String(":/")))
        return true;
    const int answer = QVWidgets::MessageBox::warning(
        this, tr("Application"),
        tr("The document has been modified.\nDo you want to save your changes?"),
        QVWidgets::MessageBox::Yes | QVWidgets::MessageBox::No | QVWidgets::MessageBox::Cancel);
    // A Yes whose save fails or is cancelled returns false, so the caller keeps the document.
    if (answer == QVWidgets::MessageBox::Yes)
        return slotFileSave();
    // Closing the box without an answer keeps the document, as Cancel does.
    return answer == QVWidgets::MessageBox::No;
}

// Accepting lets the window close; ignoring leaves it open with the document intact.
void TextEdit::closeEvent(QCloseEvent *event)
{
    if (maybeSave())
        event->accept();
    else
        event->ignore();
}

void TextEdit::removeQuitAction()
{
    // Deleting the action removes it from the File menu and drops its Ctrl+Q shortcut; the pointer
    // is cleared so nothing refers to it afterwards.
    delete actionQuit;
    actionQuit = nullptr;
}

void TextEdit::slotFileNew()
{
    if (!maybeSave())
        return;
    // Clearing marks the document modified, so setCurrentFileName afterwards resets the flag and
    // the title to "untitled.txt".
    textEdit->clear();
    setCurrentFileName(QString());
}

void TextEdit::slotFileOpen()
{
    if (!maybeSave())
        return;
    const QString chosen = QVWidgets::FileDialog::getOpenFileName(
        this, tr("Open File..."), QString(), tr("HTML-Files (*.htm *.html);;All Files (*)"));
    // A failed load is reported by load itself and leaves the current document and name unchanged.
    if (!chosen.isEmpty())
        load(chosen);
}

bool TextEdit::writeTo(const QString &path)
{
    // The format comes from the target's suffix alone, never from the file's current content.
    const QByteArray format = writerFormat(path);
    if (format.isEmpty()) {
        reportError(tr("Cannot write %1: %2").arg(path, tr("this kind of file is not supported")));
        return false;
    }
    // The writer closes the device it is given, which a QSaveFile does not
    // allow; it writes into memory, and the file is replaced in one step.
    QBuffer buffer;
    QTextDocumentWriter writer(&buffer, format);
    // The buffer holds the whole converted document before any byte reaches the target file.
    if (!writer.write(textEdit->document())) {
        reportError(tr("Cannot write %1: %2").arg(path, tr("the document could not be converted")));
        return false;
    }
    QString error;
    // Only when the conversion succeeded does anything on disk change.
    if (!saveBytes(path, buffer.data(), &error)) {
        reportError(tr("Cannot write %1: %2").arg(path, error));
        return false;
    }
    return true;
}

bool TextEdit::slotFileSave()
{
    // An unnamed document has nowhere to go, so Save behaves as Save As.
    if (fileName.isEmpty())
        return slotFileSaveAs();
    if (!writeTo(fileName))
        return false;
    // Clearing the flag disables Save and removes the title's modified mark through the signals
    // connected in the constructor.
    textEdit->document()->setModified(false);
    return true;
}

bool TextEdit::slotFileSaveAs()
{
    QString chosen = QVWidgets::FileDialog::getSaveFileName(
        this, tr("Save as..."), QString(),
        tr("ODF files (*.odt);;HTML-Files (*.htm *.html);;All Files (*)"));
    if (chosen.isEmpty())
        return false;
    // Example: "notes" and "notes.txt" become "notes.odt" and "notes.txt.odt"; "Page.HTM" stays as
    // it is, and writerFormat lowercases its suffix to pick HTML.
    if (!chosen.endsWith(QLatin1String(".odt"), Qt::CaseInsensitive)
        && !chosen.endsWith(QLatin1String(".htm"), Qt::CaseInsensitive)
        && !chosen.endsWith(QLatin1String(".html"), Qt::CaseInsensitive))
        chosen += QLatin1String(".odt");
    // The name becomes the document's only once the document is in that file.
    if (!writeTo(chosen))
        return false;
    // Also clears the modified flag and sets the new title.
    setCurrentFileName(chosen);
    return true;
}

void TextEdit::slotFilePrint()
{
    // The dialog edits this printer's settings, and textEdit->print then prints with them.
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, this);
    // Print Selection is offered only while text is selected.
    if (textEdit->textCursor().hasSelection())
        dialog.addEnabledOption(QAbstractPrintDialog::PrintSelection);
    dialog.setWindowTitle(tr("Print Document"));
    if (dialog.exec() == QDialog::Accepted)
        textEdit->print(&printer);
}

void TextEdit::slotFilePrintPreview()
{
    QPrinter printer(QPrinter::HighResolution);
    QPrintPreviewDialog preview(&printer, this);
    // The preview dialog calls printPreview whenever it needs its pages drawn, for example after a
    // page setup change.
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, &TextEdit::printPreview);
    preview.exec();
}

void TextEdit::printPreview(QPrinter *printer)
{
    textEdit->print(printer);
}

void TextEdit::slotFilePrintPdf()
{
    QString chosen = QVWidgets::FileDialog::getSaveFileName(this, QStringLiteral("Export PDF"),
                                                            QString(), QStringLiteral("*.pdf"));
    if (chosen.isEmpty())
        return;
    // Example: "report" becomes "report.pdf"; "report.txt" already has a suffix and is written as
    // PDF bytes under that name.
    if (QFileInfo(chosen).suffix().isEmpty())
        chosen += QLatin1String(".pdf");
    // The PDF is made in memory and written in one step (the PDF engine
    // closes its device at the end, which a QSaveFile does not allow). 1200
    // dots per inch is what a high-resolution PDF printer uses.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(1200);
        textEdit->document()->print(&writer);
    }
    // Starts as the conversion reason, so an empty buffer reports that the document could not be
    // converted.
    QString error = tr("the document could not be converted");
    if (buffer.data().isEmpty() || !saveBytes(chosen, buffer.data(), &error))
        reportError(tr("Cannot write %1: %2").arg(chosen, error));
}

void TextEdit::about()
{
}

QString TextEdit::html() const
{
    return textEdit->document()->toHtml(QByteArray());
}

void TextEdit::setHtml(const QString &text)
{
    textEdit->setHtml(text);
}

void TextEdit::reportError(const QString &message)
{
    // Kept for errorString as well as shown, since the status message can be replaced by later
    // messages.
    m_strError = message;
    statusBar()->showMessage(message);
}

// ----------------------------------------------------------- formatting

void TextEdit::mergeFormatOnWordOrSelection(const QTextCharFormat &format)
{
    QTextCursor cursor = textEdit->textCursor();
    if (!cursor.hasSelection()) {
        const int position = cursor.position();
        // Example: in "foo bar" with the cursor at 5, inside "bar", the selection becomes 4 to 7
        // and only "bar" changes.
        cursor.select(QTextCursor::WordUnderCursor);
        // Between two spaces the toolkit picks the word before them; only
        // the text typed next should change there.
        if (cursor.selectionStart() > position || cursor.selectionEnd() < position)
            cursor.clearSelection();
    }
    if (cursor.hasSelection())
        cursor.mergeCharFormat(format);
    // Always also changes the cursor's current format, so the next typed characters carry the
    // format even when no text was selected.
    textEdit->mergeCurrentCharFormat(format);
}

void TextEdit::slotTextBold()
{
    QTextCharFormat format;
    // Un-bolding sets weight 0, the lightest, rather than the normal 50.
    format.setFontWeight(actionTextBold->isChecked() ? QFont::Bold : 0);
    mergeFormatOnWordOrSelection(format);
}

void TextEdit::slotTextUnderline()
{
    QTextCharFormat format;
    format.setFontUnderline(actionTextUnderline->isChecked());
    mergeFormatOnWordOrSelection(format);
}

void TextEdit::slotTextItalic()
{
    QTextCharFormat format;
    format.setFontItalic(actionTextItalic->isChecked());
    mergeFormatOnWordOrSelection(format);
}

void TextEdit::slotToggleTextBold()
{
    // Triggering a checkable action flips its checked state before triggered fires, so
    // slotTextBold reads the new state; the same holds for the two toggles below.
    actionTextBold->trigger();
}

void TextEdit::slotToggleTextUnderline()
{
    actionTextUnderline->trigger();
}

void TextEdit::slotToggleTextItalic()
{
    actionTextItalic->trigger();
}

void TextEdit::slotTextAlignLeft()
{
    textAlign(actionAlignLeft);
}

void TextEdit::slotTextAlignCenter()
{
    textAlign(actionAlignCenter);
}

void TextEdit::slotTextAlignRight()
{
    textAlign(actionAlignRight);
}

void TextEdit::slotTextAlignJustify()
{
    textAlign(actionAlignJustify);
}

void TextEdit::slotCopy()
{
    textEdit->copy();
}

void TextEdit::slotPaste()
{
    textEdit->paste();
}

void TextEdit::slotCut()
{
    textEdit->cut();
}

void TextEdit::slotUndo()
{
    textEdit->undo();
}

void TextEdit::slotRedo()
{
    textEdit->redo();
}

void TextEdit::textFamily(const QString &family)
{
    QTextCharFormat format;
    format.setFontFamily(family);
    mergeFormatOnWordOrSelection(format);
}

void TextEdit::textSize(const QString &size)
{
    bool ok = false;
    // Example: "12.5" is applied; "0", "-3", "1001" and "abc" change nothing.
    const float points = size.toFloat(&ok);
    // Infinite or absurd sizes would make the layout run away.
    if (!ok || !std::isfinite(points) || points <= 0 || points > maximumPointSize)
        return;
    QTextCharFormat format;
    format.setFontPointSize(points);
    mergeFormatOnWordOrSelection(format);
}

void TextEdit::textStyle(int styleIndex)
{
    QTextCursor cursor = textEdit->textCursor();
    // Index 0 ("Standard") sets the object index to -1, which detaches the cursor's paragraph from
    // any list.
    if (styleIndex == 0) {
        QTextBlockFormat plain;
        plain.setObjectIndex(-1);
        cursor.mergeBlockFormat(plain);
        return;
    }

    // Index 1 ("Bullet List (Disc)") has no case and keeps this default.
    QTextListFormat::Style style = QTextListFormat::ListDisc;
    switch (styleIndex) {
    case 2: style = QTextListFormat::ListCircle; break;
    case 3: style = QTextListFormat::ListSquare; break;
    case 4: style = QTextListFormat::ListDecimal; break;
    case 5: style = QTextListFormat::ListLowerAlpha; break;
    case 6: style = QTextListFormat::ListUpperAlpha; break;
    case 7: style = QTextListFormat::ListLowerRoman; break;
    case 8: style = QTextListFormat::ListUpperRoman; break;
    default: break;
    }

    // The edit block makes the indent change and the list creation a single undo step.
    cursor.beginEditBlock();
    QTextBlockFormat blockFormat = cursor.blockFormat();
    QTextListFormat listFormat;
    // Inside a list only the style changes, so the list's indent is kept.
    if (cursor.currentList()) {
        listFormat = cursor.currentList()->format();
    } else {
        // The paragraph's indent moves to the list: a paragraph with indent 2 becomes a list with
        // indent 3 and a paragraph indent of 0.
        listFormat.setIndent(blockFormat.indent() + 1);
        blockFormat.setIndent(0);
        cursor.setBlockFormat(blockFormat);
    }
    listFormat.setStyle(style);
    cursor.createList(listFormat);
    cursor.endEditBlock();
}

void TextEdit::slotColorChanged(const QColor &color)
{
    // An invalid colour changes nothing, neither the text nor the action's icon.
    if (!color.isValid())
        return;
    QTextCharFormat format;
    format.setForeground(QBrush(color, Qt::SolidPattern));
    mergeFormatOnWordOrSelection(format);
    colorChanged(color);
}

void TextEdit::textAlign(QAction *action)
{
    // AlignAbsolute keeps left and right as on the screen, even in right-to-left text; centre and
    // justify need no direction.
    if (action == actionAlignLeft)
        textEdit->setAlignment(Qt::AlignLeft | Qt::AlignAbsolute);
    else if (action == actionAlignCenter)
        textEdit->setAlignment(Qt::AlignHCenter);
    else if (action == actionAlignRight)
        textEdit->setAlignment(Qt::AlignRight | Qt::AlignAbsolute);
    else if (action == actionAlignJustify)
        textEdit->setAlignment(Qt::AlignJustify);
}

void TextEdit::currentCharFormatChanged(const QTextCharFormat &format)
{
    // Called whenever the cursor moves onto differently formatted text, so the controls show the
    // format that typing would use.
    fontChanged(format.font());
    colorChanged(format.foreground().color());
}

void TextEdit::cursorPositionChanged()
{
    // Alignment belongs to the paragraph, so it is re-read on every cursor move.
    alignmentChanged(textEdit->alignment());
}

void TextEdit::clipboardDataChanged()
{
    // Paste follows whether the clipboard holds any text.
    actionPaste->setEnabled(!QApplication::clipboard()->text().isEmpty());
}

void TextEdit::fontChanged(const QFont &font)
{
    // QFontInfo gives the family actually used, which can differ from the family asked for; a
    // family absent from the combo gives index -1.
    comboFont->setCurrentIndex(comboFont->findText(QFontInfo(font).family()));
    // A font sized in pixels reports point size -1, which matches no item.
    comboSize->setCurrentIndex(comboSize->findText(QString::number(font.pointSize())));
    // Example: weight 0 from un-bolding and Normal leave Bold unchecked, while Bold and heavier
    // check it.
    actionTextBold->setChecked(font.weight() > QFont::Normal);
    // Oblique counts as italic here, since any style other than normal checks the action.
    actionTextItalic->setChecked(font.style() != QFont::StyleNormal);
    actionTextUnderline->setChecked(font.underline());
}

void TextEdit::colorChanged(const QColor &color)
{
    actionTextColor->setIcon(swatch(color));
}

void TextEdit::alignmentChanged(Qt::Alignment alignment)
{
    // The first matching flag wins, so Left with AlignAbsolute checks Left; the action group
    // unchecks the rest.
    if (alignment & Qt::AlignLeft)
        actionAlignLeft->setChecked(true);
    else if (alignment & Qt::AlignHCenter)
        actionAlignCenter->setChecked(true);
    else if (alignment & Qt::AlignRight)
        actionAlignRight->setChecked(true);
    else if (alignment & Qt::AlignJustify)
        actionAlignJustify->setChecked(true);
}
