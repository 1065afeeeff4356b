#include "app/appfolder.h"
#include "app/folderrefusal.h"
#include "editor/fonts.h"
#include "editor/frmqe.h"
#include "editor/processlauncher.h"
#include "editor/qtdialogs.h"
#include "editor/qttranslation.h"

#include <QApplication>
#include <QScreen>
#include <climits>
#include <future>

int main(int argc, char **argv)
{
    // The editor's data lives beside the program, wherever it is copied.
    const appfolder::Decision appFolder = appfolder::decide(appfolder::runningExecutable(), PATH_MAX);
    // The font configuration is read while the application opens the display.
    std::future<void> fontsConfigured = std::async(std::launch::async, fonts::configure);
    QApplication app(argc, argv);
    const auto qtPolish = installQtPolish();
    fontsConfigured.wait();
    fonts::setUp();
    QtDialogs dialogs;
    if (!appFolder.usable)
        return refuseAppFolder(appFolder.folder, dialogs);
    ProcessLauncher launcher;
    frmQE window(appFolder.folder, dialogs, launcher);
    const QRect screen = window.screen()->availableGeometry();
    window.move(screen.center() - window.rect().center());
    window.show();
    return app.exec();
}
