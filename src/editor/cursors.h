#pragma once

#include <QCursor>

// The two custom mouse cursors of the editor, drawn by our own code.
namespace cursors {
QCursor palette();       // arrow with a star and a dotted rectangle, hot spot (16, 8)
QCursor paletteDialog(); // pointing hand with a blue cuff, hot spot (12, 1)
} // namespace cursors
