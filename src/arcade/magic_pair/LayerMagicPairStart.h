#pragma once

#include <array>
#include <vector>

#include "app/FramedPopup.h"
#include "arcade/StageMap.h"
#include "engine/Ref.h"
#include "engine/Timeline.h"
#include "events/EventEntryIcon.h"
#include "events/EventState.h"
#include "play/HudLinks.h"

namespace engine {
class FiniteTimeAction;
class SkeletonAnimation;
}  // namespace engine
namespace engine::ui {
class LoadingBar;
class Text;
}  // namespace engine::ui

// Magic pair: eight levels of pairs boards, each bought with tickets; levels 2, 4, 6 and 8 open a
// chest, and after level 8 the event starts again at level 1. The state is static and saved; this
// layer is the event's entry screen, where a level is paid and a cleared one is celebrated.
class LayerMagicPairStart : public FramedPopup {
  public:
    static constexpr int kLevels = 8;
    static constexpr int kWindow = 172800;
    static constexpr int kNameSlot = 4408;

    static int secondsLeft();
    static bool canAutoShow();
    static void markShown();
    static void resetData();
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
    ~LayerMagicPairStart() override;

    void refreshDisplay();
    void secondTick(float dt);

  private:
    void onButton(engine::ui::Widget* widget, int tag) override;
    void findTrack();
    void play();
    void openBoard();
    void runLevelComplete(int marker);
    void showCompletion(const Completion& done);
    void showChest(const Completion& done);
    void setPlayEnabled(bool enabled);
    engine::FiniteTimeAction* enablePlayAction();
    // The bar runs to the percentage, then the follow-up (may be null) runs.
    void barTo(float percent, float seconds, engine::FiniteTimeAction* then);

    engine::Node* panel_ = nullptr;
    std::array<engine::ui::Widget*, 4> buttons_{};
    engine::ui::Text* countdown_ = nullptr;
    engine::ui::Text* tickets_ = nullptr;
    engine::ui::Text* cost_ = nullptr;
    engine::Node* hint_ = nullptr;
    engine::SkeletonAnimation* curtain_ = nullptr;
    engine::ui::LoadingBar* bar_ = nullptr;
    std::array<engine::RefPtr<engine::Timeline>, kLevels> markers_{};
    std::array<engine::Node*, kLevels> markerNodes_{};
    std::array<engine::RefPtr<engine::Timeline>, 4> chests_{};
    bool completing_ = false;
};

// The event's icon in the home scene's column: the time left, a badge with the boards the tickets
// pay for, and a tap that opens the entry screen on the home scene.
class ItemMagicPairIcon : public EventEntryIcon {
  public:
    static ItemMagicPairIcon* create() { return engine::createRef<ItemMagicPairIcon>(); }
    using EventEntryIcon::init;
    bool init() override;
};
