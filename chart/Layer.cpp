// The layer base; see Layer.h.

#include "chart/Layer.h"

#include "chart/ChartPens.h"
#include "chart/CommonData.h"
#include "chart/View.h"

#include <QFontMetrics>
#include <QHash>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

namespace QVBexorView {

namespace {

// A value's badge in the margin (drawHighlightedMarginValue) takes the
// rows from 5 above the value's row, kBadgeHeight of them, its text's
// baseline 11 below its top.
constexpr int kBadgeHeight = 14;
constexpr int kBadgeBaseline = 11;
// The top number (max) stands on this baseline.
constexpr int kTopBaseline = 12;

// The top row of `value`'s badge in a view `height` rows high. The badge
// stands beside its value's row, where the value's level is drawn, and lies
// wholly in the view, whose edges cut its text otherwise: near the top
// (the newest close at the top of the price scale) it reaches down from the
// top edge, the top number giving way to it; at the bottom, where min maps
// to the row just below the last one (the newest close of a falling series
// at its low), it gives way upward. A value whose row lies beyond the view
// (the newest close of a chart scrolled back, above or below the bars in
// view) has no badge: pinned to the edge, it would name a row that is not
// its value's.
bool badgeTop(const ValueScale &mapping, int height, float value, int *top)
{
    int row = 0;
    if (!mapping.row(value, &row) || row < 0 || row > height || !mapping.offsetRow(value, -5.0f, top))
        return false;
    *top = qMax(qMin(*top, height - kBadgeHeight), 0);
    return true;
}

// The pixels `text` takes from its start: its advance, or its ink where a
// glyph reaches beyond that. The margin ends at the view's edge, which cuts
// whatever runs past it.
int inkWidth(const QFontMetrics &metrics, const QString &text)
{
    return qMax(metrics.horizontalAdvance(text), metrics.boundingRect(text).right() + 1);
}

// A scale number is written with at most this many decimals; a spacing finer
// than that is told in exponent form, or not at all.
constexpr int kMostDecimals = 6;

// `value` with `places` decimals; a small negative value rounded to nothing
// shows as 0, not -0.
QString fixedText(double value, int places)
{
    const double shown = std::abs(value) < 0.5 * std::pow(10.0, -places) ? 0.0 : value;
    return QString::number(shown, 'f', places);
}

// `text` with its exponent written short: no "+" and no leading zero
// ("-1.65e-6" for "-1.65e-06", "2.55e19" for "2.55e+19"). The margin holds
// a negative millionth's third significant digit only so.
QString shortExponent(QString text)
{
    const int e = text.indexOf(QLatin1Char('e'));
    if (e < 0)
        return text;
    int digit = e + 1;
    if (digit < text.size() && text.at(digit) == QLatin1Char('+'))
        text.remove(digit, 1);
    else if (digit < text.size() && text.at(digit) == QLatin1Char('-'))
        ++digit;
    while (digit + 1 < text.size() && text.at(digit) == QLatin1Char('0'))
        text.remove(digit, 1);
    return text;
}

// Whether `text` has its exponent written short: the usual form always
// gives it a sign and two digits.
bool hasShortExponent(const QString &text)
{
    const int e = text.indexOf(QLatin1Char('e'));
    if (e < 0)
        return false;
    const QString exponent = text.mid(e + 1);
    return exponent.size() < 3 || (exponent.at(0) != QLatin1Char('+') && exponent.at(0) != QLatin1Char('-'));
}

// `value` in exponent form with `places` decimals, its exponent written
// short where `brief`. Nought reads alike in every form and is written "0":
// as "0.00e+00" it would be the widest number of a scale of millionths from
// 0, and the others would lose a place to fit beside it.
QString exponentText(double value, int places, bool brief = false)
{
    if (value == 0.0)
        return QStringLiteral("0");
    const QString text = QString::number(value, 'e', places);
    return brief ? shortExponent(text) : text;
}

// Whether no number of a scale reads as the one next to it.
bool readApart(const QStringList &texts)
{
    for (int i = 1; i < texts.size(); ++i) {
        if (texts.at(i) == texts.at(i - 1))
            return false;
    }
    return true;
}

// Reads a scale number back as `value`, and the worth of its last written
// place as `place` (0.01 for "12.50", 10000 for "-3.59M", 0.000001 for
// "1.2e-05"); false for a text that is no number.
bool readScaleText(const QString &text, double *value, double *place)
{
    if (text.isEmpty())
        return false;
    QString digits = text;
    double unit = 1.0;
    const int power = QStringLiteral("KMBT").indexOf(digits.at(digits.size() - 1));
    if (power >= 0) {
        unit = std::pow(1000.0, power + 1);
        digits.chop(1);
    }
    int exponent = 0;
    const int e = digits.indexOf(QLatin1Char('e'));
    if (e >= 0) {
        exponent = digits.mid(e + 1).toInt();
        digits.truncate(e);
    }
    const int point = digits.indexOf(QLatin1Char('.'));
    const int places = point >= 0 ? digits.size() - 1 - point : 0;
    bool ok = false;
    *value = text.left(text.size() - (power >= 0 ? 1 : 0)).toDouble(&ok) * unit;
    *place = std::pow(10.0, exponent - places) * unit;
    return ok && std::isfinite(*value);
}

// The worth of the coarsest last place among `texts`. A number reading
// nought is exact in any form, so its place counts only where all of them
// read so: the "0" under "9.00e-08" is no coarser than its neighbours.
double coarsestPlace(const QStringList &texts)
{
    double coarsest = 0.0;
    double nought = 0.0;
    for (const QString &text : texts) {
        double value = 0.0;
        double place = 0.0;
        if (!readScaleText(text, &value, &place))
            continue;
        if (value == 0.0)
            nought = qMax(nought, place);
        else
            coarsest = qMax(coarsest, place);
    }
    return coarsest > 0.0 ? coarsest : nought;
}

// Whether a last written place worth `unit` is fine enough for numbers
// `spacing` apart. A coarser one could still tell three numbers apart, but
// only by where they happen to round: 0.0012, 0.0018 and 0.0030 written as
// 0.001, 0.002 and 0.003 put the lowest a third of a step off its tick.
bool fineEnough(double unit, double spacing)
{
    return unit <= spacing * (1.0 + 1e-6);
}

// The form a scale number is written in: 'e' for exponent form, its unit
// letter (K, M, B, T), or '.' for plain decimals.
QChar formOf(const QString &text)
{
    if (text.contains(QLatin1Char('e')))
        return QLatin1Char('e');
    if (!text.isEmpty() && QStringLiteral("KMBT").contains(text.back()))
        return text.back();
    return QLatin1Char('.');
}

// The decimals a scale number is written with, of its mantissa in exponent
// form and of its count of the unit in thousands to trillions.
int placesOf(const QString &text)
{
    QString digits = text;
    const int e = digits.indexOf(QLatin1Char('e'));
    if (e >= 0)
        digits.truncate(e);
    else if (formOf(digits) != QLatin1Char('.'))
        digits.chop(1);
    const int point = digits.indexOf(QLatin1Char('.'));
    return point >= 0 ? digits.size() - 1 - point : 0;
}

// The text of a value's badge when nothing tells how its scale reads: the
// value with six significant digits where that fits in `room` pixels; else
// written shorter, as the scale's numbers are, so that the view's edge cuts
// none of it: a large value in thousands to trillions, a tiny one
// ("1.822e-05") in exponent form with fewer places ("1.82e-05"), where fewer
// decimals would leave nothing of it.
QString fittingText(float value, const QFontMetrics &metrics, int room)
{
    const QString text = QString::number(value, 'g', 6);
    if (inkWidth(metrics, text) <= room)
        return text;
    if (std::abs(value) < 1.0f && text.contains(QLatin1Char('e'))) {
        for (int places = 4; places > 0; --places) {
            const QString shorter = exponentText(value, places);
            if (inkWidth(metrics, shorter) <= room)
                return shorter;
        }
        return exponentText(value, 0);
    }
    return Layer::scaleText(value, kMostDecimals, metrics, room);
}

// The text of a value's badge beside the scale whose numbers read `scale`:
// the value with six significant digits where that fits in `room` pixels,
// reads as the scale's numbers do and tells the value as finely as they
// tell theirs; else in the scale's form, with as many places as fit but
// never fewer than the scale's own. A badge of 0.000515 beside "5.12e-04"
// to "5.19e-04" reads "5.15e-04", where dropping decimals would make it
// "0.00052", a value above the scale that another row stands for. Where
// even the scale's places do not fit (a value far outside the scale), the
// value is written as it fits.
QString badgeText(float value, const QStringList &scale, const QFontMetrics &metrics, int room)
{
    // The form of the topmost number that shows one: a "0" shows none, and
    // stands only where no other number does.
    QString top;
    for (int i = scale.size() - 1; i >= 0; --i) {
        const QString &text = scale.at(i);
        double read = 0.0;
        double worth = 0.0;
        if (text.isEmpty() || !readScaleText(text, &read, &worth))
            continue;
        if (top.isEmpty() || read != 0.0)
            top = text;
        if (read != 0.0)
            break;
    }
    if (top.isEmpty() || !std::isfinite(value))
        return fittingText(value, metrics, room);
    const QChar form = formOf(top);
    const int places = placesOf(top);
    const double place = coarsestPlace(scale);
    // A scale whose exponents are written short has its badge written so.
    const bool brief = std::any_of(scale.cbegin(), scale.cend(), hasShortExponent);
    const auto fits = [&](const QString &text) { return inkWidth(metrics, text) <= room; };
    const auto fineAsTheScale = [&](const QString &text) {
        double read = 0.0;
        double worth = 0.0;
        return readScaleText(text, &read, &worth) && std::abs(read - double(value)) <= 0.5 * place * (1.0 + 1e-6);
    };
    const QString general = QString::number(value, 'g', 6);
    const QString text = brief ? shortExponent(general) : general;
    // Nought reads alike in every form.
    if (fits(text) && (value == 0.0f || formOf(text) == form) && fineAsTheScale(text))
        return text;

    int most = kMostDecimals;
    std::function<QString(int)> written = [&](int decimals) { return fixedText(double(value), decimals); };
    if (form == QLatin1Char('e')) {
        most = 4;
        written = [&](int decimals) { return exponentText(value, decimals, brief); };
    } else if (form != QLatin1Char('.')) {
        most = 2;
        const double size = std::pow(1000.0, QStringLiteral("KMBT").indexOf(form) + 1);
        written = [=](int decimals) { return fixedText(double(value) / size, decimals) + form; };
    }
    // The places the value needs, trailing zeros aside, but at least the
    // scale's.
    QString finest = written(qMax(most, places));
    const int point = finest.indexOf(QLatin1Char('.'));
    int needed = placesOf(finest);
    for (int last = point + needed; needed > 0 && finest.at(last) == QLatin1Char('0'); --last)
        --needed;
    for (int decimals = qMax(needed, places); decimals >= places; --decimals) {
        const QString shorter = written(decimals);
        if (fits(shorter))
            return shorter;
    }
    return fittingText(value, metrics, room);
}

} // namespace

Layer::Layer(QObject *parent)
    : QObject(parent)
{
}

Layer::~Layer() = default;

void Layer::setReader(QVBexorData::ReaderH reader)
{
    if (reader.isNull())
        return;
    m_reader = reader;
}

View *Layer::view()
{
    // Asked before the layer has a view (an indicator computed on its own),
    // the answer is none, and the view is still taken once it comes.
    if (!m_bViewTaken) {
        m_pView = qobject_cast<View *>(parent());
        m_bViewTaken = !m_pView.isNull();
    }
    return m_pView;
}

int Layer::position() const
{
    return m_pCommonData ? m_pCommonData->position() : 0;
}

int Layer::zoom() const
{
    return m_pCommonData ? m_pCommonData->zoom() : 1;
}

float Layer::masterMax()
{
    View *owner = view();
    return owner ? owner->masterMax() : m_fMax;
}

float Layer::masterMin()
{
    View *owner = view();
    return owner ? owner->masterMin() : m_fMin;
}

void Layer::calculateMaxAndMin(int first, int count)
{
    const QVBexorData::Reader &reader = bars();
    if (count < 2)
        count = 1;
    m_fMax = reader.calculateMax(first, count);
    m_fMin = reader.calculateMin(first, count);
}

qint64 Layer::calculateMaxVolume(int first, int count) const
{
    return bars().calculateMaxVolume(first, count);
}

QDate Layer::date(int n) const { return bars().quote(n).datetime().date(); }
QDateTime Layer::datetime(int n) const { return bars().quote(n).datetime(); }
float Layer::close(int n) const { return bars().quote(n).close(); }
float Layer::open(int n) const { return bars().quote(n).open(); }
float Layer::low(int n) const { return bars().quote(n).low(); }
float Layer::high(int n) const { return bars().quote(n).high(); }
qlonglong Layer::volume(int n) const { return bars().quote(n).volume(); }

float Layer::median(int n) const
{
    const QVBexorData::Quote &quote = bars().quote(n);
    return (quote.high() + quote.low()) * 0.5f;
}

float Layer::typical(int n) const
{
    const QVBexorData::Quote &quote = bars().quote(n);
    return (quote.high() + quote.low() + quote.close()) / 3.0f;
}

int Layer::numberOfQuotes() const
{
    return bars().numberOfQuotes();
}

// The reader takes each column out of its bars once and shares it.
QVector<float> Layer::close() const { return bars().column(QVBexorData::Reader::Column::Close); }
QVector<float> Layer::open() const { return bars().column(QVBexorData::Reader::Column::Open); }
QVector<float> Layer::low() const { return bars().column(QVBexorData::Reader::Column::Low); }
QVector<float> Layer::high() const { return bars().column(QVBexorData::Reader::Column::High); }
QVector<float> Layer::volume() const { return bars().column(QVBexorData::Reader::Column::Volume); }
QVector<float> Layer::median() const { return bars().column(QVBexorData::Reader::Column::Median); }
QVector<float> Layer::typical() const { return bars().column(QVBexorData::Reader::Column::Typical); }

QString Layer::scaleText(float value, int decimals, const QFontMetrics &metrics, int room)
{
    return scaleTexts({value}, decimals, metrics, room).first();
}

namespace {

// scaleTexts for the values of a scale's lines, as exactly as the lines
// stand: a line is min plus whole spacings, which a float would round by as
// much as a spacing on a fine scale.
QStringList textsInOneForm(const QVector<double> &values, int decimals, const QFontMetrics &metrics, int room)
{
    const auto fits = [&](const QString &text) { return inkWidth(metrics, text) <= room; };
    // A scale reads in one form: every number is written alike, and once
    // one of them does not fit, all of them are shortened alike.
    QStringList texts;
    const auto all = [&](const std::function<QString(double)> &form) {
        texts.clear();
        for (double value : values) {
            texts << form(value);
            if (!fits(texts.last()))
                return false;
        }
        return true;
    };
    // Each number as a whole one, with as many of the decimals as all of
    // them fit.
    for (int places = qMax(0, decimals); places >= 0; --places) {
        if (all([&](double value) { return fixedText(value, places); }))
            return texts;
    }

    // One of them is too wide even so: a large number (an accumulated volume
    // such as -3589776) and its neighbours are written in the thousands,
    // millions, billions or trillions of the largest, as price tables do
    // (-3.59M over 0.25M), each with the decimals that all of them keep.
    double largest = 0.0;
    for (double value : values)
        largest = qMax(largest, std::abs(value));
    if (std::isfinite(largest) && largest >= 1000.0) {
        const char units[] = "KMBT";
        const int unit = qMin(int(std::log10(largest)) / 3, 4);
        const double size = std::pow(1000.0, unit);
        for (int places = 2; places >= 0; --places) {
            if (all([&](double value) { return fixedText(value / size, places) + QLatin1Char(units[unit - 1]); }))
                return texts;
        }
    }
    // Else in exponent form, again with the decimals that all of them keep.
    for (int places = 2; places > 0; --places) {
        if (all([&](double value) { return exponentText(value, places); }))
            return texts;
    }
    // None of them fits: the shortest form, every number all the same.
    texts.clear();
    for (double value : values)
        texts << exponentText(value, 0);
    return texts;
}

// `value` rounded to a whole number of 10^`place` and written in exponent
// form with the places that takes, fewer for a smaller number: "-2.93e-7"
// beside "1.145e-6", both to the billionth, as decimals would write them.
// What rounds to nothing is "0".
QString exponentTextTo(double value, int place, bool brief)
{
    const double unit = std::pow(10.0, place);
    const double rounded = std::round(value / unit) * unit;
    if (!std::isfinite(rounded))
        return QString();
    if (rounded == 0.0)
        return QStringLiteral("0");
    const QString probe = QString::number(rounded, 'e', 15);
    const int exponent = probe.midRef(probe.indexOf(QLatin1Char('e')) + 1).toInt();
    return exponentText(rounded, qMax(0, exponent - place), brief);
}

// The texts of the numbers `values` of a scale whose lines stand `spacing`
// apart (0 on a flat scale), which must read apart:
// `decimals` decimals where they tell every number from the next, else
// the fewest more that do and are no coarser than the numbers' spacing,
// as scaleTexts fits them; too fine for decimals in the margin, exponent
// form. Each number reads within a tenth of the spacing of its value,
// with more places as far as the margin holds them, or in exponent form
// where that stands them nearer than the decimals the margin holds; a
// place the margin holds only with the exponents written short
// ("-1.65e-6", "2.55e19") is taken so, by every number alike. In
// exponent form, numbers a cent or more apart also read within half a
// percent of the largest. Where no one form the margin holds writes
// every number so, the form that stands the most of them within a tenth
// of the spacing writes those (exponent forms to one place too: "1.145e-6"
// beside "-2.93e-7"), and the others are left out (an empty text), the
// top number too: a number further off would name another line's value,
// or one beyond the scale. A flat scale reads as its one value on every
// number, with the fewest decimals that keep it.
QStringList textsApart(const QVector<double> &values, double spacing, int decimals, const QFontMetrics &metrics,
                       int room)
{
    const bool flat = spacing == 0.0;
    decimals = qMax(0, decimals);
    double largest = 0.0;
    for (double value : values)
        largest = qMax(largest, std::abs(value));
    if (values.isEmpty() || !std::isfinite(largest) || !std::isfinite(spacing))
        return textsInOneForm(values, decimals, metrics, room);
    // The margin measures the same texts again and again.
    QHash<QString, int> widths;
    const auto fits = [&](const QString &text) {
        auto width = widths.constFind(text);
        if (width == widths.constEnd())
            width = widths.insert(text, inkWidth(metrics, text));
        return *width <= room;
    };
    const auto fitAll = [&](const QStringList &texts) { return std::all_of(texts.cbegin(), texts.cend(), fits); };
    const auto exponent = [&](int digits, bool brief = false) {
        QStringList texts;
        for (double value : values)
            texts << exponentText(value, digits, brief);
        return texts;
    };

    // Each number lies within a tenth of the spacing of its line's value:
    // rounded further, 1.2878 to 1.2938 in four lines reads 1.288, 1.290,
    // 1.291, 1.294, and 0.436 to 0.878 in steps of 0.0137 reads 0.44, 0.45,
    // 0.46, 0.48, each up to a third of a step off its line, and the steps
    // look uneven.
    const double tenth = 0.1 * spacing * (1.0 + 1e-6);
    // Below a cent apart, that is all; a cent or more apart, a number in
    // exponent form also keeps within half a percent of the largest.
    const bool fine = spacing < 0.01;
    // How far `text` reads from `value`; infinite for no number.
    const auto offBy = [&](const QString &text, double value) {
        double read = 0.0;
        double place = 0.0;
        if (!readScaleText(text, &read, &place))
            return std::numeric_limits<double>::infinity();
        return std::abs(read - value);
    };
    // The farthest any number reads from its line's value.
    const auto offLine = [&](const QStringList &texts) {
        double farthest = 0.0;
        for (int i = 0; i < texts.size(); ++i)
            farthest = qMax(farthest, offBy(texts.at(i), values.at(i)));
        return farthest;
    };
    // Whether each number reads within half a percent of the largest of
    // its value.
    const auto keeps = [&](const QStringList &texts) {
        for (int i = 0; i < texts.size(); ++i) {
            double read = 0.0;
            double place = 0.0;
            if (readScaleText(texts.at(i), &read, &place) && std::abs(read - values.at(i)) > 0.005 * largest)
                return false;
        }
        return true;
    };
    // A mantissa of one place need not keep that (1.02e20 of 0 to 3e20
    // would read "1.0e+20"); decimals and units do by themselves.
    const auto nearEnough = [&](const QStringList &texts) {
        if (offLine(texts) > tenth)
            return false;
        return fine
               || std::none_of(texts.cbegin(), texts.cend(),
                               [](const QString &text) { return formOf(text) == QLatin1Char('e'); })
               || keeps(texts);
    };

    int places = decimals;
    if (!flat) {
        // The decimals asked for where they tell every neighbour apart, else
        // the fewest more that do, within what the margin holds (shortened
        // forms included, as scaleTexts writes them); more still where the
        // numbers are not yet near enough their lines.
        QStringList kept;
        for (; places <= kMostDecimals; ++places) {
            if (places > decimals && !fineEnough(std::pow(10.0, -places), spacing))
                continue;
            QStringList plain;
            for (double value : values)
                plain << fixedText(value, places);
            if (!readApart(plain))
                continue;
            // Shortened to fit, they must still be fine enough.
            const QStringList texts = textsInOneForm(values, places, metrics, room);
            if (!readApart(texts) || !(places == decimals || fineEnough(coarsestPlace(texts), spacing)))
                break; // the margin holds no more decimals
            kept = texts;
            if (texts != plain || nearEnough(texts))
                break;
        }
        if (!kept.isEmpty() && nearEnough(kept) && fitAll(kept))
            return kept;
        // Too fine for decimals in the margin (a price in millionths), or
        // the decimals it holds stand the numbers off their lines (a short
        // pane's "0.00001" for 1.2e-05): exponent form, with the fewest
        // places that tell the numbers apart and lie near enough their
        // lines, or as many as the margin holds; the decimals stay where
        // that form stands them no nearer. At least one place, as
        // scaleTexts writes the form, where it fits: beside an exact "0" a
        // pane's max of 0.0000052 would else read "5e-06". Where a place
        // more is wider than the margin, the whole scale takes it with its
        // exponents written short ("-1.65e-6" for -1.647e-06, whose
        // "-1.6e-06" stands a third of a step off its line).
        const QStringList decimal = kept;
        kept.clear();
        bool brief = false;
        const auto exponentKept = [&](int digits) {
            QStringList texts = exponent(digits, brief);
            if (!fineEnough(coarsestPlace(texts), spacing) || !readApart(texts))
                return true;
            if (!fitAll(texts) && !brief) {
                brief = true;
                texts = exponent(digits, brief);
            }
            if (!fitAll(texts))
                return false; // more places are wider still
            kept = texts;
            return !nearEnough(texts);
        };
        for (int digits = 1; digits <= kMostDecimals && exponentKept(digits); ++digits) {
        }
        if (kept.isEmpty())
            exponentKept(0);
        const QStringList &nearer =
            !kept.isEmpty() && (decimal.isEmpty() || offLine(kept) < offLine(decimal)) ? kept : decimal;
        if (!nearer.isEmpty() && offLine(nearer) <= tenth && fitAll(nearer))
            return nearer;

        // No one form the margin holds writes every number near its line: a
        // band narrower than the places it holds, a range within the last
        // digits a float keeps, or numbers of which some are too wide beside
        // the others. The form that stands the most of them on their lines
        // (the nearest where several do) writes those, and the other lines
        // stay bare: a number further off would name a value another line
        // stands for, or one beyond the pane, as "1.08e-05" at the top of a
        // pane of 1.0712e-05 to 1.0754e-05 did.
        QStringList best;
        int bestCount = -1;
        double bestOff = 0.0;
        const auto consider = [&](const std::function<QString(double)> &form) {
            QStringList texts;
            int count = 0;
            double off = 0.0;
            for (double value : values) {
                QString text = form(value);
                const double by = offBy(text, value);
                if (by <= tenth && fits(text)) {
                    ++count;
                    off += by;
                } else {
                    text.clear();
                }
                texts << text;
            }
            if (count > bestCount || (count == bestCount && off < bestOff)) {
                best = texts;
                bestCount = count;
                bestOff = off;
            }
        };
        // Alike, the places asked for first, then more, then fewer.
        for (int fixed = qMin(decimals, kMostDecimals); fixed <= kMostDecimals; ++fixed)
            consider([&](double value) { return fixedText(value, fixed); });
        for (int fixed = qMin(decimals, kMostDecimals) - 1; fixed >= 0; --fixed)
            consider([&](double value) { return fixedText(value, fixed); });
        if (largest >= 1000.0) {
            const int unit = qMin(int(std::log10(largest)) / 3, 4);
            const double size = std::pow(1000.0, unit);
            const QChar letter = QLatin1Char("KMBT"[unit - 1]);
            for (int fixed = 0; fixed <= 2; ++fixed)
                consider([&](double value) { return fixedText(value / size, fixed) + letter; });
        }
        // To the same place, finest first: from a tenth of the spacing or
        // below to the largest number's own first digit.
        const int coarsest = largest > 0.0 ? int(std::floor(std::log10(largest))) : 0;
        const int finest = qMax(int(std::floor(std::log10(spacing))) - 1, coarsest - 20);
        for (bool shortened : {false, true}) {
            for (int digits = 0; digits <= kMostDecimals; ++digits)
                consider([&](double value) { return exponentText(value, digits, shortened); });
            for (int place = finest; place <= coarsest; ++place)
                consider([&](double value) { return exponentTextTo(value, place, shortened); });
        }
        return best;
    }

    // A flat scale is its one value on every row, written with the fewest
    // decimals that keep it; where that loses it (millionths rounded to
    // 0.00000), in exponent form.
    QStringList texts;
    for (; places <= kMostDecimals; ++places) {
        texts = textsInOneForm(values, places, metrics, room);
        if (keeps(texts))
            return texts;
    }
    for (int digits = kMostDecimals; digits >= 0; --digits) {
        texts = exponent(digits);
        if (fitAll(texts))
            break;
    }
    return texts;
}

// The rows the badges at `values` take in a view `height` high.
QVector<QPair<int, int>> badgeRows(const ValueScale &mapping, int height, const QVector<float> &values)
{
    QVector<QPair<int, int>> rows;
    for (float value : values) {
        int top = 0;
        if (badgeTop(mapping, height, value, &top))
            rows.append({top, top + kBadgeHeight});
    }
    return rows;
}

// Whether a text on `baseline` would lie under one of the badges.
bool underBadge(const QVector<QPair<int, int>> &badges, int baseline, const QFontMetrics &metrics)
{
    const int top = baseline - metrics.ascent();
    const int bottom = baseline + metrics.descent();
    return std::any_of(badges.cbegin(), badges.cend(), [&](const QPair<int, int> &badge) {
        return top < badge.second && bottom > badge.first;
    });
}

} // namespace

QStringList Layer::scaleTexts(const QVector<float> &values, int decimals, const QFontMetrics &metrics, int room)
{
    QVector<double> exact;
    for (float value : values)
        exact << double(value);
    return textsInOneForm(exact, decimals, metrics, room);
}

QStringList Layer::scaleNumbers(int decimals, const QFontMetrics &metrics) const
{
    const int H = m_nHeight;
    const int count = int(H / 34.0);
    // The range in double: the distance between two finite floats need not
    // be one (a script's max and min at either end of the float range).
    const double range = double(m_fMax) - double(m_fMin);
    const double step = count > 0 ? range / (H / 34.0) : range;
    // Each number min plus whole steps, not the step added again and again:
    // on a fine scale (a currency pair moving in its fifth decimal) the
    // rounding of a float sum drifts by as much as a step over a tall pane.
    // Alone at the top of a short pane, max still reads apart from min at
    // the bottom edge.
    QVector<double> lines;
    for (int i = 0; i < qMax(count, 1); ++i)
        lines << double(m_fMin) + i * step;
    lines << double(m_fMax);
    // A line less than a pixel row from 0 is the zero line, and reads 0:
    // its few billionths of a remainder (-4.4e-10 on a scale stepping
    // 7.5e-8) would be the widest number of the scale, and the others would
    // lose a place to stand beside it.
    for (double &line : lines) {
        if (std::abs(line) < std::abs(step) / 34.0)
            line = 0.0;
    }
    if (decimals < 0)
        decimals = decimalsForStep(float(step));

    // A number that would lie under a badge gives way to it and does not
    // shape the others, the top one too: the badge stays beside its level.
    const QVector<QPair<int, int>> badges = badgeRows(scale(H), H, m_marginBadges);
    QVector<double> shown;
    QVector<int> at;
    for (int i = 0; i < lines.size(); ++i) {
        const bool top = i == lines.size() - 1;
        if ((top || count > 0) && underBadge(badges, top ? kTopBaseline : H - 4 - 34 * i, metrics))
            continue;
        shown << lines.at(i);
        at << i;
    }
    const int room = m_nRightMarginWidth - 3;
    const QStringList written =
        textsApart(shown, m_fMax == m_fMin ? 0.0 : std::abs(step), decimals, metrics, room);
    QStringList texts;
    for (int i = 0; i < lines.size(); ++i)
        texts << QString();
    for (int k = 0; k < at.size(); ++k)
        texts[at.at(k)] = written.at(k);
    if (count == 0)
        return QStringList{texts.last()};
    return texts;
}

int Layer::decimalsForStep(float step)
{
    if (!std::isfinite(step) || step <= 0.0f)
        return 2;
    return qBound(0, 1 - int(std::floor(std::log10(double(step)))), 6);
}

void Layer::drawScaleNumbers(QPainter *painter, int decimals)
{
    if (m_pCommonData) {
        painter->setFont(m_pCommonData->font());
        painter->setPen(ChartPens::solid(m_pCommonData->marginNumbersColor()));
    }
    const QFontMetrics metrics = painter->fontMetrics();
    const int H = m_nHeight;
    const int left = m_nWidth - m_nRightMarginWidth;
    m_nMarginDecimals = decimals;

    // A number under a badge of this paint is empty (scaleNumbers): none
    // is written over one.
    const auto write = [&](int baseline, const QString &text) {
        if (!text.isEmpty())
            painter->drawText(QPoint(left + 3, baseline), text);
    };

    const QStringList texts = scaleNumbers(decimals, metrics);
    const int count = texts.size() - 1;
    for (int i = 0; i < count; ++i) {
        write(H - 4 - 34 * i, texts.at(i));
        painter->drawLine(left, H - 1 - 34 * i, left + 4, H - 1 - 34 * i);
    }
    write(kTopBaseline, texts.last());
    painter->drawLine(left, 1, left + 4, 1);
}

void Layer::drawMarginValues(QPainter *painter)
{
    // As many decimals as the spacing of the numbers tells apart, not a
    // fixed six: an oscillator's 0 to 100 reads as whole numbers, and no
    // number runs out of the margin.
    drawScaleNumbers(painter, -1);
}

void Layer::drawHighlightedMarginValue(QPainter *painter, float value, const QColor &back, const QColor &fore)
{
    const ValueScale mapping = scale(m_nHeight);
    const QFontMetrics metrics(m_pCommonData ? m_pCommonData->font() : painter->font());
    int top = 0;
    if (!badgeTop(mapping, m_nHeight, value, &top))
        return;
    const int baseline = top + kBadgeBaseline;
    const int R = m_nRightMarginWidth;
    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setBrush(QBrush(back));
    painter->drawRect(QRect(m_nWidth + 1 - R, top, R, kBadgeHeight));
    // In the font it was measured in, whatever the painter held before.
    if (m_pCommonData)
        painter->setFont(m_pCommonData->font());
    painter->setPen(ChartPens::solid(fore));
    painter->drawText(QPoint(m_nWidth + 3 - R, baseline),
                      badgeText(value, scaleNumbers(m_nMarginDecimals, metrics), metrics, R - 3));
    painter->restore();
}

void Layer::drawLine(QPainter *painter, float value, const QColor &colour)
{
    int y = 0;
    if (!scale(m_nHeight).row(value, &y))
        return;
    // min maps to the row just below the last one; a line there (the level
    // of a falling series' newest close at its low) stands on the last row
    // instead, in sight.
    if (y == m_nHeight)
        y = m_nHeight - 1;
    painter->save();
    painter->setPen(ChartPens::solid(colour));
    painter->drawLine(0, y, m_nWidth - m_nRightMarginWidth, y);
    painter->restore();
}

void Layer::drawLevel(QPainter *painter, float value, const QColor &lineColour, const QColor &textColour)
{
    drawLine(painter, value, lineColour);
    drawHighlightedMarginValue(painter, value, lineColour, textColour);
}

void Layer::drawBox(QPainter *painter, const QSize &size, int first, int count,
                    CandlePattern::Strength strength, const QString &caption)
{
    QColor colour(0, 255, 0, 127);
    if (strength == CandlePattern::Normal)
        colour = QColor(255, 255, 0, 127);
    else if (strength == CandlePattern::Strong)
        colour = QColor(255, 0, 0, 127);
    drawBox(painter, size, first, count, colour, caption);
}

void Layer::drawBox(QPainter *painter, const QSize &size, int first, int count, const QColor &colour,
                    const QString &caption)
{
    const QVBexorData::Reader &reader = bars();
    const int b = position() + first;
    if (b < 0 || b >= reader.numberOfQuotes())
        return;
    float hi = reader.quoteRef(b).high();
    float lo = reader.quoteRef(b).low();
    // Only the first three bars shape the box, whatever `count` says.
    for (int k = 1; k < qMin(count, 3); ++k) {
        if (b + k >= reader.numberOfQuotes())
            break;
        hi = qMax(hi, reader.quoteRef(b + k).high());
        lo = qMin(lo, reader.quoteRef(b + k).low());
    }
    const ValueScale mapping = scale(size.height());
    int top = 0;
    if (!mapping.row(hi, &top))
        return;
    const int boxHeight = mapping.extent(hi - lo);
    const int z = zoom();
    const int x = z * first - z / 2;

    painter->save();
    painter->setPen(ChartPens::styled(colour, 1.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter->setBrush(QBrush(colour.darker(235)));
    if (boxHeight > 0)
        painter->drawRect(QRect(x, top, count * z - 1, boxHeight - 1));

    if (m_pCommonData)
        painter->setFont(m_pCommonData->font());
    const QFontMetrics metrics = painter->fontMetrics();
    const int w = metrics.horizontalAdvance(caption);
    const int h = metrics.height();
    const int textX = x + (count * z - w) / 2;
    int captionTop = top - h;
    if (captionTop < 0)
        captionTop = top + qMax(boxHeight, 0); // no room above: just below the box
    painter->drawRect(QRect(textX - 2, captionTop, w + 1, h - 1));
    painter->drawText(QPoint(textX, captionTop + h - 2), caption);
    painter->restore();
}

} // namespace QVBexorView
