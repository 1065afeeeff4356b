/*
 * Gives a file dialog's icons and type names from the file's extension alone, by way of
 * QMimeDatabase, and leaves anything that is not a file to the base provider.
 */
#include "editor/nameonlyiconprovider.h"

#include <QFileInfo>
#include <QIcon>

QMimeType NameOnlyIconProvider::typeByName(const QFileInfo &info) const
{
    // MatchExtension matches on the name only, so the file's contents are never opened.
    return types_.mimeTypeForFile(info.fileName(), QMimeDatabase::MatchExtension);
}

QIcon NameOnlyIconProvider::icon(const QFileInfo &info) const
{
    // What is not a file (a folder, the root) is told without reading it.
    if (!info.isFile())
        return QFileIconProvider::icon(info);
    const QMimeType type = typeByName(info);
    // Falls back in turn to the theme icon for the type, then its generic icon, then the plain
    // file icon.
    return QIcon::fromTheme(type.iconName(), QIcon::fromTheme(type.genericIconName(), icon(File)));
}

QString NameOnlyIconProvider::type(const QFileInfo &info) const
{
    if (!info.isFile())
        return QFileIconProvider::type(info);
    const QMimeType type = typeByName(info);
    return type.comment().isEmpty() ? type.name() : type.comment();
}
