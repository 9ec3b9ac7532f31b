// The deadline of long computations; see Deadline.h.

#include "indicators/Deadline.h"

#include <atomic>

namespace QVBexorView {

namespace {

// Installed once at start-up and read from any thread.
std::atomic<Deadline::Hook> s_hook{nullptr};

} // namespace

const char *Deadline::Passed::what() const noexcept
{
    return "the script's time ran out";
}

void Deadline::install(Hook hook)
{
    s_hook.store(hook, std::memory_order_release);
}

void Deadline::check()
{
    const Hook hook = s_hook.load(std::memory_order_acquire);
    if (hook && hook())
        throw Passed();
}

} // namespace QVBexorView
