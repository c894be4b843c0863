#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "app/FramedPopup.h"
#include "engine/Ref.h"
#include "engine/Timeline.h"
#include "events/EventClock.h"
#include "events/EventState.h"
#include "flow/GuideSteps.h"
#include "play/GameItem.h"

namespace engine {
class Sprite;
namespace ui {
class LoadingBar;
class ScrollView;
class Text;
}  // namespace ui
}  // namespace engine
class ItemAsiaJourneyExtraCoins;
class ItemAsiaJourneySuperDice;

// The Asia journey (activity 13): tickets from won levels fill sets of 12, each set buys 3 dice, and
// eight-faced dice move a traveller along a map of 376 positions with plain, coin and chest cells and
// eight buildings that dice points raise. The whole state is 32 integers under "asiajourney_config":
//    0 tickets, 1 dice, 2 last face (0..7), 3 the board's tutorial step, 4 position (0..375),
//    5 end of the extra coins, 6 end of the super dice, 7..14 progress of buildings 0..7,
//   15 extra-coins count, 16 task end, 17 task type, 18 task target, 19 task progress,
//   20 tasks claimed, 21..28 end of each building's reward hour, 29 the task tutorial's step,
//   30 the balloon tutorial's step, 31 last automatic show.
// The class is also the event's main layer: the map with the traveller, the dice and the ways to the
// event's other screens. A roll is decided and saved at the press; what the screen then plays only
// shows it.
class AsiaJourneyManager : public FramedPopup {
  public:
    static constexpr int kSlots = 32;
    static constexpr int kSpan = 432000;
    static constexpr int kPositions = 376;
    static constexpr int kFinalPosition = 375;
    static constexpr int kBuildings = 8;
    static constexpr int kMapBuildings = 7;
    static constexpr int kFinalBuilding = 7;
    static constexpr int kBuildingCap = 60;
    static constexpr int kFinalCap = 100;
    static constexpr int kTicketsPerSet = 12;
    static constexpr int kDicePerSet = 3;
    static constexpr int kFaces = 8;
    static constexpr int kNoFace = 8;
    static constexpr int kTaskSeconds = 100800;
    static constexpr int kBuildingHour = 3600;
    static constexpr int kBoostStep = 1800;
    static constexpr int kExtraCoinsWindow = 36000;
    static constexpr int kSuperDiceWindow = 35999;
    static constexpr int kBigWinCoins = 100000;
    // The home scene's child name of the main layer.
    static constexpr int kNameSlot = 1064;
    // The map: a layout whose cells carry their type as a custom property.
    static constexpr int kMapSlot = 1811;
    static constexpr const char* kCellTypeProperty = "ComExtensionData";
    static constexpr int kStartSlot = 1794;
    static constexpr int kCellSlot = 508;
    // Items of the chest that stay on the map: coins for the big win, and the balloon.
    static constexpr int kMapCoinsItem = 33;
    static constexpr int kBalloonItem = 34;

    // Cell types of the map.
    enum CellType : int {
        Start = -1,
        Plain = 0,
        Coin = 1,
        Chest = 2,
        FirstBuilding = 3,
        LastBuilding = 9,
        Final = 10,
    };
    // The task kinds.
    enum TaskType : int {
        CellsMoved = 0,
        DiceUsed = 1,
        DicePoints = 2,
        CoinsCollected = 3,
        ChestsOpened = 4
    };

    static const std::array<int, kFaces> diceSides;
    static const std::array<int, kFaces> superDiceSides;

    // The saved state and the run.
    static EventState& configs();
    static EventClock& clock();
    // The scheduler's end time of the run as last read, -1 before the first read.
    static int endTime() { return clock().endTime(); }
    static int secondsLeft() { return clock().secondsLeft(); }
    // A new run: everything 0 but 2 dice and the face 7; the tutorial steps and the boosts' end times
    // are kept; a task is drawn.
    static void reset();

    static int tickets();
    static void addTickets(int n);
    static int dice();
    static void addDice(int n);
    // What the tickets and dice are worth in dice before the tickets are turned: dice + 3 a set.
    static int diceValue();
    // Each full set of 12 tickets becomes 3 dice; the rest stay.
    static void convertTickets();

    static int lastFace();
    static void setLastFace(int face);
    static int faceValue(int face);

    static int position();
    static void setPosition(int cell);

    static int buildingProgress(int building);
    static void setBuildingProgress(int building, int value);
    static int buildingCap(int building) { return building == kFinalBuilding ? kFinalCap : kBuildingCap; }
    static void startBuildingTimer(int building);
    static int buildingTimerSecondsLeft(int building);
    // The coin prize of a finished building 0..6.
    static int buildingPrize(int building) { return building <= 2 ? 10000 : 11000; }

    static void extendExtraCoins();
    static int extraCoinsSecondsLeft();
    static void extendSuperDice();
    static int superDiceSecondsLeft();
    static int extraCoinsCount();
    static void setExtraCoinsCount(int n);

    static void newTask();
    static void addTaskProgress(int type, int n);
    static int taskType();
    static int taskTarget();
    static int taskProgress();
    static int taskSecondsLeft();
    static int tasksClaimed();
    static void setTasksClaimed(int n);

    static int guideStep();
    static void setGuideStep(int step);
    static int taskGuideStep();
    static void setTaskGuideStep(int step);
    static int balloonIndex();
    static void setBalloonIndex(int step);
    static GuideStepCounter guideCounter();
    static GuideStepCounter taskGuideCounter();
    static GuideStepCounter balloonGuideCounter();

    static void markShown();
    // 20 minutes after the last show, while the run lasts and the dice value is above 1.
    static bool shouldAutoShow();

    // The map, as its layout types its cells; -1 for position 0, 0 outside the map.
    static int cellType(int position);
    // A cell node's type by its custom property; 0 without one.
    static int readCellType(const engine::Node* cell);
    // The child of the map that stands for position 1..375 (cell p - 1), or for the start.
    static std::string cellName(int position);
    static bool isBuildingType(int type) { return type >= FirstBuilding && type <= LastBuilding; }

    // How a move from `from` by `value` goes: it stops at the first building or the final cell it
    // meets. More than 4 steps: 2 jumps and the rest slides.
    struct Move {
        int from = 0;
        int to = 0;
        int steps = 0;
        int jumps = 0;
        int slides = 0;
        float slideSeconds = 0;
    };
    static Move planMove(int from, int value);

    // A building's points, added by one roll and paid in the same step when they finish it.
    struct Build {
        int building = 0;
        int before = 0;
        int after = 0;
        // The roll took the building to its cap from below.
        bool finished = false;
        // Coins paid: the building's prize, or the big win with the extra coins.
        int coins = 0;
        // The three rewards of a building finished inside its hour, granted.
        bool rewardsPaid = false;
    };
    // The chest's balloon: the traveller moved and the landing's coins paid, saved.
    struct Balloon {
        int from = 0;
        int steps = 0;
        int coins = 0;
    };
    // The chest's rewards by index.
    struct ChestReward {
        GameItem item = GameItem::None;
        int count = 0;
    };
    static const std::array<ChestReward, 9> chestRewards;
    static constexpr int kBalloonReward = 5;
    // A chest opened: counted for the task, its reward drawn and paid (boosters to the inventory,
    // dice and map coins to the state, the balloon's move saved). The index drawn.
    struct ChestOpening {
        int index = 0;
        Balloon balloon;
    };
    // One roll of the main layer or of the building screen, with everything it pays.
    struct Roll {
        int face = 0;
        int value = 0;
        // On the map: the move and what the arrival paid (coins of a plain or a coin cell).
        Move move;
        int arrivalType = 0;
        int arrivalCoins = 0;
        // A chest cell's chest, drawn and paid with the roll.
        ChestOpening chest;
        // On a building's screen, or at the final cell: the points.
        bool build = false;
        Build points;
    };
    // Whether a roll can be made: false without dice.
    static bool canRoll() { return dice() > 0; }
    // The main layer's roll: a die spent, the face drawn, and the move with its arrival (or at the
    // final cell the points, the big win and the new run) saved. False without dice.
    static bool rollOnMap(Roll& roll);
    // The building screen's roll into building 0..6. False without dice.
    static bool rollOnBuilding(int building, Roll& roll);

    // How far the balloon carries the traveller: 0 past position 314, with a building or the final
    // cell on p..p+29, or with no plain cell on p+1..p+30; else the farthest plain cell up to 30 ahead.
    static int balloonSteps();
    static Balloon takeBalloon();

    static ChestOpening openChest();

    // The task's claim: 3 dice, and one GameItem 1 for the first three claims of a run, the claim
    // counted and the next task drawn, in one step. Nothing below the target or once expired.
    struct Claim {
        bool paid = false;
        bool bonus = false;
    };
    static Claim claimTask();

    // The main layer.
    static AsiaJourneyManager* create() { return engine::createRef<AsiaJourneyManager>(); }
    bool init() override;
    ~AsiaJourneyManager() override;
    // A screen that goes while it holds the home scene's input gives it back.
    void onExit() override;
    // The main layer open on the parent; null when none is.
    static AsiaJourneyManager* openOn(engine::Node* parent);

    // Places the traveller, scrolls the map to him and redraws the cells and the bottom display.
    void refresh();
    // The dice, the die, the tickets and the building or roll state.
    void refreshBottom();
    // Sets the die's picture by the last face: the building screen's set, or the map's.
    static void showDiceFace(engine::Sprite* die, bool buildingStyle);
    // The coins a cell paid, shown over the node and flown to the coin counter.
    void showCoinWin(engine::Node* node, int coins);
    // The map coins the chest added to the extra-coins count: the count bumps.
    void showGiftCoins();
    // The coin look running over the plain cells, one after another.
    void flyCoinsToMap();
    // The chest's balloon flying the traveller from the world point, as the chest saved it.
    void flyBalloon(engine::Vec2 startWorld, const Balloon& balloon);
    // The final building's points flying in from the die.
    void showDicePoints(const Roll& roll);
    // Out of dice: the extra-dice offer while the extra-coins item shows, else the super-dice offer,
    // on the parent.
    static void openOutOfDiceOffer(engine::Node* parent);
    // Whether the main layer's extra-coins item is visible.
    bool extraOfferShown() const;
    void scrollMapToStart();

    bool isBusy() const { return busy_; }
    int shownPosition() const { return shownPosition_; }
    engine::Node* traveller() const { return traveller_; }
    engine::Node* cellNode(int position) const;
    engine::Timeline* cellTimeline(int position) const;
    engine::ui::ScrollView* mapView() const { return mapView_; }
    engine::Node* rollButton() const { return rollButton_; }
    engine::Node* buildingButton() const { return buildingButton_; }
    engine::Node* die() const;

  private:
    static void payCoinWin(int coins);
    static int drawCoinWin();

    void onButton(engine::ui::Widget* widget, int tag) override;
    void buildMap();
    void refreshCells();
    void refreshFinalCell(bool tip);
    void showExtraCoinsCount();
    void roll();
    void startMove(const Roll& roll);
    void stepTo(const Roll& roll, int cell, int stepsLeft);
    void arrive(const Roll& roll);
    void afterFinalPoints(const Build& points);
    void placeTraveller(int position);
    void scrollTo(int position, float seconds);
    void setHomeInput(bool open);

    std::array<engine::Node*, kPositions> cells_{};
    std::array<engine::RefPtr<engine::Timeline>, kPositions> timelines_{};
    engine::ui::ScrollView* mapView_ = nullptr;
    engine::Node* map_ = nullptr;
    engine::Node* traveller_ = nullptr;
    engine::Node* bottom_ = nullptr;
    engine::Sprite* die_ = nullptr;
    engine::RefPtr<engine::Timeline> diceTimeline_;
    engine::ui::Text* diceCount_ = nullptr;
    engine::ui::LoadingBar* ticketBar_ = nullptr;
    engine::ui::Text* ticketText_ = nullptr;
    engine::ui::Widget* rollButton_ = nullptr;
    engine::ui::Widget* buildingButton_ = nullptr;
    engine::ui::Widget* guideButton_ = nullptr;
    engine::Sprite* buildingPicture_ = nullptr;
    engine::Node* flash_ = nullptr;
    engine::Node* hintBubble_ = nullptr;
    engine::Node* hintHand_ = nullptr;
    std::array<engine::ui::Text*, 2> extraCoinsTexts_{};
    ItemAsiaJourneyExtraCoins* extraCoinsItem_ = nullptr;
    ItemAsiaJourneySuperDice* superDiceItem_ = nullptr;
    int slideSound_ = -1;
    bool inputClosed_ = false;
    int shownPosition_ = 0;
    int shownFinal_ = 0;
    bool busy_ = false;
};
