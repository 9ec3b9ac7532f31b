// The store the browser's tests start from: files of the bundled sample
// storage (resources/storage/) copied, writable, into the test's storage
// folder, as the program's first start leaves them.
#pragma once

#include "data/Informator.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>

namespace SampleStore {

inline QString storage()
{
    return QVBexorData::Informator::storagePath();
}

// Puts the sample file `name` into the storage folder as `as` (the same
// name when empty), replacing what is there; false when it could not.
inline bool put(const QString &name, const QString &as = QString())
{
    const QString target = storage() + (as.isEmpty() ? name : as);
    QDir().mkpath(storage());
    QFile::remove(target);
    return QFile::copy(TestSupport::sourcePath(QStringLiteral("resources/storage/") + name), target)
           && QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
}

} // namespace SampleStore
