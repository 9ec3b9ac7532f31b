// QVBexorBrowser::PressedRow: tells a list's click from the press that
// began it. A mouse press selects a row and the pane acts on that selection
// at once; the click that ends the same press must then do nothing more.
// Set on the list's viewport, it keeps the row the selection moved to while
// a press goes on (noteSelected) and tells the click whether the press
// handled its row already (takeClick).
#pragma once

#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

class QTreeWidgetItem;

namespace QVBexorBrowser {

class PressedRow : public QObject
{
public:
    explicit PressedRow(QWidget *viewport)
        : QObject(viewport)
    {
        viewport->installEventFilter(this);
    }

    // The row the selection moved to; kept only while a press goes on.
    void noteSelected(QTreeWidgetItem *row)
    {
        if (m_bPressed)
            m_pRow = row;
    }
    // Whether the press of this click handled `row` already; the row is
    // then forgotten, so that a later click on it acts again.
    bool takeClick(QTreeWidgetItem *row)
    {
        const bool handled = row && row == m_pRow;
        if (handled)
            m_pRow = nullptr;
        return handled;
    }
    void forget() { m_pRow = nullptr; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
            m_pRow = nullptr;
            m_bPressed = true;
        } else if (event->type() == QEvent::MouseButtonRelease) {
            m_bPressed = false;
            // The click of this release is delivered within it; after it,
            // the row may be acted on by a click again.
            QTimer::singleShot(0, this, [this] { m_pRow = nullptr; });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QTreeWidgetItem *m_pRow = nullptr;
    bool m_bPressed = false;
};

} // namespace QVBexorBrowser
