// Dates on screen in the form of the language shown: the date fields of
// every window, whatever locale the process runs under, show and take a
// four-digit year, and follow the language when it changes.

#include "widgets/App.h"
#include "widgets/DateForms.h"
#include "widgets/TranslationsManager.h"

#include "support/TestMain.h"

#include <QDateEdit>
#include <QDateTimeEdit>
#include <QScopeGuard>

using namespace QVWidgets;

namespace {

// Runs the rest of a test under the process locale `system` (as LANG would
// set it) and the program's language `language`; both go back to C and
// English when the guard goes.
auto runUnder(const QString &system, const QString &language)
{
    QLocale::setDefault(QLocale(system));
    App::theApp()->setCurrentLanguage(language);
    return qScopeGuard([] {
        QLocale::setDefault(QLocale::c());
        App::theApp()->setCurrentLanguage(QStringLiteral("en"));
    });
}

// True when `format` writes a year with fewer than four digits.
bool shortYear(const QString &format)
{
    QString plain = format;
    plain.remove(QRegularExpression("'[^']*'"));
    return plain.remove(QStringLiteral("yyyy")).contains(QLatin1Char('y'));
}

} // namespace

class TestDateForms : public QObject
{
    Q_OBJECT

private slots:
    void fieldsShowFourDigitYears_data()
    {
        QTest::addColumn<QString>("system");
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("withTime");
        QTest::addColumn<QString>("shown"); // 3 May 1999, 14:30
        QTest::newRow("German") << "de_DE" << "de" << false << "03.05.1999";
        QTest::newRow("German, date and time") << "de_DE" << "de" << true << "03.05.1999 14:30";
        QTest::newRow("Russian") << "ru_RU" << "ru" << false << "03.05.1999";
        QTest::newRow("Russian under a C locale") << "C" << "ru" << false << "03.05.1999";
        QTest::newRow("German under a Russian locale") << "ru_RU" << "de" << false << "03.05.1999";
        QTest::newRow("English") << "C" << "en" << false << "5/3/1999";
        QTest::newRow("English, date and time") << "en_US" << "en" << true << "5/3/1999 2:30 PM";
        QTest::newRow("French under a Swiss locale") << "fr_CH" << "fr" << false << "03/05/1999";
        QTest::newRow("Japanese") << "ja_JP" << "ja" << false << "1999/05/03";
    }

    // A field shows the date in the short form of the language shown with
    // all four figures of its year, and the user types a year before 2000.
    void fieldsShowFourDigitYears()
    {
        QFETCH(QString, system);
        QFETCH(QString, language);
        QFETCH(bool, withTime);
        QFETCH(QString, shown);
        const auto restore = runUnder(system, language);
        const QDateTime when(QDate(1999, 5, 3), QTime(14, 30));
        QWidget window;
        QDateTimeEdit *field =
            withTime ? new QDateTimeEdit(QDateTime(QDate(2024, 1, 9), QTime(9, 0)), &window)
                     : new QDateEdit(QDate(2024, 1, 9), &window);
        window.show();
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QVERIFY2(!shortYear(field->displayFormat()), qPrintable(field->displayFormat()));
        field->setDateTime(when);
        QCOMPARE(field->text(), shown);

        field->setDate(QDate(2024, 1, 9));
        field->setFocus();
        field->setSelectedSection(QDateTimeEdit::YearSection);
        QTest::keyClicks(field, "1999");
        QCOMPARE(field->date(), QDate(1999, 1, 9));
    }

    // A field that chose its own form keeps it, with its year widened.
    void aFieldsOwnFormStays_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("shown"); // 3 May 1999
        QTest::newRow("a two-digit year") << "yy-MM-dd" << "1999-05-03";
        QTest::newRow("a four-digit year") << "MMMM yyyy" << "May 1999";
        QTest::newRow("quoted letters") << "'yy:' d.M.yy" << "yy: 3.5.1999";
    }

    void aFieldsOwnFormStays()
    {
        QFETCH(QString, format);
        QFETCH(QString, shown);
        const auto restore = runUnder("de_DE", "ru");
        QDateEdit field(QDate(1999, 5, 3));
        field.setLocale(QLocale::c());
        field.setDisplayFormat(format);
        field.show();
        QCOMPARE(field.text(), shown);
    }

    // The fields already shown take the new language's form.
    void aLanguageChangeRefitsTheFields()
    {
        const auto restore = qScopeGuard([] {
            TranslationsManager::instance()->setTranslation(QStringLiteral("en"));
            QLocale::setDefault(QLocale::c());
        });
        TranslationsManager::instance()->setTranslation(QStringLiteral("ru"));
        QDateEdit field(QDate(1999, 5, 3));
        field.show();
        QCOMPARE(field.text(), QStringLiteral("03.05.1999"));
        TranslationsManager::instance()->setTranslation(QStringLiteral("en"));
        QTRY_COMPARE(field.text(), QStringLiteral("5/3/1999"));
    }

    void shortDates_data()
    {
        QTest::addColumn<QString>("system");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("text");
        QTest::newRow("German") << "de_DE" << "de" << QDate(2017, 12, 26) << "26.12.2017";
        QTest::newRow("Russian") << "ru_RU" << "ru" << QDate(2017, 12, 26) << "26.12.2017";
        QTest::newRow("Russian under a C locale") << "C" << "ru" << QDate(2017, 12, 26) << "26.12.2017";
        QTest::newRow("English under a German locale") << "de_DE" << "en" << QDate(2015, 1, 1) << "1/1/2015";
        QTest::newRow("before 2000") << "C" << "de" << QDate(1987, 10, 19) << "19.10.1987";
        QTest::newRow("a null date") << "C" << "de" << QDate() << "";
    }

    void shortDates()
    {
        QFETCH(QString, system);
        QFETCH(QString, language);
        QFETCH(QDate, date);
        QFETCH(QString, text);
        const auto restore = runUnder(system, language);
        QCOMPARE(DateForms::shortDate(date), text);
    }
};

ORVANTA_APP_TEST_MAIN(TestDateForms)
#include "tst_dateforms.moc"
