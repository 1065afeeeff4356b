#pragma once

#include <QByteArray>
#include <QString>
#include <array>

// The title-screen text: three lines of 20 characters, 60 bytes of plain
// Windows-1250 text without separators.
namespace titletext {
constexpr int kLines = 3;
constexpr int kLineLength = 20;
constexpr int kSize = kLines * kLineLength;

using Lines = std::array<QString, kLines>;

QByteArray toBytes(const Lines &lines);
} // namespace titletext
