// The candle-pattern panel; see CandlesExpertPanel.h.

#include "chart/CandlesExpertPanel.h"

#include "widgets/Common.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace QVBexorView {

// The list is filled and the strength buttons are checked before any signal is connected, so
// building the panel emits nothing.
CandlesExpertPanel::CandlesExpertPanel(QWidget *parent)
    : QWidget(parent)
{
    m_pTree = new QTreeWidget(this);
    m_pTree->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    m_pGuru = new QPushButton(this);
    m_pGuru->setCheckable(true);
    // The signal goes out before the controls change state.
    connect(m_pGuru, &QPushButton::toggled, this, &CandlesExpertPanel::showCandlePatterns);
    connect(m_pGuru, &QPushButton::toggled, this, &CandlesExpertPanel::slotEnableGui);

    m_pTree->setColumnCount(1);
    m_pTree->setHeaderLabels({tr("Pattern Name")});
    m_pTree->setSortingEnabled(true);
    m_pTree->sortByColumn(0, Qt::AscendingOrder);
    m_pTree->setSelectionMode(QAbstractItemView::ExtendedSelection);

    // Every pattern a test exists for; the list shows them sorted by name.
    const QMap<CandlePattern::Pattern, bool> patterns = m_expert.currentPatternMapState();
    for (auto it = patterns.cbegin(); it != patterns.cend(); ++it) {
        // An item keeps only its translated name. slotItemSelectionChanged maps it back through
        // patternFromName, so the names must be distinct and in the language of m_expert.
        auto *item = new QTreeWidgetItem(m_pTree, 0);
        item->setText(0, m_expert.patternName(it.key()));
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    }

    m_pStrong = new QPushButton(this);
    m_pNormal = new QPushButton(this);
    m_pLow = new QPushButton(this);
    // All three start checked, matching the recogniser's first mask of 7, so no strength needs to
    // be sent.
    for (QPushButton *button : {m_pStrong, m_pNormal, m_pLow}) {
        button->setCheckable(true);
        button->setChecked(true);
    }
    // It starts unchecked, matching a new recogniser with blending off.
    m_pBlending = new QPushButton(this);
    m_pBlending->setCheckable(true);

    // The style sheet gives each button its pictures by object name.
    QVWidgets::Common::extend(m_pGuru, QStringLiteral("CandleGuruPanelGuru"), tr("Activate Guru"));
    QVWidgets::Common::extend(m_pBlending, QStringLiteral("CandleGuruPanelBlending"), tr("Blending"));
    QVWidgets::Common::extend(m_pStrong, QStringLiteral("CandleGuruPanelStrong"), tr("Strong"));
    QVWidgets::Common::extend(m_pNormal, QStringLiteral("CandleGuruPanelNormal"), tr("Normal"));
    QVWidgets::Common::extend(m_pLow, QStringLiteral("CandleGuruPanelLow"), tr("Low"));
    for (QPushButton *button : {m_pGuru, m_pBlending, m_pStrong, m_pNormal, m_pLow})
        QVWidgets::Common::applyToolButtonDetails(button);

    // These use clicked rather than toggled, so setChecked calls, like those above, send no
    // strengthChanged.
    for (QPushButton *button : {m_pStrong, m_pNormal, m_pLow})
        connect(button, &QPushButton::clicked, this, &CandlesExpertPanel::slotStrengthChanged);
    // clicked carries the button's new checked state, which slotBlendingChanged passes on as it
    // is.
    connect(m_pBlending, &QPushButton::clicked, this, &CandlesExpertPanel::slotBlendingChanged);
    // This is connected after the rows exist, so filling the list sends no required signal.
    connect(m_pTree, &QTreeWidget::itemSelectionChanged, this, &CandlesExpertPanel::slotItemSelectionChanged);

    // Guru starts unchecked, so the other controls start disabled to match.
    slotEnableGui(false);

    auto *buttons = new QHBoxLayout;
    for (QPushButton *button : {m_pGuru, m_pBlending, m_pStrong, m_pNormal, m_pLow})
        buttons->addWidget(button);
    auto *layout = new QVBoxLayout;
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(0);
    layout->addLayout(buttons);
    layout->addWidget(m_pTree);
    setLayout(layout);
}

void CandlesExpertPanel::slotEnableGui(bool on)
{
    m_pTree->setEnabled(on);
    m_pStrong->setEnabled(on);
    m_pNormal->setEnabled(on);
    m_pLow->setEnabled(on);
    m_pBlending->setEnabled(on);
}

// The whole selection is sent on each change, not the difference. Clearing the selection sends an
// empty list, which leaves no pattern required.
void CandlesExpertPanel::slotItemSelectionChanged()
{
    QList<CandlePattern::Pattern> patterns;
    const QList<QTreeWidgetItem *> selected = m_pTree->selectedItems();
    for (const QTreeWidgetItem *item : selected)
        patterns << m_expert.patternFromName(item->text(0));
    emit required(patterns);
}

// For example, Strong and Low checked with Normal unchecked gives 1 | 4 = 5. With none checked the
// mask is 0, and then every recognised pattern is filtered out.
void CandlesExpertPanel::slotStrengthChanged()
{
    int mask = 0;
    if (m_pStrong->isChecked())
        mask |= CandlePattern::Strong;
    if (m_pNormal->isChecked())
        mask |= CandlePattern::Normal;
    if (m_pLow->isChecked())
        mask |= CandlePattern::Low;
    emit strengthChanged(mask);
}

void CandlesExpertPanel::slotBlendingChanged(bool checked)
{
    emit blendingChanged(checked);
}

} // namespace QVBexorView
