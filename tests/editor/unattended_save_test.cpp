#include "editor/unattendedsave.h"
#include "editor/widgets/boardwidget.h"
#include "editor/widgets/textbox.h"
#include "level/paths.h"
#include "support/editorfixture.h"
#include "support/levels.h"

#include <QFile>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {
// Every save puts a new file in place of the old one, which is still there
// as the new one is made: a new inode shows that a save wrote.
ino_t inodeOf(const QString &path)
{
    struct stat status {};
    ::stat(QFile::encodeName(path).constData(), &status);
    return status.st_ino;
}

constexpr int kDrawnCell = 5 * 40 + 5;
} // namespace

// The display's end saves, unless the program's end has saved already or
// the session's save before a logout holds all that the window shows.
TEST(UnattendedSave, TheDisplaysEndSavesWhatNoOtherSaveHas)
{
    const struct {
        const char *name;
        std::function<void(EditorFixture &, UnattendedSave &)> before;
        bool saves;
    } cases[] = {
        {"nothing saved before", [](EditorFixture &, UnattendedSave &) {}, true},
        {"a termination signal saved, and the program ends",
         [](EditorFixture &, UnattendedSave &save) { EXPECT_TRUE(save.atSignal()); }, false},
        {"the window closed, and saved", [](EditorFixture &f, UnattendedSave &) { EXPECT_TRUE(f.close()); }, false},
        {"the session saved", [](EditorFixture &, UnattendedSave &save) { save.forSession(); }, false},
        {"the session saved, then a tile was drawn",
         [](EditorFixture &f, UnattendedSave &save) {
             save.forSession();
             f.clickAt(f.window->imgPG, f.window->imgPG->cellRect(kDrawnCell).center());
         },
         true},
        {"the session saved, then a title line was typed",
         [](EditorFixture &f, UnattendedSave &save) {
             save.forSession();
             QTest::keyClick(f.window->txtAutorGry[1], Qt::Key_A, Qt::ControlModifier);
             QTest::keyClicks(f.window->txtAutorGry[1], "a");
         },
         true},
        {"the session's save failed",
         [](EditorFixture &f, UnattendedSave &save) {
             QFile::setPermissions(f.app.file(paths::kTitleText), QFileDevice::ReadOwner);
             save.forSession();
             QFile::setPermissions(f.app.file(paths::kTitleText), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
         },
         true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EditorFixture f;
        f.app.makeDataFolders();
        f.app.write(paths::slotFile(1), levelrecord::build(plainLevel()));
        f.app.write(paths::kTitleText, QByteArray(60, ' '));
        frmQE &w = f.open();
        UnattendedSave save(w);
        c.before(f, save);
        const ino_t level = inodeOf(f.app.file(paths::slotFile(1)));
        const ino_t title = inodeOf(f.app.file(paths::kTitleText));
        save.asDisplayEnds();
        EXPECT_EQ(inodeOf(f.app.file(paths::slotFile(1))) != level, c.saves);
        EXPECT_EQ(inodeOf(f.app.file(paths::kTitleText)) != title, c.saves);
        // What the window shows, in the files.
        const auto saved = levelrecord::parse(f.app.read(paths::slotFile(1)));
        ASSERT_TRUE(saved);
        EXPECT_EQ(saved->board[kDrawnCell], w.imgPG->code(kDrawnCell));
        EXPECT_EQ(f.app.read(paths::kTitleText).mid(20, 20), w.txtAutorGry[1]->text().toLatin1());
    }
}
