#include "app/folderrefusal.h"

#include "editor/dialogs.h"

#include <QGuiApplication>
#include <cstdio>

namespace {
// A modal box on a platform without a screen would wait for ever with nobody
// to answer it; there standard error is the only report.
bool hasDisplay()
{
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}
} // namespace

int refuseAppFolder(const QString &folder, Dialogs &dialogs)
{
    const QString text = QStringLiteral("Nie można użyć folderu programu:\n") + folder;
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
    if (hasDisplay())
        dialogs.message(nullptr, {QStringLiteral("Uwaga!"), text, MsgIcon::Critical, MsgButtons::Ok, MsgAnswer::Ok});
    return 1;
}
