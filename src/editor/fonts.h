#pragma once

#include <QFont>

// The fonts of the window, the same on every desktop.
namespace fonts {
QFont fixed();  // the text boxes: fixed pitch, 8 px a character, Polish letters
QFont swatch(); // the colour swatches: small bold sans-serif
QFont dialog(); // every other caption

// Before any text is drawn: the desktop's font configuration without its
// tables of family names, and the dialog font as the application's.
void setUp();
} // namespace fonts
