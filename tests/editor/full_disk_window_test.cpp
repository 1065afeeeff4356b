/*
 * Checks what the editor window does when a write runs out of room. Each test fills an application
 * folder, opens the window and runs a command inside a FileSizeLimit block, so the command's write
 * fails partway. Afterwards the target file must still hold its earlier bytes, and the last
 * message must be a write warning that names it. No "Informacja" report may follow, level 1 must
 * stay current and nothing may be launched. The closing test checks that a failed slot write on
 * close asks first, and that the window closes only on Yes.
 */
#include "game/gamelayout.h"
#include "level/archive.h"
#include "level/paths.h"
#include "support/dialogchecks.h"
#include "support/editorfixture.h"
#include "support/filesizelimit.h"
#include "support/levels.h"

#include <QPushButton>
#include <functional>
#include <gtest/gtest.h>

namespace {

// A full application folder: 32 levels, the title text and the game template.
struct FullFolder : EditorFixture {
    // Every file a command could overwrite already exists, so a failed write can be told from one
    // that left the file untouched.
    FullFolder()
    {
        app.makeDataFolders();
        // The second argument of plainLevel sets the masks to collect, so slot n holds level n
        // with n masks.
        for (int n = 1; n <= levelrecord::kLevels; ++n)
            app.write(paths::slotFile(n), levelrecord::build(plainLevel(0, n)));
        app.write(paths::kTitleText, QByteArray(60, 'T'));
        app.write(paths::kGameTemplate, QByteArray(gamelayout::kGameSize, '\x55'));
        app.write(paths::kTestFile, "old test file");
    }
    // A path beside the application folder, where the save dialogs are pointed.
    QString chosen(const QString &name) const { return app.parent() + '/' + name; }
};

} // namespace

// Each command that writes, on a disk that fills up during its write: the
// file it was writing stays as it was, and the designer is told.
TEST(FullDisk, EveryCommandKeepsTheOldFileAndSaysSo)
{
    // Each case pairs a command with the file it must fail to write, and with a size cap small
    // enough to stop that write.
    const struct {
        const char *command;
        rlim_t room; // how far any file may grow
        QString failing; // relative to the parent of the application folder
        std::function<void(FullFolder &)> run;
    } cases[] = {
        {"level switch", 500, "app/" + paths::slotFile(1), [](FullFolder &f) { f.click(f.window->optEtapNR[4]); }},
        {"level file save", 500, "poziom",
         [](FullFolder &f) {
             f.dialogs.files = {f.chosen("poziom")};
             f.dialogs.answers = {MsgAnswer::Ok};
             f.click(f.window->cmdSave);
         }},
        {"archive save", 10000, "gra.qea",
         [](FullFolder &f) {
             f.dialogs.files = {f.chosen("gra.qea")};
             f.dialogs.answers = {MsgAnswer::Ok};
             f.click(f.window->cmdSaveArch);
         }},
        {"archive open", 500, "app/" + paths::slotFile(1),
         [](FullFolder &f) {
             f.dialogs.files = {f.chosen("nowe.qea")};
             f.click(f.window->cmdLoadArch);
         }},
        {"game build", 10000, "gra.xex",
         [](FullFolder &f) {
             f.dialogs.files = {f.chosen("gra.xex")};
             f.dialogs.answers = {MsgAnswer::Ok};
             f.click(f.window->cmdCreate);
         }},
        {"level test", 10000, "app/" + paths::kTestFile, [](FullFolder &f) { f.click(f.window->cmdTest); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.command);
        FullFolder f;
        const QString failing = f.app.parent() + '/' + c.failing;
        // Paths with "../" are relative to the application folder. A missing target is created, so
        // there are always old bytes to compare, and the save commands meet an overwrite question,
        // which Ok answers.
        if (!f.app.exists("../" + c.failing))
            f.app.write("../" + c.failing, "old");
        f.app.write("../nowe.qea", QByteArray(archive::kSize, '\x01'));
        const QByteArray old = f.app.read("../" + c.failing);
        frmQE &w = f.open();
        {
            // The limit lasts only for this block, so the checks below can read files without it.
            const FileSizeLimit full(c.room);
            c.run(f);
        }
        EXPECT_TRUE(f.app.read("../" + c.failing) == old) << "the old file changed";
        ASSERT_FALSE(f.dialogs.messages.empty());
        expectWriteWarning(f.dialogs.messages.back(), failing);
        // Any "Informacja" message would mean a success report had followed the failed write.
        for (const MessageBoxRequest &message : f.dialogs.messages)
            EXPECT_NE(message.title, "Informacja");
        // The failure must leave level 1 current and start no emulator.
        EXPECT_EQ(w.NumerEtapu(), 1);
        EXPECT_TRUE(w.optEtapNR[0]->isChecked());
        EXPECT_TRUE(f.launcher.starts.empty());
    }
}

TEST(FullDisk, ClosingAsksBeforeLosingTheLevel)
{
    // On No the window stays open and close() returns false. On Yes it closes. In both cases slot
    // 1 keeps its bytes and exactly one message names it.
    for (MsgAnswer answer : {MsgAnswer::No, MsgAnswer::Yes}) {
        FullFolder f;
        const QByteArray old = f.app.read(paths::slotFile(1));
        frmQE &w = f.open();
        f.dialogs.answers = {answer};
        bool closed = false;
        {
            const FileSizeLimit full(500);
            closed = f.close();
        }
        EXPECT_EQ(closed, answer == MsgAnswer::Yes);
        EXPECT_EQ(w.isVisible(), answer == MsgAnswer::No);
        EXPECT_TRUE(f.app.read(paths::slotFile(1)) == old) << "the old slot changed";
        ASSERT_EQ(f.dialogs.messages.size(), 1u);
        EXPECT_TRUE(f.dialogs.messages[0].text.startsWith(QString::fromUtf8("Nie można zapisać pliku:\n") + w.slotPath(1)));
    }
}
