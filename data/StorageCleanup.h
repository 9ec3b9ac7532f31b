// QVBexorData::StorageCleanup: takes out of the storage folder what a save
// that was cut short left behind, and nothing else.
//
// Every series is written through the store's own save (StoreSave), which
// brings the new content in under a temporary name beside the file and
// renames that over the file. A program killed between the two keeps the
// old series whole, as it should, but leaves the full-size temporary, which
// no listing shows (they look at "*.csv") and so nothing ever removes.
//
// The folder is the user's too: copies such as "AAPL.csv.backup" or
// "MSFT.csv.before" live there. So only names of the form the save gives its
// temporaries, and no one else gives a file, are taken. Leftovers of the
// toolkit's own form ("AAPL.csv.kQzRtA") stay: no one can tell them from a
// name a user chose.
//
// The lock file of a rewrite (SymbolLock) that a killed program left is
// removed the same way: a living rewrite holds its lock until it removes the
// file itself, and one that finds its file gone takes a new one.
//
// A temporary is removed only when no living process writes it: each save
// holds a lock on its temporary from its creation to its rename, and only a
// temporary whose lock the cleanup takes at once is removed (under that lock,
// and only if its name still leads to the file locked). This holds whatever
// path, link or temporary folder either program used; a killed program's
// lock is gone with it. A temporary the cleanup cannot open for reading
// (another user's) stays, since its lock cannot be tried.
//
// The single-instance check of the folder stays: a second instance on a
// folder the first cleaned at its start has nothing to remove there, and the
// saves of an earlier version, which take no lock, are spared when both run
// on the folder by the same path.
#pragma once

#include "VTools/SingleAppCheck.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace QVBexorData {

class StorageCleanup
{
public:
    // Whether `fileName` (a name, no folder) has the form of a save's
    // temporary (StoreSave::isTemporaryName).
    static bool isSaveTemporaryName(const QString &fileName);

    // Removes the regular files of `folder` (not of its subfolders) whose
    // names have that form, or that of a rewrite's lock file
    // (SymbolLock::isLockFileName), and whose lock no process holds; links,
    // folders, files in use and every other name are left alone. The names
    // removed.
    static QStringList removeSaveTemporaries(const QString &folder);

    // Takes the single-instance check of `folder` and, when no other
    // instance held it, removes the save temporaries in the folder. The
    // check is held while the returned object lives: keep it for the life
    // of the program.
    static std::unique_ptr<VTools::SingleAppCheck> claim(const QString &folder);

    // The key of the single-instance check of `folder`: one per folder, where
    // its links lead, so that programs working on different folders never
    // wait for each other.
    static QString instanceKey(const QString &folder);
};

} // namespace QVBexorData
