/*
 * Builds a bar of flat buttons around a stretch and wires the promotional buttons to the
 * application object when there is one. Every shop-menu link goes through one signal mapper, keyed
 * by action, to slotCallUrl.
 */
#include "editors/widgets/PromoMenuBar.h"

#include "editors/widgets/AppButton.h"
#include "widgets/App.h"
#include "widgets/SystemBrowser.h"

#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QSignalMapper>

namespace QVWidgets {

namespace {

QPushButton *flatButton(const char *objectName, const QString &toolTip)
{
    // Made without a parent; setLayout on the bar gives it one.
    auto *button = new QPushButton;
    button->setObjectName(QLatin1String(objectName));
    button->setFlat(true);
    button->setToolTip(toolTip);
    return button;
}

} // namespace

PromoMenuBar::PromoMenuBar(QWidget *parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("MenuBar"));
    m_pMapper = new QSignalMapper(this);
    // Each mapped action delivers its own address string to slotCallUrl.
    connect(m_pMapper, &QSignalMapper::mappedString, this, &PromoMenuBar::slotCallUrl);

    m_pIntroButton = flatButton("IntroButton", tr("Introduction"));
    QPushButton *more = flatButton("MoreButton", tr("More"));
    QPushButton *rate = flatButton("RateButton", tr("Rate App"));
    QPushButton *moreApps = flatButton("MoreAppsButton", tr("More Apps"));
    QPushButton *share = flatButton("ShareButton", tr("Share"));
    // The More button keeps its natural size.
    for (QPushButton *button : {share, moreApps, rate, m_pIntroButton})
        button->setFixedSize(24, 24);

    // Parented to the More button, so the menu is deleted along with it.
    m_pShopMenu = new QMenu(more);
    more->setMenu(m_pShopMenu);

    // Hidden before it is laid out, so it takes no room in the row.
    if (!App::isAppStore())
        rate->setVisible(false);

    auto *appButton = new AppButton;
    appButton->setFixedSize(24, 24);
    appButton->setFlat(true);
    appButton->setObjectName(QStringLiteral("AppButton"));
    appButton->setToolTip(tr("App Menu"));

    // Null where the application object is not the program's own (a bare
    // QApplication): the buttons are then shown but do nothing.
    if (App *app = qobject_cast<App *>(QCoreApplication::instance())) {
        // Quit from the application menu ends the event loop directly.
        connect(appButton, &AppButton::quitPressed, app, &QCoreApplication::quit);
        connect(rate, &QPushButton::clicked, app, &App::slotRateApp);
        connect(m_pIntroButton, &QPushButton::clicked, app, &App::slotHelp);
        connect(moreApps, &QPushButton::clicked, app, &App::slotShowMoreApps);
        connect(share, &QPushButton::clicked, app, &App::slotShareApp);
    }

    // Nested, with no margin or spacing of its own: it takes the row's.
    m_pWidgetsLayout = new QHBoxLayout;
    auto *row = new QHBoxLayout;
    row->setContentsMargins(5, 5, 5, 5);
    row->setSpacing(3);
    row->addWidget(more);
    row->addStretch(1);
    row->addLayout(m_pWidgetsLayout);
    // Right of the stretch, in order: the added widgets, introduction, other applications, rating,
    // sharing, then the application menu.
    for (QPushButton *button : {m_pIntroButton, moreApps, rate, share})
        row->addWidget(button);
    row->addWidget(appButton);
    setLayout(row);
}

void PromoMenuBar::addMenuAppLink(const QPixmap &icon, const QString &title, const QString &name,
                                  const QString &id)
{
    addMenuLink(icon, title, App::storeAppLink(name, id));
}

void PromoMenuBar::addMenuLink(const QPixmap &icon, const QString &text, const QString &url)
{
    // Owned by the bar, so the action lives as long as the bar does.
    auto *action = new QAction(QIcon(icon), text, this);
    connect(action, &QAction::triggered, m_pMapper, QOverload<>::of(&QSignalMapper::map));
    // Keyed by this action, so triggering it passes exactly this url to slotCallUrl.
    m_pMapper->setMapping(action, url);
    m_pShopMenu->addAction(action);
}

void PromoMenuBar::addMenuAction(QAction *action)
{
    m_pShopMenu->addAction(action);
}

void PromoMenuBar::addMenuSeparator()
{
    m_pShopMenu->addSeparator();
}

void PromoMenuBar::addWidget(QWidget *widget)
{
    m_pWidgetsLayout->addWidget(widget);
}

void PromoMenuBar::hideIntroButton()
{
    // Hidden after layout, and the row closes the gap it leaves.
    m_pIntroButton->setVisible(false);
}

void PromoMenuBar::slotCallUrl(const QString &url)
{
    // The url is passed on as given; SystemBrowser decides whether it opens.
    SystemBrowser::open(url);
}

} // namespace QVWidgets
