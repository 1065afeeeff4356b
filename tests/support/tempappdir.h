#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A throw-away application folder for one test: the data folders the editor
// expects, files written into it, and what the editor left there.
class TempAppDir {
public:
    TempAppDir();
    // The application folder; its parent is this test's own.
    QString path() const { return dir_.path() + "/app"; }
    QString parent() const { return dir_.path(); }
    QString file(const QString &relative) const { return path() + '/' + relative; }
    void makeFolder(const QString &relative) const;
    void makeDataFolders() const; // PLIKI, PLIKI/PALETY, ETAPY, OBIEKTY/KIV_EXPORT
    void write(const QString &relative, const QByteArray &bytes) const;
    // A named pipe that nobody writes to: opening it to read would wait for ever.
    void makeFifo(const QString &relative) const;
    QByteArray read(const QString &relative) const;
    bool exists(const QString &relative) const;
    // Everything in a folder of it (the folder itself by default), hidden files included.
    QStringList entries(const QString &relative = QString()) const;

private:
    QTemporaryDir dir_;
};
