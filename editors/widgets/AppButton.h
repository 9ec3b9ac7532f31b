// QVWidgets::AppButton: a push button that pops up an AppMenu and passes the
// menu's quitPressed() on as its own.
//
// It sets no text, icon, size or name: its users do, and a style sheet gives
// it its picture by object name.
#pragma once

#include <QPushButton>

namespace QVWidgets {

class AppMenu;

class AppButton : public QPushButton
{
    Q_OBJECT

public:
    explicit AppButton(QWidget *parent = nullptr);

    AppMenu *appMenu() const;

signals:
    void quitPressed();
};

} // namespace QVWidgets
