/*
 * Runs the build's generator on the folder; exit code 0 means success.
 */
#include "support/sampleapp.h"

#include <QProcess>

bool makeSampleApp(const QString &folder)
{
    return QProcess::execute(MAKE_SAMPLE_APP, {folder}) == 0;
}
