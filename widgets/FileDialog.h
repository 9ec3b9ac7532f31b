// QVWidgets::FileDialog: every choice of a file to open or save goes here.
//
// The static choosers have the argument lists and results of the toolkit's
// own. With a parent the toolkit's (non-native) dialog opens
// window-modally over the parent and is waited for in a local event loop, so
// the rest of the program keeps running; without a parent it runs
// application-modally. The choosers remember nothing: callers pass the
// remembered folder of the application object and hand the chosen path back.
// An empty folder stands for that remembered open or save folder (the save
// folder for a folder choice), and a relative path (a proposed file name)
// is taken within it, never within the process's current folder.
// An empty result means nothing was chosen. `selectedFilter` is never read
// nor written. Each chooser first asks ModalAnswers (the question is its
// caption; the answer a path, or a list of paths for several files).
#pragma once

#include <QFileDialog>
#include <QStringList>

namespace QVWidgets {

class FileDialog : public QFileDialog
{
    Q_OBJECT

public:
    FileDialog() = delete;

    static QString getOpenFileName(QWidget *parent = nullptr, const QString &caption = QString(),
                                   const QString &dir = QString(), const QString &filter = QString(),
                                   QString *selectedFilter = nullptr, Options options = Options());
    static QStringList getOpenFileNames(QWidget *parent = nullptr, const QString &caption = QString(),
                                        const QString &dir = QString(),
                                        const QString &filter = QString(),
                                        QString *selectedFilter = nullptr,
                                        Options options = Options());
    static QString getSaveFileName(QWidget *parent = nullptr, const QString &caption = QString(),
                                   const QString &dir = QString(), const QString &filter = QString(),
                                   QString *selectedFilter = nullptr, Options options = Options());

    static QString getExistingDirectory(QWidget *parent = nullptr, const QString &caption = QString(),
                                        const QString &dir = QString(), Options options = ShowDirsOnly);

    // A save choice that must end in `extension` (".ovsettings"): the
    // extension is added to the chosen name first, and only then is the user
    // asked whether an existing file of that full name may be replaced; "No"
    // opens the chooser again.
    static QString getSaveFileNameWithExtension(QWidget *parent, const QString &caption,
                                                const QString &dir, const QString &filter,
                                                const QString &extension);
    // True when `path` is free, or when the user agrees to replace the file
    // there (asked as a Yes/No question under `caption`).
    static bool confirmReplace(QWidget *parent, const QString &caption, const QString &path);

private:
    static QStringList choose(QWidget *parent, const QString &caption, const QString &dir,
                              const QString &filter, Options options, FileMode mode, bool save);
};

} // namespace QVWidgets
