// QVBexorView::IndicatorDialog: the live property dialog of one indicator
// layer: one number field per parameter and one colour swatch per output
// buffer, in the name order of the indicator's maps.
//
// Every change of any field or swatch writes all of them into the indicator,
// initialises and recomputes it, and emits refresh(), on which the view that
// opened the dialog repaints; there is no cancel. Building the dialog writes
// nothing. A parameter the indicator reads as a whole number (a period, a
// shift) has a whole-number field that shows the number the indicator
// computes with and starts at the least the indicator can use. Any other
// field takes any value a parameter may hold, negative levels and fractions
// included, and shows as many decimals (two to six) as its starting value
// needs to read back unchanged, so a change elsewhere in the dialog never
// alters a parameter the user left alone. A field's tooltip names the number
// it holds, which its narrow box may show only in part: from its sign and
// first digits on, once editing has finished.
//
// The dialog does not own its indicator; when the indicator goes while the
// dialog is open, the dialog closes (and, like always, deletes itself).
#pragma once

#include "chart/IndicatorLayer.h"

#include <QDialog>
#include <QPointer>
#include <QVector>

class QDoubleSpinBox;
class QPushButton;

namespace QVWidgets {
class ColorWidget;
}

namespace QVBexorView {

class IndicatorDialog : public QDialog
{
    Q_OBJECT

public:
    IndicatorDialog(IndicatorLayer *layer, QWidget *parent = nullptr);

    IndicatorLayer *indicator() const { return m_pIndicator; }
    const QVector<QDoubleSpinBox *> &parameterFields() const { return m_parameterFields; }
    const QVector<QVWidgets::ColorWidget *> &colorSwatches() const { return m_colorSwatches; }
    QPushButton *closeButton() const { return m_pClose; }

signals:
    void refresh();

public slots:
    void slotAccept();

private:
    QPointer<IndicatorLayer> m_pIndicator;
    QVector<QDoubleSpinBox *> m_parameterFields;
    QVector<QVWidgets::ColorWidget *> m_colorSwatches;
    QPushButton *m_pClose = nullptr;
};

} // namespace QVBexorView
