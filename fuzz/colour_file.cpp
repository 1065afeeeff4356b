// The world colour files, read from the application folder: the first 5
// bytes of a world's file are its registers 4 to 8; a shorter file leaves the
// world its built-in colours.
#include "input.h"
#include "require.h"
#include "scratchappfolder.h"

#include "level/paths.h"
#include "rules/kolory.h"

using namespace colours;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const ScratchAppFolder app;
    const QByteArray bytes = inputBytes(data, size);
    for (int w = 0; w < kWorlds; ++w)
        app.write(paths::colourFile(w), bytes);

    const Kolory table = WczytajKolory(app.path());
    for (int w = 0; w < kWorlds; ++w)
        for (int r = 0; r < kRegisters; ++r) {
            const int fromFile = r - kFirstFileRegister;
            const bool inFile = bytes.size() >= kColourFileBytes && fromFile >= 0 && fromFile < kColourFileBytes;
            require(table[w][r] == (inFile ? quint8(bytes[fromFile]) : KoloryDomyslne[w][r]),
                    "a register comes from a whole colour file or else keeps its built-in value");
        }
    return 0;
}
