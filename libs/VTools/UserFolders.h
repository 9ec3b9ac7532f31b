// VTools::UserFolders: the per-user folders of the program and file copying.
//
// Each folder is a standard location of the desktop followed by the
// application name and a slash, so callers append file names directly
// (supportDirectory() + "settings.plist"). A folder is created, with its
// missing parents, on every call that finds it absent; it is returned even
// when it could not be created, and the caller's later file operation fails
// there and reports.
//
//   support   <data home>/<app>/      settings, Storage/, Templates/, scripts
//   work      <documents>/<app>/      where file choosers start
//   caches, pictures, music, movies, downloads: the matching locations
#pragma once

#include <QString>

namespace VTools {

class UserFolders
{
public:
    static QString supportDirectory();
    static QString workDirectory();
    static QString cachesDirectory();
    static QString picturesDirectory();
    static QString musicDirectory();
    static QString moviesDirectory();
    static QString downloadsDirectory();

    // Creates `path` with all missing parents; true when it exists afterwards.
    static bool ensureDirExists(const QString &path);

    // Copies `source` (a file or a resource path) into `folder` under
    // `newName`, or under the source's own name when `newName` is empty.
    // An existing target is never overwritten: that counts as success. The
    // target is written under a temporary name and renamed into place, so a
    // failed copy leaves no partial file. False when the source cannot be
    // read or the target cannot be written whole.
    static bool copyTo(const QString &source, const QString &folder, const QString &newName);
};

} // namespace VTools
