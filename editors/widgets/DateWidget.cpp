/*
 * Builds three combo boxes in a row and fills them with days, month names and years. The date is
 * read and set through their current indexes, except the year, which is taken from the year list's
 * text.
 */
#include "editors/widgets/DateWidget.h"

#include "VTools/Clock.h"
#include "VTools/DateInfo.h"

#include <QComboBox>
#include <QHBoxLayout>

namespace QVWidgets {

namespace {
// The year loop includes both ends, so the list holds 131 years below its empty entry.
const int yearsBack = 130;
} // namespace

DateWidget::DateWidget(int shift, QWidget *parent)
    : QWidget(parent)
{
    setMinimumWidth(300);
    m_pDay = new QComboBox;
    m_pMonth = new QComboBox;
    m_pYear = new QComboBox;
    m_pDay->setMaximumWidth(80);
    m_pMonth->setMaximumWidth(110);
    m_pYear->setMaximumWidth(90);
    m_pDay->setMinimumWidth(50);
    m_pMonth->setMinimumWidth(90);
    m_pYear->setMinimumWidth(70);

    // Connected before the lists are filled, so the first item added to each list moves its index
    // from -1 to 0 and emits dataChanged during construction.
    for (QComboBox *list : {m_pDay, m_pMonth, m_pYear})
        connect(list, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &DateWidget::dataChanged);

    for (int month = 1; month <= 12; ++month)
        m_pMonth->addItem(VTools::DateInfo::monthName(month));
    // Connected after the months are added, so filling the list never reaches this slot.
    connect(m_pMonth, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &DateWidget::slotMonthChanged);

    m_pYear->addItem(QString());
    const int newest = VTools::Clock::today().year() + shift;
    for (int year = newest; year >= newest - yearsBack; --year)
        m_pYear->addItem(QString::number(year));

    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(1);
    row->addWidget(m_pDay);
    row->addWidget(m_pMonth);
    row->addWidget(m_pYear);
    row->addStretch(1);
    setLayout(row);

    for (int day = 1; day <= 31; ++day)
        m_pDay->addItem(QString::number(day));
}

int DateWidget::day() const
{
    return m_pDay->currentIndex() + 1;
}

int DateWidget::month() const
{
    return m_pMonth->currentIndex() + 1;
}

int DateWidget::year() const
{
    bool ok = false;
    const int value = m_pYear->currentText().toInt(&ok, 10);
    // The empty entry's text does not convert, so ok is false and the result is -1.
    return ok ? value : -1;
}

void DateWidget::setDay(const int &day)
{
    // Example: 0 and -5 both select index 0, which is day 1.
    m_pDay->setCurrentIndex(qMax(0, day - 1));
}

void DateWidget::setMonth(const int &month)
{
    m_pMonth->setCurrentIndex(qMax(0, month - 1));
}

void DateWidget::setYear(const int &year)
{
    if (year <= 0)
        return;
    // findText gives -1 for a missing year, which leaves no entry selected.
    m_pYear->setCurrentIndex(m_pYear->findText(QString::number(year), Qt::MatchExactly | Qt::MatchCaseSensitive));
}

void DateWidget::setDayMode(bool on)
{
    m_pMonth->setVisible(!on);
    m_pYear->setVisible(!on);
}

void DateWidget::clear()
{
    for (QComboBox *list : {m_pDay, m_pMonth, m_pYear})
        list->blockSignals(true);
    m_pYear->setCurrentIndex(0);
    m_pMonth->setCurrentIndex(0);
    m_pDay->setCurrentIndex(0);
    for (QComboBox *list : {m_pDay, m_pMonth, m_pYear})
        list->blockSignals(false);
}

void DateWidget::slotMonthChanged(int)
{
    // The day list keeps 1 to 31 in every month on purpose: trimming it to
    // the month's length would quietly move a day the user already chose
    // (31 March becoming 30 April on the way to the month he meant).
}

} // namespace QVWidgets
