// The settings page "Script Editor"; see ScriptEditorSettings.h.

#include "scripting/ScriptEditorSettings.h"

#include "scripting/DocWindow.h"
#include "scripting/LineTextWidget.h"
#include "scripting/ScriptEditor.h"
#include "scripting/ScriptEditorParameters.h"
#include "scripting/SyntaxHighlighter.h"

#include "widgets/App.h"
#include "widgets/Fonts.h"

#include <QHBoxLayout>

#include <algorithm>
#include <iterator>

namespace QVBexorView {

// Editors are removed only lazily: slotApply() drops the entries whose QPointer has gone null, so
// between applies the list can hold dead entries.
QList<QPointer<ScriptEditor>> ScriptEditorSettings::m_lstScriptEditors;

namespace {

// Tag names in one fixed order, shared by the settings keys in slotApply(), the colour arrays
// there and in domTemplateElement(), and the Setters table in setDomTemplate(). Indexes 0 to 5 are
// colours and 6 is the code-lines flag, so these lists must be reordered together.
const char *const Children[7] = {"Keywords", "Text", "Strings", "Numbers", "Comments", "Background", "CodeLines"};

} // namespace

QString ScriptEditorSettings::sampleText()
{
    // The sample has a comment, keywords, a string and a number, so every colour the parameters
    // offer shows up in the preview.
    return QStringLiteral("//comment\n"
                          "function fct()\n"
                          "{\n"
                          "    var v   = Shared.numberOfQuotes();\n"
                          "    var buf = new Array(num);\n"
                          "    var str = \"Text\";\n"
                          "    for (var i = 0; i < num; ++i)  {\n"
                          "        var fHigh = Shared.high(i);\n"
                          "        if (fHigh != 0) {\n"
                          "           var f = str;\n"
                          "        }\n"
                          "    }\n"
                          "}");
}

ScriptEditorSettings::ScriptEditorSettings(QWidget *parent)
    : QVWidgets::SettingsWidget(parent)
{
    // Preview, gutter and highlighter are built before the parameters are connected, because
    // slotApplyHighlighter() uses all of them.
    m_docWindow = new DocWindow;
    m_lineWidget = new LineTextWidget;
    m_docWindow->setReadOnly(true);
    m_docWindow->setPlainText(sampleText());
    m_highlighter = new SyntaxHighlighter(m_docWindow->document());
    m_parameters = new ScriptEditorParameters;
    connect(m_parameters, &ScriptEditorParameters::parametersChanged, this,
            &ScriptEditorSettings::slotApplyHighlighter);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(LineTextWidget::textPane(m_lineWidget, m_docWindow));
    layout->addWidget(m_parameters);

    // Construction of the parameters emits no parametersChanged(), so the preview is coloured once
    // by hand.
    slotApplyHighlighter();
}

QString ScriptEditorSettings::tagName() const
{
    return QStringLiteral("ScriptEditor");
}

void ScriptEditorSettings::slotApplyHighlighter()
{
    m_docWindow->document()->setDefaultFont(QVWidgets::Fonts::font(QStringLiteral("Lucida Console"), 11));
    // The round trip through name() keeps only "#rrggbb". A colour with alpha 128 comes back
    // opaque, so the style sheet, the gutter and the stored value all see the same colour.
    const QColor text(m_parameters->textColor().name());
    const QColor background(m_parameters->backgroundColor().name());
    m_docWindow->setStyleSheet(
        QStringLiteral("QTextEdit{background: %1; color: %2;}").arg(background.name(), text.name()));
    // The style sheet may hand the widget's font to the document again.
    m_docWindow->document()->setDefaultFont(QVWidgets::Fonts::font(QStringLiteral("Lucida Console"), 11));
    // The gutter is shown only when the check box is ticked, and it takes the same text and
    // background colours as the preview.
    m_lineWidget->setVisible(m_parameters->codeLines());
    m_lineWidget->setBackground(background);
    m_lineWidget->setForeground(text);
    m_lineWidget->updateLines();
    m_highlighter->setKeywordColor(m_parameters->keywordsColor());
    m_highlighter->setNumberColor(m_parameters->numbersColor());
    m_highlighter->setCommentaryColor(m_parameters->commentsColor());
    m_highlighter->setStringColor(m_parameters->stringsColor());
    // Re-runs the highlighting over the whole sample, so the new colours reach text that was
    // coloured before.
    m_highlighter->rehighlight();
}

void ScriptEditorSettings::slotApply()
{
    // Without an application object nothing is stored, but the open editors are still re-coloured
    // below.
    QVWidgets::App *app = QVWidgets::App::theApp();
    if (app) {
        const QColor colours[6] = {m_parameters->keywordsColor(), m_parameters->textColor(),
                                   m_parameters->stringsColor(),  m_parameters->numbersColor(),
                                   m_parameters->commentsColor(), m_parameters->backgroundColor()};
        // Stores each colour as "#rrggbb" under "ScriptEditorParameters/" plus its tag, for
        // example "ScriptEditorParameters/Keywords".
        for (int i = 0; i < 6; ++i)
            app->setSettingsValue(QStringLiteral("ScriptEditorParameters/") + QLatin1String(Children[i]),
                                  colours[i].name());
        app->setSettingsValue(QStringLiteral("ScriptEditorParameters/CodeLines"), m_parameters->codeLines());
    }
    // Dead entries are removed first. The loop then runs over a copy, so the list may change while
    // the editors are re-coloured.
    m_lstScriptEditors.removeAll(QPointer<ScriptEditor>());
    const QList<QPointer<ScriptEditor>> editors = m_lstScriptEditors;
    for (const QPointer<ScriptEditor> &editor : editors) {
        // Checked again because an editor can be destroyed while an earlier one is being
        // re-coloured.
        if (editor)
            editor->slotApplyHighlighter();
    }
}

QDomElement ScriptEditorSettings::domTemplateElement(QDomDocument &document) const
{
    QDomElement element = document.createElement(tagName());
    // Same order as Children, so the child elements are written as Keywords through CodeLines.
    const QString texts[7] = {m_parameters->keywordsColor().name(), m_parameters->textColor().name(),
                              m_parameters->stringsColor().name(),  m_parameters->numbersColor().name(),
                              m_parameters->commentsColor().name(), m_parameters->backgroundColor().name(),
                              m_parameters->codeLines() ? QStringLiteral("true") : QStringLiteral("false")};
    for (int i = 0; i < 7; ++i) {
        QDomElement child = document.createElement(QLatin1String(Children[i]));
        child.appendChild(document.createTextNode(texts[i]));
        element.appendChild(child);
    }
    return element;
}

void ScriptEditorSettings::setDomTemplate(const QDomNode &node)
{
    // Member pointers in the order of the first six Children, so a tag's index picks its setter.
    static void (ScriptEditorParameters::*const Setters[6])(const QColor &) = {
        &ScriptEditorParameters::setKeywordsColor, &ScriptEditorParameters::setTextColor,
        &ScriptEditorParameters::setStringsColor,  &ScriptEditorParameters::setNumbersColor,
        &ScriptEditorParameters::setCommentsColor, &ScriptEditorParameters::setBackgroundColor};
    for (QDomNode child = node.firstChild(); !child.isNull(); child = child.nextSibling()) {
        if (!child.isElement())
            continue;
        const QDomElement element = child.toElement();
        const QString name = element.tagName();
        // An unknown tag matches nothing, so find_if gives the end of the array. For a tag such as
        // "Font", which is then 7, and the element is skipped.
        const auto known = std::find_if(std::begin(Children), std::end(Children),
                                        [&name](const char *child) { return name == QLatin1String(child); });
        const auto which = std::distance(std::begin(Children), known);
        if (which < 6)
            (m_parameters->*Setters[which])(QColor(element.text()));
        else if (which == 6)
            m_parameters->setCodeLines(element.text().toLower() == QLatin1String("true"));
    }
    // The setters emit nothing, so the preview is refreshed by hand.
    slotApplyHighlighter();
}

} // namespace QVBexorView
