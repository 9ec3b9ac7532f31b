// QVBexorView::ScriptEditorParameters: the script editor's seven display
// choices, as an editor widget that also knows their stored values.
//
// Six colours (keywords, text, strings, numbers, comments, background) and
// whether the line-number gutter shows ("Code Lines"), each held only by the
// control that shows it; the getters read the controls. readSettings() loads
// the values stored under "ScriptEditorParameters/..." and puts a built-in
// default where a key is missing or empty. A menu button offers five colour
// schemes. The settings page embeds one; every script editor keeps a hidden
// one only to read the stored values. The widget never writes the store.
//
// parametersChanged() fires when the user clicks the check box or picks a
// colour, and once at the end of each scheme slot; readSettings(), the
// setters and construction emit nothing.
#pragma once

#include <QColor>
#include <QWidget>

class QCheckBox;
class QPushButton;

namespace QVWidgets {
class ColorWidget;
}

namespace QVBexorView {

class ScriptEditorParameters : public QWidget
{
    Q_OBJECT

public:
    explicit ScriptEditorParameters(QWidget *parent = nullptr);

    void readSettings();

    QColor keywordsColor() const;
    QColor textColor() const;
    QColor stringsColor() const;
    QColor numbersColor() const;
    QColor commentsColor() const;
    QColor backgroundColor() const;
    bool codeLines() const;

    void setKeywordsColor(const QColor &colour);
    void setTextColor(const QColor &colour);
    void setStringsColor(const QColor &colour);
    void setNumbersColor(const QColor &colour);
    void setCommentsColor(const QColor &colour);
    void setBackgroundColor(const QColor &colour);
    void setCodeLines(bool on);

    // The menu button that offers the schemes.
    QPushButton *schemesButton() const { return m_schemesButton; }

signals:
    void parametersChanged();

public slots:
    void slotSetOVColors();
    void slotSetVimColors();
    void slotSetDnColors();
    void slotSetClassicColors();
    void slotSetMatrixColors();

private:
    // Six colours in the order keywords, text, strings, numbers, comments,
    // background; ticks the check box and emits parametersChanged() once.
    void setScheme(const char *const colours[6]);

    QVWidgets::ColorWidget *m_keywordsWidget = nullptr;
    QVWidgets::ColorWidget *m_textWidget = nullptr;
    QVWidgets::ColorWidget *m_stringsWidget = nullptr;
    QVWidgets::ColorWidget *m_numbersWidget = nullptr;
    QVWidgets::ColorWidget *m_commentsWidget = nullptr;
    QVWidgets::ColorWidget *m_backgroundWidget = nullptr;
    QCheckBox *m_codeLinesBox = nullptr;
    QPushButton *m_schemesButton = nullptr;
};

} // namespace QVBexorView
