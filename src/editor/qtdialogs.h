#pragma once

#include "editor/dialogs.h"
#include "editor/nameonlyiconprovider.h"

#include <QFileDialog>
#include <QPointer>

// The real message boxes and file dialogs.
class QtDialogs : public Dialogs {
public:
    ~QtDialogs() override;

    MsgAnswer message(QWidget *parent, const MessageBoxRequest &request) override;
    QString openFile(QWidget *parent, const FileDialogRequest &request) override;
    QString saveFile(QWidget *parent, const FileDialogRequest &request) override;

    // "Name|pattern|..." as a Qt filter list; "*.*" means every file.
    static QString qtFilter(const QString &filter);

private:
    QString runFileDialog(QWidget *parent, const FileDialogRequest &request, QFileDialog::AcceptMode mode);
    NameOnlyIconProvider iconProvider_; // outlives the dialog, which does not own it
    QPointer<QFileDialog> cmdIO_;
};
