// The date axis; see DateTimeView.h.

#include "chart/DateTimeView.h"

#include "chart/ChartPens.h"
#include "chart/ChartResources.h"
#include "chart/CommonData.h"
#include "chart/ViewDrawTools.h"
#include "chart/WorkArea.h"

#include "widgets/DateForms.h"

#include <QDebug>
#include <QFontMetrics>
#include <QLinearGradient>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPair>
#include <QVector>

#include <exception>

namespace QVBexorView {

namespace {

// The strip keeps the same right margin as every view, so its columns line
// up with the views above it; that margin stays unlabelled.
constexpr int kRightMargin = 45;
constexpr int kLabelPitch = 64;

// Runs `step`; an exception is reported and goes no further, since it must
// not leave an event handler.
template<typename Step>
void guarded(const char *where, Step step)
{
    try {
        step();
    } catch (const VTools::Error &error) {
        qWarning() << "DateTimeView:" << where << "failed:" << error.message().c_str();
    } catch (const std::exception &error) {
        qWarning() << "DateTimeView:" << where << "failed:" << error.what();
    } catch (...) {
        qWarning() << "DateTimeView:" << where << "failed";
    }
}

// The least room between two labels: a figure's width.
int labelSpacing(const QFontMetrics &metrics)
{
    return metrics.horizontalAdvance(QLatin1Char('0'));
}

// The columns a label takes. The upright fonts of the chart ink within
// their advance; the bounding rectangles the metrics give are wider than
// what is drawn, and would leave out labels that fit.
int labelExtent(const QFontMetrics &metrics, const QString &label)
{
    return metrics.horizontalAdvance(label);
}

} // namespace

DateTimeView::DateTimeView(CommonData *commonData, QWidget *parent)
    : View(commonData, parent)
{
    QPalette black = palette();
    black.setBrush(QPalette::All, backgroundRole(), QBrush(Qt::black));
    setPalette(black);
    setFixedHeight(22);
}

float DateTimeView::masterMax() const
{
    return 0.0f;
}

float DateTimeView::masterMin() const
{
    return 0.0f;
}

QString DateTimeView::dateLabel(const QDate &date)
{
    const QLocale locale = QVWidgets::DateForms::locale();
    // Languages such as German and Russian end their abbreviated months
    // with a dot of their own ("Okt.", "дек."): that dot is the separator,
    // so the label never shows two in a row. A month the language does not
    // shorten ("Mai", "мая") is a whole word, and a dot after it would read
    // as an abbreviation: a space parts it from the year instead.
    QString month = locale.toString(date, QStringLiteral("MMM"));
    if (month == locale.monthName(date.month(), QLocale::LongFormat))
        month += QLatin1Char(' ');
    else if (!month.endsWith(QLatin1Char('.')))
        month += QLatin1Char('.');
    return locale.toString(date, QStringLiteral("dd.")) + month + locale.toString(date, QStringLiteral("yyyy"));
}

void DateTimeView::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    // Without a series nothing is painted; the strip's gradient is opaque,
    // the background colour of an empty series may not be.
    const QVBexorData::ReaderH shown = reader();
    claimOpaque(!shown.isNull() &&
                (shown->numberOfQuotes() > 0 || commonData()->backgroundColor().alpha() == 255));
    QPainter painter(this);
    guarded("painting", [&] {
        const QVBexorData::Reader &series = *shown;
        const int count = series.numberOfQuotes();
        CommonData *common = commonData();
        const int W = width();
        const int H = height();
        if (count == 0) {
            painter.setBrush(QBrush(common->backgroundColor()));
            painter.drawRect(0, 0, W - 1, H - 1);
            return;
        }

        QLinearGradient gradient(0, 0, 0, H);
        gradient.setColorAt(0, QColor(90, 90, 90));
        gradient.setColorAt(0.5, Qt::black);
        gradient.setColorAt(1, QColor(90, 90, 90));
        painter.setBrush(QBrush(gradient));
        painter.setFont(common->font());
        painter.drawRect(0, 0, W - 1, H - 1);
        painter.setPen(ChartPens::solid(Qt::white));

        const int zoom = common->zoom();
        const int position = common->position();
        // The ticks keep their pitch; the labels keep a figure's width
        // between them. Where the language's longest label does not fit
        // that in one pitch, only every second (or third...) tick is
        // labelled, the same ones wherever the chart is scrolled; the
        // labels on screen are measured too, so a font wider than the
        // month names suggest still leaves the gap.
        const QFontMetrics metrics(common->font());
        const int spacing = labelSpacing(metrics);
        int widest = 0;
        for (int month = 1; month <= 12; ++month)
            widest = qMax(widest, labelExtent(metrics, dateLabel(QDate(2000, month, 28))));
        QVector<QPair<int, QString>> labels;
        for (int x = 0; x < W - kRightMargin; x += kLabelPitch) {
            painter.drawLine(x, 0, x, 6);
            const int index = x / zoom + position;
            if (index >= count)
                continue;
            const QString label = dateLabel(series.quoteRef(index).datetime().date());
            widest = qMax(widest, labelExtent(metrics, label));
            labels.append({x, label});
        }
        const int every = (widest + spacing + kLabelPitch - 1) / kLabelPitch;
        for (const QPair<int, QString> &label : qAsConst(labels)) {
            const int x = label.first;
            // A label the right edge would cut is left out.
            if ((x / kLabelPitch) % every == 0 && x + 2 + labelExtent(metrics, label.second) <= W)
                painter.drawText(QPoint(x + 2, 10), label.second);
        }

        showTimeSeparators(&painter);

        if (!common->pointerInfoMode())
            return;
        const int pointer = common->pointerPosition();
        const int index = pointer / zoom + position;
        if (index < 0 || index >= count)
            return;
        const QString text = dateLabel(series.quoteRef(index).datetime().date());
        const QImage &marker = ChartResources::pointer();
        const int left = pointer - marker.width() / 2;
        painter.save();
        painter.setOpacity(0.8);
        painter.drawImage(QPoint(left, -2), marker);
        painter.restore();
        const QPoint anchor(int(left + 1.7 * marker.width()), int(0.54 * H));
        ViewDrawTools::drawLabel(&painter, anchor, text, common->font(), QSize(W, H));
    });
}

void DateTimeView::mousePressEvent(QMouseEvent *event)
{
    if (WorkArea *workArea = commonData()->viewsContainer())
        workArea->repaintViews();
    View::mousePressEvent(event);
}

void DateTimeView::mouseMoveEvent(QMouseEvent *event)
{
    guarded("mouse move", [&] {
        CommonData *common = commonData();
        if (reader().isNull() || !common->pointerInfoMode())
            return;
        const int x = event->x();
        const int index = x / common->zoom() + common->position();
        if (index >= reader()->numberOfQuotes() || x < 1 || x >= width() - kRightMargin)
            return;
        common->setPointerPosition(x);
        if (WorkArea *workArea = common->viewsContainer())
            workArea->repaintViews();
    });
    View::mouseMoveEvent(event);
}

void DateTimeView::mouseDoubleClickEvent(QMouseEvent *event)
{
    QWidget::mouseDoubleClickEvent(event);
}

void DateTimeView::keyPressEvent(QKeyEvent *event)
{
    QWidget::keyPressEvent(event);
}

} // namespace QVBexorView
