#pragma once

#include "level/levelrecord.h"

#include <QByteArray>
#include <QString>
#include <array>
#include <optional>

namespace colours {

constexpr int kWorlds = levelrecord::kWorlds;
constexpr int kRegisters = levelrecord::kColourCount;

// "panel" takes one value per hue, hue * 16 + 4: a click anywhere in a row
// of the palette dialog picks the row's third cell.
constexpr int kPanelRegister = 11;
constexpr int kPaletteColumns = 8;
constexpr int paletteCellFor(int colourRegister, int cell)
{
    return colourRegister == kPanelRegister ? cell / kPaletteColumns * kPaletteColumns + 2 : cell;
}

// The standard Atari colour value of each colour register in each world.
using Kolory = std::array<std::array<quint8, kRegisters>, kWorlds>;

extern const Kolory KoloryDomyslne;

// A world colour file gives registers 4 "grunt" to 8 "tło (ramka)".
constexpr int kFirstFileRegister = 4;
constexpr int kColourFileBytes = 5;
using KoloryFontu = std::array<quint8, kColourFileBytes>;

// The folder where the object editor exports tile sets and colour files.
QString exportFolder(const QString &appDir);

// FNT01, FNT11 or FNT21: named by the world alone, never by its tile set.
QString colourFilePath(const QString &appDir, int world);

// What a colour file shorter than 5 bytes gives: nothing, as at start-up, or
// the registers it holds, as the reload takes it.
enum class ShortColourFile { GivesNothing, GivesWhatItHolds };

// The registers from 4 on that the world's colour file gives, at most 5;
// none when it is no readable file.
std::optional<QByteArray> readColourFile(const QString &appDir, int world, ShortColourFile rule);

// The first 5 bytes of the world's colour file; none when it is missing or shorter.
std::optional<KoloryFontu> WczytajKoloryFontu(const QString &appDir, int world);

// Registers 4 on of the world take the bytes given, as many as there are.
template <typename Bytes>
void applyColourFile(Kolory &table, int world, const Bytes &bytes)
{
    int r = kFirstFileRegister;
    for (auto b : bytes)
        if (r < kFirstFileRegister + kColourFileBytes)
            table[world][r++] = quint8(b);
}

// The built-in table with registers 4 to 8 of each world taken from that
// world's colour file where it is usable; each world is decided alone.
Kolory WczytajKolory(const QString &appDir);

} // namespace colours
