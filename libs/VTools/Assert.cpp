/*
 * Reports a failed VTOOLS_ASSERT on the standard error stream, then aborts the process.
 */
#include "VTools/Assert.h"

#include <cstdlib>
#include <iostream>

namespace VTools {

void assertionFailed(const char *file, int line, const char *condition)
{
    std::cerr << file << ':' << line << ": Assertion `" << condition << "' failed." << std::endl;
    std::abort();
}

} // namespace VTools
