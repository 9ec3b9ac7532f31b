// QVWidgets::Common: the finish every dialog and tool widget shares.
//
// Static helpers only, never instantiated: the object name through which the
// style sheet addresses a widget, the standard look of dialog push buttons
// and square tool buttons, the window opacity of menus and chart dialogs
// taken from the user's transparency settings, and a picture of the whole
// screen for the screen tools. Nothing is cached: the opacity helpers read
// the settings on every call, so a changed setting shows at the next menu.
#pragma once

#include <QPixmap>
#include <QString>

class QMenu;
class QPushButton;
class QWidget;

namespace QVWidgets {

class Common
{
public:
    Common() = delete;

    // Sets the object name; a non-empty tool tip replaces the widget's tip,
    // an empty one leaves whatever tip it had.
    static void extend(QWidget *widget, const QString &objectName, const QString &toolTip = QString());

    // Dialog push button: object name "PushButton", flat, at least 32 pixels high.
    static void applyPushButtonDetails(QPushButton *button);
    // Square tool button: flat, 32 by 32; the object name is the caller's.
    static void applyToolButtonDetails(QPushButton *button);

    // Opacity for a stored transparency value v: 1.3 - v/100 in single
    // precision, bounded to 0..1 (29 and less opaque, 130 and more invisible).
    static float opacityForValue(int value);
    // The opacity stored under "TransparencyParameters/<name>" (default 35).
    static float transparencyOpacity(const QString &name);

    // The menu and every sub-menu below it, at any depth.
    static void setMenuOpacity(QMenu *menu);
    // The dialog alone; its children are left as they are.
    static void setChartDialogOpacity(QWidget *dialog);

    // The whole primary screen in device pixels: the screen's logical size
    // times the scale factor, with that factor as the picture's pixel ratio.
    static QPixmap grabScreen();
};

} // namespace QVWidgets
