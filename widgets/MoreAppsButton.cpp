/*
 * Fills the button's drop-down menu with actions in call order; a QSignalMapper ties each link
 * action to its URL, so choosing one calls slotCallUrl with that URL, which SystemBrowser::open
 * takes.
 */
#include "widgets/MoreAppsButton.h"

#include "widgets/App.h"
#include "widgets/SystemBrowser.h"

#include <QMenu>
#include <QSignalMapper>

namespace QVWidgets {

MoreAppsButton::MoreAppsButton(QWidget *parent)
    : QPushButton(parent)
    , m_pMenu(new QMenu(this))
    , m_pMapper(new QSignalMapper(this))
{
    connect(m_pMapper, &QSignalMapper::mappedString, this, &MoreAppsButton::slotCallUrl);
    setMenu(m_pMenu);
}

void MoreAppsButton::addMenuLink(const QPixmap &icon, const QString &caption, const QString &url)
{
    auto *action = new QAction(QIcon(icon), caption, this);
    // map() with no argument looks up the sending action and emits mappedString with the URL
    // mapped to it below.
    connect(action, &QAction::triggered, m_pMapper, QOverload<>::of(&QSignalMapper::map));
    m_pMapper->setMapping(action, url);
    m_pMenu->addAction(action);
}

void MoreAppsButton::addMenuAppLink(const QPixmap &icon, const QString &caption,
                                    const QString &storeName, const QString &storeId)
{
    // App::storeAppLink builds the URL; the entry then works like any other link.
    addMenuLink(icon, caption, App::storeAppLink(storeName, storeId));
}

void MoreAppsButton::addMenuAction(QAction *action)
{
    m_pMenu->addAction(action);
}

void MoreAppsButton::addMenuSeparator()
{
    m_pMenu->addSeparator();
}

void MoreAppsButton::slotCallUrl(const QString &url)
{
    SystemBrowser::open(url);
}

} // namespace QVWidgets
