#pragma once

#include <QString>
#include <cstdio>

// Where nobody can answer a message box, standard error is the report.
inline void printErrorLine(const QString &text)
{
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
}
