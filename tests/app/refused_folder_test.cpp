#include "support/programend.h"
#include "app/relativefolders.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <climits>
#include <functional>
#include <gtest/gtest.h>
#include <unistd.h>

using relativefolders::Folder;

namespace {

const QByteArray kProgram = "qe";
// Where a program that lost its own folder would work: the root.
const QStringList kRootDataFiles = {"/ETAPY/QETAP.1", "/PLIKI/QE1.DTA"};

void makeDataFolders(const Folder &app)
{
    for (const char *folder : {"PLIKI/PALETY", "ETAPY", "OBIEKTY/KIV_EXPORT"})
        app.makePath(folder);
}

struct AppFolder {
    Folder folder;
    QByteArray path;
};

// Folders nested below `parent` until the innermost one's path is exactly
// `length` bytes long.
AppFolder makeNested(const Folder &parent, const QByteArray &parentPath, int length)
{
    AppFolder nested{Folder(dup(parent.fd())), parentPath};
    while (nested.path.size() < length) {
        const int room = length - nested.path.size() - 1;
        // Never leave a single byte, which could not hold a further "/" and name.
        const int name = room > 200 && room - 200 < 2 ? 150 : std::min(200, room);
        nested.folder = nested.folder.make(QByteArray(name, 'd'));
        nested.path += '/' + QByteArray(name, 'd');
    }
    return nested;
}

struct Case {
    const char *name;
    // Makes the application folder below the test's root; gives it and the
    // folder that the refusal names.
    std::function<std::pair<Folder, QString>(const Folder &root, const QByteArray &rootPath)> make;
};

void PrintTo(const Case &c, std::ostream *out)
{
    *out << c.name;
}

const Case kCases[] = {
    {"NameNotUtf8",
     [](const Folder &root, const QByteArray &rootPath) {
         const QByteArray name = "bad\xff\xfename";
         // Decoding the name lossily leads here, and Qt's own lookup of the
         // program's folder accepts it when it holds a program of that name.
         const Folder lossy = root.make(QFile::encodeName(QFile::decodeName(name)));
         makeDataFolders(lossy);
         lossy.copyIn(QE_EXECUTABLE, kProgram);
         return std::make_pair(root.make(name), QFile::decodeName(rootPath + '/' + name));
     }},
    {"PathLongerThanTheSystemAllows",
     [](const Folder &root, const QByteArray &rootPath) {
         return std::make_pair(makeNested(root, rootPath, PATH_MAX + 100).folder, QString());
     }},
    {"ProgramPathFitsButDataFilePathsDoNot",
     [](const Folder &root, const QByteArray &rootPath) {
         AppFolder app = makeNested(root, rootPath, PATH_MAX - 30);
         return std::make_pair(std::move(app.folder), QFile::decodeName(app.path));
     }},
};

// Where the program is started: without a screen, or with no display at all.
enum class Display { Offscreen, None };

// Starts the program in `app` by a relative path, as a user in that folder
// would, and gives the test's own working folder back at once.
ProgramEnd runIn(const Folder &app, Display display)
{
    const Folder here = Folder::open(".");
    EXPECT_EQ(fchdir(app.fd()), 0);
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("DISPLAY");
    environment.remove("WAYLAND_DISPLAY");
    if (display == Display::Offscreen)
        environment.insert("QT_QPA_PLATFORM", "offscreen");
    else
        environment.remove("QT_QPA_PLATFORM");
    process.setProcessEnvironment(environment);
    process.start("./" + QString::fromLatin1(kProgram), {});
    const bool started = process.waitForStarted();
    EXPECT_EQ(fchdir(here.fd()), 0);
    EXPECT_TRUE(started) << process.errorString().toStdString();
    if (!started)
        return {};
    return waitForEnd(process);
}

class RefusedFolder : public ::testing::TestWithParam<Case> {
protected:
    void TearDown() override { root.clear(); }

    QTemporaryDir temporary;
    // Canonical, as the system names the program's own folder.
    QByteArray rootPath = QFile::encodeName(QFileInfo(temporary.path()).canonicalFilePath());
    Folder root = Folder::open(rootPath);
};

} // namespace

TEST_P(RefusedFolder, ProgramExitsWithStatusOneAndTouchesNoFile)
{
    ASSERT_TRUE(root.isOpen());
    const auto [app, shown] = GetParam().make(root, rootPath);
    ASSERT_TRUE(app.isOpen());
    makeDataFolders(app);
    ASSERT_TRUE(app.copyIn(QE_EXECUTABLE, kProgram));
    const std::set<std::string> before = root.entries();
    std::vector<bool> rootFilesBefore;
    for (const QString &file : kRootDataFiles)
        rootFilesBefore.push_back(QFileInfo::exists(file));

    for (Display display : {Display::Offscreen, Display::None}) {
        SCOPED_TRACE(display == Display::None ? "no display" : "offscreen");
        const ProgramEnd run = runIn(app, display);

        ASSERT_TRUE(run.finished) << "the editor kept running, or was aborted";
        EXPECT_EQ(run.exitCode, 1);
        const QByteArray message = QString("Nie można użyć folderu programu:\n" + shown + '\n').toUtf8();
        EXPECT_TRUE(run.standardError.contains(message)) << run.standardError.toStdString();
        EXPECT_EQ(root.entries(), before);
        for (int k = 0; k < kRootDataFiles.size(); ++k)
            EXPECT_EQ(QFileInfo::exists(kRootDataFiles[k]), rootFilesBefore[k]) << kRootDataFiles[k].toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Startup, RefusedFolder, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case> &info) { return std::string(info.param.name); });
