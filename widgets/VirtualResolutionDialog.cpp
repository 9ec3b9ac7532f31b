/*
 * Builds the virtual-resolution dialog and its resolution chooser. A ResolutionSetupWidget keeps
 * parallel width and height lists; moving its slider copies the indexed entry into the spin boxes
 * and emits resolutionChanged, which the dialog passes on as virtualResolutionChanged. The chosen
 * size is read from the spin boxes, so a typed value counts, but it is sent out only by Apply, as
 * changeVirtualResolution followed by changeSettings.
 */
#include "widgets/VirtualResolutionDialog.h"

#include "widgets/Common.h"
#include "widgets/LayoutTools.h"
#include "widgets/Resources.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>

namespace QVWidgets {

ResolutionSetupWidget::ResolutionSetupWidget(QWidget *parent)
    : QGroupBox(parent)
    , m_pSlider(new QSlider(Qt::Horizontal))
    , m_pWidthBox(new QSpinBox)
    , m_pHeightBox(new QSpinBox)
{
    // One tick per list entry, since the slider's values are the entry indices.
    m_pSlider->setTickInterval(1);
    m_pSlider->setTickPosition(QSlider::TicksBelow);
    // The spin boxes keep every value, from the list or typed, within 100 to 30000.
    m_pWidthBox->setRange(100, 30000);
    m_pHeightBox->setRange(100, 30000);
    connect(m_pSlider, &QSlider::valueChanged, this, &ResolutionSetupWidget::slotValueChanged);

    QHBoxLayout *sliderRow = boxRow(1, 1);
    sliderRow->addWidget(new QLabel(tr("Low")));
    sliderRow->addWidget(m_pSlider);
    sliderRow->addWidget(new QLabel(tr("High")));

    auto *times = new QLabel(QStringLiteral("x"));
    times->setMaximumWidth(10);
    QHBoxLayout *sizeRow = boxRow(1, 1);
    sizeRow->addWidget(m_pWidthBox);
    sizeRow->addWidget(times);
    sizeRow->addWidget(m_pHeightBox);

    auto *layout = withMargins(new QVBoxLayout(this), 1, 1);
    layout->addLayout(sliderRow);
    layout->addLayout(sizeRow);
}

void ResolutionSetupWidget::addResolution(int width, int height)
{
    m_vecWidths.append(width);
    m_vecHeights.append(height);
    // Setting the range may move the slider's value and so emit; the boxes
    // are set to the first entry afterwards whatever happened.
    m_pSlider->setRange(0, m_vecWidths.size() - 1);
    showEntry(0);
}

void ResolutionSetupWidget::showEntry(int index)
{
    // Indices outside the list, such as any index while the list is empty, leave the boxes as they
    // are.
    if (index < 0 || index >= m_vecWidths.size())
        return;
    m_pWidthBox->setValue(m_vecWidths.at(index));
    m_pHeightBox->setValue(m_vecHeights.at(index));
}

void ResolutionSetupWidget::slotValueChanged(int index)
{
    // Example: with the dialog's fourteen entries the slider runs from 0 to 13, and moving it to 7
    // puts 1920 and 1200 in the boxes before the signal carries that size.
    showEntry(index);
    emit resolutionChanged(resolution());
}

QSize ResolutionSetupWidget::resolution() const
{
    return QSize(m_pWidthBox->value(), m_pHeightBox->value());
}

QVector<QSize> VirtualResolutionDialog::virtualResolutions()
{
    // 1980 by 1250 and 2650 by 1600 are deliberate: they are the entries the
    // dialog has always offered, next to the common 1920 by 1200.
    return {{1024, 768},  {1152, 864},  {1280, 800},  {1280, 1024}, {1440, 900},
            {1600, 1200}, {1680, 1050}, {1920, 1200}, {1980, 1250}, {2048, 1536},
            {2650, 1600}, {3840, 2400}, {4096, 3072}, {5300, 3200}};
}

VirtualResolutionDialog::VirtualResolutionDialog(QWidget *parent)
    : QDialog(parent)
    , m_pModeCombo(new QComboBox)
    , m_pResolutionGroup(new ResolutionSetupWidget)
    , m_pWindowGroup(new ResolutionSetupWidget)
{
    Resources::init();
    m_pModeCombo->addItem(tr("Virtual Resolution Mode"));
    m_pModeCombo->addItem(tr("Normal Model"));
    m_pModeCombo->setCurrentIndex(0);
    // activated comes only from the user's choice, so the setCurrentIndex call above never reaches
    // slotModeChanged; the group stays enabled until the user picks another mode.
    connect(m_pModeCombo, QOverload<int>::of(&QComboBox::activated), this,
            &VirtualResolutionDialog::slotModeChanged);

    m_pResolutionGroup->setTitle(tr("Virtual Resolution"));
    // Each addResolution resets the boxes to the first entry, so after the loop they show 1024 by
    // 768 and the slider rests at 0.
    for (const QSize &size : virtualResolutions())
        m_pResolutionGroup->addResolution(size.width(), size.height());
    // Signal to signal: each slider move is passed on at once as virtualResolutionChanged, with no
    // Apply needed.
    connect(m_pResolutionGroup, &ResolutionSetupWidget::resolutionChanged, this,
            &VirtualResolutionDialog::virtualResolutionChanged);
    m_pWindowGroup->setTitle(tr("Window Size"));
    m_pWindowGroup->hide();

    auto *logo = new QLabel;
    const QPixmap logoPix(QStringLiteral(":/pix/vrlogo.png"));
    logo->setPixmap(logoPix);
    logo->setFixedSize(logoPix.size());

    auto *acceleration = new QCheckBox;
    acceleration->setChecked(false);
    acceleration->setEnabled(false);
    QHBoxLayout *accelerationRow = boxRow(5, 1);
    accelerationRow->addWidget(new QLabel(tr("OpenGL Acceleration")));
    accelerationRow->addWidget(acceleration);
    accelerationRow->addStretch(1);

    QHBoxLayout *groupRow = boxRow(5, 5);
    groupRow->addWidget(m_pResolutionGroup);
    groupRow->addWidget(m_pWindowGroup);

    auto *ok = new QPushButton(tr("&Ok"));
    auto *cancel = new QPushButton(tr("&Cancel"));
    auto *apply = new QPushButton(tr("&Apply"));
    for (QPushButton *button : {ok, cancel, apply})
        Common::applyPushButtonDetails(button);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(apply, &QPushButton::clicked, this, &VirtualResolutionDialog::slotApply);
    QHBoxLayout *buttonRow = boxRow(5, 3);
    buttonRow->addStretch(1);
    buttonRow->addWidget(ok);
    buttonRow->addWidget(cancel);
    buttonRow->addWidget(apply);

    auto *layout = withMargins(new QVBoxLayout(this), 1, 3);
    layout->addWidget(logo);
    layout->addLayout(accelerationRow);
    layout->addWidget(m_pModeCombo);
    layout->addLayout(groupRow);
    layout->addLayout(buttonRow);
}

VirtualResolutionDialog::Mode VirtualResolutionDialog::mode() const
{
    // The combo's items are added in the order of the Mode values, so index 0 is the virtual mode
    // and any other index is the normal one.
    return m_pModeCombo->currentIndex() == 0 ? VirtualResolutionMode : NormalMode;
}

QSize VirtualResolutionDialog::virtualResolution() const
{
    return m_pResolutionGroup->resolution();
}

void VirtualResolutionDialog::slotModeChanged(int)
{
    // The chooser is usable only in the virtual mode; the normal mode greys it out but keeps its
    // values.
    m_pResolutionGroup->setEnabled(m_pModeCombo->currentIndex() == 0);
}

void VirtualResolutionDialog::slotApply()
{
    // Reads the spin boxes, so a typed size is sent even if the slider never moved; changeSettings
    // always follows it.
    emit changeVirtualResolution(m_pResolutionGroup->resolution());
    emit changeSettings();
}

} // namespace QVWidgets
