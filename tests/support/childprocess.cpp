/*
 * Process helpers for tests that fork or leave root.
 */
#include "support/childprocess.h"

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

int runInChild(const std::function<int()> &work)
{
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(work());
    int status = -1;
    if (child > 0)
        ::waitpid(child, &status, 0);
    return status;
}

bool becomeUnprivileged(std::initializer_list<gid_t> groups)
{
    if (::geteuid() != 0)
        return true;
    // Groups, then group, then user: once setuid has left root, the other two calls would be
    // refused.
    return ::setgroups(groups.size(), groups.begin()) == 0 && ::setgid(kUnprivilegedId) == 0 && ::setuid(kUnprivilegedId) == 0;
}
