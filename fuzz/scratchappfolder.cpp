#include "scratchappfolder.h"

#include "require.h"

#include "level/paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
QString scratchTemplate()
{
    const QFileInfo shm(QStringLiteral("/dev/shm"));
    const QString base = shm.isDir() && shm.isWritable() ? shm.filePath() : QDir::tempPath();
    return base + QStringLiteral("/qe-fuzz-XXXXXX");
}
} // namespace

ScratchAppFolder::ScratchAppFolder() : dir_(scratchTemplate())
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
