#include "app/Calculator.h"

#include <QGridLayout>
#include <QLCDNumber>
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
    return QString::number(m_pDisplay->value(), 'g', 6);
}

void Calculator::showValue(double value)
{
    m_strTyped.clear();
    m_pDisplay->display(value);
}

void Calculator::slotButtonClicked()
{
    if (auto *button = qobject_cast<QPushButton *>(sender()))
        press(button->text());
}

void Calculator::press(const QString &t)
{
    static const QRegularExpression digit(QStringLiteral("[0-9]"));
    static const QStringList operators = {QStringLiteral("+"), QStringLiteral("-"),
                                          QStringLiteral("*"), QStringLiteral("/"),
                                          QStringLiteral("=")};
    if (t == QLatin1String("CE")) {
        m_stack.clear();
        m_strTyped.clear();
        m_pDisplay->display(QStringLiteral("0"));
        return;
    }
    if (t.contains(digit)) {
        if (m_strTyped.isEmpty()) {
            showValue((displayText() + t).toDouble());
        } else {
            m_strTyped += t;
            m_pDisplay->display(m_strTyped);
        }
        return;
    }
    if (t == QLatin1String(".")) {
        // A second point in one number, or a point after an exponent, is ignored.
        const QString base = m_strTyped.isEmpty() ? displayText() : m_strTyped;
        if (!base.contains(QLatin1Char('.')) && !base.contains(QLatin1Char('e'))) {
            m_strTyped = base + t;
            m_pDisplay->display(m_strTyped);
        }
        return;
    }
    if (!operators.contains(t))
        return;
    m_strTyped.clear();
    if (m_stack.isEmpty() && t == QLatin1String("=")) {
        // Nothing pending: the typed number is the result, as on any desk
        // calculator ("2 . 5 =" shows 2.5), and a further "=" goes on from it
        // as after any other result.
        m_stack.push(displayText());
        return;
    }
    if (m_stack.size() < 2) {
        m_stack.push(displayText());
        m_stack.push(t);
        showValue(0);
        return;
    }
    m_stack.push(displayText());
    calculate();
    m_stack.clear();
    m_stack.push(displayText());
    if (t != QLatin1String("="))
        m_stack.push(t);
}

void Calculator::calculate()
{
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
    showValue(result);
}

} // namespace QVBexorBrowser
