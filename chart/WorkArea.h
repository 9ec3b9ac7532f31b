// QVBexorView::WorkArea: what the views need of the chart work area that
// holds them (ViewsContainer).
//
// All views of one work area share its first visible bar; a view that wants
// to scroll asks the work area, which stores the position in the shared
// state and repaints every view at once. The work area registers itself in
// the shared state (CommonData::setViewsContainer) when it is shown; until
// then, and for free-standing views such as the settings page's previews,
// there is none, and the views skip what would need it.
#pragma once

#include <QtGlobal>

namespace QVBexorView {

class WorkArea
{
public:
    virtual ~WorkArea() = default;

    // Stores `position` as the first visible bar of every view and repaints them.
    virtual void slotSetPosition(int position) = 0;
    // Repaints every view of the work area at once.
    virtual void repaintViews() = 0;
    // The 5-second merge of the live price into the series; a running
    // script holds it off so that its bars do not change under it.
    virtual void slotEnablePriceUpdates(bool on) { Q_UNUSED(on) }
    virtual bool priceUpdatesEnabled() const { return true; }
};

} // namespace QVBexorView
