#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// An application folder with the editor's data folders, made once for a
// fuzzing process in the temporary folder (fuzz/run points that to memory).
// Each input is written to a file in it and read back through the editor's
// own path-based readers, as the editor reads the user's files.
class ScratchAppFolder {
public:
    ScratchAppFolder();
    QString path() const { return dir_.path(); }
    QString file(const QString &relative) const { return dir_.filePath(relative); }
    // Replaces the file with these bytes.
    void write(const QString &relative, const QByteArray &bytes) const;

private:
    QTemporaryDir dir_;
};
