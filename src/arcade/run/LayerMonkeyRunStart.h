#pragma once

#include <array>

#include "app/FramedPopup.h"
#include "arcade/StageMap.h"
#include "arcade/StageMapScreen.h"
#include "engine/Ref.h"
#include "engine/Timeline.h"
#include "events/EventEntryIcon.h"
#include "events/EventState.h"

namespace engine {
class FiniteTimeAction;
}

// The monkey run: an eight-stage map whose stages are bought with the tickets gathered on cards and
// each played as a run in a scene of its own. The state is static and saved; this layer is the
// event's entry screen, where a stage is paid and a won one is shown complete.
class LayerMonkeyRunStart : public StageMapScreen {
  public:
    static constexpr int kStages = StageMap::kStages;
    static constexpr int kWindow = 172800;
    static constexpr int kNameSlot = 3775;

    // Set by whoever leaves a run for the home scene, so that the home scene opens this screen
    // again first; the screen clears it.
    static bool isRestart;

    static int secondsLeft();
    // The activity's end time as last read; -1 before the first read.
    static int endTime();
    static void resetData();
    static bool canAutoShow();
    static void markShown();
    static void addTickets(int n);
    static int ticketCount();
    // The stored stage, read within 1..8.
    static int level();
    static int levelTicketCost();
    static bool hasTicketsForLevel();
    static PlaysAffordable playableLevels();
    static void setLevelFinished(bool finished);
    static bool isLevelFinished();
    // A run reached its finish: the stage is marked won and the run's bananas kept as its payout, in
    // one step, until they are collected.
    static void finishLevel(int bananas);
    // Pays the won run's bananas, times the multiplier (at least 1), once: the payout is cleared in
    // the same step.
    static void collectWonBananas(int multiplier);
    // Pays the current stage; false (nothing paid) without the tickets.
    static bool payLevel();
    // The step that ends a won stage: the flag cleared, the run's bananas paid if they were never
    // collected, the stage raised (8 stays 8, with the restart due) and an even stage's chest
    // granted, all at once; the screen only shows it.
    static StageMap::Completion completeLevel();

    static LayerMonkeyRunStart* create() { return engine::createRef<LayerMonkeyRunStart>(); }
    bool init() override;

    void refreshDisplay() override;

  private:
    void openHelp() override;
    void openShop() override;
    bool enterStage() override;
    void findMap(engine::Node* map);
    void runStageComplete(int stage);
    void showChest(const StageMap::Completion& done);
    void moveMarkerTo(engine::Node* target, engine::FiniteTimeAction* then);

    engine::Node* marker_ = nullptr;
    std::array<engine::Node*, kStages> stages_{};
    std::array<engine::RefPtr<engine::Timeline>, kStages> stageTimelines_{};
    std::array<engine::Node*, 4> chests_{};
    std::array<engine::RefPtr<engine::Timeline>, 4> chestTimelines_{};
};

// Offered after stage 8, and on every opening until answered: either button starts the map again
// at stage 1, one restart more.
class LayerMonkeyRunRestart : public FramedPopup {
  public:
    static constexpr const char* kChildName = "monkey_run_restart";

    static int restartCount();
    // Saved with stage 8's completion, cleared by the restart.
    static bool restartDue();
    // Back to stage 1 with the flag cleared and one restart more; the tickets stay.
    static void restart();

    static LayerMonkeyRunRestart* create() { return engine::createRef<LayerMonkeyRunRestart>(); }
    bool init() override;

  private:
    void onButton(engine::ui::Widget* widget, int tag) override;
};

// The event's icon in the home scene's column: the time left, a badge with the stages the tickets
// pay for, and a tap that opens the entry screen on the home scene.
class ItemMonkeyRunIcon : public EventEntryIcon {
  public:
    static ItemMonkeyRunIcon* create() { return engine::createRef<ItemMonkeyRunIcon>(); }
    using EventEntryIcon::init;
    bool init() override;
};
