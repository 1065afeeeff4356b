#pragma once

#include "level/levelrecord.h"

#include <QImage>
#include <QString>
#include <QWidget>
#include <array>

class ClickLabel;
class QLabel;

// The tile-sheet window: never shown, it holds the 384 tile pictures of the
// three worlds. Picture 192 * w + c is tile code c (0..63, 128..191) of world w.
// Each picture is an image and its code text; as nothing shows them, their
// controls are only built when one is asked for.
class frmZestawy : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWorlds = levelrecord::kWorlds;
    static constexpr int kPicturesPerWorld = 192;

    frmZestawy();

    static int pictureNumber(int world, int code) { return world * kPicturesPerWorld + code; }
    // Whether world and code name one of the pictures.
    static bool hasPicture(int world, int code);

    // Empty for a code without a picture.
    QImage picture(int world, int code) const;
    QString code(int world, int code) const;
    void setPicture(int world, int code, const QImage &picture);
    void setCode(int world, int code, const QString &text);

    // The tile picture control, or null for a code without a picture.
    ClickLabel *tile(int world, int code) const;

    std::array<QLabel *, kWorlds> picTiles{};
    std::array<QLabel *, kWorlds> picBufor{};

private:
    struct Picture {
        QImage image;
        QString code = QStringLiteral("0");
    };
    void buildTileControls() const;

    std::array<Picture, kWorlds * kPicturesPerWorld> pictures_;
    mutable std::array<ClickLabel *, kWorlds * kPicturesPerWorld> tiles_{}; // null until asked for
};
