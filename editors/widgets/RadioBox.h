// QVWidgets::RadioBox: buttons of any kind in a row or a column, kept
// exclusive on clicks: the button clicked last is the only checked one.
//
// A click unchecks every button inside the box, also one that reached it
// without addButton (inside a child widget, say), and checks the clicked
// one. Checking a button by program leaves the others alone. The box has no
// signal of its own; its users listen to the buttons. Its palette's
// background is green, which the buttons inherit; the box paints no
// background itself.
#pragma once

#include <QBoxLayout>
#include <QWidget>

class QAbstractButton;

namespace QVWidgets {

class RadioBox : public QWidget
{
    Q_OBJECT

public:
    explicit RadioBox(QBoxLayout::Direction direction, QWidget *parent = nullptr);

    // Makes the button checkable and appends it; its checked state stays.
    void addButton(QAbstractButton *button);

public slots:
    void slotButtonClicked();

private:
    QBoxLayout *m_pLayout = nullptr;
};

} // namespace QVWidgets
