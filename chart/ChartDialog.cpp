// The chart layer's properties dialog; see ChartDialog.h.

#include "chart/ChartDialog.h"

#include "widgets/Common.h"
#include "widgets/ModalAnswers.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QPushButton>

namespace QVBexorView {

// The widgets are created without a parent; adding them to the grid on this dialog makes it their
// parent.
ChartDialog::ChartDialog(QWidget *parent)
    : QDialog(parent)
{
    m_p3D = new QCheckBox(tr("&3D"));
    m_pColored = new QCheckBox(tr("&Colored"));
    m_pOk = new QPushButton(tr("&Ok"));
    m_pCancel = new QPushButton(tr("&Cancel"));
    QVWidgets::Common::applyPushButtonDetails(m_pOk);
    QVWidgets::Common::applyPushButtonDetails(m_pCancel);
    connect(m_pOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_pCancel, &QPushButton::clicked, this, &QDialog::reject);

    auto *grid = new QGridLayout(this);
    grid->addWidget(m_p3D, 0, 0);
    grid->addWidget(m_pColored, 1, 0);
    grid->addWidget(m_pOk, 2, 0);
    grid->addWidget(m_pCancel, 2, 1);
}

void ChartDialog::set3D(bool on)
{
    m_p3D->setChecked(on);
}

void ChartDialog::setColored(bool on)
{
    m_pColored->setChecked(on);
}

bool ChartDialog::is3D() const
{
    return m_p3D->isChecked();
}

bool ChartDialog::isColored() const
{
    return m_pColored->isChecked();
}

int ChartDialog::exec()
{
    QVariant answer;
    // Without a queued answer the dialog runs normally. The key is the qualified class name,
    // QVBexorView::ChartDialog.
    if (!QVWidgets::ModalAnswers::take(QString::fromLatin1(metaObject()->className()), &answer))
        return QDialog::exec();
    const QVariantList switches = answer.toList();
    // Any other answer goes through toInt. A list of another size converts to 0, so the dialog
    // ends as Rejected.
    if (answer.type() == QVariant::List && switches.size() == 2) {
        set3D(switches.at(0).toBool());
        setColored(switches.at(1).toBool());
        accept();
    } else {
        done(answer.toInt());
    }
    // The result is what accept or done set, so the caller sees the same codes as from a shown
    // dialog.
    return result();
}

} // namespace QVBexorView
