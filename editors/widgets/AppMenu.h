// QVWidgets::AppMenu: the ready-made menu about the application itself:
// rate it (store build only), share it, the maker's other applications,
// write to the maker, the support page, the about box, and quit.
//
// The first five entries hand their work to the application object's slots
// (every page and mail goes through SystemBrowser there); About runs the
// about box here. Quit only announces itself with quitPressed(): whoever
// holds the menu decides what quitting means. No entry has a shortcut.
// Whether the store's Rate entry appears is decided once, when the menu is
// built. A picture missing from the resources leaves its entry without an
// icon.
#pragma once

#include <QMenu>

namespace QVWidgets {

class AppMenu : public QMenu
{
    Q_OBJECT

public:
    explicit AppMenu(QWidget *parent = nullptr);

public slots:
    void slotAbout();

signals:
    void quitPressed();
};

} // namespace QVWidgets
