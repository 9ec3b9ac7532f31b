// QVWidgets::MenuButton: the first button of the main window's menu panel.
//
// A push button that shows its picture (the button's icon, which the style
// sheet gives it) with the word "Menu" written under it, in the button's
// text colour and font; the main window sets its main menu as the button's
// menu. The word takes one line of the font at the bottom, the picture the
// rest, scaled down to fit, so the two never overlap whatever the size.
#pragma once

#include <QPushButton>

class QFontMetrics;

namespace QVWidgets {

class MenuButton : public QPushButton
{
    Q_OBJECT

public:
    explicit MenuButton(QWidget *parent = nullptr);
    MenuButton(const QString &text, QWidget *parent = nullptr);

    // Where the word is written: one line of `metrics` at the bottom of a
    // button of `size`, at most its lower half.
    static QRect labelRect(const QSize &size, const QFontMetrics &metrics);
    // Where the picture is drawn, centred: everything above the word.
    static QRect pictureRect(const QSize &size, const QFontMetrics &metrics);

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace QVWidgets
