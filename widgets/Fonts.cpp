// The program's fonts; see Fonts.h.

#include "widgets/Fonts.h"

#include <QApplication>
#include <QFontDatabase>
#include <QTextDocument>
#include <QTextEdit>

namespace QVWidgets {

namespace Fonts {

namespace {

struct StandIn
{
    const char *family;
    QStringList fonts;
};

// Liberation's fonts have the widths of Arial, Times New Roman and Courier
// New, so a text measured for one of those takes the same room. Lucida
// Console has no metric twin; a monospace font of about its width does.
const QList<StandIn> &standInTable()
{
    static const QList<StandIn> table = {
        {"Arial", {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo")}},
        {"Helvetica", {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo")}},
        {"Times", {QStringLiteral("Liberation Serif"), QStringLiteral("Tinos")}},
        {"Times New Roman", {QStringLiteral("Liberation Serif"), QStringLiteral("Tinos")}},
        {"Courier", {QStringLiteral("Liberation Mono"), QStringLiteral("Cousine")}},
        {"Courier New", {QStringLiteral("Liberation Mono"), QStringLiteral("Cousine")}},
        {"Lucida Console",
         {QStringLiteral("Liberation Mono"), QStringLiteral("Cousine"), QStringLiteral("DejaVu Sans Mono")}},
    };
    return table;
}

// The default fonts of the windows, in pixels: the text of dialogs and
// lists, and the smaller one of column headers.
constexpr int kTextPixels = 13;
constexpr int kHeaderPixels = 11;

} // namespace

QStringList standIns(const QString &family)
{
    for (const StandIn &entry : standInTable()) {
        if (family.compare(QLatin1String(entry.family), Qt::CaseInsensitive) == 0)
            return entry.fonts;
    }
    return {};
}

void install()
{
    static bool installed = false;
    if (installed || !qobject_cast<QApplication *>(QCoreApplication::instance()))
        return;
    installed = true;

    const QStringList present = QFontDatabase().families();
    for (const StandIn &entry : standInTable()) {
        const QString family = QLatin1String(entry.family);
        if (present.contains(family, Qt::CaseInsensitive))
            continue;
        QFont::insertSubstitutions(family, entry.fonts);
    }

    QApplication::setFont(font(QStringLiteral("Arial"), kTextPixels));
    QApplication::setFont(font(QStringLiteral("Arial"), kHeaderPixels), "QHeaderView");
}

QFont font(const QString &family, int pixels, int weight, bool italic)
{
    QFont result(family);
    result.setPixelSize(qMax(1, pixels));
    result.setWeight(weight);
    result.setItalic(italic);
    return result;
}

QFont sized(QFont base, int pixels)
{
    base.setPixelSize(qMax(1, pixels));
    return base;
}

void zoomText(QTextEdit *edit, int steps)
{
    QTextDocument *document = edit->document();
    QFont font = document->defaultFont();
    if (font.pixelSize() > 0)
        font.setPixelSize(qMax(1, font.pixelSize() + steps));
    else
        font.setPointSizeF(qMax(1.0, font.pointSizeF() + steps));
    document->setDefaultFont(font);
}

} // namespace Fonts

} // namespace QVWidgets
