/*
 * Paints the sample tiles with QPainter shapes. drawTile renders one code from 0 to 63 as a 32 x
 * 32 antialiased picture in a world's colours from kLooks, and drawSheet lays all 64 tiles in a
 * row followed by their pixel-inverted copies. draw starts each tile on the world's ground colour
 * and switches on the code to a helper painter. Directional helpers draw facing right and turn the
 * painter about the tile centre with face, inside save and restore. box, disc and polygon set both
 * pen and brush on each call, while line sets only the pen.
 */
#include "pictograms.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace {

// Directions that face turns the painter towards; Right leaves the drawing unturned.
enum class Dir { Left, Right, Up, Down };

// The colours and wall texture that tell the worlds apart.
struct Look {
    QColor ground;  // empty space
    // Earth fill and the darker specks scattered over it.
    QColor earth, grain;
    // Block colour of walls and the exit frame, and the mortar behind blocks and steel bars.
    QColor wall, mortar;
    // Steel for bars, spikes, blocks, armour and machines; rivet also tips the guard's spear.
    QColor steel, rivet;
    // Greenery of bushes and the spitter, and, darkened by swamp, the swamp itself.
    QColor plant;
    // Waves, and when lightened, the ray beams.
    QColor water;
    QColor creature;
    QColor dress, hair;
    // Any value other than 0 or 1 falls through to the stones in wall's default case.
    int texture; // 0 bricks, 1 ice blocks, 2 rough stones
};

// Indexed by world from 0 to 2; drawTile reads kLooks[world] without a check, so world must stay
// in that range.
const Look kLooks[3] = {
    // Forest: brown earth, red bricks, green thickets.
    {QColor(20, 28, 16), QColor(150, 96, 48), QColor(96, 58, 26), QColor(178, 60, 40), QColor(230, 200, 170),
     QColor(120, 130, 140), QColor(220, 230, 240), QColor(40, 170, 50), QColor(40, 110, 230),
     QColor(200, 80, 200), QColor(60, 90, 220), QColor(120, 60, 20), 0},
    // Ice: grey-blue earth, pale ice blocks, cyan water.
    {QColor(10, 18, 48), QColor(120, 140, 170), QColor(80, 96, 130), QColor(170, 220, 250), QColor(70, 120, 190),
     QColor(90, 100, 150), QColor(230, 240, 255), QColor(40, 160, 140), QColor(40, 220, 240),
     QColor(240, 140, 40), QColor(220, 40, 60), QColor(250, 220, 80), 1},
    // Volcano: dark red earth, grey stones, glowing water.
    {QColor(40, 8, 8), QColor(130, 40, 30), QColor(80, 20, 16), QColor(130, 120, 120), QColor(50, 40, 40),
     QColor(160, 110, 60), QColor(255, 220, 120), QColor(150, 150, 30), QColor(250, 120, 20),
     QColor(80, 220, 80), QColor(240, 240, 240), QColor(30, 30, 30), 2},
};

// Colours shared by every world.
const QColor kGold(250, 200, 30), kSkin(250, 200, 160), kWhite(250, 250, 250), kBlack(0, 0, 0),
    kFire(255, 110, 0), kYellow(255, 230, 60), kPoison(120, 230, 40), kWood(140, 90, 40);

// Filled rectangle; the invalid default edge colour means no outline, any other colour gives a
// 1.5-pixel outline.
void box(QPainter &p, const QRectF &r, const QColor &fill, const QColor &edge = QColor())
{
    p.setPen(edge.isValid() ? QPen(edge, 1.5) : Qt::NoPen);
    p.setBrush(fill);
    p.drawRect(r);
}

// Filled circle of radius r about c, outlined as box does.
void disc(QPainter &p, QPointF c, qreal r, const QColor &fill, const QColor &edge = QColor())
{
    p.setPen(edge.isValid() ? QPen(edge, 1.5) : Qt::NoPen);
    p.setBrush(fill);
    p.drawEllipse(c, r, r);
}

void polygon(QPainter &p, const QPolygonF &points, const QColor &fill)
{
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawPolygon(points);
}

// Round-capped stroke; only the pen is set, and the brush, which drawLine does not use, is left as
// it was.
void line(QPainter &p, QPointF a, QPointF b, const QColor &c, qreal width)
{
    p.setPen(QPen(c, width, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(a, b);
}

// Turns the painter so that "right" points in `dir` around the tile centre.
void face(QPainter &p, Dir dir)
{
    // Translating, turning and translating back pivots about the centre (16, 16). Left mirrors
    // instead of turning by 180 degrees, so figures stay upright; with y pointing down,
    // rotate(-90) sends the drawing's right to screen up and rotate(90) to down. The transform
    // stays changed, so callers wrap it in save and restore.
    p.translate(16, 16);
    switch (dir) {
    case Dir::Right: break;
    case Dir::Left: p.scale(-1, 1); break;
    case Dir::Up: p.rotate(-90); break;
    case Dir::Down: p.rotate(90); break;
    }
    p.translate(-16, -16);
}

// A bold arrow in a corner strip, so that moving variants read at 16 x 16.
void arrow(QPainter &p, Dir dir, const QColor &c)
{
    p.save();
    face(p, dir);
    // Tip at the right edge, x 31, with the base 8 pixels back, before face turns it.
    polygon(p, {QPointF(31, 16), QPointF(23, 8), QPointF(23, 24)}, c);
    p.restore();
}

void earth(QPainter &p, const Look &k)
{
    box(p, QRectF(0, 0, 32, 32), k.earth);
    // 14 specks placed by modular steps, so every run gives the same tile: i = 1 puts one at (16,
    // 9), and modulo 29 keeps each 3-pixel speck inside 32.
    for (int i = 0; i < 14; ++i)
        box(p, QRectF((i * 13 + 3) % 29, (i * 7 + 2) % 29, 3, 3), k.grain);
}

void wall(QPainter &p, const Look &k)
{
    // The mortar colour fills the tile first and shows through the gaps between blocks.
    box(p, QRectF(0, 0, 32, 32), k.mortar);
    switch (k.texture) {
    case 0: // bricks
        // Four rows of 14 x 6 bricks with every odd row shifted by 8; starting at col = -1 puts a
        // part brick at the left edge of shifted rows, and bricks past the edges are clipped.
        for (int row = 0; row < 4; ++row)
            for (int col = -1; col < 2; ++col)
                box(p, QRectF(col * 16 + (row % 2) * 8 + 1, row * 8 + 1, 14, 6), k.wall);
        break;
    case 1: // ice blocks with a shine
        // Four 14 x 14 blocks, each with a white diagonal shine.
        for (int row = 0; row < 2; ++row)
            for (int col = 0; col < 2; ++col) {
                box(p, QRectF(col * 16 + 1, row * 16 + 1, 14, 14), k.wall);
                line(p, QPointF(col * 16 + 4, row * 16 + 10), QPointF(col * 16 + 10, row * 16 + 4), kWhite, 2);
            }
        break;
    default: // rough stones
        // Five overlapping stones, four near the corners and one in the middle.
        for (const QPointF c : {QPointF(8, 8), QPointF(24, 7), QPointF(7, 24), QPointF(23, 24), QPointF(16, 16)})
            disc(p, c, 7.5, k.wall);
        break;
    }
}

void steelBars(QPainter &p, const Look &k, bool vertical)
{
    box(p, QRectF(0, 0, 32, 32), k.mortar);
    for (int i = 0; i < 3; ++i) {
        // Three 8-pixel bars at offsets 1, 12 and 23, running the tile's full height or width.
        const QRectF bar = vertical ? QRectF(i * 11 + 1, 0, 8, 32) : QRectF(0, i * 11 + 1, 32, 8);
        box(p, bar, k.steel);
        // Two rivets per bar, 10 pixels either side of its centre along the bar.
        disc(p, bar.center() - (vertical ? QPointF(0, 10) : QPointF(10, 0)), 2, k.rivet);
        disc(p, bar.center() + (vertical ? QPointF(0, 10) : QPointF(10, 0)), 2, k.rivet);
    }
}

void crackedWall(QPainter &p, const Look &k)
{
    wall(p, k);
    // A black crack over the finished wall, with a branch from its first bend at (14, 10).
    p.setPen(QPen(kBlack, 2.5));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF({QPointF(6, 0), QPointF(14, 10), QPointF(10, 18), QPointF(20, 26), QPointF(18, 32)}));
    p.drawPolyline(QPolygonF({QPointF(14, 10), QPointF(26, 8)}));
}

QColor swamp(const Look &k)
{
    // Swamp is the plant colour darkened, so each world's swamp follows its greenery.
    return k.plant.darker(220);
}

void heroine(QPainter &p, const Look &k, bool screaming = false)
{
    // Drawn back to front: dress, then hair, then the face disc one pixel lower, so hair shows
    // around and above it.
    polygon(p, {QPointF(16, 13), QPointF(7, 30), QPointF(25, 30)}, k.dress); // dress
    disc(p, QPointF(16, 9), 6.5, k.hair);
    disc(p, QPointF(16, 10), 5, kSkin);
    disc(p, QPointF(14, 9), 1, kBlack);
    disc(p, QPointF(18, 9), 1, kBlack);
    // A screaming heroine gets an open mouth and a yellow exclamation mark, bar and dot, at the
    // right.
    if (screaming) {
        disc(p, QPointF(16, 13), 1.8, kBlack);
        box(p, QRectF(27, 2, 3, 9), kYellow);
        box(p, QRectF(27, 13, 3, 3), kYellow);
    }
}

// The heroine sunk into the swamp up to `level` pixels from the bottom.
void sinkingHeroine(QPainter &p, const Look &k, int level)
{
    // Ground, then the whole heroine, then swamp over the bottom `level` pixels: 24 puts the
    // surface at y 8, over the eyes at y 9, and 8 puts it at y 24.
    box(p, QRectF(0, 0, 32, 32), k.ground);
    heroine(p, k);
    box(p, QRectF(0, 32 - level, 32, level), swamp(k));
    // Plant tufts float 4 pixels below the surface.
    for (int x : {4, 14, 24})
        disc(p, QPointF(x + 2, 32 - level + 4), 2, k.plant);
}

void monster(QPainter &p, const Look &k, qreal size)
{
    // The body is wider than tall, and the eye sits right of centre so the creature faces right
    // until face turns it. Every part scales with size: size 8 puts the legs at x 9.2, 14 and
    // 18.8.
    QPainterPath body;
    body.addEllipse(QPointF(16, 18), size, size * 0.8);
    p.setPen(Qt::NoPen);
    p.setBrush(k.creature);
    p.drawPath(body);
    disc(p, QPointF(16 + size * 0.35, 15), size * 0.28, kWhite);
    disc(p, QPointF(16 + size * 0.45, 15), size * 0.13, kBlack);
    for (int i = -1; i <= 1; ++i) // legs
        box(p, QRectF(14 + i * size * 0.6, 18 + size * 0.7, 3, 4), k.creature);
}

void guard(QPainter &p, const Look &k)
{
    box(p, QRectF(10, 12, 12, 16), k.steel);                          // armour
    disc(p, QPointF(16, 8), 5, kSkin);
    polygon(p, {QPointF(10, 7), QPointF(22, 7), QPointF(16, 1)}, k.steel); // helmet
    line(p, QPointF(26, 4), QPointF(26, 30), kWood, 2.5);            // spear
    polygon(p, {QPointF(26, 0), QPointF(23, 6), QPointF(29, 6)}, k.rivet);
}

void tracker(QPainter &p, const Look &k)
{
    // One large eye shifted right gives the tracker a facing for face to turn.
    disc(p, QPointF(14, 16), 10, k.creature);
    disc(p, QPointF(17, 16), 6, kWhite);
    disc(p, QPointF(20, 16), 3, kBlack);
}

void bomb(QPainter &p, bool lit)
{
    disc(p, QPointF(15, 19), 10, QColor(40, 40, 50), kWhite);
    disc(p, QPointF(11, 15), 2.5, QColor(160, 160, 180));
    line(p, QPointF(21, 11), QPointF(26, 5), kWood, 2.5);
    if (lit)
        for (int i = 0; i < 8; ++i) {
            const qreal a = i * M_PI / 4;
            line(p, QPointF(27, 4), QPointF(27 + 4.5 * qCos(a), 4 + 4.5 * qSin(a)), i % 2 ? kYellow : kFire, 2);
        }
}

// A star burst; phases grow and fade by `radius` and colours.
void burst(QPainter &p, qreal radius, const QColor &outer, const QColor &inner)
{
    QPolygonF star;
    // Sixteen points every 22.5 degrees alternate between radius and 0.45 radius, making an
    // eight-pointed star; radius 15 puts the inner points at 6.75.
    for (int i = 0; i < 16; ++i) {
        const qreal r = i % 2 ? radius * 0.45 : radius;
        const qreal a = i * M_PI / 8;
        star << QPointF(16 + r * qCos(a), 16 + r * qSin(a));
    }
    polygon(p, star, outer);
    disc(p, QPointF(16, 16), radius * 0.35, inner);
}

void beam(QPainter &p, const Look &k, Dir dir)
{
    p.save();
    face(p, dir);
    // A light band with a white core across the middle, turned by face. arrow applies face itself,
    // so it comes after restore.
    box(p, QRectF(0, 12, 32, 8), k.water.lighter(130));
    box(p, QRectF(0, 14.5, 32, 3), kWhite);
    p.restore();
    arrow(p, dir, kYellow);
}

void dart(QPainter &p, Dir dir)
{
    p.save();
    face(p, dir);
    line(p, QPointF(4, 16), QPointF(22, 16), kWood, 3);
    // Poison head pointing right, then white fletching at the tail.
    polygon(p, {QPointF(30, 16), QPointF(20, 10), QPointF(20, 22)}, kPoison);
    polygon(p, {QPointF(4, 16), QPointF(0, 11), QPointF(8, 16), QPointF(0, 21)}, kWhite);
    p.restore();
}

void pebble(QPainter &p, Dir dir)
{
    p.save();
    face(p, dir);
    // The stone is ahead at the right, with three speed streaks behind it.
    disc(p, QPointF(21, 16), 6, QColor(170, 160, 150), kBlack);
    for (int y : {11, 16, 21})
        line(p, QPointF(2, y), QPointF(11, y), kWhite, 2);
    p.restore();
}

void draw(QPainter &p, int code, const Look &k)
{
    // Every tile starts on the ground colour, so code 0 and any code without a case stay plain
    // ground. The names after the cases are the tiles' names.
    box(p, QRectF(0, 0, 32, 32), k.ground);
    switch (code) {
    case 0: break; // NIC
    case 1: earth(p, k); break; // ZIEMIA
    case 2: // PUŁAPKA: spikes
        // Four spikes 8 pixels wide standing on a steel strip.
        for (int i = 0; i < 4; ++i)
            polygon(p, {QPointF(i * 8, 30), QPointF(i * 8 + 4, 10), QPointF(i * 8 + 8, 30)}, k.steel.lighter(140));
        box(p, QRectF(0, 28, 32, 4), k.steel);
        break;
    case 3: // ŚLAD: footprints
        // Two footprints, each an oval sole with a toe disc 8.5 pixels above it.
        for (const QPointF c : {QPointF(10, 24), QPointF(22, 8)}) {
            p.setPen(Qt::NoPen);
            p.setBrush(k.earth);
            p.drawEllipse(c, 4, 6);
            disc(p, c + QPointF(0, -8.5), 2, k.earth);
        }
        break;
    case 4: // GLINIANE NACZYNIE: clay pot
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(200, 110, 60));
        p.drawEllipse(QPointF(16, 20), 11, 10);
        box(p, QRectF(10, 4, 12, 8), QColor(200, 110, 60));
        box(p, QRectF(8, 3, 16, 3), QColor(150, 70, 30));
        line(p, QPointF(7, 20), QPointF(25, 20), QColor(150, 70, 30), 2);
        break;
    case 5: steelBars(p, k, true); break;  // MUREK PIONOWY NIEZNISZCZALNY
    case 6: steelBars(p, k, false); break; // MUREK POZIOMY NIEZNISZCZALNY
    case 7: crackedWall(p, k); break;      // MUREK KRUCHY
    case 8: // ZAROŚLA: bushes
        for (const QPointF c : {QPointF(9, 20), QPointF(23, 20), QPointF(16, 11), QPointF(16, 24)})
            disc(p, c, 8, k.plant, k.plant.darker(160));
        break;
    case 9: // WYJŚCIE: open doorway with an arrow out
        box(p, QRectF(4, 2, 24, 30), k.wall);
        box(p, QRectF(9, 7, 14, 25), kBlack);
        polygon(p, {QPointF(16, 9), QPointF(10, 17), QPointF(22, 17)}, kWhite);
        box(p, QRectF(13.5, 16, 5, 10), kWhite);
        break;
    case 10: // DRZWI: door with a keyhole
        box(p, QRectF(5, 2, 22, 30), kWood, kBlack);
        for (int x : {11, 16, 21})
            line(p, QPointF(x, 4), QPointF(x, 30), kWood.darker(150), 1.5);
        disc(p, QPointF(16, 16), 3, kGold);
        polygon(p, {QPointF(16, 16), QPointF(13, 24), QPointF(19, 24)}, kGold);
        break;
    case 11: // WODA: waves
        box(p, QRectF(0, 0, 32, 32), k.water);
        // Three wave lines at y 6, 16 and 26, each made of four quadratic humps 8 pixels wide with
        // control points 5 pixels up.
        for (int y : {6, 16, 26}) {
            QPainterPath wave(QPointF(0, y));
            for (int x = 0; x < 32; x += 8)
                wave.quadTo(QPointF(x + 4, y - 5), QPointF(x + 8, y));
            p.setPen(QPen(kWhite, 2.5));
            p.setBrush(Qt::NoBrush);
            p.drawPath(wave);
        }
        break;
    case 12: // MASKA: mask with eye holes
        p.setPen(Qt::NoPen);
        p.setBrush(kGold);
        p.drawEllipse(QPointF(16, 16), 13, 14);
        p.setBrush(kBlack);
        p.drawEllipse(QPointF(11, 13), 3.5, 2.5);
        p.drawEllipse(QPointF(21, 13), 3.5, 2.5);
        line(p, QPointF(11, 23), QPointF(21, 23), kBlack, 2.5);
        break;
    case 13: // KLUCZ: key
        disc(p, QPointF(9, 16), 6, kGold);
        disc(p, QPointF(9, 16), 2.5, k.ground);
        box(p, QRectF(14, 14, 16, 4), kGold);
        box(p, QRectF(22, 18, 3, 6), kGold);
        box(p, QRectF(27, 18, 3, 5), kGold);
        break;
    case 14: bomb(p, false); break; // BOMBA
    case 15: // SKRZYNIA: chest
        box(p, QRectF(3, 10, 26, 19), kWood, kBlack);
        box(p, QRectF(3, 10, 26, 6), kWood.lighter(130), kBlack);
        box(p, QRectF(14, 13, 4, 6), kGold);
        break;
    case 16: // FIOLKA Z ELIKSIREM: flask
        box(p, QRectF(13, 2, 6, 10), QColor(200, 230, 255));
        box(p, QRectF(12, 1, 8, 3), kWood);
        p.setPen(QPen(QColor(200, 230, 255), 2));
        p.setBrush(QColor(230, 40, 160));
        p.drawEllipse(QPointF(16, 21), 10, 9);
        break;
    case 17: // BLOK: bevelled block
        box(p, QRectF(1, 1, 30, 30), k.steel.lighter(150));
        polygon(p, {QPointF(31, 1), QPointF(31, 31), QPointF(1, 31)}, k.steel.darker(160));
        box(p, QRectF(6, 6, 20, 20), k.steel);
        break;
    case 18: // PROMIENNIK: emitter with rays
        for (int i = 0; i < 4; ++i)
            line(p, QPointF(16, 16), QPointF(16 + 15 * qCos(i * M_PI / 2), 16 + 15 * qSin(i * M_PI / 2)), kYellow, 3);
        disc(p, QPointF(16, 16), 8, k.steel, kWhite);
        disc(p, QPointF(16, 16), 3.5, kYellow);
        break;
    case 19: beam(p, k, Dir::Left); break;  // PROMIEŃ W LEWO
    case 20: beam(p, k, Dir::Right); break; // PROMIEŃ W PRAWO
    case 21: beam(p, k, Dir::Up); break;    // PROMIEŃ W GÓRĘ
    case 22: beam(p, k, Dir::Down); break;  // PROMIEŃ W DÓŁ
    case 23: bomb(p, true); break;          // ODPALONA BOMBA
    case 24: { // DUCH: ghost
        // The outline runs up the left side, over the top in a half circle (arcTo from 180 degrees
        // sweeping -180 passes 90, the top), down the right side, then back left along a zigzag
        // hem of 7-pixel teeth.
        QPainterPath ghost;
        ghost.moveTo(5, 30);
        ghost.lineTo(5, 14);
        ghost.arcTo(QRectF(5, 3, 22, 22), 180, -180);
        ghost.lineTo(27, 30);
        for (int x = 27; x > 5; x -= 7) {
            ghost.lineTo(x - 3.5, 25);
            ghost.lineTo(x - 7, 30);
        }
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(235, 235, 255));
        p.drawPath(ghost);
        disc(p, QPointF(12, 14), 2.5, kBlack);
        disc(p, QPointF(20, 14), 2.5, kBlack);
        break;
    }
    case 25: monster(p, k, 8); break; // STWOREK
    case 26: // STWÓR W LEWO
    case 27: // STWÓR W PRAWO
        p.save();
        // The same monster at the larger size 12, mirrored for code 26.
        face(p, code == 26 ? Dir::Left : Dir::Right);
        monster(p, k, 12);
        p.restore();
        break;
    case 28: // STRAŻNIK IDĄCY W DÓŁ
    case 29: // STRAŻNIK IDĄCY W GÓRĘ
        guard(p, k);
        arrow(p, code == 28 ? Dir::Down : Dir::Up, kYellow);
        break;
    case 30: burst(p, 6, kFire, kYellow); break;   // WYBUCH_1
    case 31: burst(p, 11, kFire, kYellow); break;  // WYBUCH_2
    case 32: burst(p, 15, kYellow, kWhite); break; // WYBUCH_3
    case 33: burst(p, 15, QColor(120, 120, 120), QColor(200, 200, 200)); break; // WYBUCH_4: smoke
    case 34: // MONETA: coin
        disc(p, QPointF(16, 16), 12, kGold, QColor(150, 100, 0));
        box(p, QRectF(14, 9, 4, 14), QColor(150, 100, 0));
        break;
    case 35: { // OGIEŃ: flames
        QPainterPath flame(QPointF(4, 31));
        flame.quadTo(QPointF(0, 14), QPointF(10, 4));
        flame.quadTo(QPointF(10, 14), QPointF(16, 16));
        flame.quadTo(QPointF(16, 6), QPointF(24, 1));
        flame.quadTo(QPointF(34, 18), QPointF(28, 31));
        p.setPen(Qt::NoPen);
        p.setBrush(kFire);
        p.drawPath(flame);
        p.setBrush(kYellow);
        p.drawEllipse(QPointF(16, 24), 6, 7);
        break;
    }
    case 36: // TROPICIEL IDĄCY W LEWO
    case 37: // W PRAWO
    case 38: // W GÓRĘ
    case 39: { // W DÓŁ
        // Codes 36 to 39 map to left, right, up and down in that order; the arrow comes after
        // restore because it turns itself.
        const Dir dir = code == 36 ? Dir::Left : code == 37 ? Dir::Right : code == 38 ? Dir::Up : Dir::Down;
        p.save();
        face(p, dir);
        tracker(p, k);
        p.restore();
        arrow(p, dir, kYellow);
        break;
    }
    case 40: // MIOTNIK: cannon on wheels
        box(p, QRectF(4, 10, 22, 9), k.steel, kBlack);
        box(p, QRectF(24, 8, 6, 13), k.steel.darker(130));
        disc(p, QPointF(9, 24), 5, kWood, kBlack);
        disc(p, QPointF(21, 24), 5, kWood, kBlack);
        break;
    case 41: // MIOTACZ: catapult
        box(p, QRectF(3, 24, 26, 5), kWood);
        line(p, QPointF(8, 24), QPointF(24, 5), kWood, 3.5);
        disc(p, QPointF(24, 6), 4.5, QColor(170, 160, 150), kBlack);
        disc(p, QPointF(8, 29), 3, kBlack);
        disc(p, QPointF(24, 29), 3, kBlack);
        break;
    case 42: // PLUJKA: spitting plant
        line(p, QPointF(16, 31), QPointF(16, 18), k.plant, 3);
        p.setPen(Qt::NoPen);
        p.setBrush(k.plant.lighter(130));
        // drawPie angles are in sixteenths of a degree: a 300-degree head starting at 30 degrees
        // leaves a 60-degree mouth open to the right, where the poison drop sits.
        p.drawPie(QRectF(4, 2, 24, 22), 30 * 16, 300 * 16);
        disc(p, QPointF(14, 8), 2, kBlack);
        disc(p, QPointF(29, 13), 2.5, kPoison);
        break;
    case 43: dart(p, Dir::Left); break;    // ZATRUTA STRZAŁKA W LEWO
    case 44: dart(p, Dir::Right); break;   // W PRAWO
    case 45: pebble(p, Dir::Left); break;  // RZUCONY KAMYK W LEWO
    case 46: pebble(p, Dir::Right); break; // W PRAWO
    case 47: pebble(p, Dir::Up); break;    // W GÓRĘ
    case 48: pebble(p, Dir::Down); break;  // W DÓŁ
    case 49: // BAGNO: swamp with bubbles
        box(p, QRectF(0, 0, 32, 32), swamp(k));
        for (const QPointF c : {QPointF(8, 8), QPointF(22, 12), QPointF(12, 22), QPointF(25, 26)})
            disc(p, c, 3.5, k.plant, kBlack);
        break;
    // Codes 50 to 52 sink 24, 17 and 8 pixels deep, shallower with each code.
    case 50: sinkingHeroine(p, k, 24); break; // TESMA W BAGNIE PO OCZY
    case 51: sinkingHeroine(p, k, 17); break; // PO PACHY
    case 52: sinkingHeroine(p, k, 8); break;  // PO KOLANA
    case 53: // TESMA PO WYJŚCIU Z BAGNA: dripping mud
        // The heroine with three mud drips over the lower dress.
        heroine(p, k);
        for (int x : {9, 15, 21})
            box(p, QRectF(x, 24, 3, 8), swamp(k));
        break;
    case 54: burst(p, 16, kWhite, kFire); break; // EPICENTRUM WYBUCHU
    case 55: // MAGICZNY PRZEDMIOT: gem
        polygon(p, {QPointF(16, 2), QPointF(29, 13), QPointF(16, 30), QPointF(3, 13)}, QColor(60, 230, 255));
        polygon(p, {QPointF(16, 2), QPointF(22, 13), QPointF(10, 13)}, kWhite);
        break;
    case 56: // MASZYNA: gear
        // Eight teeth, one every 45 degrees, each drawn upright in a frame rotated about the
        // centre and reaching 7 to 15 pixels out.
        for (int i = 0; i < 8; ++i) {
            p.save();
            p.translate(16, 16);
            p.rotate(i * 45);
            box(p, QRectF(-3, -15, 6, 8), k.steel.lighter(130));
            p.restore();
        }
        disc(p, QPointF(16, 16), 10, k.steel.lighter(130));
        disc(p, QPointF(16, 16), 4, k.ground);
        break;
    case 57: // POCHODNIA: torch
        box(p, QRectF(14, 14, 5, 17), kWood);
        p.setPen(Qt::NoPen);
        p.setBrush(kFire);
        p.drawEllipse(QPointF(16.5, 9), 6, 8);
        p.setBrush(kYellow);
        p.drawEllipse(QPointF(16.5, 11), 3, 4);
        break;
    case 58: heroine(p, k, true); break; // TESMA KRZYCZY
    case 59: heroine(p, k); arrow(p, Dir::Down, kYellow); break;  // TESMA IDĄCA W DÓŁ
    case 60: heroine(p, k); arrow(p, Dir::Right, kYellow); break; // W PRAWO
    case 61: heroine(p, k); arrow(p, Dir::Left, kYellow); break;  // W LEWO
    case 62: heroine(p, k); arrow(p, Dir::Up, kYellow); break;    // W GÓRĘ
    case 63: heroine(p, k); break; // TESMA
    }
}

} // namespace

QImage drawTile(int code, int world)
{
    // A new RGB32 image holds undefined pixels; draw paints the full 32 x 32 ground first, so none
    // of them remain. Antialiasing softens the edge of every shape.
    QImage tile(32, 32, QImage::Format_RGB32);
    QPainter p(&tile);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p, code, kLooks[world]);
    return tile;
}

QImage drawSheet(int world)
{
    // 128 columns of 32 pixels: code c goes in column c and its pixel-inverted copy in column c +
    // 64, which sample_app_test checks as code c + 128.
    QImage sheet(128 * 32, 32, QImage::Format_RGB32);
    QPainter p(&sheet);
    for (int code = 0; code < 64; ++code) {
        QImage tile = drawTile(code, world);
        p.drawImage(code * 32, 0, tile);
        // invertPixels changes the tile in place, so the plain copy must be drawn before it.
        tile.invertPixels();
        p.drawImage((code + 64) * 32, 0, tile);
    }
    return sheet;
}
