/*
 * Manages a temporary folder whose app subfolder serves as the editor's application folder, and
 * each helper takes paths relative to it through file. Writing a file or making a pipe first
 * creates any missing parent folders. Reading gives empty bytes and listing an empty list when
 * nothing is there.
 */
#include "support/tempappdir.h"

#include "level/paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <sys/stat.h>

TempAppDir::TempAppDir()
{
    // The editor works in the parent of its folder, so each test gets its own parent.
    QDir(dir_.path()).mkpath("app");
}

void TempAppDir::makeFolder(const QString &relative) const
{
    QDir(path()).mkpath(relative);
}

void TempAppDir::makeDataFolders() const
{
    for (const QString &folder : paths::dataFolders())
        makeFolder(folder);
}

void TempAppDir::write(const QString &relative, const QByteArray &bytes) const
{
    const QString target = file(relative);
    QDir().mkpath(QFileInfo(target).path());
    QFile f(target);
    // When the file cannot be opened, nothing is written and the caller is not told.
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
}

void TempAppDir::makeFifo(const QString &relative) const
{
    const QString target = file(relative);
    // Readable and writable by everyone, within the limits of the umask.
    QDir().mkpath(QFileInfo(target).path());
    ::mkfifo(QFile::encodeName(target).constData(), 0666);
}

QByteArray TempAppDir::read(const QString &relative) const
{
    QFile f(file(relative));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool TempAppDir::exists(const QString &relative) const
{
    return QFileInfo::exists(file(relative));
}

QStringList TempAppDir::entries(const QString &relative) const
{
    // Names only, without . and ..; a folder that does not exist gives an empty list.
    return QDir(file(relative)).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}
