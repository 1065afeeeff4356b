/*
 * Checks lastlevel::afterSwitchTo, which is expected to tick and disable the box only for level
 * 32, leaving levels 1 to 31 unticked and enabled.
 */
#include "level/lastlevel.h"

#include <gtest/gtest.h>

TEST(LastLevel, OnlyLevel32IsTickedAndLocked)
{
    const struct {
        int level;
        bool ticked, enabled;
    } cases[] = {{1, false, true}, {16, false, true}, {31, false, true}, {32, true, false}};
    for (const auto &c : cases) {
        const lastlevel::Box box = lastlevel::afterSwitchTo(c.level);
        EXPECT_EQ(box.ticked, c.ticked) << c.level;
        EXPECT_EQ(box.enabled, c.enabled) << c.level;
    }
}
