#pragma once

#include <cstdint>

// Termination signals that arrive together are one request: a terminal's
// hangup comes from the kernel and again from the shell, a session's end as
// SIGTERM, then SIGHUP. Only one that comes later, while the program still
// runs (a saving that hangs), ends it, as a second Ctrl+C is meant to.
//
// Times are milliseconds of the monotonic clock in 32 bits, which a signal
// handler can keep on every architecture Debian builds Qt for. They wrap
// every 49 days; their wrapping difference does not.
namespace onerequest {

constexpr std::uint32_t kSpanMs = 2000;
// No signal yet: a first signal at that very millisecond is stamped 1.
constexpr std::uint32_t kNone = 0;

constexpr std::uint32_t stamp(std::uint32_t nowMs)
{
    return nowMs == kNone ? kNone + 1 : nowMs;
}

// Whether a signal at `nowMs` belongs to the request that began at `firstMs`.
constexpr bool sameRequest(std::uint32_t firstMs, std::uint32_t nowMs)
{
    return std::uint32_t(nowMs - firstMs) <= kSpanMs;
}

} // namespace onerequest
