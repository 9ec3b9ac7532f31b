// QVWidgets::MenuButton: the first button of the main window's menu panel.
//
// A plain push button (its picture comes from the style sheet) that writes
// the word "Menu" in white into its lower half; the main window sets its main
// menu as the button's menu.
#pragma once

#include <QPushButton>

namespace QVWidgets {

class MenuButton : public QPushButton
{
    Q_OBJECT

public:
    explicit MenuButton(QWidget *parent = nullptr);
    MenuButton(const QString &text, QWidget *parent = nullptr);

    // Where the word is written: the lower half of a button of `size`.
    static QRect labelRect(const QSize &size);

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace QVWidgets
