// QVBexorView::UserTemplates: the folder of the user's chart templates.
//
// A user template is known by its name alone and kept as the file
// <name>.tt in the folder "Templates/" of the support folder. This class
// lists, checks and deletes them without a work area, so that the tool
// bar's templates menu can be built before any work area is shown; writing
// and reading a template's content stay with the work area.
//
// A name is what the user typed, with trailing ".tt" dropped ("Week.tt",
// "Week.tt.tt" and "Week" are one template; "a.tt.b" stays as it is).
// Since it becomes a file name, a name holding "/", "\", "..", or a
// control character is refused; so is a name that is empty once the
// suffixes are dropped.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

namespace QVBexorView {

class UserTemplates
{
    Q_DECLARE_TR_FUNCTIONS(UserTemplates)

public:
    UserTemplates() = delete;

    // The support folder + "Templates/", created when missing.
    static QString directory();
    // The names of the "*.tt" files of the folder, sorted ignoring case.
    static QStringList names();
    // The name as stored: without any trailing ".tt".
    static QString normalized(const QString &name);
    // Empty when `name` can name a template, else the reason, for the user.
    static QString checkName(const QString &name);
    // The file of a checked name.
    static QString filePath(const QString &name);
    // Deletes the template's file; false with the reason when it was there
    // and could not be deleted. A name without file is nothing to delete.
    static bool remove(const QString &name, QString *error = nullptr);
};

} // namespace QVBexorView
