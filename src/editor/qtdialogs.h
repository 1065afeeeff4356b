#pragma once

#include "editor/dialogs.h"

#include <QFileDialog>
#include <QPointer>

// The real message boxes and file dialogs.
class QtDialogs : public Dialogs {
public:
    MsgAnswer message(QWidget *parent, const MessageBoxRequest &request) override;
    QString openFile(QWidget *parent, const FileDialogRequest &request) override;
    QString saveFile(QWidget *parent, const FileDialogRequest &request) override;

    // "Name|pattern|..." as a Qt filter list; "*.*" means every file.
    static QString qtFilter(const QString &filter);

private:
    QString runFileDialog(QWidget *parent, const FileDialogRequest &request, QFileDialog::AcceptMode mode);
    QPointer<QFileDialog> cmdIO_;
};
