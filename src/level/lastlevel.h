#pragma once

#include "level/levelrecord.h"

// The last-level rule of the level switch: the game's last level is always
// marked as such and the mark locked; on every other level the mark is free
// and keeps what the level holds.
namespace lastlevel {

struct Box {
    bool ticked; // forced on; otherwise the box keeps its tick
    bool enabled;
};

constexpr Box afterSwitchTo(int level)
{
    return level == levelrecord::kLevels ? Box{true, false} : Box{false, true};
}

} // namespace lastlevel
