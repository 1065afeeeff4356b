#pragma once

#include <QByteArray>
#include <QString>
#include <array>
#include <optional>

// The title-screen text: three lines of 20 characters, 60 bytes of plain
// Windows-1250 text without separators. The title-text file and the head of
// a level archive hold it alike.
namespace titletext {
constexpr int kLines = 3;
constexpr int kLineLength = 20;
constexpr int kSize = kLines * kLineLength;

using Lines = std::array<QString, kLines>;

// The lines back to back, each as long as it is.
QByteArray toBytes(const Lines &lines);

// Each line that the bytes hold in full, as it stands; none for a line that
// is cut short or missing. Bytes beyond the 60 are ignored.
std::array<std::optional<QString>, kLines> fromBytes(const QByteArray &bytes);
} // namespace titletext
