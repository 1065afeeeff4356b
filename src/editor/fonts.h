#pragma once

#include <QFont>

// The fonts of the window, the same on every desktop.
namespace fonts {
QFont fixed();  // the text boxes: fixed pitch, 8 px a character, Polish letters
QFont swatch(); // the colour swatches: small bold sans-serif
QFont dialog(); // every other caption

// Reads the desktop's font configuration, as it is: fontconfig's
// process-wide configuration, which Qt's font database then uses. It needs no
// application object, so it can be read while the application connects to
// the display; nothing else may touch fontconfig until it is done.
void configure();

// Before any text is drawn, once configured: the dialog font as the application's.
void setUp();
} // namespace fonts
