#include "support/childprocess.h"
#include "support/programend.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

constexpr QFile::Permissions everyoneReads =
    QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther;
constexpr QFile::Permissions everyoneRuns = everyoneReads | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;

enum class Sudo { Missing, Agrees, Refuses };

// A folder of commands for scripts/install-deps: the real dpkg, dpkg-query
// and id, and, in place of sudo and apt-get, stand-ins that only note how
// they were called. A refusing sudo says why, as sudo does. In /tmp, which
// every user may pass, as the script runs unprivileged.
//
// `alsoInDpkg`, when given, is a package entry added to a copy of dpkg's
// database that the real dpkg-query then reads, so that states the machine
// has none of are read the way dpkg writes them.
class Commands {
public:
    Commands(Sudo sudo, const char *alsoInDpkg) : dir_(QStringLiteral("/tmp/qe-install-deps-XXXXXX"))
    {
        QFile::setPermissions(dir_.path(), everyoneRuns);
        for (const char *real : {"dpkg", "dpkg-query", "id"})
            QFile::link(QStandardPaths::findExecutable(real), dir_.filePath(real));
        QFile log(logPath());
        log.open(QIODevice::WriteOnly);
        log.setPermissions(everyoneReads | QFile::WriteOther);
        standIn("apt-get", "");
        if (sudo == Sudo::Agrees)
            standIn("sudo", "");
        if (sudo == Sudo::Refuses)
            standIn("sudo", "echo 'sudo: a password is required' >&2\nexit 1\n");
        environment_.insert("PATH", dir_.path());
        if (alsoInDpkg)
            copyDpkgDatabaseWith(alsoInDpkg);
    }
    QProcessEnvironment environment() const { return environment_; }
    QByteArray calls() const
    {
        QFile log(logPath());
        return log.open(QIODevice::ReadOnly) ? log.readAll() : QByteArray("(no log)");
    }

private:
    QString logPath() const { return dir_.filePath("calls"); }
    void standIn(const QString &name, const QString &thenDo) const
    {
        QFile command(dir_.filePath(name));
        command.open(QIODevice::WriteOnly);
        command.write(QString("#!/bin/sh\necho \"%1 $*\" >> '%2'\n%3").arg(name, logPath(), thenDo).toUtf8());
        command.setPermissions(everyoneRuns);
    }
    void copyDpkgDatabaseWith(const char *entry)
    {
        const QString admin = dir_.filePath("dpkg-database");
        QDir().mkdir(admin);
        QFile::setPermissions(admin, everyoneRuns);
        QFile real(QStringLiteral("/var/lib/dpkg/status"));
        QFile copy(admin + "/status");
        if (real.open(QIODevice::ReadOnly) && copy.open(QIODevice::WriteOnly))
            copy.write(real.readAll() + "\n" + entry);
        copy.setPermissions(everyoneReads);
        environment_.insert("DPKG_ADMINDIR", admin);
    }

    QTemporaryDir dir_;
    QProcessEnvironment environment_;
};

// Runs the script as a user that is not root, on the commands of `commands`
// only. It is read from standard input, as that user may not reach the
// folder it is kept in.
ProgramEnd runUnprivileged(const Commands &commands, const QStringList &extraPackages)
{
    QFile script(QStringLiteral(INSTALL_DEPS));
    if (!script.open(QIODevice::ReadOnly))
        return {};
    QProcess shell;
    shell.setProcessEnvironment(commands.environment());
    shell.setWorkingDirectory("/");
    shell.setChildProcessModifier([] {
        if (!becomeUnprivileged())
            ::_exit(125);
    });
    shell.start("/bin/sh", QStringList{"-s", "--"} + extraPackages);
    shell.write(script.readAll());
    shell.closeWriteChannel();
    return waitForEnd(shell);
}

// What dpkg keeps of a package removed but not purged: its configuration.
const char removedNotPurged[] = "Package: qe-removed-package\n"
                                "Status: deinstall ok config-files\n"
                                "Maintainer: nobody\n"
                                "Architecture: all\n"
                                "Version: 1.0\n"
                                "Conffiles:\n"
                                " /etc/qe-removed-package.conf 0123456789abcdef0123456789abcdef\n"
                                "Description: removed\n";

// A package installed for an architecture that is no machine's own.
const char installedForAnotherArchitecture[] = "Package: qe-foreign-package\n"
                                               "Status: install ok installed\n"
                                               "Maintainer: nobody\n"
                                               "Architecture: s390x\n"
                                               "Multi-Arch: same\n"
                                               "Version: 1.0\n"
                                               "Description: foreign\n";

// A package that the administrator keeps at its version: installed all the same.
const char held[] = "Package: qe-held-package\n"
                    "Status: hold ok installed\n"
                    "Maintainer: nobody\n"
                    "Architecture: all\n"
                    "Version: 1.0\n"
                    "Description: held\n";

} // namespace

// Root is needed only to install what is missing: with every package there,
// a designer runs it as themselves and it calls nothing; what is missing it
// installs through sudo, and without sudo, or with a sudo that refuses, it
// names what to install.
TEST(InstallDeps, NeedsRootOnlyForWhatIsMissing)
{
    const QByteArray installs = "sudo apt-get update\n"
                                "sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends ";
    const struct {
        const char *what;
        QStringList extra;
        Sudo sudo;
        const char *alsoInDpkg;
        int exitCode;
        QByteArray calls;
        QByteArray saysOnStandardError;
    } cases[] = {
        {"every package there", {}, Sudo::Agrees, nullptr, 0, "", ""},
        {"every package there, no sudo", {}, Sudo::Missing, nullptr, 0, "", ""},
        {"one missing", {"qe-no-such-package"}, Sudo::Agrees, nullptr, 0, installs + "qe-no-such-package\n", ""},
        {"one missing, no sudo", {"qe-no-such-package"}, Sudo::Missing, nullptr, 1, "", "missing: qe-no-such-package"},
        {"one missing, sudo refuses",
         {"qe-no-such-package"},
         Sudo::Refuses,
         nullptr,
         1,
         "sudo apt-get update\n",
         "missing: qe-no-such-package"},
        {"removed but not purged",
         {"qe-removed-package"},
         Sudo::Agrees,
         removedNotPurged,
         0,
         installs + "qe-removed-package\n",
         ""},
        {"held at its version", {"qe-held-package"}, Sudo::Agrees, held, 0, "", ""},
        {"installed only for another architecture",
         {"qe-foreign-package:s390x", "qe-foreign-package"},
         Sudo::Agrees,
         installedForAnotherArchitecture,
         0,
         installs + "qe-foreign-package\n",
         ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const Commands commands(c.sudo, c.alsoInDpkg);
        const ProgramEnd run = runUnprivileged(commands, c.extra);
        ASSERT_TRUE(run.finished) << "the script did not end";
        EXPECT_EQ(run.exitCode, c.exitCode) << run.standardError.toStdString();
        EXPECT_EQ(commands.calls().toStdString(), c.calls.toStdString());
        EXPECT_TRUE(run.standardError.contains(c.saysOnStandardError)) << run.standardError.toStdString();
    }
}
