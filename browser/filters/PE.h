// QVBexorBrowser::PE: keeps the symbols whose price/earnings ratio in their
// fundamentals record lies between two whole-number bounds, both
// inclusive, each listed with that ratio. It reads no price bars; a symbol
// without a record has it fetched from the quotes service once.
#pragma once

#include "browser/filters/Filter.h"

class QSpinBox;
class QTreeWidget;

namespace QVBexorBrowser {

class PE : public Filter
{
    Q_OBJECT

public:
    PE(QPushButton *stopButton, QWidget *parent);
    QString nameHint() const override;

    QSpinBox *fromBox() const { return m_pFrom; }
    QSpinBox *toBox() const { return m_pTo; }
    QTreeWidget *resultTree() const { return m_pResult; }

    // The ratio of a record's text when it is a number within [from, to];
    // false otherwise.
    static bool ratioInRange(const QString &text, float from, float to, float *ratio);

public slots:
    void slotApply() override;
    void slotFind();

private:
    QSpinBox *m_pFrom;
    QSpinBox *m_pTo;
    QTreeWidget *m_pResult;
};

} // namespace QVBexorBrowser
