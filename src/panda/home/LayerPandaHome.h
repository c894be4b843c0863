#pragma once

#include "events/BlockTap.h"

#include <vector>

#include "app/FramedPopup.h"
#include "engine/EventDispatcher.h"
#include "flow/LayerGuide.h"
#include "panda/home/PandaHomeRules.h"

namespace engine {
class Sprite;
}
namespace engine::ui {
class LoadingBar;
class Text;
}  // namespace engine::ui

// The panda home screen: the current board with its covering blocks over the hidden item, the
// tickets, the chapter's progress and rewards, the cycle's grand reward and the ways to the help, the
// chapters, the shop and the album. A tap on a block pays a ticket and lifts it; what the open gave
// (a coin pop, the item found and everything the find paid) is decided and saved in the tap, and
// the screen and its popups only show it.
class LayerPandaHome : public FramedPopup, public GuidedScreen {
  public:
    static constexpr int kNameSlot = 1196;
    static constexpr const char* kShopNotification = "show_layer_panda_home_shop";

    static LayerPandaHome* create() { return engine::createRef<LayerPandaHome>(); }
    bool init() override;
    ~LayerPandaHome() override;

    // Lays out the current board and ends the busy time.
    void buildBoard();
    void refreshDisplay();
    void refreshTicketCount();
    // The found item's picture flies to the album button, and the album shows its arrival.
    void flyItemToAlbum(const PandaHomeRules::FindOutcome& find);
    void showCollectGuide();
    void continueGuide(int tag) override;

    bool isBusy() const { return busy_; }
    // The sprite of a block still covered on the board; null once lifted.
    engine::Node* blockNode(int block) const;
    static GuideStepCounter guideCounter();

  private:
    struct BlockData {
        engine::Sprite* sprite = nullptr;
        int index = 0;  // row x N + column
        int row = 0;
        int column = 0;
        int kind = 3;  // 3 or 4, the checkerboard's two colours
    };
    void onButton(engine::ui::Widget* widget, int tag) override;
    bool onTouchBegan(engine::Vec2 worldPoint);
    void onTouchEnded();
    void openBlock(std::size_t selected);
    void showOpenEffect(const BlockData& block);
    void showCoinPop(engine::Vec2 worldCentre, int coins);
    void showFind(const PandaHomeRules::FindOutcome& find, float delay);
    void openTicketShop();
    void showChapter();
    void wobbleShopIcon();
    engine::Vec2 blockOrigin(const BlockData& block) const;

    std::vector<BlockData> blocks_;
    BlockTap tap_{kShopNotification};
    int shownChapter_ = -1;
    bool busy_ = true;
    bool finding_ = false;
    engine::Node* group_ = nullptr;
    engine::Node* board_ = nullptr;
    engine::Sprite* picture_ = nullptr;
    engine::ui::Text* tickets_ = nullptr;
    engine::ui::LoadingBar* progress_ = nullptr;
    engine::Node* progressLabel_ = nullptr;
    engine::Node* albumLabel_ = nullptr;
    engine::ui::Widget* albumButton_ = nullptr;
    engine::Node* shopIcon_ = nullptr;
    engine::Node* chapterPanel_ = nullptr;
    engine::RefPtr<engine::EventListenerTouchOneByOne> touches_;
};
