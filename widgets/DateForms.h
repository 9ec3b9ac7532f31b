// QVWidgets::DateForms: dates on screen as the language the program shows
// writes them.
//
// The program's language (App::currentLanguage, from the "Language" setting
// or the system's) chooses its translations; the process locale may be
// another one (a Russian window under a C locale), and QDate::toString()
// writes English word order whatever either says. Dates a user reads or
// types therefore take their form here, from the locale of the language
// shown, always with a four-digit year: with two digits a date field reads
// "99" as 2099 and cannot reach a year outside 2000 to 2099. These forms
// are for the screen only; files keep their C form.
//
// Every date and date-time field of the program takes its form through
// fitField, which the application object calls for each such field as it is
// polished and again when the language changes, so no field needs code of
// its own. A field that chose a form of its own keeps it, with its year
// widened.
#pragma once

#include <QLocale>
#include <QString>

class QDate;
class QDateTimeEdit;

namespace QVWidgets {

namespace DateForms {

// The locale of the language shown; the default locale where there is no
// application object of ours.
QLocale locale();

// `format` (a QDate / QDateTime pattern) with every two-digit year ("yy")
// written with four; quoted text is left alone.
QString withFourDigitYear(const QString &format);

// `date` in the short form of the language shown with a four-digit year
// ("26.12.2017", "12/26/2017"); empty for a null date.
QString shortDate(const QDate &date);

// Gives a date or date-time field the short form of the language shown,
// with a four-digit year. A field showing a form other than its locale's
// default keeps that form, with its year widened; a time field is left alone.
void fitField(QDateTimeEdit *edit);

} // namespace DateForms

} // namespace QVWidgets
