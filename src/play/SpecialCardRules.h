#pragma once

#include <memory>

class LayerGameTable;
class NodeCard;

// Where the special cards' rules plug into the card table: the counters on table cards and the
// special kinds act at fixed points of a tap, a play, a stock deal and a desk. Every default here is
// what a plain card does there, which is nothing more than the table's own rule; the game's special
// rules (SpecialRules) are in force unless others are installed.
class SpecialCardRules {
  public:
    virtual ~SpecialCardRules() = default;

    // The rules in force: the installed ones, else the special rules.
    static SpecialCardRules& current();
    static void install(std::unique_ptr<SpecialCardRules> rules);

    // A tap on a table card that fits the open card but whose counter a tap uses up instead (wheat,
    // leaves, robot, top-two, bomb, stone): true when taken, else the card is played.
    virtual bool takeFittingTap(LayerGameTable&, NodeCard&) { return false; }
    // A tap on a table card that does not fit: true when its kind acted, else the card shakes.
    virtual bool takeRefusedTap(LayerGameTable&, NodeCard&) { return false; }

    // A table card has flown in; nothing lies on it.
    virtual void onCardArrived(LayerGameTable&, NodeCard&) {}
    // Every card of the desk has been dealt.
    virtual void afterDeskDealt(LayerGameTable&) {}
    // The event markers of the running activities, laid on table cards at the start of an attempt.
    virtual void placeEventMarkers(LayerGameTable&) {}
    virtual void showLevelStartGuides(LayerGameTable&) {}
    // The first card has landed on the open pile.
    virtual void showFirstOpenCardGuides(LayerGameTable&) {}

    // A suit card without a rank gets one as it is uncovered; its suit may lean towards a quest or
    // a bottle.
    virtual int biasUncoveredSuit(LayerGameTable&, NodeCard&, int suit) { return suit; }
    // A card of another kind whose last cover has left: true when its kind took it over, else it
    // turns face up. `feedersStarted` counts the cards of this uncovering that feed the stock.
    virtual bool takeUncovered(LayerGameTable&, NodeCard&, int& /*feedersStarted*/) { return false; }
    // A card has turned face up as it was uncovered.
    virtual void afterTurnedUp(LayerGameTable&, NodeCard&) {}

    // A table card is being played: before it leaves the table (a bottle may take its suit).
    virtual void beforePlay(LayerGameTable&, NodeCard& /*played*/) {}
    // The turn has passed: the robots tick before two-face cards turn, the other counters after.
    virtual void tickRobots(LayerGameTable&) {}
    virtual void afterPlayTicks(LayerGameTable&, NodeCard& /*played*/) {}
    // The played card carried a woodpecker or a wild wave (already cleared on the card).
    virtual void woodpeckerStrike(LayerGameTable&, NodeCard& /*played*/) {}
    virtual void startWildWave(LayerGameTable&, NodeCard& /*played*/) {}
    // The tumbler that takes the played card on its way, if any.
    virtual NodeCard* tumblerFor(LayerGameTable&, NodeCard& /*played*/) { return nullptr; }
    // The played card has landed and the quest counts it.
    virtual void showQuestMark(LayerGameTable&, NodeCard& /*played*/) {}

    // The stock deals a card (`initial` for the first card of the attempt).
    virtual void onStockDeal(LayerGameTable&, bool /*initial*/) {}
    // A dealt card has landed on a pile that held a card.
    virtual void afterStockLanding(LayerGameTable&, NodeCard& /*landed*/) {}
};
