#pragma once

#include "rules/kolory.h"

#include <QByteArray>

// The record of a small sample level in world 1, for the first start on the
// sample folder.
QByteArray sampleLevelRecord();

// Level n, 2 to 32, of the sample game: a small playable level in the
// standard colours of its world.
QByteArray smallLevelRecord(int n, const colours::Kolory &standardColours);
