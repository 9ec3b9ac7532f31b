// The script editor's colouring rules: the bytes are a script file, read as
// the editor reads one (UTF-8), and coloured line by line as the editor does,
// each line starting in the state the one before it ended in.
//
// Must hold on any input: every coloured run lies inside its line and is not
// empty; a line ends in one of the three states; a line that ends inside a
// comment or a string has its last character coloured as such (when it has
// one); and the colouring of a line depends only on its text and incoming
// state, so colouring it again gives the same runs.
#include "common/FuzzSupport.h"

#include "scripting/ScriptSyntax.h"

#include <QStringList>
#include <QVector>

using QVBexorView::ScriptSyntax;

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    Fuzz::initialize(argc, argv);
    return 0;
}

namespace {

struct Run
{
    int start;
    int length;
    ScriptSyntax::Kind kind;
    bool operator==(const Run &other) const
    {
        return start == other.start && length == other.length && kind == other.kind;
    }
};

int colour(const QString &line, int state, QVector<Run> *runs)
{
    return ScriptSyntax::colourLine(line, state,
                                    [runs](int start, int length, ScriptSyntax::Kind kind) {
                                        runs->append({start, length, kind});
                                    });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(Fuzz::bytes(data, size));
    // The first byte also chooses the state to start from, unusual ones too.
    const int first = size > 0 ? int(int8_t(data[0])) : -1;
    int state = first;
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        QVector<Run> runs;
        const int end = colour(line, state, &runs);
        FUZZ_CHECK(end == -1 || end == 0 || end == 1, QStringLiteral("line ends in state %1").arg(end));
        for (const Run &run : runs)
            FUZZ_CHECK(run.start >= 0 && run.length > 0 && run.start + run.length <= line.size(),
                       QStringLiteral("run %1+%2 on a line of %3").arg(run.start).arg(run.length).arg(line.size()));
        if (end != -1 && !line.isEmpty()) {
            const ScriptSyntax::Kind open = end == 0 ? ScriptSyntax::Comment : ScriptSyntax::String;
            bool covered = false;
            for (const Run &run : runs)
                covered = covered || (run.kind == open && run.start + run.length == line.size());
            FUZZ_CHECK(covered, QStringLiteral("a line left open in state %1 ends uncoloured").arg(end));
        }
        QVector<Run> again;
        FUZZ_CHECK(colour(line, state, &again) == end && again == runs,
                   QStringLiteral("the same line coloured twice differs"));
        state = end;
    }
    return 0;
}
