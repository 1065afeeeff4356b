#pragma once

#include <QString>
#include <array>
#include <optional>

namespace colours {

constexpr int kWorlds = 3;
constexpr int kRegisters = 12;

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

// The first 5 bytes of the world's colour file; none when it is missing or shorter.
std::optional<KoloryFontu> WczytajKoloryFontu(const QString &appDir, int world);

void applyColourFile(Kolory &table, int world, const KoloryFontu &bytes);

// The built-in table with registers 4 to 8 of each world taken from that
// world's colour file where it is usable; each world is decided alone.
Kolory WczytajKolory(const QString &appDir);

} // namespace colours
