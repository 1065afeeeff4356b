/*
 * Computes what the statistics panel shows from the board's tile codes. recount tallies the codes
 * per standard tile and fills each counting label from kCountedTile. It then overrides the
 * presence labels, sets the warning colours and runs the one-of rules in kOneOfTiles order, which
 * may reset the buffer to earth. The small mask functions serve the window's change and click
 * handlers. infoLabels and infoIcons hold the panel's first state, built once on their first call.
 */
#include "rules/stats.h"

#include "level/levelrecord.h"

#include <algorithm>

namespace stats {

namespace {

using namespace tilecode;

// The tile each counting label counts; -1 for label 3, which counts nothing.
constexpr std::array<int, kLabelCount> kCountedTile = {kHeroine, kExit,      kMask,    -1,     kKey,  kDoor,
                                                       kBomb,    kTrap,      kMagicItem, kMachine, kTorch};

QString presence(bool present, const char *yes, const char *no)
{
    return QString::fromLatin1(present ? yes : no);
}

} // namespace

bool masksWarning(int masksOnBoard, int masksToCollect)
{
    return masksOnBoard < masksToCollect;
}

Label masksToCollectChanged(int masksOnBoard, int value)
{
    return {QString::number(value), masksWarning(masksOnBoard, value)};
}

// Any label other than 2 or 3 gives nothing. A board count outside the record's mask bounds is
// clamped, so 0 masks on the board gives kMasksMin.
std::optional<int> masksFromBoard(int labelIndex, int masksOnBoard)
{
    if (labelIndex != kMasksLabel && labelIndex != kCollectLabel)
        return std::nullopt;
    return std::clamp(masksOnBoard, levelrecord::kMasksMin, levelrecord::kMasksMax);
}

Recount recount(const QList<int> &boardCodes, int masksToCollect, int bufferCode)
{
    // Indexed by standard tile. standardCode folds an inverse code into its tile, and a negative
    // result, a code with no tile, is skipped.
    std::array<int, kTiles> perTile{};
    for (int code : boardCodes) {
        const int tile = standardCode(code);
        if (tile >= 0)
            ++perTile[tile];
    }

    Recount r;
    // Label 3 maps to -1, so it gets no count here; its text is set from masksToCollect below.
    for (int k = 0; k < kLabelCount; ++k) {
        if (kCountedTile[k] >= 0)
            r.labels[k].text = QString::number(perTile[kCountedTile[k]]);
    }
    // The heroine, the exit and the torch show whether they are there, not how many.
    r.labels[0].text = presence(perTile[kHeroine] > 0, "ok", "!");
    r.labels[1].text = presence(perTile[kExit] > 0, "ok", "!");
    // Unlike the heroine and exit, the torch shows "1" or "0" instead of "ok" or "!".
    r.labels[10].text = presence(perTile[kTorch] > 0, "1", "0");
    r.labels[kCollectLabel].text = QString::number(masksToCollect);

    // Only labels 0 to 5 and 8 can warn; labels 6, 7, 9 and 10 keep the default colour.
    r.labels[0].warning = perTile[kHeroine] == 0;
    r.labels[1].warning = perTile[kExit] == 0;
    r.labels[kMasksLabel].warning = r.labels[kCollectLabel].warning =
        masksWarning(perTile[kMask], masksToCollect);
    // With 2 keys and 3 doors, both the key and the door labels turn red.
    r.labels[4].warning = r.labels[5].warning = perTile[kKey] < perTile[kDoor];
    // An odd count warns; for example, 3 magic items warn and 4 do not.
    r.labels[8].warning = perTile[kMagicItem] % 2 != 0;

    // A reset puts earth into the buffer, which no later rule matches.
    int buffer = bufferCode;
    // A one-of tile on the board disables its palette position. If the buffer holds that same
    // tile, in standard or inverse code, newBufferCode becomes kEarth. For example, a machine on
    // the board with a machine in the buffer resets it, while an empty board leaves newBufferCode
    // empty.
    for (std::size_t i = 0; i < kOneOfTiles.size(); ++i) {
        const int tile = kOneOfTiles[i];
        const bool present = perTile[tile] > 0;
        r.oneOf[i] = {tile, !present};
        if (present && standardCode(buffer) == tile) {
            buffer = kEarth;
            r.newBufferCode = buffer;
        }
    }
    return r;
}

const std::array<InfoLabel, kLabelCount> &infoLabels()
{
    // Built on the first call and returned by the same reference afterwards, in lblInfo order.
    // Labels 9 and 10 start hidden.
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
    // There is no torch icon. Icon 3 shows the mask picture for the masks to collect but starts
    // hidden, as does icon 9.
    static const std::array<InfoIcon, kIconCount> icons = {{
        {kHeroine, QString::fromUtf8("Czy jest Tesma?"), true},
        {kExit, QString::fromUtf8("Czy jest wyjście?"), true},
        {kMask, QString::fromUtf8("Maski na ekranie"), true},
        {kMask, QString::fromUtf8("Maski do zebrania"), false},
        {kKey, QString::fromUtf8("Klucze"), true},
        {kDoor, QString::fromUtf8("Drzwi"), true},
        {kBomb, QString::fromUtf8("Bomby"), true},
        {kTrap, QString::fromUtf8("Pułapki"), true},
        {kMagicItem, QString::fromUtf8("Magiczny przedmiot"), true},
        {kMachine, QString::fromUtf8("Maszyna"), false},
    }};
    return icons;
}

} // namespace stats
