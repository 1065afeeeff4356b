#pragma once

#include <QByteArray>
#include <QString>
#include <QWidget>
#include <array>
#include <memory>
#include <optional>

#include "editor/dialogs.h"
#include "level/levelrecord.h"
#include "level/tilecodes.h"
#include "level/titletext.h"
#include "rules/kolory.h"
#include "rules/paleta.h"
#include "rules/tilesets.h"

class BoardWidget;
class CheckBox;
class ClickLabel;
class Frame;
class Launcher;
class QButtonGroup;
class QLabel;
class QPushButton;
class QScrollBar;
class TextBox;
class WrapButton;
class dlgPaleta;
class frmZestawy;

// The editor's main window. It owns the whole state of the level being
// edited: the board cells hold the tile codes, the swatches the colours, the
// text boxes the texts. Control and handler names follow the window's design.
class frmQE : public QWidget {
    Q_OBJECT
public:
    static constexpr int kVersionMajor = 1;
    static constexpr int kVersionMinor = 0;
    static constexpr int kVersionRevision = 2;
    // The fixed size of the window's client area.
    static constexpr int kWidth = 897;
    static constexpr int kHeight = 617;

    // Builds the window in its initial state and runs start-up on `appFolder`.
    frmQE(const QString &appFolder, Dialogs &dialogs, Launcher &launcher);
    ~frmQE() override;

    // The saving of closing, also for an end that nobody can answer (a
    // termination signal, the session's logout): the level being edited into
    // its slot file, then the title text. Nothing is asked; the first write
    // that fails ends the saving and its path is returned, else nothing.
    QString saveWithoutAsking();
    // The title lines as their boxes hold them.
    titletext::Lines titleLines() const;

    // ---- Frames and panels
    Frame *fraPole = nullptr, *fraObiekty = nullptr, *fraEtapNR = nullptr, *fraOstatni = nullptr,
          *frmInfo = nullptr, *fraNazwa = nullptr, *fraObiektyNR = nullptr, *fraKolory = nullptr,
          *fraAutor = nullptr, *fraPPM = nullptr, *fraBufor = nullptr, *fraAutorEtapow = nullptr;
    QWidget *fraPlansza = nullptr, *fraZnaki = nullptr, *fraBuforZnak = nullptr;

    // ---- Levels
    std::array<QPushButton *, levelrecord::kLevels> optEtapNR{};
    QButtonGroup *grpEtapNR = nullptr;
    CheckBox *chkOstatni = nullptr; // carries the current level number

    // ---- Board, statistics
    BoardWidget *imgPG = nullptr;
    std::array<ClickLabel *, 10> imgInfo{};
    std::array<ClickLabel *, 11> lblInfo{};
    QScrollBar *hscMonet = nullptr;

    // ---- Texts
    TextBox *txtNazwa = nullptr, *txtAutor = nullptr, *txtData = nullptr;
    std::array<TextBox *, titletext::kLines> txtAutorGry{};
    QPushButton *cmdBlokuj = nullptr;

    // ---- Worlds and colours
    std::array<QPushButton *, levelrecord::kWorlds> optObiektyNR{};
    QButtonGroup *grpObiektyNR = nullptr;
    QLabel *lblSwiatInfo = nullptr;
    std::array<ClickLabel *, colours::kRegisters> lblKoloryNazwy{}; // each carries its world-0 standard colour
    std::array<ClickLabel *, colours::kRegisters> lblKolor{};       // each carries its colour value
    WrapButton *cmdResetKolory = nullptr;
    CheckBox *chkZachowajKolory = nullptr; // carries the register being edited

    // ---- Tile palette, buffer, mouse tools
    std::array<ClickLabel *, tilecode::kTiles> imgZnak{};
    ClickLabel *imgBufor = nullptr;
    std::array<ClickLabel *, 2> lblKodBufor{};
    std::array<QPushButton *, 2> optPPM{};
    std::array<QPushButton *, 2> optNN{};
    QButtonGroup *grpPPM = nullptr, *grpNN = nullptr;

    // ---- Commands
    QPushButton *cmdCzysc = nullptr, *cmdLoad = nullptr, *cmdSave = nullptr, *cmdLoadArch = nullptr,
                *cmdSaveArch = nullptr, *cmdTest = nullptr, *cmdCreate = nullptr, *cmdReload = nullptr,
                *cmdKIV = nullptr;

    // ---- Public only for the tests, which read this state and call these
    // procedures directly; the window itself is driven by its controls.
    frmZestawy *zestawy() const { return frmZestawy_.get(); }
    dlgPaleta *paletteDialog() const { return dlgPaleta_.get(); } // null until the first swatch click
    QString strKatalogApp;    // the application folder, without a trailing slash
    QString strKatalogIO;     // where the next file dialog starts
    QByteArray strEtap;       // the record of the current level
    int intOstatniPG = 0;     // the board cell last reported by a press or a move
    colours::Paleta Paleta{}; // the screen colour of each Atari colour value
    colours::Kolory Kolory{}; // the standard colours of each world
    int intSwiat = 0;         // the world the display showed last, completely
    // The full path of a data file given relative to the application folder.
    QString appPath(const QString &relative) const;
    int NumerEtapu() const; // the current level, 1 to 32
    QString slotPath(int level) const;
    int selectedWorld() const; // the selected world option, 0 if none is
    // The one writer of swatch k: value as tag and caption, back colour from Paleta.
    void UstawKolor(int k, quint8 v);
    // Shows every tile picture of the window in world `nrSwiata`; codes stay.
    void UstawSwiat(int nrSwiata);
    // Builds the level shown into strEtap, correcting its border first.
    void ZbudujRekordEtapu();
    // Shows the record in strEtap; false when a value is out of range, and then nothing changed.
    bool WczytajRekordEtapu();
    // The handlers of the hidden controls, which no click reaches.
    void cmdBlokuj_Click();
    void cmdReload_Click();
    void cmdKIV_Click();

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // ---- Layout
    void buildLayout();
    void buildLevelsAndBoard();
    void buildInfoPanel();
    void buildTexts();
    void buildWorldsAndColours();
    void buildPaletteAndBuffer();
    void buildCommands();
    void connectHandlers();

    // ---- Text boxes
    void txtNazwa_Change();
    void txtAutor_Change();
    void txtAutorGry_Change(int k);
    void txtNazwa_GotFocus();
    void txtAutor_GotFocus();
    void txtAutorGry_GotFocus(int k);
    void txtData_GotFocus();
    void txtNazwa_Validate();
    void txtAutor_Validate();
    void txtAutorGry_Validate(int k);
    void txtData_Validate();
    void txtNazwa_LostFocus();
    void txtAutor_LostFocus();
    void txtAutorGry_LostFocus(int k);
    // Each line given is set as it stands: its box is emptied, then set.
    void setTitleLines(const std::array<std::optional<QString>, titletext::kLines> &lines);

    // ---- Board, tile palette, buffer, mouse tools and statistics
    void connectBoardHandlers();
    // Button values: 1 left, 2 right, 4 middle; a move passes the sum of those held.
    void imgPG_MouseDown(int index, int button);
    void imgPG_MouseMove(int index, int button);
    void imgZnak_Click(int index);
    // Recounts the 800 cells into the statistics panel and applies the one-of rules.
    void AktualizujInfo();
    void hscMonet_Change();
    void lblInfo_Click(int index);
    // Every writer of the buffer goes through here: picture, code and both code labels.
    void writeBuffer(const QImage &picture, int code);
    void paintCell(int index);
    void setInfoWarning(int k, bool warning);
    // The values the statistics panel and the buffer hold on their labels.
    int masksToCollect() const;
    int masksOnBoard() const;
    int bufferCode() const;

    // ---- World display, colour registers and the palette dialog
    void connectColourHandlers();
    void optObiektyNR_Click(int Index);
    void optNN_Click(int Index);
    void cmdResetKolory_Click();
    void lblKolor_Click(int k);
    void dlgPaleta_Unload();
    void showPaletteTiles(int world, int offset);
    // A loaded world's pictures into the tile-sheet window, its colours into Kolory
    // and, for the world on show, into swatches 4 to 8.
    void showTileSet(const tilesets::ZestawSwiata &set, int nrSwiata);
    QImage tilePicture(int world, int code) const; // empty for a code without a picture
    void showLockMessage();
    void setSwatchTextColour(int k, const QColor &colour);
    int editedRegister() const; // the register the palette dialog edits, held on the colour lock

    // ---- Level record, loading, clearing, slot files and switching
    void connectLevelHandlers();
    void optEtapNR_Click(int index);
    void cmdCzysc_Click();
    void CzyscEtap();
    int wallCode() const;
    enum class SlotRead { Loaded, Missing, Unusable };
    // Shows the level of a slot file; a file too short or refused is Unusable.
    SlotRead loadSlot(int level);
    void warnUnusableSlot(int level);
    // Shows `record` as the level being edited; false when the loader
    // refuses it, and then nothing has changed.
    bool showRecord(const QByteArray &record);
    // Builds the level being edited and writes it to its slot file.
    bool writeCurrentSlot();
    // The first 931 bytes of each slot file; none when one is missing or short.
    std::optional<levelrecord::Records> readSlots() const;

    // ---- Level files, archives, the game file and the level test
    void connectFileHandlers();
    void cmdSave_Click();
    void cmdLoad_Click();
    void cmdSaveArch_Click();
    void cmdLoadArch_Click();
    void connectGameHandlers();
    void cmdCreate_Click();
    void cmdTest_Click();
    void offerEmulator(const QString &firstLine, const QString &secondLine);

    // ---- Messages and file dialogs the file commands share
    MsgAnswer ask(const QString &title, const QString &text, MsgIcon icon, MsgButtons buttons, MsgAnswer defaultAnswer);
    void tell(const QString &title, const QString &text, MsgIcon icon);
    // Writes the file, or says that it cannot be written.
    bool writeOrWarn(const QString &path, const QByteArray &bytes);
    void warnCannotCreate(const QString &what);
    void warnWrongFormat();
    // The save dialog, the question before overwriting, then the write;
    // true once the chosen file is written.
    bool saveToChosenFile(const QString &filter, const QString &suggestedName, const QByteArray &bytes);
    QString chooseFileToOpen(const QString &filter);

    // ---- Start-up, in its order
    void Form_Load();
    void setCaption();
    void setFolders();
    void loadPalette();
    void loadWorldColours();
    void showStartSwatches();
    void numberTilePictures();
    void loadTileSets();
    void selectInitialWorldAndLevel();
    void loadLevelOne();
    void readTitleText();

    // ---- Shutdown: false when the designer keeps the window after a failed save
    bool Form_QueryUnload();
    void Form_Unload();
    bool closeAnyway(const QString &failedPath);

    Dialogs &dialogs_;
    Launcher &launcher_;
    bool warnLevelOneOnShow_ = false;
    std::unique_ptr<frmZestawy> frmZestawy_;
    std::unique_ptr<dlgPaleta> dlgPaleta_;
};
