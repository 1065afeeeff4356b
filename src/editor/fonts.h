#pragma once

#include <QFont>

// The fonts of the window, the same on every desktop.
namespace fonts {
QFont fixed();  // the text boxes: fixed pitch, 8 px a character, Polish letters
QFont swatch(); // the colour swatches: small bold sans-serif
QFont dialog(); // every other caption

// Reads the desktop's font configuration, as it is, for every font the
// program loads after it. It needs no application object and shares nothing,
// so it can be read while the application connects to the display.
void configure();

// Before any text is drawn, once configured: the dialog font as the application's.
void setUp();
} // namespace fonts
