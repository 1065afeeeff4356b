#include "level/fileio.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <memory>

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

namespace {
// Only plain files are read: not folders, devices or pipes.
std::unique_ptr<QFile> openPlainFile(const QString &path)
{
    if (!QFileInfo(path).isFile())
        return nullptr;
    auto file = std::make_unique<QFile>(path);
    if (!file->open(QIODevice::ReadOnly))
        return nullptr;
    return file;
}
} // namespace

std::optional<Head> readHead(const QString &path, qint64 maxBytes)
{
    const auto file = openPlainFile(path);
    if (!file)
        return std::nullopt;
    Head head;
    head.size = file->size();
    head.bytes = file->read(qMin(maxBytes, head.size));
    return head;
}

std::optional<Head> readSized(const QString &path, qint64 size)
{
    const auto file = openPlainFile(path);
    if (!file)
        return std::nullopt;
    Head head;
    head.size = file->size();
    if (head.size == size)
        head.bytes = file->read(size);
    if (head.bytes.size() != size)
        head.bytes.clear(); // another length, or a file that shrank while it was read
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
