#pragma once

#include <array>

#include "app/FramedPopup.h"
#include "arcade/StageMap.h"
#include "engine/Geometry.h"

namespace engine {
class FiniteTimeAction;
class SkeletonAnimation;
}  // namespace engine
namespace engine::ui {
class Text;
}

// The entry screen of a stage-map event: the framed panel with its close, play, help and shop
// buttons, the ticket count, the stage's cost and its hint, the countdown and the curtain that opens
// on play, and the restart owed after the last stage. The map itself and what a play leads to are
// the event's.
class StageMapScreen : public FramedPopup {
  public:
    ~StageMapScreen() override;

    // Recomputes the map from the saved state and completes a won stage.
    virtual void refreshDisplay() = 0;
    void secondTick(float dt);

  protected:
    enum Tag { kClose = 0, kPlay = 1, kHelp = 2, kShop = 3 };
    static constexpr int kDoneFrame = 40;
    static constexpr float kThird = 1.0f / 3;
    static constexpr float kChestWait = 5.35f;

    struct Spec {
        int layoutSlot = 0;
        const char* tickKey = "";
        const char* curtainSkeleton = "";
        const char* curtainAtlas = "";
        engine::Vec2 curtainOffset{};
        int playText = 0;
        int hintText = 0;
        int titleText = 0;
        int costText = 0;
        // The hint that tickets are short shows only while the play button can be pressed.
        bool hintNeedsPlay = false;
        int (*secondsLeft)() = nullptr;
        int (*ticketCount)() = nullptr;
        int (*ticketCost)() = nullptr;
        bool (*hasTickets)() = nullptr;
        // The restart after the last stage, saved as due with its completion, and its popup.
        bool (*restartDue)() = nullptr;
        engine::Node* (*makeRestart)() = nullptr;
        const char* restartName = "";
    };

    // Builds the panel; the event then finds its map in `panel()` and calls `start`.
    bool initScreen(const Spec& spec);
    void start();
    engine::Node* panel() const { return panel_; }

    void setPlayEnabled(bool enabled);
    // Ends a completion: play can be pressed again.
    engine::FiniteTimeAction* enablePlayAction();
    // The popup of a chest the completion opened and granted; the last stage's chest has the big one.
    void showChestReward(const StageMap::Completion& done);
    // The restart popup, once under its name.
    void offerRestart();
    // A due restart is offered on every opening until answered (once the screen is on its scene);
    // false when none is due or a completion runs.
    bool offerDueRestart();
    bool completing_ = false;

    virtual void openHelp() = 0;
    virtual void openShop() = 0;
    // Pays the stage and leaves for it; false when there is nothing to leave for (nothing paid).
    virtual bool enterStage() = 0;

  private:
    void onButton(engine::ui::Widget* widget, int tag) override;
    void play();
    void handOver();

    Spec spec_;
    engine::Node* panel_ = nullptr;
    std::array<engine::ui::Widget*, 4> buttons_{};
    engine::ui::Text* countdown_ = nullptr;
    engine::ui::Text* tickets_ = nullptr;
    engine::ui::Text* cost_ = nullptr;
    engine::Node* hint_ = nullptr;
    engine::SkeletonAnimation* curtain_ = nullptr;
};
