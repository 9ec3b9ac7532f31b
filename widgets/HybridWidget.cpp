/*
 * Moves the host between an ordinary window and virtual-resolution mode. Entering saves the host's
 * size and window flags, moves the host into the virtual screen handed to the scaler, and sizes
 * both. Leaving restores the host as a top-level window with the saved flags. m_bVirtual guards
 * both transitions, and the settings dialog is made once, kept, and deleted with the host.
 */
#include "widgets/HybridWidget.h"

#include "widgets/VirtualResolutionWidget.h"

#include <QVBoxLayout>

namespace QVWidgets {

// The virtual screen and the scaler start without a parent; the scaler is handed the screen here.
HybridWidget::HybridWidget(QWidget *parent)
    : QWidget(parent)
    , m_pVirtualScreen(new QWidget(nullptr))
    , m_pScaler(new VirtualResolutionWidget(nullptr))
    , m_pLayout(new QVBoxLayout)
{
    m_pScaler->setWidget(m_pVirtualScreen);
    m_pLayout->setContentsMargins(0, 0, 0, 0);
    m_pLayout->setSpacing(0);
    setLayout(m_pLayout);
}

HybridWidget::~HybridWidget()
{
    // Leave the virtual screen before its owner goes: the scaler's scene
    // would otherwise destroy this host from inside its own destructor.
    if (parentWidget() == m_pVirtualScreen)
        setParent(nullptr);
    // The dialog and the scaler have no parent, so the host deletes them; deleting a null dialog
    // does nothing.
    delete m_pDialog;
    delete m_pScaler;
}

void HybridWidget::setWidget(QWidget *widget)
{
    // The layout reparents the widget into the host.
    m_pLayout->addWidget(widget);
}

void HybridWidget::setWindowCaption(const QString &title)
{
    setWindowTitle(title);
    m_pScaler->setWindowTitle(title);
}

bool HybridWidget::isInVirtualMode() const
{
    return m_bVirtual;
}

void HybridWidget::slotSetVirtualResolutionMode(bool on)
{
    // Repeating the current mode does nothing, so a second enter cannot overwrite the saved size
    // and flags.
    if (on == m_bVirtual)
        return;
    if (on)
        enterVirtualMode();
    else
        leaveVirtualMode();
}

void HybridWidget::enterVirtualMode()
{
    // Only the size is saved; the origin is zero, and leaving places the window at (50, 50)
    // instead.
    m_rectNormal = QRect(0, 0, width(), height());
    m_flagsNormal = windowFlags();
    hide();
    m_pVirtualScreen->setFixedSize(size());
    setParent(m_pVirtualScreen);
    m_pScaler->show();
    show();
    // The dialog's resolution is used when the dialog exists, otherwise 1280x800.
    applyVirtualSize(m_pDialog ? m_pDialog->virtualResolution() : defaultVirtualResolution());
    m_bVirtual = true;
}

void HybridWidget::leaveVirtualMode()
{
    // Back as the window it was, with its own flags (a frameless or
    // stay-on-top top-level window stays so).
    setParent(nullptr, m_flagsNormal);
    setGeometry(m_rectNormal);
    move(50, 50);
    show();
    m_pScaler->hide();
    m_bVirtual = false;
}

void HybridWidget::applyVirtualSize(const QSize &size)
{
    m_pScaler->slotSetSize(size);
    // After the scaler takes the size, the host is made to cover the virtual screen from its
    // origin.
    setGeometry(QRect(0, 0, m_pVirtualScreen->width(), m_pVirtualScreen->height()));
}

void HybridWidget::slotSetSize(const QSize &size)
{
    // Outside virtual mode the size is neither applied nor kept.
    if (m_bVirtual)
        applyVirtualSize(size);
}

void HybridWidget::slotSetMode(VirtualResolutionDialog::Mode mode)
{
    slotSetVirtualResolutionMode(mode == VirtualResolutionDialog::VirtualResolutionMode);
}

void HybridWidget::slotShowFullScreenMode(bool on)
{
    // Full screen applies to whatever window is on screen: the scaler while virtual, the host
    // otherwise.
    QWidget *onScreen = m_bVirtual ? static_cast<QWidget *>(m_pScaler) : this;
    if (on)
        onScreen->showFullScreen();
    else
        onScreen->showNormal();
}

void HybridWidget::slotShowSettingsDialog()
{
    if (!m_pDialog) {
        // Made once without a parent and reused, so reopening keeps the previous choices.
        m_pDialog = new VirtualResolutionDialog(nullptr);
        connect(m_pDialog, &VirtualResolutionDialog::changeSettings, this,
                &HybridWidget::slotSetSettings);
    }
    m_pDialog->raise();
    m_pDialog->activateWindow();
    m_pDialog->show();
}

void HybridWidget::slotSetSettings()
{
    if (!m_pDialog)
        return;
    // The mode comes first. If it just entered virtual mode, the dialog's resolution is applied
    // there and again below.
    slotSetVirtualResolutionMode(m_pDialog->mode() == VirtualResolutionDialog::VirtualResolutionMode);
    if (m_bVirtual)
        applyVirtualSize(m_pDialog->virtualResolution());
}

} // namespace QVWidgets
