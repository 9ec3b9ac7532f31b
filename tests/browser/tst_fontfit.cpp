// Texts against the room their windows give them, measured with the fonts
// the program installs: the date axis's labels against its 64-pixel pitch,
// the price view's scale numbers against the right margin, an RSI pane's
// scale numbers against its margin, its level badges and its close button, the quote board
// item's two rows, the delay box of the chart's tool bar, and the column
// headers of the stock browser and of the consolidation page, and, in
// English, German and Russian and under the program's style sheet (which
// gives a header the application's larger font), those headers sorted
// either way and the row names of the company information. Each window
// was laid out for these fonts at one pixel a point; a text that does not
// fit runs into its neighbour or is cut, and then has to be readable some
// other way.

#include "widgets/App.h"
#include "widgets/Fonts.h"
#include "widgets/TranslationsManager.h"

#include "browser/InfoDialog.h"
#include "browser/StockList.h"
#include "browser/filters/ConsolidationFilter.h"
#include "browser/filters/FilterDialog.h"
#include "browser/filters/FiltersContainer.h"
#include "chart/ChartView.h"
#include "chart/CommonData.h"
#include "chart/DateTimeView.h"
#include "chart/RunningBoardItem.h"
#include "chart/IndicatorView.h"
#include "chart/ViewOperationsPanel.h"
#include "indicators/AD.h"
#include "indicators/RSI.h"

#include "../chart/ChartTestSupport.h"

#include "support/TestMain.h"

#include <QFontInfo>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyleOptionHeader>
#include <QTreeWidget>

#include <functional>

using namespace QVBexorView;

namespace {

int advance(const QFont &font, const QString &text)
{
    return QFontMetrics(font).horizontalAdvance(text);
}

// The column after the last one `text` takes, drawn in `font`: its advance
// or its ink, whichever reaches further.
int inkRight(const QFont &font, const ChartTest::RecordingDevice::Text &text)
{
    const QFontMetrics metrics(font);
    const int x = qRound(text.at.x());
    return x + qMax(metrics.horizontalAdvance(text.text), metrics.boundingRect(text.text).right() + 1);
}

// Bars from `low` up to `high` over a year of days, so that the price view
// scales between the two.
QVBexorData::ReaderH pricesBetween(float low, float high)
{
    auto *reader = new QVBexorData::Reader;
    const int count = 200;
    for (int i = 0; i < count; ++i) {
        const float close = low + (high - low) * float(i) / float(count - 1);
        reader->appendQuote(QVBexorData::Quote(QDateTime(QDate(2015, 1, 1).addDays(i), QTime(0, 0)), close,
                                               close, close, close, 1000));
    }
    return QVBexorData::ReaderH(reader);
}

// The width the style leaves for the text of header section `section`:
// its label's room, up to the sort arrow where the section shows one.
int headerLabelWidth(QHeaderView *header, int section)
{
    QStyleOptionHeader option;
    option.initFrom(header);
    option.state |= QStyle::State_Horizontal;
    option.rect = QRect(0, 0, header->sectionSize(section), header->height());
    option.section = section;
    option.orientation = Qt::Horizontal;
    option.text = header->model()->headerData(section, Qt::Horizontal).toString();
    QStyle *style = header->style();
    const QRect label = style->subElementRect(QStyle::SE_HeaderLabel, &option, header);
    int right = label.right();
    if (header->isSortIndicatorShown() && header->sortIndicatorSection() == section) {
        // The header view draws an ascending order with the downward arrow.
        option.sortIndicator = header->sortIndicatorOrder() == Qt::AscendingOrder ? QStyleOptionHeader::SortDown
                                                                                  : QStyleOptionHeader::SortUp;
        const QRect arrow = style->subElementRect(QStyle::SE_HeaderArrow, &option, header);
        if (arrow.isValid())
            right = qMin(right, arrow.left() - 1);
    }
    return right - label.left() + 1;
}

// "name: text needs n, has m" for every labelled column whose text is cut,
// measured after `arrange` (when given) has had its say on the column; where
// `tipsRead`, a column whose tooltip holds the whole text is read whole, and
// the line names the tooltip.
QStringList headerCuts(QTreeWidget *tree, bool tipsRead, const std::function<void(int)> &arrange = {})
{
    tree->show();
    QHeaderView *header = tree->header();
    QStringList cut;
    for (int section = 0; section < header->count(); ++section) {
        const QString text = header->model()->headerData(section, Qt::Horizontal).toString();
        if (text.isEmpty())
            continue;
        if (arrange)
            arrange(section);
        const int needed = advance(header->font(), text);
        const int room = headerLabelWidth(header, section);
        const QString tip = header->model()->headerData(section, Qt::Horizontal, Qt::ToolTipRole).toString();
        if (needed <= room || (tipsRead && tip == text))
            continue;
        QString line = QString("%1 needs %2, has %3").arg(text).arg(needed).arg(room);
        if (tipsRead)
            line += QString(", tooltip \"%1\"").arg(tip);
        cut << line;
    }
    return cut;
}

// The cut headers of a tree 800 pixels wide.
QStringList cutHeaders(QTreeWidget *tree)
{
    tree->resize(800, 300);
    return headerCuts(tree, false);
}

// The headers cut while the list is sorted by them in `order` and that have
// no tooltip holding the whole text. The tree is shown as wide as it is in
// its window.
QStringList unreadableHeaders(QTreeWidget *tree, Qt::SortOrder order)
{
    return headerCuts(tree, true, [tree, order](int section) { tree->header()->setSortIndicator(section, order); });
}

// The program's catalogues of one language, installed as the program does
// it, until the guard goes.
class Language
{
public:
    explicit Language(const QString &code) { QVWidgets::TranslationsManager::instance()->setTranslation(code); }
    ~Language() { QVWidgets::TranslationsManager::instance()->setTranslation(QStringLiteral("en")); }
    Language(const Language &) = delete;
    Language &operator=(const Language &) = delete;
};

} // namespace

class TestFontFit : public QObject
{
    Q_OBJECT

private slots:
    void namedFamiliesHaveTheirStandIns_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<bool>("fixedPitch");
        QTest::newRow("Arial") << "Arial" << false;
        QTest::newRow("Times") << "Times" << false;
        QTest::newRow("Courier") << "Courier" << true;
        QTest::newRow("Lucida Console") << "Lucida Console" << true;
    }

    // What the windows name is what they get, or the font installed with
    // the program for it: a monospace family stays monospace.
    void namedFamiliesHaveTheirStandIns()
    {
        QFETCH(QString, family);
        QFETCH(bool, fixedPitch);
        const QFontInfo info(QVWidgets::Fonts::font(family, 11));
        const QStringList accepted = QStringList(family) + QVWidgets::Fonts::standIns(family);
        QVERIFY2(accepted.contains(info.family(), Qt::CaseInsensitive), qPrintable(info.family()));
        QCOMPARE(info.fixedPitch(), fixedPitch);
        QCOMPARE(info.pixelSize(), 11);
    }

    void dateLabelsFitThePitch_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("month");
        for (const char *language : {"en", "de", "ru"}) {
            for (int month = 1; month <= 12; ++month)
                QTest::addRow("%s %02d", language, month) << QString(language) << month;
        }
    }

    // A label starts 2 pixels after its tick; it ends before the next
    // label begins, 64 pixels on.
    void dateLabelsFitThePitch()
    {
        QFETCH(QString, language);
        QFETCH(int, month);
        CommonData common;
        QVWidgets::App::theApp()->setCurrentLanguage(language);
        const QString label = DateTimeView::dateLabel(QDate(2015, month, 28));
        QVWidgets::App::theApp()->setCurrentLanguage("en");
        const int width = advance(common.font(), label);
        QVERIFY2(width < 64, qPrintable(QString("%1 is %2 pixels wide").arg(label).arg(width)));
    }

    void priceLabelsFitTheMargin_data()
    {
        QTest::addColumn<float>("low");
        QTest::addColumn<float>("high");
        QTest::newRow("hundreds") << 150.0f << 177.2f;
        QTest::newRow("around a thousand") << 980.0f << 1086.55f;
        QTest::newRow("up to ten thousand") << 8000.0f << 9999.99f;
    }

    // Every number of the price view's scale lies whole inside the view,
    // and the top row names max: these rising prices close at their high,
    // and the newest close's badge stands there beside its level, in place
    // of the top number.
    void priceLabelsFitTheMargin()
    {
        QFETCH(float, low);
        QFETCH(float, high);
        CommonData common;
        ChartTest::RecordingWorkArea workArea(&common);
        common.setViewsContainer(&workArea);
        common.setZoom(4);
        ChartView view(&common);
        view.resize(845, 400);
        view.setReader(pricesBetween(low, high));

        ChartTest::RecordingDevice device(view.size());
        view.render(&device);
        int numbers = 0;
        bool top = false;
        for (const ChartTest::RecordingDevice::Text &text : device.texts) {
            if (text.at.x() < view.width() - view.rightMargin())
                continue;
            ++numbers;
            top = top || (qRound(text.at.y()) <= 12 && qAbs(text.text.toDouble() - double(high)) < 0.005);
            const int right = inkRight(common.font(), text);
            QVERIFY2(right <= view.width(), qPrintable(QString("%1 ends at %2 of %3")
                                                           .arg(text.text)
                                                           .arg(right)
                                                           .arg(view.width())));
        }
        QVERIFY(numbers > 2);
        QVERIFY2(top, "nothing names max at the top");
    }

    void largePaneNumbersFit_data()
    {
        QTest::addColumn<bool>("closesAtTheLow");
        QTest::addColumn<qint64>("total");
        QTest::newRow("falling into millions below zero") << true << qint64(3589776);
        QTest::newRow("rising to tens of millions") << false << qint64(98765432);
    }

    // An A/D pane whose line runs into millions (a traded share's
    // accumulated volume): each scale number lies whole inside the pane.
    void largePaneNumbersFit()
    {
        QFETCH(bool, closesAtTheLow);
        QFETCH(qint64, total);
        CommonData common;
        ChartTest::RecordingWorkArea workArea(&common);
        common.setViewsContainer(&workArea);
        common.setZoom(2);
        IndicatorView pane(&common);
        pane.resize(445, 200);
        // Each bar adds its whole volume to the line, or takes it away: the
        // line ends at `total` (or minus that).
        auto *reader = new QVBexorData::Reader;
        for (int i = 0; i < 200; ++i) {
            const qint64 volume = total / 200 + (i == 0 ? total % 200 : 0);
            const float low = 10.0f + 0.01f * float(i);
            const float close = closesAtTheLow ? low : low + 1.0f;
            reader->appendQuote(QVBexorData::Quote(QDateTime(QDate(2015, 1, 1).addDays(i), QTime(0, 0)), low,
                                                   low + 1.0f, low, close, volume));
        }
        auto *line = new AD;
        pane.addIndicatorLayer(line);
        pane.setReader(QVBexorData::ReaderH(reader));
        line->start();

        ChartTest::RecordingDevice device(pane.size());
        pane.render(&device);
        int numbers = 0;
        for (const ChartTest::RecordingDevice::Text &text : device.texts) {
            if (text.at.x() < pane.width() - pane.rightMargin())
                continue;
            ++numbers;
            const int right = inkRight(common.font(), text);
            QVERIFY2(right <= pane.width(),
                     qPrintable(QString("%1 ends at %2 of %3").arg(text.text).arg(right).arg(pane.width())));
        }
        QCOMPARE(numbers, 6);
    }

    void paneScaleNumbersStandClear_data()
    {
        QTest::addColumn<int>("height");
        // The pane of the sample chart in an 800 by 600 window is 115 high.
        QTest::newRow("115 high") << 115;
        QTest::newRow("100 high") << 100;
        QTest::newRow("250 high") << 250;
        QTest::newRow("400 high") << 400;
    }

    // An RSI pane under the pointer: each of its scale numbers lies whole
    // inside the pane, clear of the badges of its levels 30 and 70 and of
    // the close button; more than the top number stands.
    void paneScaleNumbersStandClear()
    {
        QFETCH(int, height);
        CommonData common;
        ChartTest::RecordingWorkArea workArea(&common);
        common.setViewsContainer(&workArea);
        common.setZoom(4);
        IndicatorView pane(&common);
        pane.resize(400, height);
        auto *rsi = new RSI;
        pane.addIndicatorLayer(rsi);
        pane.setReader(pricesBetween(100.0f, 120.0f));
        rsi->start();

        // The close button, from what the pointer over the pane changes on
        // screen.
        pane.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pane));
        QCursor::setPos(pane.mapToGlobal(QPoint(-20, -20)));
        QCoreApplication::processEvents();
        const QImage plain = ChartTest::onScreen(&pane);
        QCursor::setPos(pane.mapToGlobal(QPoint(100, height / 2)));
        QCoreApplication::processEvents();
        const QImage hovered = ChartTest::onScreen(&pane);
        QRect button;
        for (int y = 0; y < plain.height(); ++y) {
            for (int x = 0; x < plain.width(); ++x) {
                if (plain.pixel(x, y) != hovered.pixel(x, y))
                    button |= QRect(x, y, 1, 1);
            }
        }
        QVERIFY(!button.isEmpty());

        ChartTest::RecordingDevice device(pane.size());
        pane.render(&device);
        const QFontMetrics metrics(common.font());
        // The badges' rows: from 5 above a level's row, 14 high, on the
        // scale 0 to 100.
        QList<QPair<int, QString>> badges;
        for (float level : {30.0f, 70.0f}) {
            int top = 0;
            QVERIFY(ValueScale(0.0f, 100.0f, height).offsetRow(level, -5.0f, &top));
            badges << qMakePair(top, QString::number(level));
        }
        int numbers = 0;
        for (const ChartTest::RecordingDevice::Text &text : device.texts) {
            if (text.at.x() < pane.width() - pane.rightMargin())
                continue;
            const int baseline = qRound(text.at.y());
            const QRect box(qRound(text.at.x()), baseline - metrics.ascent(), advance(common.font(), text.text),
                            metrics.height());
            const QString where = QString("%1 at %2,%3").arg(text.text).arg(box.x()).arg(baseline);
            QVERIFY2(box.right() < pane.width(), qPrintable(where + " runs out of the pane"));
            QVERIFY2(!box.intersects(button), qPrintable(where + " is under the close button"));
            bool badge = false;
            for (const QPair<int, QString> &level : qAsConst(badges)) {
                if (text.text == level.second && baseline == level.first + 11) {
                    badge = true; // the badge's own text
                    continue;
                }
                QVERIFY2(box.bottom() < level.first || box.top() >= level.first + 14,
                         qPrintable(where + " is under the badge of " + level.second));
            }
            if (!badge)
                ++numbers;
        }
        QVERIFY2(numbers >= 2, qPrintable(QString::number(numbers)));
    }

    void boardItemRowsFit_data()
    {
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<QString>("change");
        QTest::newRow("falling") << "ADS.DE" << "-1.08%";
        QTest::newRow("rising") << "MAN.DE" << "4.75%";
        QTest::newRow("long symbol") << "^GDAXI" << "-9.99%";
    }

    // A 120 by 32 item: the symbol in the left half of the upper row, the
    // change from column 80 to the item's right edge, each row 16 high.
    void boardItemRowsFit()
    {
        QFETCH(QString, symbol);
        QFETCH(QString, change);
        QuoteBoardItem item(symbol);
        QCOMPARE(item.size(), QSize(120, 32));
        const QFont font = item.font();
        QVERIFY2(advance(font, symbol) <= item.width() / 2, qPrintable(symbol));
        const int changeLeft = item.width() / 2 + 20; // after the arrow
        QVERIFY2(changeLeft + advance(font, change) <= item.width(),
                 qPrintable(QString("%1 ends at %2").arg(change).arg(changeLeft + advance(font, change))));
        QVERIFY2(QFontMetrics(font).height() <= item.height() / 2,
                 qPrintable(QString::number(QFontMetrics(font).height())));
    }

    // The tool bar is 36 pixels high; its delay box shows both its lines
    // inside its frame.
    void delayBoxShowsBothLines()
    {
        CommonData common;
        ViewOperationsPanel panel(&common);
        panel.resize(1000, panel.height());
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        QLabel *delay = nullptr;
        for (QLabel *label : panel.findChildren<QLabel *>()) {
            if (label->text().contains("15min"))
                delay = label;
        }
        QVERIFY(delay);
        QCOMPARE(panel.height(), 36);
        const QRect inside = delay->contentsRect();
        const QFontMetrics metrics(delay->font());
        QVERIFY2(2 * metrics.height() <= inside.height(),
                 qPrintable(QString("two lines of %1 in %2").arg(metrics.height()).arg(inside.height())));
        QVERIFY2(metrics.horizontalAdvance("at least 15min.") <= inside.width(),
                 qPrintable(QString::number(inside.width())));
        QVERIFY(delay->geometry().bottom() < panel.height());
    }

    void stockListHeadersAreWhole()
    {
        QVBexorBrowser::StockList list;
        const QStringList cut = cutHeaders(&list);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join("; ")));
    }

    void consolidationHeadersAreWhole()
    {
        QPushButton stop;
        QVBexorBrowser::ConsolidationFilter page(&stop, nullptr);
        const QStringList cut = cutHeaders(page.resultTree());
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join("; ")));
    }

    // In each language and with the list sorted by any column, either way,
    // every header can be read: whole beside the sort arrow, or from its
    // tooltip where the column's fixed width cuts it.
    void headersAreReadable_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("window");
        QTest::addColumn<Qt::SortOrder>("order");
        for (const char *language : {"en", "de", "ru"}) {
            for (const char *window : {"stock list", "consolidation"}) {
                QTest::newRow(qPrintable(QString("%1 %2 ascending").arg(language, window)))
                    << language << window << Qt::AscendingOrder;
                QTest::newRow(qPrintable(QString("%1 %2 descending").arg(language, window)))
                    << language << window << Qt::DescendingOrder;
            }
        }
    }

    void headersAreReadable()
    {
        QFETCH(QString, language);
        QFETCH(QString, window);
        QFETCH(Qt::SortOrder, order);
        const Language installed(language);
        const TestSupport::ProgramStyleSheet styleSheet;
        QVERIFY(styleSheet.isSet());
        QVBexorBrowser::StockList list;
        QVBexorBrowser::FilterDialog filters(nullptr);
        QTreeWidget *tree = &list;
        if (window == "consolidation") {
            // The page as the filter window shows it at its narrowest.
            filters.filterList()->setCurrentRow(filters.container()->names().indexOf("ConsolidationFilter"));
            filters.resize(1, 1);
            filters.show();
            QVERIFY(QTest::qWaitForWindowExposed(&filters));
            auto *page = filters.findChild<QVBexorBrowser::ConsolidationFilter *>();
            QVERIFY(page && page->isVisible());
            tree = page->resultTree();
        } else {
            // As narrow as the stock browser becomes.
            tree->resize(200, 300);
        }
        const QStringList cut = unreadableHeaders(tree, order);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join("; ")));
    }

    // The company information's row names in each language: each can be
    // read whole in its column of 250 pixels, over as many lines as it
    // needs, or from its tooltip; the three estimates of earnings per share
    // can be told apart.
    void infoRowsAreReadable_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("en") << "en";
        QTest::newRow("de") << "de";
        QTest::newRow("ru") << "ru";
    }

    void infoRowsAreReadable()
    {
        QFETCH(QString, language);
        const Language installed(language);
        const TestSupport::ProgramStyleSheet styleSheet;
        QVERIFY(styleSheet.isSet());
        // A symbol that names no file is not looked up: the rows show alone.
        QVBexorBrowser::InfoDialog dialog(QString(), nullptr);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QTreeWidget *table = dialog.table();
        QCOMPARE(table->columnWidth(0), 250);
        QCOMPARE(table->topLevelItemCount(), 19);
        // The item view keeps this margin on either side of a cell's text.
        const int margin = table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1;
        const QFontMetrics metrics(table->font());
        QStringList cut;
        // As built, and with the column narrowed by the user as far as its
        // longest word allows.
        for (const int width : {250, 160}) {
            table->setColumnWidth(0, width);
            for (int row = 0; row < table->topLevelItemCount(); ++row) {
                QTreeWidgetItem *item = table->topLevelItem(row);
                const QString text = item->text(0);
                const QRect cell = table->visualRect(table->model()->index(row, 0));
                const int room = cell.width() - 2 * margin;
                const QRect needed =
                    metrics.boundingRect(QRect(0, 0, room, 10000), table->wordWrap() ? Qt::TextWordWrap : 0, text);
                if ((needed.width() > room || needed.height() > cell.height()) && item->toolTip(0) != text)
                    cut << QString("%1 needs %2x%3, has %4x%5")
                               .arg(text)
                               .arg(needed.width())
                               .arg(needed.height())
                               .arg(room)
                               .arg(cell.height());
            }
        }
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join("; ")));
    }
};

ORVANTA_APP_TEST_MAIN(TestFontFit)
#include "tst_fontfit.moc"
