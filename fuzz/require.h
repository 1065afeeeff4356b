#pragma once

#include <cstdio>
#include <cstdlib>

// A property that must hold for every input. A broken one aborts, so that
// libFuzzer keeps the input as a finding like any crash.
inline void require(bool holds, const char *property)
{
    if (!holds) {
        std::fprintf(stderr, "Property broken: %s\n", property);
        std::abort();
    }
}
