// TextEdit: the rich-text editor's window.
//
// A main window around one QTextEdit with File, Edit and Format menus and a
// tool bar of three combo boxes (list style, font family, point size). It
// reads any file as HTML or as plain text, whichever its content suggests,
// and writes OpenDocument text (".odt") or HTML (".htm", ".html") by the
// name's suffix; Save As appends ".odt" to any other name. PDF export prints
// the document into a PDF file. QVWidgets::RichtextEditor embeds the window
// below its button panel and drives the same slots.
//
// Files are written through QSaveFile: a failed write leaves the file on
// disk as it was, and the name, the title and the modified mark change only
// once the document is really written. Open, New and closing the window ask
// first when the document holds unsaved changes; a document taken from the
// program's resources (":/" names) is never asked about. A file that cannot
// be read or written is named in the status bar with the reason, and the
// document stays as it was.
//
// Character formats go into the selection, or the word under the cursor when
// there is none, and always into the format for the text typed next; list
// styles and alignment work on whole paragraphs. The checkable actions, the
// font combos, the colour action's icon and Paste follow the cursor and the
// clipboard.
#pragma once

#include <QMainWindow>
#include <QTextCharFormat>

class QAction;
class QComboBox;
class QFontComboBox;
class QPrinter;
class QTextEdit;

class TextEdit : public QMainWindow
{
    Q_OBJECT

public:
    explicit TextEdit(QWidget *parent = nullptr);
    ~TextEdit() override;

    // The document as HTML without a charset declaration.
    QString html() const;
    // Replaces the document; the file name and the title stay.
    void setHtml(const QString &text);

    // Replaces the document with the file's content; false (and the reason in
    // errorString) when it cannot be read.
    bool load(const QString &f);
    // Asks about unsaved changes; true when the caller may discard the document.
    bool maybeSave();

    QString currentFileName() const { return fileName; }
    QTextEdit *textArea() const { return textEdit; }
    // Why the last load, save or export failed.
    QString errorString() const { return m_strError; }

    // For an embedding widget, which has no window to close: takes the Quit
    // action away, so nothing can hide the editor for good.
    void removeQuitAction();

    // The largest point size textSize accepts.
    static constexpr double maximumPointSize = 1000.0;

signals:
    void textChanged();

public slots:
    void slotFileNew();
    void slotFileOpen();
    bool slotFileSave();
    bool slotFileSaveAs();
    void slotFilePrint();
    void slotFilePrintPreview();
    void slotFilePrintPdf();
    // Apply the checked state that the matching action shows.
    void slotTextBold();
    void slotTextUnderline();
    void slotTextItalic();
    // Toggle the matching action and apply its new state, as a click on a
    // tool button does.
    void slotToggleTextBold();
    void slotToggleTextUnderline();
    void slotToggleTextItalic();
    void slotTextAlignLeft();
    void slotTextAlignCenter();
    void slotTextAlignRight();
    void slotTextAlignJustify();
    void slotCopy();
    void slotPaste();
    void slotCut();
    void slotUndo();
    void slotRedo();
    void textAlign(QAction *action);
    void textFamily(const QString &family);
    // Accepts a finite size above 0 and up to maximumPointSize; anything else
    // changes nothing.
    void textSize(const QString &size);
    void textStyle(int styleIndex);
    void slotColorChanged(const QColor &color);

protected:
    void closeEvent(QCloseEvent *event) override;

private slots:
    void currentCharFormatChanged(const QTextCharFormat &format);
    void cursorPositionChanged();
    void clipboardDataChanged();
    void about();
    void printPreview(QPrinter *printer);

private:
    void setupFileActions();
    void setupEditActions();
    void setupTextActions();
    void setCurrentFileName(const QString &fileName);
    bool writeTo(const QString &path);
    void reportError(const QString &message);

    void mergeFormatOnWordOrSelection(const QTextCharFormat &format);
    void fontChanged(const QFont &font);
    void colorChanged(const QColor &color);
    void alignmentChanged(Qt::Alignment alignment);

    QAction *actionSave = nullptr;
    QAction *actionTextBold = nullptr;
    QAction *actionTextUnderline = nullptr;
    QAction *actionTextItalic = nullptr;
    QAction *actionTextColor = nullptr;
    QAction *actionAlignLeft = nullptr;
    QAction *actionAlignCenter = nullptr;
    QAction *actionAlignRight = nullptr;
    QAction *actionAlignJustify = nullptr;
    QAction *actionUndo = nullptr;
    QAction *actionRedo = nullptr;
    QAction *actionCut = nullptr;
    QAction *actionCopy = nullptr;
    QAction *actionPaste = nullptr;
    QAction *actionQuit = nullptr;

    QComboBox *comboStyle = nullptr;
    QFontComboBox *comboFont = nullptr;
    QComboBox *comboSize = nullptr;

    QString fileName;
    QTextEdit *textEdit = nullptr;
    QString m_strError;
};
