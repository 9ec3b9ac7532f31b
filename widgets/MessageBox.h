// QVWidgets::MessageBox: the library's own message box.
//
// An icon, a text and any choice of nine standard buttons, centred in a row
// in a fixed order; exec() returns the value of the pressed button (the
// toolkit's standard button values), or 0 when the box is closed without
// one, with Escape for instance. Before showing itself a box asks
// ModalAnswers (the question is its text; the answer a button value).
//
// A text wider than a line read at a glance (some seventy characters of its
// font) wraps at that width, and a box never grows past the screen it shows
// on (its parent's, else the primary screen): a text that still does not
// fit (too many lines) sits in an area that scrolls, so that every
// character stays within reach and the buttons stay on the screen. A word
// longer than a line, a file name or a path, is broken after the marks
// that join its parts ("_", "-", ".", "/" and the like) or, where a part is
// still too long, anywhere. A shorter text is laid out as it is.
#pragma once

#include <QDialog>
#include <QPixmap>

class QLabel;
class QLayout;

namespace QVWidgets {

class MessageBox : public QDialog
{
    Q_OBJECT

public:
    enum Icon { NoIcon = 0, Information = 1, Warning = 2, Critical = 3, Question = 4 };
    enum Button {
        Ok = 0x400,
        Cancel = 0x400000,
        No = 0x10000,
        Yes = 0x4000,
        Abort = 0x40000,
        Retry = 0x80000,
        Ignore = 0x100000,
        YesAll = 0x8000,
        NoAll = 0x20000,
    };

    MessageBox(Icon icon, const QString &title, const QString &text, int buttons,
               QWidget *parent = nullptr);

    // The current style's picture for an icon value; null for none or an unknown value.
    QPixmap icon(Icon icon) const;

    int exec() override;

    // Each builds a box, runs it and returns the pressed button. The default
    // button argument is accepted for the toolkit's signature and not used.
    static int critical(QWidget *parent, const QString &title, const QString &text, int buttons = Ok,
                        int defaultButton = 0);
    static int information(QWidget *parent, const QString &title, const QString &text,
                           int buttons = Ok, int defaultButton = 0);
    static int question(QWidget *parent, const QString &title, const QString &text,
                        int buttons = Yes | No, int defaultButton = 0);
    static int warning(QWidget *parent, const QString &title, const QString &text, int buttons = Ok,
                       int defaultButton = 0);

public slots:
    void slotOk();
    void slotCancel();
    void slotYes();
    void slotNo();
    void slotAbort();
    void slotRetry();
    void slotIgnore();
    void slotYesAll();
    void slotNoAll();

private:
    // Wraps the text, an item of `row`, when it is wider than a readable
    // line, and moves it into a scrolling area no larger than the screen
    // leaves room for, when it does not fit as it is.
    void fitTextToScreen(QLayout *row);

    static int run(Icon icon, QWidget *parent, const QString &title, const QString &text,
                   int buttons);

    QLabel *m_pText = nullptr;
    QLabel *m_pIcon = nullptr;
    // The text as given: the label may show it with breaks of no width
    // inserted into a word too long for a line.
    QString m_strText;
};

} // namespace QVWidgets
