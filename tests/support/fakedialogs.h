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
    std::vector<MessageBoxSpec> messages;
    std::vector<bool> shownOverItsWindow; // per message: was the window on screen when it came
    std::vector<FileDialogSpec> fileDialogs;

    MsgAnswer message(QWidget *parent, const MessageBoxSpec &spec) override
    {
        messages.push_back(spec);
        shownOverItsWindow.push_back(parent && parent->isVisible());
        if (answers.empty())
            return spec.defaultAnswer;
        const MsgAnswer answer = answers.front();
        answers.pop_front();
        return answer;
    }
    QString openFile(QWidget *, const FileDialogSpec &spec) override { return nextFile(spec); }
    QString saveFile(QWidget *, const FileDialogSpec &spec) override { return nextFile(spec); }

private:
    QString nextFile(const FileDialogSpec &spec)
    {
        fileDialogs.push_back(spec);
        if (files.empty())
            return QString();
        const QString file = files.front();
        files.pop_front();
        return file;
    }
};
