#include "app/folderrefusal.h"

#include "editor/errorline.h"
#include "editor/qtdialogs.h"

#include <QApplication>
#include <cstdlib>

namespace {
QtMessageHandler qtsHandler = nullptr;

// Where no display can be opened Qt gives up with a fatal message; the
// refusal has been told by then, so the program ends with its own status.
void endOnFatal(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    qtsHandler(type, context, message);
    if (type == QtFatalMsg)
        std::_Exit(1);
}

// A modal box on a platform without a screen would wait for ever with nobody
// to answer it.
bool hasDisplay()
{
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}
} // namespace

int refuseAppFolder(const QString &folder, int &argc, char **argv)
{
    const QString text = QStringLiteral("Nie można użyć folderu programu:\n") + folder;
    printErrorLine(text);
    qtsHandler = qInstallMessageHandler(endOnFatal);
    QApplication app(argc, argv);
    qInstallMessageHandler(qtsHandler);
    if (hasDisplay()) {
        QtDialogs dialogs;
        dialogs.message(nullptr, {QStringLiteral("Uwaga!"), text, MsgIcon::Critical, MsgButtons::Ok, MsgAnswer::Ok});
    }
    return 1;
}
