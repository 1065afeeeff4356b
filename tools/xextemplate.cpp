#include "xextemplate.h"

#include <QVector>

namespace {

void putWord(QByteArray &b, int v)
{
    b.append(char(v & 0xFF));
    b.append(char((v >> 8) & 0xFF));
}

void putSegment(QByteArray &b, int start, const QByteArray &data)
{
    putWord(b, start);
    putWord(b, start + data.size() - 1);
    b += data;
}

// Filler that differs from byte to byte, so a splice that lands in the wrong
// place shows up; it is loaded at $2000..$952F, below the screen, never run.
QByteArray filler(int offset, int length)
{
    QByteArray data(length, '\0');
    for (int i = 0; i < length; ++i)
        data[i] = char(((offset + i) * 31 + 7) & 0xFF);
    return data;
}

// LDA #$34; STA COLOR4; STA COLOR2; JMP * : a red screen shows the file ran.
const QByteArray kProgram("\xA9\x34\x8D\xC8\x02\x8D\xC6\x02\x4C\x08\x06", 11);
constexpr int kProgramStart = 0x0600;
constexpr int kDataStart = 0x2000;

} // namespace

QByteArray makeXexTemplate()
{
    // The second segment holds all 32 level records, the last one the title lines.
    const QVector<int> leading = {29700, 30000, 30000};
    static_assert(2 + 4 + 29700 + 4 <= gamelayout::recordAt(1));
    static_assert(gamelayout::recordAt(levelrecord::kLevels) + levelrecord::kSize <= 2 + 4 + 29700 + 4 + 30000);
    static_assert(2 + 4 * 4 + 29700 + 30000 + 30000 <= gamelayout::titleLineAt(0));
    const int headers = 2 + 4 * (leading.size() + 1) + 4 + kProgram.size() + 6;
    int last = gamelayout::kGameSize - headers;
    for (int length : leading)
        last -= length;

    QByteArray xex("\xFF\xFF", 2);
    for (int length : leading + QVector<int>{last})
        putSegment(xex, kDataStart, filler(xex.size() + 4, length));
    putSegment(xex, kProgramStart, kProgram);
    QByteArray run;
    putWord(run, kProgramStart);
    putSegment(xex, 0x02E0, run); // RUNAD
    return xex;
}
