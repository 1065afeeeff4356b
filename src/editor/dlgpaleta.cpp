/*
 * Builds the palette window at fixed pixel positions: 24 heading labels, a panel of 128 clickable
 * cells in 8 columns and 16 rows, a large swatch for the chosen colour, a value label and a close
 * button. Wypelnij gives cell j the screen colour of Atari value 2·j and stores that value as the
 * cell's tag. A click maps its index through colours::paletteCellFor, emits colourChosen with the
 * mapped cell's tag and shows that cell's colour. Closing by any route emits unloading before the
 * close is accepted.
 */
#include "editor/dlgpaleta.h"

#include "rules/kolory.h"
#include "editor/cursors.h"
#include "editor/fonts.h"
#include "editor/widgets/clicklabel.h"
#include "editor/widgets/frame.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>

namespace {
// As the dialog shows a value: decimal, then upper-case hexadecimal ("34, $22").
QString describe(int value)
{
    // The hexadecimal digits are upper-cased after formatting: 171 gives "171, $AB".
    return QStringLiteral("%1, $%2").arg(value).arg(QString::number(value, 16).toUpper());
}

void setBackColour(QWidget *widget, const QColor &colour)
{
    QPalette p = widget->palette();
    p.setColor(QPalette::Window, colour);
    widget->setPalette(p);
}

QColor backColour(const QWidget *widget)
{
    return widget->palette().color(QPalette::Window);
}
} // namespace

dlgPaleta::dlgPaleta() : QWidget(nullptr, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setWindowTitle(QStringLiteral("Paleta Atari"));
    setFixedSize(210, 337);
    const char *heads = "02468ACE0123456789ABCDEF";
    for (int k = 0; k < 24; ++k) {
        auto *head = new QLabel(QString(QLatin1Char(heads[k])), this);
        head->setFont(fonts::fixed());
        head->setAlignment(Qt::AlignCenter);
        // The first 8 heads ("02468ACE") run along the top from x 24; the other 16 ("0" to "F")
        // run down the left from y 16, so k 9 puts "1" at y 32.
        head->setGeometry(k < 8 ? QRect(24 + 16 * k, 0, 17, 17) : QRect(0, 16 + 16 * (k - 8), 17, 17));
        lblPaleta[k] = head;
    }
    fraPaleta = makePanel(this, palette().color(QPalette::Inactive, QPalette::Window).darker(110));
    fraPaleta->setGeometry(24, 16, 129, 257);
    const QCursor hand = cursors::paletteDialog();
    for (int j = 0; j < 128; ++j) {
        auto *cell = new ClickLabel(fraPaleta);
        // Cells are 17 pixels wide but 16 apart, so neighbours share one edge line; j 9 lands in
        // column 1, row 1, at (16, 16), and the 129 by 257 panel holds exactly 8 by 16 of them.
        cell->setGeometry(16 * (j % 8), 16 * (j / 8), 17, 17);
        cell->setCursor(hand);
        cell->setAutoFillBackground(true);
        connect(cell, &ClickLabel::clicked, this, [this, j] { picPaleta_Click(j); });
        picPaleta[j] = cell;
    }
    picWybrany = new QLabel(this);
    picWybrany->setGeometry(160, 16, 41, 257);
    picWybrany->setAutoFillBackground(true);
    // The big swatch shows the base colour until Wypelnij or a click sets it.
    setBackColour(picWybrany, palette().color(QPalette::Base));
    lblWybrany = new QLabel(QStringLiteral("0"), this);
    lblWybrany->setGeometry(24, 280, 177, 17);
    lblWybrany->setFont(fonts::fixed());
    lblWybrany->setAlignment(Qt::AlignCenter);
    lblWybrany->setFrameStyle(QFrame::Box | QFrame::Plain);
    lblWybrany->setAutoFillBackground(true);
    cmzZamknij = new QPushButton(QStringLiteral("Zamknij"), this);
    cmzZamknij->setGeometry(24, 304, 177, 25);
    connect(cmzZamknij, &QPushButton::clicked, this, &dlgPaleta::cmzZamknij_Click);
}

void dlgPaleta::Wypelnij(const colours::Paleta &paleta, const QColor &current, const QString &currentValue)
{
    for (int j = 0; j < 128; ++j) {
        // Only even values are offered: j 127 reads paleta[254].
        const int value = 2 * j;
        setBackColour(picPaleta[j], QColor::fromRgb(paleta[value]));
        picPaleta[j]->setTag(QString::number(value));
        picPaleta[j]->setToolTip(describe(value));
    }
    showChosen(current, currentValue);
}

void dlgPaleta::picPaleta_Click(int j)
{
    // The cell read may differ from the one clicked, as paletteCellFor decides; without an
    // editedRegister callback it is given -1.
    const ClickLabel *cell = picPaleta[colours::paletteCellFor(editedRegister ? editedRegister() : -1, j)];
    emit colourChosen(cell->tag().toInt());
    showChosen(backColour(cell), cell->tag());
}

void dlgPaleta::cmzZamknij_Click()
{
    close();
}

void dlgPaleta::showChosen(const QColor &colour, const QString &value)
{
    setBackColour(picWybrany, colour);
    lblWybrany->setText(describe(value.toInt()));
}

void dlgPaleta::closeEvent(QCloseEvent *event)
{
    emit unloading();
    // The signal goes out while the dialog still exists, so its receivers can still read it.
    event->accept();
}
