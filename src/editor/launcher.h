#pragma once

#include <QString>
#include <QStringList>

// Every program the editor starts goes through this one interface, so the
// window can be driven without starting anything.
class Launcher {
public:
    virtual ~Launcher() = default;
    // Starts `program` with `arguments` in `workingDirectory` and returns at
    // once; the editor keeps nothing of the started program.
    virtual void start(const QString &program, const QStringList &arguments, const QString &workingDirectory) = 0;
};
