#pragma once

#include "editor/frmqe.h"
#include "support/fakedialogs.h"
#include "support/fakelauncher.h"
#include "support/tempappdir.h"

#include <QPoint>
#include <memory>

class QWidget;

// A shown editor window on a temporary application folder, with helpers that
// send input through the window's handle, as real input is routed.
struct EditorFixture {
    TempAppDir app;
    FakeDialogs dialogs;
    FakeLauncher launcher;
    std::unique_ptr<frmQE> window;

    // Starts the editor on `app` (prepare the folder first).
    frmQE &open();
    // Closes the window as its close box would; true when it closed.
    bool close();

    QPoint windowPoint(QWidget *widget, QPoint local) const;
    void click(QWidget *widget, Qt::MouseButton button = Qt::LeftButton);
    void clickAt(QWidget *widget, QPoint local, Qt::MouseButton button = Qt::LeftButton);
    void press(QPoint windowPosition, Qt::MouseButton button);
    void move(QPoint windowPosition);
    void release(QPoint windowPosition, Qt::MouseButton button);
};
