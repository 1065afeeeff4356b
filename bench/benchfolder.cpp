#include "benchfolder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

SampleCopy::SampleCopy()
{
    const QDir sample(QStringLiteral(QE_SAMPLE_APP));
    QDirIterator it(sample.path(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        const QString relative = sample.relativeFilePath(file.fileName());
        // The data folders only: the program itself stays where it was built.
        if (relative.contains(QLatin1Char('/')) && file.open(QIODevice::ReadOnly))
            write(relative, file.readAll());
    }
}
