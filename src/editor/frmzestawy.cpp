/*
 * Keeps a picture and code text for each tile of every world in one array indexed by
 * pictureNumber, and builds ClickLabel controls for them lazily. The setters store into the array
 * and, once the controls exist, pass the value on to the matching control as well. tile() builds
 * every control on its first call, from what the array holds at that moment. The constructor lays
 * out one black sheet label and one scratch label per world, 176 pixels apart.
 */
#include "editor/frmzestawy.h"

#include "editor/widgets/clicklabel.h"
#include "level/levelrecord.h"
#include "level/tilecodes.h"

frmZestawy::frmZestawy() : QWidget(nullptr)
{
    setWindowTitle(QStringLiteral("Tesma Rorevederir - Zestawy obiektów"));
    resize(1081, 531);
    for (int w = 0; w < kWorlds; ++w) {
        auto *sheet = new QLabel(this);
        // Example: world 1's sheet sits at y = 176 and its scratch label at y = 216.
        sheet->setGeometry(0, 176 * w, 128 * 32 + 2, 34);
        sheet->setStyleSheet(QStringLiteral("background: black"));
        picTiles[w] = sheet;
        auto *scratch = new QLabel(this);
        scratch->setGeometry(0, 40 + 176 * w, 34, 34);
        picBufor[w] = scratch;
    }
}

bool frmZestawy::hasPicture(int world, int code)
{
    // A code outside tilecode::isTileCode has no picture: picture and code then return empty
    // values, the setters do nothing and tile gives null.
    return world >= 0 && world < kWorlds && tilecode::isTileCode(code);
}

QImage frmZestawy::picture(int world, int code) const
{
    return hasPicture(world, code) ? pictures_[pictureNumber(world, code)].image : QImage();
}

QString frmZestawy::code(int world, int code) const
{
    return hasPicture(world, code) ? pictures_[pictureNumber(world, code)].code : QString();
}

void frmZestawy::setPicture(int world, int code, const QImage &picture)
{
    if (!hasPicture(world, code))
        return;
    const int k = pictureNumber(world, code);
    pictures_[k].image = picture;
    if (tiles_[k])
        tiles_[k]->setPicture(picture);
}

void frmZestawy::setCode(int world, int code, const QString &text)
{
    if (!hasPicture(world, code))
        return;
    const int k = pictureNumber(world, code);
    pictures_[k].code = text;
    if (tiles_[k])
        tiles_[k]->setTag(text);
}

ClickLabel *frmZestawy::tile(int world, int code) const
{
    if (!hasPicture(world, code))
        return nullptr;
    // A null first control is taken to mean that no controls have been built yet.
    if (!tiles_[0])
        buildTileControls();
    return tiles_[pictureNumber(world, code)];
}

void frmZestawy::buildTileControls() const
{
    // tile() is const, but the controls need the window as their parent; tiles_ is mutable for the
    // same reason.
    auto *window = const_cast<frmZestawy *>(this);
    for (int w = 0; w < kWorlds; ++w) {
        for (int c = 0; c < kPicturesPerWorld; ++c) {
            if (!hasPicture(w, c))
                continue;
            auto *control = new ClickLabel(window);
            // Codes 0..63 fill the left block at x = 40 and 128..191 the right block at x = 560,
            // 16 to a row. Example: c = 20 gives t = 20, x = 168, and row 1, so y = 72 + 176w; c =
            // 130 gives t = 2, x = 624, and row 0.
            const int t = c % 128;
            const int x = (c < 64 ? 40 : 560) + 32 * (t % 16);
            control->setGeometry(x, 40 + 176 * w + 32 * (t / 16), 34, 34);
            control->setThinBorder(true);
            const Picture &p = pictures_[pictureNumber(w, c)];
            control->setPicture(p.image);
            control->setTag(p.code);
            tiles_[pictureNumber(w, c)] = control;
        }
    }
}
