// QVWidgets::VirtualResolutionWidget: the window that shows a widget laid out
// at a fixed "virtual" resolution, stretched to fill the window.
//
// The widget is embedded as a proxy in a graphics scene; the view always fits
// the proxy into its viewport ignoring the aspect ratio, so a 1280 by 800
// screen in a square window is drawn squeezed. The fit is renewed on every
// size change and every resize of the window.
// QVWidgets::VirtualResolutionSingleton keeps one such window per process for
// code that wants a shared one; each main-widget host makes its own.
#pragma once

#include <QSize>
#include <QWidget>

class QGraphicsProxyWidget;
class QGraphicsScene;
class QGraphicsView;

namespace QVWidgets {

class VirtualResolutionWidget : public QWidget
{
    Q_OBJECT

public:
    explicit VirtualResolutionWidget(QWidget *parent = nullptr);

    // Embeds `widget` (a top-level widget, which the scene then owns); call
    // once, before the window is shown and before any size slot.
    void setWidget(QWidget *widget);
    QWidget *widget() const;
    QSize virtualSize() const { return m_size; }
    QGraphicsView *view() const { return m_pView; }
    QGraphicsScene *scene() const { return m_pScene; }
    // Kept for callers of the older interface; moves nothing.
    void translate(int dx, int dy);

public slots:
    void slotSetWidth(int width);
    void slotSetHeight(int height);
    void slotSetSize(const QSize &size);

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void applySize();
    void fit();

    QGraphicsScene *m_pScene = nullptr;
    QGraphicsView *m_pView = nullptr;
    QGraphicsProxyWidget *m_pProxy = nullptr;
    QSize m_size;
};

class VirtualResolutionSingleton
{
public:
    VirtualResolutionSingleton() = default;
    // Created without parent and without widget on the first call; never destroyed.
    static VirtualResolutionWidget *instance();
};

} // namespace QVWidgets
