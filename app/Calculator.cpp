/*
 * A desk-style four-function calculator widget. Key clicks reach slotButtonClicked, which passes
 * the key's text to press(), the one place that changes state. press() keeps the number being
 * typed as text in m_strTyped, and the pending left operand and operator as texts on m_stack. An
 * operator or "=" pushes the shown value as the right operand and calls calculate(), which pops
 * three entries and shows the result through showValue(). The display's value is the current
 * number throughout, so value() and displayText() read it back rather than keep a copy.
 */
#include "app/Calculator.h"

#include <QGridLayout>
#include <QLCDNumber>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpression>

namespace QVBexorBrowser {

Calculator::Calculator(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("Calculator"));
    m_pDisplay = new QLCDNumber(12);
    m_pDisplay->setSegmentStyle(QLCDNumber::Flat);
    m_pDisplay->setMinimumSize(150, 50);

    auto *grid = new QGridLayout(this);
    // The display spans row 0 over all four columns, CE sits alone in row 1 column 3, and the key
    // table fills rows 2 to 5.
    grid->addWidget(m_pDisplay, 0, 0, 1, 4);
    grid->addWidget(createButton(QStringLiteral("CE")), 1, 3);
    static const char *const keys[4][4] = {{"7", "8", "9", "/"},
                                           {"4", "5", "6", "*"},
                                           {"1", "2", "3", "-"},
                                           {"0", ".", "=", "+"}};
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column)
            grid->addWidget(createButton(QLatin1String(keys[row][column])), row + 2, column);
}

QPushButton *Calculator::createButton(const QString &text)
{
    // The button is made without a parent; adding it to the grid in the constructor makes the
    // calculator its owner.
    auto *button = new QPushButton(text);
    button->setFlat(true);
    button->setMinimumSize(40, 40);
    connect(button, &QPushButton::clicked, this, &Calculator::slotButtonClicked);
    return button;
}

double Calculator::value() const
{
    return m_pDisplay->value();
}

QString Calculator::displayText() const
{
    // Six significant digits in 'g' form: 2.05 reads "2.05" and 1234567 reads "1.23457e+06".
    return QString::number(m_pDisplay->value(), 'g', 6);
}

void Calculator::showValue(double value)
{
    // Clearing the typed text makes the next digit start a new number instead of extending a
    // result.
    m_strTyped.clear();
    m_pDisplay->display(value);
}

void Calculator::showTyped()
{
    // A number being typed is shown as typed, so "2." and "2.0" stay visible;
    // the display's value is read from the same text.
    m_pDisplay->display(m_strTyped);
}

void Calculator::slotButtonClicked()
{
    // sender() is the clicked key; a call that does not come from a QPushButton is ignored.
    if (auto *button = qobject_cast<QPushButton *>(sender()))
        press(button->text());
}

void Calculator::press(const QString &t)
{
    static const QRegularExpression digit(QStringLiteral("^[0-9]$"));
    static const QStringList operators = {QStringLiteral("+"), QStringLiteral("-"),
                                          QStringLiteral("*"), QStringLiteral("/")};
    // Texts on the stack carry every digit of a number, not the display's six.
    const auto exact = [](double number) { return QString::number(number, 'g', QLocale::FloatingPointShortest); };

    if (t == QLatin1String("CE")) {
        m_stack.clear();
        m_strTyped.clear();
        m_pDisplay->display(0);
        return;
    }
    if (digit.match(t).hasMatch()) {
        // A lone "0" is replaced, so "0 7" gives "7" rather than "07"; any other text is extended.
        m_strTyped = m_strTyped == QLatin1String("0") ? t : m_strTyped + t;
        showTyped();
        return;
    }
    if (t == QLatin1String(".")) {
        // A leading "." becomes "0.", and a second "." in the same number is dropped, so "2 . . 5"
        // is "2.5".
        if (m_strTyped.isEmpty())
            m_strTyped = QStringLiteral("0");
        if (!m_strTyped.contains(QLatin1Char('.')))
            m_strTyped += t;
        showTyped();
        return;
    }
    // typed tells whether a number was entered since the last operator; clearing the text here
    // makes the next digit start fresh, whichever branch runs.
    const bool typed = !m_strTyped.isEmpty();
    m_strTyped.clear();
    // Two entries, the left operand and an operator, mean an operation is waiting for its right
    // operand.
    const bool pending = m_stack.size() >= 2;
    if (t == QLatin1String("=")) {
        // Nothing pending keeps the number shown; a pending operator without
        // a second number takes the shown one ("2 + =" is 4).
        if (pending) {
            m_stack.push(exact(value()));
            calculate();
        }
        m_stack.clear();
        return;
    }
    if (!operators.contains(t))
        return;
    if (pending && !typed) {
        // An operator right after another replaces it.
        m_stack.top() = t;
        return;
    }
    // Left to right: in "2 + 3 *" this pushes 3, works out 5 and shows it, then the stack is
    // rebuilt as 5 and "*".
    if (pending) {
        m_stack.push(exact(value()));
        calculate();
    }
    m_stack.clear();
    // value() is now either the result just shown or the number typed, stored as exact text.
    m_stack.push(exact(value()));
    m_stack.push(t);
}

void Calculator::calculate()
{
    // Pops in reverse push order. For "7 - 2" the stack is 7, "-", 2, so b is 2 and a is 7, giving
    // 5. Three entries must be present, which press() ensures by pushing just before each call.
    const double b = m_stack.pop().toDouble();
    const QString op = m_stack.pop();
    const double a = m_stack.pop().toDouble();
    double result = 0;
    if (op == QLatin1String("+"))
        result = a + b;
    else if (op == QLatin1String("-"))
        result = a - b;
    else if (op == QLatin1String("/"))
        result = a / b;
    else if (op == QLatin1String("*"))
        result = a * b;
    // showValue also clears the typed text, so the next digit starts a new number.
    showValue(result);
}

} // namespace QVBexorBrowser
