#pragma once

#include <QString>

// Tells that the editor cannot work on `folder` and gives the exit status.
// Called before any application object exists: the message goes to standard
// error, and into a box too where a display can be opened.
int refuseAppFolder(const QString &folder, int &argc, char **argv);
