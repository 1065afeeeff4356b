#pragma once

#include "editor/launcher.h"

#include <vector>

// Notes every program the editor starts, and starts nothing.
class FakeLauncher : public Launcher {
public:
    struct Start {
        QString program;
        QStringList arguments;
        QString workingDirectory;
    };
    std::vector<Start> starts;

    void start(const QString &program, const QStringList &arguments, const QString &workingDirectory) override
    {
        starts.push_back({program, arguments, workingDirectory});
    }
};
