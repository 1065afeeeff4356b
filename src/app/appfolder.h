#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// The application folder is the folder of the running program. The editor
// works on it only when its name is known exactly: a name that does not
// survive decoding, or a data file that the system could not open for its
// length, would send reads and writes to another place or lose them.
namespace appfolder {

struct Decision {
    QString folder; // as far as it is known; empty when nothing is
    bool usable = false;
};

// `executable` is the program's own path as raw bytes, or nothing when it
// could not be read; `pathMax` counts the terminating zero, as PATH_MAX does.
Decision decide(const std::optional<QByteArray> &executable, int pathMax);

// The raw bytes of the running program's path, or nothing when the system
// cannot give them whole (a path too long, no /proc).
std::optional<QByteArray> runningExecutable();

} // namespace appfolder
