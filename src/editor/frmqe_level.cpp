// The level being edited and its files: building its record, loading a
// record into the window, clearing it, and switching between the 32 slots.
#include "editor/frmqe.h"

#include "editor/textrules.h"
#include "editor/widgets/boardwidget.h"
#include "editor/widgets/checkbox.h"
#include "editor/widgets/clicklabel.h"
#include "editor/widgets/textbox.h"
#include "level/boardrules.h"
#include "level/fileio.h"
#include "level/levelrecord.h"
#include "level/paths.h"

#include <QButtonGroup>
#include <QPushButton>
#include <QScrollBar>
#include <utility>

void frmQE::connectLevelHandlers()
{
    connect(grpEtapNR, &QButtonGroup::idToggled, this, [this](int index, bool checked) {
        if (checked)
            optEtapNR_Click(index);
    });
    connect(cmdCzysc, &QPushButton::clicked, this, &frmQE::cmdCzysc_Click);
}

int frmQE::NumerEtapu() const
{
    return chkOstatni->tag().toInt();
}

QString frmQE::slotPath(int level) const
{
    return appPath(paths::slotFile(level));
}

int frmQE::wallCode() const
{
    return optNN[1]->isChecked() ? boardrules::kStandardWall + boardrules::kInverse : boardrules::kStandardWall;
}

void frmQE::ZbudujRekordEtapu()
{
    levelrecord::Level level;
    for (int i = 0; i < BoardWidget::kCells; ++i)
        level.board[i] = imgPG->code(i);
    boardrules::correctBorder(level.board, wallCode());
    for (int cell : boardrules::borderCells())
        imgPG->setCode(cell, level.board[cell]);
    UstawSwiat(selectedWorld());
    AktualizujInfo();

    if (txtNazwa->text().size() != textrules::kGreetingWidth)
        txtNazwa->setText(textrules::FormatujPowitanie(txtNazwa->text()));
    if (txtAutor->text().size() != textrules::kDescriptionWidth)
        txtAutor->setText(textrules::description(txtAutor->text()));

    for (int k = 0; k < levelrecord::kColourCount; ++k)
        level.colours[k] = lblKolor[k]->tag().toInt();
    for (int i = 0; i < BoardWidget::kCells; ++i) {
        // The game knows only the standard heroine; her picture follows at the next redraw.
        if (imgPG->code(i) == boardrules::kInverseHeroine)
            imgPG->setCode(i, boardrules::kHeroine);
        level.board[i] = imgPG->code(i);
    }
    level.masks = lblInfo[3]->text().toInt();
    level.flag = chkOstatni->value();
    level.world = selectedWorld();
    level.greeting = txtNazwa->text();
    level.description = txtAutor->text();
    strEtap = levelrecord::build(level);
}

bool frmQE::WczytajRekordEtapu()
{
    const auto level = levelrecord::parse(strEtap);
    if (!level)
        return false;
    if (!chkZachowajKolory->isChecked())
        for (int k = 0; k < levelrecord::kColourCount; ++k)
            UstawKolor(k, level->colours[k]);
    for (int i = 0; i < BoardWidget::kCells; ++i)
        imgPG->setCode(i, level->board[i]);
    hscMonet->setValue(level->masks);
    chkOstatni->setValue(level->flag);
    optObiektyNR[level->world]->setChecked(true);
    UstawSwiat(level->world);
    txtNazwa->setText(level->greeting);
    txtAutor->setText(level->description);
    AktualizujInfo();
    return true;
}

bool frmQE::showRecord(const QByteArray &record)
{
    const QByteArray shown = std::exchange(strEtap, record);
    if (WczytajRekordEtapu())
        return true;
    strEtap = shown;
    return false;
}

void frmQE::loadLevelOne()
{
    strEtap = QByteArray(levelrecord::kSize, '\0');
    if (const auto record = fileio::readExactHead(slotPath(1), levelrecord::kSize))
        showRecord(*record);
}

bool frmQE::writeCurrentSlot()
{
    ZbudujRekordEtapu();
    return writeOrWarn(slotPath(NumerEtapu()), strEtap);
}

std::optional<levelrecord::Records> frmQE::readSlots() const
{
    levelrecord::Records records;
    for (int n = 1; n <= levelrecord::kLevels; ++n) {
        auto record = fileio::readExactHead(slotPath(n), levelrecord::kSize);
        if (!record)
            return std::nullopt;
        records[n - 1] = *record;
    }
    return records;
}

bool frmQE::switchLevel(int level)
{
    ZbudujRekordEtapu();
    if (!fileio::writeFileAtomic(slotPath(NumerEtapu()), strEtap))
        return false;
    chkOstatni->setTag(QString::number(level));
    const auto record = fileio::readExactHead(slotPath(level), levelrecord::kSize);
    return record && showRecord(*record);
}

void frmQE::optEtapNR_Click(int index)
{
    switchLevel(index + 1); // a failure keeps the level shown; the last-level rule runs all the same
    if (index == 31) {
        chkOstatni->setValue(1);
        chkOstatni->setEnabled(false);
    } else {
        chkOstatni->setEnabled(true);
    }
}

void frmQE::cmdCzysc_Click()
{
    MessageBoxSpec question;
    question.title = QStringLiteral("Ostrzeżenie!");
    question.text = QStringLiteral("Czyszczenie usunie całą zawartość mapy!\nKontynuować?");
    question.icon = MsgIcon::Exclamation;
    question.buttons = MsgButtons::YesNo;
    question.defaultAnswer = MsgAnswer::Yes;
    if (dialogs_.message(this, question) != MsgAnswer::Yes)
        return;
    CzyscEtap();
    txtAutor->setEnabled(true);
}

void frmQE::CzyscEtap()
{
    const levelrecord::Board board = boardrules::clearedBoard(wallCode());
    for (int i = 0; i < BoardWidget::kCells; ++i)
        imgPG->setCode(i, board[i]);
    UstawSwiat(selectedWorld());
    lblInfo[3]->setText(QStringLiteral("1"));
    hscMonet->setValue(1);
    AktualizujInfo();
    txtNazwa->setText(QString(textrules::kGreetingWidth, QLatin1Char(' ')));
    txtAutor->setText(QString(textrules::kDescriptionWidth, QLatin1Char(' ')));
}
