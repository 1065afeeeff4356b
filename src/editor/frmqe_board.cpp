// The board, the tile palette, the buffer, the mouse tools and the statistics
// panel that recounts the board after every change.
#include "editor/frmqe.h"

#include "rules/stats.h"
#include "rules/tilecatalogue.h"
#include "editor/widgets/boardwidget.h"
#include "editor/widgets/clicklabel.h"
#include "level/levelrecord.h"
#include "level/tilecodes.h"

#include <QApplication>
#include <QPushButton>
#include <QScrollBar>

namespace {
// Text colour for a statistics label whose warning flag is set; a label without the flag goes back
// to the application's window text colour.
const QColor kWarningColour(255, 0, 0);
} // namespace

// Each lambda captures its own index, so a single slot serves every palette position and every
// statistics label.
void frmQE::connectBoardHandlers()
{
    connect(imgPG, &BoardWidget::cellPressed, this, &frmQE::imgPG_MouseDown);
    connect(imgPG, &BoardWidget::cellEntered, this, &frmQE::imgPG_MouseMove);
    for (int i = 0; i < tilecode::kTiles; ++i)
        connect(imgZnak[i], &ClickLabel::clicked, this, [this, i] { imgZnak_Click(i); });
    for (int k = 0; k < stats::kLabelCount; ++k)
        connect(lblInfo[k], &ClickLabel::clicked, this, [this, k] { lblInfo_Click(k); });
    connect(hscMonet, &QScrollBar::valueChanged, this, &frmQE::hscMonet_Change);
}

// ---- Board and mouse tools

void frmQE::imgPG_MouseDown(int index, int button)
{
    // A cell index outside the board is ignored.
    if (index < 0 || index >= levelrecord::kCells)
        return;
    // Remembering the pressed cell means the move event that follows over the same cell does not
    // paint it a second time.
    intOstatniPG = index;
    // Button 1 paints with the buffer. With button 2, the pipette option copies the cell into the
    // buffer; otherwise the cell is erased to the tile at palette position kEarth.
    if (button == 1) {
        paintCell(index);
    } else if (button == 2) {
        if (optPPM[0]->isChecked())
            writeBuffer(imgPG->picture(index), imgPG->code(index));
        else
            imgPG->setCell(index, imgZnak[tilecode::kEarth]->tag().toInt(), imgZnak[tilecode::kEarth]->picture());
    }
    // The board is recounted after every press, even a pipette press that leaves the board
    // unchanged.
    AktualizujInfo();
}

void frmQE::imgPG_MouseMove(int index, int button)
{
    // A move within the cell handled last does nothing, so a drag paints each cell once until the
    // pointer leaves it.
    if (index < 0 || index >= levelrecord::kCells || index == intOstatniPG)
        return;
    intOstatniPG = index;
    // Only a drag with button 1 paints; dragging with button 2 does not erase.
    if (button == 1) {
        paintCell(index);
        AktualizujInfo();
    }
    // The border highlight follows the pointer whatever button is held.
    imgPG->setBorderCell(index);
}

void frmQE::paintCell(int index)
{
    // The buffer's tag holds its code as decimal text, so the cell gets the code and the picture
    // that were written together.
    imgPG->setCell(index, imgBufor->tag().toInt(), imgBufor->picture());
}

// ---- Tile palette and buffer

void frmQE::imgZnak_Click(int index)
{
    if (index < 0 || index >= tilecode::kTiles)
        return;
    writeBuffer(imgZnak[index]->picture(), imgZnak[index]->tag().toInt());
}

void frmQE::writeBuffer(const QImage &picture, int code)
{
    // Only codes with a picture reach the buffer, and so the board; a cell
    // holding any other code is not picked.
    if (!tilecode::isTileCode(code))
        return;
    imgBufor->setPicture(picture);
    // The code is kept in three places: the buffer's tag, the decimal label that bufferCode reads
    // back, and the hex label.
    imgBufor->setTag(QString::number(code));
    lblKodBufor[0]->setText(QString::number(code));
    lblKodBufor[1]->setText(tiles::hexCodeText(code));
}

// ---- Statistics panel

int frmQE::masksToCollect() const
{
    // The count lives only in the label text; text that is not a number reads as 0.
    return lblInfo[stats::kCollectLabel]->text().toInt();
}

int frmQE::masksOnBoard() const
{
    return lblInfo[stats::kMasksLabel]->text().toInt();
}

int frmQE::bufferCode() const
{
    return lblKodBufor[0]->text().toInt();
}

void frmQE::AktualizujInfo()
{
    // Codes are gathered in cell order, one per board cell.
    QList<int> codes;
    codes.reserve(levelrecord::kCells);
    for (int i = 0; i < levelrecord::kCells; ++i)
        codes.append(imgPG->code(i));
    const stats::Recount r = stats::recount(codes, masksToCollect(), bufferCode());

    // The collect label is skipped so a recount never overwrites the target set by the scroll bar
    // or by a label click.
    for (int k = 0; k < stats::kLabelCount; ++k)
        if (k != stats::kCollectLabel)
            lblInfo[k]->setText(r.labels[k].text);
    // Only labels 0 to 5 and 8 are recoloured here; any other label keeps its current colour.
    for (int k : {0, 1, 2, 3, 4, 5, 8})
        setInfoWarning(k, r.labels[k].warning);
    // Each rule from the recount enables or disables one palette position.
    for (const stats::OneOf &rule : r.oneOf)
        imgZnak[rule.tile]->setEnabled(rule.enabled);
    // The buffer falls back to the earth tile. It goes through writeBuffer, so the tile-code check
    // still applies.
    if (r.newBufferCode)
        writeBuffer(imgZnak[tilecode::kEarth]->picture(), imgZnak[tilecode::kEarth]->tag().toInt());
}

void frmQE::setInfoWarning(int k, bool warning)
{
    const QColor colour = warning ? kWarningColour : QApplication::palette().color(QPalette::WindowText);
    QPalette p = lblInfo[k]->palette();
    // Setting the same palette again is skipped, so an unchanged label is not repainted.
    if (p.color(QPalette::WindowText) == colour)
        return; // an unchanged label is not repainted
    p.setColor(QPalette::WindowText, colour);
    lblInfo[k]->setPalette(p);
}

void frmQE::hscMonet_Change()
{
    // Both the masks label and the collect label take the same warning colour.
    const stats::Label collect = stats::masksToCollectChanged(masksOnBoard(), hscMonet->value());
    lblInfo[stats::kCollectLabel]->setText(collect.text);
    setInfoWarning(stats::kMasksLabel, collect.warning);
    setInfoWarning(stats::kCollectLabel, collect.warning);
}

void frmQE::lblInfo_Click(int index)
{
    // A label with no board count to offer gives no value, and the click does nothing.
    const std::optional<int> masks = stats::masksFromBoard(index, masksOnBoard());
    if (!masks)
        return;
    lblInfo[stats::kCollectLabel]->setText(QString::number(*masks));
    // QScrollBar emits valueChanged only when the value really changes. In that case
    // hscMonet_Change then rewrites the label and its warning colours.
    hscMonet->setValue(*masks);
}
