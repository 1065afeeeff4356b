#include "editor/fonts.h"
#include "editor/frmqe.h"
#include "editor/qtdialogs.h"

#include <QApplication>
#include <QScreen>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // Every caption of the program is in the dialog font: as the application's
    // font, no control lays out its text in the desktop's font first.
    QApplication::setFont(fonts::dialog());
    QtDialogs dialogs;
    // The editor's data lives beside the program, wherever it is copied.
    frmQE window(QCoreApplication::applicationDirPath(), dialogs);
    const QRect screen = window.screen()->availableGeometry();
    window.move(screen.center() - window.rect().center());
    window.show();
    return app.exec();
}
