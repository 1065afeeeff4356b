#pragma once

#include "editor/dialogs.h"

#include <QStringList>
#include <QWidget>
#include <deque>
#include <vector>

// Answers the editor's message boxes and file dialogs from queues and keeps
// what was asked. With no answer queued, a box gets its default button and a
// file dialog is cancelled.
class FakeDialogs : public Dialogs {
public:
    std::deque<MsgAnswer> answers;
    std::deque<QString> files;
    std::vector<MessageBoxRequest> messages;
    std::vector<bool> shownOverItsWindow; // per message: was the window on screen when it came
    std::vector<FileDialogRequest> fileDialogs;

    MsgAnswer message(QWidget *parent, const MessageBoxRequest &request) override
    {
        messages.push_back(request);
        shownOverItsWindow.push_back(parent && parent->isVisible());
        if (answers.empty())
            return request.defaultAnswer;
        const MsgAnswer answer = answers.front();
        answers.pop_front();
        return answer;
    }
    QString openFile(QWidget *, const FileDialogRequest &request) override { return nextFile(request); }
    QString saveFile(QWidget *, const FileDialogRequest &request) override { return nextFile(request); }

private:
    QString nextFile(const FileDialogRequest &request)
    {
        fileDialogs.push_back(request);
        if (files.empty())
            return QString();
        const QString file = files.front();
        files.pop_front();
        return file;
    }
};
