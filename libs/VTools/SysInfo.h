// VTools::SysInfo: a printable call stack of the running thread, from the C
// library's backtrace() and backtrace_symbols().
#pragma once

#include <QString>

namespace VTools {

class SysInfo
{
public:
    // Writes one line "<index> <symbol line>\n" per frame from `skip` on,
    // frame 0 being this function's own; a frame without a symbol line is
    // written as "<index> <no symbol> [<address>]". Collects `depth` frames,
    // or 100 when depth is 0 or negative; more than 100 are not kept. Writes
    // at most `size` bytes, each line zero-terminated, and stops at the first
    // line that does not fit whole (that line is cut at the buffer's end).
    static void stackTrace(char *buffer, unsigned long size, int depth, int skip);
    // The same as text, starting at this function's own frame (skip 0);
    // empty when nothing was written.
    static QString stackTrace(int depth, int skip);
};

} // namespace VTools
