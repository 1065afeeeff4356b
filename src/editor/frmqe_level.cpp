// The level being edited and its files: building its record, loading a
// record into the window, clearing it, and switching between the 32 slots.
#include "editor/frmqe.h"

#include "rules/stats.h"
#include "rules/textrules.h"
#include "editor/widgets/boardwidget.h"
#include "editor/widgets/checkbox.h"
#include "editor/widgets/clicklabel.h"
#include "editor/widgets/textbox.h"
#include "level/boardrules.h"
#include "level/fileio.h"
#include "level/lastlevel.h"
#include "level/levelrecord.h"
#include "level/paths.h"

#include <QButtonGroup>
#include <QPushButton>
#include <QDir>
#include <QFileInfo>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTimer>
#include <utility>

void frmQE::connectLevelHandlers()
{
    connect(grpEtapNR, &QButtonGroup::idToggled, this, [this](int index, bool checked) {
        // idToggled fires twice on each switch, once for the button being unchecked and once for
        // the one being checked; only the checked one reaches optEtapNR_Click, so each switch
        // writes and loads just once.
        if (checked)
            optEtapNR_Click(index);
    });
    connect(cmdCzysc, &QPushButton::clicked, this, &frmQE::cmdCzysc_Click);
}

// The current level number, counted from 1, lives as text in chkOstatni's tag; optEtapNR_Click
// changes it to index + 1 only after the level being left has been written.
int frmQE::NumerEtapu() const
{
    return chkOstatni->tag().toInt();
}

QString frmQE::slotPath(int level) const
{
    return appPath(paths::slotFile(level));
}

// With optNN[1] checked the wall is drawn with the inverse tile code; correcting the border and
// clearing the board both use this code.
int frmQE::wallCode() const
{
    return optNN[1]->isChecked() ? tilecode::inverse(tilecode::kWall) : tilecode::kWall;
}

void frmQE::ZbudujRekordEtapu()
{
    levelrecord::Level level;
    for (int i = 0; i < levelrecord::kCells; ++i)
        level.board[i] = imgPG->code(i);
    // Only the border cells go back to the board widget here; the whole board goes back after
    // standardHeroines below.
    boardrules::correctBorder(level.board, wallCode());
    for (int cell : boardrules::borderCells())
        imgPG->setCode(cell, level.board[cell]);
    UstawSwiat(selectedWorld());
    AktualizujInfo();

    // A greeting or description whose length differs from its record field is first passed through
    // its formatting rule, so the record holds the same text the box then shows.
    if (txtNazwa->text().size() != levelrecord::kGreetingLength)
        txtNazwa->setText(textrules::FormatujPowitanie(txtNazwa->text()));
    if (txtAutor->text().size() != levelrecord::kDescriptionLength)
        txtAutor->setText(textrules::description(txtAutor->text()));

    for (int k = 0; k < levelrecord::kColourCount; ++k)
        level.colours[k] = lblKolor[k]->tag().toInt();
    // The heroine's code changes at once, her picture at the next redraw.
    boardrules::standardHeroines(level.board);
    // The whole board is copied back, because standardHeroines may change any cell.
    for (int i = 0; i < levelrecord::kCells; ++i)
        imgPG->setCode(i, level.board[i]);
    level.masks = masksToCollect();
    level.flag = chkOstatni->value();
    level.world = selectedWorld();
    level.greeting = txtNazwa->text();
    level.description = txtAutor->text();
    // strEtap keeps the built record; writeCurrentSlot and cmdSave_Click read it right after this
    // call.
    strEtap = levelrecord::build(level);
}

bool frmQE::WczytajRekordEtapu()
{
    const auto level = levelrecord::parse(strEtap);
    // A record that does not parse leaves the window and strEtap as they were.
    if (!level)
        return false;
    // With chkZachowajKolory checked, the colours already shown stay and the record's colours are
    // ignored.
    if (!chkZachowajKolory->isChecked())
        for (int k = 0; k < levelrecord::kColourCount; ++k)
            UstawKolor(k, level->colours[k]);
    for (int i = 0; i < levelrecord::kCells; ++i)
        imgPG->setCode(i, level->board[i]);
    hscMonet->setValue(level->masks);
    chkOstatni->setValue(level->flag);
    // The world's option is checked before UstawSwiat is given the same world.
    optObiektyNR[level->world]->setChecked(true);
    UstawSwiat(level->world);
    txtNazwa->setText(level->greeting);
    txtAutor->setText(level->description);
    AktualizujInfo();
    return true;
}

// strEtap takes the new record so WczytajRekordEtapu can parse it; if the parse fails, the earlier
// record comes back, so strEtap still matches the level the window shows.
bool frmQE::showRecord(const QByteArray &record)
{
    const QByteArray shown = std::exchange(strEtap, record);
    if (WczytajRekordEtapu())
        return true;
    strEtap = shown;
    return false;
}

frmQE::SlotRead frmQE::loadSlot(int level)
{
    const QString path = slotPath(level);
    // Loaded needs both a record from readExactHead and a successful parse; a missing file, a
    // short read or a refused record all leave the window unchanged.
    if (const auto record = fileio::readExactHead(path, levelrecord::kSize); record && showRecord(*record))
        return SlotRead::Loaded;
    // An existing file that gave no level is Unusable, and a missing one is Missing; only Unusable
    // leads to a warning.
    return QFileInfo::exists(path) ? SlotRead::Unusable : SlotRead::Missing;
}

void frmQE::warnUnusableSlot(int level)
{
    // The level shown is the chosen level's from now on: its next write replaces the file.
    tell(QStringLiteral("Uwaga!"),
         QStringLiteral("Niewłaściwy format pliku!\n%1\nZapisanie etapu zastąpi ten plik.").arg(QDir::toNativeSeparators(slotPath(level))),
         MsgIcon::Exclamation);
}

void frmQE::loadLevelOne()
{
    // strEtap is given a record-sized buffer before slot 1 is tried, and it stays that way if the
    // slot does not load.
    strEtap = QByteArray(levelrecord::kSize, '\0');
    // Told once the window is up, so the designer sees the level the message speaks of.
    warnLevelOneOnShow_ = loadSlot(1) == SlotRead::Unusable;
}

void frmQE::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // std::exchange reads the flag and clears it, so the warning comes only at the first show;
    // singleShot(0) holds the box back until the event loop runs, after the window is up.
    if (std::exchange(warnLevelOneOnShow_, false))
        QTimer::singleShot(0, this, [this] { warnUnusableSlot(1); });
}

bool frmQE::writeCurrentSlot()
{
    // The record is rebuilt from the window first; false means the write failed and writeOrWarn
    // has already told the user.
    ZbudujRekordEtapu();
    return writeOrWarn(slotPath(NumerEtapu()), strEtap);
}

std::optional<levelrecord::Records> frmQE::readSlots() const
{
    levelrecord::Records records;
    // Slot n goes to index n - 1; any slot that cannot be read gives nullopt, never a partial set.
    for (int n = 1; n <= levelrecord::kLevels; ++n) {
        auto record = fileio::readExactHead(slotPath(n), levelrecord::kSize);
        if (!record)
            return std::nullopt;
        records[n - 1] = *record;
    }
    return records;
}

void frmQE::optEtapNR_Click(int index)
{
    int shown = index;
    bool unusable = false;
    // The level being left is written before the tag changes. Example: with level 2 shown and
    // index 4 clicked, level 2 is written, the tag becomes "5" and slot 5 is loaded.
    if (writeCurrentSlot()) {
        chkOstatni->setTag(QString::number(index + 1));
        // A slot that gives no level keeps the level shown, which now counts as the chosen one.
        unusable = loadSlot(index + 1) == SlotRead::Unusable;
    } else {
        // The level being left stays current: so does its option.
        shown = NumerEtapu() - 1;
        // Without the blocker, checking the button again would emit idToggled and run this handler
        // once more.
        const QSignalBlocker quiet(grpEtapNR);
        optEtapNR[shown]->setChecked(true);
    }
    // The box state follows the level that really is current: shown + 1, not always the clicked
    // one.
    const lastlevel::Box box = lastlevel::afterSwitchTo(shown + 1);
    if (box.ticked)
        chkOstatni->setValue(1);
    chkOstatni->setEnabled(box.enabled);
    if (unusable)
        warnUnusableSlot(index + 1);
}

void frmQE::cmdCzysc_Click()
{
    MessageBoxRequest question;
    question.title = QStringLiteral("Ostrzeżenie!");
    question.text = QStringLiteral("Czyszczenie usunie całą zawartość mapy!\nKontynuować?");
    question.icon = MsgIcon::Exclamation;
    question.buttons = MsgButtons::YesNo;
    question.defaultAnswer = MsgAnswer::Yes;
    // Only an explicit Yes clears the level; No, or a box closed with no answer, changes nothing.
    if (dialogs_.message(this, question) != MsgAnswer::Yes)
        return;
    CzyscEtap();
    // Clearing always unlocks the description box, whatever cmdBlokuj_Click left it as.
    txtAutor->setEnabled(true);
}

void frmQE::CzyscEtap()
{
    // The cleared board uses the wall code chosen at this moment.
    const levelrecord::Board board = boardrules::clearedBoard(wallCode());
    for (int i = 0; i < levelrecord::kCells; ++i)
        imgPG->setCode(i, board[i]);
    UstawSwiat(selectedWorld());
    // The collect counter and hscMonet both restart at 1.
    lblInfo[stats::kCollectLabel]->setText(QStringLiteral("1"));
    hscMonet->setValue(1);
    AktualizujInfo();
    // Both texts become blanks as wide as their record fields, so the next record built needs no
    // reformatting.
    txtNazwa->setText(textrules::blanks(levelrecord::kGreetingLength));
    txtAutor->setText(textrules::blanks(levelrecord::kDescriptionLength));
}
