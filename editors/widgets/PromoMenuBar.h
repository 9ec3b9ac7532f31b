// QVWidgets::PromoMenuBar: a horizontal bar with a "More" button at its left
// end, whose shop menu the caller fills with links, and five small flat
// buttons at its right end: introduction, the maker's other applications,
// rating (store build only), sharing and the application menu.
//
// Widgets given to addWidget line up between the stretch and the
// Introduction button. The promotional buttons hand their work to the
// application object's slots, and the application menu's Quit to the
// application's quit(). A link opens through SystemBrowser, so only http,
// https and mailto addresses ever reach the desktop; others are dropped
// without a word, like an address the desktop cannot open. The bar sets no
// text or icon on its buttons: a style sheet gives them their pictures by
// object name.
#pragma once

#include <QFrame>

class QHBoxLayout;
class QMenu;
class QPushButton;
class QSignalMapper;

namespace QVWidgets {

class PromoMenuBar : public QFrame
{
    Q_OBJECT

public:
    explicit PromoMenuBar(QWidget *parent = nullptr);

    // The store page of the application `name` (put in lower case) with `id`.
    void addMenuAppLink(const QPixmap &icon, const QString &title, const QString &name,
                        const QString &id);
    void addMenuLink(const QPixmap &icon, const QString &text, const QString &url);
    // The caller keeps the action and handles its triggering.
    void addMenuAction(QAction *action);
    void addMenuSeparator();
    void addWidget(QWidget *widget);
    void hideIntroButton();
    QMenu *shopMenu() const { return m_pShopMenu; }

public slots:
    void slotCallUrl(const QString &url);

private:
    QMenu *m_pShopMenu = nullptr;
    QSignalMapper *m_pMapper = nullptr;
    QHBoxLayout *m_pWidgetsLayout = nullptr;
    QPushButton *m_pIntroButton = nullptr;
};

} // namespace QVWidgets
