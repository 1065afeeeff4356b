#include "app/appfolder.h"

#include "level/paths.h"

#include <QFile>
#include <climits>
#include <unistd.h>

namespace appfolder {

namespace {
bool survivesDecoding(const QByteArray &name)
{
    return QFile::encodeName(QFile::decodeName(name)) == name;
}

bool everyFixedFileFits(const QString &folder, int pathMax)
{
    // `>= pathMax` leaves room for the terminating zero: with a pathMax of 4096, a joined path of
    // 4095 bytes fits and one of 4096 does not.
    const QByteArray prefix = QFile::encodeName(folder) + '/'; // as the editor joins them
    for (const QString &file : paths::allFixedFiles())
        if (prefix.size() + QFile::encodeName(file).size() >= pathMax)
            return false;
    return true;
}
} // namespace

Decision decide(const std::optional<QByteArray> &executable, int pathMax)
{
    // A missing or relative path gives an unusable decision with an empty folder.
    if (!executable || !executable->startsWith('/'))
        return {};
    const qsizetype lastSlash = executable->lastIndexOf('/');
    // A program directly under the root, as in /qe, gives the folder "/" rather than an empty
    // name.
    const QByteArray folderBytes = lastSlash == 0 ? QByteArray("/") : executable->left(lastSlash);
    Decision decision;
    decision.folder = QFile::decodeName(folderBytes);
    decision.usable = survivesDecoding(folderBytes) && everyFixedFileFits(decision.folder, pathMax);
    return decision;
}

std::optional<QByteArray> runningExecutable()
{
    QByteArray path(PATH_MAX, '\0');
    const ssize_t length = readlink("/proc/self/exe", path.data(), path.size());
    // A length equal to the buffer size means readlink may have cut the path.
    if (length <= 0 || length >= path.size())
        return std::nullopt; // a full buffer may have cut the path
    path.truncate(length);
    return path;
}

} // namespace appfolder
