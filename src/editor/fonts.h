#pragma once

#include <QFont>

// The fonts of the window, the same on every desktop.
namespace fonts {
QFont fixed();  // the text boxes: fixed pitch, 8 px a character, Polish letters
QFont swatch(); // the colour swatches: small bold sans-serif
QFont dialog(); // every other caption

// The desktop's font configuration without its tables of family names, for
// every font the program loads after it. It needs no application object, so
// it can be read while the application connects to the display.
void configure();

// Before any text is drawn, once configured: the dialog font as the application's.
void setUp();
} // namespace fonts
