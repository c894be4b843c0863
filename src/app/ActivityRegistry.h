#pragma once

#include <functional>

namespace engine {
class Node;
}

// The limited-time activities, numbered as their saved scheduler slots are.
enum class EActivitiesType : int {
    Tournament = 0,
    MonkeyRun = 1,
    MagicPair = 2,
    ShellGame = 3,
    MonopolyBoard = 4,
    JackpotDrop = 5,
    DreamDash = 6,
    TreasureWheel = 7,
    WishWheel = 8,
    TreasureExpress = 9,
    MagicalContract = 10,
    FlowerSale = 11,
    JigsawBoard = 12,
    AsiaJourney = 13,
    WonderDeals = 14,
    CarRace = 15,
    SuperRoulette = 16,
    SnowmanRider = 17,
    PandaHome = 18,
    EggSmash = 19,
    PandaMaze = 20,
    JollySanta = 21,
    DecorateHome = 22,
    PandaBingo = 23,
};

inline constexpr int kActivityCount = 24;

constexpr int toInt(EActivitiesType type) {
    return static_cast<int>(type);
}
constexpr bool isActivityType(int value) {
    return value >= 0 && value < kActivityCount;
}

// What an activity's own subsystem tells the rest of the game about it. Every hook is optional; a
// missing one answers as for an unregistered type.
struct ActivityHooks {
    // Seconds left of the current run; above 0 while it runs, -1 when it has ended.
    std::function<int()> secondsLeft;
    // Starts a new run of the activity's state, once the scheduler has granted it.
    std::function<void()> start;
    // The activity's own copy of its run's end time, kept beside the scheduler's.
    std::function<void(int end)> cacheEndTime;
    // For an activity that decides its own restarts (the tournament): whether a new run is due.
    std::function<bool()> needsRestart;
    // Whether the home scene should open the activity's notice on entry, and the record that it did.
    std::function<bool()> autoPopupDue;
    std::function<void()> markAutoPopupShown;
    // The home scene's icon of the running activity.
    std::function<engine::Node*()> createHomeIcon;
    // The activity's panel in the level-won dialog.
    std::function<engine::Node*()> createWinPanel;
    // Told the stars (0..3) of a level won while the activity runs, by the level-won dialog: the
    // tournament adds them up as the dialog records the win, the car race moves the player's car
    // once the dialog has shown the events' shares.
    std::function<void(int stars)> onLevelWon;
    // Told, with its home icon, that the home scene was entered from a level won with stars while
    // the activity runs: the car race's icon plays its car while a podium place is left.
    std::function<void(engine::Node* icon)> playIconEffectAfterWin;
    // Shows the activity's next tutorial step over the host; false when it has none left.
    std::function<bool(engine::Node* host)> showGuideStep;
    // Settles what an app stopped without warning left half done (a paid drop whose ball had not
    // landed), at every launch, whether the activity still runs or not.
    std::function<void()> settleAfterStop;
};

// Where the home scene, the level flow and the scheduler reach the activities of later subsystems.
// Each subsystem registers its activities when it is built. A type nobody registered answers by
// the generic rule: the seconds until its stored end time, -1 when ended or further ahead than one
// run; a run started for it has no state beyond that end time; it has no screen. The entries are
// wiring, not saved state, so a simulated relaunch keeps them.
class ActivityRegistry {
  public:
    // Replaces what was registered before for the type.
    static void registerActivity(EActivitiesType type, ActivityHooks hooks);
    static bool isRegistered(EActivitiesType type);

    static int secondsLeft(EActivitiesType type);
    static bool isRunning(EActivitiesType type) { return secondsLeft(type) > 0; }
    // Without a start hook, an activity that times its own runs (the tournament) stores now + one
    // run as its end time; the others have nothing to start.
    static void start(EActivitiesType type);
    static void cacheEndTime(EActivitiesType type, int end);
    // Without a hook: the tournament's rule, from level 31 when no end time is stored, the last run
    // ended at least 864000 s ago or the stored end lies more than one run ahead. Other types: false.
    static bool needsRestart(EActivitiesType type);

    static bool autoPopupDue(EActivitiesType type);
    static void markAutoPopupShown(EActivitiesType type);
    // Null for a type without a screen.
    static engine::Node* createHomeIcon(EActivitiesType type);
    static engine::Node* createWinPanel(EActivitiesType type);
    // Both do nothing while the activity does not run; the icon effect, nothing for a null icon.
    static void onLevelWon(EActivitiesType type, int stars);
    static void playIconEffectAfterWin(EActivitiesType type, engine::Node* icon);
    static bool showGuideStep(EActivitiesType type, engine::Node* host);
    // Every registered activity's settling after a stop.
    static void settleAfterStop();

    // The generic rule, for activities whose own answer is the plain one.
    static int genericSecondsLeft(EActivitiesType type);
};
