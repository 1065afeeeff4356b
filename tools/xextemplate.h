#pragma once

#include "game/gamelayout.h"

#include <QByteArray>

// A stand-in game template: a well-formed Atari executable of the size the
// editor splices into, whose level and title stretches lie inside segment
// data. It only colours the screen; it is no game.

QByteArray makeXexTemplate();
