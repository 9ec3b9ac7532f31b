// QVBexorBrowser::Price: keeps the symbols whose newest close lies within a
// range of whole currency units, both bounds inclusive, each listed with
// that close.
#pragma once

#include "browser/filters/Filter.h"

class QSpinBox;
class QTreeWidget;

namespace QVBexorBrowser {

class Price : public Filter
{
    Q_OBJECT

public:
    Price(QPushButton *stopButton, QWidget *parent);

    QSpinBox *lowerBox() const { return m_pLower; }
    QSpinBox *upperBox() const { return m_pUpper; }
    QTreeWidget *resultTree() const { return m_pResult; }

    // Whether `close` lies within [lower, upper]; a close that is no number
    // never does.
    static bool inRange(float close, float lower, float upper);
    // The close in six significant digits.
    static QString priceText(float close);
    // The close as its row shows it: priceText with blanks before it, so
    // that every close in range has as many places before its point as the
    // highest bound. The tree sorts its rows by their texts, which so sort
    // by value, as the other pages' number columns do.
    static QString rowText(float close);

public slots:
    void slotApply() override;
    void slotFind();

private:
    QVBexorData::ReaderH m_reader;
    QSpinBox *m_pLower;
    QSpinBox *m_pUpper;
    QTreeWidget *m_pResult;
};

} // namespace QVBexorBrowser
