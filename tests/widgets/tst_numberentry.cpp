// Numbers typed into the program's spin boxes, in the locales its users run
// it under: the whole-number and decimal fields are made the way the
// simulator, the price filter, the calibrator and the indicator dialog make
// theirs, the text is typed (or pasted) with key clicks, and the test looks
// at the value and at what the field shows once editing finishes.

#include "widgets/App.h"
#include "widgets/TranslationsManager.h"

#include "support/TestMain.h"

#include <QClipboard>
#include <QLabel>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSpinBox>
#include <QToolTip>
#include <QVBoxLayout>

using QVWidgets::TranslationsManager;

namespace {

// A window with the field under test and a second field to move the focus to.
struct Form
{
    QWidget window;
    QAbstractSpinBox *field = nullptr;
    QSpinBox *other = new QSpinBox;

    explicit Form(const QString &kind)
    {
        if (kind == "stop loss") {
            auto *box = new QSpinBox;
            box->setValue(10);
            field = box;
        } else if (kind == "stop loss %") {
            // As the simulator makes it: the toolkit's range of 0 to 99.
            auto *box = new QSpinBox;
            box->setValue(10);
            box->setSuffix("%");
            field = box;
        } else if (kind == "ticks") {
            auto *box = new QSpinBox;
            box->setRange(0, 10000);
            box->setValue(1);
            field = box;
        } else if (kind == "lower bound") {
            auto *box = new QSpinBox;
            box->setValue(1);
            box->setRange(1, 10000);
            field = box;
        } else if (kind == "bars") {
            auto *box = new QSpinBox;
            box->setRange(1, 1000);
            box->setSuffix(" Quotes");
            box->setValue(65);
            field = box;
        } else {
            auto *box = new QDoubleSpinBox;
            box->setRange(-1.0e6, 1.0e6);
            box->setDecimals(2);
            box->setValue(14.0);
            field = box;
        }
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(field);
        layout->addWidget(other);
        window.show();
        QApplication::setActiveWindow(&window);
        field->setFocus();
        field->selectAll();
    }

    double value() const
    {
        if (auto *box = qobject_cast<QSpinBox *>(field))
            return box->value();
        return qobject_cast<QDoubleSpinBox *>(field)->value();
    }

    QString shown() const { return field->findChild<QLineEdit *>()->text(); }

    void finish(const QString &how)
    {
        if (how == "Enter")
            QTest::keyClick(field, Qt::Key_Enter);
        else
            other->setFocus(Qt::TabFocusReason);
    }
};

// Types `text` key by key, where "^V" pastes `clipboard` instead and a
// line break is the Return key. Spaces and apostrophes beyond ASCII come as
// the keyboard sends them: a key Qt has no code for, carrying its character.
void enter(QAbstractSpinBox *field, const QString &text, const QString &clipboard)
{
    if (text == "^V") {
        QApplication::clipboard()->setText(clipboard);
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        return;
    }
    for (const QChar c : text) {
        if (c == '\n') {
            QTest::keyClick(field, Qt::Key_Return);
            field->selectAll();
            continue;
        }
        const ushort code = c.toUpper().unicode();
        QTest::sendKeyEvent(QTest::Click, field, code < 0x100 ? Qt::Key(code) : Qt::Key_unknown, QString(c),
                            Qt::NoModifier);
    }
}

// The tool tips shown, as they appear. On the offscreen platform a tip's
// window is activated as it shows, which closes the tip at the next turn of
// the event loop; a reason said once editing has finished comes at such a
// turn.
struct Said : QObject
{
    QStringList tips;

    Said() { qApp->installEventFilter(this); }

    // The tip showing, or else the last one shown.
    QString last() const { return QToolTip::isVisible() ? QToolTip::text() : tips.value(tips.size() - 1); }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *label = qobject_cast<QLabel *>(watched);
        if (event->type() == QEvent::Show && label && label->objectName() == "qtooltip_label")
            tips << label->text();
        return false;
    }
};

void addRow(const char *locale, const char *language, const char *field, const QString &typed, double value,
            const QString &shown, const char *finish = "Enter", const QString &clipboard = QString())
{
    const QString keys = QString(typed).replace('\n', "\\n");
    const QString what = typed == "^V" ? "pasted \"" + clipboard + "\"" : "\"" + keys + "\"";
    const QString name = QString("%1 %2 %3 %4 %5").arg(locale, language, field, what, finish);
    QTest::newRow(qPrintable(name)) << locale << language << field << typed << clipboard << finish << value
                                    << shown;
}

} // namespace

class TestNumberEntry : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        QLocale::setDefault(QLocale::c());
        TranslationsManager::instance()->setTranslation("en");
        QToolTip::hideText();
    }

    void typedNumberIsTheNumberShown_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QString>("finish");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("shown");

        // A separator in a whole-number field rounds to the nearest whole
        // number, halves away from zero, whatever the locale.
        for (const char *locale : {"C", "de_DE", "ru_RU"}) {
            addRow(locale, "en", "stop loss", "5,5", 6, "6");
            addRow(locale, "en", "stop loss", "5.5", 6, "6", "Tab");
            addRow(locale, "en", "lower bound", "12.75", 13, "13");
            addRow(locale, "en", "lower bound", "12,75", 13, "13", "Tab");
            addRow(locale, "en", "bars", "65,5", 66, "66 Quotes");
            addRow(locale, "en", "bars", "65.4", 65, "65 Quotes", "Tab");
        }
        addRow("C", "de", "stop loss", "5,5", 6, "6");
        addRow("C", "de", "lower bound", "12,75", 13, "13");

        // Where the range reaches a thousand, the locale's group separator
        // between groups of three digits groups them.
        addRow("C", "en", "lower bound", "1,000", 1000, "1000");
        addRow("de_DE", "en", "lower bound", "1.000", 1000, "1000");
        addRow("ru_RU", "en", "lower bound", "1 000", 1000, "1000");
        addRow("C", "en", "lower bound", "1.000", 1, "1");
        addRow("ru_RU", "en", "lower bound", "1.000", 1, "1");

        // In a decimal field the locale's decimal point is one, and the
        // other mark is one too where it cannot group digits.
        addRow("C", "en", "period", "5.5", 5.5, "5.50");
        addRow("C", "en", "period", "5,5", 5.5, "5.50", "Tab");
        addRow("C", "en", "period", "-0,1", -0.1, "-0.10");
        addRow("C", "en", "period", "1,000.5", 1000.5, "1000.50");
        addRow("C", "de", "period", "5,5", 5.5, "5.50");
        addRow("C", "de", "period", "-0,1", -0.1, "-0.10", "Tab");
        addRow("de_DE", "en", "period", "5,5", 5.5, "5,50");
        addRow("de_DE", "en", "period", "5.5", 5.5, "5,50");
        addRow("de_DE", "en", "period", "-0,1", -0.1, "-0,10", "Tab");
        addRow("de_DE", "en", "period", "1.000,5", 1000.5, "1000,50");
        addRow("de_DE", "en", "period", "12.75", 12.75, "12,75");
        addRow("ru_RU", "en", "period", "5,5", 5.5, "5,50");
        addRow("ru_RU", "en", "period", "5.5", 5.5, "5,50", "Tab");
        addRow("ru_RU", "en", "period", "-0.1", -0.1, "-0,10");
        // More decimals than the field keeps round like a whole number does.
        addRow("C", "en", "period", "5.555", 5.56, "5.56");
        addRow("de_DE", "en", "period", "-2,345", -2.35, "-2,35");

        // Spaces: around the number, and as a group separator anywhere.
        addRow("C", "en", "lower bound", " 12 ", 12, "12");
        addRow("C", "en", "lower bound", "1 000", 1000, "1000");
        addRow("de_DE", "en", "period", " 5,5 ", 5.5, "5,50", "Tab");
        addRow("ru_RU", "en", "period", QString("1") + QChar(0x00A0) + "000,5", 1000.5, "1000,50");
        // Swiss French groups with a narrow no-break space, others with an
        // apostrophe; neither is ever a decimal point.
        addRow("fr_CH", "en", "lower bound", QString("1") + QChar(0x202F) + "000", 1000, "1000");
        addRow("fr_CH", "en", "lower bound", QString("1") + QChar(0x2019) + "000", 1000, "1000");
        addRow("de_CH", "en", "period", "1'000.5", 1000.5, "1000.50");
        addRow("de_CH", "en", "period", QString("1") + QChar(0x2019) + "000,5", 1000.5, "1000.50", "Tab");
        addRow("de_CH", "en", "lower bound", "12,75", 13, "13");
        addRow("fr_CH", "en", "period", "5.5", 5.5, "5,50");

        // Pasted numbers go through the same reading.
        addRow("C", "en", "lower bound", "^V", 13, "13", "Enter", "12,75");
        addRow("de_DE", "en", "period", "^V", 1234.5, "1234,50", "Tab", "1.234,5");
        addRow("C", "en", "period", "^V", 5.5, "5.50", "Enter", " 5,5 ");
        // Copied from a field like this one, with its suffix; written with
        // a space after the sign.
        addRow("C", "en", "stop loss %", "^V", 25, "25%", "Enter", "25 %");
        addRow("ru_RU", "en", "stop loss %", "^V", 1, "1%", "Tab", " 0,500 %");
        addRow("C", "en", "bars", "^V", 1, "1 Quotes", "Enter", "0,500 Quotes");
        addRow("C", "en", "period", "^V", -0.5, "-0.50", "Enter", "- 0,500");

        // A group of thousands never starts with 0: there the mark is the
        // decimal point it can be, also before a sign, spaces and in a
        // whole-number field, which rounds.
        addRow("C", "en", "period", "0,500", 0.5, "0.50");
        addRow("C", "en", "period", "-0,500", -0.5, "-0.50", "Tab");
        addRow("C", "en", "period", "00,500", 0.5, "0.50");
        addRow("de_DE", "en", "period", "0.500", 0.5, "0,50");
        addRow("de_DE", "en", "period", "-0.500", -0.5, "-0,50", "Tab");
        addRow("tr_TR", "en", "period", "0.500", 0.5, "0,50");
        addRow("tr_TR", "en", "period", "^V", -0.5, "-0,50", "Tab", "-0.500");
        addRow("C", "en", "period", "^V", -0.5, "-0.50", "Enter", " -0,500 ");
        addRow("C", "en", "period", "^V", -0.5, "-0.50", "Enter", QString(QChar(0x2212)) + "0,500");
        addRow("de_CH", "en", "period", "0,500", 0.5, "0.50");
        addRow("C", "en", "ticks", "0,500", 1, "1");
        addRow("de_DE", "en", "ticks", "0.400", 0, "0", "Tab");
        addRow("C", "en", "lower bound", "0,500", 1, "1");
        addRow("C", "en", "lower bound", "^V", 1500, "1500", "Enter", "1,500");

        // A group left unfinished gives back the number the field had
        // before the typing, not the digits before the group.
        addRow("C", "en", "period", "1 00", 14, "14.00");
        addRow("C", "en", "period", "1 00", 14, "14.00", "Tab");
        addRow("ru_RU", "en", "period", QString("1") + QChar(0x00A0) + "00", 14, "14,00");
        addRow("fr_CH", "en", "lower bound", QString("5") + QChar(0x202F) + "0", 1, "1", "Tab");
        addRow("de_CH", "en", "ticks", QString("2") + QChar(0x2019) + "00", 1, "1");
        addRow("C", "en", "period", "^V", 14, "14.00", "Enter", "1 00");
        // The number before is the one editing last finished with.
        addRow("C", "en", "period", "5\n1 00", 5, "5.00");
        addRow("C", "en", "period", "5\n1 00", 5, "5.00", "Tab");

        // A second decimal point is refused, the field keeps the number it
        // had, and editing goes on from there.
        addRow("C", "en", "period", "5.5.5", 5.55, "5.55");
        addRow("de_DE", "en", "period", "5,5,5", 5.55, "5,55");
        addRow("de_DE", "en", "stop loss", "5,,5", 6, "6");
    }

    void typedNumberIsTheNumberShown()
    {
        QFETCH(QString, locale);
        QFETCH(QString, language);
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, clipboard);
        QFETCH(QString, finish);
        QFETCH(double, value);
        QFETCH(QString, shown);

        QLocale::setDefault(QLocale(locale));
        TranslationsManager::instance()->setTranslation(language);
        Form form(field);
        enter(form.field, typed, clipboard);
        form.finish(finish);
        QCOMPARE(form.value(), value);
        QCOMPARE(form.shown(), shown);
    }

    // The value follows the text as it is typed: each valueChanged carries
    // the number the text reads as so far, never digits joined across a
    // separator.
    void valuesWhileTypingAreReadingsOfTheText_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QList<double>>("values");

        QTest::newRow("C period 5,5") << "C" << "period" << "5,5" << QList<double>{5, 5.5};
        QTest::newRow("de_DE period 12.75") << "de_DE" << "period" << "12.75" << QList<double>{1, 12, 12.7, 12.75};
        QTest::newRow("de_DE stop loss 5.5") << "de_DE" << "stop loss" << "5.5" << QList<double>{5, 6};
        QTest::newRow("C lower bound 1,000") << "C" << "lower bound" << "1,000" << QList<double>{1000};
        QTest::newRow("ru_RU bars 65.4") << "ru_RU" << "bars" << "65.4" << QList<double>{6, 65};
    }

    void valuesWhileTypingAreReadingsOfTheText()
    {
        QFETCH(QString, locale);
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QList<double>, values);

        QLocale::setDefault(QLocale(locale));
        Form form(field);
        QList<double> seen;
        if (auto *box = qobject_cast<QSpinBox *>(form.field))
            QObject::connect(box, QOverload<int>::of(&QSpinBox::valueChanged), [&](int v) { seen << v; });
        else
            QObject::connect(qobject_cast<QDoubleSpinBox *>(form.field),
                             QOverload<double>::of(&QDoubleSpinBox::valueChanged), [&](double v) { seen << v; });
        enter(form.field, typed, QString());
        QCOMPARE(seen, values);
    }

    // A separator that fits nowhere, or a number beyond the field's range,
    // is refused where the user looks: a tool tip beside the field says
    // what is wrong, in the language shown, and the field keeps what it
    // read.
    void aRefusedSeparatorIsSaid_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QString>("finish");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("why");

        const QString point = "The number has its decimal point (%1) already.";
        const QString threes = "Digits are grouped in threes, and only before the decimal point.";
        const QString zero = "Digits grouped in threes do not start with 0.";
        const QString range = "This field takes numbers from %1 to %2.";
        const QString ungrouped = "This field takes numbers from %1 to %2, without groups of thousands.";
        const auto row = [](const char *locale, const char *language, const char *field, const QString &typed,
                            const QString &shown, double value, const QString &why, const char *finish = "Enter",
                            const QString &clipboard = QString()) {
            const QString what = typed == "^V" ? "pasted \"" + clipboard + "\"" : "\"" + typed + "\"";
            const QString name = QString("%1 %2 %3 %4 %5").arg(locale, language, field, what, finish);
            QTest::newRow(qPrintable(name)) << locale << language << field << typed << clipboard << finish << shown
                                            << value << why;
        };
        row("C", "en", "period", "5.5.", "5.50", 5.5, point.arg('.'));
        row("de_DE", "en", "stop loss", "5,,", "5", 5.0, point.arg(','));
        row("C", "en", "period", "1.5,", "1.50", 1.5, point.arg('.'));
        row("C", "en", "lower bound", "1,00,", "1", 1.0, threes);
        // The point named is the one the number has: the first typed.
        row("de_DE", "en", "stop loss", "5.5,", "6", 6.0, point.arg('.'));
        row("C", "en", "stop loss %", "1,5.", "2%", 2.0, point.arg(','));
        row("tr_TR", "en", "stop loss %", "1.5,", "2%", 2.0, point.arg('.'));
        // Left unfinished, a group is refused and the field goes back to
        // the number it had before the typing.
        row("ru_RU", "en", "lower bound", "2 00", "1", 1.0, threes);
        row("C", "en", "period", "1 00", "14.00", 14.0, threes);
        row("C", "en", "period", "1 00", "14.00", 14.0, threes, "Tab");
        row("C", "de", "period", "1 00", "14.00", 14.0,
            "Ziffern werden in Dreiergruppen gegliedert, und nur vor dem Dezimalzeichen.");
        // Grouped digits never start with 0.
        row("C", "en", "ticks", "0 5", "0", 0.0, zero);
        row("ru_RU", "en", "period", "^V", "14,00", 14.0, zero, "Enter", QString("0") + QChar(0x00A0) + "500");
        row("C", "en", "lower bound", "0,500,", "1", 1.0, zero);
        row("de_DE", "en", "period", "^V", "14,00", 14.0, zero, "Enter", "0.500,5");
        // A field whose range stays below a thousand takes no groups; where
        // one would make the number, the number would be out of range.
        row("tr_TR", "en", "stop loss %", "^V", "10%", 10.0, ungrouped.arg(0).arg(99), "Enter", "1.234,5");
        row("de_DE", "en", "stop loss %", "1.234,", "1%", 1.0, ungrouped.arg(0).arg(99));
        row("de_DE", "de", "stop loss %", "1.234,", "1%", 1.0,
            "Dieses Feld nimmt Zahlen von 0 bis 99, ohne Tausendergruppen.");
        row("de_DE", "ru", "stop loss", "1.234,", "1", 1.0,
            "Это поле принимает числа от 0 до 99, без разделения на группы разрядов.");
        // Where the other mark groups nothing in the locale either, it was
        // the decimal point.
        row("ru_RU", "ru", "stop loss %", "^V", "10%", 10.0, "В числе уже есть десятичный разделитель (.).", "Enter",
            "1.234,5");
        row("C", "en", "stop loss %", "^V", "10%", 10.0, ungrouped.arg(0).arg(99), "Enter", "1,234.5");
        // Out of range.
        row("C", "en", "stop loss %", "^V", "10%", 10.0, range.arg(0).arg(99), "Enter", "150");
        row("ru_RU", "en", "stop loss %", "^V", "10%", 10.0, range.arg(0).arg(99), "Enter", "1 234,5");
        row("ru_RU", "en", "stop loss %", "^V", "10%", 10.0, range.arg(0).arg(99), "Enter", " -0,500 %");
        row("C", "en", "ticks", "-", "1", 1.0, range.arg(0).arg(10000));
        row("de_DE", "en", "ticks", "^V", "1", 1.0, range.arg(0).arg(10000), "Enter", "-0,500");
        row("C", "en", "period", "^V", "14.00", 14.0, range.arg("-1000000.00", "1000000.00"), "Enter", "2,000,000");
        row("C", "de", "stop loss %", "^V", "10%", 10.0, "Dieses Feld nimmt Zahlen von 0 bis 99.", "Enter", "150");
    }

    void aRefusedSeparatorIsSaid()
    {
        QFETCH(QString, locale);
        QFETCH(QString, language);
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, clipboard);
        QFETCH(QString, finish);
        QFETCH(QString, shown);
        QFETCH(double, value);
        QFETCH(QString, why);

        QLocale::setDefault(QLocale(locale));
        TranslationsManager::instance()->setTranslation(language);
        Form form(field);
        Said said;
        QVERIFY(!QToolTip::isVisible());
        enter(form.field, typed, clipboard);
        form.finish(finish);
        QTRY_COMPARE(said.last(), why);
        QCOMPARE(form.shown(), shown);
        QCOMPARE(form.value(), value);
    }

    // A field that goes while it has the focus and a number half typed
    // is let go quietly: its rule no longer reads it.
    void aFieldGoesWithTextTyped()
    {
        for (const char *kind : {"period", "stop loss"}) {
            Form form(kind);
            enter(form.field, "5,5", QString());
            QVERIFY(form.field->hasFocus());
            delete form.field;
        }
    }

    // What callers set up keeps its meaning: special-value text, prefix and
    // suffix, another base.
    void otherFormsStillRead()
    {
        QWidget window;
        auto *special = new QSpinBox;
        special->setRange(0, 10);
        special->setSpecialValueText("Auto");
        special->setValue(1);
        auto *money = new QDoubleSpinBox;
        money->setPrefix("$");
        money->setSuffix(" each");
        auto *hex = new QSpinBox;
        hex->setRange(0, 255);
        hex->setDisplayIntegerBase(16);
        auto *layout = new QVBoxLayout(&window);
        for (QWidget *widget : std::initializer_list<QWidget *>{special, money, hex})
            layout->addWidget(widget);
        window.show();
        QApplication::setActiveWindow(&window);

        const auto type = [](QAbstractSpinBox *box, const QString &text) {
            box->setFocus();
            box->selectAll();
            enter(box, text, QString());
            QTest::keyClick(box, Qt::Key_Enter);
        };
        special->setFocus();
        QTest::keyClick(special, Qt::Key_Down);
        QCOMPARE(special->value(), 0);
        QCOMPARE(special->text(), QString("Auto"));
        type(special, "4");
        QCOMPARE(special->value(), 4);
        type(money, "2,5");
        QCOMPARE(money->value(), 2.5);
        QCOMPARE(money->text(), QString("$2.50 each"));
        type(hex, "ff");
        QCOMPARE(hex->value(), 255);
        QCOMPARE(hex->text(), QString("ff"));
    }
};

ORVANTA_APP_TEST_MAIN(TestNumberEntry)
#include "tst_numberentry.moc"
