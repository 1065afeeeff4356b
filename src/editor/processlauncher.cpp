#include "editor/processlauncher.h"

#include <QProcess>

void ProcessLauncher::start(const QString &program, const QStringList &arguments, const QString &workingDirectory)
{
    // What the start reports is of no use: the editor never waits for the program.
    QProcess::startDetached(program, arguments, workingDirectory);
}
