// The date axis: labels at a 64-pixel pitch in the language in use, the
// flat strip of an empty series, and the pointer of the pointer-information
// mode, which only mouse moves over the axis set.

#include "widgets/App.h"
#include "widgets/TranslationsManager.h"

#include "chart/DateTimeView.h"

#include "ChartTestSupport.h"

#include "support/TestMain.h"

#include <QImage>
#include <QFontMetrics>
#include <QPainter>
#include <QMouseEvent>
#include <QScopeGuard>

using namespace QVBexorView;
using namespace ChartTest;

namespace {

// An axis `width` pixels wide over `bars` daily bars from 1 January 2024,
// in a work area that records what the axis asks of it.
struct Axis
{
    explicit Axis(int width, int bars, int zoom = 1, int position = 0)
        : workArea(&common)
        , view(&common)
    {
        common.setViewsContainer(&workArea);
        common.setZoom(zoom);
        common.setPosition(position);
        view.resize(width, 22);
        view.setReader(dailyReader(bars));
    }

    // "x text" for every text drawn, in drawing order.
    QStringList texts()
    {
        RecordingDevice device(view.size());
        view.render(&device);
        QStringList found;
        for (const RecordingDevice::Text &text : device.texts)
            found << QString("%1 %2").arg(qRound(text.at.x())).arg(text.text);
        return found;
    }

    // The columns of the ticks: short lines down from the top edge.
    QList<int> ticks()
    {
        RecordingDevice device(view.size());
        view.render(&device);
        QList<int> found;
        for (const QLineF &line : device.lines) {
            if (line.x1() == line.x2() && line.y1() == 0 && line.y2() == 6)
                found << int(line.x1());
        }
        return found;
    }

    QImage image()
    {
        QImage picture(view.size(), QImage::Format_ARGB32);
        picture.fill(Qt::magenta);
        view.render(&picture);
        return picture;
    }

    void moveTo(int x)
    {
        const QPoint at(x, 11);
        QMouseEvent event(QEvent::MouseMove, at, view.mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&view, &event);
    }

    CommonData common;
    RecordingWorkArea workArea;
    DateTimeView view;
};

// The English label of `date`; "May" is the one month English writes whole.
QString english(const QDate &date)
{
    return QLocale(QLocale::English).toString(date, date.month() == 5 ? "dd.MMM yyyy" : "dd.MMM.yyyy");
}

// The first column `text` inks in `font`, and the column after its last,
// counted from the text's origin: drawn white on black and searched.
QPair<int, int> inkColumns(const QFont &font, const QString &text)
{
    const int origin = 20;
    QImage image(QFontMetrics(font).horizontalAdvance(text) + 2 * origin, 3 * font.pixelSize(),
                 QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QPoint(origin, 2 * font.pixelSize()), text);
    painter.end();
    int first = image.width();
    int last = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) > 0) {
                first = qMin(first, x);
                last = qMax(last, x);
            }
        }
    }
    return {first - origin, last + 1 - origin};
}

// True when the marker's square at pointer column `p` shows something that
// `plain` (the same axis without the pointer) does not. The square lies
// left of the label box, which begins at p + 9.
bool markerShows(const QImage &image, const QImage &plain, int p)
{
    for (int y = 0; y < 14; ++y) {
        for (int x = p - 8; x < p + 8; ++x) {
            if (image.pixel(x, y) != plain.pixel(x, y))
                return true;
        }
    }
    return false;
}

} // namespace

class TestDateAxis : public QObject
{
    Q_OBJECT

private slots:
    void labels_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("bars");
        QTest::addColumn<int>("zoom");
        QTest::addColumn<int>("position");
        QTest::addColumn<QList<int>>("ticks");
        QTest::addColumn<QStringList>("labels");
        // The bars are daily from 1 January 2024 (a leap year).
        QTest::newRow("zoom 1: labels 64 bars apart")
            << 300 << 400 << 1 << 0 << QList<int>{0, 64, 128, 192}
            << QStringList{"2 01.Jan.2024", "66 05.Mar.2024", "130 08.May 2024", "194 11.Jul.2024"};
        QTest::newRow("zoom 1, scrolled") << 200 << 400 << 1 << 90 << QList<int>{0, 64, 128}
                                          << QStringList{"2 31.Mar.2024", "66 03.Jun.2024", "130 06.Aug.2024"};
        QTest::newRow("zoom 64: consecutive bars") << 300 << 400 << 64 << 0 << QList<int>{0, 64, 128, 192}
                                                   << QStringList{"2 01.Jan.2024", "66 02.Jan.2024",
                                                                  "130 03.Jan.2024", "194 04.Jan.2024"};
        QTest::newRow("zoom 128: every date twice") << 300 << 400 << 128 << 0 << QList<int>{0, 64, 128, 192}
                                                    << QStringList{"2 01.Jan.2024", "66 01.Jan.2024",
                                                                   "130 02.Jan.2024", "194 02.Jan.2024"};
        QTest::newRow("past the last bar: ticks without labels")
            << 300 << 100 << 1 << 90 << QList<int>{0, 64, 128, 192} << QStringList{"2 31.Mar.2024"};
        QTest::newRow("the right margin stays unlabelled") << 173 << 400 << 1 << 0 << QList<int>{0, 64}
                                                           << QStringList{"2 01.Jan.2024", "66 05.Mar.2024"};
        QTest::newRow("45 pixels wide") << 45 << 400 << 1 << 0 << QList<int>{} << QStringList{};
        QTest::newRow("narrower") << 30 << 400 << 1 << 0 << QList<int>{} << QStringList{};
    }

    void labels()
    {
        QFETCH(int, width);
        QFETCH(int, bars);
        QFETCH(int, zoom);
        QFETCH(int, position);
        QFETCH(QList<int>, ticks);
        QFETCH(QStringList, labels);
        Axis axis(width, bars, zoom, position);
        QCOMPARE(axis.ticks(), ticks);
        QCOMPARE(axis.texts(), labels);
    }

    void monthsInTheLanguageInUse_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("german");
        QTest::newRow("June") << QDate(2024, 6, 3) << "03.Juni 2024";
        QTest::newRow("March") << QDate(2024, 3, 5) << "05.M\u00e4rz 2024";
        QTest::newRow("May") << QDate(2024, 5, 8) << "08.Mai 2024";
        QTest::newRow("October") << QDate(2024, 10, 14) << "14.Okt.2024";
        QTest::newRow("December") << QDate(2024, 12, 30) << "30.Dez.2024";
    }

    void monthsInTheLanguageInUse()
    {
        QFETCH(QDate, date);
        QFETCH(QString, german);
        Axis axis(100, 400);
        const int bar = int(QDate(2024, 1, 1).daysTo(date));
        axis.common.setPosition(bar);

        QVWidgets::TranslationsManager::instance()->setTranslation("de");
        const QStringList inGerman = axis.texts();
        QVWidgets::TranslationsManager::instance()->setTranslation("en");
        const QStringList inEnglish = axis.texts();

        QCOMPARE(inGerman, QStringList{"2 " + german});
        QCOMPARE(inEnglish, QStringList{"2 " + english(date)});
        QVERIFY(german != english(date));
    }

    // Where the language's abbreviation ends in a dot, that dot is the
    // separator: one dot between month and year, in every month; a month
    // the language writes whole takes a space instead.
    void oneDotBetweenMonthAndYear_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("month");
        QTest::addColumn<QString>("label");
        // The part between the day and the year, separators included.
        const char *const english[12] = {"Jan.", "Feb.", "Mar.", "Apr.", "May ", "Jun.",
                                         "Jul.", "Aug.", "Sep.", "Oct.", "Nov.", "Dec."};
        const char *const german[12] = {"Jan.",  "Feb.", "M\u00e4rz ", "Apr.", "Mai ", "Juni ",
                                        "Juli ", "Aug.", "Sept.",      "Okt.", "Nov.", "Dez."};
        const char *const russian[12] = {"\u044f\u043d\u0432.",       "\u0444\u0435\u0432\u0440.",
                                         "\u043c\u0430\u0440.",       "\u0430\u043f\u0440.",
                                         "\u043c\u0430\u044f ",       "\u0438\u044e\u043d.",
                                         "\u0438\u044e\u043b.",       "\u0430\u0432\u0433.",
                                         "\u0441\u0435\u043d\u0442.", "\u043e\u043a\u0442.",
                                         "\u043d\u043e\u044f\u0431.", "\u0434\u0435\u043a."};
        const struct
        {
            const char *code;
            const char *const *months;
        } languages[] = {{"en", english}, {"de", german}, {"ru", russian}};
        for (const auto &language : languages) {
            for (int month = 1; month <= 12; ++month) {
                QTest::addRow("%s %02d", language.code, month)
                    << QString(language.code) << month
                    << "09." + QString::fromUtf8(language.months[month - 1]) + "2017";
            }
        }
    }

    void oneDotBetweenMonthAndYear()
    {
        QFETCH(QString, language);
        QFETCH(int, month);
        QFETCH(QString, label);
        QVWidgets::App::theApp()->setCurrentLanguage(language);
        const QString text = DateTimeView::dateLabel(QDate(2017, month, 9));
        QVWidgets::App::theApp()->setCurrentLanguage("en");
        QCOMPARE(text, label);
        QVERIFY(!text.contains(".."));
    }

    // Whatever the language, the zoom and the scroll, two labels never come
    // closer than a figure's width, each stands on a tick and whole inside
    // the strip, at most one tick in two goes without one, and a month the
    // language writes whole ("Mai", "мая") is not followed by a dot.
    // Georgian and Armenian month names are not in the chart's font (Arial,
    // Liberation Sans here): their glyphs come from a fallback font on every
    // machine, as Japanese ones do where a CJK font is installed.
    void labelsNeverTouch_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("zoom");
        QTest::addColumn<int>("width");
        for (const char *language : {"en", "de", "ru", "fr", "fr_CH", "ja", "ka", "hy"}) {
            for (int zoom : {1, 2, 4, 8, 16, 32, 64, 128}) {
                for (int width : {110, 300, 1900})
                    QTest::addRow("%s zoom %d, %d wide", language, zoom, width) << QString(language) << zoom << width;
            }
        }
    }

    void labelsNeverTouch()
    {
        QFETCH(QString, language);
        QFETCH(int, zoom);
        QFETCH(int, width);
        const int bars = 800; // from January 2024 into March 2026
        Axis axis(width, bars, zoom);
        const QFontMetrics metrics(axis.common.font());
        const int gap = metrics.horizontalAdvance(QLatin1Char('0'));
        const QLocale locale(language);
        QStringList wholeMonths;
        for (int month = 1; month <= 12; ++month) {
            const QString name = locale.monthName(month, QLocale::LongFormat);
            if (locale.monthName(month, QLocale::ShortFormat) == name)
                wholeMonths << name;
        }

        QVWidgets::App::theApp()->setCurrentLanguage(language);
        const auto restore = qScopeGuard([] { QVWidgets::App::theApp()->setCurrentLanguage("en"); });
        int labelled = 0;
        for (int position = 0; position < bars; position += 11) {
            axis.common.setPosition(position);
            RecordingDevice device(axis.view.size());
            axis.view.render(&device);
            int previousX = -1;
            int previousRight = 0;
            for (const RecordingDevice::Text &text : device.texts) {
                const int x = qRound(text.at.x());
                const QPair<int, int> ink = inkColumns(axis.common.font(), text.text);
                const int left = x + qMin(0, ink.first);
                const int right = x + qMax(metrics.horizontalAdvance(text.text), ink.second);
                const QString where = QString("at %1: %2").arg(position).arg(text.text);
                QVERIFY2((x - 2) % 64 == 0, qPrintable(where));
                QVERIFY2(right <= width, qPrintable(where));
                if (previousX >= 0) {
                    QVERIFY2(left - previousRight >= gap,
                             qPrintable(QString("%1 is %2 pixels after the label before it")
                                            .arg(where)
                                            .arg(left - previousRight)));
                    QVERIFY2(x - previousX <= 128, qPrintable(where));
                }
                for (const QString &month : qAsConst(wholeMonths))
                    QVERIFY2(!text.text.contains(month + '.'), qPrintable(where));
                previousX = x;
                previousRight = right;
                ++labelled;
            }
        }
        QVERIFY(labelled > 0);
    }

    // A label whose month comes from a fallback font reaches the paint
    // engine in pieces, one per font; it is still one label on its tick.
    void aLabelInTwoFontsIsOneLabel_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("Georgian") << "ka";
        QTest::newRow("Armenian") << "hy";
        QTest::newRow("Japanese") << "ja";
    }

    void aLabelInTwoFontsIsOneLabel()
    {
        QFETCH(QString, language);
        Axis axis(300, 400);
        QVWidgets::App::theApp()->setCurrentLanguage(language);
        const auto restore = qScopeGuard([] { QVWidgets::App::theApp()->setCurrentLanguage("en"); });
        RecordingDevice device(axis.view.size());
        axis.view.render(&device);
        if (device.runs == device.texts.size())
            QSKIP("every glyph of these labels is in one font on this machine");
        // Wide labels may leave every other tick bare; each label there is
        // the whole date of its own tick.
        QVERIFY(device.texts.size() >= 2);
        for (const RecordingDevice::Text &text : qAsConst(device.texts)) {
            const int x = qRound(text.at.x());
            QVERIFY2((x - 2) % 64 == 0, qPrintable(QString("%1 %2").arg(x).arg(text.text)));
            QCOMPARE(text.text, DateTimeView::dateLabel(QDate(2024, 1, 1).addDays(x - 2)));
        }
    }

    void anEmptySeriesIsAPlainStrip()
    {
        Axis axis(300, 0);
        axis.common.setBackgroundColor(QColor(10, 20, 30));
        axis.common.setPointerInfoMode(true);
        axis.common.setPointerPosition(100);
        axis.common.setTimeSeparator(View::MonthSeparator);
        RecordingDevice device(axis.view.size());
        axis.view.render(&device);
        QVERIFY(device.texts.isEmpty());
        QVERIFY(device.lines.isEmpty());
        const QImage image = axis.image();
        for (const QPoint &at : {QPoint(1, 1), QPoint(100, 11), QPoint(298, 20)})
            QCOMPARE(image.pixelColor(at), QColor(10, 20, 30));
        QCOMPARE(image.pixelColor(0, 0), QColor(Qt::black)); // the outline
        QCOMPARE(image.pixelColor(299, 21), QColor(Qt::black));
    }

    void theStripIsDarkestInTheMiddle()
    {
        Axis axis(300, 10);
        const QImage image = axis.image();
        const int top = image.pixelColor(250, 1).red();
        const int middle = image.pixelColor(250, 11).red();
        const int bottom = image.pixelColor(250, 20).red();
        QVERIFY2(top > middle + 40 && bottom > middle + 40,
                 qPrintable(QString("%1 %2 %3").arg(top).arg(middle).arg(bottom)));
    }

    void paintingWithoutAReaderThrowsNothing()
    {
        CommonData common;
        DateTimeView view(&common);
        view.resize(200, 22);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("DateTimeView: painting failed"));
        QImage image(view.size(), QImage::Format_ARGB32);
        view.render(&image);
        QCOMPARE(view.height(), 22);
    }

    void pointerMoves_data()
    {
        QTest::addColumn<bool>("mode");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("pointer");
        // An axis 300 pixels wide at zoom 1 over 150 bars; the pointer
        // starts at column 30.
        QTest::newRow("over a bar") << true << 100 << 100;
        QTest::newRow("the mode off") << false << 100 << 30;
        QTest::newRow("column 0") << true << 0 << 30;
        QTest::newRow("column 1") << true << 1 << 1;
        QTest::newRow("past the last bar") << true << 150 << 30;
        QTest::newRow("the last bar") << true << 149 << 149;
    }

    void pointerMoves()
    {
        QFETCH(bool, mode);
        QFETCH(int, x);
        QFETCH(int, pointer);
        Axis axis(300, 150);
        axis.common.setPointerInfoMode(mode);
        axis.moveTo(x);
        QCOMPARE(axis.common.pointerPosition(), pointer);
        QCOMPARE(axis.workArea.repaints, pointer == 30 ? 0 : 1);
    }

    void theMarginKeepsThePointer()
    {
        Axis axis(300, 1000);
        axis.common.setPointerInfoMode(true);
        axis.moveTo(254);
        QCOMPARE(axis.common.pointerPosition(), 254);
        axis.moveTo(255); // the first column of the right margin
        axis.moveTo(299);
        QCOMPARE(axis.common.pointerPosition(), 254);
        QCOMPARE(axis.workArea.repaints, 1);
    }

    void pointerLabel_data()
    {
        QTest::addColumn<bool>("mode");
        QTest::addColumn<int>("pointer");
        QTest::addColumn<QString>("label"); // empty: none drawn
        QTest::newRow("the mode on") << true << 100 << english(QDate(2024, 1, 1).addDays(110));
        QTest::newRow("the mode off") << false << 100 << QString();
        QTest::newRow("past the last bar") << true << 150 << QString();
    }

    void pointerLabel()
    {
        QFETCH(bool, mode);
        QFETCH(int, pointer);
        QFETCH(QString, label);
        Axis axis(300, 150, 1, 10); // the pointer names bar pointer + 10
        axis.common.setPointerInfoMode(mode);
        axis.common.setPointerPosition(pointer);
        const QStringList texts = axis.texts();
        QCOMPARE(texts.size(), label.isEmpty() ? 3 : 4);
        const QImage image = axis.image();
        axis.common.setPointerInfoMode(false);
        QCOMPARE(markerShows(image, axis.image(), pointer), !label.isEmpty());
        if (label.isEmpty())
            return;
        // The label box sits 10 pixels left of its anchor (pointer + 19) and
        // its text 10 pixels inside the box.
        QCOMPARE(texts.last(), QString("%1 %2").arg(pointer + 19).arg(label));
    }

    void switchingTheModeOnShowsTheLastPointer()
    {
        Axis axis(300, 250);
        axis.common.setPointerInfoMode(true);
        axis.moveTo(40);
        axis.common.setPointerInfoMode(false);
        axis.moveTo(200);
        const QImage plain = axis.image();
        QCOMPARE(axis.common.pointerPosition(), 40);
        axis.common.setPointerInfoMode(true);
        const QImage shown = axis.image();
        QVERIFY(markerShows(shown, plain, 40));
        QVERIFY(!markerShows(shown, plain, 200));
    }

    void aPressRepaintsEveryView()
    {
        Axis axis(300, 150);
        QTest::mousePress(&axis.view, Qt::LeftButton, Qt::NoModifier, QPoint(50, 10));
        QCOMPARE(axis.workArea.repaints, 1);
        QCOMPARE(axis.workArea.positions, QList<int>{});
    }
};

ORVANTA_APP_TEST_MAIN(TestDateAxis)
#include "tst_dateaxis.moc"
