#pragma once

#include "editor/launcher.h"

// Starts programs as detached processes: an argument list, never a shell line.
class ProcessLauncher : public Launcher {
public:
    void start(const QString &program, const QStringList &arguments, const QString &workingDirectory) override;
};
