#pragma once

#include <array>
#include <vector>

#include "app/FramedPopup.h"
#include "arcade/StageMap.h"
#include "arcade/StageMapScreen.h"
#include "engine/Ref.h"
#include "engine/Timeline.h"
#include "events/EventEntryIcon.h"
#include "events/EventState.h"
#include "play/HudLinks.h"

namespace engine {
class FiniteTimeAction;
}
namespace engine::ui {
class LoadingBar;
}

// Magic pair: eight levels of pairs boards, each bought with tickets; levels 2, 4, 6 and 8 open a
// chest, and after level 8 the event starts again at level 1. The state is static and saved; this
// layer is the event's entry screen, where a level is paid and a cleared one is celebrated.
class LayerMagicPairStart : public StageMapScreen {
  public:
    static constexpr int kLevels = 8;
    static constexpr int kWindow = 172800;
    static constexpr int kNameSlot = 4408;

    static int secondsLeft();
    static bool canAutoShow();
    static void markShown();
    static void resetData();
    // Saved with level 8's completion, cleared by the restart (resetData).
    static bool restartDue();
    static void addTickets(int n);
    static int ticketCount();
    // The stored level, read within 1..8.
    static int level();
    static void setLevel(int level);
    static int levelTicketCost();
    static bool hasTicketsForLevel();
    static void setLevelFinished(bool finished);
    static bool isLevelFinished();
    static PlaysAffordable playableLevels();
    static int boosterCount();
    static void setBoosterCount(int count);

    // Pays the current level; false (nothing paid) without the tickets.
    static bool payLevel();
    // The step that ends a cleared level: the flag cleared, the level raised and an even level's
    // chest granted, all at once; its popup only shows it.
    using Completion = StageMap::Completion;
    static Completion completeLevel();

    static LayerMagicPairStart* create() { return engine::createRef<LayerMagicPairStart>(); }
    bool init() override;

    void refreshDisplay() override;

  private:
    void openHelp() override;
    void openShop() override;
    bool enterStage() override;
    void findTrack();
    void runLevelComplete(int marker);
    void showCompletion(const Completion& done);
    // The bar runs to the percentage, then the follow-up (may be null) runs.
    void barTo(float percent, float seconds, engine::FiniteTimeAction* then);

    engine::ui::LoadingBar* bar_ = nullptr;
    std::array<engine::RefPtr<engine::Timeline>, kLevels> markers_{};
    std::array<engine::Node*, kLevels> markerNodes_{};
    std::array<engine::RefPtr<engine::Timeline>, 4> chests_{};
};

// The event's icon in the home scene's column: the time left, a badge with the boards the tickets
// pay for, and a tap that opens the entry screen on the home scene.
class ItemMagicPairIcon : public EventEntryIcon {
  public:
    static ItemMagicPairIcon* create() { return engine::createRef<ItemMagicPairIcon>(); }
    using EventEntryIcon::init;
    bool init() override;
};
