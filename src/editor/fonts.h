#pragma once

#include <QFont>

// The fonts of the window, the same on every desktop.
namespace fonts {
QFont fixed();  // the text boxes: fixed pitch, 8 px a character, Polish letters
QFont swatch(); // the colour swatches: small bold sans-serif
QFont dialog(); // every other caption
} // namespace fonts
