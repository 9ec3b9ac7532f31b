#include "browser/SymbolGenerator.h"

#include <cmath>
#include <limits>

namespace QVBexorBrowser {

namespace {

const QString kDefaultAlphabet = QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ_-");

// The rule's power: single-precision base, double-precision pow, truncated.
// fits() has made sure the result stays below 2^63.
qint64 power(int base, int exponent)
{
    return static_cast<qint64>(std::pow(static_cast<double>(static_cast<float>(base)),
                                        static_cast<double>(exponent)));
}

} // namespace

SymbolGenerator::SymbolGenerator(qint64 value)
    : m_value(qMax<qint64>(0, value))
    , m_alphabet(kDefaultAlphabet)
{
}

void SymbolGenerator::setValue(qint64 value)
{
    m_value = qMax<qint64>(0, value);
}

bool SymbolGenerator::fits(const QString &alphabet, int padding)
{
    if (alphabet.size() < 2 || padding < 1)
        return false;
    // num() is the largest power the rule takes: length^padding, checked
    // exactly and as the rounded double the rule computes.
    qint64 exact = 1;
    for (int k = 0; k < padding; ++k) {
        if (__builtin_mul_overflow(exact, static_cast<qint64>(alphabet.size()), &exact))
            return false;
    }
    const double rounded = std::pow(static_cast<double>(static_cast<float>(alphabet.size())),
                                    static_cast<double>(padding));
    return rounded < 9223372036854775808.0;
}

bool SymbolGenerator::setSymbols(const QString &alphabet)
{
    if (!fits(alphabet, m_padding))
        return false;
    m_alphabet = alphabet;
    return true;
}

bool SymbolGenerator::setPadding(const int &padding)
{
    if (!fits(m_alphabet, padding))
        return false;
    m_padding = padding;
    return true;
}

qint64 SymbolGenerator::num() const
{
    return power(m_alphabet.size(), m_padding);
}

QString SymbolGenerator::next()
{
    const qint64 v = m_value;
    const qint64 b = m_alphabet.size() - 1;
    QString result;
    for (int k = m_padding - 1; k >= 1; --k) {
        const qint64 p = power(static_cast<int>(b), k);
        if (p < v) {
            // v > p >= 1, so q >= 1 and the index is never negative.
            const qint64 q = v / p;
            result += m_alphabet.at(static_cast<int>((q - 1) % b));
        }
    }
    result += m_alphabet.at(static_cast<int>(v % b));
    if (m_value < std::numeric_limits<qint64>::max())
        m_value = v + 1;
    return result;
}

} // namespace QVBexorBrowser
