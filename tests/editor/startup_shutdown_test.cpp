/*
 * Tests how the editor's main window starts and closes. At start-up this covers the caption, the
 * folders it settles on, and the three 20-character title lines read from the title text file at
 * each size and in Windows-1250. It also checks that bad folders or pipes in place of data files
 * never stop start-up. On close it checks how the title text is written back, the question asked
 * when that write fails, and the order in which the palette dialog, the tile sheets and the window
 * close. Each case builds its own EditorFixture over a temporary app folder.
 */
#include "editor/dlgpaleta.h"
#include "editor/widgets/boardwidget.h"
#include "level/paths.h"
#include "editor/frmzestawy.h"
#include "editor/widgets/clicklabel.h"
#include "editor/widgets/textbox.h"
#include "support/dialogchecks.h"
#include "support/editorfixture.h"
#include "support/levels.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QHash>
#include <QFile>
#include <gtest/gtest.h>

namespace {
// Notes the order in which windows close and hide.
class CloseLog : public QObject {
public:
    // Entries in arrival order, each one the watched window's name followed by 'closes' or
    // 'hides'.
    QStringList events;
    void watch(QObject *window, const QString &name)
    {
        names_[window] = name;
        // An event filter lets the log watch windows of any class without subclassing them.
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Close)
            events << names_[watched] + " closes";
        else if (event->type() == QEvent::Hide)
            events << names_[watched] + " hides";
        // Returning false passes every event on to the window, so logging does not change how the
        // window closes.
        return false;
    }

private:
    QHash<QObject *, QString> names_;
};


QStringList titleLines(frmQE &w)
{
    return {w.txtAutorGry[0]->text(), w.txtAutorGry[1]->text(), w.txtAutorGry[2]->text()};
}

QByteArray sixtyBytes()
{
    // Sixty bytes making three lines of exactly 20 characters, the layout of the title text file.
    return QByteArray("LINE ONE  ABCDEFGHIJ") + QByteArray("LINE TWO  KLMNOPQRST") + QByteArray("LINE THREE UVWXYZ012");
}
} // namespace

TEST(StartUp, CaptionCarriesTheVersion)
{
    EditorFixture f;
    EXPECT_EQ(f.open().windowTitle(), "Tesma Rorevederir [wersja 1.0.2]");
}

TEST(StartUp, FoldersAndFirstDialogLocation)
{
    EditorFixture f;
    frmQE &w = f.open();
    // The app folder is compared after resolving links, and start-up changes the current folder to
    // its parent. The dialog folder is that parent as an absolute path, with no '..' and no
    // trailing slash.
    EXPECT_EQ(w.strKatalogApp, QDir(f.app.path()).canonicalPath());
    EXPECT_EQ(QDir::current().canonicalPath(), QDir(f.app.parent()).canonicalPath());
    EXPECT_EQ(w.strKatalogIO, QDir(f.app.parent()).absolutePath());
    EXPECT_FALSE(w.strKatalogIO.contains(".."));
    EXPECT_FALSE(w.strKatalogIO.endsWith('/'));
    EXPECT_EQ(w.appPath(paths::kTitleText), w.strKatalogApp + "/PLIKI/QE1.DTA");
}

TEST(StartUp, TitleTextFileOfEachSize)
{
    const QByteArray bytes = sixtyBytes() + "X";
    const QString l0 = "LINE ONE  ABCDEFGHIJ", l1 = "LINE TWO  KLMNOPQRST", l2 = "LINE THREE UVWXYZ012";
    const QString initial0 = "TESMA ROREVEDERIR!  ";
    // A line is taken only when all 20 of its bytes are present, so 19 bytes give three blank
    // lines and 45 give two lines; bytes beyond 60 are ignored. A missing file keeps the default
    // first line, while an empty file blanks all three.
    const struct {
        int size; // -1: no file
        QStringList lines;
    } cases[] = {
        {-1, {initial0, blanks(20), blanks(20)}},
        {0, {blanks(20), blanks(20), blanks(20)}},
        {19, {blanks(20), blanks(20), blanks(20)}},
        {20, {l0, blanks(20), blanks(20)}},
        {45, {l0, l1, blanks(20)}},
        {60, {l0, l1, l2}},
        {61, {l0, l1, l2}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.size);
        EditorFixture f;
        f.app.makeDataFolders();
        if (c.size >= 0)
            f.app.write(paths::kTitleText, bytes.left(c.size));
        EXPECT_EQ(titleLines(f.open()), c.lines);
    }
}

TEST(StartUp, TitleTextIsWindows1250)
{
    EditorFixture f;
    f.app.makeDataFolders();
    QByteArray bytes = sixtyBytes();
    // The expected letters appear only if the file is decoded as Windows-1250.
    bytes[0] = char(0xAF); // Ż
    bytes[1] = char(0xB9); // ą
    f.app.write(paths::kTitleText, bytes);
    EXPECT_TRUE(f.open().txtAutorGry[0]->text().startsWith(QString::fromUtf8("Żą")));
}

TEST(StartUp, BadDataFoldersNeverStopStartUp)
{
    EditorFixture f;
    // A folder stands where the title text file belongs. Reading it fails, and the window keeps
    // its default first line and its caption.
    f.app.makeFolder(paths::kTitleText);
    frmQE &w = f.open();
    EXPECT_EQ(w.txtAutorGry[0]->text(), "TESMA ROREVEDERIR!  ");
    EXPECT_EQ(w.windowTitle(), "Tesma Rorevederir [wersja 1.0.2]");
}

// A pipe that nobody writes to in place of each data file: start-up reads
// none of them and goes on at once, as with files it cannot use.
TEST(StartUp, PipesInPlaceOfDataFilesNeverHoldItUp)
{
    EditorFixture f;
    f.app.makeDataFolders();
    f.app.write(paths::kTileSetFolder + "/A.ND", QByteArray());
    for (const QString &file : {paths::kPalette, paths::colourFile(0), paths::kTileSetFolder + "/A.ND.TILES.BMP",
                                paths::slotFile(1), paths::kTitleText})
        f.app.makeFifo(file);
    frmQE &w = f.open();
    // Lets any work queued during start-up run before the checks, so a deferred read on a pipe
    // would show up here as well.
    QCoreApplication::processEvents();
    EXPECT_EQ(w.Paleta, colours::PaletaDomyslna);
    EXPECT_EQ(w.Kolory, colours::KoloryDomyslne);
    EXPECT_TRUE(w.zestawy()->picture(0, 1).isNull()) << "world 0 has no tiles";
    EXPECT_EQ(w.txtAutorGry[0]->text(), "TESMA ROREVEDERIR!  ");
    EXPECT_EQ(w.imgPG->code(7), 5);
    // Of all the pipes, only the level slot produces a message; every other data file falls back
    // to its default without asking.
    ASSERT_EQ(f.dialogs.messages.size(), 1u); // level 1 cannot be read
    expectUnusableSlot(f.dialogs.messages[0], w.slotPath(1));
}

TEST(Shutdown, WritesTheTitleTextAndFormatsAShortLine)
{
    EditorFixture f;
    f.app.makeDataFolders();
    f.app.write(paths::kTitleText, sixtyBytes());
    frmQE &w = f.open();
    w.txtAutorGry[1]->setText("abc"); // as when the window closes while a line is being shortened
    w.txtAutorGry[2]->setText(QString::fromUtf8("żółw ąę              "));
    ASSERT_TRUE(f.close());
    // The short line comes out uppercased and padded with 17 spaces. The full-length third line is
    // written as it stands, lowercase included, with each Polish letter as one Windows-1250 byte:
    // 7 bytes plus 13 spaces.
    QByteArray expected = QByteArray("LINE ONE  ABCDEFGHIJ") + QByteArray("ABC") + QByteArray(17, ' ');
    expected += QByteArray("\xbf\xf3\xb3w \xb9\xea") + QByteArray(13, ' '); // taken as it stands, 20 characters
    EXPECT_EQ(f.app.read(paths::kTitleText), expected);
    EXPECT_TRUE(f.dialogs.messages.empty());
    EXPECT_FALSE(w.isVisible());
    EXPECT_FALSE(w.zestawy()->isVisible());
}

TEST(Shutdown, UnchangedWindowStillSavesWithoutAsking)
{
    EditorFixture f;
    f.app.makeDataFolders();
    f.open();
    ASSERT_TRUE(f.close());
    // With no title text file and no edits, closing writes the default first line and two blank
    // lines, 60 bytes in all, and asks nothing.
    EXPECT_EQ(f.app.read(paths::kTitleText), QByteArray("TESMA ROREVEDERIR!  ") + QByteArray(40, ' '));
    EXPECT_TRUE(f.dialogs.messages.empty());
}

TEST(Shutdown, FailedWriteAsksBeforeLosingWork)
{
    const struct {
        const char *name;
        // Each prepare step sets up the app folder so that writing the title text file on close
        // fails.
        std::function<void(TempAppDir &)> prepare;
    } failures[] = {
        {"no PLIKI folder", [](TempAppDir &a) { a.makeFolder("ETAPY"); }},
        {"read-only file", [](TempAppDir &a) {
             a.makeDataFolders();
             a.write(paths::kTitleText, sixtyBytes());
             // Owner read only: the file can still be read for the before-and-after check but
             // cannot be opened for writing.
             QFile::setPermissions(a.file(paths::kTitleText), QFileDevice::ReadOwner);
         }},
        {"folder in the file's place", [](TempAppDir &a) {
             a.makeFolder("ETAPY");
             a.makeFolder(paths::kTitleText);
         }},
    };
    for (const auto &failure : failures) {
        SCOPED_TRACE(failure.name);
        EditorFixture f;
        failure.prepare(f.app);
        // Empty when the file is missing or is a folder; after both close attempts the file must
        // still match this value.
        const QByteArray before = f.app.read(paths::kTitleText);
        frmQE &w = f.open();

        f.dialogs.answers = {MsgAnswer::No};
        // Answering No cancels the close: the window stays visible and the file is left untouched.
        EXPECT_FALSE(f.close());
        ASSERT_EQ(f.dialogs.messages.size(), 1u);
        const MessageBoxRequest &question = f.dialogs.messages[0];
        EXPECT_EQ(question.title, "Uwaga!");
        EXPECT_EQ(question.text, QString::fromUtf8("Nie można zapisać pliku:\n") + w.appPath(paths::kTitleText)
                                     + QString::fromUtf8("\nZmiany zostaną utracone. Zamknąć mimo to?"));
        EXPECT_EQ(question.icon, MsgIcon::Exclamation);
        EXPECT_EQ(question.buttons, MsgButtons::YesNo);
        EXPECT_EQ(question.defaultAnswer, MsgAnswer::No);
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(f.app.read(paths::kTitleText), before);

        f.dialogs.answers = {MsgAnswer::Yes};
        // Answering Yes closes without writing. The second close asked the same question again, so
        // there are two questions in all.
        EXPECT_TRUE(f.close());
        EXPECT_FALSE(w.isVisible());
        EXPECT_EQ(f.dialogs.messages.size(), 2u);
        EXPECT_EQ(f.app.read(paths::kTitleText), before);
    }
}

TEST(Shutdown, ClosesThePaletteDialogThenTheTileSheetsThenTheWindow)
{
    EditorFixture f;
    f.app.makeDataFolders();
    frmQE &w = f.open();
    // Clicking a colour label opens the palette dialog and tints that label. Closing the window
    // restores the label's text colour to white.
    f.click(w.lblKolor[3]);
    ASSERT_NE(w.paletteDialog(), nullptr);
    ASSERT_TRUE(w.paletteDialog()->isVisible());
    EXPECT_EQ(w.lblKolor[3]->palette().color(QPalette::WindowText), QColor(255, 192, 192));
    CloseLog log;
    log.watch(w.paletteDialog(), "dlgPaleta");
    log.watch(w.zestawy(), "frmZestawy");
    log.watch(&w, "frmQE");
    ASSERT_TRUE(f.close());
    // The main window receives its close event first, then closes and hides the palette dialog,
    // then closes the tile sheets, and hides last.
    EXPECT_EQ(log.events, (QStringList{"frmQE closes", "dlgPaleta closes", "dlgPaleta hides", "frmZestawy closes", "frmQE hides"}));
    EXPECT_EQ(w.lblKolor[3]->palette().color(QPalette::WindowText), QColor(255, 255, 255));
}
