// A chart template: the bytes are a template file, read as the work area
// reads one (UTF-8 up to the first NUL byte, then ChartTemplate).
//
// Must hold on any input: text that is not well-formed XML is refused with a
// reason; of a template that is read, every time frame lies from day (0) to
// year (4), every zoom is at least 1 (the views divide by it), every view
// step carries the element of its kind, and the pane heights are numbers
// the file holds; and the document written back, when the XML reader takes
// it again, reads back to the same steps and heights.
#include "common/FuzzSupport.h"

#include "chart/ChartTemplate.h"

using QVBexorView::ChartTemplate;

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    Fuzz::initialize(argc, argv);
    return 0;
}

namespace {

QString describe(const QList<ChartTemplate::Step> &steps, const QList<int> &sizes)
{
    QStringList parts;
    for (const ChartTemplate::Step &step : steps)
        parts << QStringLiteral("%1:%2").arg(int(step.kind)).arg(step.value);
    QStringList heights;
    for (const int size : sizes)
        heights << QString::number(size);
    return parts.join(QLatin1Char(' ')) + QStringLiteral(" | ") + heights.join(QLatin1Char(' '));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QByteArray input = Fuzz::bytes(data, size);
    const int nul = input.indexOf('\0');
    if (nul >= 0)
        input.truncate(nul);
    const QString text = QString::fromUtf8(input);

    QDomDocument document;
    QString error;
    if (!ChartTemplate::parse(text, &document, &error)) {
        FUZZ_CHECK(!error.isEmpty(), QStringLiteral("a refused template gives no reason"));
        return 0;
    }
    QList<int> sizes;
    const QList<ChartTemplate::Step> steps = ChartTemplate::steps(document.documentElement(), &sizes);
    for (const ChartTemplate::Step &step : steps) {
        switch (step.kind) {
        case ChartTemplate::Kind::TimeFrame:
            FUZZ_CHECK(step.value >= 0 && step.value <= 4, QStringLiteral("time frame %1").arg(step.value));
            break;
        case ChartTemplate::Kind::Zoom:
            FUZZ_CHECK(step.value >= 1, QStringLiteral("zoom %1 reaches the views").arg(step.value));
            break;
        case ChartTemplate::Kind::ChartView:
            FUZZ_CHECK(step.element.tagName() == QLatin1String("ChartView"),
                       QStringLiteral("price view step on <%1>").arg(step.element.tagName()));
            break;
        case ChartTemplate::Kind::IndicatorView:
            FUZZ_CHECK(step.element.tagName() == QLatin1String("IndicatorView"),
                       QStringLiteral("pane step on <%1>").arg(step.element.tagName()));
            break;
        }
    }
    FUZZ_CHECK(sizes.size() <= document.elementsByTagName(QStringLiteral("value")).size(),
               QStringLiteral("%1 heights from fewer values").arg(sizes.size()));

    // Written back and read again, the template does the same.
    // (The XML writer passes some characters that its reader refuses, such
    // as control characters from references; such a document is not ours.)
    QDomDocument again;
    if (!ChartTemplate::parse(document.toString(-1), &again, &error))
        return 0;
    QList<int> sizesAgain;
    const QList<ChartTemplate::Step> stepsAgain = ChartTemplate::steps(again.documentElement(), &sizesAgain);
    FUZZ_CHECK(describe(stepsAgain, sizesAgain) == describe(steps, sizes),
               QStringLiteral("read back as %1 instead of %2")
                   .arg(describe(stepsAgain, sizesAgain), describe(steps, sizes)));
    return 0;
}
