#pragma once

#include "engine/Geometry.h"

// The saved state of the five villas, one settings key per value: the stars to spend, the pieces
// placed in each villa, the newest unlocked villa and the flags of unlocking and completion. Every
// value used as an index is read within its range; a damaged one reads as its key's default (a
// furniture count is held within 0..the villa's pieces).
class VillaState {
  public:
    static int topStarCount();
    static void setTopStarCount(int count);

    static int furnitureIndex(int villa);
    static bool isComplete(int villa);
    static bool isUnlocked(int villa);
    // The newest unlocked villa, 0..4.
    static int maxPetIndex();

    // The villa the selection popup chose for the next home build, taken once: -1 for none, and -1
    // stored afterwards.
    static int takeChosenVilla();
    static void chooseVilla(int villa);

    static bool showRedDot();
    static void setRedDot(bool shown);
    static bool firstClearHouse();
    static void setFirstClearHouse();

    // Places the next piece of the villa: the furniture count and the stars are saved together, so
    // the flight that follows only shows the purchase. False, and nothing saved, when the player has
    // fewer stars than the price or the villa is complete.
    static bool buyNextPiece(int villa);

    // The writes of a finished villa, when it is the newest and complete and not yet recorded: it is
    // marked complete, and below villa 4 the next villa unlocks with the red dot. True when made.
    static bool recordCompletion(int villa);

    // The pet's saved place in the villa's map; the fallback when none was saved.
    static bool hasPetPosition(int villa);
    static engine::Vec2 petPosition(int villa, engine::Vec2 fallback);
    static void savePetPosition(int villa, engine::Vec2 position);
};
