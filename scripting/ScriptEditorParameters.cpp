// The script editor's colour parameters; see ScriptEditorParameters.h.

#include "scripting/ScriptEditorParameters.h"

#include "widgets/App.h"
#include "widgets/ColorWidget.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

namespace QVBexorView {

namespace {

// Keys and built-in defaults, in the order of the rows.
struct ColourEntry
{
    const char *key;
    const char *fallback;
};
// The row order of keywords, text, strings, numbers, comments and background must match the swatch
// arrays in readSettings() and setScheme() and every scheme array, since all are paired by index.
const ColourEntry Colours[6] = {
    {"ScriptEditorParameters/Keywords", "#ffffff"},  {"ScriptEditorParameters/Text", "#ffff00"},
    {"ScriptEditorParameters/Strings", "#00ffff"},   {"ScriptEditorParameters/Numbers", "#00ffff"},
    {"ScriptEditorParameters/Comments", "#c0c0c0"},  {"ScriptEditorParameters/Background", "#000040"},
};

// The default scheme equals the built-in fallbacks, so choosing it restores the built-in look.
const char *const OVScheme[6] = {"#ffffff", "#ffff00", "#00ffff", "#00ffff", "#c0c0c0", "#000040"};
const char *const MatrixScheme[6] = {"#00ff00", "#008000", "#ffff00", "#00ff00", "#c0c0c0", "#000000"};
const char *const ClassicScheme[6] = {"#808000", "#000000", "#008000", "#0000ff", "#00ffff", "#ffffff"};
const char *const VimScheme[6] = {"#ffff00", "#a0a0a4", "#ff00ff", "#ff00ff", "#00ffff", "#000000"};
const char *const DnScheme[6] = {"#ffffff", "#c0c0c0", "#ffff00", "#00ffff", "#007878", "#363636"};

QVariant stored(const char *key, const QVariant &fallback)
{
    QVWidgets::App *app = QVWidgets::App::theApp();
    return app ? app->settingsValue(QLatin1String(key), fallback) : fallback;
}

} // namespace

ScriptEditorParameters::ScriptEditorParameters(QWidget *parent)
    : QWidget(parent)
{
    m_codeLinesBox = new QCheckBox(this);
    m_codeLinesBox->setFixedHeight(30);
    m_codeLinesBox->setMinimumWidth(55);
    // clicked fires only for the user's clicks, not for setChecked(), so readSettings() changes
    // the box without emitting parametersChanged().
    connect(m_codeLinesBox, &QCheckBox::clicked, this, &ScriptEditorParameters::parametersChanged);

    // Pointers to the members let one loop create and assign all six swatches.
    QVWidgets::ColorWidget **swatches[6] = {&m_keywordsWidget, &m_textWidget,     &m_stringsWidget,
                                            &m_numbersWidget,  &m_commentsWidget, &m_backgroundWidget};
    for (QVWidgets::ColorWidget **swatch : swatches) {
        *swatch = new QVWidgets::ColorWidget(this);
        (*swatch)->setFixedHeight(30);
        (*swatch)->setMinimumWidth(55);
        connect(*swatch, &QVWidgets::ColorWidget::colorChanged, this, &ScriptEditorParameters::parametersChanged);
    }

    m_schemesButton = new QPushButton(tr("Predefined Colors"), this);
    m_schemesButton->setFlat(true);
    m_schemesButton->setMinimumHeight(25);
    auto *menu = new QMenu(m_schemesButton);
    menu->addAction(QCoreApplication::applicationName() + QStringLiteral(" (default)"), this,
                    &ScriptEditorParameters::slotSetOVColors);
    menu->addAction(QStringLiteral("Matrix"), this, &ScriptEditorParameters::slotSetMatrixColors);
    menu->addAction(QStringLiteral("Classic"), this, &ScriptEditorParameters::slotSetClassicColors);
    menu->addAction(QStringLiteral("Vim"), this, &ScriptEditorParameters::slotSetVimColors);
    menu->addAction(QStringLiteral("DN"), this, &ScriptEditorParameters::slotSetDnColors);
    m_schemesButton->setMenu(menu);

    // The swatches and the box must exist before this, because it writes straight into them.
    readSettings();

    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    // The scheme button spans both columns of row 0; labels and values then fill rows 1 to 7.
    grid->addWidget(m_schemesButton, 0, 0, 1, 2);
    const QString labels[7] = {tr("Keywords"), tr("Text"),       tr("Strings"),   tr("Numbers"),
                               tr("Comments"), tr("Background"), tr("Code Lines")};
    QWidget *values[7] = {m_keywordsWidget, m_textWidget,       m_stringsWidget, m_numbersWidget,
                          m_commentsWidget, m_backgroundWidget, m_codeLinesBox};
    for (int row = 0; row < 7; ++row) {
        grid->addWidget(new QLabel(labels[row], this), row + 1, 0);
        grid->addWidget(values[row], row + 1, 1);
    }
}

void ScriptEditorParameters::readSettings()
{
    // An unset key leaves code lines shown.
    m_codeLinesBox->setChecked(stored("ScriptEditorParameters/CodeLines", true).toBool());
    QVWidgets::ColorWidget *swatches[6] = {m_keywordsWidget, m_textWidget,     m_stringsWidget,
                                           m_numbersWidget,  m_commentsWidget, m_backgroundWidget};
    for (int i = 0; i < 6; ++i) {
        // An empty stored name is treated as unset and replaced by the row's fallback.
        const QString name = stored(Colours[i].key, QString()).toString();
        // A name the toolkit cannot read leaves an invalid colour, as given.
        swatches[i]->setColor(QColor(name.isEmpty() ? QString::fromLatin1(Colours[i].fallback) : name));
    }
}

QColor ScriptEditorParameters::keywordsColor() const { return m_keywordsWidget->color(); }
QColor ScriptEditorParameters::textColor() const { return m_textWidget->color(); }
QColor ScriptEditorParameters::stringsColor() const { return m_stringsWidget->color(); }
QColor ScriptEditorParameters::numbersColor() const { return m_numbersWidget->color(); }
QColor ScriptEditorParameters::commentsColor() const { return m_commentsWidget->color(); }
QColor ScriptEditorParameters::backgroundColor() const { return m_backgroundWidget->color(); }
bool ScriptEditorParameters::codeLines() const { return m_codeLinesBox->isChecked(); }

void ScriptEditorParameters::setKeywordsColor(const QColor &colour) { m_keywordsWidget->setColor(colour); }
void ScriptEditorParameters::setTextColor(const QColor &colour) { m_textWidget->setColor(colour); }
void ScriptEditorParameters::setStringsColor(const QColor &colour) { m_stringsWidget->setColor(colour); }
void ScriptEditorParameters::setNumbersColor(const QColor &colour) { m_numbersWidget->setColor(colour); }
void ScriptEditorParameters::setCommentsColor(const QColor &colour) { m_commentsWidget->setColor(colour); }
void ScriptEditorParameters::setBackgroundColor(const QColor &colour) { m_backgroundWidget->setColor(colour); }
void ScriptEditorParameters::setCodeLines(bool on) { m_codeLinesBox->setChecked(on); }

// Sets all six colours, turns code lines on and emits once; nothing here writes to the settings,
// so a later readSettings() restores the stored values.
void ScriptEditorParameters::setScheme(const char *const colours[6])
{
    QVWidgets::ColorWidget *swatches[6] = {m_keywordsWidget, m_textWidget,     m_stringsWidget,
                                           m_numbersWidget,  m_commentsWidget, m_backgroundWidget};
    for (int i = 0; i < 6; ++i)
        swatches[i]->setColor(QColor(QLatin1String(colours[i])));
    m_codeLinesBox->setChecked(true);
    emit parametersChanged();
}

// Each menu entry passes its own six-colour array, in the row order of Colours.
void ScriptEditorParameters::slotSetOVColors() { setScheme(OVScheme); }
void ScriptEditorParameters::slotSetVimColors() { setScheme(VimScheme); }
void ScriptEditorParameters::slotSetDnColors() { setScheme(DnScheme); }
void ScriptEditorParameters::slotSetClassicColors() { setScheme(ClassicScheme); }
void ScriptEditorParameters::slotSetMatrixColors() { setScheme(MatrixScheme); }

} // namespace QVBexorView
