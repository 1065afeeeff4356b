#include "level/paths.h"

namespace paths {

QStringList allFixedFiles()
{
    QStringList files{kTitleText, kGameTemplate, kEmulatorScript, kTestGame, kPalette, kTileSetFolder, kObjectEditor};
    for (int level = 1; level <= kLevels; ++level)
        files << slotFile(level);
    for (int world : {0, 1, 2})
        files << colourFile(world);
    return files;
}

} // namespace paths
