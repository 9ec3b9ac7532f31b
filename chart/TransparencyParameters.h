// QVBexorView::TransparencyParameters: four sliders for how see-through the
// script debugger, context menus, radio-choice pop-ups and chart dialogs are.
//
// Each slider shows one integer setting of the group "TransparencyParameters"
// (35 when it was never stored); the windows read those settings themselves
// when they open, so the sliders change nothing that is already open. The
// sliders keep the toolkit's range 0 to 99 and clamp whatever they are given.
// parametersChanged() fires on every change of any slider and once more at
// the end of each preset. The widget never writes the settings store: the
// page around it (TransparencySettings) does.
#pragma once

#include <QWidget>

class QSlider;

namespace QVBexorView {

class TransparencyParameters : public QWidget
{
    Q_OBJECT

public:
    explicit TransparencyParameters(QWidget *parent = nullptr);

    // Sets the sliders from the stored values.
    void readSettings();

    int debugger() const;
    int contextMenus() const;
    int ultraRadioPopups() const;
    int chartDialogs() const;
    void setDebugger(int value);
    void setContextMenus(int value);
    void setUltraRadioPopups(int value);
    void setChartDialogs(int value);

signals:
    void parametersChanged();

public slots:
    void slotSetOVTransperancy();
    void slotSetNonTransparent();

private:
    void setAll(int value);

    QSlider *m_pDebugger = nullptr;
    QSlider *m_pContextMenus = nullptr;
    QSlider *m_pUltraRadioPopups = nullptr;
    QSlider *m_pChartDialogs = nullptr;
};

} // namespace QVBexorView
