// The level record check and its round trip: a record that parse accepts
// rebuilds to the same bytes, except the reserved bytes, which are always 0,
// and the text bytes that the encoder never writes.
#include "input.h"
#include "require.h"

#include "level/levelrecord.h"
#include "level/tilecodes.h"

using namespace levelrecord;

namespace {

bool inRange(int value, int low, int high) { return value >= low && value <= high; }

// What the window can take: the record's size and every value in its range.
bool takenByTheWindow(const QByteArray &record)
{
    if (record.size() != kSize)
        return false;
    const auto byte = [&record](int at) { return int(quint8(record[at])); };
    if (!inRange(byte(kMasksAt), kMasksMin, kMasksMax) || !inRange(byte(kFlagAt), 0, kFlagMax)
        || !inRange(byte(kWorldAt), 0, kWorlds - 1))
        return false;
    for (int i = 0; i < kCells; ++i)
        if (!tilecode::isTileCode(byte(kBoardAt + i)))
            return false;
    return true;
}

bool isText(int at) { return at >= kGreetingAt; }
bool isReserved(int at) { return at < kColoursAt || (at >= kColoursAt + kColourCount && at < kBoardAt); }
// A text byte that the encoder never writes comes back as the byte that it
// writes for the same character: the game codes 64 to 95 (the characters 96
// to 127) as the characters' own codes, and a Polish capital's code-page byte
// as the letter that stands for it, one of a c e l n o s x z.
bool rebuildsAs(quint8 was, quint8 now)
{
    if (was >= 64 && was < 96)
        return now == was + 32;
    return now == was || (was >= 128 && QByteArray("acelnosxz").contains(char(now)));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray record = inputBytes(data, size);
    const auto level = parse(record);
    require(level.has_value() == takenByTheWindow(record), "parse accepts exactly the records the window can take");
    if (!level)
        return 0;
    require(level->greeting.size() == kGreetingLength && level->description.size() == kDescriptionLength,
            "the texts keep their full widths");

    const QByteArray rebuilt = build(*level);
    require(rebuilt.size() == kSize, "a rebuilt record has the record's size");
    for (int at = 0; at < kSize; ++at) {
        const quint8 was = quint8(record[at]), now = quint8(rebuilt[at]);
        if (isReserved(at))
            require(now == 0, "reserved bytes are rebuilt as 0");
        else if (isText(at))
            require(rebuildsAs(was, now), "a text byte changes only where the encoder never writes it");
        else
            require(now == was, "every value but the texts rebuilds to the same byte");
    }
    require(build(*parse(rebuilt)) == rebuilt, "a rebuilt record rebuilds to itself");
    return 0;
}
