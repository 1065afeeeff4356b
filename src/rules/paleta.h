#pragma once

#include <QByteArray>
#include <QRgb>
#include <QString>
#include <array>

namespace colours {

// The screen colour of each of the 256 Atari colour values.
using Paleta = std::array<QRgb, 256>;

// The table used when the application folder has no usable palette file.
extern const Paleta PaletaDomyslna;

constexpr int kPaletteFileBytes = 768;

QString paletteFilePath(const QString &appDir);

// The first 768 bytes of the file as red, green, blue triples; the built-in
// table when the file is missing or shorter.
Paleta paletteFromFile(const QString &path);

// The palette of the application folder.
inline Paleta WczytajPalete(const QString &appDir) { return paletteFromFile(paletteFilePath(appDir)); }

// The 768 bytes of a palette file holding `palette`.
QByteArray paletteBytes(const Paleta &palette);

} // namespace colours
