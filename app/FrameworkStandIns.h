// Stand-ins for framework widgets that are still being written.
//
// The host window with its virtual-resolution scaler, the menu and community
// buttons, the more-apps button, the about box and the introduction and
// reminder services of the application object belong to the framework
// library. Until they arrive there, these minimal stand-ins carry the same
// names and calls the shell uses, in their own namespace, so the shell can be
// built and tested now. app/Framework.h chooses them; swapping in the real
// classes touches that one header and this file goes.
#pragma once

#include <QDialog>
#include <QPushButton>
#include <QStringList>
#include <QWidget>

class QMenu;
class QVBoxLayout;

namespace QVWidgetsStandIn {

// The host that shows one widget normally or full screen. The stand-in has
// no virtual-resolution scaler, so it is never in virtual mode.
class HybridWidget : public QWidget
{
    Q_OBJECT

public:
    explicit HybridWidget(QWidget *parent = nullptr);

    void setWidget(QWidget *widget);
    void setWindowCaption(const QString &title);
    bool isInVirtualMode() const { return m_bVirtual; }

public slots:
    void slotShowFullScreenMode(bool on);
    void slotShowSettingsDialog();

protected:
    // Tests switch the mode this way while the scaler does not exist.
    void setVirtualMode(bool on) { m_bVirtual = on; }

private:
    QVBoxLayout *m_pLayout = nullptr;
    bool m_bVirtual = false;
};

// The main menu's button: a push button whose menu drops down.
class MenuButton : public QPushButton
{
    Q_OBJECT

public:
    explicit MenuButton(QWidget *parent = nullptr);
};

// A button with a menu of the maker's pages on social sites.
class CommunityButton : public QPushButton
{
    Q_OBJECT

public:
    explicit CommunityButton(QWidget *parent = nullptr);

    void setFaceBook(const QString &link);
    void setYouTube(const QString &link);
    void setMoiMir(const QString &link);
    void setXing(const QString &link);

private:
    void addLink(const QString &caption, const QString &link);

    QMenu *m_pMenu = nullptr;
};

// A button with a menu of the maker's other applications.
class MoreAppsButton : public QPushButton
{
    Q_OBJECT

public:
    explicit MoreAppsButton(QWidget *parent = nullptr);

    void addMenuAppLink(const QPixmap &icon, const QString &caption, const QString &storeName,
                        const QString &storeId);
    void addMenuSeparator();

private:
    QMenu *m_pMenu = nullptr;
};

// The about box: the program's name and version.
class AboutDialog : public QDialog
{
    Q_OBJECT

public:
    explicit AboutDialog(QWidget *parent = nullptr);
    // Asks ModalAnswers first, like every modal question of the program.
    int exec() override;
};

// The application object's introduction and reminder services.
class AppServices
{
public:
    static void showHelpOnStart();
    static void slotHelp();
    static void setIntroductionSlides(const QStringList &slides);
    static QStringList introductionSlides();
    static void setFaceBookShareLink(const QString &link);
    static void setTwitterShareLink(const QString &link);
    static void setRemiderDelay(int milliseconds);
    static void callReminder(int every, int kind);
};

} // namespace QVWidgetsStandIn
