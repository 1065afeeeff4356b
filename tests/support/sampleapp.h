#pragma once

#include <QString>

// Fills `folder` with the sample application folder, as the build's own
// generator makes it; true when the generator succeeded.
bool makeSampleApp(const QString &folder);
