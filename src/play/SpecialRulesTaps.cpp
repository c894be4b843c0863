// Taps on a fitting card whose counter uses the open card up instead of being played: wheat, leaves,
// a robot, top-two, a bomb and stone.
#include <functional>

#include "app/UiUtilities.h"
#include "engine/Actions.h"
#include "play/LayerGameTable.h"
#include "play/NodePokerCard.h"
#include "play/ShowType.h"
#include "play/SpecialRules.h"
#include "play/SpecialRulesKit.h"

namespace special {
namespace {
constexpr float kFlight = 0.3f;

bool restsOnPile(const NodeCard& card) {
    return card.getPosition() == LayerGameTable::openPilePosition() && card.getNumberOfRunningActions() == 0;
}

// The open card leaves the pile, flies into the tapped card and goes; `arrived` runs as it gets
// there. False, and nothing happens, while the open card is still landing or the pile is empty.
bool takeOpenCard(LayerGameTable& table, NodeCard& tapped, bool turnUp, std::function<void()> arrived = {}) {
    NodeCard* top = table.openCard();
    if (!top || !restsOnPile(*top))
        return false;
    engine::RefPtr<NodeCard> kept(top);
    top->setLocalZOrder(100);
    table.openPile().pop_back();
    if (NodeCard* below = table.openCard())
        below->setVisible(true);
    top->stopAllActions();
    if (turnUp) {
        top->show(static_cast<int>(ShowType::FaceUp));
        top->setPosition(LayerGameTable::openPilePosition());
    }
    top->runAction(engine::Sequence::create(
        {engine::Spawn::create({engine::MoveTo::create(kFlight, tapped.getPosition()),
                                engine::RotateBy::create(kFlight, 180),
                                engine::ScaleTo::create(kFlight, 0.5f)}),
         step(
             table, arrived ? std::move(arrived) : [] {}),
         engine::RemoveSelf::create()}));
    if (table.openPile().empty())
        table.dealFromStock(false);
    return true;
}

NodePokerCard* poker(NodeCard& card) {
    return dynamic_cast<NodePokerCard*>(&card);
}
}  // namespace

void tapWheat(LayerGameTable& table, NodeCard& card) {
    if (!takeOpenCard(table, card, true))
        return;
    playEffect("everyonebl_con_geography");
    if (NodePokerCard* wheat = poker(card))
        wheat->harvestWheat();
    else
        card.record().wheat = 0;
}

void tapLeaves(LayerGameTable& table, NodeCard& card) {
    if (takeOpenCard(table, card, true))
        card.removeLeaf();
}

void tapRobot(LayerGameTable& table, NodeCard& card) {
    if (takeOpenCard(table, card, true))
        card.removeRobot();
}

void tapTopTwo(LayerGameTable& table, NodeCard& card) {
    if (!takeOpenCard(table, card, true))
        return;
    playEffect("everyonebl_lau_define");
    card.removeTopTwo();
}

void tapStone(LayerGameTable& table, NodeCard& card) {
    if (!takeOpenCard(table, card, true))
        return;
    playEffect("everyonebl_con_geography");
    if (NodePokerCard* stone = poker(card))
        stone->breakStone();
    else
        --card.record().stoneCount;
}

void tapBomb(LayerGameTable& table, NodeCard& card) {
    engine::RefPtr<NodeCard> bomb(&card);
    const bool taken = takeOpenCard(table, card, false, [&table, bomb] {
        playEffect("everyonebl_ref_plan");
        leaveTable(table, *bomb);
        bomb->runAction(engine::Sequence::create({engine::JumpTo::create(0.5f, {74, -347}, 200, 1),
                                                  step(table, [&table] { table.checkTableCleared(); }),
                                                  engine::RemoveSelf::create()}));
    });
    if (!taken)
        return;
    // Defused by this card: a second tap must not send another.
    card.setTouchable(false);
    card.setLocalZOrder(100);
}

}  // namespace special
