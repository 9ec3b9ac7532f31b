// The reading of chart templates; see ChartTemplate.h.
#include "chart/ChartTemplate.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace QVBexorView {

bool ChartTemplate::parse(const QString &text, QDomDocument *document, QString *error)
{
    QDomDocument parsed;
    QString message;
    int line = 0;
    int column = 0;
    // Namespace processing is off, so tagName() in steps() returns each name exactly as written in
    // the text.
    if (!parsed.setContent(text, false, &message, &line, &column)) {
        // The caller may pass no error string; then the reason is dropped and only the false
        // result reports the failure.
        if (error)
            *error = QCoreApplication::translate("QVBexorView::ChartTemplate",
                                                 "not a template (line %1, column %2: %3)")
                         .arg(line)
                         .arg(column)
                         .arg(message);
        return false;
    }
    *document = parsed;
    return true;
}

namespace {

// Digits with an optional sign: an integer, however long.
bool isInteger(const QString &text)
{
    // The expression is compiled once and shared by every call.
    static const QRegularExpression integer(QStringLiteral("^[+-]?[0-9]+$"));
    return integer.match(text).hasMatch();
}

} // namespace

QList<ChartTemplate::Step> ChartTemplate::steps(const QDomNode &root, QList<int> *splitterSizes)
{
    QList<Step> list;
    // The list is emptied once, before the loop, so the values of several "Splitter" elements are
    // appended one after another in document order.
    splitterSizes->clear();
    for (QDomNode child = root.firstChild(); !child.isNull(); child = child.nextSibling()) {
        const QDomElement element = child.toElement();
        if (element.isNull())
            continue;
        const QString tag = element.tagName();
        if (tag == QLatin1String("TimeFrame")) {
            list << Step{Kind::TimeFrame, timeFrameFromText(element.text()), QDomElement()};
        } else if (tag == QLatin1String("Zoom")) {
            // A zoom past the buttons' range (a hand-edited or foreign
            // template) would show a chart no zoom step brings back, and the
            // views divide pixel columns by it.
            const QString text = element.text().trimmed();
            bool ok = false;
            // toLongLong fails both on text that is not a number and on numbers past 64 bits, and
            // isInteger tells these apart. "99999999999999999999" fails here but matches, so it
            // becomes MaxZoom; with a leading '-' it becomes MinZoom. "3.5" or "abc" add no step.
            const qlonglong zoom = text.toLongLong(&ok, 10);
            if (ok)
                list << Step{Kind::Zoom, int(qBound(qlonglong(MinZoom), zoom, qlonglong(MaxZoom))), QDomElement()};
            else if (isInteger(text))
                list << Step{Kind::Zoom, text.startsWith(QLatin1Char('-')) ? MinZoom : MaxZoom, QDomElement()};
        } else if (tag == QLatin1String("ChartView")) {
            // The value stays 0. The step keeps a QDomElement handle into the document's tree, and
            // the view reads that element later.
            list << Step{Kind::ChartView, 0, element};
        } else if (tag == QLatin1String("IndicatorView")) {
            list << Step{Kind::IndicatorView, 0, element};
        } else if (tag == QLatin1String("Splitter")) {
            for (QDomNode value = element.firstChild(); !value.isNull(); value = value.nextSibling()) {
                const QDomElement size = value.toElement();
                if (size.isNull() || size.tagName() != QLatin1String("value"))
                    continue;
                bool ok = false;
                // A height that does not parse as an int is skipped, so there may be fewer sizes
                // than "value" elements. Negative heights are kept as given.
                const int height = size.text().toInt(&ok, 10);
                if (ok)
                    *splitterSizes << height;
            }
        }
    }
    return list;
}

// The comparisons are exact and case-sensitive, so "day", " WEEK" and empty text all give 0. Each
// of the five names maps back to itself through timeFrameText.
int ChartTemplate::timeFrameFromText(const QString &text)
{
    if (text == QLatin1String("YEAR"))
        return 4;
    if (text == QLatin1String("QUARTAL"))
        return 3;
    if (text == QLatin1String("MONTH"))
        return 2;
    if (text == QLatin1String("WEEK"))
        return 1;
    return 0;
}

QString ChartTemplate::timeFrameText(int mode)
{
    // Any mode outside 1 to 4, for example 5 or -1, gives "DAY", the same as 0.
    switch (mode) {
    case 1:
        return QStringLiteral("WEEK");
    case 2:
        return QStringLiteral("MONTH");
    case 3:
        return QStringLiteral("QUARTAL");
    case 4:
        return QStringLiteral("YEAR");
    default:
        return QStringLiteral("DAY");
    }
}

} // namespace QVBexorView
