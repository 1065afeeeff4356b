#include "rules/kolory.h"

#include "level/fileio.h"
#include "level/paths.h"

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

std::optional<KoloryFontu> WczytajKoloryFontu(const QString &appDir, int world)
{
    const auto bytes = fileio::readExactHead(colourFilePath(appDir, world), kColourFileBytes);
    if (!bytes)
        return std::nullopt;
    KoloryFontu values{};
    for (int i = 0; i < kColourFileBytes; ++i)
        values[i] = quint8(bytes->at(i));
    return values;
}

void applyColourFile(Kolory &table, int world, const KoloryFontu &bytes)
{
    for (int i = 0; i < kColourFileBytes; ++i)
        table[world][kFirstFileRegister + i] = bytes[i];
}

Kolory WczytajKolory(const QString &appDir)
{
    Kolory table = KoloryDomyslne;
    for (int w = 0; w < kWorlds; ++w)
        if (const auto bytes = WczytajKoloryFontu(appDir, w))
            applyColourFile(table, w, *bytes);
    return table;
}

} // namespace colours
