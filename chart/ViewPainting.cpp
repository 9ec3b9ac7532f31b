// The painting every view shares: background, grid and frame, the value
// margin's gradient, and the vertical time separators with their labels,
// which give way to the view's title.
// See View.h.

#include "chart/View.h"

#include "chart/ChartPens.h"
#include "chart/CommonData.h"
#include "chart/IndicatorLayer.h"
#include "chart/PixelPainting.h"

#include "widgets/DateForms.h"

#include <QDebug>
#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>

namespace QVBexorView {

void View::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    const int W = width();
    const int H = height();
    // The fill and its outline below cover every pixel.
    claimOpaque(m_pCommonData->backgroundColor().alpha() == 255);
    QPainter painter(this);
    painter.save();
    painter.setFont(m_pCommonData->font());
    painter.setBrush(QBrush(m_pCommonData->backgroundColor()));
    painter.drawRect(0, 0, W, H);
    painter.restore();

    // The plot frame has its corners at (0, 0) and (W - 46, H - 2), that is
    // W - 45 pixels wide and H - 1 high.
    const QRect frame(QPoint(0, 0), QPoint(W - 46, H - 2));
    if (m_pCommonData->grid())
        m_gridLayer.draw(&painter, QSize(W - m_nRightMargin, H - 1));
    painter.setPen(ChartPens::solid(Qt::white));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(frame);
}

void View::claimOpaque(bool opaque)
{
    if (testAttribute(Qt::WA_OpaquePaintEvent) == opaque)
        return;
    setAttribute(Qt::WA_OpaquePaintEvent, opaque);
    if (!opaque)
        update();
}

void View::drawMarginGradient(QPainter *painter)
{
    const int W = width();
    const int H = height();
    QLinearGradient gradient(W - m_nRightMargin, 0, W, 0);
    gradient.setColorAt(0, m_pCommonData->marginBackgroundColor());
    gradient.setColorAt(1, m_pCommonData->marginBackground2Color());
    painter->save();
    painter->setBrush(QBrush(gradient));
    painter->drawRect(W - m_nRightMargin + 1, 0, W, H);
    painter->restore();
}

QStringList View::layerTitles() const
{
    QStringList titles;
    for (const IndicatorLayer *layer : m_layers) {
        if (layer && !layer->label().isEmpty())
            titles << layer->label() + QStringLiteral("; ");
    }
    return titles;
}

int View::titleEnd(const QPainter *painter) const
{
    Q_UNUSED(painter)
    return 0;
}

void View::showTimeSeparators(QPainter *painter)
{
    const TimeSeparator kind = m_pCommonData->timeSeparator();
    if (kind == NoSeparator)
        return;
    painter->save();
    painter->setPen(ChartPens::solid(Qt::yellow));
    painter->setOpacity(0.6);
    // Below the labels a separator's line crosses nothing else the
    // separators draw, and no two lines share a column: there the lines
    // are drawn last, all in one pass over the rows, when that paints the
    // same pixels.
    const int labelsBottom = 20 + painter->fontMetrics().descent() + 2;
    // The labels stand on the title's baseline: where one would run into
    // the title, the title is read and the label is left out.
    m_nTitleEnd = titleEnd(painter);
    m_separatorColumns.clear();
    m_nSeparatorLinesEnd = PixelPainting::columnLinesExact(painter) ? qMin(labelsBottom, height()) : height();
    switch (kind) {
    case QuarterSeparator:
        showQuartalTimeSeparators(painter);
        break;
    case YearSeparator:
        showYearTimeSeparators(painter);
        break;
    case MonthSeparator:
        showMonthTimeSeparators(painter);
        break;
    case WeekSeparator:
        showWeekTimeSeparators(painter);
        break;
    default:
        break;
    }
    if (m_nSeparatorLinesEnd < height())
        PixelPainting::drawColumnLines(painter, m_separatorColumns, m_nSeparatorLinesEnd + 1, height());
    painter->restore();
}

void View::drawSeparator(QPainter *painter, int x, const QString &label, bool yearMark)
{
    // The line is drawn all the same: it lies beneath the title.
    const int labelStart = x + 2;
    const bool underTitle =
        labelStart < m_nTitleEnd && labelStart + painter->fontMetrics().horizontalAdvance(label) > 10;
    if (!underTitle)
        drawSeparatorLabel(painter, QPoint(labelStart, 20), label);
    if (m_nSeparatorLinesEnd < height())
        m_separatorColumns.append(x);
    const QLine lines[] = {QLine(x, 0, x, m_nSeparatorLinesEnd), QLine(x - 1, 0, x - 1, 20),
                           QLine(x - 2, 0, x - 2, 20)};
    PixelPainting::drawLines(painter, lines, yearMark ? 3 : 1);
}

// The labels are laid out once and kept, while the font stays, as static
// texts: a static text draws the glyphs drawText draws, at the same
// places, without shaping the text again.
void View::drawSeparatorLabel(QPainter *painter, const QPoint &baseline, const QString &label)
{
    if (!PixelPainting::movesByWholePixels(painter)) {
        painter->drawText(baseline, label);
        return;
    }
    // A font sized in points has its pixels from the device's resolution.
    const QFont font(painter->font(), painter->device());
    if (m_fSeparatorLabelAscent < 0 || font != m_separatorLabelFont || m_separatorLabels.size() > 4096) {
        m_separatorLabels.clear();
        m_separatorLabelFont = font;
        m_fSeparatorLabelAscent = QFontMetricsF(painter->font(), painter->device()).ascent();
    }
    auto found = m_separatorLabels.find(label);
    if (found == m_separatorLabels.end()) {
        QStaticText text(label);
        text.setTextFormat(Qt::PlainText);
        found = m_separatorLabels.insert(label, text);
    }
    painter->drawStaticText(QPointF(baseline.x(), baseline.y() - m_fSeparatorLabelAscent), *found);
}

// Visits the first column of every visible bar with its date; `step` decides
// about a separator there. Every bar covers zoom columns and the columns of
// one bar share its date, so its first column is the only one where a
// period can begin.
template<typename Step>
void View::scanSeparators(QPainter *painter, int frameLimit, Step step)
{
    const QVBexorData::Reader &reader = *m_reader;
    if (int(reader.timeFrameMode()) > frameLimit)
        return;
    const int plotWidth = width() - m_nRightMargin;
    if (plotWidth < 1)
        return;
    const int position = m_pCommonData->position();
    const int zoom = m_pCommonData->zoom();
    const int count = reader.numberOfQuotes();
    for (int x = 0; x < plotWidth; x += zoom) {
        const int index = position + x / zoom;
        if (index < 0 || index >= count)
            continue;
        step(painter, x, reader.quoteRef(index).datetime().date());
    }
}

void View::showWeekTimeSeparators(QPainter *painter)
{
    // The previous bar's week and year (0 before the first bar, as for an
    // invalid date); the year's two digits are made once per year.
    int previousWeek = 0;
    int previousYear = 0;
    int labelYear = 0;
    QString yearDigits;
    scanSeparators(painter, QVBexorData::Reader::Day, [&](QPainter *p, int x, const QDate &date) {
        const int week = date.weekNumber();
        const int year = date.year();
        if (week != previousWeek) {
            // The week is the ISO week, the year the date's own: 30 December
            // 2024 lies in week 1 and reads "1.24".
            if (yearDigits.isNull() || year != labelYear) {
                yearDigits = date.toString(QStringLiteral("yy"));
                labelYear = year;
            }
            drawSeparator(p, x, QString::number(week) + QLatin1Char('.') + yearDigits, year != previousYear);
        }
        previousWeek = week;
        previousYear = year;
    });
}

// A month's name is the language's shown, as on the date axis, whatever
// the process locale is.
void View::showMonthTimeSeparators(QPainter *painter)
{
    const QLocale shown = QVWidgets::DateForms::locale();
    QDate previous;
    scanSeparators(painter, QVBexorData::Reader::Week, [&](QPainter *p, int x, const QDate &date) {
        if (date.month() != previous.month())
            drawSeparator(p, x, shown.toString(date, QStringLiteral("MMMyy")), date.year() != previous.year());
        previous = date;
    });
}

void View::showQuartalTimeSeparators(QPainter *painter)
{
    int previousMonth = -1;
    bool drawn[4] = {false, false, false, false};
    scanSeparators(painter, QVBexorData::Reader::Month, [&](QPainter *p, int x, const QDate &date) {
        const int month = date.month();
        const int difference = month - previousMonth;
        // Only a bar in the month right after the previous bar's starts a
        // quarter: a gap, or the first visible bar, never does.
        if ((difference == 1 || difference == -11) && (month - 1) % 3 == 0) {
            const int quarter = (month - 1) / 3;
            if (!drawn[quarter]) {
                drawSeparator(p, x, QStringLiteral("Q%1").arg(quarter + 1), quarter == 0);
                for (int i = 0; i < 4; ++i)
                    drawn[i] = i == quarter;
            }
        }
        previousMonth = month;
    });
}

void View::showYearTimeSeparators(QPainter *painter)
{
    int previousYear = -1;
    scanSeparators(painter, QVBexorData::Reader::Quarter, [&](QPainter *p, int x, const QDate &date) {
        if (date.year() != previousYear)
            drawSeparator(p, x, QString::number(date.year()), true);
        previousYear = date.year();
    });
}

} // namespace QVBexorView
