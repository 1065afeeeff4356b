#pragma once

#include <QImage>

// The pictures the window shows before any tile set is drawn: 32 x 32, 24-bit.
namespace placeholders {
QImage black();
QImage wall();  // a raised grey block
QImage earth(); // green with seven black dashes
QImage appIcon();
} // namespace placeholders
