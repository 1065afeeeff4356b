#pragma once

#include <functional>
#include <initializer_list>
#include <sys/types.h>

// Runs `work` in a forked copy of this process and returns how the copy
// ended, as waitpid tells: its exit status is what `work` returns.
int runInChild(const std::function<int()> &work);

// In a child: leaves root for the user "nobody", whom permissions bind as
// they bind a designer, a member of `groups` besides its own. Nothing to do
// for any other user. False on failure.
bool becomeUnprivileged(std::initializer_list<gid_t> groups = {});

// The user that becomeUnprivileged becomes.
constexpr unsigned kUnprivilegedId = 65534;
