// QVWidgets::HybridWidget: the host of the program's main widget, the base of
// its top-level window.
//
// The host shows the main widget as an ordinary window, full screen, or in
// virtual-resolution mode: the whole host is then laid out at a chosen fixed
// resolution inside a "virtual screen" and drawn, stretched, into a separate
// scaler window (VirtualResolutionWidget) that the user resizes freely. The
// mode and the resolution come from the virtual-resolution dialog, made on
// the first request and kept, so it reopens with the previous choices.
//
// While virtual, the host is a child of the virtual screen, which the scaler
// owns; the destructor takes the host out first, so that destroying the host
// never makes the scaler destroy it a second time.
#pragma once

#include "widgets/VirtualResolutionDialog.h"

#include <QRect>
#include <QWidget>

class QVBoxLayout;

namespace QVWidgets {

class VirtualResolutionWidget;

class HybridWidget : public QWidget
{
    Q_OBJECT

public:
    explicit HybridWidget(QWidget *parent = nullptr);
    ~HybridWidget() override;

    // Puts the main widget into the host's layout.
    void setWidget(QWidget *widget);
    // The title of the host and of the scaler window.
    void setWindowCaption(const QString &title);
    bool isInVirtualMode() const;

    VirtualResolutionWidget *scaler() const { return m_pScaler; }
    QWidget *virtualScreen() const { return m_pVirtualScreen; }
    // Null until the dialog was first asked for.
    VirtualResolutionDialog *settingsDialog() const { return m_pDialog; }
    // The resolution used when entering virtual mode before the dialog exists.
    static QSize defaultVirtualResolution() { return QSize(1280, 800); }

public slots:
    void slotSetVirtualResolutionMode(bool on);
    void slotShowFullScreenMode(bool on);
    void slotSetSize(const QSize &size);
    void slotSetMode(QVWidgets::VirtualResolutionDialog::Mode mode);
    void slotSetSettings();
    void slotShowSettingsDialog();

private:
    void enterVirtualMode();
    void leaveVirtualMode();
    void applyVirtualSize(const QSize &size);

    QWidget *m_pVirtualScreen = nullptr;
    VirtualResolutionWidget *m_pScaler = nullptr;
    QVBoxLayout *m_pLayout = nullptr;
    bool m_bVirtual = false;
    VirtualResolutionDialog *m_pDialog = nullptr;
    QRect m_rectNormal;
    Qt::WindowFlags m_flagsNormal;
};

} // namespace QVWidgets
