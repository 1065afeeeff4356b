// The game file and the one-level test file spliced from the game template,
// the offer to run them in the emulator, and the companion editor's start.
#include "editor/frmqe.h"

#include "editor/launcher.h"
#include "editor/widgets/checkbox.h"
#include "editor/widgets/textbox.h"
#include "game/gamelayout.h"
#include "game/splice.h"
#include "level/fileio.h"
#include "level/paths.h"

#include <QDir>
#include <QPushButton>

namespace {
const QString kGameFilter = QStringLiteral("Plik gry|*.xex|Wszystkie pliki (*.*)|*.*");
} // namespace

void frmQE::connectGameHandlers()
{
    connect(cmdCreate, &QPushButton::clicked, this, &frmQE::cmdCreate_Click);
    connect(cmdTest, &QPushButton::clicked, this, &frmQE::cmdTest_Click);
    connect(cmdKIV, &QPushButton::clicked, this, &frmQE::cmdKIV_Click);
}

void frmQE::cmdCreate_Click()
{
    // The level being edited goes into the game from its slot file.
    if (!writeCurrentSlot())
        return;
    const auto szablon = fileio::readExactHead(appPath(paths::kGameTemplate), gamelayout::kGameSize);
    if (!szablon)
        return;
    const auto records = readSlots();
    if (!records)
        return;
    const QByteArray game = splice::game(*szablon, *records, titleLines());
    if (game.size() != gamelayout::kGameSize) {
        warnCannotCreate(QStringLiteral("Nie można utworzyć gry."));
        return;
    }
    if (!saveToChosenFile(kGameFilter, QStringLiteral("Tesma - wyprawy.xex"), game)
        || !writeOrWarn(appPath(paths::kTestFile), game))
        return;
    offerEmulator(QStringLiteral("Został utworzony plik XEX z grą Tesma."), QStringLiteral("Uruchomić grę na emulatorze Atari?"));
}

void frmQE::cmdTest_Click()
{
    // The tested level is the test game's last level, whatever the box shows.
    const int flag = chkOstatni->value();
    chkOstatni->setValue(1);
    ZbudujRekordEtapu();
    chkOstatni->setValue(flag);
    const auto szablon = fileio::readExactHead(appPath(paths::kGameTemplate), gamelayout::kGameSize);
    if (!szablon)
        return;
    const QByteArray test = splice::test(*szablon, strEtap, txtAutorGry[0]->text());
    if (test.size() != gamelayout::kGameSize) {
        warnCannotCreate(QStringLiteral("Nie można utworzyć pliku."));
        return;
    }
    if (!writeOrWarn(appPath(paths::kTestFile), test))
        return;
    offerEmulator(QStringLiteral("Został utworzony plik XEX z testowanym etapem."),
                  QStringLiteral("Uruchomić plik na emulatorze Atari?"));
}

void frmQE::offerEmulator(const QString &firstLine, const QString &secondLine)
{
    // The script finds PLIKI/TEST.XEX from here, and so does whatever the
    // editor starts later.
    QDir::setCurrent(strKatalogApp);
    if (ask(QStringLiteral("Tesma Rorevederir"), firstLine + QLatin1Char('\n') + secondLine, MsgIcon::Information,
            MsgButtons::YesNo, MsgAnswer::Yes)
        == MsgAnswer::Yes)
        launcher_.start(QStringLiteral("/bin/sh"), {appPath(paths::kEmulatorScript)}, strKatalogApp);
}

void frmQE::cmdKIV_Click()
{
    launcher_.start(appPath(paths::kCompanionEditor), {}, QDir::currentPath());
}
