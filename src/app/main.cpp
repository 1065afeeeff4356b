#include "app/appfolder.h"
#include "app/folderrefusal.h"
#include "app/saveatexit.h"
#include "app/screenscale.h"
#include "app/standardstreams.h"
#include "app/terminationsignals.h"
#include "editor/fonts.h"
#include "editor/frmqe.h"
#include "editor/processlauncher.h"
#include "editor/qtdialogs.h"
#include "editor/qttranslation.h"
#include "editor/unattendedsave.h"

#include <QApplication>
#include <QScreen>
#include <QSessionManager>
#include <algorithm>
#include <climits>
#include <csignal>
#include <future>

int main(int argc, char **argv)
{
    openMissingStandardStreams();
    // Past a file-size limit a write then fails (EFBIG), as on a full disk,
    // and the failure is told: by default the signal would end the program
    // silently. Caught rather than ignored, so the emulator gets the default.
    struct sigaction overLimit = {};
    overLimit.sa_handler = [](int) {};
    ::sigaction(SIGXFSZ, &overLimit, nullptr);
    // The editor's data lives beside the program, wherever it is copied. The
    // folder is checked first, so a refusal is told also without a display.
    const appfolder::Decision appFolder = appfolder::decide(appfolder::runningExecutable(), PATH_MAX);
    if (!appFolder.usable)
        return refuseAppFolder(appFolder.folder, argc, argv);
    // The font configuration is read while the application opens the display.
    std::future<void> fontsConfigured = std::async(std::launch::async, fonts::configure);
    // A desktop scale of 150 % draws at 200 % where the window fits the screen so.
    const auto app = makeApplicationThatFits(argc, argv, QSize(frmQE::kWidth, frmQE::kHeight),
                                             [&fontsConfigured] { fontsConfigured.wait(); });
    const auto qtPolish = installQtPolish();
    fontsConfigured.wait();
    fonts::setUp();
    QtDialogs dialogs;
    ProcessLauncher launcher;
    frmQE window(appFolder.folder, dialogs, launcher);
    // In the middle of the screen it was sized for, which need not be the one
    // Qt first gives it, and never with its title bar above it.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QPoint centred = screen.center() - window.rect().center();
    window.move(std::max(centred.x(), screen.left()), std::max(centred.y(), screen.top()));
    window.show();

    // A shutdown, a logout or Ctrl+C saves the level being edited, as closing
    // does, and ends the program, from within any dialog that is open.
    UnattendedSave unattended(window);
    TerminationSignals termination;
    QObject::connect(&termination, &TerminationSignals::received, &window,
                     [&unattended] { QCoreApplication::exit(unattended.atSignal() ? 0 : 1); });
    // The session asks before a logout, which may yet be cancelled; it ends
    // the program itself.
    QObject::connect(
        app.get(), &QGuiApplication::commitDataRequest, &window, [&unattended](QSessionManager &) { unattended.forSession(); },
        Qt::DirectConnection);
    // The display gone: Qt's exit from within the event loop saves first.
    const SaveAtExit displayEnds([&unattended] { unattended.asDisplayEnds(); });
    return app->exec();
}
