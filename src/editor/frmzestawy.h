#pragma once

#include <QWidget>
#include <array>

class ClickLabel;
class QLabel;

// The tile-sheet window: never shown, it holds the 384 tile pictures of the
// three worlds. Picture 192 * w + c is tile code c (0..63, 128..191) of world w.
class frmZestawy : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWorlds = 3;
    static constexpr int kPicturesPerWorld = 192;

    frmZestawy();

    static int pictureNumber(int world, int code) { return world * kPicturesPerWorld + code; }
    // The tile picture control, or null for a code without a picture.
    ClickLabel *tile(int world, int code) const;

    std::array<QLabel *, kWorlds> picTiles{};
    std::array<QLabel *, kWorlds> picBufor{};
    std::array<ClickLabel *, kWorlds * kPicturesPerWorld> imgZnak{}; // null where there is no code
};
