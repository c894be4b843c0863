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
};
