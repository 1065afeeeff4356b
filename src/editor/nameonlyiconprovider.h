#pragma once

#include <QFileIconProvider>
#include <QMimeDatabase>

// The icons and type names of a file dialog's list, told from the file's name
// alone. Qt's own provider reads the first bytes of a file to tell its type,
// and the dialog asks on the window's thread: a file whose reading waits (as
// /proc/kmsg waits for the kernel, or a file in a stalled network folder)
// would freeze the window, and with it the saving at a shutdown.
class NameOnlyIconProvider : public QFileIconProvider {
public:
    using QFileIconProvider::icon;
    QIcon icon(const QFileInfo &info) const override;
    QString type(const QFileInfo &info) const override;

private:
    QMimeType typeByName(const QFileInfo &info) const;

    QMimeDatabase types_;
};
