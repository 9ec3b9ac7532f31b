// VTools::WholeFile: writes a file whole or not at all.
//
// write() replaces a file with new bytes only once every byte is on disk:
// the bytes go to a temporary beside the file (QSaveFile), straight to its
// descriptor and checked call by call, are synced, and only then renamed
// over the old file. A write the file system takes only in part (a full
// disk, the file-size limit of `ulimit -f`), a failed sync or rename leaves
// the old file as it was, removes the temporary and says why in the
// system's own words ("No space left on device", "File too large").
//
// QSaveFile alone is not enough: its buffer is emptied by commit(), which in
// Qt 5 renames the file even when that last write was taken only in part.
// Writers that stream (text streams, image and document writers) write into
// memory first and hand the bytes here.
//
// writeAll() and surviveFileSizeLimit() are the two low-level steps, shared
// with the store's own save.
#pragma once

#include <QByteArray>
#include <QString>

namespace VTools {

class WholeFile
{
public:
    // Writes `bytes` as the whole file `path`. False, with the reason in
    // `error`, when the old file (if any) was kept.
    static bool write(const QString &path, const QByteArray &bytes, QString *error = nullptr);

    // Writes all `size` bytes to the descriptor `fd`, going on after
    // partial writes and interruptions. False with the system's reason
    // (errno) in `error` when the file takes no more.
    static bool writeAll(int fd, const char *data, qint64 size, int *error);

    // A write past the file-size limit would end the program by SIGXFSZ,
    // without a word and with a temporary left behind. Ignored, the signal
    // leaves the write to fail with "File too large", which is reported
    // like any other reason. A handler the program set stays.
    static void surviveFileSizeLimit();
};

} // namespace VTools
