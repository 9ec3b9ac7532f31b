// QVBexorBrowser::SymbolListFile: reads and writes symbol list files.
//
// A symbol list is one line of symbols joined by ";", with no header, no
// separator after the last symbol and no line end; a list without symbols
// is an empty file. The browser saves its rows in this form ("*.sym" files
// the user names, and "lastknown.sym" in the support folder on quit).
//
// Reading splits the whole file at every ";": empty parts stay (a trailing
// ";" gives one more, empty entry; an empty file gives one empty entry) and
// nothing is trimmed or changed in case; a NUL byte stays inside its entry.
// The entries are not checked here: whoever turns one into a file name
// passes it through QVBexorData::SymbolCheck first, and an entry it refuses
// is kept for the next write of the list rather than dropped (see split()). Text is UTF-8 both ways, so a list
// written here reads back unchanged; plain ASCII lists read the same in any
// of the usual encodings.
//
// Writing goes through QSaveFile: a failed write leaves the old file whole
// and says why.
#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <QStringList>

namespace QVBexorBrowser {

class SymbolListFile
{
    Q_DECLARE_TR_FUNCTIONS(QVBexorBrowser::SymbolListFile)

public:
    // The extension of symbol list files, and the chooser's filter.
    static QString extension() { return QStringLiteral(".sym"); }
    static QString filter() { return QStringLiteral("*.sym"); }

    static QStringList parse(const QByteArray &bytes);
    static QByteArray format(const QStringList &symbols);

    // The entries of a list read: `usable` those that pass the symbol check,
    // `refused` the others (empty entries are neither: they name nothing and
    // are dropped). A list is written back as its rows and then `refused`,
    // so no entry is lost because the list could not show it.
    static void split(const QStringList &entries, QStringList *usable, QStringList *refused);
    // `entry` in double quotes, control characters written "\x00", for a
    // message to the user.
    static QString printable(const QString &entry);

    // `name` with ".sym" appended unless it already ends so (compared
    // case-sensitively: "LIST.SYM" becomes "LIST.SYM.sym").
    static QString withExtension(const QString &name);

    // False, with the reason in `error`, when the file cannot be read.
    static bool read(const QString &path, QStringList *symbols, QString *error = nullptr);
    // False, with the reason in `error`, when the file could not be written
    // whole; the old file is then unchanged.
    static bool write(const QString &path, const QStringList &symbols, QString *error = nullptr);
};

} // namespace QVBexorBrowser
