/*
 * Turns a board's tile codes into the texts and warnings of the info labels and the one-of rules.
 * recount tallies every tile by its standard code and fills the counting labels from kCountedTile.
 * It then overrides the presence labels, sets the warnings, and may reset the buffer code to
 * earth. The fixed label and icon descriptions are built once and shared by reference.
 */
#include "editor/stats.h"

#include "editor/tilecatalogue.h"

#include <algorithm>

namespace stats {

namespace {

// The tile each counting label counts; -1 for label 3, which counts nothing.
constexpr std::array<int, kLabelCount> kCountedTile = {63, 9, 12, -1, 13, 10, 14, 2, 55, 56, 57};

QString presence(bool present, const char *yes, const char *no)
{
    return QString::fromLatin1(present ? yes : no);
}

} // namespace

// Warns only when fewer masks lie on the board than must be collected; equal counts give no
// warning.
bool masksWarning(int masksOnBoard, int masksToCollect)
{
    return masksOnBoard < masksToCollect;
}

Label masksToCollectChanged(int masksOnBoard, int value)
{
    return {QString::number(value), masksWarning(masksOnBoard, value)};
}

// Only the masks label and the to-collect label take a value from the board, clamped to
// kMasksMin..kMasksMax; any other label yields nothing.
std::optional<int> masksFromBoard(int labelIndex, int masksOnBoard)
{
    if (labelIndex != kMasksLabel && labelIndex != kCollectLabel)
        return std::nullopt;
    return std::clamp(masksOnBoard, kMasksMin, kMasksMax);
}

Recount recount(const QList<int> &boardCodes, int masksToCollect, int bufferCode)
{
    // Starts at zero for every tile. An inverse code counts with its standard tile, so 140 counts
    // as tile 12, and codes with no tile are skipped.
    std::array<int, tiles::kTileCount> perTile{};
    for (int code : boardCodes) {
        const int tile = tiles::standardCode(code);
        if (tile >= 0)
            ++perTile[tile];
    }

    Recount r;
    // A label whose entry is -1 keeps its default text here; the to-collect label is filled from
    // masksToCollect below.
    for (int k = 0; k < kLabelCount; ++k) {
        if (kCountedTile[k] >= 0)
            r.labels[k].text = QString::number(perTile[kCountedTile[k]]);
    }
    // The heroine, the exit and the torch show whether they are there, not how many.
    r.labels[0].text = presence(perTile[63] > 0, "ok", "!");
    r.labels[1].text = presence(perTile[9] > 0, "ok", "!");
    r.labels[10].text = presence(perTile[57] > 0, "1", "0");
    r.labels[kCollectLabel].text = QString::number(masksToCollect);

    // The first two labels warn on absence, and the masks and to-collect labels share one warning.
    // Labels 4 and 5 warn together when tile 13 is rarer than tile 10, and label 8 warns on an odd
    // count of tile 55.
    r.labels[0].warning = perTile[63] == 0;
    r.labels[1].warning = perTile[9] == 0;
    r.labels[kMasksLabel].warning = r.labels[kCollectLabel].warning =
        masksWarning(perTile[12], masksToCollect);
    r.labels[4].warning = r.labels[5].warning = perTile[13] < perTile[10];
    r.labels[8].warning = perTile[55] % 2 != 0;

    // A reset puts earth into the buffer, which no later rule matches.
    int buffer = bufferCode;
    // Each one-of entry records its tile and whether that tile is absent. A buffer holding a
    // present one-of tile, in standard or inverse form, is reset to earth and newBufferCode is
    // set; otherwise newBufferCode keeps its default.
    for (std::size_t i = 0; i < kOneOfTiles.size(); ++i) {
        const int tile = kOneOfTiles[i];
        const bool present = perTile[tile] > 0;
        r.oneOf[i] = {tile, !present};
        if (present && tiles::standardCode(buffer) == tile) {
            buffer = tiles::kEarth;
            r.newBufferCode = buffer;
        }
    }
    return r;
}

// Built on the first call and returned by reference, so callers may keep the reference for the
// whole run.
const std::array<InfoLabel, kLabelCount> &infoLabels()
{
    static const std::array<InfoLabel, kLabelCount> labels = {{
        {"!", QString::fromUtf8("\"!\" - nie ma Tesmy, \"ok\" - jest"), true},
        {"!", QString::fromUtf8("\"!\" - nie ma wyjścia, \"ok\" - jest"), true},
        {"0", QString::fromUtf8("Liczba dostęnych masek"), true},
        {"1", QString::fromUtf8("Liczba masek, które należy zebrać"), true},
        {"0", QString::fromUtf8("Liczba dostępnych kluczy"), true},
        {"0", QString::fromUtf8("Liczba drzwi do otwarcia"), true},
        {"0", QString::fromUtf8("Liczba dostępnych bomb"), true},
        {"0", QString::fromUtf8("Liczba pułapek"), true},
        {"0", QString::fromUtf8("Liczba dostępnych magicznych przedmiotów "), true},
        {"0", QString::fromUtf8("Liczba maszyn"), false},
        {"0", QString::fromUtf8("Liczba pochodni"), false},
    }};
    return labels;
}

const std::array<InfoIcon, kIconCount> &infoIcons()
{
    static const std::array<InfoIcon, kIconCount> icons = {{
        {63, QString::fromUtf8("Czy jest Tesma?"), true},
        {9, QString::fromUtf8("Czy jest wyjście?"), true},
        {12, QString::fromUtf8("Maski na ekranie"), true},
        {12, QString::fromUtf8("Maski do zebrania"), false},
        {13, QString::fromUtf8("Klucze"), true},
        {10, QString::fromUtf8("Drzwi"), true},
        {14, QString::fromUtf8("Bomby"), true},
        {2, QString::fromUtf8("Pułapki"), true},
        {55, QString::fromUtf8("Magiczny przedmiot"), true},
        {56, QString::fromUtf8("Maszyna"), false},
    }};
    return icons;
}

} // namespace stats
