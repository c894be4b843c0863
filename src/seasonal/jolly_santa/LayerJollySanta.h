#pragma once

#include <array>
#include <vector>

#include "engine/EventDispatcher.h"
#include "engine/Ref.h"
#include "engine/Scene.h"
#include "engine/Skeleton.h"
#include "engine/Timeline.h"
#include "engine/ui/Widget.h"
#include "flow/LayerGuide.h"
#include "seasonal/jolly_santa/JollySantaState.h"

namespace engine {
class Sprite;
}
namespace engine::ui {
class LoadingBar;
class Text;
}  // namespace engine::ui

// Jolly Santa's screen and its tower game: blocks slide in one after another and a tap makes the
// panda jump so that it lands on the arriving block, which becomes the new top of the tower. The game
// steps on a fixed 0.009 s interval. Each landing's bonus and gift, and each run's end, is saved as it
// happens; the popups of the event stand beside the screen and find it by its name.
class LayerJollySanta : public engine::Layer, public GuidedScreen {
  public:
    static constexpr int kNameSlot = 1753;
    static constexpr int kCongratsSlot = 2868;
    static constexpr int kHelpSlot = 2869;
    static constexpr int kPopupSlot = 2870;
    static constexpr int kInfoSlot = 2939;
    static constexpr int kBlocks = 31;
    static constexpr float kStep = 0.009f;
    static constexpr float kBlockRise = 65;
    static constexpr float kTowerY = 170;
    static constexpr float kLandingY = 295;
    static constexpr float kBlockSeconds = 2;
    static constexpr float kBlockGap = 1.5f;
    static constexpr float kGuideAfter = 1.6f;
    static constexpr float kOpenSeconds = 50.0f / 60;

    enum Button : int { Close = 0, Help = 1, Shop = 2, Start = 3, Tip = 9 };
    enum Runners : int { Launch = 0, Stop = 1, Pause = 2, Resume = 3 };
    enum Animation : int { Stand = 0, Jump = 1, Land = 2, Fail = 3, FailDown = 4, Miss = 5 };

    static LayerJollySanta* create() { return engine::createRef<LayerJollySanta>(); }
    // The open screen among the node's siblings (or children, for a scene), or null.
    static LayerJollySanta* find(engine::Node* node);
    bool init() override;
    ~LayerJollySanta() override;

    void continueGuide(int tag) override;
    void controlRunners(int mode);
    // The jump, on a tap while blocks are coming.
    void onTouchEnded();
    void refreshDisplay();
    void refreshAll();
    void layoutTower();
    void refreshGiftProgress();
    // The level bar's step of a pack claimed (saved already), and its level reward when it was the
    // third claim.
    void showLevelBarStep(const SantaPackClaim& claim);
    // The shop's door closes (its end is saved already) and counts down.
    void startDoor();
    void openDoor();
    // The gifts reached since `from` open, and the pack they unlock is shown.
    void revealNewGift(int from);
    // A new tower was saved: the screen redraws from its state.
    void roundRestarted();
    // Product 72 was granted while the screen is open.
    void onPackClaimed(const SantaPackClaim& claim);

    bool isBusy() const { return busy_; }
    bool isRunning() const { return running_; }
    bool isJumping() const { return jumping_; }
    int shownHeight() const { return height_; }
    engine::Node* root() const { return root_; }
    engine::SkeletonAnimation* panda() const { return panda_; }
    engine::Sprite* block(int i) const;
    engine::Node* tower() const { return tower_; }
    engine::ui::Widget* button(Button b) const;
    engine::Node* doorCountdown() const { return countdown_; }

  private:
    void findNodes();
    void wire(engine::ui::Widget* widget, int tag);
    void onButton(engine::ui::Widget* widget, int tag);
    void step(float dt);
    void testBlock();
    void land(engine::Sprite* block);
    void fall();
    void finishLanding();
    void startRun();
    void setAnimation(int type);
    void celebrateGift();
    void showPackPanel(int pack);
    void showShopTip();
    void updateDoorCountdown();
    void openCongrats();
    void showGuide(EventGuide guide, engine::Node* target);
    void hideTapHints();
    void closeLayer();

    engine::Node* root_ = nullptr;
    engine::RefPtr<engine::Timeline> timeline_;
    engine::RefPtr<engine::Timeline> holderTimeline_;
    engine::RefPtr<engine::Timeline> badgeTimeline_;
    engine::RefPtr<engine::Timeline> markerTimeline_;
    engine::RefPtr<engine::Timeline> hintTimeline_;
    engine::RefPtr<engine::Timeline> doorTimeline_;
    std::array<engine::RefPtr<engine::Timeline>, JollySantaState::kGifts> giftTimelines_{};
    std::array<engine::Node*, JollySantaState::kGifts> giftBoxes_{};
    std::array<engine::Node*, JollySantaState::kGifts> badges_{};
    std::array<engine::Node*, JollySantaState::kPacks> previews_{};
    std::array<engine::Node*, 2> levelMarkers_{};
    std::vector<engine::Sprite*> blocks_;
    engine::Node* tower_ = nullptr;
    engine::Node* marker_ = nullptr;
    engine::Node* pandaHolder_ = nullptr;
    engine::SkeletonAnimation* panda_ = nullptr;
    engine::Node* startHolder_ = nullptr;
    engine::ui::Widget* startButton_ = nullptr;
    engine::ui::Widget* closeButton_ = nullptr;
    engine::ui::Widget* shopButton_ = nullptr;
    engine::ui::Widget* tipButton_ = nullptr;
    engine::Node* shopBox_ = nullptr;
    engine::ui::Text* ticketLabel_ = nullptr;
    engine::ui::LoadingBar* levelBar_ = nullptr;
    engine::ui::LoadingBar* towerBar_ = nullptr;
    engine::Node* tapHint_ = nullptr;
    engine::Node* guideTarget_ = nullptr;
    engine::Node* introHint_ = nullptr;
    engine::Node* countdown_ = nullptr;
    engine::ui::Text* countdownLabel_ = nullptr;
    engine::Node* decoration_ = nullptr;
    engine::Node* sessionHolder_ = nullptr;
    engine::RefPtr<engine::EventListenerTouchOneByOne> listener_;

    bool busy_ = true;
    bool running_ = false;
    bool jumping_ = false;
    float jumpTimer_ = 0;
    float guideCounter_ = 0;
    bool introShown_ = false;
    bool packPanelOpen_ = false;
    bool tipOpen_ = false;
    bool doorRunning_ = false;
    int height_ = 0;
    int gifts_ = 0;
};
