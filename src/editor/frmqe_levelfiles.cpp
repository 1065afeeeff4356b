// Single levels saved to and opened from files of the designer's choice, and
// the archive of all 32 levels with the title text.
#include "editor/frmqe.h"

#include "level/archive.h"
#include "level/fileio.h"
#include "level/paths.h"

#include <QFileInfo>
#include <QPushButton>

namespace {
const QString kLevelSaveFilter = QStringLiteral("Etap gry|QETAP.*|Wszystkie pliki (*.*)|*.*");
const QString kLevelOpenFilter = QStringLiteral("Etapy gry|QETAP.*|Wszystkie pliki (*.*)|*.*");
const QString kArchiveSaveFilter = QStringLiteral("Plik archiwum|*.qea|Wszystkie pliki (*.*)|*.*");
const QString kArchiveOpenFilter = QStringLiteral("Pliki archiwum|*.qea|Wszystkie pliki (*.*)|*.*");
} // namespace

void frmQE::connectFileHandlers()
{
    connect(cmdSave, &QPushButton::clicked, this, &frmQE::cmdSave_Click);
    connect(cmdLoad, &QPushButton::clicked, this, &frmQE::cmdLoad_Click);
    connect(cmdSaveArch, &QPushButton::clicked, this, &frmQE::cmdSaveArch_Click);
    connect(cmdLoadArch, &QPushButton::clicked, this, &frmQE::cmdLoadArch_Click);
}

void frmQE::cmdSave_Click()
{
    ZbudujRekordEtapu();
    if (strEtap.size() != levelrecord::kSize) {
        warnCannotCreate(QStringLiteral("Nie można utworzyć pliku."));
        return;
    }
    if (saveToChosenFile(kLevelSaveFilter, QFileInfo(paths::slotFile(NumerEtapu())).fileName(), strEtap))
        tell(QStringLiteral("Informacja"), QStringLiteral("Dane etapu zostały pomyślnie zapisane"), MsgIcon::Information);
}

void frmQE::cmdLoad_Click()
{
    const QString path = chooseFileToOpen(kLevelOpenFilter);
    if (path.isEmpty())
        return;
    strKatalogIO = path;
    const auto file = fileio::readSized(path, levelrecord::kSize);
    if (!file)
        return; // no such file any more
    // A record the loader refuses is no level file either.
    if (file->bytes.isEmpty() || !showRecord(file->bytes))
        warnWrongFormat();
}

void frmQE::cmdSaveArch_Click()
{
    // The level being edited and the title text reach their files first, so
    // the archive packs them as the window shows them.
    if (!writeCurrentSlot())
        return;
    const QByteArray title = titletext::toBytes(titleLines());
    if (!writeOrWarn(appPath(paths::kTitleText), title))
        return;
    const auto records = readSlots();
    if (!records)
        return;
    const QByteArray bytes = archive::pack(title, *records);
    if (bytes.size() != archive::kSize) {
        warnCannotCreate(QStringLiteral("Nie można utworzyć pliku."));
        return;
    }
    if (saveToChosenFile(kArchiveSaveFilter, QStringLiteral("QEArchiwum.qea"), bytes))
        tell(QStringLiteral("Informacja"), QStringLiteral("Archiwum zostało pomyślnie zapisane"), MsgIcon::Information);
}

void frmQE::cmdLoadArch_Click()
{
    const QString path = chooseFileToOpen(kArchiveOpenFilter);
    if (path.isEmpty())
        return;
    const auto file = fileio::readSized(path, archive::kSize);
    if (!file)
        return; // no such file any more
    const auto contents = archive::unpack(file->bytes);
    if (!contents) {
        warnWrongFormat();
        return;
    }
    strKatalogIO = path;
    setTitleLines(titletext::fromBytes(contents->title));
    for (int n = 1; n <= levelrecord::kLevels; ++n)
        if (!writeOrWarn(slotPath(n), contents->records[n - 1]))
            return;
    if (!writeOrWarn(appPath(paths::kTitleText), titletext::toBytes(titleLines())))
        return;
    // The archive's record of the current level replaces the level shown.
    if (const auto record = fileio::readExactHead(slotPath(NumerEtapu()), levelrecord::kSize))
        showRecord(*record);
}
