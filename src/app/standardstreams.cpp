#include "app/standardstreams.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

void openMissingStandardStreams()
{
    // A new descriptor takes the lowest free number: the missing one, as those
    // below it are open by then.
    for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd)
        if (::fcntl(fd, F_GETFD) == -1 && errno == EBADF && ::open("/dev/null", O_RDWR) != fd)
            return; // no /dev/null to put there
}
