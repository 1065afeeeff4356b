/*
 * Turns one title line into the game's form: a column byte, the encoded text and end-of-line
 * padding, 22 bytes for any text of up to 20 characters after trimming.
 */
#include "game/titleline.h"

#include "game/gamelayout.h"
#include "level/textcodec.h"

namespace {
constexpr char kEndOfLine = char(155);
constexpr int kLeftMargin = 2;

QString trimBlanks(const QString &text)
{
    qsizetype begin = 0, end = text.size();
    while (begin < end && text[begin] == QLatin1Char(' '))
        ++begin;
    while (end > begin && text[end - 1] == QLatin1Char(' '))
        --end;
    return text.mid(begin, end - begin);
}

// Rounds towards minus infinity, also for a text longer than the line.
int halfDown(int n) { return n >= 0 ? n / 2 : -((1 - n) / 2); }
} // namespace

QByteArray LiniaTytulowa(const QString &text)
{
    const QString trimmed = trimBlanks(text);
    const int length = int(trimmed.size());
    QByteArray line;
    line.reserve(gamelayout::kTitleLineSize);
    // For "ABC" the column is halfDown(17) + 2 = 8 + 2 = 10; a 24-character text gives
    // halfDown(-4) + 2 = 0.
    line.append(char(halfDown(titletext::kLineLength - length) + kLeftMargin));
    line.append(textcodec::KodujTekst(trimmed));
    // One byte more than the free columns: "ABC" gives 1 + 3 + 18 = 22 bytes.
    line.append(qMax(titletext::kLineLength - length, 0) + 1, kEndOfLine);
    return line;
}
