// QVWidgets::NoteEditWidget: the text box in which a note is typed on the
// image-note drawing surface before it is drawn into the picture.
//
// A translucent text field over a row of four flat buttons (accept, cancel,
// larger, smaller) that carry no picture of their own: the style sheet
// dresses them by object name. The box only collects text; the surface
// places it, styles the field in its colour and font, listens to okClicked()
// and cancelClicked(), and draws the accepted text itself. Building a box
// points the application's save folder back at the work directory.
#pragma once

#include <QWidget>

class QPushButton;
class QTextEdit;

namespace QVWidgets {

class NoteEditWidget : public QWidget
{
    Q_OBJECT

public:
    explicit NoteEditWidget(QWidget *parent = nullptr);

    // Hide or show the box with its field and its accept and cancel buttons;
    // showing gives the field the focus.
    void hideAll();
    void showAll();

    QTextEdit *textEdit() const { return m_pTextEdit; }
    qreal fontPointSize() const;

signals:
    void okClicked();
    void cancelClicked();

private slots:
    // All the text grows or shrinks by five points; the text stays selected.
    void slotIncrease();
    void slotDecrease();

private:
    void changePointSize(int step);

    QTextEdit *m_pTextEdit = nullptr;
    QPushButton *m_pAccept = nullptr;
    QPushButton *m_pCancel = nullptr;
};

} // namespace QVWidgets
