#pragma once

#include <optional>

#include "play/CardData.h"

// The card kinds a level file's "t" may hold besides the suits 0..3.
namespace CardKind {
constexpr int SuitLast = 3;
constexpr int Wild = 5;
constexpr int Number = 6;  // adds its number of cards to the stock
constexpr int Dice = 7;
constexpr int Project = 8;
constexpr int Magnet = 9;  // number 1 pulls the red suits, else the black ones
constexpr int Key = 10;
constexpr int Gift = 11;
constexpr int MoleChaser = 21;
constexpr int Mole = 22;
constexpr int Flower = 23;
constexpr int Red = 24;    // colour card of the red suits 0 and 1
constexpr int Black = 25;  // colour card of the black suits 2 and 3
constexpr int Cloud = 26;
constexpr int Bottle = 29;
constexpr int TwoFace = 30;
constexpr int Mirror = 31;
constexpr int GiftB = 32;
constexpr int GiftC = 33;
constexpr int GiftD = 34;
// Set by the tumbler nodes themselves, by the parity of the record's tumbler counter.
constexpr int TumblerOdd = 90001;
constexpr int TumblerEven = 90002;

// A rank that fits any rank of the card's own suit.
constexpr int AnyRank = 100;
}  // namespace CardKind

constexpr bool isSuit(int type) {
    return type >= 0 && type <= CardKind::SuitLast;
}

// The node class the card factory makes for a record.
enum class CardNodeKind {
    TumblerOdd,
    TumblerEven,
    Poker,  // suits, two-face and mirror cards
    Wild,
    Number,
    Dice,
    Project,
    MagnetA,
    MagnetB,
    Gift,  // key and gift cards
    MoleChaser,
    Mole,
    Flower,
    Red,
    Black,
    Cloud,
    Bottle,
};

// The factory's tests, in their order; none for a kind the game has no card for.
std::optional<CardNodeKind> cardNodeKind(const CardData& record);

// The factory's extra work on the record before the node takes it: a suit card's rank outside 0..12
// other than 100 becomes -1, a two-face card gets random faces up to two, a mirror card its mirror count.
void prepareCardRecord(CardData& record);
