#pragma once

#include "editor/dialogs.h"

#include <QFileDialog>
#include <QPointer>

// The real message boxes and file dialogs.
class QtDialogs : public Dialogs {
public:
    MsgAnswer message(QWidget *parent, const MessageBoxSpec &spec) override;
    QString openFile(QWidget *parent, const FileDialogSpec &spec) override;
    QString saveFile(QWidget *parent, const FileDialogSpec &spec) override;

    // "Name|pattern|..." as a Qt filter list; "*.*" means every file.
    static QString qtFilter(const QString &filter);

private:
    QString runFileDialog(QWidget *parent, const FileDialogSpec &spec, QFileDialog::AcceptMode mode);
    QPointer<QFileDialog> cmdIO_;
};
