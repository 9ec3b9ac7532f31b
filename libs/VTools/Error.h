// VTools::Error: the program's one exception type, a message thrown by value.
//
// The only place that throws it is the dereference of an empty handle
// ("Null handle"); code that can meet an empty handle tests isNull() first.
#pragma once

#include "VTools/VString.h"

namespace VTools {

class Error
{
public:
    explicit Error(const char *text) : m_strMessage(text) {}
    explicit Error(const VString &text) : m_strMessage(text) {}

    const VString &message() const { return m_strMessage; }

private:
    VString m_strMessage;
};

} // namespace VTools
