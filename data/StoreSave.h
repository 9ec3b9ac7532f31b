// QVBexorData::StoreSave: writes a file of the store whole or not at all,
// under a temporary name that only this program writes.
//
// It is used as QSaveFile is: open(WriteOnly), write, then commit(). The
// bytes go to a new file beside the target, which commit() syncs to disk and
// renames over the target; until then the old file is untouched, and a save
// that fails or is cancelled removes its temporary and leaves the old file as
// it was. A target that exists keeps its permissions; a link is followed,
// and the file it leads to is replaced. errorString() tells why a step
// failed: for a failed write, sync or close, the system's reason (errno) at
// that very call, so a disk that fills part way through says "No space left
// on device", and one past the file-size limit "File too large" (the save
// keeps SIGXFSZ from ending the program: see open()).
//
// Each write() goes to the file at once, without a buffer of its own: write
// in blocks, not in lines.
//
// The temporary is named ".orvanta-save-" + sixteen lower-case hexadecimal
// digits + ".tmp" ("~/.../Storage/.orvanta-save-3f09a1c2b4d5e6f7.tmp"): hidden,
// not a "*.csv" name, and of a form no one gives a copy of their own. A
// program killed between the two steps leaves such a file, and
// isTemporaryName() is how start-up tells it from every file a user may keep
// in the folder (StorageCleanup).
//
// From its creation until it is renamed or removed, the temporary carries an
// exclusive flock(2) lock, held by the save's own open file: the mark that a
// living process still writes it, whatever path, link or temporary folder
// either side used. The cleanup removes only temporaries whose lock it takes
// at once, and a killed program's lock goes with it. A cleanup may take the
// lock in the moment between the temporary's creation and its locking; it
// then removes the name, and open() notices and makes another. A temporary
// that something else removed or replaced is never renamed: commit() fails.
#pragma once

#include <QIODevice>
#include <QString>

namespace QVBexorData {

class StoreSave : public QIODevice
{
    Q_OBJECT

public:
    explicit StoreSave(const QString &fileName, QObject *parent = nullptr);
    // Removes the temporary of a save that was not committed.
    ~StoreSave() override;

    // The target's name, as given.
    QString fileName() const { return m_strFileName; }

    // Creates the temporary. Only WriteOnly (with Text or Truncate, which
    // change nothing) is taken. SIGXFSZ, unless the program handles it, is
    // ignored from here on, so that a write past the file-size limit fails
    // instead of killing the program.
    bool open(OpenMode mode) override;
    // Syncs the temporary and renames it over the target; on failure removes
    // it and keeps the old file. Closes the device.
    bool commit();
    // Makes the coming commit() fail (and remove the temporary), as after a
    // failed write.
    void cancelWriting();

    bool isSequential() const override { return true; }

    // Whether `fileName` (a name, no folder) is that of a save's temporary.
    static bool isTemporaryName(const QString &fileName);
    // Whether `fileName` is `prefix`, `digits` lower-case hexadecimal digits
    // and `suffix`, and nothing else: the form of the names that only the
    // program's saves and rewrite locks give their files.
    static bool hasMarkedForm(const QString &fileName, QLatin1String prefix, int digits, QLatin1String suffix);
    // Whether `path` (encoded for the file system), not followed if it is a
    // link, is the file `device`/`inode`: a temporary's name still leads to
    // the file whose lock is held.
    static bool names(const QByteArray &path, quint64 device, quint64 inode);

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *data, qint64 size) override;

private:
    // A save ends with commit() or cancelWriting(), never with close().
    void close() override;
    void fail(const QString &why);
    // Whether the temporary's name still leads to the file this save made.
    bool ownsTemporaryName() const;
    void discard();

    QString m_strFileName;
    // The file the temporary replaces: the target, or where its links lead.
    QString m_strFinalName;
    QString m_strTemporary;
    // The temporary's descriptor, which holds its lock, and its identity.
    int m_fd = -1;
    quint64 m_device = 0;
    quint64 m_inode = 0;
    bool m_bFailed = false;
};

} // namespace QVBexorData
