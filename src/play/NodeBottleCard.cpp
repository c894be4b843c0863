/*
 * Tracks which suit the bottle wants and how many cards it has taken, and shows the count still
 * missing. fill() answers true on the third card and false on further calls; pour() is a separate
 * step for the caller.
 */
#include "play/NodeBottleCard.h"

#include "engine/Random.h"
#include "engine/Sprite.h"
#include "play/CardKinds.h"

namespace {
// The bottle has no slot of its own.
constexpr const char* kBottleLayout = "card_bottle.csb";
}  // namespace

NodeBottleCard::NodeBottleCard() : NodeKindCard(kBottleLayout, CardKind::Bottle) {}

void NodeBottleCard::setCardData(const CardData& record) {
    const bool suitGiven = record.number >= 0 && record.number <= CardKind::SuitLast;
    wantedSuit_ = suitGiven ? record.number : engine::Random::next() % 4;
    // Set before the base call, so that a refresh inside it shows the new suit and an empty
    // bottle.
    filled_ = 0;
    NodeKindCard::setCardData(record);
}

void NodeBottleCard::refreshDisplay() {
    NodeCard::refreshDisplay();
    setSuitSprite(dynamic_cast<engine::Sprite*>(part("suit")), wantedSuit_);
    showCount(kCapacity - filled_);
}

bool NodeBottleCard::fill() {
    if (filled_ >= kCapacity)
        return false;
    ++filled_;
    refreshDisplay();
    return filled_ == kCapacity;
}

void NodeBottleCard::pour() {
    leaveWithFrames(240, 300, 1);
}
