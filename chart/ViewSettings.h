// QVBexorView::ViewSettings: the settings page "View", the chart colours.
//
// The colour editor (ViewParameters) beside three small previews (line, bar
// and candle chart of a fixed 18-bar series) that take every edit at once
// through a shared state of their own. Edits, schemes and a loaded settings
// file change the editor and the previews only; slotApply() stores the
// fourteen values under "ViewParameters/..." and hands them to the chart
// work area, which repaints. Closing the dialog without applying leaves the
// store and the work area as they were.
//
// The work area is made known with setView(): the widget and the shared
// state its views draw from. Applying copies the font, the thirteen colours
// and the 3D switch into that state and repaints the work area (all its
// views at once when it is a WorkArea). Without a work area, or once it is
// gone, Apply only stores.
//
// The export element "View" holds one child per value (Line,
// MarginBackground, MarginBackground2, MarginNumbers, Grid, Background,
// Label, UpBar, DownBar, UpCandle, DownCandle, UpCandleBorder,
// DownCandleBorder, ThreeD) in this order, colours as "#rrggbb" and 3D as
// "true" or "false". Reading matches names exactly, lets a later duplicate
// win, keeps a value whose child is missing, and takes 3D as on only for
// the text "true" in any letter case.
#pragma once

#include "widgets/SettingsWidget.h"

#include <QPointer>

namespace QVBexorView {

class CommonData;
class MiniView;
class ViewParameters;

class ViewSettings : public QVWidgets::SettingsWidget
{
    Q_OBJECT

public:
    explicit ViewSettings(QWidget *parent = nullptr);
    ~ViewSettings() override;

    void setDomTemplate(const QDomNode &node) override;
    QDomElement domTemplateElement(QDomDocument &document) const override;
    QString tagName() const override;

    // The work area that Apply recolours: `view` is repainted and `state`
    // (the shared state its views draw from, owned by it) takes the values.
    // The state is only touched while `view` is alive.
    static void setView(QWidget *view, CommonData *state);
    static QWidget *view();

    ViewParameters *parameters() const { return m_pParameters; }
    MiniView *linePreview() const { return m_pLineView; }
    MiniView *barPreview() const { return m_pBarView; }
    MiniView *candlePreview() const { return m_pCandleView; }
    const CommonData *previewState() const { return m_pCommonData; }

public slots:
    // Stores the editor's values and recolours the work area.
    void slotApply() override;
    // Copies the editor's values into the previews and repaints them.
    void slotApplyHighlighter();

private:
    static QPointer<QWidget> sm_pView;
    static CommonData *sm_pViewState;

    MiniView *m_pLineView = nullptr;
    MiniView *m_pBarView = nullptr;
    MiniView *m_pCandleView = nullptr;
    ViewParameters *m_pParameters = nullptr;
    CommonData *m_pCommonData = nullptr;
};

} // namespace QVBexorView
