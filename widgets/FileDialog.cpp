/*
 * Sends every file and folder choice through one private chooser. The chooser returns a ready
 * answer from ModalAnswers when it has one; otherwise it opens a non-native QFileDialog in the
 * remembered folder and waits for it. The public getters set the file mode and the accept mode.
 * Those that want one path keep the first of the selection. getSaveFileNameWithExtension turns off
 * the dialog's own overwrite question and asks confirmReplace after adding the extension, looping
 * until a name is accepted or the chooser is cancelled.
 */
#include "widgets/FileDialog.h"

#include "widgets/App.h"
#include "widgets/MessageBox.h"
#include "widgets/ModalAnswers.h"

#include <QDir>
#include <QEventLoop>
#include <QFileInfo>

namespace QVWidgets {

namespace {

// The folder a chooser starts in when its caller names none, or names a
// file or folder relative to it: the remembered open or save folder, which
// is the work folder until the user picks another. The process's current
// folder (wherever the program was started from) never is.
QString rememberedFolder(bool save)
{
    // Without the program's App instance, for example under a plain QCoreApplication, the work
    // directory is used for both kinds of choice.
    if (auto *app = qobject_cast<App *>(QCoreApplication::instance()))
        return save ? app->saveDirPath() : app->openDirPath();
    return App::workDirectory();
}

QString startPath(const QString &dir, bool save)
{
    // An absolute path is used as given. An empty one becomes the remembered folder, and a
    // relative one such as "prices.csv" becomes that folder's "prices.csv".
    if (!dir.isEmpty() && !QDir::isRelativePath(dir))
        return dir;
    const QString folder = rememberedFolder(save);
    return dir.isEmpty() ? folder : QDir(folder).filePath(dir);
}

} // namespace

QStringList FileDialog::choose(QWidget *parent, const QString &caption, const QString &dir,
                               const QString &filter, Options options, FileMode mode, bool save)
{
    QVariant answer;
    // The caption is the key of the ready answer. Empty entries are removed, so an empty answer
    // reads as nothing chosen, like a cancelled dialog.
    if (ModalAnswers::take(caption, &answer)) {
        QStringList chosen = answer.toStringList();
        chosen.removeAll(QString());
        return chosen;
    }

    // The dialog splits the filter at ";;" itself; a directory argument that
    // ends in a file name opens its folder with that name proposed.
    QFileDialog dialog(parent, caption, startPath(dir, save || mode == Directory), filter);
    dialog.setFileMode(mode);
    if (save)
        dialog.setAcceptMode(QFileDialog::AcceptSave);
    // The non-native flag is added to whatever the caller passes, so caller options cannot bring
    // back the native dialog.
    dialog.setOptions(options | QFileDialog::DontUseNativeDialog);

    int result = QDialog::Rejected;
    if (parent) {
        // open() returns at once. The loop is connected before it runs, and finished can only
        // arrive while it runs, so result() is read only after the dialog has closed.
        dialog.open();
        QEventLoop loop;
        connect(&dialog, &QDialog::finished, &loop, &QEventLoop::quit);
        loop.exec();
        result = dialog.result();
    } else {
        // Without a parent there is no window to be modal to, so the dialog blocks the whole
        // application through exec().
        dialog.setWindowModality(Qt::ApplicationModal);
        result = dialog.exec();
    }
    // Every result other than Accepted gives an empty list, which the getters turn into an empty
    // string.
    if (result != QDialog::Accepted)
        return QStringList();
    return dialog.selectedFiles();
}

QString FileDialog::getOpenFileName(QWidget *parent, const QString &caption, const QString &dir,
                                    const QString &filter, QString *, Options options)
{
    const QStringList files = choose(parent, caption, dir, filter, options, ExistingFile, false);
    return files.isEmpty() ? QString() : files.first();
}

QStringList FileDialog::getOpenFileNames(QWidget *parent, const QString &caption,
                                         const QString &dir, const QString &filter, QString *,
                                         Options options)
{
    return choose(parent, caption, dir, filter, options, ExistingFiles, false);
}

QString FileDialog::getSaveFileName(QWidget *parent, const QString &caption, const QString &dir,
                                    const QString &filter, QString *, Options options)
{
    const QStringList files = choose(parent, caption, dir, filter, options, AnyFile, true);
    return files.isEmpty() ? QString() : files.first();
}

QString FileDialog::getExistingDirectory(QWidget *parent, const QString &caption, const QString &dir,
                                         Options options)
{
    const QStringList folders = choose(parent, caption, dir, QString(), options, Directory, false);
    return folders.isEmpty() ? QString() : folders.first();
}

QString FileDialog::getSaveFileNameWithExtension(QWidget *parent, const QString &caption,
                                                 const QString &dir, const QString &filter,
                                                 const QString &extension)
{
    QString start = dir;
    for (;;) {
        // DontConfirmOverwrite keeps the dialog from asking about the name as typed, before the
        // extension is added.
        QString path = getSaveFileName(parent, caption, start, filter, nullptr, DontConfirmOverwrite);
        if (path.isEmpty())
            return QString();
        // The check is case-sensitive. "setup" becomes "setup.ovsettings", and "A.OVSETTINGS" also
        // gets ".ovsettings" appended.
        if (!path.endsWith(extension))
            path += extension;
        if (confirmReplace(parent, caption, path))
            return path;
        // After a "No", the chooser reopens at the full path, so the same name is proposed again
        // in its folder.
        start = path;
    }
}

bool FileDialog::confirmReplace(QWidget *parent, const QString &caption, const QString &path)
{
    // A path that does not exist is free without a question.
    if (!QFileInfo::exists(path))
        return true;
    // No is the default button, so pressing Enter keeps the existing file.
    const int answer = MessageBox::question(
        parent, caption, tr("%1 already exists.\nDo you want to replace it?").arg(QFileInfo(path).fileName()),
        MessageBox::Yes | MessageBox::No, MessageBox::No);
    return answer == MessageBox::Yes;
}

} // namespace QVWidgets
