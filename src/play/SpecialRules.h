#pragma once

#include "play/SpecialCardRules.h"

class LayerGameTable;
class NodeCard;
class NodePokerCard;

// The special cards' rules on the card table: taps that a counter or a kind takes, what a kind does
// when it is uncovered, the counters that fall after each play and stock deal, the effects of
// woodpeckers, waves, flakes, clouds, magnets, projects, moles, bottles, tumblers and mirrors, and the
// event markers laid on cards at the start of an attempt.
class SpecialRules : public SpecialCardRules {
  public:
    bool takeFittingTap(LayerGameTable& table, NodeCard& card) override;
    bool takeRefusedTap(LayerGameTable& table, NodeCard& card) override;
    void onCardArrived(LayerGameTable& table, NodeCard& card) override;
    void afterDeskDealt(LayerGameTable& table) override;
    void placeEventMarkers(LayerGameTable& table) override;
    void showFirstOpenCardGuides(LayerGameTable& table) override;
    int biasUncoveredSuit(LayerGameTable& table, NodeCard& card, int suit) override;
    bool takeUncovered(LayerGameTable& table, NodeCard& card, int& feedersStarted) override;
    void afterTurnedUp(LayerGameTable& table, NodeCard& card) override;
    void beforePlay(LayerGameTable& table, NodeCard& played) override;
    void tickRobots(LayerGameTable& table) override;
    void afterPlayTicks(LayerGameTable& table, NodeCard& played) override;
    void woodpeckerStrike(LayerGameTable& table, NodeCard& played) override;
    void startWildWave(LayerGameTable& table, NodeCard& played) override;
    NodeCard* tumblerFor(LayerGameTable& table, NodeCard& played) override;
    void showQuestMark(LayerGameTable& table, NodeCard& played) override;
    void onStockDeal(LayerGameTable& table, bool initial) override;
    void afterStockLanding(LayerGameTable& table, NodeCard& landed) override;
};

// The rules' operations, one group to a file.
namespace special {

// Taps that use a counter of the tapped card up with the open card instead of playing it
// (SpecialRulesTaps.cpp). Each takes the tap; nothing happens while the open card is still landing.
void tapWheat(LayerGameTable& table, NodeCard& card);
void tapLeaves(LayerGameTable& table, NodeCard& card);
void tapRobot(LayerGameTable& table, NodeCard& card);
void tapTopTwo(LayerGameTable& table, NodeCard& card);
void tapBomb(LayerGameTable& table, NodeCard& card);
void tapStone(LayerGameTable& table, NodeCard& card);

// The kinds that clear cards off the table (SpecialRulesClearing.cpp).
void tapProject(LayerGameTable& table, NodeCard& project);
void tapMagnet(LayerGameTable& table, NodeCard& magnet);
void tapFlowers(LayerGameTable& table, NodeCard& flowers);
// True when an uncovered mole was there to scare.
bool scareMole(LayerGameTable& table, NodeCard& hammer);
void cloudToSunny(LayerGameTable& table, NodeCard& cloud);

// The counters' turns (SpecialRulesTicks.cpp).
void tickTimers(LayerGameTable& table);
void tickMedusa(LayerGameTable& table);
void tickRobots(LayerGameTable& table);
// The bombs and the rank shifts of the uncovered cards.
void tickBombsAndShifts(LayerGameTable& table);
void spreadTopTwo(LayerGameTable& table, NodeCard& source);
void shakeMoleChasers(LayerGameTable& table);

// The effects of a played card and of mirrors and bottles (SpecialRulesEffects.cpp).
void woodpeckerStrike(LayerGameTable& table, NodeCard& played);
void wildWave(LayerGameTable& table, NodeCard& played);
NodeCard* feedTumbler(LayerGameTable& table, NodeCard& played);
// A card of a bottle's suit, played or dealt, goes into the first uncovered bottle that wants it.
void fillBottle(LayerGameTable& table, NodeCard& card);
void bottleRemoveThree(LayerGameTable& table, NodeCard& bottle);
void tapMirror(LayerGameTable& table, NodeCard& mirror);

// Kinds taking over as they arrive or are uncovered (SpecialRulesUncover.cpp).
// A number or dice card leaves the table after the delay and feeds its cards to the stock.
void startFeeder(LayerGameTable& table, NodeCard& card, float delay);
void openGift(LayerGameTable& table, NodeCard& gift);

// Markers and guides (SpecialRulesMarkers.cpp).
void placeEventMarkers(LayerGameTable& table);
void showQuestMark(LayerGameTable& table, NodeCard& played);
void showMedusaGuide(LayerGameTable& table);

}  // namespace special
