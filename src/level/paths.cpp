/*
 * Lists the editor's fixed files and folders relative to the application folder.
 */
#include "level/paths.h"

#include "level/levelrecord.h"

namespace paths {

QStringList allFixedFiles()
{
    // Seven named entries, then 32 slot files and three colour files, 42 in all.
    QStringList files{kTitleText, kGameTemplate, kEmulatorScript, kTestFile, kPalette, kTileSetFolder, kCompanionEditor};
    for (int level = 1; level <= levelrecord::kLevels; ++level)
        files << slotFile(level);
    // World * 10 + 1 padded to two digits gives FNT01, FNT11 and FNT21.
    for (int world : {0, 1, 2})
        files << colourFile(world);
    return files;
}

QStringList dataFolders()
{
    return {QStringLiteral("PLIKI"), QStringLiteral("PLIKI/PALETY"), QStringLiteral("ETAPY"), kTileSetFolder};
}

} // namespace paths
