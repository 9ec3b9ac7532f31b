// QVBexorBrowser::Calculator: the four-function calculator of the Tools menu.
//
// An LCD display over a grid of keys, worked like a desk calculator. The
// current number is the display's value. An operator key works out what is
// pending, left to right ("2 + 3 * 4 =" is 20), and leaves the result and
// itself on a stack of texts; the next digit or "." starts a new number
// rather than extending the one shown. "=" works out what is pending and
// keeps the result; with nothing pending it keeps the number shown, so a
// further "=" changes nothing. A digit after "=" starts a new calculation, an
// operator goes on from the result. Two operators in a row: the later one
// counts. The number being typed is held as text, so "2 . 0 5" is 2.05 and
// no digit is lost to the display's rounding.
#pragma once

#include <QStack>
#include <QString>
#include <QWidget>

class QLCDNumber;
class QPushButton;

namespace QVBexorBrowser {

class Calculator : public QWidget
{
    Q_OBJECT

public:
    explicit Calculator(QWidget *parent = nullptr);

    // A flat key of at least 40 by 40 whose click goes to slotButtonClicked().
    QPushButton *createButton(const QString &text);
    // Pops the right operand, the operator and the left operand and shows
    // the result; an operator it does not know gives 0.
    void calculate();

    // The display's value and the text a key press starts from.
    double value() const;
    QString displayText() const;
    const QStack<QString> &stack() const { return m_stack; }

    // What a click on the key `text` does.
    void press(const QString &text);

public slots:
    void slotButtonClicked();

private:
    void showValue(double value);
    void showTyped();

    QLCDNumber *m_pDisplay = nullptr;
    QStack<QString> m_stack;
    // The number being typed; empty when the next digit starts a new one.
    QString m_strTyped;
};

} // namespace QVBexorBrowser
