// What every fuzz target shares: the process set-up, the checks that an
// outside input must never break, and a way to say that one broke.
//
// initialize() runs once per process, from LLVMFuzzerInitialize: it makes the
// application object with the program's names and points HOME and the XDG
// folders at a fresh temporary folder, so that the support folder, its
// Storage/ and the settings file are the program's own paths inside it and
// no run touches the real user's files.
//
// A broken invariant is reported through FUZZ_CHECK, which prints what broke
// and aborts: libFuzzer then keeps the input that did it.
#pragma once

#include "data/Quote.h"

#include <QByteArray>
#include <QDate>
#include <QHash>
#include <QMap>
#include <QSet>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <functional>

namespace QVBexorData {
class DataUpdater;
class Reader;
}

namespace Fuzz {

void initialize(int *argc, char ***argv);

// The support folder's Storage/ (ending with "/"), where the program keeps
// its series; and a folder for the files a target imports from.
QString storageFolder();
QString sourceFolder();

[[noreturn]] void fail(const char *condition, const QString &detail, const char *file, int line);

// Every file below `folder`, by path relative to it, with its bytes.
using Snapshot = QMap<QString, QByteArray>;
Snapshot snapshot(const QString &folder);
// Makes `folder` hold exactly the files of `snapshot`.
void restore(const QString &folder, const Snapshot &snapshot);
// The first difference of two snapshots, for a report; empty when equal.
QString difference(const Snapshot &before, const Snapshot &after);

// Writes `bytes` as the whole file `path`, creating its folder.
void writeFile(const QString &path, const QByteArray &bytes);
QByteArray readFile(const QString &path);

// Why `bar` may not be kept by the program: an invalid date, or a price that
// breaks the one price rule (Quote::isStorablePrice). Empty for a good bar.
QString brokenBar(const QVBexorData::Quote &bar);
// Same date and time, prices and volume, compared exactly.
bool sameBar(const QVBexorData::Quote &a, const QVBexorData::Quote &b);
QString describe(const QVBexorData::Quote &bar);

QByteArray bytes(const uint8_t *data, size_t size);

// Imports. Every import target starts from the same store: a few series,
// among them the ones an import of the seeds writes to (FUZZ, FUZZ.IMP,
// AAA.IMP), so that a refused or merging import meets a file it must keep.
struct ImportResult
{
    bool stored = false;
    QString error;
    Snapshot store; // Storage/ after the import
};
using Import = std::function<bool(QVBexorData::DataUpdater &updater, const QString &sourcePath)>;
// The store every import starts from, by file name in Storage/.
const Snapshot &startingStore();
// Writes `bytes` as the file `sourceName` in sourceFolder(), resets the
// store, runs `import` through the program's data updater and checks the
// rule every import keeps: one that stores nothing leaves the store
// byte-identical.
ImportResult runImport(const QString &sourceName, const QByteArray &bytes, const Import &import);
// The stored series `symbol`, loaded as a chart loads it; checks that it
// loads and that every bar is one the program may keep.
void loadStored(const QString &symbol, QVBexorData::Reader *reader);

// Merges. A merge target's input is a stored file, a record separator
// (0x1E) and the text to merge into it; without a separator it is the text
// alone, merged into FUZZ.csv of the starting store.
struct MergeInput
{
    QByteArray stored;
    QByteArray merged;
};
MergeInput mergeInput(const QByteArray &input);
// The stored rows of a text (Reader::storedRow), counted by their text, and
// their dates.
struct StoredRows
{
    QHash<QString, int> count;
    QSet<QDate> dates;
};
StoredRows storedRows(const QString &text);
// The bars a chart loads for the stored series `symbol`, counted by
// describe(); none when it does not load.
QHash<QString, int> loadedBars(const QString &symbol);
// Checks that the chart loads each bar of `before` at least as often in
// `after`.
void checkNoBarLost(const QHash<QString, int> &before, const QHash<QString, int> &after);

// The byte-order mark some editors put before a UTF-8 text.
inline QByteArray utf8Bom()
{
    return QByteArrayLiteral("\xEF\xBB\xBF");
}
// `text` with a byte-order mark when it has none, and without its mark when
// it has one: the two must import alike.
inline QByteArray toggledBom(const QByteArray &text)
{
    return text.startsWith(utf8Bom()) ? text.mid(utf8Bom().size()) : utf8Bom() + text;
}

} // namespace Fuzz

#define FUZZ_CHECK(condition, detail)                                                              \
    do {                                                                                           \
        if (!(condition))                                                                          \
            ::Fuzz::fail(#condition, (detail), __FILE__, __LINE__);                                \
    } while (false)
