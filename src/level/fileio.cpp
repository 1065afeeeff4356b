#include "level/fileio.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace fileio {

bool writeFileAtomic(const QString &path, const QByteArray &data)
{
    // A file without any write permission is read-only for everybody, root
    // included, as a read-only attribute would make it.
    const QFileInfo info(path);
    const auto anyWrite = QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    if (info.exists() && (!info.isFile() || !info.isWritable() || !(info.permissions() & anyWrite)))
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(data) != data.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

std::optional<Head> readHead(const QString &path, qint64 maxBytes)
{
    if (!QFileInfo(path).isFile())
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    Head head;
    head.size = file.size();
    head.bytes = file.read(maxBytes);
    return head;
}

std::optional<QByteArray> readExactHead(const QString &path, qint64 n)
{
    auto head = readHead(path, n);
    if (!head || head->bytes.size() < n)
        return std::nullopt;
    return head->bytes;
}

} // namespace fileio
