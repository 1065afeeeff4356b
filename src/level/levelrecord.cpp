/*
 * Converts between a Level and its 931-byte record, each field one byte at its fixed offset. build
 * writes every value without checking it; parse refuses a record of another size or with masks,
 * flag, world or a board code out of range. A level with such a value therefore gives a record
 * that parse refuses.
 */
#include "level/levelrecord.h"

#include "level/textcodec.h"
#include "level/tilecodes.h"

namespace levelrecord {

QByteArray build(const Level &level)
{
    // Bytes 0 to 15 and 28 to 31 are written by no field and stay zero.
    QByteArray record(kSize, '\0');
    for (int k = 0; k < kColourCount; ++k)
        record[kColoursAt + k] = char(level.colours[k]);
    for (int i = 0; i < kCells; ++i)
        record[kBoardAt + i] = char(level.board[i]);
    record[kMasksAt] = char(level.masks);
    record[kFlagAt] = char(level.flag);
    record[kWorldAt] = char(level.world);
    // The truncating leftJustified cuts a longer encoded text to 32 bytes and pads a shorter one
    // with zeros, which decode back as blanks.
    record.replace(kGreetingAt, kGreetingLength, textcodec::KodujTekst(level.greeting).leftJustified(kGreetingLength, '\0', true));
    record.replace(kDescriptionAt, kDescriptionLength,
                   textcodec::KodujTekst(level.description).leftJustified(kDescriptionLength, '\0', true));
    return record;
}

std::optional<Level> parse(const QByteArray &record)
{
    if (record.size() != kSize)
        return std::nullopt;
    // Read through quint8 so that a byte above 127 gives 128 to 255, the range the inverse tile
    // codes need, rather than a negative number.
    const auto byte = [&record](int at) { return int(quint8(record[at])); };
    Level level;
    level.masks = byte(kMasksAt);
    level.flag = byte(kFlagAt);
    level.world = byte(kWorldAt);
    // For example, masks of 0 or 100, a flag of 3 or a world of 3 make the record unreadable.
    if (level.masks < kMasksMin || level.masks > kMasksMax || level.flag > kFlagMax || level.world >= kWorlds)
        return std::nullopt;
    for (int i = 0; i < kCells; ++i) {
        level.board[i] = byte(kBoardAt + i);
        if (!tilecode::isTileCode(level.board[i]))
            return std::nullopt;
    }
    for (int k = 0; k < kColourCount; ++k)
        level.colours[k] = byte(kColoursAt + k);
    // The padding zeros decode as blanks, so the texts come back at their full widths with
    // trailing blanks.
    level.greeting = textcodec::DekodujTekst(record.mid(kGreetingAt, kGreetingLength));
    level.description = textcodec::DekodujTekst(record.mid(kDescriptionAt, kDescriptionLength));
    return level;
}

} // namespace levelrecord
