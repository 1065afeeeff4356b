// The palette file, read from the application folder: its first 768 bytes
// are the palette, and a shorter file gives the built-in one.
#include "input.h"
#include "require.h"
#include "scratchappfolder.h"

#include "level/paths.h"
#include "rules/paleta.h"

using namespace colours;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const ScratchAppFolder app;
    const QByteArray bytes = inputBytes(data, size);
    app.write(paths::kPalette, bytes);

    const Paleta palette = WczytajPalete(app.path());
    if (bytes.size() < kPaletteFileBytes)
        require(palette == PaletaDomyslna, "a short file gives the built-in palette");
    else
        require(paletteBytes(palette) == bytes.left(kPaletteFileBytes), "the palette is the file's first bytes");
    for (QRgb colour : palette)
        require(qAlpha(colour) == 255, "every colour is opaque");
    return 0;
}
