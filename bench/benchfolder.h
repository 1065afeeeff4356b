#pragma once

#include "support/tempappdir.h"

// A throw-away copy of the sample application folder that the build made, so
// that benchmarks may write level files without touching build/app.
class SampleCopy : public TempAppDir {
public:
    SampleCopy();
};
