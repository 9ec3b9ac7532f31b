// The chart colour editor; see ViewParameters.h.

#include "chart/ViewParameters.h"

#include "widgets/App.h"
#include "widgets/ColorWidget.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

namespace QVBexorView {

namespace {

using QVWidgets::ColorWidget;

// Scheme tables in the order of applyScheme.
const char *const OVColours[13] = {"#00bfff", "#00bfff", "#ff0000", "#00bfff", "#ff0000",
                                   "#00bfff", "#ff0000", "#ffffff", "#000000", "#505050",
                                   "#ffffff", "#252525", "#000000"};
// Applied by slotSetClassicColors, which the schemes menu lists as "Matrix", with the 3D toggle
// off.
const char *const MatrixColours[13] = {"#00ff00", "#00ff00", "#00ff00", "#000000", "#ffffff",
                                       "#00ff00", "#00ff00", "#ffffff", "#000000", "#000000",
                                       "#ffffff", "#404040", "#000000"};
const char *const BlackOnWhiteColours[13] = {"#000000", "#000000", "#000000", "#ffffff", "#000000",
                                             "#000000", "#000000", "#000000", "#ffffff", "#c0c0c0",
                                             "#000000", "#c0c0c0", "#ffffff"};
// Applied by slotSetPinkColors with the 3D toggle off.
const char *const PinkColours[13] = {"#ffc0c0", "#ffc0c0", "#400000", "#ffc0c0", "#400000",
                                     "#400000", "#400000", "#ffc0c0", "#c00000", "#ff8080",
                                     "#ffc0c0", "#ff8080", "#c00000"};

// Makes one colour swatch whose colorChanged is connected straight to the editor's
// parametersChanged signal, so a colour picked on any swatch reaches listeners without a slot in
// between. Its height of 25 and minimum width of 55 match the 3D check box, so every row of the
// grid has the same height.
ColorWidget *makeSwatch(ViewParameters *editor)
{
    auto *swatch = new ColorWidget;
    swatch->setFixedHeight(25);
    swatch->setMinimumWidth(55);
    QObject::connect(swatch, &ColorWidget::colorChanged, editor, &ViewParameters::parametersChanged);
    return swatch;
}

// Every key this editor reads goes through the application's settings store, under the
// "ViewParameters/" group built by the callers.
QVariant setting(const QString &key, const QVariant &defaultValue)
{
    return QVWidgets::App::theApp()->settingsValue(key, defaultValue);
}

// A stored colour name, or `fallback` when the key is absent or empty. A
// text that names no colour gives the invalid colour the parse yields.
QColor storedColour(const char *name, const char *fallback)
{
    // The key is the group plus `name`, e.g. "ViewParameters/Grid". An empty default makes an
    // absent key and an empty stored text the same case, and both take the fallback.
    const QString text = setting(QStringLiteral("ViewParameters/") + QLatin1String(name), QString()).toString();
    return QColor(text.isEmpty() ? QString::fromLatin1(fallback) : text);
}

} // namespace

ViewParameters::ViewParameters(QWidget *parent)
    : QWidget(parent)
{
    // QCheckBox::clicked comes only from the user, not from setChecked, so filling in the box from
    // settings or a scheme does not emit parametersChanged through this connection.
    m_pThreeD = new QCheckBox;
    m_pThreeD->setFixedHeight(25);
    m_pThreeD->setMinimumWidth(55);
    connect(m_pThreeD, &QCheckBox::clicked, this, &ViewParameters::parametersChanged);

    // Thirteen swatches, one per colour the editor keeps; each is wired to parametersChanged by
    // makeSwatch.
    m_pLine = makeSwatch(this);
    m_pLabel = makeSwatch(this);
    m_pUpBar = makeSwatch(this);
    m_pDownBar = makeSwatch(this);
    m_pUpCandle = makeSwatch(this);
    m_pDownCandle = makeSwatch(this);
    m_pUpCandleBorder = makeSwatch(this);
    m_pDownCandleBorder = makeSwatch(this);
    m_pMarginBackground = makeSwatch(this);
    m_pMarginBackground2 = makeSwatch(this);
    m_pMarginNumbers = makeSwatch(this);
    m_pGrid = makeSwatch(this);
    m_pBackground = makeSwatch(this);

    // A flat button whose drop-down menu offers the predefined schemes; each entry calls a slot
    // that runs applyScheme with one table.
    auto *schemes = new QPushButton(tr("Predefined Colors"));
    schemes->setFlat(true);
    schemes->setMinimumHeight(25);
    // The menu is parented to the button, so it is deleted along with it.
    auto *menu = new QMenu(schemes);
    menu->addAction(tr("%1 (default)").arg(QCoreApplication::applicationName()), this,
                    &ViewParameters::slotSetOVColors);
    menu->addAction(QStringLiteral("Matrix"), this, &ViewParameters::slotSetClassicColors);
    menu->addAction(QStringLiteral("Black On White"), this, &ViewParameters::slotSetBWColors);
    schemes->setMenu(menu);

    // readSettings dereferences the check box and all thirteen swatches, so it may run only once
    // every one of them has been created above.
    readSettings();

    // Row 0 holds the schemes button across both columns; the labelled rows start at row 1.
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(2);
    grid->addWidget(schemes, 0, 0, 1, 2);
    // Both margin-background swatches share one cell of the grid, side by side with a one-pixel
    // gap.
    auto *marginRow = new QHBoxLayout;
    marginRow->setContentsMargins(0, 0, 0, 0);
    marginRow->setSpacing(1);
    marginRow->addWidget(m_pMarginBackground);
    marginRow->addWidget(m_pMarginBackground2);
    // Each row names either a single control or a layout; exactly one of the two is set, and the
    // loop below picks by testing `control`.
    const struct
    {
        QString label;
        QWidget *control;
        QLayout *layout;
    } rows[] = {
        {tr("Line"), m_pLine, nullptr},
        {tr("Label"), m_pLabel, nullptr},
        {tr("Margin Background"), nullptr, marginRow},
        {tr("Margin Numbers"), m_pMarginNumbers, nullptr},
        {tr("Grid"), m_pGrid, nullptr},
        {tr("Background"), m_pBackground, nullptr},
        {tr("Up Bar"), m_pUpBar, nullptr},
        {tr("Down Bar"), m_pDownBar, nullptr},
        {tr("Up Candle"), m_pUpCandle, nullptr},
        {tr("Down Candle"), m_pDownCandle, nullptr},
        {tr("3D Candles"), m_pThreeD, nullptr},
        {tr("Up Candle Border"), m_pUpCandleBorder, nullptr},
        {tr("Down Candle Border"), m_pDownCandleBorder, nullptr},
    };
    // With the schemes button at row 0, the thirteen entries fill rows 1 to 13 in table order.
    int row = 1;
    for (const auto &entry : rows) {
        grid->addWidget(new QLabel(entry.label), row, 0);
        if (entry.control)
            grid->addWidget(entry.control, row, 1);
        else
            grid->addLayout(entry.layout, row, 1);
        ++row;
    }
}

// The fallbacks here are the same colours as OVColours, key by key, and ThreeD falls back to true
// as slotSetOVColors does, so an empty settings store shows the default scheme. Nothing is emitted
// here; the callers decide.
void ViewParameters::readSettings()
{
    m_pLine->setColor(storedColour("Line", "#00bfff"));
    m_pThreeD->setChecked(setting(QStringLiteral("ViewParameters/ThreeD"), true).toBool());
    m_pUpBar->setColor(storedColour("UpBar", "#00bfff"));
    m_pDownBar->setColor(storedColour("DownBar", "#ff0000"));
    m_pUpCandle->setColor(storedColour("UpCandle", "#00bfff"));
    m_pDownCandle->setColor(storedColour("DownCandle", "#ff0000"));
    m_pUpCandleBorder->setColor(storedColour("UpCandleBorder", "#00bfff"));
    m_pDownCandleBorder->setColor(storedColour("DownCandleBorder", "#ff0000"));
    m_pLabel->setColor(storedColour("Label", "#ffffff"));
    m_pMarginBackground->setColor(storedColour("MarginBackground", "#000000"));
    m_pMarginBackground2->setColor(storedColour("MarginBackground2", "#505050"));
    m_pMarginNumbers->setColor(storedColour("MarginNumbers", "#ffffff"));
    m_pGrid->setColor(storedColour("Grid", "#252525"));
    m_pBackground->setColor(storedColour("Background", "#000000"));
}

// The swatches and the check box are the only store of these values: each getter reads its widget,
// so the result is whatever is shown at that moment.
QColor ViewParameters::lineColor() const { return m_pLine->color(); }
QColor ViewParameters::labelColor() const { return m_pLabel->color(); }
QColor ViewParameters::marginNumbersColor() const { return m_pMarginNumbers->color(); }
QColor ViewParameters::marginBackgroundColor() const { return m_pMarginBackground->color(); }
QColor ViewParameters::marginBackground2Color() const { return m_pMarginBackground2->color(); }
QColor ViewParameters::gridColor() const { return m_pGrid->color(); }
QColor ViewParameters::backgroundColor() const { return m_pBackground->color(); }
QColor ViewParameters::upBarColor() const { return m_pUpBar->color(); }
QColor ViewParameters::downBarColor() const { return m_pDownBar->color(); }
QColor ViewParameters::upCandleColor() const { return m_pUpCandle->color(); }
QColor ViewParameters::downCandleColor() const { return m_pDownCandle->color(); }
QColor ViewParameters::upCandleBorderColor() const { return m_pUpCandleBorder->color(); }
QColor ViewParameters::downCandleBorderColor() const { return m_pDownCandleBorder->color(); }
bool ViewParameters::threeD() const { return m_pThreeD->isChecked(); }

// Each setter only changes its swatch; nothing is written to the settings.
void ViewParameters::setLineColor(const QColor &colour) { m_pLine->setColor(colour); }
void ViewParameters::setLabelColor(const QColor &colour) { m_pLabel->setColor(colour); }
void ViewParameters::setMarginNumbersColor(const QColor &colour) { m_pMarginNumbers->setColor(colour); }
void ViewParameters::setMarginBackgroundColor(const QColor &colour) { m_pMarginBackground->setColor(colour); }
void ViewParameters::setMarginBackground2Color(const QColor &colour) { m_pMarginBackground2->setColor(colour); }
void ViewParameters::setGridColor(const QColor &colour) { m_pGrid->setColor(colour); }
void ViewParameters::setBackgroundColor(const QColor &colour) { m_pBackground->setColor(colour); }
void ViewParameters::setUpBarColor(const QColor &colour) { m_pUpBar->setColor(colour); }
void ViewParameters::setDownBarColor(const QColor &colour) { m_pDownBar->setColor(colour); }
void ViewParameters::setUpCandleColor(const QColor &colour) { m_pUpCandle->setColor(colour); }
void ViewParameters::setDownCandleColor(const QColor &colour) { m_pDownCandle->setColor(colour); }
void ViewParameters::setUpCandleBorderColor(const QColor &colour) { m_pUpCandleBorder->setColor(colour); }
void ViewParameters::setDownCandleBorderColor(const QColor &colour) { m_pDownCandleBorder->setColor(colour); }
// setChecked does not emit clicked, so this does not fire parametersChanged through the check box.
void ViewParameters::setThreeD(bool on) { m_pThreeD->setChecked(on); }

// Pairs table entry i with swatches[i], e.g. colours[7] goes to the Label swatch, so each table
// must list its thirteen colours in this exact order. Settings are left untouched; the scheme
// lives only in the widgets until someone stores it.
void ViewParameters::applyScheme(const char *const colours[13], bool threeD)
{
    ColorWidget *const swatches[13] = {m_pLine,           m_pUpBar,        m_pDownBar,
                                       m_pUpCandle,       m_pDownCandle,   m_pUpCandleBorder,
                                       m_pDownCandleBorder, m_pLabel,      m_pMarginBackground,
                                       m_pMarginBackground2, m_pMarginNumbers, m_pGrid,
                                       m_pBackground};
    for (int i = 0; i < 13; ++i)
        swatches[i]->setColor(QColor(QString::fromLatin1(colours[i])));
    // parametersChanged is emitted once, after all thirteen colours and the 3D state are in place,
    // so listeners never see a half-applied scheme.
    m_pThreeD->setChecked(threeD);
    emit parametersChanged();
}

void ViewParameters::slotSetOVColors() { applyScheme(OVColours, true); }
void ViewParameters::slotSetClassicColors() { applyScheme(MatrixColours, false); }
void ViewParameters::slotSetBWColors() { applyScheme(BlackOnWhiteColours, false); }
void ViewParameters::slotSetPinkColors() { applyScheme(PinkColours, false); }

// Writes a fixed palette into the settings and then reloads the widgets from them, so what is
// stored and what is shown agree afterwards.
void ViewParameters::slotResetToDefault()
{
    // A palette of its own, not the built-in defaults of readSettings().
    const struct
    {
        const char *key;
        const char *colour;
    } palette[] = {
        {"Line", "#ffffff"},          {"UpBar", "#0000ff"},          {"DownBar", "#ff0000"},
        {"UpCandle", "#0000ff"},      {"DownCandle", "#ff0000"},     {"UpCandleBorder", "#0000ff"},
        {"DownCandleBorder", "#ff0000"}, {"Label", "#ffff00"},       {"MarginBackground", "#00ffff"},
        {"MarginBackground2", "#000000"}, {"MarginNumbers", "#00ffff"}, {"Grid", "#c0c0c0"},
        {"Background", "#000080"},
    };
    QVWidgets::App *app = QVWidgets::App::theApp();
    for (const auto &entry : palette)
        app->setSettingsValue(QStringLiteral("ViewParameters/") + QLatin1String(entry.key),
                              QColor(QString::fromLatin1(entry.colour)).name());
    app->setSettingsValue(QStringLiteral("ViewParameters/ThreeD"), true);
    // Must follow the writes above: readSettings takes its values from the store, so calling it
    // earlier would show the old colours.
    readSettings();
    // readSettings emits nothing, so this single signal is the only notice listeners get of the
    // reset.
    emit parametersChanged();
}

} // namespace QVBexorView
