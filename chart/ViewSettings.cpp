// The settings page "View"; see ViewSettings.h.

#include "chart/ViewSettings.h"

#include "chart/CommonData.h"
#include "chart/MiniView.h"
#include "chart/ViewParameters.h"
#include "chart/WorkArea.h"

#include "data/Reader.h"
#include "widgets/App.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace QVBexorView {

// A QPointer becomes null once the work area widget is destroyed, and slotApply tests it before
// touching sm_pViewState, which is a raw pointer and cannot tell on its own.
QPointer<QWidget> ViewSettings::sm_pView;
CommonData *ViewSettings::sm_pViewState = nullptr;

namespace {

// One value of the page: its element and settings key name, and how the
// editor reads and sets it. Rows in the order of the export element.
struct ColourValue
{
    // Serves as both the export element's tag and the settings key after "ViewParameters/", e.g.
    // "Grid" gives the key "ViewParameters/Grid".
    const char *name;
    // Member function pointers, called as (m_pParameters->*get)() and
    // (m_pParameters->*set)(colour).
    QColor (ViewParameters::*get)() const;
    void (ViewParameters::*set)(const QColor &);
};

// Drives slotApply, domTemplateElement and setDomTemplate. slotApplyHighlighter lists the colours
// by hand, so a new colour needs a row here and a line there.
const ColourValue ColourValues[13] = {
    {"Line", &ViewParameters::lineColor, &ViewParameters::setLineColor},
    {"MarginBackground", &ViewParameters::marginBackgroundColor, &ViewParameters::setMarginBackgroundColor},
    {"MarginBackground2", &ViewParameters::marginBackground2Color, &ViewParameters::setMarginBackground2Color},
    {"MarginNumbers", &ViewParameters::marginNumbersColor, &ViewParameters::setMarginNumbersColor},
    {"Grid", &ViewParameters::gridColor, &ViewParameters::setGridColor},
    {"Background", &ViewParameters::backgroundColor, &ViewParameters::setBackgroundColor},
    {"Label", &ViewParameters::labelColor, &ViewParameters::setLabelColor},
    {"UpBar", &ViewParameters::upBarColor, &ViewParameters::setUpBarColor},
    {"DownBar", &ViewParameters::downBarColor, &ViewParameters::setDownBarColor},
    {"UpCandle", &ViewParameters::upCandleColor, &ViewParameters::setUpCandleColor},
    {"DownCandle", &ViewParameters::downCandleColor, &ViewParameters::setDownCandleColor},
    {"UpCandleBorder", &ViewParameters::upCandleBorderColor, &ViewParameters::setUpCandleBorderColor},
    {"DownCandleBorder", &ViewParameters::downCandleBorderColor, &ViewParameters::setDownCandleBorderColor},
};

// Kept out of the table because it is a bool. slotApply stores it as a bool, and the export writes
// it as the text "true" or "false".
const char *const ThreeD = "ThreeD";

// The sample series of the previews: 18 trading days of March 2009.
QVBexorData::ReaderH previewSeries()
{
    // Built once. Each row is one bar; day is the day of the month passed to QDate below.
    static const struct
    {
        int day;
        float open, high, low, close;
    } bars[] = {
        {5, 15.86f, 15.88f, 15.27f, 15.27f},  {6, 15.35f, 15.62f, 14.87f, 15.28f},
        {9, 15.20f, 15.74f, 15.10f, 15.15f},  {10, 15.37f, 16.62f, 15.25f, 16.48f},
        {11, 16.63f, 17.20f, 16.43f, 17.11f}, {12, 17.01f, 17.04f, 16.48f, 17.01f},
        {13, 16.98f, 17.05f, 16.18f, 16.65f}, {16, 16.82f, 16.96f, 16.24f, 16.25f},
        {17, 16.32f, 16.90f, 16.26f, 16.90f}, {18, 17.03f, 17.22f, 16.60f, 16.96f},
        {19, 17.37f, 17.45f, 16.92f, 17.14f}, {20, 17.32f, 17.65f, 16.88f, 17.06f},
        {23, 17.37f, 18.59f, 17.31f, 18.33f}, {24, 18.04f, 18.21f, 17.84f, 17.93f},
        {25, 17.98f, 18.31f, 17.52f, 17.88f}, {26, 18.17f, 18.88f, 18.12f, 18.83f},
        {27, 18.54f, 18.62f, 18.05f, 18.13f}, {30, 17.74f, 17.76f, 17.27f, 17.48f},
    };
    // Every bar gets a midnight time and a volume of 100. The reader is handed to the ReaderH
    // returned below.
    auto *reader = new QVBexorData::Reader;
    for (const auto &bar : bars)
        reader->appendQuote(QVBexorData::Quote(QDateTime(QDate(2009, 3, bar.day), QTime(0, 0)), bar.open,
                                               bar.high, bar.low, bar.close, 100));
    reader->setSymbol(QStringLiteral("Label"));
    return QVBexorData::ReaderH(reader);
}

} // namespace

ViewSettings::ViewSettings(QWidget *parent)
    : QVWidgets::SettingsWidget(parent)
{
    // A single series handle is shared by all three previews.
    const QVBexorData::ReaderH series = previewSeries();
    // The previews draw from a CommonData of their own, so edits never reach the work area's state
    // before slotApply. It is made first because each MiniView takes it when constructed.
    m_pCommonData = new CommonData;
    m_pLineView = new MiniView(m_pCommonData);
    m_pBarView = new MiniView(m_pCommonData);
    m_pCandleView = new MiniView(m_pCommonData);
    m_pCommonData->setZoom(10);
    for (MiniView *preview : {m_pLineView, m_pBarView, m_pCandleView}) {
        preview->setReader(series);
        preview->setName(QStringLiteral("Name"));
    }
    // The three previews share colours through the common state and differ only in chart type,
    // which is set per preview here.
    m_pCandleView->slotSetCandle();
    m_pBarView->slotSetBar();
    m_pLineView->slotSetLine();

    m_pParameters = new ViewParameters;
    // Every user edit and every scheme slot now repaints the previews.
    connect(m_pParameters, &ViewParameters::parametersChanged, this, &ViewSettings::slotApplyHighlighter);

    auto *previews = new QVBoxLayout;
    previews->setContentsMargins(2, 2, 2, 2);
    previews->setSpacing(4);
    previews->addWidget(m_pLineView);
    previews->addWidget(m_pBarView);
    previews->addWidget(m_pCandleView);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(6);
    layout->addLayout(previews);
    layout->addWidget(m_pParameters);

    // Copies the editor's starting values in, so the previews are right before any edit.
    slotApplyHighlighter();
}

ViewSettings::~ViewSettings()
{
    // The previews draw from the state until they are gone.
    delete m_pLineView;
    delete m_pBarView;
    delete m_pCandleView;
    // The previews are deleted by hand before the state because QWidget's destructor, which would
    // delete them as layout children, runs only after this body. The editor is left to that
    // destructor.
    delete m_pCommonData;
}

QString ViewSettings::tagName() const
{
    return QStringLiteral("View");
}

void ViewSettings::setView(QWidget *view, CommonData *state)
{
    sm_pView = view;
    // The state is kept only together with a live view; setView(nullptr, …) clears both.
    sm_pViewState = view ? state : nullptr;
}

QWidget *ViewSettings::view()
{
    return sm_pView;
}

void ViewSettings::slotApplyHighlighter()
{
    CommonData &state = *m_pCommonData;
    const ViewParameters &editor = *m_pParameters;
    state.setBackgroundColor(editor.backgroundColor());
    state.setGridColor(editor.gridColor());
    state.setMarginNumbersColor(editor.marginNumbersColor());
    state.setMarginBackgroundColor(editor.marginBackgroundColor());
    state.setMarginBackground2Color(editor.marginBackground2Color());
    state.setLabelColor(editor.labelColor());
    state.setUpBarColor(editor.upBarColor());
    state.setDownBarColor(editor.downBarColor());
    state.setUpCandleColor(editor.upCandleColor());
    state.setDownCandleColor(editor.downCandleColor());
    state.setUpCandleBorderColor(editor.upCandleBorderColor());
    state.setDownCandleBorderColor(editor.downCandleBorderColor());
    state.setLineColor(editor.lineColor());
    state.setThreeD(editor.threeD());
    // repaint() draws at once instead of queueing an update.
    m_pCandleView->repaint();
    m_pBarView->repaint();
    m_pLineView->repaint();
}

void ViewSettings::slotApply()
{
    QVWidgets::App *app = QVWidgets::App::theApp();
    // Each colour is stored as QColor::name(), "#rrggbb".
    for (const ColourValue &value : ColourValues)
        app->setSettingsValue(QStringLiteral("ViewParameters/") + QLatin1String(value.name),
                              (m_pParameters->*value.get)().name());
    app->setSettingsValue(QStringLiteral("ViewParameters/ThreeD"), m_pParameters->threeD());

    // Without a live work area and its state, Apply only stores.
    if (!sm_pView || !sm_pViewState)
        return;
    // This copies from the preview state rather than the editor. It relies on slotApplyHighlighter
    // having brought that state in step, which parametersChanged and setDomTemplate both ensure.
    sm_pViewState->applyVisualSettings(*m_pCommonData);
    // A WorkArea repaints all its views; any other widget is only repainted itself.
    if (auto *workArea = dynamic_cast<WorkArea *>(sm_pView.data()))
        workArea->repaintViews();
    else
        sm_pView->repaint();
}

QDomElement ViewSettings::domTemplateElement(QDomDocument &document) const
{
    QDomElement element = document.createElement(tagName());
    auto append = [&](const char *name, const QString &text) {
        QDomElement child = document.createElement(QLatin1String(name));
        child.appendChild(document.createTextNode(text));
        element.appendChild(child);
    };
    // Children come in table order, with ThreeD appended last.
    for (const ColourValue &value : ColourValues)
        append(value.name, (m_pParameters->*value.get)().name());
    append(ThreeD, m_pParameters->threeD() ? QStringLiteral("true") : QStringLiteral("false"));
    return element;
}

void ViewSettings::setDomTemplate(const QDomNode &node)
{
    for (QDomNode child = node.firstChild(); !child.isNull(); child = child.nextSibling()) {
        if (!child.isElement())
            continue;
        const QDomElement element = child.toElement();
        const QString name = element.tagName();
        // The tag name is compared case-sensitively.
        if (name == QLatin1String(ThreeD)) {
            m_pParameters->setThreeD(element.text().toLower() == QLatin1String("true"));
            continue;
        }
        for (const ColourValue &value : ColourValues) {
            if (name == QLatin1String(value.name)) {
                (m_pParameters->*value.set)(QColor(element.text()));
                // Names in the table are distinct, so the first match is the only one.
                break;
            }
        }
    }
    // The setters emit no parametersChanged, so the previews are refreshed here by hand.
    slotApplyHighlighter();
}

} // namespace QVBexorView
