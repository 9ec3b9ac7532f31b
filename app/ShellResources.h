// The shell's compiled-in resources: style sheet and its pictures, splash
// and window pictures, flags, and the sample storage (":/Storage/").
#pragma once

namespace Shell {

// Makes them reachable; call before the first read. Calling again costs nothing.
void initResources();

} // namespace Shell
