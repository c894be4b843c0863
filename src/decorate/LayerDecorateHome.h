#pragma once

#include "events/BlockTap.h"

#include <array>
#include <vector>

#include "app/FramedPopup.h"
#include "engine/EventDispatcher.h"
#include "engine/Skeleton.h"
#include "flow/LayerGuide.h"

namespace engine {
class Sprite;
}
namespace engine::ui {
class LoadingBar;
}  // namespace engine::ui

// The decorate-home screen: the picture of the item being uncovered under its board of blocks, the
// tickets, the chapter with its rewards, both rooms' top rewards and the time left, with the ways to
// the help, the chapters, the shop, the merry-moments offer and the room's build screen. A tap on a
// block pays a ticket and breaks it; the rules decide and save what the break gave, and the screen
// shows it. A reward left waiting by an earlier visit is offered again as the screen opens.
class LayerDecorateHome : public FramedPopup, public GuidedScreen {
  public:
    static constexpr int kNameSlot = 186;
    static constexpr const char* kShopNotification = "show_layer_panda_home_shop";

    // The main layer must be rebuilt when the build screen closes: an item was placed.
    static inline bool bReStart = false;

    static LayerDecorateHome* create() { return engine::createRef<LayerDecorateHome>(); }
    bool init() override;
    ~LayerDecorateHome() override;

    void refreshDisplay();
    // Lays out the board of the current item.
    void setUpBoard();
    // A new board after an item was placed, and the screen free again.
    void rebuild();
    void onCountdownTick();
    void onShopRequested();
    // Guide steps chained from the guide's taps.
    void hideChapterPanel();
    void tryButtonGuide();
    void continueGuide(int tag) override;

    bool isBusy() const { return busy_; }
    // The sprite of a block still covered; null once broken.
    engine::Node* blockNode(int block) const;
    engine::Node* board() const { return board_; }
    engine::Sprite* picture() const { return picture_; }
    static GuideStepCounter guideCounter();

  private:
    struct Block {
        engine::Sprite* sprite = nullptr;
        int index = 0;  // row x N + column
        int row = 0;
        int column = 0;
        int variant = 1;
    };
    struct EffectPair {
        engine::SkeletonAnimation* scissor = nullptr;
        engine::SkeletonAnimation* cloth = nullptr;
    };
    void onButton(engine::ui::Widget* widget, int tag) override;
    bool onTouchBegan(engine::Vec2 worldPoint);
    void onTouchEnded();
    void breakSelected(std::size_t selected);
    void showBreakEffect(const Block& block);
    void showBonusCoins(const Block& block, int coins);
    void afterBreak(bool found, bool bonusShown);
    void openItemFound(float delay);
    void showTopRewards();
    void showChapter();
    void showHints(bool visible);
    bool resumeChain();
    void makeEffects();

    std::vector<Block> blocks_;
    std::array<EffectPair, 4> effects_{};
    BlockTap tap_{kShopNotification};
    int chapterShown_ = -1;
    bool busy_ = true;
    engine::Node* group_ = nullptr;
    engine::Node* board_ = nullptr;
    engine::Sprite* picture_ = nullptr;
    engine::Node* tickets_ = nullptr;
    engine::Node* found_ = nullptr;
    engine::ui::LoadingBar* progress_ = nullptr;
    engine::Node* progressLabel_ = nullptr;
    engine::Node* countdown_ = nullptr;
    engine::Node* chapterPanel_ = nullptr;
    engine::Node* buildButton_ = nullptr;
    std::array<engine::Node*, 2> hints_{};
    engine::RefPtr<engine::EventListenerTouchOneByOne> touches_;
};
