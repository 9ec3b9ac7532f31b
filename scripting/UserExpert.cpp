// The script expert; see UserExpert.h.

#include "scripting/UserExpert.h"

#include "widgets/App.h"

namespace QVBexorView {

UserExpert::UserExpert(QObject *parent) : UserIndicator(parent) {}

// Returns the experts folder, the same for every expert.
QString UserExpert::location() const
{
    return expertsLocation();
}

QString UserExpert::expertsLocation()
{
    // No separator is inserted between the support directory and the folder name.
    return QVWidgets::App::supportDirectory() + QStringLiteral("UserExperts");
}

} // namespace QVBexorView
