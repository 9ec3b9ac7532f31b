// VTOOLS_ASSERT: the tool libraries' check of a broken precondition.
//
// A failed check is a programming error: it writes the source file, the line
// and the condition's own text to the standard error stream and aborts. Unlike
// the C library's assert it stays on in release builds, since the matrix and
// the cipher rely on it to stop before they read or write outside their
// storage.
#pragma once

namespace VTools {

[[noreturn]] void assertionFailed(const char *file, int line, const char *condition);

} // namespace VTools

#define VTOOLS_ASSERT(condition)                                                                   \
    ((condition) ? static_cast<void>(0)                                                            \
                 : ::VTools::assertionFailed(__FILE__, __LINE__, #condition))
