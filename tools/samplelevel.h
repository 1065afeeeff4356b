#pragma once

#include <QByteArray>

// The record of a small sample level in world 1, for the first start on the
// sample folder.
QByteArray sampleLevelRecord();
