// QVBexorView::ViewParameters: the thirteen chart colours and the 3D switch,
// as an editor widget that also knows their stored values and defaults.
//
// Each value lives in the control that shows it (a colour swatch, or the 3D
// check box); the accessors read the controls. readSettings() loads the
// stored values under "ViewParameters/..." and puts a colour's built-in
// default where its key is missing or empty. The shared chart state builds
// an editor it never shows, only to read the stored values; the settings
// page "View" embeds one and listens to parametersChanged().
//
// parametersChanged() fires when the user picks a colour or clicks the check
// box, and once at the end of each scheme slot; setters and readSettings()
// emit nothing. Only slotResetToDefault() writes the settings store.
#pragma once

#include <QColor>
#include <QWidget>

class QCheckBox;

namespace QVWidgets {
class ColorWidget;
}

namespace QVBexorView {

class ViewParameters : public QWidget
{
    Q_OBJECT

public:
    explicit ViewParameters(QWidget *parent = nullptr);

    void readSettings();

    QColor lineColor() const;
    QColor labelColor() const;
    QColor marginNumbersColor() const;
    QColor marginBackgroundColor() const;
    QColor marginBackground2Color() const;
    QColor gridColor() const;
    QColor backgroundColor() const;
    QColor upBarColor() const;
    QColor downBarColor() const;
    QColor upCandleColor() const;
    QColor downCandleColor() const;
    QColor upCandleBorderColor() const;
    QColor downCandleBorderColor() const;
    bool threeD() const;

    void setLineColor(const QColor &colour);
    void setLabelColor(const QColor &colour);
    void setMarginNumbersColor(const QColor &colour);
    void setMarginBackgroundColor(const QColor &colour);
    void setMarginBackground2Color(const QColor &colour);
    void setGridColor(const QColor &colour);
    void setBackgroundColor(const QColor &colour);
    void setUpBarColor(const QColor &colour);
    void setDownBarColor(const QColor &colour);
    void setUpCandleColor(const QColor &colour);
    void setDownCandleColor(const QColor &colour);
    void setUpCandleBorderColor(const QColor &colour);
    void setDownCandleBorderColor(const QColor &colour);
    void setThreeD(bool on);

signals:
    void parametersChanged();

public slots:
    void slotResetToDefault();
    void slotSetOVColors();
    void slotSetBWColors();
    void slotSetPinkColors();
    void slotSetClassicColors();

private:
    // One scheme: the thirteen colours in the order of the scheme table
    // (line, up bar, down bar, up candle, down candle, up candle border,
    // down candle border, label, margin background, second margin
    // background, margin numbers, grid, background) and the 3D switch.
    void applyScheme(const char *const colours[13], bool threeD);

    QVWidgets::ColorWidget *m_pLine = nullptr;
    QVWidgets::ColorWidget *m_pLabel = nullptr;
    QVWidgets::ColorWidget *m_pMarginNumbers = nullptr;
    QVWidgets::ColorWidget *m_pMarginBackground = nullptr;
    QVWidgets::ColorWidget *m_pMarginBackground2 = nullptr;
    QVWidgets::ColorWidget *m_pGrid = nullptr;
    QVWidgets::ColorWidget *m_pBackground = nullptr;
    QVWidgets::ColorWidget *m_pUpBar = nullptr;
    QVWidgets::ColorWidget *m_pDownBar = nullptr;
    QVWidgets::ColorWidget *m_pUpCandle = nullptr;
    QVWidgets::ColorWidget *m_pDownCandle = nullptr;
    QVWidgets::ColorWidget *m_pUpCandleBorder = nullptr;
    QVWidgets::ColorWidget *m_pDownCandleBorder = nullptr;
    QCheckBox *m_pThreeD = nullptr;
};

} // namespace QVBexorView
