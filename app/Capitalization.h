// QVBexorBrowser::Capitalization: compound growth of a value, from the Tools menu.
//
// A value grown by a percentage per tick over a number of ticks, worked out
// in single precision when "=" is pressed and shown rounded to a whole number.
#pragma once

#include <QWidget>

class QDoubleSpinBox;
class QLabel;
class QSpinBox;

namespace QVBexorBrowser {

class Capitalization : public QWidget
{
    Q_OBJECT

public:
    explicit Capitalization(QWidget *parent = nullptr);

    QDoubleSpinBox *valueBox() const { return m_pValue; }
    QDoubleSpinBox *percentBox() const { return m_pPercent; }
    QSpinBox *ticksBox() const { return m_pTicks; }
    QLabel *resultLabel() const { return m_pResult; }

    // The grown value, before rounding.
    static float grow(float value, float percent, int ticks);

public slots:
    void evaluate();

private:
    QDoubleSpinBox *m_pValue = nullptr;
    QDoubleSpinBox *m_pPercent = nullptr;
    QSpinBox *m_pTicks = nullptr;
    QLabel *m_pResult = nullptr;
};

} // namespace QVBexorBrowser
