/*
 * Draws the number left on a feeding card and plays the dice roll. Each refresh takes the number
 * from the card's record, so a caller changes the record first and refreshes afterwards. The dice
 * card shares that display and differs in its layout and roll.
 */
#include "play/NodeNumberCard.h"

#include <string>

#include "app/NameTable.h"
#include "engine/Sprite.h"
#include "engine/Timeline.h"

namespace {
constexpr int kSlotLayout = 4160;
constexpr int kSlotContent = 507;
constexpr int kSlotNumber = 4164;
constexpr int kSlotGlow = 4165;
// The dice card has no slot of its own.
constexpr const char* kDiceLayout = "card_dice.csb";
}  // namespace

NodeNumberCard::NodeNumberCard() : NodeKindCard(nameFromTable(kSlotLayout)) {}

void NodeNumberCard::refreshDisplay() {
    NodeCard::refreshDisplay();
    const std::string group = nameFromTable(kSlotContent) + "/";
    auto* number = dynamic_cast<engine::Sprite*>(part(group + nameFromTable(kSlotNumber)));
    engine::Node* glow = part(group + nameFromTable(kSlotGlow));
    const int n = record().number;
    // The cast gives both list entries one pointer type, which the braced list needs.
    for (engine::Node* shown : {static_cast<engine::Node*>(number), glow})
        if (shown)
            shown->setVisible(n > 0);
    // At 0 or below the sprite is hidden and keeps its last picture, so no frame is requested for
    // such a number; 7 asks for "many_to_many/num7.png".
    if (number && n > 0)
        number->setSpriteFrame("many_to_many/num" + std::to_string(n) + ".png");
}

NodeDiceCard::NodeDiceCard() : NodeNumberCard(kDiceLayout) {}

void NodeDiceCard::roll() {
    // Plays once and reports no end, so the caller has to time the feeding itself.
    if (timeline())
        timeline()->gotoFrameAndPlay(100, 160, false);
}
