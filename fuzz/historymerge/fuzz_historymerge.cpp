// The history update's merge: a symbol's stored file and a reply of the
// quotes service, merged and saved as an update does it (DataManager:
// copyExistingData, mergeReply, save), on a fixed Monday, 2014-02-03.
//
// The input is the stored file, a record separator (0x1E) and the reply;
// without a separator it is the reply alone, merged into the series every
// import target starts from.
//
// Must hold on any input: a refused reply leaves the stored file
// byte-identical; a merge that is saved writes the header and rows only,
// every row of the stored file among them byte for byte (Reader::storedRow
// says what a row is), and each other row is a line of the reply dated after
// every stored row and before today, a whole bar that the chart shows, one
// per date; the save's guard never has to refuse; the chart loads every bar
// it loaded before; and the rows the merge passes over (dated on or before
// the newest stored row, today or later) do not change whether the reply is
// taken.
#include "common/FuzzSupport.h"

#include "data/DataManager.h"
#include "data/Reader.h"
#include "data/SymbolCheck.h"

#include "VTools/Clock.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <cstdio>

using QVBexorData::DataManager;
using QVBexorData::Quote;
using QVBexorData::Reader;

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    Fuzz::initialize(argc, argv);
    // Nearly every input is a refused reply or a damaged stored file, and the
    // program tells each on its log: a run would print little else. Only a
    // critical message or a fatal one goes on (a broken invariant is printed
    // by Fuzz::fail itself).
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &text) {
        if (type == QtCriticalMsg || type == QtFatalMsg)
            fprintf(stderr, "%s\n", qPrintable(text));
    });
    VTools::Clock::setFixed(QDateTime(QDate(2014, 2, 3), QTime(12, 0)));
    return 0;
}

namespace {

const QString kSymbol = QStringLiteral("FUZZ");
const QDate kToday(2014, 2, 3);

QDate dateBeforeComma(const QString &line);

// A reply row as the service must send it, checked without the program's
// own row reader: seven fields, a date, five prices, a whole volume.
bool wholeBar(const QString &row)
{
    for (const QChar c : row)
        if (c.unicode() < 0x20 && c != QLatin1Char('\t'))
            return false;
    const QStringList fields = row.split(QLatin1Char(','));
    if (fields.size() != 7 || !dateBeforeComma(row).isValid())
        return false;
    for (const int k : {1, 2, 3, 4, 6}) {
        bool ok = false;
        if (!Quote::isStorablePrice(fields.at(k).toDouble(&ok)) || !ok)
            return false;
    }
    bool ok = false;
    return fields.at(5).toLongLong(&ok) >= 0 && ok;
}

// The date before the first comma when it is written "yyyy-MM-dd" exactly.
QDate dateBeforeComma(const QString &line)
{
    static const QRegularExpression form(QStringLiteral("^[0-9]{4}-[0-9]{2}-[0-9]{2}$"));
    const QString field = line.section(QLatin1Char(','), 0, 0);
    return form.match(field).hasMatch() ? QDate::fromString(field, QStringLiteral("yyyy-MM-dd"))
                                        : QDate();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const Fuzz::MergeInput input = Fuzz::mergeInput(Fuzz::bytes(data, size));
    const QByteArray &stored = input.stored;
    const QString reply = Reader::wholeLatin1(input.merged);
    const QString path = QVBexorData::SymbolCheck::storageFile(Fuzz::storageFolder(), kSymbol);
    Fuzz::writeFile(path, stored);
    const QHash<QString, int> barsBefore = Fuzz::loadedBars(kSymbol);

    DataManager manager;
    FUZZ_CHECK(manager.copyExistingData(kSymbol), manager.errorString());
    const bool taken = manager.mergeReply(reply);
    QString reason;
    FUZZ_CHECK(manager.save(&reason), QStringLiteral("the save was refused: %1").arg(reason));
    const QByteArray written = Fuzz::readFile(path);

    const Fuzz::StoredRows storedRows = Fuzz::storedRows(Reader::wholeLatin1(stored));
    QDate newest;
    for (const QDate &date : storedRows.dates)
        if (!newest.isValid() || date > newest)
            newest = date;

    // Rows the merge passes over are not judged: without them the verdict
    // is the same. (A reply with markup is left out: taking lines away can
    // move a tag into the head that tells a web page.)
    if (!reply.contains(QLatin1Char('<'))) {
        QStringList lines = reply.split(QLatin1Char('\n'));
        QStringList kept{lines.takeFirst()};
        bool passedOver = false;
        for (const QString &line : qAsConst(lines)) {
            const QDate date = dateBeforeComma(line);
            if (date.isValid() && ((newest.isValid() && date <= newest) || date >= kToday))
                passedOver = true;
            else
                kept << line;
        }
        const QString shorter = kept.join(QLatin1Char('\n'));
        bool rowsLeft = false;
        for (int i = 1; i < kept.size() && !rowsLeft; ++i)
            rowsLeft = !kept.at(i).trimmed().isEmpty();
        if (passedOver && rowsLeft)
            FUZZ_CHECK(DataManager::checkReply(kSymbol, shorter, nullptr, newest) == taken,
                       QStringLiteral("rows dated on or before %1, today or later changed the verdict")
                           .arg(newest.toString(Qt::ISODate)));
    }

    if (!taken || !manager.saveIsNeeded()) {
        FUZZ_CHECK(written == stored, QStringLiteral("a reply that was not merged changed the file"));
        return 0;
    }

    // Only the header and rows are written.
    const QString text = Reader::wholeLatin1(written);
    const QVector<QStringRef> lines = Reader::storedLines(text);
    FUZZ_CHECK(lines.first() == QLatin1String(QVBexorData::Quotes::header()),
               QStringLiteral("the header is %1").arg(lines.first().toString()));
    for (int i = 1; i < lines.size(); ++i) {
        if (i + 1 == lines.size() && lines.at(i).isEmpty())
            break;
        FUZZ_CHECK(Reader::storedRow(lines.at(i)).datetime().isValid(),
                   QStringLiteral("line %1 is no row: %2").arg(i + 1).arg(lines.at(i).toString()));
    }

    // Every stored row stays as written; the others are the reply's.
    QHash<QString, int> added = Fuzz::storedRows(text).count;
    for (auto it = storedRows.count.cbegin(); it != storedRows.count.cend(); ++it) {
        FUZZ_CHECK(added.value(it.key()) >= it.value(),
                   QStringLiteral("the stored row \"%1\" was lost").arg(it.key()));
        added[it.key()] -= it.value();
    }
    QStringList replyLines = reply.split(QLatin1Char('\n'));
    for (QString &line : replyLines)
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    QSet<QDate> addedDates;
    for (auto it = added.cbegin(); it != added.cend(); ++it) {
        if (it.value() == 0)
            continue;
        const QString &row = it.key();
        const QDate date = dateBeforeComma(row);
        FUZZ_CHECK(it.value() == 1 && !addedDates.contains(date),
                   QStringLiteral("the date of \"%1\" was added twice").arg(row));
        addedDates.insert(date);
        FUZZ_CHECK(replyLines.mid(1).contains(row),
                   QStringLiteral("\"%1\" is neither a stored row nor one of the reply").arg(row));
        FUZZ_CHECK(date.isValid() && (!newest.isValid() || date > newest) && date < kToday,
                   QStringLiteral("\"%1\" was added beside stored rows up to %2")
                       .arg(row, newest.toString(Qt::ISODate)));
        FUZZ_CHECK(wholeBar(row) && Reader::mayJoinStore(Reader::storedRow(QStringRef(&row))),
                   QStringLiteral("\"%1\" is no whole bar the chart shows").arg(row));
    }

    // The chart loses nothing.
    Fuzz::checkNoBarLost(barsBefore, Fuzz::loadedBars(kSymbol));
    return 0;
}
