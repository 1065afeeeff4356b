#pragma once

#include <QString>

class QWidget;

// Every message box and file dialog of the editor goes through this one
// interface, so the window can be driven without a display.
enum class MsgIcon { Information, Exclamation, Critical, Question };
enum class MsgButtons { Ok, OkCancel, YesNo };
enum class MsgAnswer { Ok, Cancel, Yes, No };

struct MessageBoxRequest {
    QString title;
    QString text; // lines joined by a line feed
    MsgIcon icon = MsgIcon::Exclamation;
    MsgButtons buttons = MsgButtons::Ok;
    MsgAnswer defaultAnswer = MsgAnswer::Ok;
};

struct FileDialogRequest {
    QString filter;        // "Name|pattern|Name|pattern"
    QString startLocation; // a folder, or a file whose folder opens
    QString fileName;      // empty for opening, the suggested name for saving
};

class Dialogs {
public:
    virtual ~Dialogs() = default;
    virtual MsgAnswer message(QWidget *parent, const MessageBoxRequest &request) = 0;
    // The chosen file's full path, or an empty string when cancelled.
    virtual QString openFile(QWidget *parent, const FileDialogRequest &request) = 0;
    virtual QString saveFile(QWidget *parent, const FileDialogRequest &request) = 0;
};
