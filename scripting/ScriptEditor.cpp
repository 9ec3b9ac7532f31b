// The script editor window and the script output channel; see ScriptEditor.h.

#include "scripting/ScriptEditor.h"

#include "scripting/DocWindow.h"
#include "scripting/LineTextWidget.h"
#include "scripting/ScriptEditorParameters.h"
#include "scripting/ScriptEditorSettings.h"
#include "scripting/ScriptFile.h"
#include "scripting/SyntaxHighlighter.h"

#include "widgets/App.h"
#include "widgets/Common.h"
#include "widgets/Fonts.h"
#include "widgets/MessageBox.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QSplitter>
#include <QTextBlock>
#include <QTextCursor>
#include <QVBoxLayout>

namespace QVBexorView {

// Each entry is a QPointer, so a pane that has been deleted turns null rather than dangling;
// appendToAll() drops such entries before writing, and the destructor removes this editor's own
// entry.
QList<QPointer<QTextEdit>> ScriptEditor::m_lstOuputAreas;

namespace {

// The application object may be absent, so every settings access below checks for null before
// using it.
QVWidgets::App *app()
{
    return QVWidgets::App::theApp();
}

// With no application object the fallback comes back unchanged, so a missing setting and a missing
// app read alike.
QVariant stored(const char *key, const QVariant &fallback)
{
    return app() ? app()->settingsValue(QLatin1String(key), fallback) : fallback;
}

// Without an application object the value is dropped without notice.
void store(const char *key, const QVariant &value)
{
    if (app())
        app()->setSettingsValue(QLatin1String(key), value);
}

// Appends `text` to the pane as a paragraph of its own, as plain text: the
// characters are inserted, never read as markup, and each line break starts
// a new line. The pane keeps following its end when it was showing it.
void appendPlain(QTextEdit *pane, QString text, const QTextCharFormat &format)
{
    // Windows breaks are turned into "\n" before lone "\r"; in the other order "a\r\nb" would
    // become "a\n\nb", two breaks instead of one.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QScrollBar *bar = pane->verticalScrollBar();
    // This is measured before inserting, because the insertion raises the maximum; a user who
    // scrolled up keeps their place, while one at the bottom is carried to the new end.
    const bool following = bar->value() == bar->maximum();
    QTextCursor cursor(pane->document());
    cursor.movePosition(QTextCursor::End);
    // An empty document already holds one empty block; inserting another would leave a blank first
    // line, so the first message reuses that block and only takes its format.
    if (pane->document()->isEmpty())
        cursor.setBlockCharFormat(format);
    else
        cursor.insertBlock(QTextBlockFormat(), format);
    // insertText() puts in plain characters and never parses markup, so "<b>" shows as typed; each
    // "\n" becomes a block separator, giving a line of its own.
    cursor.insertText(text, format);
    if (following)
        bar->setValue(bar->maximum());
}

// Writes the same text and format to every live pane, so every editor shows the same output.
void appendToAll(const QString &text, const QTextCharFormat &format)
{
    // Panes that are gone drop out of the list here.
    ScriptEditor::m_lstOuputAreas.removeAll(QPointer<QTextEdit>());
    // The loop walks a copy, so an append to or removal from the static list during the loop
    // cannot disturb it.
    const QList<QPointer<QTextEdit>> panes = ScriptEditor::m_lstOuputAreas;
    for (const QPointer<QTextEdit> &pane : panes) {
        if (pane)
            appendPlain(pane, text, format);
    }
}

// Only the foreground is set; every other character attribute stays at its default.
QTextCharFormat errorFormat()
{
    QTextCharFormat format;
    format.setForeground(QColor(Qt::red));
    return format;
}

// Builds a button without a menu or connection; the caller wires it and places it in the tool row.
QPushButton *toolButton(QWidget *parent, const char *objectName, const QString &toolTip)
{
    auto *button = new QPushButton(parent);
    QVWidgets::Common::applyToolButtonDetails(button);
    QVWidgets::Common::extend(button, QLatin1String(objectName), toolTip);
    return button;
}

// Zooms the script and the output pane by `steps`; a step is a pixel, the
// fonts being sized in pixels.
void zoomPanes(QTextEdit *script, QTextEdit *output, int steps)
{
    // Both panes get the same number of steps, so script and output keep the same zoom.
    QVWidgets::Fonts::zoomText(script, steps);
    QVWidgets::Fonts::zoomText(output, steps);
}

} // namespace

// Static: it reaches every editor's pane, and with no editors the list is empty and nothing
// happens.
void ScriptEditor::output(const QString &text)
{
    appendToAll(text, QTextCharFormat());
}

void ScriptEditor::setError(const QString &message)
{
    appendToAll(message, errorFormat());
}

// The construction order matters: the panes and the highlighter must exist before the zoom and
// colours are applied, and m_lineWidget before slotApplyHighlighter() runs.
ScriptEditor::ScriptEditor(const QString &location, QWidget *parent)
    : QWidget(parent)
    , m_location(location)
{
    setObjectName(QStringLiteral("ScriptEditor"));
    QPushButton *editButton = toolButton(this, "ScriptEditorEdit", tr("Edit Tools"));
    m_saveButton = toolButton(this, "ScriptEditorS", tr("Save"));
    m_releaseButton = toolButton(this, "ScriptEditorR", tr("Release"));
    QPushButton *undoButton = toolButton(this, "ScriptEditorUndo", tr("Undo"));
    QPushButton *redoButton = toolButton(this, "ScriptEditorRedo", tr("Redo"));
    m_runChartButton = toolButton(this, "ScriptEditorRC", tr("Run in price view / chart "));
    m_runViewButton = toolButton(this, "ScriptEditorRV", tr("Run in separate view"));
    m_debugChartButton = toolButton(this, "ScriptEditorDC", tr("Debug in price view / chart"));
    m_debugViewButton = toolButton(this, "ScriptEditorDV", tr("Debug in separate view"));

    // The DocWindow and the output pane are made without a parent; the output pane becomes a child
    // when the splitter below takes it.
    m_docWindow = new DocWindow;
    m_outputArea = new QTextEdit;
    m_outputArea->setReadOnly(true);
    // Registering the pane here is what lets output() and setError() reach this editor.
    m_lstOuputAreas.append(m_outputArea);
    m_infoLabel = new QLabel(this);

    m_docWindow->setWordWrapMode(QTextOption::NoWrap);
    m_docWindow->setLineWrapMode(QTextEdit::NoWrap);
    // The status line follows both edits and cursor moves.
    connect(m_docWindow, &QTextEdit::textChanged, this, &ScriptEditor::slotUpdateInfo);
    connect(m_docWindow, &QTextEdit::cursorPositionChanged, this, &ScriptEditor::slotUpdateInfo);
    // The buttons start disabled and are turned on only by undoAvailable/redoAvailable, so they
    // track the document's own undo stack.
    undoButton->setEnabled(false);
    redoButton->setEnabled(false);
    connect(m_docWindow, &QTextEdit::undoAvailable, undoButton, &QWidget::setEnabled);
    connect(m_docWindow, &QTextEdit::redoAvailable, redoButton, &QWidget::setEnabled);

    auto *editMenu = new QMenu(editButton);
    editMenu->addAction(tr("Cut"), m_docWindow, &QTextEdit::cut);
    editMenu->addAction(tr("Copy"), m_docWindow, &QTextEdit::copy);
    editMenu->addAction(tr("Paste"), m_docWindow, &QTextEdit::paste);
    editMenu->addAction(tr("Select All"), m_docWindow, &QTextEdit::selectAll);
    editMenu->addSeparator();
    editMenu->addAction(tr("Zoom In"), this, &ScriptEditor::slotZoomIn);
    editMenu->addAction(tr("Zoom Out"), this, &ScriptEditor::slotZoomOut);
    editMenu->addSeparator();
    // Clears this editor's pane only; output() still writes to all panes.
    editMenu->addAction(tr("Clear Output"), m_outputArea, &QTextEdit::clear);
    editButton->setMenu(editMenu);

    // The widget's font too: zoom steps start from it and hand it to the
    // document.
    const QFont font = QVWidgets::Fonts::font(QStringLiteral("Lucida Console"), 11);
    m_docWindow->setFont(font);
    m_docWindow->document()->setDefaultFont(font);

    // Kept hidden, it serves only as the holder of the stored colours that slotApplyHighlighter()
    // reads.
    m_parameters = new ScriptEditorParameters(this);
    m_parameters->hide();
    m_highlighter = new SyntaxHighlighter(m_docWindow->document());
    // Entered in the settings page's list so that page can re-colour this editor; the destructor
    // removes it again.
    ScriptEditorSettings::m_lstScriptEditors.append(this);

    // qOverload<> picks the argument-less slotSave(), since clicked(bool) cannot connect to an
    // overloaded name.
    connect(m_saveButton, &QPushButton::clicked, m_docWindow, qOverload<>(&DocWindow::slotSave));
    connect(m_releaseButton, &QPushButton::clicked, this, &ScriptEditor::slotCompile);
    connect(undoButton, &QPushButton::clicked, m_docWindow, &QTextEdit::undo);
    connect(redoButton, &QPushButton::clicked, m_docWindow, &QTextEdit::redo);
    connect(m_runChartButton, &QPushButton::clicked, this, &ScriptEditor::slotRunInChartView);
    connect(m_runViewButton, &QPushButton::clicked, this, &ScriptEditor::slotRunInSeparateView);
    connect(m_debugChartButton, &QPushButton::clicked, this, &ScriptEditor::slotDebugInChartView);
    connect(m_debugViewButton, &QPushButton::clicked, this, &ScriptEditor::slotDebugInSeparateView);
    connect(m_docWindow, &DocWindow::changeWindowTitle, this, &ScriptEditor::slotChangeWindowTitle);

    m_opacitySlider = new QSlider(Qt::Vertical);
    // It is connected before setValue() so the stored value runs through slotSetOpacity(), which
    // stores it back and emits opacity(). A stored 40 gives valueChanged(40) and then opacity(40);
    // a stored 0 equals the slider's starting value, so nothing is emitted. The default range of 0
    // to 99 clamps larger values.
    connect(m_opacitySlider, &QSlider::valueChanged, this, &ScriptEditor::slotSetOpacity);
    m_opacitySlider->hide();
    m_opacitySlider->setValue(stored("ScriptEditorTransparency", 0).toInt());

    // setZoom() is used rather than stepZoom(): the count comes from storage, so it is not written
    // back, and m_lineWidget, which stepZoom() touches, does not exist yet.
    setZoom(stored("ScriptEditorZoom", 0).toInt());

    // It must exist before the colours are applied, because slotApplyHighlighter() and stepZoom()
    // both use it.
    m_lineWidget = new LineTextWidget;

    auto *mainLayout = new QVBoxLayout(this);
    mainLayout->setContentsMargins(0, 0, 0, 0);
    mainLayout->setSpacing(0);
    auto *toolRow = new QHBoxLayout;
    for (QPushButton *button : {editButton, m_saveButton, m_releaseButton, undoButton, redoButton,
                                m_runChartButton, m_runViewButton, m_debugChartButton, m_debugViewButton})
        toolRow->addWidget(button);
    mainLayout->addLayout(toolRow);

    auto *middleRow = new QHBoxLayout;
    auto *splitter = new QSplitter(Qt::Vertical);
    splitter->addWidget(LineTextWidget::textPane(m_lineWidget, m_docWindow));
    splitter->addWidget(m_outputArea);
    // The splitter's first sizes give the script three quarters of the height and the output one
    // quarter.
    splitter->setSizes({300, 100});
    middleRow->addWidget(splitter);
    middleRow->addWidget(m_opacitySlider);
    mainLayout->addLayout(middleRow);
    mainLayout->addWidget(m_infoLabel);

    // The editor stays disabled until slotLoad() reads a file, so Save, Release and Run cannot act
    // on an editor with no file.
    setEnabled(false);
    slotApplyHighlighter();
    // Building the text area moved its cursor; the status line waits for the user.
    m_infoLabel->clear();
}

ScriptEditor::~ScriptEditor()
{
    // Leave both process-wide lists before the panes go, so that neither
    // the output channel nor the settings page can reach this editor.
    m_lstOuputAreas.removeAll(QPointer<QTextEdit>(m_outputArea));
    ScriptEditorSettings::m_lstScriptEditors.removeAll(QPointer<ScriptEditor>(this));
}

// Unlike output(), this writes only to this editor's own pane.
void ScriptEditor::say(const QString &text, bool error)
{
    appendPlain(m_outputArea, text, error ? errorFormat() : QTextCharFormat());
}

QString ScriptEditor::removeSpaces(const QString &text)
{
    return ScriptFile::removeSpaces(text);
}

// Removes the spaces first, then encodes; the order is the released format's rule.
QByteArray ScriptEditor::compressedScript(const QString &text)
{
    return ScriptFile::encode(ScriptFile::removeSpaces(text));
}

bool ScriptEditor::writeCompressedScript(const QString &path, const QString &text, QString *error)
{
    return ScriptFile::writeCompressed(path, text, error);
}

// Takes the last "/" section and removes every ".js" in it, so "/u/ind/MyIndicator.js" gives
// "MyIndicator". An empty path gives an empty name.
QString ScriptEditor::scriptName(const QString &path)
{
    return path.section(QLatin1Char('/'), -1).remove(QLatin1String(".js"));
}

void ScriptEditor::slotLoad(const QString &path)
{
    // A released script is compressed: shown as text and saved back, it
    // would be destroyed.
    if (path.endsWith(QLatin1String(".bin"))) {
        say(tr("%1 is a released script and cannot be edited; edit its .js file instead.").arg(path), true);
        return;
    }
    // On failure neither m_fileName nor the enabled state changes, so an editor that already holds
    // a file keeps it.
    if (!m_docWindow->slotLoad(path)) {
        say(tr("The script was not loaded. %1").arg(m_docWindow->errorString()), true);
        return;
    }
    m_fileName = path;
    setEnabled(true);
}

void ScriptEditor::slotCompile()
{
    const QString name = scriptName(m_fileName);
    // An editor that never loaded a file has an empty m_fileName, and so an empty name.
    if (name.isEmpty()) {
        say(tr("Not released: the script has no name."), true);
        return;
    }
    // With location "/u/ind" and file "/u/ind/Ma.js" this is "/u/ind/Ma.bin"; the .bin always goes
    // to the editor's folder, whatever folder the .js came from.
    const QString path = m_location + QLatin1Char('/') + name + QStringLiteral(".bin");
    // Release takes the text in the editor, saved or not, and does not save it.
    const QString text = m_docWindow->toPlainText();
    QString error;
    if (!writeCompressedScript(path, text, &error)) {
        say(tr("Not released: %1 could not be written. %2").arg(path, error), true);
        return;
    }
    // This counts UTF-16 code units above 0xff, the ones the released form writes as "?": "é"
    // (0xE9) fits, "€" (0x20AC) counts as one. A character outside the basic plane counts twice.
    // The warning comes after a successful write, and compileDone() is still emitted.
    int foreign = 0;
    for (const QChar c : text)
        foreign += c.unicode() > 0xff;
    if (foreign > 0)
        say(tr("%1 characters that a released script cannot hold were written as \"?\".").arg(foreign), true);
    emit compileDone();
}

// On success m_fileName is taken from the DocWindow, so the run or debug uses the name the text
// was saved under.
bool ScriptEditor::saveFirst(const QString &notDone)
{
    if (m_docWindow->slotSave()) {
        m_fileName = m_docWindow->fileName();
        return true;
    }
    say(notDone + QLatin1Char(' ') + m_docWindow->errorString(), true);
    return false;
}

void ScriptEditor::run(bool inChart)
{
    if (!saveFirst(tr("Not run: the script could not be saved.")))
        return;
    // A list of one name, the last path section with its extension, e.g. "MyIndicator.js".
    const QStringList names{m_fileName.section(QLatin1Char('/'), -1)};
    if (inChart)
        emit addChartIndicators(names);
    else
        emit addIndicators(names);
}

void ScriptEditor::debug(bool inChart)
{
    if (!saveFirst(tr("Not debugged: the script could not be saved.")))
        return;
    // Debug hands over the text as it stands after the save, with the name without ".js", instead
    // of the file name.
    const QString name = scriptName(m_fileName);
    const QString text = m_docWindow->toPlainText();
    if (inChart)
        emit debugChartIndicator(text, name);
    else
        emit debugIndicator(text, name);
}

void ScriptEditor::slotRunInChartView()
{
    run(true);
}

void ScriptEditor::slotRunInSeparateView()
{
    run(false);
}

void ScriptEditor::slotDebugInChartView()
{
    debug(true);
}

void ScriptEditor::slotDebugInSeparateView()
{
    debug(false);
}

// m_zoom is set as an absolute count, but the steps are applied from the panes' present size, so
// this is correct only on fonts at their base size, as in the constructor.
void ScriptEditor::setZoom(int count)
{
    m_zoom = count;
    zoomPanes(m_docWindow, m_outputArea, count);
}

// From zoom 2, Zoom In applies one step, stores 3 and lays out the gutter again so it matches the
// new line height.
void ScriptEditor::stepZoom(int steps)
{
    zoomPanes(m_docWindow, m_outputArea, steps);
    m_zoom += steps;
    store("ScriptEditorZoom", m_zoom);
    m_lineWidget->updateLines();
}

void ScriptEditor::slotZoomIn()
{
    stepZoom(1);
}

void ScriptEditor::slotZoomOut()
{
    stepZoom(-1);
}

// Every change is stored, including the one the constructor causes by restoring the slider.
void ScriptEditor::slotSetOpacity(int value)
{
    store("ScriptEditorTransparency", value);
    emit opacity(value);
}

void ScriptEditor::slotShowSlider(bool visible)
{
    m_opacitySlider->setVisible(visible);
}

// Only the last path section reaches the title, e.g. "/u/ind/Ma.js" gives "Ma.js".
void ScriptEditor::slotChangeWindowTitle(const QString &title)
{
    emit titleChanged(title.section(QLatin1Char('/'), -1));
}

void ScriptEditor::slotUpdateInfo()
{
    const QTextCursor cursor = m_docWindow->textCursor();
    // Both numbers are 1-based; with wrapping off, one block is one visible line, so a cursor at
    // the very start shows "Line:1 , Column:1".
    m_infoLabel->setText(tr("Line:%1 , Column:%2").arg(cursor.blockNumber() + 1).arg(cursor.positionInBlock() + 1));
}

void ScriptEditor::slotApplyHighlighter()
{
    // The settings are read again on every call, so colours stored by the settings page take
    // effect here.
    m_parameters->readSettings();
    // The colours are rebuilt from name(), the #rrggbb form, so both are opaque whatever alpha was
    // stored.
    const QColor text(m_parameters->textColor().name());
    const QColor background(m_parameters->backgroundColor().name());
    m_lineWidget->setForeground(text);
    m_lineWidget->setBackground(background);
    m_lineWidget->setVisible(m_parameters->codeLines());
    m_highlighter->setKeywordColor(m_parameters->keywordsColor());
    m_highlighter->setNumberColor(m_parameters->numbersColor());
    m_highlighter->setCommentaryColor(m_parameters->commentsColor());
    m_highlighter->setStringColor(m_parameters->stringsColor());
    // rehighlight() formats every block again, so the new colours reach text that is already
    // there.
    m_highlighter->rehighlight();
    // A style sheet can hand the widget's font to the document again; the
    // document keeps its own font, zoom included.
    const QFont font = m_docWindow->document()->defaultFont();
    m_docWindow->setStyleSheet(
        QStringLiteral("QTextEdit{background: %1; color: %2;}").arg(background.name(), text.name()));
    m_docWindow->document()->setDefaultFont(font);
    // The gutter is laid out last, after the font has been restored.
    m_lineWidget->updateLines();
}

void ScriptEditor::slotAbout()
{
    QVWidgets::MessageBox::information(this, tr("About"),
                                       QCoreApplication::applicationName() + tr(" Script Editor"));
}

// Asks for the documentation to be hidden and always lets the window close.
void ScriptEditor::closeEvent(QCloseEvent *event)
{
    emit hideDoc();
    event->accept();
}

} // namespace QVBexorView
