#pragma once

#include <array>
#include <string>
#include <vector>

#include "app/FramedPopup.h"
#include "engine/Ref.h"
#include "engine/Timeline.h"
#include "play/GameItem.h"

class EventClock;
class EventState;
class NodeCarRaceReward;

namespace engine {
class Sprite;
}
namespace engine::ui {
class Text;
}

// The car race, activity 15: five cars on a track of 15 steps. The player's car (car 0) moves one
// step for every level won while the race runs; each computer car (cars 1 to 4) has one chance a
// minute, by its speed, to move one step. The first three cars to reach the end take the podium,
// and a player among them claims the place's reward once. The class holds the race in statics,
// saved under "car_real_config" as 18 numbers joined by "*", and is the race screen.
class LayerCarRace : public FramedPopup {
  public:
    static constexpr int kCars = 5;
    static constexpr int kComputerCars = 4;
    static constexpr int kTrackSteps = 15;
    static constexpr int kPodium = 3;
    static constexpr int kSpan = 86400;
    static constexpr int kPlayTag = 0;
    static constexpr int kCloseTag = 1;
    static constexpr int kFirstBadgeTag = 2;

    // The saved slots.
    enum Slot {
        kPositionSlot = 0,  // cars 0..4
        kSpeedSlot = 5,     // computer cars 1..4
        kShownSlot = 9,     // cars 0..4, as last shown on the race screen
        kAdvanceTimeSlot = 14,
        kClaimedSlot = 16,
        kStartShownSlot = 17,
        kSlotCount = 18,
    };

    struct Reward {
        std::vector<GameItem> items;
        std::vector<int> counts;
    };
    // By podium place 0..2.
    static const std::array<Reward, kPodium> rewards;

    static int secondsLeft();
    static void cacheEndTime(int end);
    // A new race: zeros, the time of the last advance now, and the four speeds 100, 70, 40 and 20
    // shuffled among the computer cars, each moved by -5..+4 and held at 100.
    static void reset();
    // The player's step for a level won: while a podium place is left and the car has not arrived.
    static void onLevelWon();
    static bool hasPodiumPlaceLeft();
    static bool canShowStartPopup();
    static void markStartPopupShown();
    // Some car stands more than three steps ahead of where the race screen last showed it.
    static bool canAutoShow();

    static void loadState();
    static void saveState();
    static std::vector<int>& configs();

    // The five cars by position, largest first; on equal positions the lower car first.
    static std::array<int, kCars> ranking();
    static int placeOf(int car);
    // The player's place 0..4 once the player's car has moved; 0 before.
    static int playerPlace();
    static bool canClaimReward();
    // Grants the reward of the player's place, records it claimed in the same step, and shows it in
    // a popup on the layer's parent.
    static void claimReward(engine::Node* layer);
    // Gives every computer car one chance a whole minute since the last advance, as long as a
    // podium place is left.
    static void advanceByTime();
    static void tryAdvanceAi(int k);
    static int trackX(int step);

    static int position(int car);
    static int shownPosition(int car);
    static int playerPosition() { return position(0); }
    static int playerShownPosition() { return shownPosition(0); }
    static int aiPosition(int k);
    static int aiShownPosition(int k) { return shownPosition(k + 1); }
    static int aiSpeed(int k);

    static LayerCarRace* create() { return engine::createRef<LayerCarRace>(); }
    bool init() override;
    void refreshDisplay();
    void animateCars();

    engine::ui::Widget* playButton() const { return play_; }
    engine::ui::Widget* closeButton() const { return close_; }
    engine::Node* carNode(int car) const { return cars_[static_cast<size_t>(car)].node; }
    engine::Node* bubble(int k) const { return bubbles_[static_cast<size_t>(k)]; }

  private:
    struct Car {
        engine::Node* row = nullptr;
        engine::Node* node = nullptr;
        engine::RefPtr<engine::Timeline> timeline;
        engine::ui::Text* steps = nullptr;
        engine::Node* holder = nullptr;
        NodeCarRaceReward* reward = nullptr;
        engine::Sprite* badge = nullptr;
    };

    static EventClock& clock();
    static EventState& state();
    // One chance of computer car k, kept in memory.
    static void stepAi(int k);
    // Raises every car that has arrived, so that later arrivals rank below it.
    static void raiseArrived();

    void bindCar(int i);
    void arrive(int car, int f);
    void setButtonsEnabled(bool enabled);
    void showTip(engine::ui::Widget* button);
    void onButton(engine::ui::Widget* widget, int tag) override;

    engine::Node* panel_ = nullptr;
    engine::ui::Widget* play_ = nullptr;
    engine::ui::Widget* close_ = nullptr;
    engine::ui::Text* status_ = nullptr;
    std::array<Car, kCars> cars_;
    std::array<engine::Node*, kPodium> bubbles_{};
};

// A text of the race's screens, by its row of the sales text table.
std::string raceText(int row);
// Shows the race's title: the picture in language 0, else the text.
void showRaceTitle(engine::Node* panel);
