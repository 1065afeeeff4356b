/*
 * Makes a temporary application folder holding each of the editor's data folders, and writes fuzz
 * inputs into its files; every failure goes through require, so it aborts like a broken property.
 */
#include "scratchappfolder.h"

#include "require.h"

#include "level/paths.h"

#include <QDir>
#include <QFile>

ScratchAppFolder::ScratchAppFolder()
{
    require(dir_.isValid(), "the scratch folder can be made");
    for (const QString &folder : paths::dataFolders())
        require(QDir(dir_.path()).mkpath(folder), "the data folders can be made");
}

void ScratchAppFolder::write(const QString &relative, const QByteArray &bytes) const
{
    QFile out(file(relative));
    require(out.open(QIODevice::WriteOnly | QIODevice::Truncate) && out.write(bytes) == bytes.size(),
            "the input can be written to the scratch folder");
}
