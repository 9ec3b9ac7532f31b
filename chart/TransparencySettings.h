// QVBexorView::TransparencySettings: the settings page "Transparency".
//
// The page around TransparencyParameters. Every change of a slider is
// stored at once under "TransparencyParameters/..." (there is no pending
// state to apply or cancel), and the page writes and reads its values as
// the element "Transparency" of a settings file: the children "Debugger",
// "ContextMenus", "UltraRadioPopups" and "ChartDialogs", in this order,
// each holding the decimal value. Reading accepts them in any order, skips
// other elements, lets a later duplicate win, reads a text that is no
// integer as 0 and clamps to the sliders' range; the values are stored once
// more at the end.
#pragma once

#include "widgets/SettingsWidget.h"

namespace QVBexorView {

class TransparencyParameters;

class TransparencySettings : public QVWidgets::SettingsWidget
{
    Q_OBJECT

public:
    explicit TransparencySettings(QWidget *parent = nullptr);

    void setDomTemplate(const QDomNode &node) override;
    QDomElement domTemplateElement(QDomDocument &document) const override;
    QString tagName() const override;

    TransparencyParameters *parameters() const { return m_pParameters; }

public slots:
    // Stores the four slider values.
    void slotApply() override;
    // Nothing to do: the windows read their opacity when they open.
    void slotApplyTransparency();

private:
    TransparencyParameters *m_pParameters = nullptr;
};

} // namespace QVBexorView
