#include "app/appfolder.h"
#include "app/folderrefusal.h"
#include "editor/fonts.h"
#include "editor/frmqe.h"
#include "editor/processlauncher.h"
#include "editor/qtdialogs.h"

#include <QApplication>
#include <QScreen>
#include <climits>

int main(int argc, char **argv)
{
    // The editor's data lives beside the program, wherever it is copied.
    const appfolder::Decision appFolder = appfolder::decide(appfolder::runningExecutable(), PATH_MAX);
    QApplication app(argc, argv);
    // Every caption of the program is in the dialog font: as the application's
    // font, no control lays out its text in the desktop's font first.
    QApplication::setFont(fonts::dialog());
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
