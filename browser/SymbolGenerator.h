// QVBexorBrowser::SymbolGenerator: turns a running counter into candidate
// symbols for the scanner, which probes the quotes service with each.
//
// next() spells the counter over the alphabet, up to `padding` characters,
// and moves the counter on. The spelling is the scanner's own and not a
// plain base conversion: only the alphabet's first length - 1 characters
// appear, and symbols repeat (the counter's walk finds the same symbol more
// than once); scans stored by users depend on exactly this sequence, so it
// is kept. num() is the end of a scan: the alphabet's length to the power of
// the padding.
//
// An alphabet shorter than two characters or a padding whose powers leave a
// signed 64-bit integer would make the rule divide by zero or overflow:
// setSymbols() and setPadding() refuse those and keep what they had. The
// counter never goes below 0.
#pragma once

#include <QString>

namespace QVBexorBrowser {

class SymbolGenerator
{
public:
    explicit SymbolGenerator(qint64 value = 0);

    void reset() { m_value = 0; }
    void setValue(qint64 value);
    qint64 value() const { return m_value; }

    // False, with the alphabet unchanged, for fewer than two characters or
    // one that makes num() overflow at the current padding.
    bool setSymbols(const QString &alphabet);
    QString symbols() const { return m_alphabet; }

    // False, with the padding unchanged, below 1 or where num() overflows.
    bool setPadding(const int &padding);
    int padding() const { return m_padding; }

    qint64 num() const;
    QString next();

    // Whether `alphabet` and `padding` keep every power of the rule within
    // a signed 64-bit integer.
    static bool fits(const QString &alphabet, int padding);

private:
    qint64 m_value = 0;
    QString m_alphabet;
    int m_padding = 4;
};

} // namespace QVBexorBrowser
