#pragma once

#include <array>
#include <string>
#include <vector>

#include "app/FramedPopup.h"
#include "engine/Ref.h"
#include "seasonal/tournament/ItemTournamentRow.h"

class EventClock;
class NodeEventCountdown;

namespace engine::ui {
class ScrollView;
}

// The tournament, activity 0: during a round the player gathers the stars of won levels and is
// ranked against 30 computer opponents whose stars grow with the round's time; the ten best places
// win coins, mailed to the inbox when the next round starts. The class holds the round's state in
// statics and the settings store, and is the screen that lists the 30 places.
class LayerTournament : public FramedPopup {
  public:
    static constexpr int kPlaces = 30;
    static constexpr int kPrizePlaces = 10;
    // The unranked player's index; places from index 29 on count as not ranked.
    static constexpr int kUnranked = kPlaces;
    static constexpr int kLastRankedIndex = 28;
    static constexpr int kSpan = 172800;
    static constexpr int kCloseTag = 0;
    static constexpr int kPlayTag = 1;

    static const std::array<int, kPrizePlaces> rewardCoins;
    static const std::array<int, kPlaces> endStars;
    static std::vector<std::string> names;
    static std::vector<int> vectorStars;

    // End of activity 0 minus now when that is 1..172800; else -1. Refreshes the cached end time.
    static int secondsLeft();
    static int endTime();
    static void cacheEndTime(int end);
    // Adds the stars of a won level while the round runs.
    static void addUserStars(int n);
    // From level 31, while the round runs and its notice has not opened.
    static bool canAutoShow();
    static void markNoticeShown();
    // The scheduler's rule for a new round; when one is due, the finished round is paid first.
    static bool needsRestart();
    // A new round: pays the last one, then new opponents and the end time.
    static void reset();
    // Mails the prize of the player's place in the finished round, ranked against the opponents'
    // final stars, once: the player's stars are cleared with it.
    static void settleRound();

    static void loadNames();
    static void generateNames();
    static std::string randomName();
    // The opponents' stars, highest first: the final values grown by the part of the round elapsed,
    // or the final values themselves with `full`.
    static void loadEndStars(bool full);
    static void generateEndStars();

    static int userStars();
    // The player's place index: the first opponent index whose stars the player's reach (above
    // 0 stars); 30 when none.
    static int userRank();
    static int roundIndex();
    static std::string nameAt(int n);
    static int starsAt(int n);
    // The coins of a place index, a third on odd rounds; 0 past place 10.
    static int rewardForRank(int i);

    static LayerTournament* create() { return engine::createRef<LayerTournament>(); }
    bool init() override;
    void refreshDisplay();
    void updateUserRowVisibility();

    engine::ui::ScrollView* scrollView() const { return scroll_; }
    ItemTournamentRow* userRow() const { return userRow_.get(); }
    const std::vector<engine::RefPtr<ItemTournamentRow>>& rows() const { return rows_; }

  private:
    static EventClock& clock();
    static void loadStarsWhenShort();
    void addRows();
    void onButton(engine::ui::Widget* widget, int tag) override;

    engine::Node* panel_ = nullptr;
    engine::Node* notRanked_ = nullptr;
    engine::ui::ScrollView* scroll_ = nullptr;
    engine::RefPtr<ItemTournamentRow> userRow_;
    std::vector<engine::RefPtr<ItemTournamentRow>> rows_;
    NodeEventCountdown* countdown_ = nullptr;
};
