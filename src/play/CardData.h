#pragma once

#include <cstdint>
#include <vector>

#include "engine/Geometry.h"

// One card of a level as its level file gives it. A record is a value: copying it copies its lists.
struct CardData {
    std::int32_t id = 0;
    // Rank 0..12 (0 and 12 are neighbours); -1 not fixed, chosen in play; 100 fits any rank of its suit.
    std::int32_t number = -1;
    // Suit 0..3 for a playing card (0 and 1 red, 2 and 3 black), else the card kind.
    std::int32_t type = 0;
    std::int32_t rotation = 0;
    std::int32_t zOrder = 0;
    std::int32_t dealIndex = 0;
    std::int32_t wheat = 0;
    std::int32_t bombCount = 0;
    std::int32_t sandglassCount = 0;
    std::int32_t coinBonus = 0;
    std::int32_t flowerCount = 0;
    std::int32_t medusaCount = 0;
    std::int32_t stoneCount = 0;  // set in play
    std::int32_t rankShift = 0;
    std::int32_t woodpecker = 0;
    std::int32_t tumbler = 0;
    std::int32_t cloudCount = 0;
    std::int32_t snowflakeCount = 0;
    std::int32_t topTwo = 0;  // set in play
    std::int32_t wildWave = 0;
    std::int32_t leafCount = 0;
    std::int32_t mirrorCount = 0;  // set by the card factory for mirror cards
    std::int32_t robotCount = 0;
    std::vector<std::int32_t> coveredBy;  // ids of the cards of the same desk lying on this one
    std::vector<std::int32_t> faces;      // suit * 13 + rank, 0..51
    engine::Vec2 position;

    void copy(const CardData& other) { *this = other; }
    bool operator==(const CardData&) const = default;
};

// Face indexes number the 52 cards as suit * 13 + rank.
constexpr int faceRank(int face) {
    return face % 13;
}
constexpr int faceSuit(int face) {
    return face / 13;
}
