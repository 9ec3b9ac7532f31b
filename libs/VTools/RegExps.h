// VTools::RegExps: regular expressions shared by the program's input fields.
#pragma once

#include <QRegExp>

namespace VTools {

class RegExps
{
public:
    // A plain e-mail address: a local part of letters, digits, '_', '-' and
    // '.', '@', a host of the same characters, '.', and an ending of 2 to 4
    // letters or 1 to 3 digits. Case-sensitive; fields use exactMatch().
    static QRegExp email();
};

} // namespace VTools
