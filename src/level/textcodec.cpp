#include "level/textcodec.h"

#include "level/codepage.h"

namespace textcodec {
namespace {

// Windows-1250 byte of each capital and the letter that stands for it.
struct Letter {
    quint8 capital;
    char letter;
};
constexpr Letter kLetters[] = {
    {165, 'a'}, // Ą
    {198, 'c'}, // Ć
    {202, 'e'}, // Ę
    {163, 'l'}, // Ł
    {209, 'n'}, // Ń
    {211, 'o'}, // Ó
    {140, 's'}, // Ś
    {143, 'x'}, // Ź
    {175, 'z'}, // Ż
};

// The screen codes 0 to 63 are the characters 32 to 95.
constexpr int kShift = 32;
constexpr int kShiftedEnd = 96;

quint8 encode(quint8 b)
{
    for (const Letter &l : kLetters) {
        if (b == l.capital) {
            b = quint8(l.letter);
            break;
        }
    }
    if (b < kShiftedEnd)
        b = b < kShift ? 0 : quint8(b - kShift);
    return b;
}

quint8 decode(quint8 b)
{
    if (b < kShiftedEnd)
        b = quint8(b + kShift);
    for (const Letter &l : kLetters) {
        if (b == quint8(l.letter))
            return l.capital;
    }
    return b;
}

} // namespace

QByteArray KodujTekst(const QString &text)
{
    QByteArray bytes = codepage::toBytes(text);
    for (char &b : bytes)
        b = char(encode(quint8(b)));
    return bytes;
}

QString DekodujTekst(const QByteArray &codes)
{
    QByteArray bytes = codes;
    for (char &b : bytes)
        b = char(decode(quint8(b)));
    return codepage::toText(bytes);
}

} // namespace textcodec
