// The controls of the main window in their initial state: every position is
// given in the window's client coordinates, whatever frame holds the control.
#include "editor/frmqe.h"

#include "rules/kolory.h"
#include "editor/cursors.h"
#include "editor/fonts.h"
#include "editor/placeholders.h"
#include "rules/textrules.h"
#include "rules/stats.h"
#include "rules/tilecatalogue.h"
#include "editor/widgets/boardwidget.h"
#include "editor/widgets/checkbox.h"
#include "editor/widgets/clicklabel.h"
#include "editor/widgets/frame.h"
#include "editor/widgets/textbox.h"
#include "editor/widgets/wrapbutton.h"

#include <QButtonGroup>
#include <QPushButton>
#include <QScrollBar>

namespace {
// Background of the board, palette and buffer panels.
const QColor kPanelGrey(128, 128, 128);

// Takes a position in window coordinates and subtracts the parent's offset within the window. The
// parent must therefore be placed before its children. For example, fraEtapNR lies at (16,8) in
// the window, so level button 1, given at (24,24), ends up at (8,16) inside it.
template <typename W>
W *place(W *widget, QWidget *window, int x, int y, int width, int height)
{
    const QPoint origin = widget->parentWidget() == window ? QPoint() : widget->parentWidget()->mapTo(window, QPoint());
    widget->setGeometry(x - origin.x(), y - origin.y(), width, height);
    return widget;
}

// QButtonGroup is exclusive by default, so these checkable buttons act as radio buttons. The id is
// what checkedId returns.
QPushButton *optionButton(const QString &caption, QWidget *parent, QButtonGroup *group, int id)
{
    auto *button = new QPushButton(caption, parent);
    button->setCheckable(true);
    group->addButton(button, id);
    return button;
}

// Without autoFillBackground, the Window colour would not be painted behind the widget.
void setColours(QWidget *widget, const QColor &back, const QColor &text)
{
    QPalette p = widget->palette();
    p.setColor(QPalette::Window, back);
    p.setColor(QPalette::WindowText, text);
    widget->setPalette(p);
    widget->setAutoFillBackground(true);
}

// A label with a thin border on the edit-field colours, like the statistics labels.
ClickLabel *fieldLabel(const QString &caption, QWidget *parent)
{
    auto *label = new ClickLabel(parent);
    label->setText(caption);
    label->setAlignment(Qt::AlignCenter);
    label->setThinBorder(true);
    // The label borrows its parent's edit-field colours, Base and Text.
    setColours(label, parent->palette().color(QPalette::Base), parent->palette().color(QPalette::Text));
    return label;
}

// Text boxes get their fixed font before any text, so no text is laid out in another font first.
TextBox *textBox(QWidget *parent)
{
    auto *box = new TextBox(parent);
    box->setFont(fonts::fixed());
    return box;
}

// Controls the window keeps but never shows, and that take no clicks.
void hideAndDisable(std::initializer_list<QWidget *> controls)
{
    for (QWidget *control : controls) {
        control->hide();
        control->setEnabled(false);
    }
}

ClickLabel *imageBox(QWidget *parent, const QImage &picture, bool border, bool scaled)
{
    auto *image = new ClickLabel(parent);
    image->setPicture(picture);
    image->setThinBorder(border);
    image->setScaledPicture(scaled);
    return image;
}

// Register names in display order; index k matches lblKoloryNazwy[k] and lblKolor[k].
const char *const kColourNames[12] = {"klucze", "bomby", "maski i etap", "energia i pkt.", "grunt", "twarz",
                                      "ubranie", "woda", "tło (ramka)", "symbole", "znaki info", "panel"};
} // namespace

void frmQE::buildLayout()
{
    setWindowTitle(QStringLiteral("Tesma Rorevederir"));
    setWindowIcon(QIcon(QPixmap::fromImage(placeholders::appIcon())));
    setFixedSize(kWidth, kHeight);
    setFont(fonts::dialog());

    // Both main frames are placed before the builders run, because place maps child positions
    // through their parents.
    fraPole = place(new Frame(QString(), this), this, 8, 0, 881, 449);
    fraObiekty = place(new Frame(QString(), this), this, 8, 448, 881, 105);
    buildLevelsAndBoard();
    buildInfoPanel();
    buildWorldsAndColours();
    buildTexts();
    buildPaletteAndBuffer();
    buildCommands();
}

void frmQE::buildLevelsAndBoard()
{
    fraEtapNR = place(new Frame(QStringLiteral("ETAPY"), fraPole), this, 16, 8, 65, 281);
    grpEtapNR = new QButtonGroup(this);
    // 32 level buttons in two columns of 16. For example, i = 17 is column 1, row 1, placed at
    // (48,40); the caption is the number with two digits, here 18.
    for (int i = 0; i < 32; ++i) {
        optEtapNR[i] = optionButton(QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char('0')), fraEtapNR, grpEtapNR, i);
        place(optEtapNR[i], this, 24 + 24 * (i / 16), 24 + 16 * (i % 16), 25, 17);
    }
    // Level 1 is selected at start.
    optEtapNR[0]->setChecked(true);

    fraOstatni = place(new Frame(QStringLiteral("OSTATNI"), fraPole), this, 16, 296, 65, 49);
    chkOstatni = place(new CheckBox(fraOstatni), this, 40, 312, 17, 25);
    chkOstatni->setTag(QStringLiteral("1"));
    chkOstatni->setToolTip(QStringLiteral("zaznaczenie oznacza, że jest to ostatni etap w grze"));

    fraPlansza = makePanel(fraPole, kPanelGrey);
    place(fraPlansza, this, 88, 8, 657, 337);
    imgPG = place(new BoardWidget(fraPlansza), this, 96, 16, 640, 320);
    const QImage wall = placeholders::wall(), earth = placeholders::earth();
    // The first board has a wall ring (code 5) and earth inside (code 1).
    for (int i = 0; i < BoardWidget::kCells; ++i) {
        const int row = i / BoardWidget::kColumns, column = i % BoardWidget::kColumns;
        const bool edge = row == 0 || row == BoardWidget::kRows - 1 || column == 0 || column == BoardWidget::kColumns - 1;
        imgPG->setCell(i, edge ? 5 : 1, edge ? wall : earth);
    }
}

void frmQE::buildInfoPanel()
{
    frmInfo = place(new Frame(QStringLiteral("INFO"), fraPole), this, 88, 352, 657, 41);
    // -1 marks a hidden position. Icons 3 and 9 and labels 9 and 10 are parented to fraPole
    // instead of the INFO frame and placed at y 344.
    const int iconX[10] = {104, 176, 248, -1, 392, 464, 536, 608, 680, -1};
    const int labelX[11] = {120, 192, 264, 304, 408, 480, 552, 624, 696, -1, -1};
    const QImage black = placeholders::black();
    for (int k = 0; k < 10; ++k) {
        const bool hidden = iconX[k] < 0;
        // The cast gives both branches of the conditional the same type.
        imgInfo[k] = imageBox(hidden ? static_cast<QWidget *>(fraPole) : frmInfo, black, true, true);
        if (hidden)
            place(imgInfo[k], this, k == 3 ? 128 : 144, 344, 16, 16);
        else
            place(imgInfo[k], this, iconX[k], 368, 16, 16);
    }
    for (int k = 0; k < 11; ++k) {
        const bool hidden = labelX[k] < 0;
        lblInfo[k] = fieldLabel(stats::infoLabels()[k].initialText, hidden ? static_cast<QWidget *>(fraPole) : frmInfo);
        if (hidden)
            place(lblInfo[k], this, k == 9 ? 160 : 184, 344, 25, 17);
        else
            place(lblInfo[k], this, labelX[k], 368, 33, 17);
    }
    hideAndDisable({imgInfo[3], imgInfo[9], lblInfo[9], lblInfo[10]});
    for (int k = 0; k < stats::kLabelCount; ++k)
        lblInfo[k]->setToolTip(stats::infoLabels()[k].tooltip);
    for (int k = 0; k < stats::kIconCount; ++k)
        imgInfo[k]->setToolTip(stats::infoIcons()[k].tooltip);

    // The collect target runs from 1 to 99 in steps of 1 and starts at 1.
    hscMonet = place(new QScrollBar(Qt::Horizontal, frmInfo), this, 336, 368, 33, 17);
    hscMonet->setRange(1, 99);
    hscMonet->setSingleStep(1);
    hscMonet->setPageStep(1);
    hscMonet->setValue(1);
}

void frmQE::buildWorldsAndColours()
{
    fraObiektyNR = place(new Frame(QStringLiteral("ŚWIATY GRY"), fraPole), this, 752, 8, 129, 73);
    grpObiektyNR = new QButtonGroup(this);
    // World buttons stand 40 apart: x is 760, 800 and 840.
    for (int k = 0; k < 3; ++k)
        optObiektyNR[k] = place(optionButton(QString::number(k + 1), fraObiektyNR, grpObiektyNR, k), this, 760 + 40 * k, 24, 33, 17);
    optObiektyNR[0]->setChecked(true);
    lblSwiatInfo = place(new QLabel(QStringLiteral("zmiana nie wpływa na ustawienia kolorów"), fraObiektyNR), this, 760, 48, 113, 25);
    lblSwiatInfo->setAlignment(Qt::AlignCenter);
    lblSwiatInfo->setWordWrap(true);

    fraKolory = place(new Frame(QStringLiteral("KOLORY"), fraPole), this, 752, 88, 129, 257);
    // Registers 9 and 10 are hidden, parented to the window, at y 632 and 648. Register 11 sits at
    // y 248; the rest are at 104 + 16k, so register 8 is at 232.
    for (int k = 0; k < 12; ++k) {
        const bool hidden = k == 9 || k == 10;
        QWidget *parent = hidden ? static_cast<QWidget *>(this) : fraKolory;
        const int y = hidden ? 632 + 16 * (k - 9) : (k == 11 ? 248 : 104 + 16 * k);
        auto *name = new ClickLabel(parent);
        name->setText(QString::fromUtf8(kColourNames[k]));
        name->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The tag starts as world 0's default; showStartSwatches later replaces it from Kolory.
        name->setTag(QString::number(colours::KoloryDomyslne[0][k]));
        // Register 7's name is 8 pixels wider and starts 8 pixels further left.
        if (k == 7)
            place(name, this, 752, y, 73, 17);
        else
            place(name, this, 760, y, 65, 17);
        lblKoloryNazwy[k] = name;

        auto *swatch = new ClickLabel(parent);
        // Swatches show 0 in white on black until UstawKolor sets them.
        swatch->setText(QStringLiteral("0"));
        swatch->setTag(QStringLiteral("0"));
        swatch->setAlignment(Qt::AlignCenter);
        swatch->setFont(fonts::swatch());
        swatch->setThinBorder(true);
        setColours(swatch, Qt::black, Qt::white);
        place(swatch, this, 832, y, 41, 17);
        lblKolor[k] = swatch;
        if (hidden)
            hideAndDisable({name, swatch});
    }
    cmdResetKolory = place(new WrapButton(QStringLiteral("Ustaw standardowe kolory danego świata"), fraKolory), this, 760, 272, 113, 45);
    chkZachowajKolory = place(new CheckBox(QStringLiteral("Blokuj kolory"), fraKolory), this, 768, 320, 97, 17);
    // Tag 0 means register 0 is the edited register until a swatch is clicked.
    chkZachowajKolory->setTag(QStringLiteral("0"));
    chkZachowajKolory->setToolTip(QStringLiteral("zaznaczenie oznacza, że kolory są chronione przed zmianą"));

    // This button is parented to the window itself, though it sits over the board frame.
    cmdCzysc = place(new QPushButton(QStringLiteral("Czyść etap"), this), this, 768, 360, 97, 25);
}

void frmQE::buildTexts()
{
    fraNazwa = place(new Frame(QStringLiteral("TEKST POWITANIA ETAPU (32 litery oraz znaki: . , ! ?)"), fraPole), this, 16, 400, 297, 41);
    txtNazwa = place(textBox(fraNazwa), this, 24, 416, 281, 19);
    // The greeting is limited to the record's greeting length and starts with its formatted
    // default text.
    txtNazwa->setMaxLength(levelrecord::kGreetingLength);
    txtNazwa->setText(textrules::FormatujPowitanie(QStringLiteral("POWODZENIA!")));

    fraAutor = place(new Frame(QStringLiteral("OPIS POMOCNICZY ETAPU (64 znaki) - np. autor etapu / data utworzenia (dane te nie są widoczne w grze)"), this),
                     this, 328, 400, 553, 41);
    txtAutor = place(textBox(fraAutor), this, 336, 416, 537, 19);
    txtAutor->setMaxLength(levelrecord::kDescriptionLength);
    // The description starts as a full-length run of blanks.
    txtAutor->setText(textrules::blanks(levelrecord::kDescriptionLength));
    txtData = place(textBox(fraAutor), this, 872, 416, 16, 19);
    hideAndDisable({txtData});
    cmdBlokuj = place(new QPushButton(QStringLiteral("<!>"), fraAutor), this, 336, 440, 25, 17);
    // This button is shown but cannot be clicked.
    cmdBlokuj->setEnabled(false);

    // The caption starts with two line breaks.
    fraAutorEtapow = place(new Frame(QStringLiteral("\r\n\r\nTEKST NA EKRANIE TYTUŁOWYM (3x20 znaków) - autor oraz dowolny opis"), this),
                           this, 8, 560, 521, 49);
    for (int k = 0; k < 3; ++k) {
        txtAutorGry[k] = place(textBox(fraAutorEtapow), this, 16 + 168 * k, 576, 169, 19);
        txtAutorGry[k]->setMaxLength(titletext::kLineLength);
        // Only the first title line has text; the other two start as blanks of full line length.
        txtAutorGry[k]->setText(k == 0 ? QStringLiteral("TESMA ROREVEDERIR!  ") : textrules::blanks(titletext::kLineLength));
    }
    // Tab goes from the greeting to the description, then through the three title lines.
    setTabOrder(txtNazwa, txtAutor);
    setTabOrder(txtAutor, txtAutorGry[0]);
    setTabOrder(txtAutorGry[0], txtAutorGry[1]);
    setTabOrder(txtAutorGry[1], txtAutorGry[2]);
}

void frmQE::buildPaletteAndBuffer()
{
    fraZnaki = makePanel(fraObiekty, kPanelGrey);
    place(fraZnaki, this, 160, 464, 721, 81);
    const QImage black = placeholders::black();
    const QCursor cursor = cursors::palette();
    int hiddenColumn = 0;
    // Each palette position's tag starts as its catalogue index; showPaletteTiles later replaces
    // it with the tile's code.
    for (int t = 0; t < tilecode::kTiles; ++t) {
        const tiles::Tile &tile = tiles::catalogue()[t];
        auto *position = imageBox(fraZnaki, black, true, false);
        position->setTag(QString::number(t));
        position->setCursor(cursor);
        position->setToolTip(tile.name);
        // Hidden positions stand in a row of their own on the panel's last pixel row.
        const int column = tile.shown() ? tile.column : hiddenColumn++;
        // The upper row is at y 472, the lower at 504, and any other row at 544.
        const int y = tile.row == tiles::PaletteRow::Upper ? 472 : tile.row == tiles::PaletteRow::Lower ? 504 : 544;
        place(position, this, 168 + 32 * column, y, 34, 34);
        if (!tile.shown())
            hideAndDisable({position});
        imgZnak[t] = position;
    }

    fraPPM = place(new Frame(QStringLiteral("PPMyszki"), this), this, 16, 464, 65, 73);
    grpPPM = new QButtonGroup(this);
    optPPM[0] = place(optionButton(QStringLiteral("pipeta"), fraPPM, grpPPM, 0), this, 24, 480, 49, 21);
    optPPM[1] = place(optionButton(QStringLiteral("gumka"), fraPPM, grpPPM, 1), this, 24, 504, 49, 21);
    optPPM[0]->setChecked(true);

    fraBufor = place(new Frame(QStringLiteral("BUFOR"), this), this, 88, 464, 65, 73);
    fraBuforZnak = makePanel(fraBufor, kPanelGrey);
    place(fraBuforZnak, this, 96, 480, 49, 49);
    imgBufor = place(imageBox(fraBuforZnak, black, true, false), this, 104, 488, 34, 34);
    // The buffer starts with code 0, the same as its hidden code labels.
    imgBufor->setTag(QStringLiteral("0"));
    lblKodBufor[0] = place(fieldLabel(QStringLiteral("0"), this), this, 152, 488, 33, 17);
    lblKodBufor[1] = place(fieldLabel(QStringLiteral("$0"), this), this, 152, 504, 33, 17);
    lblKodBufor[0]->hide();
    lblKodBufor[1]->hide();

    grpNN = new QButtonGroup(this);
    // STD is checked and both buttons are hidden, so the palette shows offset 0 unless INV is
    // checked.
    optNN[0] = place(optionButton(QStringLiteral("STD"), fraObiekty, grpNN, 0), this, 160, 552, 41, 17);
    optNN[1] = place(optionButton(QStringLiteral("INV"), fraObiekty, grpNN, 1), this, 200, 552, 41, 17);
    optNN[0]->setChecked(true);
    hideAndDisable({optNN[0], optNN[1]});
}

void frmQE::buildCommands()
{
    struct Command {
        // Each entry holds the address of the member to fill, so the loop stores each new button
        // into its member.
        QPushButton **button;
        const char *caption;
        int x, y, width, height;
    };
    const Command commands[] = {
        {&cmdLoad, "Odczyt etapu", 536, 560, 113, 25},
        {&cmdSave, "Zapis etapu jako...", 536, 584, 113, 25},
        {&cmdLoadArch, "Odczyt archiwum", 656, 560, 121, 25},
        {&cmdSaveArch, "Zapis archiwum jako...", 656, 584, 121, 25},
        {&cmdTest, "Test etapu", 784, 560, 105, 25},
        {&cmdCreate, "Utworzenie gry", 784, 584, 105, 25},
        {&cmdReload, "Reload", 64, 632, 49, 17},
        {&cmdKIV, "KIV", 64, 648, 49, 17},
    };
    for (const Command &c : commands)
        *c.button = place(new QPushButton(QString::fromUtf8(c.caption), this), this, c.x, c.y, c.width, c.height);
    // Reload and KIV are created but hidden and disabled.
    hideAndDisable({cmdReload, cmdKIV});
}
