/*
 * Asks for one integer or one line of text. The constructor stacks a spin box and a line edit, and
 * setType brings one of them forward. exec first looks for a queued answer in ModalAnswers keyed
 * by the label text, and runs the dialog only when none is queued. getText and getInteger own a
 * dialog through unique_ptr, configure its editor, run it, read the editor back and destroy the
 * dialog on return.
 */
#include "widgets/InputDialog.h"

#include "widgets/Common.h"
#include "widgets/ModalAnswers.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <memory>

namespace QVWidgets {

// The unnamed name and modal parameters are ignored.
InputDialog::InputDialog(const QString &label, QWidget *parent, const char *, bool, Type type)
    : QDialog(parent)
    , m_strLabel(label)
{
    setObjectName(QStringLiteral("InputDialog"));

    m_pStack = new QStackedWidget;
    m_pValue = new QSpinBox;
    m_pString = new QLineEdit;
    m_pString->setFixedHeight(24);
    m_pStack->addWidget(m_pValue);
    m_pStack->addWidget(m_pString);
    // Called after both editors are in the stack, so setCurrentWidget finds them.
    setType(type);

    m_pOk = new QPushButton(tr("Ok"));
    m_pCancel = new QPushButton(tr("Cancel"));
    Common::applyPushButtonDetails(m_pOk);
    Common::applyPushButtonDetails(m_pCancel);
    connect(m_pOk, &QPushButton::clicked, this, &InputDialog::accept);
    connect(m_pCancel, &QPushButton::clicked, this, &InputDialog::reject);

    auto *buttonRow = new QHBoxLayout;
    buttonRow->addStretch(1);
    buttonRow->addWidget(m_pOk);
    buttonRow->addWidget(m_pCancel);

    auto *body = new QVBoxLayout;
    // The label text shown here is also the ModalAnswers key used in exec.
    body->addWidget(new QLabel(label));
    body->addWidget(m_pStack);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->setSpacing(7);
    layout->addLayout(body);
    layout->addLayout(buttonRow);
}

void InputDialog::setType(Type type)
{
    m_eType = type;
    if (type == Integer) {
        m_pStack->setCurrentWidget(m_pValue);
        m_pValue->setFocus();
    } else if (type == Text) {
        m_pStack->setCurrentWidget(m_pString);
        m_pString->setFocus();
    }
}

InputDialog::Type InputDialog::type() const
{
    return m_eType;
}

QSpinBox *InputDialog::valueWidget() const
{
    return m_pValue;
}

QLineEdit *InputDialog::stringWidget() const
{
    return m_pString;
}

int InputDialog::exec()
{
    QVariant answer;
    if (!ModalAnswers::take(m_strLabel, &answer))
        return QDialog::exec();
    // A null answer cancels without touching either editor.
    if (answer.isNull())
        return QDialog::Rejected;
    // setValue clamps to the spin box range: with range 0..10 a queued 15 reads back as 10. Any
    // type other than Integer receives the answer as text.
    if (m_eType == Integer)
        m_pValue->setValue(answer.toInt());
    else
        m_pString->setText(answer.toString());
    // The code is returned directly and accept() is not run.
    return QDialog::Accepted;
}

void InputDialog::accept()
{
    QDialog::accept();
}

void InputDialog::reject()
{
    QDialog::reject();
}

QString InputDialog::getText(QWidget *parent, const QString &caption, const QString &label,
                             QLineEdit::EchoMode mode, const QString &text, bool *ok, const char *name)
{
    // The unique_ptr deletes the dialog when the function returns, after the text has been read.
    auto dialog = std::make_unique<InputDialog>(label, parent, name, true, Text);
    dialog->setWindowTitle(caption);
    dialog->stringWidget()->setEchoMode(mode);
    dialog->stringWidget()->setText(text);
    const int result = dialog->exec();
    if (ok)
        *ok = result == QDialog::Accepted;
    // The editor's text is returned even when the dialog was cancelled; only ok tells the two
    // apart.
    return dialog->stringWidget()->text();
}

int InputDialog::getInteger(QWidget *parent, const QString &caption, const QString &label, int value,
                            int minValue, int maxValue, int step, bool *ok, const char *name)
{
    auto dialog = std::make_unique<InputDialog>(label, parent, name, true, Integer);
    dialog->setWindowTitle(caption);
    // The range first: set before it, the value would be cut to the spin
    // box's initial 0..99.
    dialog->valueWidget()->setRange(minValue, maxValue);
    dialog->valueWidget()->setSingleStep(step);
    dialog->valueWidget()->setValue(value);
    const int result = dialog->exec();
    if (ok)
        *ok = result == QDialog::Accepted;
    // On cancel this is still the editor's value, normally the initial value clamped to the range.
    return dialog->valueWidget()->value();
}

} // namespace QVWidgets
