#pragma once

#include <map>
#include <string>
#include <vector>

#include "play/LayerGameTable.h"
#include "play/TableGuide.h"
#include "play/TableHud.h"
#include "support/GameTest.h"

namespace engine {
class Scene;
}

// What the table asked of the HUD, for the tests to read.
class RecordingHud : public TableHud {
  public:
    bool advanceStreak(int cardType) override;
    void stepBackStreak() override { ++streakStepsBack; }
    void clearStreak() override { ++streakClears; }
    void setUndoButtonVisible(bool visible) override { undoVisible = visible; }
    void setAddFiveAndQuitVisible(bool visible) override { addFiveVisible = visible; }
    void jumpWildButton() override { ++wildJumps; }
    void showDeskKeys(bool show) override { keysShown = show; }
    void setDeskKeyCount(int keys) override { deskKeys.push_back(keys); }
    engine::Vec2 deskKeyTarget() const override { return {100, 650}; }
    void showAddCoinsEffect(int coins, engine::Vec2) override { coinEffects.push_back(coins); }
    void flyTickets(EventTicket event, int count, engine::Vec2) override {
        tickets[static_cast<int>(event)] += count;
    }
    bool questCountsCard(int, int) override { return false; }
    void reset() override { ++resets; }

    std::vector<int> streakTypes;
    bool nearlyFullAnswer = false;
    int streakStepsBack = 0, streakClears = 0, wildJumps = 0, resets = 0;
    bool undoVisible = false, addFiveVisible = false, keysShown = false;
    std::vector<int> deskKeys, coinEffects;
    std::map<int, int> tickets;
};

class RecordingGuide : public TableGuide {
  public:
    void showStreakGuide() override { shown.push_back("streak"); }
    void showMissedMoveGuide() override { shown.push_back("missed_move"); }
    void showFirstMoveGuide(NodeCard&) override { shown.push_back("first_move"); }
    void showStockGuide() override { shown.push_back("stock"); }
    void showMedusaGuide1(NodeCard&, NodeCard&) override { shown.push_back("medusa1"); }
    void showMedusaGuide2(NodeCard&) override { shown.push_back("medusa2"); }
    void showLevel61Guide(NodeCard&) override { shown.push_back("level61"); }
    void showLevel81GuideB(NodeCard&) override { shown.push_back("level81b"); }
    void showSpecialCardGuide(int level, NodeCard& card) override {
        shown.push_back("kind" + std::to_string(level));
        specialCards.push_back(card.record().id);
    }
    std::vector<std::string> shown;
    std::vector<int> specialCards;  // the card each special-card guide pointed at
};

// A table on real or written levels, in a running scene, played by touch. Written levels go to a
// resource folder of the test's own, searched before the packed levels.
class TableTest : public GameTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    // The tables of a small level around the given desk; "extra" adds or replaces top-level keys.
    static std::string levelDocument(const std::string& desk, int bottomNum, const std::string& extra = "");
    void writeLevel(int level, const std::string& document);

    // Makes the table of the level and, unless told not to, steps until the attempt lets the player
    // play (at most 10 s).
    LayerGameTable* start(int level, bool untilPlayable = true);
    // Steps whole frames until the condition holds or the time is up; whether it held.
    template <typename Condition>
    bool stepUntil(Condition condition, double seconds = 10) {
        for (int frame = 0; frame < seconds * 60; ++frame) {
            if (condition())
                return true;
            stepFrames(1);
        }
        return condition();
    }

    bool tap(NodeCard* card);
    bool tapStock();
    NodeCard* card(int id) const;
    // Plays the card by touch and steps until it has landed.
    void play(int id);
    // Deals from the stock by touch and steps until the card has landed.
    void deal();
    int rankOfOpenCard() const;

    LayerGameTable* table = nullptr;
    engine::Scene* scene = nullptr;
    RecordingHud hud;
    RecordingGuide guide;
    int winDialogs = 0;
    int piggyBankGuides = 0;
    bool piggyBankDue = false;
};
