#pragma once

#include <QByteArray>

// PLIKI/QE3.BAT, run by /bin/sh from the application folder.
QByteArray emulatorScript();
