// QVBexorBrowser::Calculator: the four-function calculator of the Tools menu.
//
// An LCD display over a grid of keys. The current number is the display's
// value; a pending left operand and operator wait on a stack of texts, and
// "=" or the next operator works them out. Digits are entered onto the shown
// value, so after a result the next digit continues it. The "." key starts
// the decimals of the number being typed: from then on the typed text, not
// the display's value, is what the next digit extends, so "2 . 0 5" is 2.05.
// "=" with nothing pending keeps the typed number as the result.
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

    QLCDNumber *m_pDisplay = nullptr;
    QStack<QString> m_stack;
    // The number being typed once it has a decimal point; empty otherwise.
    QString m_strTyped;
};

} // namespace QVBexorBrowser
