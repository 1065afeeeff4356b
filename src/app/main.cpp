#include "editor/frmqe.h"
#include "editor/processlauncher.h"
#include "editor/qtdialogs.h"

#include <QApplication>
#include <QScreen>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QtDialogs dialogs;
    ProcessLauncher launcher;
    // The editor's data lives beside the program, wherever it is copied.
    frmQE window(QCoreApplication::applicationDirPath(), dialogs, launcher);
    const QRect screen = window.screen()->availableGeometry();
    window.move(screen.center() - window.rect().center());
    window.show();
    return app.exec();
}
