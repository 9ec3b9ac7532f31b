// QVBexorView::ScriptEditorSettings: the settings page "Script Editor".
//
// The script editor's colour parameters beside a read-only preview of a
// short sample script, with its gutter and syntax colouring; the preview
// follows every change at once. Apply stores the seven values under
// "ScriptEditorParameters/..." and re-colours every open script editor;
// until then neither the store nor the editors change.
//
// In a settings file the page is the element "ScriptEditor" with the
// children Keywords, Text, Strings, Numbers, Comments, Background (each a
// colour as "#rrggbb") and CodeLines ("true" or "false"), in this order.
// Reading takes children in any order, by exact tag name, the later of two
// winning; "CodeLines" is on only for the text "true" in any letter case.
#pragma once

#include "widgets/SettingsWidget.h"

#include <QList>
#include <QPointer>

namespace QVBexorView {

class DocWindow;
class LineTextWidget;
class ScriptEditor;
class ScriptEditorParameters;
class SyntaxHighlighter;

class ScriptEditorSettings : public QVWidgets::SettingsWidget
{
    Q_OBJECT

public:
    explicit ScriptEditorSettings(QWidget *parent = nullptr);

    // Every script editor, in order of construction; an editor joins while it
    // is built and leaves when it is destroyed.
    static QList<QPointer<ScriptEditor>> m_lstScriptEditors;

    // The sample script of the preview.
    static QString sampleText();

    void setDomTemplate(const QDomNode &node) override;
    QDomElement domTemplateElement(QDomDocument &document) const override;
    QString tagName() const override;

    ScriptEditorParameters *parameters() const { return m_parameters; }
    DocWindow *preview() const { return m_docWindow; }
    LineTextWidget *lineWidget() const { return m_lineWidget; }
    SyntaxHighlighter *highlighter() const { return m_highlighter; }

public slots:
    void slotApply() override;
    void slotApplyHighlighter();

private:
    DocWindow *m_docWindow = nullptr;
    ScriptEditorParameters *m_parameters = nullptr;
    SyntaxHighlighter *m_highlighter = nullptr;
    LineTextWidget *m_lineWidget = nullptr;
};

} // namespace QVBexorView
