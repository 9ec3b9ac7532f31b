// The transparency sliders; see TransparencyParameters.h.

#include "chart/TransparencyParameters.h"

#include "widgets/App.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSlider>

namespace QVBexorView {

namespace {

// Reads one slider's value from the settings group "TransparencyParameters", or 35 when it was
// never stored. TransparencySettings.cpp writes these keys under the same names.
int storedValue(const char *name)
{
    return QVWidgets::App::theApp()
        ->settingsValue(QStringLiteral("TransparencyParameters/") + QLatin1String(name), 35)
        .toInt();
}

} // namespace

// The preset button fills row 0 across both columns, and rows 1 to 4 each pair a label with a
// slider.
TransparencyParameters::TransparencyParameters(QWidget *parent)
    : QWidget(parent)
{
    auto *presets = new QPushButton(tr("Predefined Transparencies"));
    presets->setFlat(true);
    presets->setMinimumHeight(25);
    // The menu is parented to the button, so it goes with it. Each entry calls a preset slot that
    // sets all four sliders at once.
    auto *menu = new QMenu(presets);
    menu->addAction(QCoreApplication::applicationName() + tr(" Transparency(default)"), this,
                    &TransparencyParameters::slotSetOVTransperancy);
    menu->addAction(QStringLiteral("Non Transparent"), this, &TransparencyParameters::slotSetNonTransparent);
    presets->setMenu(menu);

    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    grid->addWidget(presets, 0, 0, 1, 2);

    // Each row holds the address of its member pointer, so the loop both places the slider and
    // fills m_pDebugger and the rest. The order here is the order of the grid rows.
    const struct
    {
        QString label;
        QSlider **slider;
    } rows[] = {
        {tr("Debugger"), &m_pDebugger},
        {tr("Context Menus"), &m_pContextMenus},
        {tr("UltraRadioBox Popups"), &m_pUltraRadioPopups},
        {tr("Chart Dialogs"), &m_pChartDialogs},
    };
    int row = 1;
    for (const auto &entry : rows) {
        auto *slider = new QSlider(Qt::Horizontal);
        *entry.slider = slider;
        grid->addWidget(new QLabel(entry.label), row, 0);
        grid->addWidget(slider, row, 1);
        ++row;
    }

    readSettings();
    // Connected after the first reading, so building the widget reports nothing.
    for (QSlider *slider : {m_pDebugger, m_pContextMenus, m_pUltraRadioPopups, m_pChartDialogs})
        connect(slider, &QSlider::valueChanged, this, &TransparencyParameters::parametersChanged);
}

// setValue clamps to the slider's range, so a stored 150 shows as 99. It emits valueChanged only
// when the value moves, so rereading unchanged settings reports nothing.
void TransparencyParameters::readSettings()
{
    m_pDebugger->setValue(storedValue("Debugger"));
    m_pContextMenus->setValue(storedValue("ContextMenus"));
    m_pUltraRadioPopups->setValue(storedValue("UltraRadioPopups"));
    m_pChartDialogs->setValue(storedValue("ChartDialogs"));
}

int TransparencyParameters::debugger() const { return m_pDebugger->value(); }
int TransparencyParameters::contextMenus() const { return m_pContextMenus->value(); }
int TransparencyParameters::ultraRadioPopups() const { return m_pUltraRadioPopups->value(); }
int TransparencyParameters::chartDialogs() const { return m_pChartDialogs->value(); }
void TransparencyParameters::setDebugger(int value) { m_pDebugger->setValue(value); }
void TransparencyParameters::setContextMenus(int value) { m_pContextMenus->setValue(value); }
void TransparencyParameters::setUltraRadioPopups(int value) { m_pUltraRadioPopups->setValue(value); }
void TransparencyParameters::setChartDialogs(int value) { m_pChartDialogs->setValue(value); }

// Every slider that moves emits parametersChanged through its connection, and the last emit
// follows regardless. With all sliders at 20, a preset of 35 gives five signals; a preset equal to
// the current values still gives one.
void TransparencyParameters::setAll(int value)
{
    for (QSlider *slider : {m_pDebugger, m_pContextMenus, m_pUltraRadioPopups, m_pChartDialogs})
        slider->setValue(value);
    emit parametersChanged();
}

void TransparencyParameters::slotSetOVTransperancy()
{
    setAll(35);
}

void TransparencyParameters::slotSetNonTransparent()
{
    setAll(0);
}

} // namespace QVBexorView
