/*
 * Builds the editor's main window, connects each control's signals to handlers named after its
 * controls, then runs start-up. When a box loses focus, its Validate runs before its LostFocus. On
 * close, saveWithoutAsking writes the level into its slot file and then the title text. If a write
 * fails, the designer is asked whether to close anyway. Only once the close goes ahead does
 * Form_Unload close the palette dialog and the tile-set window.
 */
#include "editor/frmqe.h"

#include "editor/dlgpaleta.h"
#include "editor/frmzestawy.h"
#include "rules/textrules.h"
#include "editor/widgets/checkbox.h"
#include "editor/widgets/textbox.h"
#include "level/fileio.h"
#include "level/paths.h"
#include "level/titletext.h"

#include <QCloseEvent>
#include <QDir>
#include <QPushButton>

// The folder is made absolute and cleaned, so it has no trailing slash; appPath relies on that
// when it adds one.
frmQE::frmQE(const QString &appFolder, Dialogs &dialogs, Launcher &launcher)
    : QWidget(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                           | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      strKatalogApp(QDir::cleanPath(QDir(appFolder).absolutePath())),
      dialogs_(dialogs),
      launcher_(launcher)
{
    // Controls exist before they are connected, and handlers are connected before Form_Load, so
    // the texts start-up sets pass through the boxes' change rules.
    buildLayout();
    connectHandlers();
    Form_Load();
}

frmQE::~frmQE() = default;

QString frmQE::appPath(const QString &relative) const
{
    return strKatalogApp + QLatin1Char('/') + relative;
}

void frmQE::connectHandlers()
{
    connect(txtNazwa, &QLineEdit::textChanged, this, &frmQE::txtNazwa_Change);
    connect(txtNazwa, &TextBox::gotFocus, this, &frmQE::txtNazwa_GotFocus);
    connect(txtNazwa, &TextBox::lostFocus, this, [this] { txtNazwa_Validate(); txtNazwa_LostFocus(); });
    connect(txtAutor, &QLineEdit::textChanged, this, &frmQE::txtAutor_Change);
    connect(txtAutor, &TextBox::gotFocus, this, &frmQE::txtAutor_GotFocus);
    connect(txtAutor, &TextBox::lostFocus, this, [this] { txtAutor_Validate(); txtAutor_LostFocus(); });
    connect(txtData, &TextBox::gotFocus, this, &frmQE::txtData_GotFocus);
    // The date box has no change handler, and losing focus only validates it.
    connect(txtData, &TextBox::lostFocus, this, &frmQE::txtData_Validate);
    for (int k = 0; k < 3; ++k) {
        connect(txtAutorGry[k], &QLineEdit::textChanged, this, [this, k] { txtAutorGry_Change(k); });
        connect(txtAutorGry[k], &TextBox::gotFocus, this, [this, k] { txtAutorGry_GotFocus(k); });
        connect(txtAutorGry[k], &TextBox::lostFocus, this, [this, k] { txtAutorGry_Validate(k); txtAutorGry_LostFocus(k); });
    }
    connect(cmdBlokuj, &QPushButton::clicked, this, &frmQE::cmdBlokuj_Click);
    connectBoardHandlers();
    connectColourHandlers();
    connectLevelHandlers();
    connectFileHandlers();
    connectGameHandlers();
}

// ---- Start-up

void frmQE::Form_Load()
{
    setCaption();
    setFolders();
    loadPalette();
    loadWorldColours();
    showStartSwatches();
    numberTilePictures();
    loadTileSets();
    selectInitialWorldAndLevel();
    loadLevelOne();
    readTitleText();
}

void frmQE::setCaption()
{
    setWindowTitle(QStringLiteral("Tesma Rorevederir [wersja %1.%2.%3]").arg(kVersionMajor).arg(kVersionMinor).arg(kVersionRevision));
}

void frmQE::setFolders()
{
    // This changes the whole process's current directory to the parent of the application folder,
    // and file dialogs then start there.
    QDir::setCurrent(strKatalogApp + QStringLiteral("/.."));
    strKatalogIO = QDir::cleanPath(QDir::currentPath());
}

void frmQE::numberTilePictures()
{
    // The tile-set window is made here; Form_Unload closes it without a null check, so it relies
    // on this having run.
    frmZestawy_ = std::make_unique<frmZestawy>();
    for (int w = 0; w < frmZestawy::kWorlds; ++w)
        for (int c = 0; c < frmZestawy::kPicturesPerWorld; ++c)
            frmZestawy_->setCode(w, c, QString::number(c));
}

void frmQE::selectInitialWorldAndLevel()
{
    optObiektyNR[0]->setChecked(true);
    // The lock box's tag carries the current level number, starting at 1.
    chkOstatni->setTag(QStringLiteral("1"));
    optEtapNR[0]->setChecked(true);
}

void frmQE::readTitleText()
{
    const auto head = fileio::readHead(appPath(paths::kTitleText), titletext::kSize);
    // With nothing read, every title box keeps what it holds.
    if (!head)
        return;
    // A short file first blanks every line, so a line that fromBytes does not give stays blank
    // instead of keeping older text.
    if (head->size != titletext::kSize)
        for (TextBox *line : txtAutorGry)
            line->setText(textrules::blanks(titletext::kLineLength));
    setTitleLines(titletext::fromBytes(head->bytes));
}

titletext::Lines frmQE::titleLines() const
{
    titletext::Lines lines;
    for (int k = 0; k < titletext::kLines; ++k)
        lines[k] = txtAutorGry[k]->text();
    return lines;
}

void frmQE::setTitleLines(const std::array<std::optional<QString>, titletext::kLines> &lines)
{
    for (int k = 0; k < titletext::kLines; ++k) {
        if (!lines[k])
            continue;
        txtAutorGry[k]->clear(); // the change rule refills it with blanks
        txtAutorGry[k]->setText(*lines[k]);
    }
}

// ---- Shutdown

void frmQE::closeEvent(QCloseEvent *event)
{
    // An ignored event keeps the window open.
    if (!Form_QueryUnload()) {
        event->ignore();
        return;
    }
    Form_Unload();
    event->accept();
}

bool frmQE::Form_QueryUnload()
{
    const QString failed = saveWithoutAsking();
    // The question is asked only when a write failed.
    return failed.isEmpty() || closeAnyway(failed);
}

QString frmQE::saveWithoutAsking()
{
    // The record is rebuilt so that strEtap holds the board as shown; a failed slot write stops
    // the saving before the title file.
    ZbudujRekordEtapu();
    const QString slot = slotPath(NumerEtapu());
    if (!fileio::writeFileAtomic(slot, strEtap))
        return slot;
    for (TextBox *line : txtAutorGry)
        if (line->text().size() != titletext::kLineLength)
            line->setText(textrules::titleLine(line->text()));
    const QString title = appPath(paths::kTitleText);
    if (!fileio::writeFileAtomic(title, titletext::toBytes(titleLines())))
        return title;
    return QString();
}

bool frmQE::closeAnyway(const QString &failedPath)
{
    // Closing silently would lose the designer's work: let them keep the window.
    MessageBoxRequest question;
    question.title = QStringLiteral("Uwaga!");
    question.text = QStringLiteral("Nie można zapisać pliku:\n%1\nZmiany zostaną utracone. Zamknąć mimo to?").arg(QDir::toNativeSeparators(failedPath));
    question.icon = MsgIcon::Exclamation;
    question.buttons = MsgButtons::YesNo;
    // No is the default, so Enter keeps the window and its work.
    question.defaultAnswer = MsgAnswer::No;
    return dialogs_.message(this, question) == MsgAnswer::Yes;
}

void frmQE::Form_Unload()
{
    // The palette dialog is null until the first swatch click and has no owner, so it is closed
    // here; its closeEvent emits unloading.
    if (dlgPaleta_ && dlgPaleta_->isVisible())
        dlgPaleta_->close();
    frmZestawy_->close();
}
