// Writes the sample application folder that the editor runs on: palette,
// stand-in game template, emulator script, the 32 levels of a sample game and
// three world tile sets with their colour files. Everything is made here;
// level files and the title text already in the folder are never touched.

#include "rules/kolory.h"
#include "rules/paleta.h"
#include "emulatorscript.h"
#include "level/fileio.h"
#include "level/levelrecord.h"
#include "level/paths.h"
#include "pictograms.h"
#include "samplelevel.h"
#include "xextemplate.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <cstdio>

namespace {

// Registers 4 "grunt" to 8 "tło (ramka)" of each world, matching its tiles.
const colours::KoloryFontu kWorldColours[colours::kWorlds] = {
    {0xF4, 0x2C, 0x86, 0x84, 0x00},
    {0x96, 0x2A, 0x46, 0x74, 0x90},
    {0x34, 0xFA, 0xDE, 0x44, 0x00},
};

// What the editor shows as each world's standard colours on this folder.
colours::Kolory standardColours()
{
    colours::Kolory table = colours::KoloryDomyslne;
    for (int w = 0; w < colours::kWorlds; ++w)
        colours::applyColourFile(table, w, kWorldColours[w]);
    return table;
}

bool write(const QString &path, const QByteArray &data)
{
    if (fileio::writeFileAtomic(path, data))
        return true;
    std::fprintf(stderr, "make_sample_app: cannot write %s\n", qPrintable(path));
    return false;
}

QByteArray bmp24(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.convertToFormat(QImage::Format_RGB888).save(&buffer, "BMP");
    return bytes;
}

// The Adobe Color Table trailer: 256 colours, no transparent one.
const QByteArray kActTrailer("\x01\x00\xFF\xFF", 4);

bool makeFolder(const QString &app)
{
    bool ok = true;
    for (const QString &folder : paths::dataFolders())
        ok = QDir(app).mkpath(folder) && ok;

    ok = ok && write(colours::paletteFilePath(app), colours::paletteBytes(colours::PaletaDomyslna) + kActTrailer);
    const auto file = [&app](const QString &relative) { return app + QLatin1Char('/') + relative; };
    ok = ok && write(file(paths::kGameTemplate), makeXexTemplate());
    // The game build and the archive need all 32 levels.
    const colours::Kolory worldColours = standardColours();
    for (int n = 1; n <= levelrecord::kLevels; ++n) {
        const QString slot = file(paths::slotFile(n));
        if (!QFile::exists(slot))
            ok = ok && write(slot, n == 1 ? sampleLevelRecord() : smallLevelRecord(n, worldColours));
    }
    const QString script = file(paths::kEmulatorScript);
    ok = ok && write(script, emulatorScript());
    if (ok)
        QFile::setPermissions(script, QFile::permissions(script) | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther);

    // The set names sort in world order and match the colour files' names.
    const char *const sets[colours::kWorlds] = {"FNT01.KIV.ND", "FNT11.KIV.ND", "FNT21.KIV.ND"};
    for (int w = 0; w < colours::kWorlds && ok; ++w) {
        const QString set = colours::exportFolder(app) + '/' + sets[w];
        const auto &c = kWorldColours[w];
        ok = write(set, QByteArray()) && write(set + ".TILES.BMP", bmp24(drawSheet(w)))
             && write(colours::colourFilePath(app, w), QByteArray(reinterpret_cast<const char *>(c.data()), int(c.size())));
    }
    return ok;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_sample_app <application folder>\n");
        return 2;
    }
    const QString app = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    return makeFolder(app) ? 0 : 1;
}
