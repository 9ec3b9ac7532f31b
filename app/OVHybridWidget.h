// OVHybridWidget: the program's top-level window.
//
// The host of the main widget, shown normally, full screen or through the
// virtual-resolution scaler. It restores its size and position on its first
// show, puts a position that lies on no screen (a monitor unplugged since)
// back onto the primary screen, opens the introduction then, and stores
// "Width", "Height", "x", "y" and "FullScreen" when the program quits,
// except in virtual-resolution mode, whose geometry is not the window's own.
#pragma once

#include "widgets/HybridWidget.h"

class OVHybridWidget : public QVWidgets::HybridWidget
{
    Q_OBJECT

public:
    explicit OVHybridWidget(QWidget *parent = nullptr);

    bool isFullScreenSettings() const { return m_bFullScreen; }

    // `stored` when a window of `size` placed there is visible on some
    // screen, otherwise the top-left corner of the primary screen's free area.
    static QPoint placeOnScreen(const QPoint &stored, const QSize &size);

public slots:
    void slotShowTutoarialDialog();
    void slotSaveSettings();

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    bool m_bShownOnce = false;
    bool m_bFullScreen = false;
};
