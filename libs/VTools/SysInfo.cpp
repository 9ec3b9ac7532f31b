/*
 * Takes return addresses with backtrace() into a stack array, turns them into text with
 * backtrace_symbols() and writes one line per frame into the caller's buffer with snprintf. The
 * QString form supplies a zeroed stack buffer. It adds one to skip so that its own frame is left
 * out.
 */
#include "VTools/SysInfo.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <execinfo.h>

namespace VTools {

namespace {
constexpr int kMaxFrames = 100;
constexpr int kTextBufferSize = 12800;
} // namespace

// Kept out of line: the frame counts depend on each form having its own
// frame.
__attribute__((noinline)) void SysInfo::stackTrace(char *buffer, unsigned long size, int depth,
                                                   int skip)
{
    if (!buffer || size == 0)
        return;
    if (depth <= 0 || depth > kMaxFrames)
        depth = kMaxFrames;
    skip = std::max(skip, 0);

    // The clamp above keeps depth at or below this array's size, so backtrace() cannot write past
    // it.
    void *addresses[kMaxFrames];
    const int frames = backtrace(addresses, depth);
    // Returns with the buffer untouched, which is why the QString form zeroes its first byte
    // before the call.
    if (frames <= skip)
        return;
    char **symbols = backtrace_symbols(addresses, frames);
    if (!symbols)
        return;

    unsigned long used = 0;
    for (int i = skip; i < frames && used < size; ++i) {
        const unsigned long room = size - used;
        const int length = symbols[i]
                               ? std::snprintf(buffer + used, room, "%d %s\n", i, symbols[i])
                               : std::snprintf(buffer + used, room, "%d <no symbol> [%p]\n", i,
                                               addresses[i]);
        // snprintf reports the full length it wanted. With room 10 and a 15-character line, it
        // writes 9 characters and a zero, then the loop stops.
        if (length < 0 || static_cast<unsigned long>(length) >= room)
            break; // cut at the buffer's end, zero-terminated
        used += static_cast<unsigned long>(length);
    }
    // backtrace_symbols returns one allocated block holding the pointer array and its strings, so
    // one free releases it all.
    std::free(symbols);
}

__attribute__((noinline)) QString SysInfo::stackTrace(int depth, int skip)
{
    char buffer[kTextBufferSize];
    buffer[0] = '\0';
    // One byte short of the array, and one more frame skipped for this function itself.
    stackTrace(buffer, kTextBufferSize - 1, depth, std::max(skip, 0) + 1);
    return QString::fromLatin1(buffer);
}

} // namespace VTools
