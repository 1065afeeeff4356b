#include "app/saveatexit.h"

#include <cstdlib>
#include <utility>

namespace {
// The save that an exit runs now; none outside the event loop.
const std::function<void()> *pending = nullptr;

void saveBeforeExit()
{
    if (const auto *save = std::exchange(pending, nullptr))
        (*save)();
}
} // namespace

SaveAtExit::SaveAtExit(std::function<void()> save) : save_(std::move(save))
{
    // Exit handlers and the destructors of statics run in the reverse order
    // of their registration: registered this late, the save runs while all
    // that start-up built is whole.
    static const bool registered = std::atexit(saveBeforeExit) == 0;
    if (registered)
        pending = &save_;
}

SaveAtExit::~SaveAtExit()
{
    if (pending == &save_)
        pending = nullptr;
}
