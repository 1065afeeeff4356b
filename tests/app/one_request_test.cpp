#include "app/onerequest.h"

#include <cstdint>
#include <gtest/gtest.h>

// Signals within 2 s of the first are one request, also where the 32-bit
// milliseconds of the clock wrap between them (every 49 days).
TEST(OneRequest, SignalsWithinTwoSecondsOfTheFirst)
{
    constexpr std::uint32_t kLast = UINT32_MAX;
    const struct {
        std::uint32_t first;
        std::uint32_t now;
        bool same;
    } cases[] = {
        {1000, 1000, true},
        {1000, 3000, true},
        {1000, 3001, false},
        {1000, 999'000, false},
        {kLast - 999, 1000, true}, // 2000 ms across the wrap
        {kLast - 999, 1001, false},
        {kLast, kLast, true},
        {onerequest::stamp(0), 2001, true}, // stamped 1, no signal yet being 0
        {onerequest::stamp(0), 2002, false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(onerequest::sameRequest(c.first, c.now), c.same) << c.first << " then " << c.now;
    EXPECT_NE(onerequest::stamp(0), onerequest::kNone);
    EXPECT_EQ(onerequest::stamp(kLast), kLast);
}
