// Grabs the editor's main window offscreen into a PNG, for the README:
//   screenshot <application folder> <output.png>
#include "editor/fonts.h"
#include "editor/frmqe.h"
#include "editor/processlauncher.h"
#include "editor/qtdialogs.h"

#include <QApplication>
#include <QPixmap>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 3) {
        qWarning("usage: screenshot <application folder> <output.png>");
        return 2;
    }
    fonts::configure();
    fonts::setUp();
    QtDialogs dialogs;
    ProcessLauncher launcher;
    frmQE window(QString::fromLocal8Bit(argv[1]), dialogs, launcher);
    window.show();
    QApplication::processEvents();
    if (!window.grab().save(QString::fromLocal8Bit(argv[2]))) {
        qWarning("cannot write %s", argv[2]);
        return 1;
    }
    // Leave the sample folder as it was: the window is not closed, so nothing is saved.
    window.hide();
    return 0;
}
