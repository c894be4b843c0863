#pragma once

#include <span>

#include "engine/Geometry.h"

// The fixed data of the five villas: their layouts and pieces, where the next-piece marker stands for
// each step, the map and pet position that bring a step into view, the pet's bounds and lines, and
// how each placed piece and its extra parts appear. Every lookup takes a villa 0..4; an index past a
// table's end reads its last row.
namespace villa {

inline constexpr int kVillas = 5;

struct VillaShape {
    int pieces;
    const char* layout;
    engine::Vec2 offset;  // of the layout in the view
    engine::Size mapSize;
    engine::Vec2 petDefault;
    engine::Vec2 petMin, petMax;  // the pet's clamp, in map coordinates
    float panelMaxX;              // the next-piece panel never stands further right
};

bool isVilla(int villa);
const VillaShape& shape(int villa);

// The price of a piece: the stars the player must hold, and the stars placing it takes.
inline int piecePrice(int villa) {
    return 3 * villa + 3;
}
inline int starsTaken(int villa) {
    return piecePrice(villa) < 6 ? piecePrice(villa) : 6;
}

// Whether piece i replaces an old piece "furniture_old_<i>".
bool hasOldPiece(int villa, int piece);
// The old piece waits 1 s and hides, rather than fading out.
bool oldPieceWaits(int villa, int piece);
// Pieces that grey while pressed, with their extra parts.
bool greysWhenPressed(int villa, int piece);
// The text id describing the piece of that index.
int descriptionId(int villa, int index);

// Where the marker stands while `index` is the next piece, in map coordinates.
engine::Vec2 markerPoint(int villa, int index);
struct Focus {
    engine::Vec2 map;
    engine::Vec2 pet;
};
Focus focus(int villa, int index, bool wide);

// How a placed piece appears: it pops (after `delay`) or fades in.
struct Reveal {
    bool pops = false;
    float delay = 0.4f;
};
// By the furniture index once the piece is placed.
Reveal pieceReveal(int villa, int placed);

// Extra parts belong to the piece placed when the furniture index reaches `shownAt`; they are the
// layout's "furniture_part_<k>", k counted in the villa's list. Most appear with their piece.
enum class PartAppear { WithPiece, Pop, Fade };
struct ExtraPart {
    int shownAt;
    PartAppear appear = PartAppear::WithPiece;
    float delay = 0.4f;
};
std::span<const ExtraPart> extraParts(int villa);

// The pet's lines on a tap: one of these text ids, some wrapped onto two lines.
inline constexpr int kPetLines = 22;
int petLineId(int line);
bool petLineWrapped(int line);

}  // namespace villa
