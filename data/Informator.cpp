#include "data/Informator.h"

#include "VTools/UserFolders.h"

namespace QVBexorData {

QString Informator::storagePath()
{
    return VTools::UserFolders::supportDirectory() + QStringLiteral("Storage/");
}

} // namespace QVBexorData
