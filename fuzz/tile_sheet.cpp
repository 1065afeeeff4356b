// The tile-set loading, from the application folder: the input is the one
// set's tile sheet. A sheet either loads as the first world, cut into 32 x 32
// pictures of the codes that have one, with the world's colour file, or
// leaves every world empty.
#include "input.h"
#include "require.h"
#include "scratchappfolder.h"

#include "level/paths.h"
#include "level/tilecodes.h"
#include "rules/tilesets.h"

#include <QBuffer>
#include <QImageReader>
#include <QtAlgorithms>

using namespace tilesets;

namespace {
const QString kSet = paths::kTileSetFolder + QStringLiteral("/FNT01.ND");
constexpr colours::KoloryFontu kColours{1, 2, 3, 4, 5};

bool isEmpty(const ZestawSwiata &world)
{
    for (const QImage &picture : world.tiles.byCode)
        if (!picture.isNull())
            return false;
    return !world.tiles.loaded && !world.kolory;
}

bool isLoaded(const ZestawSwiata &world)
{
    for (int code = 0; code < kCodes; ++code) {
        const bool hasPicture = tilecode::isTileCode(code);
        if (world.tiles.byCode[code].isNull() == hasPicture)
            return false;
        if (hasPicture && world.tiles.byCode[code].size() != QSize(kTileSize, kTileSize))
            return false;
    }
    return world.tiles.loaded && world.kolory == kColours;
}

// Qt's BMP decoder is not built with coverage counters, so libFuzzer could
// not tell one kind of picture from another and would keep shrinking every
// sheet to the smallest one that loads. A counter of its own for each kind
// (pixel format, compression, size class) keeps an input of a new kind.
__attribute__((section("__libfuzzer_extra_counters"))) uint8_t pictureKinds[4096];

int sizeClass(int length) { return 32 - qCountLeadingZeroBits(quint32(length)); }

void countKind(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "bmp");
    reader.setAutoDetectImageFormat(false);
    const QSize size = reader.size();
    constexpr int kCompressionAt = 30;
    const int compression = bytes.size() > kCompressionAt ? quint8(bytes[kCompressionAt]) : -1;
    const size_t kind = qHashMulti(0, int(reader.imageFormat()), compression, sizeClass(size.width()),
                                   sizeClass(size.height()));
    ++pictureKinds[kind % sizeof pictureKinds];
}

const ScratchAppFolder &appWithOneSet()
{
    static const ScratchAppFolder app;
    app.write(kSet, QByteArray());
    app.write(paths::colourFile(0),
              QByteArray(reinterpret_cast<const char *>(kColours.data()), kColours.size()));
    return app;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const ScratchAppFolder &app = appWithOneSet();
    const QByteArray bytes = inputBytes(data, size);
    countKind(bytes);
    app.write(sheetPath(kSet), bytes);

    const auto worlds = WczytajZestawy(app.path());
    require(isLoaded(worlds[0]) || isEmpty(worlds[0]), "the sheet loads whole or not at all");
    require(isEmpty(worlds[1]) && isEmpty(worlds[2]), "one set fills one world");
    return 0;
}
