/*
 * Checks the folder that makeSampleApp writes. The SampleApp fixture fills a fresh TempAppDir
 * before each test, and each test inspects it through the fixture's read, write and file helpers.
 * The tests cover palette and colour file sizes, the segment layout of the game template, the
 * three tile sheets as tilesets loads them, the playability of the 32 levels, what a second run
 * leaves alone, how the emulator script finds its folder, and SHA-256 hashes of every file.
 */
#include "rules/kolory.h"
#include "rules/paleta.h"
#include "rules/tilesets.h"
#include "game/gamelayout.h"
#include "level/boardrules.h"
#include "level/levelrecord.h"
#include "level/paths.h"
#include "support/sampleapp.h"
#include "support/tempappdir.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <set>

namespace {

// Little-endian 16-bit value from the bytes at `at` and `at + 1`: FF FF gives 0xFFFF and E0 02
// gives 0x02E0. There is no bounds check, so callers keep at + 1 inside b.
int word(const QByteArray &b, int at)
{
    return quint8(b[at]) | quint8(b[at + 1]) << 8;
}

// A half-open byte interval of a file, used both for spliced stretches and for segment data.
struct Range {
    int begin, end; // [begin, end)
};

// The stretches that the game build replaces: 32 level records and the title lines.
QVector<Range> splicedStretches()
{
    // One stretch per level record, from recordAt(n) to kSize bytes further on, then every title
    // line as a single stretch; titleLineAt(kLines) is the offset just past the last line.
    QVector<Range> stretches;
    for (int n = 1; n <= levelrecord::kLevels; ++n)
        stretches.push_back({gamelayout::recordAt(n), gamelayout::recordAt(n) + levelrecord::kSize});
    stretches.push_back({gamelayout::titleLineAt(0), gamelayout::titleLineAt(titletext::kLines)});
    return stretches;
}

// Absolute path of a world's tile sheet. The number is world * 10 + 1 padded to two digits, so
// worlds 0, 1 and 2 give FNT01, FNT11 and FNT21.
QString sheet(const QString &app, int world)
{
    return app + QString("/OBIEKTY/KIV_EXPORT/FNT%1.KIV.ND.TILES.BMP").arg(world * 10 + 1, 2, 10, QChar('0'));
}

// Builds the sample folder anew in its own temporary directory before each test; a failed build
// aborts the test in SetUp.
class SampleApp : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(makeSampleApp(app.path())); }
    TempAppDir app;
};

} // namespace

TEST_F(SampleApp, PaletteAndColourFilesHaveTheirSizes)
{
    const QByteArray act = app.read("PLIKI/PALETY/Qorvel.act");
    // 768 bytes of 256 RGB colours plus the 4-byte trailer.
    ASSERT_EQ(act.size(), 772);
    EXPECT_EQ(act.left(768), colours::paletteBytes(colours::PaletaDomyslna));
    EXPECT_EQ(act.mid(768), QByteArray("\x01\x00\xFF\xFF", 4));
    // Reading the palette back must give the default palette the file was made from.
    EXPECT_EQ(colours::WczytajPalete(app.path()), colours::PaletaDomyslna);
    // Each world's colour file holds five bytes, one per register the generator writes.
    for (const char *name : {"FNT01", "FNT11", "FNT21"})
        EXPECT_EQ(app.read(QString("OBIEKTY/KIV_EXPORT/%1.KIV.ND.KOLORY").arg(name)).size(), 5) << name;
    EXPECT_TRUE(QDir(app.file("ETAPY")).exists());
}

TEST_F(SampleApp, TemplateIsAWellFormedXexWithTheSplicedStretchesInSegmentData)
{
    const QByteArray xex = app.read("PLIKI/QE2.DTA");
    ASSERT_EQ(xex.size(), gamelayout::kGameSize);
    // An Atari executable starts with the FFFF marker, and its segments follow from offset 2.
    ASSERT_EQ(word(xex, 0), 0xFFFF);

    QVector<Range> data;
    bool runAddress = false;
    int at = 2;
    // Walks the segments. Each has a start and an inclusive end load address, so start 0x0600 and
    // end 0x06FF carry 256 data bytes; the file offsets of the data are kept for the check below.
    while (at < xex.size()) {
        ASSERT_LE(at + 4, xex.size()) << "segment header cut at " << at;
        const int start = word(xex, at), end = word(xex, at + 2);
        ASSERT_LE(start, end) << at;
        const int length = end - start + 1;
        ASSERT_LE(at + 4 + length, xex.size()) << "segment data cut at " << at;
        // A segment that loads exactly 0x02E0 to 0x02E1 is the Atari DOS run address.
        runAddress = runAddress || (start == 0x02E0 && end == 0x02E1);
        data.push_back({at + 4, at + 4 + length});
        at += 4 + length;
    }
    EXPECT_EQ(at, xex.size());
    EXPECT_TRUE(runAddress);

    // Each stretch the game build overwrites must lie wholly inside one segment's data, so
    // splicing never touches a header or straddles two segments.
    for (const Range &s : splicedStretches()) {
        const bool inside = std::any_of(data.begin(), data.end(),
                                        [&](const Range &d) { return d.begin <= s.begin && s.end <= d.end; });
        EXPECT_TRUE(inside) << "stretch at " << s.begin;
    }
}

TEST_F(SampleApp, TileSetsLoadAsThreeDifferentWorlds)
{
    for (int w = 0; w < 3; ++w) {
        QImageReader reader(sheet(app.path(), w));
        // 128 tiles of 32 x 32 in one row.
        EXPECT_EQ(reader.size(), QSize(4096, 32)) << w;
        // app.read takes a path relative to the folder, hence the prefix is cut off; byte 28 of a
        // BMP is its bits-per-pixel field.
        EXPECT_EQ(quint8(app.read(sheet(app.path(), w).mid(app.path().size() + 1)).at(28)), 24) << "bits per pixel";
    }
    const auto worlds = tilesets::WczytajZestawy(app.path());
    for (int w = 0; w < 3; ++w) {
        ASSERT_TRUE(worlds[w].tiles.loaded) << w;
        EXPECT_TRUE(worlds[w].kolory.has_value()) << w;
        const auto &tiles = worlds[w].tiles.byCode;
        for (int c = 0; c < 64; ++c) {
            // Code c + 128 must be the pixel-inverted tile of code c, as drawSheet lays out its
            // inverted copies.
            QImage inverted = tiles[c];
            inverted.invertPixels();
            EXPECT_EQ(tiles[c + 128], inverted) << "world " << w << ", code " << c;
            // Each tile can be told from every other one at the board's 16 x 16.
            const QImage small = tiles[c].scaled(16, 16, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            // Comparing only with lower codes checks each pair once.
            for (int other = 0; other < c; ++other)
                EXPECT_NE(small, tiles[other].scaled(16, 16, Qt::IgnoreAspectRatio, Qt::SmoothTransformation))
                    << "world " << w << ", codes " << other << " and " << c;
            // The same code must look different in every earlier world.
            for (int v = 0; v < w; ++v)
                EXPECT_NE(tiles[c], worlds[v].tiles.byCode[c]) << "worlds " << v << " and " << w << ", code " << c;
        }
    }
}

// Every level can be played: walls all round, one heroine, one exit and at
// least the masks to collect; the levels visit every world.
TEST_F(SampleApp, SampleLevelsAreCompleteLevels)
{
    std::set<int> worlds;
    for (int n = 1; n <= levelrecord::kLevels; ++n) {
        SCOPED_TRACE(n);
        // A record that does not parse ends the whole test, not only this level.
        const auto level = levelrecord::parse(app.read(paths::slotFile(n)));
        ASSERT_TRUE(level);
        const auto count = [&](int code) { return std::count(level->board.begin(), level->board.end(), code); };
        EXPECT_EQ(count(63), 1); // one heroine
        EXPECT_EQ(count(9), 1);  // one exit
        // The board needs at least as many masks as the level asks to collect; spare ones are
        // allowed.
        EXPECT_GE(count(12), level->masks);
        // Border cells may hold only codes 5 and 6, the vertical and horizontal unbreakable walls
        // that pictograms draws as steel bars.
        for (int cell : boardrules::borderCells())
            EXPECT_TRUE(level->board[cell] == 5 || level->board[cell] == 6) << "border cell " << cell;
        // Only the last level carries flag 1.
        EXPECT_EQ(level->flag, n == levelrecord::kLevels ? 1 : 0);
        worlds.insert(level->world);
    }
    EXPECT_EQ(worlds, (std::set<int>{0, 1, 2}));
}

// A rerun writes only the level files that are missing.
TEST_F(SampleApp, RerunKeepsLevelsAndTitleText)
{
    // This content differs from any generated level, so finding it again after the rerun shows
    // that the slot was not rewritten.
    const QByteArray level(931, '\x05');
    const QByteArray title(60, 'T');
    const QByteArray levelNine = app.read(paths::slotFile(9));
    app.write(paths::slotFile(1), level);
    app.write(paths::slotFile(32), "a designer's own file");
    // Level 9 is removed so that the rerun makes it again, byte for byte as the first run did.
    ASSERT_TRUE(QFile::remove(app.file(paths::slotFile(9))));
    app.write("PLIKI/QE1.DTA", title);
    // The game template, unlike levels and title, is rewritten on every run, so its damaged
    // content must come back at full size.
    app.write("PLIKI/QE2.DTA", "damaged");
    ASSERT_TRUE(makeSampleApp(app.path()));
    EXPECT_EQ(app.read(paths::slotFile(1)), level);
    // Slot 32 keeps content that is not a level record at all, because the rerun checks only
    // whether the file exists.
    EXPECT_EQ(app.read(paths::slotFile(32)), "a designer's own file");
    EXPECT_EQ(app.read(paths::slotFile(9)), levelNine);
    EXPECT_EQ(app.read("PLIKI/QE1.DTA"), title);
    EXPECT_EQ(app.read("PLIKI/QE2.DTA").size(), gamelayout::kGameSize);
    QStringList expected;
    for (int n = 1; n <= levelrecord::kLevels; ++n)
        expected << QFileInfo(paths::slotFile(n)).fileName();
    QStringList files = QDir(app.file("ETAPY")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    // Both lists are sorted because entryList orders by name, where QETAP.10 comes before QETAP.2.
    files.sort();
    expected.sort();
    EXPECT_EQ(files, expected);
}

TEST_F(SampleApp, EmulatorScriptRunsAnInstalledEmulatorOnTheTestFile)
{
    // A PATH holding only what the script needs, with or without an emulator.
    QTemporaryDir bin;
    // Of outside programs the script needs only dirname; echo, pwd, cd and command are shell
    // builtins, so a PATH holding just this link is enough.
    ASSERT_TRUE(QFile::link(QStandardPaths::findExecutable("dirname"), bin.filePath("dirname")));
    const auto run = [&](const QString &from, const QStringList &arguments, const QString &cdpath, QString *errors) {
        QProcess sh;
        // A fresh, empty environment: only PATH and, when given, CDPATH reach the shell.
        QProcessEnvironment env;
        env.insert("PATH", bin.path());
        if (!cdpath.isEmpty())
            env.insert("CDPATH", cdpath);
        sh.setProcessEnvironment(env);
        sh.setWorkingDirectory(from);
        sh.start("/bin/sh", arguments);
        sh.waitForFinished();
        *errors = QString::fromUtf8(sh.readAllStandardError());
        return sh.exitCode();
    };

    QString errors;
    // Without atari800 on PATH the script must fail, name the emulator in its error and run
    // nothing.
    EXPECT_NE(run(app.parent(), {app.file("PLIKI/QE3.BAT")}, {}, &errors), 0);
    EXPECT_TRUE(errors.contains("atari800")) << errors.toStdString();
    EXPECT_FALSE(QFile::exists(app.file("called")));

    QFile fake(bin.filePath("atari800"));
    ASSERT_TRUE(fake.open(QIODevice::WriteOnly));
    // The fake emulator writes its physical working directory and its arguments to a file named
    // called in that directory, so the file lands in the application folder only if the script
    // changed to it.
    fake.write("#!/bin/sh\necho \"$(pwd -P) $*\" > called\n");
    fake.close();
    // The owner execute bit lets command -v find the fake emulator and lets exec run it.
    fake.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    // However it is started, the script runs the emulator in the application folder.
    QTemporaryDir elsewhere;
    ASSERT_TRUE(QDir(elsewhere.path()).mkpath("PLIKI")); // where CDPATH would lead a relative cd
    // With logical paths, linked/.. would lead back to elsewhere; only cd -P resolves it to the
    // application folder.
    ASSERT_TRUE(QFile::link(app.file("PLIKI"), elsewhere.filePath("linked")));
    // A link whose name starts with a dash checks that sh, dirname and cd each take the path as a
    // path and not as an option; sh itself gets -- first.
    ASSERT_TRUE(QFile::link(app.file("PLIKI"), app.parent() + "/-PLIKI"));
    const struct {
        const char *how;
        QString from;
        QStringList arguments;
        QString cdpath;
    } starts[] = {
        {"by its full path", app.parent(), {app.file("PLIKI/QE3.BAT")}, {}},
        {"through a linked folder", elsewhere.path(), {"linked/QE3.BAT"}, {}},
        {"with CDPATH set", app.path(), {"PLIKI/QE3.BAT"}, elsewhere.path()},
        {"by a path that starts with a dash", app.parent(), {"--", "-PLIKI/QE3.BAT"}, {}},
    };
    for (const auto &start : starts) {
        SCOPED_TRACE(start.how);
        // Removed each round so that a file left by an earlier start cannot pass the check.
        QFile::remove(app.file("called"));
        EXPECT_EQ(run(start.from, start.arguments, start.cdpath, &errors), 0) << errors.toStdString();
        // pwd -P prints the path with links resolved, hence the canonical form of the folder; the
        // argument must be the relative PLIKI/TEST.XEX.
        EXPECT_EQ(app.read("called"), (QDir(app.path()).canonicalPath() + " PLIKI/TEST.XEX\n").toUtf8());
    }
}

// A change meant to keep the sample folder as it is must keep every byte; a
// deliberate change of the generator updates this table.
TEST_F(SampleApp, EveryFileIsByteForByteAsBefore)
{
    // SHA-256 of each generated file in hex; any change to the tiles, levels, palette, template or
    // script changes one of these.
    const struct {
        const char *file;
        const char *sha256;
    } golden[] = {
        {"ETAPY/QETAP.1", "fb44b4b1dbf6cf479639da48d39bce9c651723f7e3c81a5767c44236445832e9"},
        {"ETAPY/QETAP.2", "c4fd2f10da9bf4df797920209c04045de731605283d45a9dd435716db3f9bf61"},
        {"ETAPY/QETAP.3", "0bc5cd4f39c94dee40944313cad587477f3ac0cd7eebf5cd141d161c956309e5"},
        {"ETAPY/QETAP.4", "2fd5f67bc2f3207e44e23daf8ebe7dca7d617465802f7f51c95acb4a40c13fd7"},
        {"ETAPY/QETAP.5", "63ca462c8894cc1e8073aca0c07dbdd3071b30948f61cdab2a39cf87eff18b2d"},
        {"ETAPY/QETAP.6", "14e55b4e8717a4ea2499b82d5e2c5673ffbc3a1c93c1bb55d271c4ac7006ae4c"},
        {"ETAPY/QETAP.7", "1f5199062b18a23e83cb52175a687b934933d5009cb33f90ae0e3d496700942e"},
        {"ETAPY/QETAP.8", "9dfad86a032ddae1f8138e5ec5f8532614d500c160e826a2ae108339cea4079f"},
        {"ETAPY/QETAP.9", "8c9b083a13d214cbc22657d8eaef25bba04c7df63bf5562018432d013a201e37"},
        {"ETAPY/QETAP.10", "5bf0d92cb4ddce7a18032e7c5a4ec25ddc99495784dfb4b6cff2080159255120"},
        {"ETAPY/QETAP.11", "1b33df07cb4d97d0a64b53446f5281434bffc551b12dfeb0e579740176bb799c"},
        {"ETAPY/QETAP.12", "5b4e81d7010508e22e0cdfa953b4812ae3a6a7206b682a9c5b057506706b1be6"},
        {"ETAPY/QETAP.13", "01328a208dd9df8b40d853c2d8824fcaec45f5b9caad2f1dd79577d256209ad4"},
        {"ETAPY/QETAP.14", "49b7bdc3b1455dae46d4c98e7bdc1f6f111f56ea770268252584f437c44e9702"},
        {"ETAPY/QETAP.15", "7de812cd20fea490975ef56c6d12628e06cf16905ce26b18aabe29df4feee5fb"},
        {"ETAPY/QETAP.16", "73908065a8cea798b08a80d2040f90d3ca0a124c3eb8584b97aa455646bc4285"},
        {"ETAPY/QETAP.17", "48710c36f56e6a26f59fbf1af2aac5083ca76d5b029aa42259566ddabd3235d0"},
        {"ETAPY/QETAP.18", "d8d5eab8233d948918c2dc5b86b8169ccc36027d8254fba9eff2c3899eb29535"},
        {"ETAPY/QETAP.19", "35241f5384342f1cf79a1b620d9c1f6722091e8cb1200c9a4e85368084780ba5"},
        {"ETAPY/QETAP.20", "29ec67021bc469c54e6234af855416cb571d4c76ae3de4b74666503d408d1cf2"},
        {"ETAPY/QETAP.21", "ce13f49b79c54eedb26c7f8d8b31882d2877ffc67b0ecbb7ecd9a6d63b818f42"},
        {"ETAPY/QETAP.22", "b6c877968fb0afd4b5bbce31f28a3f5f8f8c6dd007051d24e202195bc8812820"},
        {"ETAPY/QETAP.23", "4dff66bfc88df2411067fd6defc481f030b0b53dd8bd456738ed1a76899a59e8"},
        {"ETAPY/QETAP.24", "5bc208fb27a02f1b35d6d29a34b1083a6adf6e5f021bbf41763d9ba19fd9fc1c"},
        {"ETAPY/QETAP.25", "b40d38fff64ff725ab47aa706383da4f4483c1068e12791b1daae9309f71f905"},
        {"ETAPY/QETAP.26", "84c264acf9f300f46bd7b05237e290de988ad1c92a824953b4f5186e2f2368a4"},
        {"ETAPY/QETAP.27", "56368bad12cb81459c9110f13c78b1c61e8b17b6e354dc43d80eb664e1bf5ca1"},
        {"ETAPY/QETAP.28", "3b5be09fedbda35abd178203767abcc7aff61386698e730c97cd04a3fe4d3baa"},
        {"ETAPY/QETAP.29", "1f7dc4b21678693765c9b133781f11ec5b69b6ac94ebd012642d0011c1db965f"},
        {"ETAPY/QETAP.30", "c1278a1732443dc88e3a7a0f226288c53e5906f5845cfd6b916eb838ba25e03a"},
        {"ETAPY/QETAP.31", "2438c7fb7a0a92662369e733fec5d147e94cf49c253b16a5e9ea6f5682a4ad7d"},
        {"ETAPY/QETAP.32", "822993eeb53c10721edf55b71e781ac894a417a9c2927f8c9189f184be953e2e"},
        {"OBIEKTY/KIV_EXPORT/FNT01.KIV.ND", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"OBIEKTY/KIV_EXPORT/FNT01.KIV.ND.KOLORY", "eab64a02a5e034950e5a39d300ae5ee35ce492f243424b0bc27b57005d07f189"},
        {"OBIEKTY/KIV_EXPORT/FNT01.KIV.ND.TILES.BMP", "e068d7d7833ba1809c98e3a78c8a4cded6d4a1a4f9c091a3c9505aa51f60fcd1"},
        {"OBIEKTY/KIV_EXPORT/FNT11.KIV.ND", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"OBIEKTY/KIV_EXPORT/FNT11.KIV.ND.KOLORY", "e9a3ed97aac927cf8f828b1e40fb95ffc729b1bf7f25e1cdf449b8b96ef17bb1"},
        {"OBIEKTY/KIV_EXPORT/FNT11.KIV.ND.TILES.BMP", "5d1edf557b63f2f0f1b940d87350ff51a5aeaec0b2c69e6d38da701ddc28dc67"},
        {"OBIEKTY/KIV_EXPORT/FNT21.KIV.ND", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"OBIEKTY/KIV_EXPORT/FNT21.KIV.ND.KOLORY", "4165f6aa91a367ac9df252c389d724298da3a46258dec3e3cb756d77fd696bb8"},
        {"OBIEKTY/KIV_EXPORT/FNT21.KIV.ND.TILES.BMP", "e2b092f2d8d2f975a82a489b329a3380a47b9aa837da1ab6d9f5e965289ff4e5"},
        {"PLIKI/PALETY/Qorvel.act", "d5f85eeaf9ba73e40ff7d0b00f815dec79a41f99aef5db5b17cd7c3a9629f1d8"},
        {"PLIKI/QE2.DTA", "e00e45c8744dc5454c4ff04982833794ffe27c8413e32c6191135c621001180b"},
        {"PLIKI/QE3.BAT", "d2a0ead7a6d00679856993cb08016820e804f0c243839683688fe1b94da40ee5"},
    };
    // toHex gives lowercase hex, as the table is written.
    for (const auto &g : golden)
        EXPECT_EQ(QCryptographicHash::hash(app.read(g.file), QCryptographicHash::Sha256).toHex(), QByteArray(g.sha256)) << g.file;
    // The root must hold exactly these three folders and no other entry; entryList sorts by name,
    // hence this order.
    EXPECT_EQ(QDir(app.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot), (QStringList{"ETAPY", "OBIEKTY", "PLIKI"}));
}
