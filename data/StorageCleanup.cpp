#include "data/StorageCleanup.h"

#include "data/StoreSave.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>

namespace QVBexorData {

Q_LOGGING_CATEGORY(lcStorageCleanup, "orvanta.data.storagecleanup", QtWarningMsg)

bool StorageCleanup::isSaveTemporaryName(const QString &fileName)
{
    return StoreSave::isTemporaryName(fileName);
}

QStringList StorageCleanup::removeSaveTemporaries(const QString &folder)
{
    QStringList removed;
    const QFileInfoList entries =
        QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo &entry : entries) {
        // isFile() follows a link: a link is not ours whatever it points at.
        if (entry.isSymLink() || !entry.isFile() || !isSaveTemporaryName(entry.fileName()))
            continue;
        if (QFile::remove(entry.filePath())) {
            removed << entry.fileName();
            qCDebug(lcStorageCleanup) << "removed the leftover of an interrupted save"
                                      << entry.filePath();
        } else {
            qCWarning(lcStorageCleanup) << "cannot remove the leftover of an interrupted save"
                                        << entry.filePath();
        }
    }
    return removed;
}

std::unique_ptr<VTools::SingleAppCheck> StorageCleanup::claim(const QString &folder)
{
    auto check = std::make_unique<VTools::SingleAppCheck>(instanceKey(folder));
    if (!check->isRunning())
        removeSaveTemporaries(folder);
    return check;
}

QString StorageCleanup::instanceKey(const QString &folder)
{
    // The key names a local socket in the temporary folder: a hash of the
    // folder keeps it short and free of slashes.
    const QString path = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    const QByteArray hash = QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Sha1).toHex();
    return QStringLiteral("orvanta-storage-") + QString::fromLatin1(hash.left(16));
}

} // namespace QVBexorData
