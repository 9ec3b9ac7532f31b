/*
 * Creates the button's popup AppMenu and relays the menu's quitPressed() as the button's own.
 */
#include "editors/widgets/AppButton.h"

#include "editors/widgets/AppMenu.h"

namespace QVWidgets {

AppButton::AppButton(QWidget *parent)
    : QPushButton(parent)
{
    auto *menu = new AppMenu(this);
    connect(menu, &AppMenu::quitPressed, this, &AppButton::quitPressed);
    setMenu(menu);
}

AppMenu *AppButton::appMenu() const
{
    return qobject_cast<AppMenu *>(menu());
}

} // namespace QVWidgets
