// Where each hook of the table goes: the routing of taps, uncovering and the turns of a play.
#include "play/SpecialRules.h"

#include "play/CardKinds.h"
#include "play/LayerGameTable.h"
#include "play/SpecialRulesKit.h"

// The order is a priority, and one tap reaches one counter only. A card with wheat 1 and bombCount
// 3 goes to the wheat first; the bomb gets its tap once wheat, leaves, robot and top-two are gone.
// The stone comes last.
bool SpecialRules::takeFittingTap(LayerGameTable& table, NodeCard& card) {
    const CardData& c = card.record();
    if (c.wheat == 1)
        special::tapWheat(table, card);
    else if (c.leafCount >= 1)
        special::tapLeaves(table, card);
    else if (c.robotCount >= 1)
        special::tapRobot(table, card);
    else if (c.topTwo >= 1)
        special::tapTopTwo(table, card);
    else if (c.bombCount >= 1)
        special::tapBomb(table, card);
    else if (c.stoneCount >= 1)
        special::tapStone(table, card);
    else
        return false;
    return true;
}

bool SpecialRules::takeRefusedTap(LayerGameTable& table, NodeCard& card) {
    switch (card.record().type) {
        case CardKind::Project:
            // Touch goes off before the handler starts, so a second tap cannot set the same card
            // off again; the magnet and the flower do the same.
            card.setTouchable(false);
            special::tapProject(table, card);
            return true;
        case CardKind::Magnet:
            card.setTouchable(false);
            special::tapMagnet(table, card);
            return true;
        case CardKind::Flower:
            card.setTouchable(false);
            special::tapFlowers(table, card);
            return true;
        case CardKind::Key:
            special::openGift(table, card);
            return true;
        case CardKind::MoleChaser:
            // The handler's own answer is passed on, so a chaser that returns false makes the card
            // shake like a plain one.
            return special::scareMole(table, card);
        default:
            // The mirror takes the open card's face; the card shakes all the same.
            if (card.record().mirrorCount > 0)
                special::tapMirror(table, card);
            return false;
    }
}

void SpecialRules::onCardArrived(LayerGameTable& table, NodeCard& card) {
    // Only number and dice cards that lie uncovered on arrival go on to startFeeder(); other kinds
    // and covered cards are left alone.
    const int type = card.record().type;
    if ((type == CardKind::Number || type == CardKind::Dice) && card.isUncovered())
        special::startFeeder(table, card, 2.1f);
}

void SpecialRules::afterDeskDealt(LayerGameTable& table) {
    special::showMedusaGuide(table);
}

void SpecialRules::placeEventMarkers(LayerGameTable& table) {
    special::placeEventMarkers(table);
}

void SpecialRules::beforePlay(LayerGameTable& table, NodeCard& played) {
    special::fillBottle(table, played);
}

void SpecialRules::tickRobots(LayerGameTable& table) {
    special::tickRobots(table);
}

// Timers go first, then the medusa, then bombs and rank shifts. Robots are missing here because
// tickRobots() is a hook of its own, called earlier in the turn.
void SpecialRules::afterPlayTicks(LayerGameTable& table, NodeCard&) {
    special::tickTimers(table);
    special::tickMedusa(table);
    special::tickBombsAndShifts(table);
}

void SpecialRules::woodpeckerStrike(LayerGameTable& table, NodeCard& played) {
    special::woodpeckerStrike(table, played);
}

void SpecialRules::startWildWave(LayerGameTable& table, NodeCard& played) {
    special::wildWave(table, played);
}

NodeCard* SpecialRules::tumblerFor(LayerGameTable& table, NodeCard& played) {
    return special::feedTumbler(table, played);
}

void SpecialRules::showQuestMark(LayerGameTable& table, NodeCard& played) {
    special::showQuestMark(table, played);
}

// Mole chasers shake on every deal, but the first card of an attempt is not a turn, so the robots
// do not tick for it.
void SpecialRules::onStockDeal(LayerGameTable& table, bool initial) {
    special::shakeMoleChasers(table);
    if (!initial)
        special::tickRobots(table);
}

// Bombs and rank shifts wait for the dealt card to land, while the robots have ticked at the deal.
// Unlike a play, a stock deal moves neither the timers nor the medusa in these hooks.
void SpecialRules::afterStockLanding(LayerGameTable& table, NodeCard&) {
    special::tickBombsAndShifts(table);
}
