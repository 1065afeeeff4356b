/*
 * Checks that tilecode::standardCode maps each code and its inverse (code plus 128) onto 0–63, and
 * gives -1 for 64–127, 192–255 and codes outside 0–255.
 */
#include "level/tilecodes.h"

#include <gtest/gtest.h>

TEST(TileCodes, StandardCodeFoldsInverseCodesAndRejectsCodesWithoutTile)
{
    const struct {
        int code, standard;
    } cases[] = {
        {0, 0}, {63, 63}, {128, 0}, {140, 12}, {191, 63},
        {64, -1}, {127, -1}, {192, -1}, {255, -1}, {-1, -1}, {319, -1},
    };
    for (const auto &c : cases)
        EXPECT_EQ(tilecode::standardCode(c.code), c.standard) << c.code;
}
