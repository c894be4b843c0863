#pragma once

#include <array>
#include <string>

#include "engine/Geometry.h"
#include "engine/Ref.h"
#include "engine/Scene.h"
#include "engine/Timeline.h"
#include "engine/ui/Widget.h"

namespace engine::ui {
class ScrollView;
}

// The shell game: a tower of 30 floors climbed one pick of four shells at a time. A shell hides a
// reward kind or the ghost; rewards gather in the run's winnings, paid when the player cashes out or
// reaches the top, and the ghost asks for a treat or ends the run with nothing. The state is static
// and saved; the screen draws it, and every pick, treat, give-up and payout is decided and saved in
// the touch that makes it.
class LayerShellGame : public engine::Layer {
  public:
    static constexpr int kKinds = 13;
    static constexpr int kGhost = 13;
    static constexpr int kShells = 4;
    static constexpr int kFloors = 30;
    static constexpr int kTopFloor = 29;
    static constexpr int kWindow = 259200;
    static constexpr int kTicketsPerRun = 10;
    static constexpr int kTicketPrice = 2000;
    static constexpr int kTopBonus = 100000;

    using Counts = std::array<int, kKinds>;

    // The end time of the activity, -1 until it is read from the scheduler.
    static int endTime;

    static int secondsLeft();
    static bool canAutoShow();
    static void markShown();
    static void resetData();
    static void addTicketsCapped(int n);
    static int ticketCount();
    static int currentFloor();
    static int ghostFloor();
    // The stored floor, -1 while no run is started.
    static int storedFloor();
    static bool topReached() { return storedFloor() > 28; }
    // Treats bought in the run, read within 0..10.
    static int treatIndex();
    static int treatPrice();
    static int startPrice();

    // Starts a run, paying the missing tickets; false (the coin store is asked for) when the coins
    // do not cover them.
    static bool startRun();
    // Buys a treat after the ghost; false (the coin store is asked for) when it cannot be paid.
    static bool buyTreat();
    // Whether the run waits on the treat or the give-up since a pick found the ghost; saved, so that
    // a relaunch offers the choice again instead of the shells.
    static bool ghostWaits();

    // The shells' contents and the ghost's shell for a touch of shell `touched`; saves where the ghost
    // appeared.
    struct Pick {
        std::array<int, kShells> contents{};
        int ghostShell = 0;
        int touched = 0;
        int prize() const;
    };
    static Pick drawPick(int touched);
    // A pick as the touch makes it: drawn, counted, the floor climbed on a reward or the ghost's
    // choice made to wait, all saved.
    static Pick pickShell(int touched, Counts& counts);

    // The saved winnings (13 zeros when missing or damaged) and their save.
    static Counts loadRewards();
    static void saveRewards(const Counts& counts);
    // The winnings as they are shown: at the top the coins count at least once, with the bonus.
    static Counts shownCounts(const Counts& counts, bool withBonus);
    static int amountOf(int kind, const Counts& counts, bool withBonus);
    static std::string amountText(int kind, const Counts& counts, bool withBonus);
    static int shownKinds(const Counts& counts);
    // Where the index-th shown kind of f sits.
    static engine::Vec2 rewardItemPos(int index, int spacing, int rowOffset, int shownKinds);

    // Pays the winnings and ends the run.
    static void payOut();
    // Ends the run with nothing.
    static void giveUp();

    static LayerShellGame* create() { return engine::createRef<LayerShellGame>(); }
    bool init() override;

    void refreshDisplay();
    void showRewardBar(bool withBonus);
    engine::Node* makeRewardItem(int kind) const;
    void show();

    void showCashOutDialog();
    void showGiveUpDialog();
    void showRewardPopup();

    const Counts& rewardCounts() const { return rewardCounts_; }
    engine::Node* mainPanel() const { return mainPanel_; }

  private:
    struct Shell {
        engine::ui::Widget* button = nullptr;
        engine::Node* holder = nullptr;
        engine::Node* layout = nullptr;
        engine::RefPtr<engine::Timeline> timeline;
        engine::Node* marker = nullptr;
        engine::Node* content = nullptr;
        engine::Node* picture = nullptr;
    };

    void findNodes();
    void hookButton(engine::ui::Widget* button, void (LayerShellGame::*action)(engine::ui::Widget*),
                    bool greyOnly = false);
    void onShellTouch(engine::ui::Widget* button);
    void onMainButtonTouch(engine::ui::Widget* button);
    void onTreatTouch(engine::ui::Widget* button);
    void onGiveUpTouch(engine::ui::Widget* button);
    void onCloseTouch(engine::ui::Widget* button);
    void setLabels();
    void showNoRun();
    void showRun(int floor);
    void showFloor(int floor);
    void scrollToFloor(int floor);
    float floorY(int floor) const;
    void playShell(int k, int from, int to, bool loop);
    void setShellButtonsEnabled(bool enabled);
    void setMainButtonCollect(bool collect);
    void runPick(int touched, int prize);
    void landReward();
    void showTreatPanel();
    void endPick(int prize);
    void closeScreen();

    // Dialogs.
    engine::Node* openOverlay(int layoutSlot, const char* name, engine::RefPtr<engine::Timeline>& timeline);
    // The cash-out or give-up dialog's panel with its text and buttons; null when one is open.
    engine::Node* openQuitDialog(int layoutSlot, int textId, int confirmTag);
    void listWinnings(engine::Node* panel, int lift);
    void onDialogButton(engine::ui::Widget* button);
    void closeDialog(engine::ui::Widget* button);
    void collect(engine::ui::Widget* button);

    Counts rewardCounts_{};
    std::array<int, kShells> shellContents_{};
    int ghostShell_ = 0;

    engine::Node* screen_ = nullptr;
    engine::RefPtr<engine::Timeline> screenTimeline_;
    engine::RefPtr<engine::Timeline> dialogTimeline_;
    engine::RefPtr<engine::Timeline> rewardTimeline_;
    engine::Node* mainPanel_ = nullptr;
    engine::Node* startPanel_ = nullptr;
    engine::Node* gamePanel_ = nullptr;
    engine::Node* shellArea_ = nullptr;
    engine::Node* treatPanel_ = nullptr;
    engine::Node* topPanel_ = nullptr;
    engine::Node* bottomBar_ = nullptr;
    engine::ui::Widget* closeButton_ = nullptr;
    engine::ui::Widget* mainButton_ = nullptr;
    engine::ui::Widget* treatButton_ = nullptr;
    engine::ui::Widget* giveUpButton_ = nullptr;
    engine::ui::ScrollView* floorScroll_ = nullptr;
    engine::Node* floorMarker_ = nullptr;
    std::array<Shell, kShells> shells_{};
    std::array<engine::Node*, kKinds> barItems_{};
};
