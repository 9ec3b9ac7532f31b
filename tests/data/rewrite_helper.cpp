// A second instance of the program on the tests' store, for the rewrite-lock
// tests. It runs one road that rewrites a stored series and stops where such
// a road does most harm: just before its save renames the new file over the
// stored one, when a rewrite that read an older version would undo whatever
// was committed meanwhile.
//
//   rewrite_helper update <symbol> <service base URL> <today as yyyy-MM-dd>
//       the history update, from the quotes service at that URL
//   rewrite_helper import <file>
//       a file in the store's own format, replacing the series it names
//   rewrite_helper merge <file>
//       the same file, merged into the stored series
//
// It prints "started" when its road begins and "held" when its save is about
// to replace the stored file, and then waits for a line on its standard
// input (or its end); last it prints "ok" or "failed <reason>". The store is
// that of its environment (HOME, XDG_DATA_HOME: the test's); its settings are
// its own, every site on a closed port but the service it is given.

#include "support/SiteSettings.h"
#include "support/TestSupport.h"

#include "data/DataManager.h"
#include "data/DataUpdater.h"
#include "data/StoreSave.h"

#include "VTools/SettingsStore.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include <cstdio>

#include <fcntl.h>

namespace {

void say(const QString &line)
{
    std::fputs((line + QLatin1Char('\n')).toUtf8().constData(), stdout);
    std::fflush(stdout);
}

} // namespace

// The store's save renames its temporary over the stored file with
// rename(); linked into this program, that call comes here, which holds it
// and then renames as the C library does. Other renames pass at once.
extern "C" int rename(const char *from, const char *to) noexcept
{
    if (QVBexorData::StoreSave::isTemporaryName(QFileInfo(QFile::decodeName(from)).fileName())) {
        say(QStringLiteral("held"));
        char line[64];
        if (!std::fgets(line, sizeof line, stdin))
            line[0] = '\0';
    }
    return ::renameat(AT_FDCWD, from, AT_FDCWD, to);
}

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Velmora"));
    QCoreApplication::setApplicationName(QStringLiteral("Orvanta2"));
    const QStringList arguments = app.arguments();
    if (arguments.size() < 3)
        return 2;
    const QString road = arguments.at(1);

    QTemporaryDir settingsFolder;
    QSettings settings(settingsFolder.filePath(QStringLiteral("settings.plist")), QSettings::IniFormat);
    VTools::SettingsStore::install(&settings);
    TestSupport::pointSitesAt(TestSupport::closedPortUrl());

    say(QStringLiteral("started"));
    QString failure;
    if (road == QLatin1String("update") && arguments.size() == 5) {
        VTools::SettingsStore::setValue(QStringLiteral("QuotesServiceUrl"), arguments.at(3));
        const TestSupport::FixedClock clock(
            QDateTime(QDate::fromString(arguments.at(4), Qt::ISODate), QTime(12, 0)));
        QVBexorData::DataManager manager;
        QObject::connect(&manager, &QVBexorData::DataManager::failed,
                         [&failure](const QString &, const QString &reason) { failure = reason; });
        manager.update(arguments.at(2), true);
    } else if (road == QLatin1String("import") || road == QLatin1String("merge")) {
        QVBexorData::DataUpdater updater;
        const bool stored = road == QLatin1String("import")
                                ? updater.importOrvantaFile(arguments.at(2))
                                : updater.mergeOrvantaFile(arguments.at(2));
        if (!stored)
            failure = updater.importError();
    } else {
        return 2;
    }
    say(failure.isEmpty() ? QStringLiteral("ok") : QStringLiteral("failed ") + failure);
    VTools::SettingsStore::install(nullptr);
    return 0;
}
