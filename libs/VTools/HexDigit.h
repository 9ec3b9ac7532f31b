// VTools::hexDigit: the value of one hexadecimal digit, either case; -1 for
// any other character. Shared by the readers of escaped text (percent and
// quoted-printable encodings, the settings file's escapes).
#pragma once

namespace VTools {

inline int hexDigit(char c)
{
    return c >= '0' && c <= '9' ? c - '0'
         : c >= 'a' && c <= 'f' ? c - 'a' + 10
         : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                : -1;
}

} // namespace VTools
