/*
 * Gives a push button a drop-down menu with a Share entry and five social-network entries. The
 * setters only store link strings. Each entry's slot reads its string when the entry is triggered,
 * so links may be set at any time after construction. Every link is handed to SystemBrowser::open.
 */
#include "widgets/CommunityButton.h"

#include "widgets/App.h"
#include "widgets/Resources.h"
#include "widgets/SystemBrowser.h"

#include <QMenu>

namespace QVWidgets {

namespace {

// A path that names no file gives a null pixmap and so an empty icon.
QIcon iconFrom(const QString &path)
{
    return QIcon(QPixmap(path));
}

} // namespace

CommunityButton::CommunityButton(QWidget *parent)
    : QPushButton(parent)
{
    // Called before any pixmap is loaded from a ":/" path.
    Resources::init();
    // The menu is parented to the button and is deleted with it.
    auto *menu = new QMenu(this);
    QAction *share = menu->addAction(iconFrom(QStringLiteral(":/share_hover.png")), tr("Share"));
    // The share dialog belongs to the application object; a plain
    // QApplication (a tool or a test) has none to offer.
    connect(share, &QAction::triggered, this, [] {
        // qobject_cast gives null unless the application object is an App, and then the entry does
        // nothing.
        if (App *app = qobject_cast<App *>(QCoreApplication::instance()))
            app->slotShareApp();
    });
    menu->addSeparator();
    // These labels are fixed strings, not passed through tr() like "Share".
    menu->addAction(iconFrom(QStringLiteral(":/pix/facebook.png")), QStringLiteral("FaceBook"), this,
                    &CommunityButton::slotFaceBook);
    menu->addAction(iconFrom(QStringLiteral(":/pix/youtube.png")), QStringLiteral("YouTube"), this,
                    &CommunityButton::slotYouTube);
    menu->addAction(iconFrom(QStringLiteral(":/pix/twitter.png")), QStringLiteral("Twitter"), this,
                    &CommunityButton::slotTwitter);
    menu->addAction(iconFrom(QStringLiteral(":/pix/xing.png")), QStringLiteral("Xing"), this,
                    &CommunityButton::slotXing);
    menu->addAction(iconFrom(QStringLiteral(":/pix/mailru.png")), QStringLiteral("MoiMir"), this,
                    &CommunityButton::slotMoiMir);
    setMenu(menu);
}

// The setters only store the link; it is read when the entry is clicked.
void CommunityButton::setFaceBook(const QString &link) { m_strFaceBook = link; }
void CommunityButton::setYouTube(const QString &link) { m_strYouTube = link; }
void CommunityButton::setTwitter(const QString &link) { m_strTwitter = link; }
void CommunityButton::setMoiMir(const QString &link) { m_strMoiMir = link; }
void CommunityButton::setXing(const QString &link) { m_strXing = link; }

// Each slot passes its stored string on exactly as it stands, empty or not.
void CommunityButton::slotFaceBook() { SystemBrowser::open(m_strFaceBook); }
void CommunityButton::slotYouTube() { SystemBrowser::open(m_strYouTube); }
void CommunityButton::slotTwitter() { SystemBrowser::open(m_strTwitter); }
void CommunityButton::slotMoiMir() { SystemBrowser::open(m_strMoiMir); }
void CommunityButton::slotXing() { SystemBrowser::open(m_strXing); }

} // namespace QVWidgets
