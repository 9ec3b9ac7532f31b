// QVBexorView::ScriptEditor: the window in which one script file of a script
// folder (user indicators or user experts) is edited, saved, released as a
// compressed "*.bin" file, run on the chart and run in debug mode.
//
// Each library window builds one editor for its folder and hosts it in a
// dock; the editor is disabled until a file was loaded into it. Under the
// text (DocWindow, with its line-number gutter and syntax colouring) lies a
// read-only output pane, and a status line shows the cursor's line and
// column. Colours come from the stored editor colours; the settings page
// re-colours every editor through slotApplyHighlighter().
//
// Run and Debug save the text first and announce the script only when that
// save succeeded: a failed write or a cancelled chooser stops them and the
// output pane says why. Run emits the file name with its extension
// ("MyIndicator.js"), Debug the whole text and the script name (the file
// name with every ".js" removed). Release writes the text, without the
// indentation of its lines, as "VZE" and the Latin-1 text compressed, to the
// script folder under the script name and ".bin", and emits compileDone()
// only when the file was written; the plain file is not touched.
//
// The output channel: output() and setError() write to the output pane of
// every editor that exists, as plain text (markup is shown, never
// rendered; line breaks stay breaks), errors in red. A pane that is gone is
// skipped, so they may be called at any time, also with no editor at all.
#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTextEdit>
#include <QWidget>

class QLabel;
class QPushButton;
class QSlider;

namespace QVBexorView {

class DocWindow;
class LineTextWidget;
class ScriptEditorParameters;
class SyntaxHighlighter;

class ScriptEditor : public QWidget
{
    Q_OBJECT

public:
    explicit ScriptEditor(const QString &location, QWidget *parent = nullptr);
    ~ScriptEditor() override;

    // The output panes of every editor, in order of construction.
    static QList<QPointer<QTextEdit>> m_lstOuputAreas;
    // Appends plain text to every output pane.
    static void output(const QString &text);
    // Appends the message in red, on a line of its own, to every output pane.
    static void setError(const QString &message);

    // The text without the blanks that begin its lines after the first
    // (tabs, and what follows them, stay); the script file's rule.
    static QString removeSpaces(const QString &text);
    // The bytes of a released script: the script file's compressed form of
    // the text after removeSpaces(), characters outside Latin-1 as "?".
    static QByteArray compressedScript(const QString &text);
    // Writes compressedScript(text) to `path`, replacing a file there only
    // when the whole content was written; false with the reason otherwise.
    static bool writeCompressedScript(const QString &path, const QString &text, QString *error);
    // The script name of a file path: its last section with every ".js" removed.
    static QString scriptName(const QString &path);

    // Sets the zoom count and applies that many steps to both panes, from
    // their present size; does not store it.
    void setZoom(int count);

    QString fileName() const { return m_fileName; }
    QString location() const { return m_location; }
    int zoom() const { return m_zoom; }
    DocWindow *docWindow() const { return m_docWindow; }
    LineTextWidget *lineWidget() const { return m_lineWidget; }
    QTextEdit *outputArea() const { return m_outputArea; }
    QLabel *infoLabel() const { return m_infoLabel; }
    QSlider *opacitySlider() const { return m_opacitySlider; }
    SyntaxHighlighter *highlighter() const { return m_highlighter; }

signals:
    void titleChanged(const QString &title);
    void compileDone();
    void addIndicators(const QStringList &names);
    void addChartIndicators(const QStringList &names);
    void debugIndicator(const QString &code, const QString &name);
    void debugChartIndicator(const QString &code, const QString &name);
    void hideDoc();
    void opacity(int value);

public slots:
    void slotSetOpacity(int value);
    void slotAbout();
    void slotChangeWindowTitle(const QString &title);
    // Loads the file; only a file that was read becomes the editor's file.
    void slotLoad(const QString &path);
    void slotCompile();
    void slotDebugInSeparateView();
    void slotDebugInChartView();
    void slotRunInSeparateView();
    void slotRunInChartView();
    void slotShowSlider(bool visible);
    void slotZoomIn();
    void slotZoomOut();
    void slotApplyHighlighter();
    void slotUpdateInfo();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    // Saves the text before a run; on failure tells why in this editor's
    // output pane, naming what was not done.
    bool saveFirst(const QString &notDone);
    void run(bool inChart);
    void debug(bool inChart);
    // A notice of the editor itself, in its own output pane only.
    void say(const QString &text, bool error);
    // A zoom step of `steps` from the menu: applied to both panes and stored.
    void stepZoom(int steps);

    DocWindow *m_docWindow = nullptr;
    QString m_fileName;
    QPushButton *m_saveButton = nullptr;
    QPushButton *m_releaseButton = nullptr;
    QPushButton *m_runChartButton = nullptr;
    QPushButton *m_runViewButton = nullptr;
    QPushButton *m_debugChartButton = nullptr;
    QPushButton *m_debugViewButton = nullptr;
    QSlider *m_opacitySlider = nullptr;
    int m_zoom = 0;
    ScriptEditorParameters *m_parameters = nullptr;
    SyntaxHighlighter *m_highlighter = nullptr;
    QString m_location;
    QLabel *m_infoLabel = nullptr;
    QTextEdit *m_outputArea = nullptr;
    LineTextWidget *m_lineWidget = nullptr;
};

} // namespace QVBexorView
