// QVBexorView::IndicatorView: an indicator pane below the price view, for
// indicators that need a value scale of their own (an oscillator such as
// the RSI).
//
// The pane's first indicator is its master: it works out the scale while it
// draws, and the indicators after it are drawn on that scale in the same
// paint (masterMax/masterMin keep the values of the last paint that had a
// master). Above them the pane shows the labels of its indicators on one
// line, its time separators and drawing objects, a gray guide at the
// pointer while the price view measures (the shared cross mode), and, while
// the pointer is over it, a close button in the top-right corner of its
// plot, beside the value margin. The button belongs to the screen only: a
// grabbed or rendered picture of the pane (a saved screenshot) never shows
// it.
//
// The pane closes itself through the base view's slotClose(), from the
// close button or the context-menu entry "&Close"; it is deleted once
// control is back in the event loop.
#pragma once

#include "chart/View.h"

class QAction;
class QDomDocument;
class QDomElement;
class QDomNode;

namespace QVBexorView {

class IndicatorView : public View
{
    Q_OBJECT

public:
    IndicatorView(CommonData *commonData, QWidget *parent = nullptr);
    ~IndicatorView() override;

    float masterMax() const override { return m_fMasterMax; }
    float masterMin() const override { return m_fMasterMin; }
    // Where the labels of its indicators end.
    int titleEnd(const QPainter *painter) const override;

    QAction *closeAction() const { return m_pCloseAction; }

    // The element "IndicatorView" of a chart template: the indicators in
    // their order.
    QDomElement domTemplateElement(QDomDocument &document) const;
    // Adds the indicators of such an element; names the indicator factory
    // does not know are skipped.
    void setDomTemplate(const QDomNode &node);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

    void showCloseButton(QPainter *painter);
    // True while the pointer is over the pane, from where it really is.
    bool pointerIsOver() const;
    // True while the pane paints for its window on screen, false while it
    // is grabbed or rendered into a picture.
    bool paintsOnScreen() const;
    // Where the close button is drawn.
    QRect closeButtonRect() const;

private:
    QAction *m_pCloseAction = nullptr;
    float m_fMasterMax = 0.0f;
    float m_fMasterMin = 0.0f;
};

} // namespace QVBexorView
