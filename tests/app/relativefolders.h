#pragma once

#include <QByteArray>
#include <QString>
#include <set>
#include <string>

// Folders made, read and removed relative to an open folder, so that trees
// whose paths are longer than the system allows can be handled too.
namespace relativefolders {

// An open folder, closed when it goes.
class Folder {
public:
    explicit Folder(int fd = -1) : fd_(fd) {}
    Folder(Folder &&other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
    Folder &operator=(Folder &&other) noexcept;
    Folder(const Folder &) = delete;
    Folder &operator=(const Folder &) = delete;
    ~Folder();

    static Folder open(const QByteArray &path);
    bool isOpen() const { return fd_ >= 0; }
    int fd() const { return fd_; }

    // Makes the folder `name` inside this one and opens it.
    Folder make(const QByteArray &name) const;
    // Makes nested folders with names of `name` parts ("A/B") inside this one.
    Folder makePath(const QByteArray &relative) const;
    // Copies `source` into this folder as `name`, executable.
    bool copyIn(const QString &source, const QByteArray &name) const;
    // Every file and folder below this one, as relative paths.
    std::set<std::string> entries() const;
    // Removes everything below this one.
    void clear() const;

private:
    int fd_;
};

} // namespace relativefolders
