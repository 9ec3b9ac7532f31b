// QVBexorData::Informator: functions over the quotes service and the store.
#pragma once

#include <QString>

namespace QVBexorData {

class Informator
{
public:
    // The quote storage folder: the support folder + "Storage/", ending with
    // "/". Not created here; writers create it when they first store a file.
    static QString storagePath();
};

} // namespace QVBexorData
