#include "support/childprocess.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A folder of commands for scripts/install-deps: the real dpkg, dpkg-query
// (which dpkg -s runs) and id, and, in place of sudo and apt-get, stand-ins
// that only note how they were called. In /tmp, which every user may pass,
// as the script runs unprivileged.
class Commands {
public:
    explicit Commands(bool withSudo) : dir_(QStringLiteral("/tmp/qe-install-deps-XXXXXX"))
    {
        QFile::setPermissions(dir_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther
                                               | QFile::ExeOther | QFile::ReadGroup | QFile::ExeGroup);
        for (const char *real : {"dpkg", "dpkg-query", "id"})
            QFile::link(QStandardPaths::findExecutable(real), dir_.filePath(real));
        QFile log(logPath());
        log.open(QIODevice::WriteOnly);
        log.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther | QFile::WriteOther);
        standIn("apt-get");
        if (withSudo)
            standIn("sudo");
    }
    QString path() const { return dir_.path(); }
    QByteArray calls() const
    {
        QFile log(logPath());
        return log.open(QIODevice::ReadOnly) ? log.readAll() : QByteArray("(no log)");
    }

private:
    QString logPath() const { return dir_.filePath("calls"); }
    void standIn(const QString &name) const
    {
        QFile command(dir_.filePath(name));
        command.open(QIODevice::WriteOnly);
        command.write(QString("#!/bin/sh\necho \"%1 $*\" >> '%2'\n").arg(name, logPath()).toUtf8());
        command.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
    }

    QTemporaryDir dir_;
};

struct ScriptEnd {
    int exitCode = -1;
    QByteArray standardError;
};

// Runs the script as a user that is not root, on the commands of `commands`
// only. It is read from standard input, as that user may not reach the
// folder it is kept in.
ScriptEnd runUnprivileged(const Commands &commands, const QStringList &extraPackages)
{
    QFile script(QStringLiteral(INSTALL_DEPS));
    if (!script.open(QIODevice::ReadOnly))
        return {};
    QProcess shell;
    QProcessEnvironment environment;
    environment.insert("PATH", commands.path());
    shell.setProcessEnvironment(environment);
    shell.setWorkingDirectory("/");
    shell.setChildProcessModifier([] {
        if (!becomeUnprivileged())
            ::_exit(125);
    });
    shell.start("/bin/sh", QStringList{"-s", "--"} + extraPackages);
    shell.write(script.readAll());
    shell.closeWriteChannel();
    if (!shell.waitForFinished(20000) || shell.exitStatus() != QProcess::NormalExit)
        return {};
    return {shell.exitCode(), shell.readAllStandardError()};
}

} // namespace

// Root is needed only to install what is missing: with every package there,
// a designer runs it as themselves and it calls nothing; what is missing it
// installs through sudo, and without sudo it says what to do.
TEST(InstallDeps, NeedsRootOnlyForWhatIsMissing)
{
    const struct {
        const char *what;
        QStringList extra;
        bool withSudo;
        int exitCode;
        QByteArray calls;
        QByteArray saysOnStandardError;
    } cases[] = {
        {"every package there", {}, true, 0, "", ""},
        {"every package there, no sudo", {}, false, 0, "", ""},
        {"one missing",
         {"qe-no-such-package"},
         true,
         0,
         "sudo apt-get update\n"
         "sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends qe-no-such-package\n",
         ""},
        {"one missing, no sudo", {"qe-no-such-package"}, false, 1, "", "missing: qe-no-such-package"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const Commands commands(c.withSudo);
        const ScriptEnd run = runUnprivileged(commands, c.extra);
        EXPECT_EQ(run.exitCode, c.exitCode) << run.standardError.toStdString();
        EXPECT_EQ(commands.calls().toStdString(), c.calls.toStdString());
        EXPECT_TRUE(run.standardError.contains(c.saysOnStandardError)) << run.standardError.toStdString();
    }
}
