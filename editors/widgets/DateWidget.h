// QVWidgets::DateWidget: a date picked with three drop-down lists side by
// side: day, month and year.
//
// The day list always offers 1 to 31 and the widget checks no date, so
// 31 February can be chosen; the caller validates. The year list holds an
// empty entry, then 131 years, newest first: from this year plus `shift`
// back 130 years (today from VTools::Clock). Day mode shows the day list
// alone; the hidden lists keep their values. Every change of the current
// entry of any list, by the user or by a setter, emits dataChanged();
// clear() emits nothing.
#pragma once

#include <QWidget>

class QComboBox;

namespace QVWidgets {

class DateWidget : public QWidget
{
    Q_OBJECT

public:
    explicit DateWidget(int shift = 0, QWidget *parent = nullptr);

    // 1-based; 0 when the list has no current entry.
    int day() const;
    int month() const;
    // -1 for the empty entry or no current entry.
    int year() const;
    // Below 1 selects the first entry; beyond the list, none.
    void setDay(const int &day);
    void setMonth(const int &month);
    // A year missing from the list leaves none selected; 0 or below changes nothing.
    void setYear(const int &year);
    void setDayMode(bool on);
    // First entry of each list, without dataChanged().
    void clear();

    QComboBox *dayList() const { return m_pDay; }
    QComboBox *monthList() const { return m_pMonth; }
    QComboBox *yearList() const { return m_pYear; }

public slots:
    void slotMonthChanged(int index);

signals:
    void dataChanged();

private:
    QComboBox *m_pDay = nullptr;
    QComboBox *m_pMonth = nullptr;
    QComboBox *m_pYear = nullptr;
};

} // namespace QVWidgets
