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
        sheet->setGeometry(0, 176 * w, 128 * 32 + 2, 34);
        sheet->setStyleSheet(QStringLiteral("background: black"));
        picTiles[w] = sheet;
        auto *scratch = new QLabel(this);
        scratch->setGeometry(0, 40 + 176 * w, 34, 34);
        picBufor[w] = scratch;
        for (int c = 0; c < 192; ++c) {
            if (!tilecode::isTileCode(c))
                continue;
            auto *picture = new ClickLabel(this);
            const int t = c % 128;
            const int x = (c < 64 ? 40 : 560) + 32 * (t % 16);
            picture->setGeometry(x, 40 + 176 * w + 32 * (t / 16), 34, 34);
            picture->setThinBorder(true);
            picture->setTag(QStringLiteral("0"));
            imgZnak[pictureNumber(w, c)] = picture;
        }
    }
}

ClickLabel *frmZestawy::tile(int world, int code) const
{
    if (world < 0 || world >= kWorlds || !tilecode::isTileCode(code))
        return nullptr;
    return imgZnak[pictureNumber(world, code)];
}
