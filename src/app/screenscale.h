#pragma once

#include <QSize>
#include <functional>
#include <memory>

class QApplication;

// Makes the application at a scale at which a window of `window`
// device-independent pixels, with the frame a window manager puts around it,
// fits the available area of the primary screen:
// - the desktop's scale rounded to a whole number, which keeps every pixel of
//   the tiles and the box letters a square of whole screen pixels;
// - where the window does not fit at that, the desktop's own scale;
// - where not at that either, the largest whole scale that fits;
// never below 1. That is on X11 only: on another platform, as Wayland, the
// first application is kept, at the compositor's scale; where the user sets
// a scale (QT_SCALE_FACTOR, QT_SCREEN_SCALE_FACTORS) the application is made
// once, as Qt makes it for every program. Qt takes a scale only as it makes
// the application, so another scale means making it anew; `beforeRemaking`
// runs before the first one goes. Each application gets its own copy of
// `argv`.
std::unique_ptr<QApplication> makeApplicationThatFits(int argc, const char *const *argv, QSize window,
                                                      const std::function<void()> &beforeRemaking);
