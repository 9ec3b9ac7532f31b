// Dates as the language shown writes them; see DateForms.h.

#include "widgets/DateForms.h"

#include "widgets/App.h"

#include <QDate>
#include <QDateTimeEdit>

namespace QVWidgets {

namespace DateForms {

QLocale locale()
{
    // Only the program's own App knows the language shown; under any other application object, or
    // none, qobject_cast gives null and the process's default locale is used.
    const App *app = qobject_cast<const App *>(QCoreApplication::instance());
    return app ? QLocale(app->currentLanguage()) : QLocale();
}

QString withFourDigitYear(const QString &format)
{
    QString wide;
    wide.reserve(format.size() + 2);
    bool quoted = false;
    // An apostrophe flips the quoted state and is copied, so "'yy'" passes unchanged. Any other
    // character advances by its run: a single one, or a run of unquoted 'y'.
    for (int i = 0; i < format.size();) {
        const QChar c = format.at(i);
        if (c == QLatin1Char('\'')) {
            quoted = !quoted;
            wide += c;
            ++i;
            continue;
        }
        int run = 1;
        while (!quoted && c == QLatin1Char('y') && i + run < format.size() && format.at(i + run) == c)
            ++run;
        // Only a run of exactly two is widened: "dd.MM.yy" becomes "dd.MM.yyyy", while "yyyy" or
        // "yyy" is copied as it stands.
        if (!quoted && c == QLatin1Char('y') && run == 2)
            wide += QLatin1String("yyyy");
        else
            wide += format.mid(i, run);
        i += run;
    }
    return wide;
}

QString shortDate(const QDate &date)
{
    if (date.isNull())
        return QString();
    const QLocale shown = locale();
    return shown.toString(date, withFourDigitYear(shown.dateFormat(QLocale::ShortFormat)));
}

void fitField(QDateTimeEdit *edit)
{
    if (!edit)
        return;
    const QDateTimeEdit::Sections sections = edit->displayedSections();
    const bool hasDate = sections & QDateTimeEdit::DateSections_Mask;
    // A time-only field keeps its own form.
    if (!hasDate)
        return;
    const bool hasTime = sections & QDateTimeEdit::TimeSections_Mask;
    const auto standard = [hasTime](const QLocale &locale) {
        return hasTime ? locale.dateTimeFormat(QLocale::ShortFormat) : locale.dateFormat(QLocale::ShortFormat);
    };
    const QString format = edit->displayFormat();
    const QString was = standard(edit->locale());
    // The widened form is matched too, so a field fitted before (whose locale is then the old
    // language's) is fitted again when the language changes; any other form, such as "dd/MM/yy",
    // only becomes "dd/MM/yyyy".
    if (format == was || format == withFourDigitYear(was)) {
        const QLocale shown = locale();
        edit->setLocale(shown);
        edit->setDisplayFormat(withFourDigitYear(standard(shown)));
    } else {
        edit->setDisplayFormat(withFourDigitYear(format));
    }
}

} // namespace DateForms

} // namespace QVWidgets
