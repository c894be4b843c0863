#pragma once

class NodeCard;

// The tutorial guides the card table asks for; each guide decides itself whether it still shows.
class TableGuide {
  public:
    virtual ~TableGuide() = default;

    // Level 3: the streak guide on the HUD's streak row.
    virtual void showStreakGuide() = 0;
    // The stock was dealt while a table card could have been played.
    virtual void showMissedMoveGuide() = 0;
    // The first open card has landed and this table card fits it.
    virtual void showFirstMoveGuide(NodeCard& card) = 0;
    // No table card fits: deal from the stock.
    virtual void showStockGuide() = 0;

    // The special cards' guides; a guide layer without them shows nothing.
    // Two medusa cards count down on the table.
    virtual void showMedusaGuide1(NodeCard& /*first*/, NodeCard& /*second*/) {}
    // A medusa card has turned to stone.
    virtual void showMedusaGuide2(NodeCard&) {}
    // A card paying a coin bonus has been uncovered.
    virtual void showLevel61Guide(NodeCard&) {}
    // A mole chaser has been uncovered.
    virtual void showLevel81GuideB(NodeCard&) {}
    // The first open card has landed: the guide of the level's special kind, on its first uncovered card.
    virtual void showSpecialCardGuide(int /*level*/, NodeCard&) {}
};
