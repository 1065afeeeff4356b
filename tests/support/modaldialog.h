#pragma once

#include <QApplication>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

// Runs `answer` on the modal dialog of type Dialog once the call that comes
// next has shown it; that call waits until `answer` closes the dialog.
template <typename Dialog>
void whenDialogShows(std::function<void(Dialog &)> answer)
{
    QTimer::singleShot(0, [answer] {
        auto *dialog = qobject_cast<Dialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        answer(*dialog);
    });
}
