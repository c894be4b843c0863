/*
 * Holds the fixed data of the five villas and the lookups over it: sizes, texts, marker points,
 * camera focus, and how pieces and extra parts appear. Tables are indexed by villa and then by
 * piece, and the lookups keep no changing state. Those that index an array clamp their arguments,
 * so a finished villa, whose index is one past its last piece, still gets the last entry. Others
 * answer an unknown villa with a default or an empty result.
 */
#include "decorate/villa/VillaTables.h"

#include <algorithm>
#include <array>
#include <initializer_list>

namespace villa {
namespace {

// Width of the per-piece tables, set by villa 1 with its 29 pieces. Shorter rows are filled up
// with zeros, so a lookup must stop at the villa's own piece count and not at this width.
constexpr int kMostPieces = 29;

// The first number of each row is the piece count. It bounds the description and marker lookups as
// well as the saved furniture count, so changing it means extending those rows too.
const std::array<VillaShape, kVillas> kShapes = {{
    {24, "everyonebl_adul_function.csb", {40, 60}, {2000, 1300}, {550, 380}, {-290, 100}, {1700, 1370}, 1530},
    {29, "everyonebl_adul_policeman.csb", {0, 0}, {2400, 1300}, {575, 420}, {-450, 150}, {1940, 1450}, 1632},
    {27, "everyonebl_adul_canoe.csb", {40, 60}, {2000, 1300}, {530, 360}, {-290, 100}, {1700, 1370}, 1530},
    {26, "everyonebl_adul_fire.csb", {40, 60}, {2000, 1300}, {760, 380}, {-290, 100}, {1700, 1370}, 1530},
    {26, "everyonebl_adul_sdk.csb", {40, 30}, {2000, 1300}, {500, 455}, {-290, 130}, {1700, 1420}, 1530},
}};

bool listed(std::initializer_list<int> list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// The pieces that replace an old one.
bool oldPieceListed(int villa, int piece) {
    // The default branch serves villa 4 and also any number outside 0 to 4, since nothing is
    // clamped here.
    switch (villa) {
        case 0:
            return listed({0, 1, 2, 3, 5, 6, 7, 8, 9, 12, 14, 16}, piece);
        case 1:
            return listed({0, 1, 2, 11, 12}, piece);
        case 2:
            return listed({0, 1, 2, 7, 8, 10, 15, 18}, piece);
        case 3:
            return listed({0, 1, 2, 4}, piece);
        default:
            return listed({0, 1, 2}, piece);
    }
}

bool greyListed(int villa, int piece) {
    switch (villa) {
        case 0:
            return listed({4, 7, 23}, piece);
        case 1:
            return listed({2, 3, 4}, piece);
        case 2:
            return listed({2, 4, 7}, piece);
        case 3:
            return listed({2, 5, 7}, piece);
        default:
            return listed({3, 4, 25}, piece);
    }
}

// The stored description table holds each text id plus one.
const std::array<std::array<int, kMostPieces>, kVillas> kDescriptions = {{
    {152, 153, 154, 155, 156, 157, 158, 159, 160, 161, 162, 163, 164,
     162, 165, 166, 167, 168, 169, 170, 171, 172, 172, 172, 172},
    {152, 153, 155, 173, 174, 161, 161, 175, 176, 156, 157, 164, 177, 178, 179,
     161, 168, 179, 168, 180, 181, 182, 183, 184, 185, 186, 187, 188, 189},
    {152, 153, 155, 156, 190, 177, 157, 191, 164, 171, 159, 192, 193, 194,
     163, 195, 163, 172, 168, 171, 172, 168, 196, 197, 198, 170, 199},
    {152, 153, 155, 157, 164, 177, 200, 156, 201, 202, 195, 203, 204,
     163, 168, 179, 188, 205, 172, 206, 171, 166, 207, 167, 168, 198},
    {152, 153, 208, 155, 156, 208, 161, 174, 209, 200, 210, 210, 204,
     157, 170, 200, 168, 211, 211, 163, 157, 212, 211, 172, 213, 168},
}};

// Points are in the order of purchase. They mostly run in a winding path: left to right at y 250,
// back from right to left at 530, then left to right again at 810. Villa 0 starts with two points
// off that path, (800, 320) and (880, 780).
const std::array<std::array<engine::Vec2, kMostPieces>, kVillas> kMarkerPoints = {{
    {{{800, 320},  {880, 780},  {160, 250},  {324, 250},  {489, 250},  {982, 250},  {1147, 250}, {1311, 250},
      {1476, 250}, {1640, 250}, {1640, 530}, {1476, 530}, {1311, 530}, {1147, 530}, {982, 530},  {818, 530},
      {653, 530},  {489, 530},  {324, 530},  {160, 530},  {160, 810},  {324, 810},  {489, 810},  {653, 810}}},
    {{{200, 250},  {409, 250},  {618, 250},  {827, 250},  {1036, 250}, {1244, 250}, {1453, 250}, {1662, 250},
      {1871, 250}, {2080, 250}, {2080, 530}, {1871, 530}, {1662, 530}, {1453, 530}, {1244, 530}, {1036, 530},
      {827, 530},  {618, 530},  {409, 530},  {200, 530},  {200, 810},  {409, 810},  {618, 810},  {827, 810},
      {1036, 810}, {1244, 810}, {1453, 810}, {1662, 810}, {1871, 810}}},
    {{{160, 250},  {345, 250},  {530, 250},  {715, 250},  {900, 250},  {1085, 250}, {1270, 250},
      {1455, 250}, {1640, 250}, {1640, 530}, {1455, 530}, {1270, 530}, {1085, 530}, {900, 530},
      {715, 530},  {530, 530},  {345, 530},  {160, 530},  {160, 810},  {345, 810},  {530, 810},
      {715, 810},  {900, 810},  {1085, 810}, {1270, 810}, {1455, 810}, {1640, 810}}},
    {{{160, 250},  {345, 250},  {530, 250},  {715, 250},  {900, 250},  {1085, 250}, {1270, 250},
      {1455, 250}, {1640, 250}, {1640, 530}, {1455, 530}, {1270, 530}, {1085, 530}, {900, 530},
      {715, 530},  {530, 530},  {345, 530},  {160, 530},  {160, 810},  {345, 810},  {530, 810},
      {715, 810},  {900, 810},  {1085, 810}, {1270, 810}, {1455, 810}}},
    {{{160, 250},  {345, 250},  {530, 250},  {715, 250},  {900, 250},  {1085, 250}, {1270, 250},
      {1455, 250}, {1640, 250}, {1640, 530}, {1455, 530}, {1270, 530}, {1085, 530}, {900, 530},
      {715, 530},  {530, 530},  {345, 530},  {160, 530},  {160, 810},  {345, 810},  {530, 810},
      {715, 810},  {900, 810},  {1085, 810}, {1270, 810}, {1455, 810}}},
}};

// Rows of the focus table: from which furniture index on the row holds, the map position on the
// 1280 and on the 1440-wide screen, and the pet's position.
struct FocusRow {
    int villa;
    // Inclusive, with no stored end: a row holds until the villa's next row takes over.
    int from;
    // wideX is either equal to x or 160 more, the difference between the two screen widths: -350
    // stays -350, while -720 becomes -560.
    float x, wideX, y;
    // In each row petY is 20 less than the y of the marker point at that index, for example 510
    // beside 530, so moving a marker row means moving the pet with it.
    float petX, petY;
};
// Within a villa the rows must stay sorted by rising index, because focus keeps the last match.
// Each villa needs its row from 0, or its first pieces would fall back to the default focus.
constexpr FocusRow kFocusRows[] = {
    {0, 0, -250, -250, -90, 470, 300},
    {0, 1, -330, -330, -550, 550, 760},
    {0, 2, 0, 0, -20, 654, 230},
    {0, 5, -596, -436, -20, 816, 230},
    {0, 8, -720, -560, -20, 1228, 230},
    {0, 10, -720, -560, -300, 1146, 510},
    {0, 13, -432, -432, -300, 652, 510},
    {0, 16, 0, 0, -300, 158, 510},
    {0, 19, 0, 0, -300, 490, 510},
    {0, 20, 0, 0, -580, 654, 790},
    {0, 23, -103, -103, -580, 323, 790},
    {1, 0, 0, 0, 0, 739, 230},
    {1, 3, -446, -446, 0, 706, 230},
    {1, 6, -1072, -912, 0, 1332, 230},
    {1, 9, -1120, -960, 0, 1750, 230},
    {1, 10, -1120, -960, -240, 1541, 510},
    {1, 13, -654, -654, -240, 914, 510},
    {1, 16, -28, -28, -240, 288, 510},
    {1, 19, 0, 0, -240, 530, 510},
    {1, 20, 0, 0, -520, 739, 790},
    {1, 23, -446, -446, -520, 706, 790},
    {1, 26, -1072, -912, -520, 1332, 790},
    {1, 29, -1120, -960, -520, 1541, 790},
    {2, 0, 0, 0, -20, 675, 230},
    {2, 3, -350, -350, -20, 570, 230},
    {2, 6, -720, -560, -20, 1125, 230},
    {2, 9, -720, -560, -300, 1125, 510},
    {2, 12, -350, -350, -300, 570, 510},
    {2, 15, 0, 0, -300, 675, 510},
    {2, 18, 0, 0, -580, 675, 790},
    {2, 21, -350, -350, -580, 570, 790},
    {2, 24, -720, -560, -580, 1125, 790},
    {2, 27, -720, -560, -580, 1310, 790},
    {3, 0, 0, 0, -20, 675, 230},
    {3, 3, -350, -350, -20, 570, 230},
    {3, 6, -720, -560, -20, 1125, 230},
    {3, 9, -720, -560, -300, 1125, 510},
    {3, 12, -350, -350, -300, 570, 510},
    {3, 15, 0, 0, -300, 675, 510},
    {3, 18, 0, 0, -580, 675, 790},
    {3, 21, -350, -350, -580, 570, 790},
    {3, 24, -720, -560, -580, 1032, 790},
    {4, 0, 0, 0, 0, 675, 230},
    {4, 3, -350, -350, 0, 570, 230},
    {4, 6, -720, -560, 0, 1125, 230},
    {4, 9, -720, -560, -270, 1125, 510},
    {4, 12, -350, -350, -270, 570, 510},
    {4, 15, 0, 0, -270, 675, 510},
    {4, 18, 0, 0, -550, 675, 790},
    {4, 21, -350, -350, -550, 570, 790},
    {4, 24, -720, -560, -550, 1032, 790},
};

// The furniture indexes at which a villa's placed piece pops rather than fades in: the listed ones,
// and every one from `popsFrom` on.
struct PopRule {
    // An initializer_list only refers to its numbers and does not own them. The rules sit in a
    // static table, which keeps the numbers alive between calls; in an ordinary local table they
    // would be gone after the return.
    std::initializer_list<int> pops;
    int popsFrom;
};

// These part arrays differ in length and are handed out as spans, so they need static storage. An
// entry that gives just one number takes the type's defaults for the rest.
const std::array<ExtraPart, 4> kParts0 = {{{8, PartAppear::Pop, 1.0f},
                                           {8, PartAppear::Pop, 1.0f},
                                           {24, PartAppear::Pop, 0.3f},
                                           {24, PartAppear::Pop, 0.5f}}};
const std::array<ExtraPart, 4> kParts1 = {{{3}, {4}, {5}, {13, PartAppear::Pop, 1.2f}}};
const std::array<ExtraPart, 13> kParts2 = {
    {{3}, {5}, {6}, {7}, {7}, {8}, {8}, {8}, {8}, {10}, {10}, {16}, {18}}};
const std::array<ExtraPart, 11> kParts3 = {{{3, PartAppear::Fade},
                                            {3},
                                            {6, PartAppear::Pop, 0.6f},
                                            {6},
                                            {6},
                                            {8, PartAppear::Fade},
                                            {8},
                                            {8},
                                            {10},
                                            {15},
                                            {15}}};
const std::array<ExtraPart, 6> kParts4 = {{{4}, {5}, {5}, {20, PartAppear::Fade}, {26}, {26}}};

}  // namespace

bool isVilla(int villa) {
    return villa >= 0 && villa < kVillas;
}

// Always returns a real row: villa 7 gives the shape of villa 4, and -1 that of villa 0. A caller
// that must refuse an unknown villa has to ask isVilla first, as VillaState does.
const VillaShape& shape(int villa) {
    return kShapes[static_cast<size_t>(std::clamp(villa, 0, kVillas - 1))];
}

bool hasOldPiece(int villa, int piece) {
    return oldPieceListed(villa, piece);
}

// True for piece 0 everywhere, and for piece 1 only in villas 0 to 2. In each of the five villas
// these pieces are also in the old-piece list, so this marks a subset of hasOldPiece.
bool oldPieceWaits(int villa, int piece) {
    return piece == 0 || (piece == 1 && villa <= 2);
}

bool greysWhenPressed(int villa, int piece) {
    return greyListed(villa, piece);
}

// Villa 0, index 3 holds 155 and gives 154. Once all 24 pieces are placed, index 24 is held at 23,
// which holds 172 and gives 171.
int descriptionId(int villa, int index) {
    const auto& row = kDescriptions[static_cast<size_t>(std::clamp(villa, 0, kVillas - 1))];
    return row[static_cast<size_t>(std::clamp(index, 0, shape(villa).pieces - 1))] - 1;
}

// For a complete villa the marker rests on its last point; villa 0 at index 24 gives (653, 810).
engine::Vec2 markerPoint(int villa, int index) {
    const int last = shape(villa).pieces - 1;
    return kMarkerPoints[static_cast<size_t>(std::clamp(villa, 0, kVillas - 1))]
                        [static_cast<size_t>(std::clamp(index, 0, last))];
}

Focus focus(int villa, int index, bool wide) {
    const FocusRow* found = nullptr;
    // Scans to the end without stopping, so the highest starting index that fits wins. For villa
    // 0, index 6, the rows from 0, 1, 2 and 5 match and the one from 5 is kept: map x -596, or
    // -436 when wide, and the pet at (816, 230).
    for (const FocusRow& row : kFocusRows)
        if (row.villa == villa && row.from <= index)
            found = &row;
    // Reached for an unknown villa or a negative index, as each villa has a row from 0. The
    // default pet position then comes from the clamped shape.
    if (!found)
        return {{0, 0}, shape(villa).petDefault};
    return {{wide ? found->wideX : found->x, found->y}, {found->petX, found->petY}};
}

Reveal pieceReveal(int villa, int placed) {
    static const std::array<PopRule, kVillas> kRules = {{
        {{11, 12, 15, 16}, 19},
        {{8, 13, 14, 16}, 17},
        {{5, 6, 9, 10, 11, 13, 14}, 16},
        {{5, 6, 10, 11, 12, 13, 15, 16, 17, 18, 19}, 21},
        {{6, 8, 9, 10, 11, 12, 13, 15, 16, 17, 18, 19}, 21},
    }};
    const PopRule& rule = kRules[static_cast<size_t>(std::clamp(villa, 0, kVillas - 1))];
    Reveal reveal;
    // In villa 0, piece 11 pops through the list, 13 fades, and 19 and later pop through the
    // threshold.
    reveal.pops = placed >= rule.popsFrom || listed(rule.pops, placed);
    // Two pieces wait for what the placement before them leaves.
    if ((villa == 0 && placed == 15) || (villa == 1 && placed == 13))
        reveal.delay = 1.0f;
    return reveal;
}

// Unlike shape, this does not clamp: an unknown villa gets an empty span, so a loop over it does
// nothing instead of showing another villa's parts.
std::span<const ExtraPart> extraParts(int villa) {
    switch (villa) {
        case 0:
            return kParts0;
        case 1:
            return kParts1;
        case 2:
            return kParts2;
        case 3:
            return kParts3;
        case 4:
            return kParts4;
        default:
            return {};
    }
}

int petLineId(int line) {
    return 213 + std::clamp(line, 0, kPetLines - 1);
}

// VillaPet wraps the listed lines and then fits them to the bubble, while the others are set as
// they are. A new line that needs wrapping must be added here by its line number, not its text id.
bool petLineWrapped(int line) {
    return listed({1, 2, 3, 4, 5, 6, 7, 12, 14, 15, 17, 18, 20}, line);
}

}  // namespace villa
