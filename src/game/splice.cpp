/*
 * Builds the game file from the template's first kGameSize bytes by overwriting level records and
 * title lines at the offsets gamelayout gives. game() and test() both start from that copy, put
 * records with putRecord and the three lines with putTitleLines. Each replacement keeps the file's
 * length only when its bytes are exactly as long as the stretch they replace; otherwise every
 * later byte shifts.
 */
#include "game/splice.h"

#include "game/gamelayout.h"
#include "game/titleline.h"

namespace splice {
namespace {

QByteArray copyOfTemplate(const QByteArray &szablon)
{
    return szablon.left(gamelayout::kGameSize);
}

// Replaces `length` bytes at `at` with `bytes`, as the game file is built:
// bytes of another length shift what follows.
void put(QByteArray &game, int at, int length, const QByteArray &bytes)
{
    // A place past the end is skipped, while a place exactly at the end appends the bytes, so a
    // short template gives a short result.
    if (at <= game.size())
        game.replace(at, length, bytes);
}

void putRecord(QByteArray &game, int level, const QByteArray &record)
{
    // A longer record is cut to kSize; a shorter one puts fewer bytes in place of kSize, so the
    // bytes after it move forward.
    put(game, gamelayout::recordAt(level), levelrecord::kSize, record.left(levelrecord::kSize));
}

void putTitleLines(QByteArray &game, const titletext::Lines &lines)
{
    for (int k = 0; k < titletext::kLines; ++k)
        put(game, gamelayout::titleLineAt(k), gamelayout::kTitleLineSize, LiniaTytulowa(lines[k]));
}

} // namespace

QByteArray game(const QByteArray &szablon, const levelrecord::Records &records, const titletext::Lines &lines)
{
    QByteArray result = copyOfTemplate(szablon);
    for (int n = 1; n <= levelrecord::kLevels; ++n)
        putRecord(result, n, records[n - 1]);
    putTitleLines(result, lines);
    return result;
}

QByteArray test(const QByteArray &szablon, const QByteArray &record, const QString &firstTitleLine)
{
    QByteArray result = copyOfTemplate(szablon);
    putRecord(result, 1, record);
    putTitleLines(result, {firstTitleLine, QString(), QStringLiteral("TEST ETAPU")});
    return result;
}

} // namespace splice
