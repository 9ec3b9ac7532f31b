// The settings page "Transparency"; see TransparencySettings.h.

#include "chart/TransparencySettings.h"

#include "chart/TransparencyParameters.h"

#include "widgets/App.h"

#include <QHBoxLayout>

namespace QVBexorView {

namespace {

// Each name is both the second half of a settings key and the tag of a child element in the
// settings file.
const char *const Debugger = "Debugger";
const char *const ContextMenus = "ContextMenus";
const char *const UltraRadioPopups = "UltraRadioPopups";
const char *const ChartDialogs = "ChartDialogs";

// Written under the same group that TransparencyParameters reads its sliders from.
void store(const char *name, int value)
{
    QVWidgets::App::theApp()->setSettingsValue(QStringLiteral("TransparencyParameters/") + QLatin1String(name),
                                               value);
}

} // namespace

// The parameters widget gets no parent here; adding it to the layout makes it a child of this
// page.
TransparencySettings::TransparencySettings(QWidget *parent)
    : QVWidgets::SettingsWidget(parent)
    , m_pParameters(new TransparencyParameters)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_pParameters);
    // Any slider change, and the final signal of a preset, stores all four values at once.
    connect(m_pParameters, &TransparencyParameters::parametersChanged, this, &TransparencySettings::slotApply);
}

QString TransparencySettings::tagName() const
{
    return QStringLiteral("Transparency");
}

void TransparencySettings::slotApply()
{
    store(Debugger, m_pParameters->debugger());
    store(ContextMenus, m_pParameters->contextMenus());
    store(UltraRadioPopups, m_pParameters->ultraRadioPopups());
    store(ChartDialogs, m_pParameters->chartDialogs());
}

void TransparencySettings::slotApplyTransparency()
{
}

// Writes the four children in a fixed order, each holding the decimal value of its slider as text,
// for example a Debugger element holding 35.
QDomElement TransparencySettings::domTemplateElement(QDomDocument &document) const
{
    QDomElement element = document.createElement(tagName());
    const struct
    {
        const char *name;
        int value;
    } children[] = {
        {Debugger, m_pParameters->debugger()},
        {ContextMenus, m_pParameters->contextMenus()},
        {UltraRadioPopups, m_pParameters->ultraRadioPopups()},
        {ChartDialogs, m_pParameters->chartDialogs()},
    };
    for (const auto &child : children) {
        QDomElement item = document.createElement(QLatin1String(child.name));
        item.appendChild(document.createTextNode(QString::number(child.value)));
        element.appendChild(item);
    }
    return element;
}

void TransparencySettings::setDomTemplate(const QDomNode &node)
{
    // Text and comment nodes are skipped. Each known element sets its slider, so a second Debugger
    // element overwrites the first, and a setter that moves its slider already stores through
    // parametersChanged.
    for (QDomNode child = node.firstChild(); !child.isNull(); child = child.nextSibling()) {
        if (!child.isElement())
            continue;
        const QDomElement element = child.toElement();
        const QString name = element.tagName();
        // A text that is no integer reads as 0, as toInt() gives it.
        const int value = element.text().toInt(nullptr, 10);
        if (name == QLatin1String(Debugger))
            m_pParameters->setDebugger(value);
        else if (name == QLatin1String(ContextMenus))
            m_pParameters->setContextMenus(value);
        else if (name == QLatin1String(UltraRadioPopups))
            m_pParameters->setUltraRadioPopups(value);
        else if (name == QLatin1String(ChartDialogs))
            m_pParameters->setChartDialogs(value);
    }
    // Stores once more, so the values reach the settings even when no slider moved and no signal
    // fired.
    slotApply();
}

} // namespace QVBexorView
