#pragma once

#include <string>
#include <vector>

#include "TableTest.h"

class NodePokerCard;

// Small levels of special cards, played by touch. Level 1 opens on rank 5, and every later stock
// card there fits a table card.
class SpecialCardsTest : public TableTest {
  protected:
    // A suit card at (x, y) with more keys, e.g. R"("b":2)".
    static std::string suitCard(int id, int x, int y, int suit, int rank, const std::string& more = "");
    // A card of a kind other than the suits.
    static std::string kindCard(int id, int x, int y, int kind, const std::string& more = "");
    // Writes the level and starts it.
    void startDesk(const std::vector<std::string>& cards, int bottomNum = 5, int level = 1,
                   const std::string& extra = "");

    NodePokerCard* poker(int id) const;
    bool onTable(int id) const;
    static bool inputFree();
    // How often the effect "mainland/<name>.ogg" played since the last clear.
    int played(const std::string& sound) const;
    int posted(const std::string& notification) const;
    void tapCard(int id);
};
