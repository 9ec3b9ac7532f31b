// VTools::VStandardPaths: the standard folders by the toolkit's numbering of
// locations (0 the desktop, 8 the home folder, ...), each as a one-entry list.
// Lives with the widgets because only the screen tools ask for it.
#pragma once

#include <QStringList>

namespace VTools {

class VStandardPaths
{
public:
    VStandardPaths() = delete;
    // Empty for a code outside the toolkit's list.
    static QStringList standardLocation(int code);
};

} // namespace VTools
