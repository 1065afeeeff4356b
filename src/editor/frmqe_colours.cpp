// The palette and the world colours, the world tile sets, the world display,
// the colour swatches with their lock, and the palette dialog.
#include "editor/frmqe.h"

#include "editor/dlgpaleta.h"
#include "editor/frmzestawy.h"
#include "rules/stats.h"
#include "rules/tilecatalogue.h"
#include "rules/tilesets.h"
#include "editor/widgets/boardwidget.h"
#include "editor/widgets/checkbox.h"
#include "editor/widgets/clicklabel.h"
#include "editor/widgets/wrapbutton.h"

#include <QButtonGroup>
#include <QFileInfo>
#include <QPushButton>

namespace {
// White is the normal swatch text; pink marks the register open in the palette dialog.
const QColor kSwatchText(255, 255, 255);
const QColor kSwatchEdited(255, 192, 192);
} // namespace

void frmQE::connectColourHandlers()
{
    // In an exclusive group, toggled fires for the button being unchecked and for the one being
    // checked. Acting only when on runs each switch once.
    for (int k = 0; k < 3; ++k)
        connect(optObiektyNR[k], &QAbstractButton::toggled, this, [this, k](bool on) {
            if (on)
                optObiektyNR_Click(k);
        });
    for (int k = 0; k < 2; ++k)
        connect(optNN[k], &QAbstractButton::toggled, this, [this, k](bool on) {
            if (on)
                optNN_Click(k);
        });
    connect(cmdReload, &QPushButton::clicked, this, &frmQE::cmdReload_Click);
    connect(cmdResetKolory, &QPushButton::clicked, this, &frmQE::cmdResetKolory_Click);
    // One click slot per colour register.
    for (int k = 0; k < colours::kRegisters; ++k)
        connect(lblKolor[k], &ClickLabel::clicked, this, [this, k] { lblKolor_Click(k); });
}

// ---- Start-up stages

void frmQE::loadPalette()
{
    // Paleta is indexed by a register's byte value in UstawKolor.
    Paleta = colours::WczytajPalete(strKatalogApp);
}

void frmQE::loadWorldColours()
{
    // Kolory is indexed first by world, then by register.
    Kolory = colours::WczytajKolory(strKatalogApp);
}

void frmQE::showStartSwatches()
{
    for (int k = 0; k < colours::kRegisters; ++k) {
        // At start the swatches show world 0's colours. The name label's tag takes the value
        // first, and the swatch is set from that tag.
        lblKoloryNazwy[k]->setTag(QString::number(Kolory[0][k]));
        UstawKolor(k, quint8(lblKoloryNazwy[k]->tag().toInt()));
    }
}

void frmQE::loadTileSets()
{
    const auto worlds = tilesets::WczytajZestawy(strKatalogApp);
    for (int w = 0; w < colours::kWorlds; ++w)
        showTileSet(worlds[w], w);
}

void frmQE::showTileSet(const tilesets::ZestawSwiata &set, int nrSwiata)
{
    // If a world's tiles did not load, that world keeps both its pictures and its colours.
    if (!set.tiles.loaded)
        return; // the world keeps its pictures and its colours
    for (int c = 0; c < tilesets::kCodes; ++c)
        frmZestawy_->setPicture(nrSwiata, c, set.tiles.byCode[c]);
    if (!set.kolory)
        return;
    // The colour file is applied to the stored colours of its own world, shown or not.
    colours::applyColourFile(Kolory, nrSwiata, *set.kolory);
    // Only the world on show passes its colours on to the swatches.
    if (nrSwiata != intSwiat)
        return;
    // Only the registers the colour file covers are repainted; the others keep their swatches.
    for (int r = colours::kFirstFileRegister; r < colours::kFirstFileRegister + colours::kColourFileBytes; ++r)
        UstawKolor(r, Kolory[nrSwiata][r]);
}

void frmQE::cmdReload_Click()
{
    // Tile sets are reloaded first. After that, every world's colour file is read again in the
    // short-file mode.
    loadTileSets();
    // A short colour file gives what it holds and ends the reload before the redraw.
    for (int w = 0; w < colours::kWorlds; ++w) {
        // A world without a colour file is skipped.
        if (!QFileInfo(colours::colourFilePath(strKatalogApp, w)).isFile())
            continue;
        const auto bytes = colours::readColourFile(strKatalogApp, w, colours::ShortColourFile::GivesWhatItHolds);
        // A failed read ends the reload, and the display is not redrawn.
        if (!bytes)
            return;
        colours::applyColourFile(Kolory, w, *bytes);
        if (bytes->size() < colours::kColourFileBytes)
            return;
    }
    // The redraw comes only after every world's colour file has been read in full.
    UstawSwiat(selectedWorld());
}

// ---- World display

int frmQE::selectedWorld() const
{
    // checkedId is -1 when no button is checked; that case shows world 0.
    return qMax(grpObiektyNR->checkedId(), 0);
}

QImage frmQE::tilePicture(int world, int code) const
{
    return frmZestawy_->picture(world, code);
}

void frmQE::UstawSwiat(int nrSwiata)
{
    // The INV button picks the offset variant of the palette.
    showPaletteTiles(nrSwiata, optNN[1]->isChecked() ? tilecode::kInverseOffset : 0);
    // The buffer keeps its code; only its picture changes to the new world's tile.
    imgBufor->setPicture(tilePicture(nrSwiata, lblKodBufor[0]->text().toInt()));
    // Every cell is set; the board repaints once at the end.
    imgPG->setUpdatesEnabled(false);
    for (int j = 0; j < BoardWidget::kCells; ++j)
        imgPG->setPicture(j, tilePicture(nrSwiata, imgPG->code(j)));
    imgPG->setUpdatesEnabled(true);
    // Info icons copy the palette's pictures, so this step must follow showPaletteTiles.
    for (int k = 0; k < stats::kIconCount; ++k)
        imgInfo[k]->setPicture(imgZnak[stats::infoIcons()[k].palettePosition]->picture());
    // intSwiat is set last. showTileSet compares against it to decide whether swatches change.
    intSwiat = nrSwiata;
}

void frmQE::optObiektyNR_Click(int Index)
{
    UstawSwiat(Index);
}

void frmQE::optNN_Click(int Index)
{
    // Index 0 gives offset 0; Index 1 gives kInverseOffset.
    showPaletteTiles(selectedWorld(), tilecode::kInverseOffset * Index);
}

// The palette offers the world's tiles in one variant: picture and code text of each.
void frmQE::showPaletteTiles(int world, int offset)
{
    for (int i = 0; i < tilecode::kTiles; ++i) {
        // Position i shows code i + offset and takes that code as its tag, which imgZnak_Click
        // later writes to the buffer.
        imgZnak[i]->setPicture(frmZestawy_->picture(world, i + offset));
        imgZnak[i]->setTag(frmZestawy_->code(world, i + offset));
    }
}

// ---- Colour registers

void frmQE::UstawKolor(int k, quint8 v)
{
    ClickLabel *swatch = lblKolor[k];
    // The tag holds the register value and the text shows it. quint8 keeps the Paleta index within
    // 0 to 255.
    swatch->setTag(QString::number(v));
    swatch->setText(swatch->tag());
    QPalette p = swatch->palette();
    p.setColor(QPalette::Window, QColor::fromRgb(Paleta[v]));
    swatch->setPalette(p);
}

void frmQE::setSwatchTextColour(int k, const QColor &colour)
{
    QPalette p = lblKolor[k]->palette();
    p.setColor(QPalette::WindowText, colour);
    lblKolor[k]->setPalette(p);
}

void frmQE::showLockMessage()
{
    MessageBoxRequest message;
    message.title = QStringLiteral("Uwaga!");
    // The message names the lock checkbox by its own caption text.
    message.text = QStringLiteral("Nie można zmienić kolorów ponieważ\nustawiony jest znacznik \"%1\".").arg(chkZachowajKolory->text());
    message.icon = MsgIcon::Exclamation;
    message.buttons = MsgButtons::Ok;
    message.defaultAnswer = MsgAnswer::Ok;
    dialogs_.message(this, message);
}

void frmQE::cmdResetKolory_Click()
{
    // While the lock is checked, the colours cannot be reset.
    if (chkZachowajKolory->isChecked()) {
        showLockMessage();
        return;
    }
    const int world = selectedWorld();
    // Every register, hidden ones included, is reset from the selected world's stored colours.
    for (int r = 0; r < colours::kRegisters; ++r)
        UstawKolor(r, Kolory[world][r]);
}

void frmQE::lblKolor_Click(int k)
{
    if (chkZachowajKolory->isChecked()) {
        showLockMessage();
        return;
    }
    // The lock checkbox's tag stores which register is being edited; editedRegister reads it back.
    chkZachowajKolory->setTag(QString::number(k));
    // All swatches go back to white first, so only the edited register shows pink.
    for (int r = 0; r < colours::kRegisters; ++r)
        setSwatchTextColour(r, kSwatchText);
    setSwatchTextColour(k, kSwatchEdited);

    // The dialog is created once and reused. Its callbacks read the edited register each time they
    // run, so they follow later clicks.
    if (!dlgPaleta_) {
        dlgPaleta_ = std::make_unique<dlgPaleta>();
        dlgPaleta_->editedRegister = [this] { return editedRegister(); };
        connect(dlgPaleta_.get(), &dlgPaleta::colourChosen, this, [this](int value) { UstawKolor(editedRegister(), quint8(value)); });
        connect(dlgPaleta_.get(), &dlgPaleta::unloading, this, &frmQE::dlgPaleta_Unload);
        // The dialog is centred on the main window only when it is created; after that it keeps
        // its position.
        dlgPaleta_->move(frameGeometry().center() - dlgPaleta_->rect().center());
    }
    // Each click fills the dialog with the clicked swatch's current colour and value.
    dlgPaleta_->Wypelnij(Paleta, lblKolor[k]->palette().color(QPalette::Window), lblKolor[k]->text());
    dlgPaleta_->show();
    dlgPaleta_->raise();
}

void frmQE::dlgPaleta_Unload()
{
    // Closing the dialog returns the edited swatch's text to white.
    setSwatchTextColour(editedRegister(), kSwatchText);
}

int frmQE::editedRegister() const
{
    return chkZachowajKolory->tag().toInt();
}
