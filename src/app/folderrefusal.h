#pragma once

#include <QString>

class Dialogs;

// Tells that the editor cannot work on `folder` and gives the exit status.
int refuseAppFolder(const QString &folder, Dialogs &dialogs);
