#pragma once

#include "editor/dialogs.h"

// The real message boxes and file dialogs.
class QtDialogs : public Dialogs {
public:
    MsgAnswer message(QWidget *parent, const MessageBoxSpec &spec) override;
    QString openFile(QWidget *parent, const FileDialogSpec &spec) override;
    QString saveFile(QWidget *parent, const FileDialogSpec &spec) override;

    // "Name|pattern|..." as a Qt filter list; "*.*" means every file.
    static QString qtFilter(const QString &filter);
};
