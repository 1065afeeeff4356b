/*
 * Reads each world's colour file from the application folder and lays its bytes over a built-in
 * table of colour register values. readColourFile is the one reader. WczytajKoloryFontu returns
 * its bytes as a fixed array, and WczytajKolory applies them world by world onto a copy of
 * KoloryDomyslne. Both refuse a file shorter than five bytes.
 */
#include "rules/kolory.h"

#include "level/fileio.h"
#include "level/paths.h"

#include <algorithm>

namespace colours {

const Kolory KoloryDomyslne = {{
    {34, 192, 64, 128, 180, 44, 238, 116, 0, 0, 0, 228},
    {34, 192, 64, 128, 116, 42, 14, 68, 0, 0, 0, 164},
    {34, 192, 64, 128, 246, 250, 222, 116, 0, 0, 0, 4},
}};

QString exportFolder(const QString &appDir)
{
    return appDir + QLatin1Char('/') + paths::kTileSetFolder;
}

QString colourFilePath(const QString &appDir, int world)
{
    return appDir + QLatin1Char('/') + paths::colourFile(world);
}

// Asks readHead for kColourFileBytes bytes. A 3-byte file gives nothing under GivesNothing and its
// 3 bytes under GivesWhatItHolds.
std::optional<QByteArray> readColourFile(const QString &appDir, int world, ShortColourFile rule)
{
    const auto head = fileio::readHead(colourFilePath(appDir, world), kColourFileBytes);
    if (!head || (rule == ShortColourFile::GivesNothing && head->bytes.size() < kColourFileBytes))
        return std::nullopt;
    return head->bytes;
}

std::optional<KoloryFontu> WczytajKoloryFontu(const QString &appDir, int world)
{
    const auto bytes = readColourFile(appDir, world, ShortColourFile::GivesNothing);
    if (!bytes)
        return std::nullopt;
    // A file shorter than the five registers was refused above.
    KoloryFontu values{};
    std::copy_n(bytes->cbegin(), values.size(), values.begin());
    return values;
}

// A world whose file is missing or short keeps its default registers 4 to 8, while the other
// worlds still take theirs.
Kolory WczytajKolory(const QString &appDir)
{
    Kolory table = KoloryDomyslne;
    for (int w = 0; w < kWorlds; ++w)
        if (const auto bytes = readColourFile(appDir, w, ShortColourFile::GivesNothing))
            applyColourFile(table, w, *bytes);
    return table;
}

} // namespace colours
