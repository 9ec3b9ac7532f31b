// The indicator's live property dialog; see IndicatorDialog.h.

#include "chart/IndicatorDialog.h"

#include "chart/Guarded.h"
#include "chart/IndicatorLayer.h"

#include "widgets/ColorWidget.h"
#include "widgets/Common.h"

#include <QDoubleSpinBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include <cmath>

namespace QVBexorView {

namespace {

// The fewest decimals, from two to six, with which `value` shows so that it
// reads back as the same float.
int decimalsFor(float value)
{
    for (int decimals = 2; decimals < 6; ++decimals) {
        if (float(QString::number(double(value), 'f', decimals).toDouble()) == value)
            return decimals;
    }
    return 6;
}

// A parameter's number field. Sixty pixels beside the step arrows hold five
// figures or so: a level of -100 or a 7-digit volume shows only in part.
// Once editing has finished the field shows the start of its number, the
// sign and the first digits, and its tooltip always holds the complete number.
class ParameterField : public QDoubleSpinBox
{
protected:
    void focusOutEvent(QFocusEvent *event) override
    {
        QDoubleSpinBox::focusOutEvent(event);
        // The line edit keeps its cursor in sight, and typing leaves it at
        // the end, so "-1234.50" would go on showing as "234.50". Leaving
        // for another window or a popup is no end of editing.
        if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
            lineEdit()->home(false);
    }
};

// A field for parameter `name` of `layer`. A whole-number parameter shows
// the whole number the indicator computes with (a stored 5.5 as 6), and
// takes nothing below its least: a typed fraction is rounded when editing
// finishes, and a number under the least is raised to it. Any other value
// is held as it is: levels are often negative (CCI -100, Williams %R -80)
// and factors fractional.
QDoubleSpinBox *parameterField(const IndicatorLayer &layer, const QString &name, float value)
{
    auto *field = new ParameterField;
    if (layer.isWholeNumber(name)) {
        field->setDecimals(0);
        field->setRange(layer.leastWholeNumber(name), IndicatorLayer::wholeNumberLimit);
        field->setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
        field->setValue(double(layer.valueInUse(name, value)));
    } else {
        const double bound = std::isfinite(value) ? qMax(1.0e6, std::ceil(std::fabs(double(value)))) : 1.0e6;
        field->setRange(-bound, bound);
        field->setDecimals(decimalsFor(value));
        field->setValue(double(value));
    }
    field->setMaximumWidth(60);
    field->setObjectName(name);
    // The number held, in the field's own form, not the text as typed: that
    // may group digits or lack decimals the field then adds.
    const auto showWhole = [field] { field->setToolTip(field->textFromValue(field->value())); };
    showWhole();
    QObject::connect(field, QOverload<double>::of(&QDoubleSpinBox::valueChanged), field, showWhole);
    return field;
}

} // namespace

IndicatorDialog::IndicatorDialog(IndicatorLayer *layer, QWidget *parent)
    : QDialog(parent)
    , m_pIndicator(layer)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(layer->name());
    setWindowOpacity(0.6);
    // The dialog writes into the indicator; once that is gone there is
    // nothing left to edit.
    connect(layer, &QObject::destroyed, this, &QWidget::close);

    m_pClose = new QPushButton(tr("&Close"));
    QVWidgets::Common::applyPushButtonDetails(m_pClose);
    connect(m_pClose, &QPushButton::clicked, this, &QWidget::close);

    auto *inner = new QGridLayout;
    int row = 0;
    const QMap<QString, float> &parameters = layer->parameters();
    for (auto it = parameters.constBegin(); it != parameters.constEnd(); ++it, ++row) {
        QDoubleSpinBox *field = parameterField(*layer, it.key(), it.value());
        inner->addWidget(new QLabel(it.key()), row, 0);
        inner->addWidget(field, row, 1);
        m_parameterFields.append(field);
    }
    const QMap<QString, Buffer> &buffers = layer->buffers();
    for (auto it = buffers.constBegin(); it != buffers.constEnd(); ++it, ++row) {
        auto *swatch = new QVWidgets::ColorWidget;
        swatch->setColor(it.value().color);
        swatch->setMaximumWidth(60);
        swatch->setObjectName(it.key());
        inner->addWidget(new QLabel(it.key()), row, 0);
        inner->addWidget(swatch, row, 1);
        m_colorSwatches.append(swatch);
    }

    // Connected only now that every field shows its value, so building the
    // dialog writes nothing into the indicator.
    for (QDoubleSpinBox *field : qAsConst(m_parameterFields))
        connect(field, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this, &IndicatorDialog::slotAccept);
    for (QVWidgets::ColorWidget *swatch : qAsConst(m_colorSwatches))
        connect(swatch, &QVWidgets::ColorWidget::colorChanged, this, &IndicatorDialog::slotAccept);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_pClose);
    buttons->addStretch();

    auto *grid = new QGridLayout(this);
    grid->addLayout(inner, 0, 0, 1, 2);
    grid->addLayout(buttons, 1, 0, 1, 2);
}

void IndicatorDialog::slotAccept()
{
    if (!m_pIndicator)
        return;
    // A script's start() handles events (its debugger may hold it), in
    // which the view, and this dialog with it, may be closed.
    const QPointer<IndicatorDialog> self(this);
    guarded("indicator properties", [&] {
        IndicatorLayer *layer = m_pIndicator;
        for (QDoubleSpinBox *field : qAsConst(m_parameterFields))
            layer->parameters()[field->objectName()] = float(field->value());
        for (QVWidgets::ColorWidget *swatch : qAsConst(m_colorSwatches))
            layer->setColor(swatch->objectName(), swatch->color());
        layer->init();
        if (!self || !m_pIndicator)
            return;
        layer->start();
        if (!self || !m_pIndicator)
            return;
        // An indicator may set a parameter from others as it computes
        // (Impuls takes its MACD periods from its own MACD_ ones): the field
        // then shows the value computed with, not the one typed.
        for (QDoubleSpinBox *field : qAsConst(m_parameterFields)) {
            const double inUse = double(layer->parameterInUse(field->objectName()));
            if (float(field->value()) != float(inUse) && field->minimum() <= inUse && inUse <= field->maximum()) {
                const QSignalBlocker quiet(field);
                field->setValue(inUse);
                field->setToolTip(field->textFromValue(field->value()));
            }
        }
    });
    if (!self)
        return;
    // The view shows what was written even when the computation failed.
    emit refresh();
}

} // namespace QVBexorView
