#pragma once

#include "app/FramedPopup.h"
#include "play/GameItem.h"

class LayerDreamDash;
namespace engine::ui {
class Text;
}

// The popups of the dice board. Each is made once at a time under its name on the board. The stage
// reward and the board prize are saved as waiting when the roll is decided; their claim pays them on
// the press. The lucky box and the dice gift's claim only show goods already paid.

// Base of the board's popups: the board they belong to, their opening, the loop of their resting
// frames and their closing (frames, then the popup goes).
class DreamDashPopup : public FramedPopup {
  protected:
    bool openOver(LayerDreamDash* board, int layoutSlot, int openTo, const char* sound);
    // `delay` seconds after the opening, frames from..to loop.
    void loopAfterOpening(int from, int to, float delay);
    void closeAfter(int from, int to, float seconds);
    // The title's picture for language 0, else the title text with the id.
    void showTitle(int pictureSlot, int textSlot, int textId);
    engine::ui::Widget* claimButton(int tag);

    LayerDreamDash* board_ = nullptr;
};

// The reward of money stages 1 and 2: gold stars, dice and an item.
class LayerDreamDashStageReward : public DreamDashPopup {
  public:
    static constexpr const char* kName = "ui_dream_dash_stage_reward";
    static LayerDreamDashStageReward* create(LayerDreamDash* board) {
        return engine::createRef<LayerDreamDashStageReward>(board);
    }
    using engine::Node::init;
    bool init(LayerDreamDash* board);

  private:
    void onButton(engine::ui::Widget* widget, int tag) override;
    engine::Node* rewardNode(int k) const;

    engine::RefPtr<engine::Node> glow_;
    GameItem items_[3] = {GameItem::CoinsShown, GameItem::DreamDashDice, GameItem::None};
    int amounts_[3] = {0, 0, 0};
};

// A completed board: its prize counts up, then the gold stars join it; collect pays it and the level
// map takes over.
class LayerDreamDashBoardComplete : public DreamDashPopup {
  public:
    static constexpr const char* kName = "ui_dream_dash_level_complete";
    static LayerDreamDashBoardComplete* create(LayerDreamDash* board) {
        return engine::createRef<LayerDreamDashBoardComplete>(board);
    }
    using engine::Node::init;
    bool init(LayerDreamDash* board);
    bool isCountDone() const { return countDone_; }

  private:
    void onButton(engine::ui::Widget* widget, int tag) override;
    void onCountDone();

    engine::ui::Text* prizeLabel_ = nullptr;
    engine::ui::Text* goldStarLabel_ = nullptr;
    engine::ui::Widget* collect_ = nullptr;
    int total_ = 0;
    int prize_ = 0;
    bool countDone_ = false;
};

// The lucky box opens and its prize, paid already, flies out to its counter.
class LayerDreamDashLuckyBox : public DreamDashPopup {
  public:
    static constexpr const char* kName = "ui_dream_dash_lucky_box";
    static LayerDreamDashLuckyBox* create(LayerDreamDash* board, GameItem item, int amount) {
        return engine::createRef<LayerDreamDashLuckyBox>(board, item, amount);
    }
    using engine::Node::init;
    bool init(LayerDreamDash* board, GameItem item, int amount);

  private:
    void onButton(engine::ui::Widget*, int) override {}
};

// The dice gift: 5 dice after a purchase, else 1 die every two days.
class LayerDreamDashDiceGift : public DreamDashPopup {
  public:
    static constexpr const char* kName = "ui_dream_dash_dice_gift";
    static LayerDreamDashDiceGift* create(LayerDreamDash* board) {
        return engine::createRef<LayerDreamDashDiceGift>(board);
    }
    using engine::Node::init;
    bool init(LayerDreamDash* board);

  private:
    void onButton(engine::ui::Widget* widget, int tag) override;
};

// The rules of the event, opened from the dice board and the level map.
class LayerDreamDashHelp : public DreamDashPopup {
  public:
    static LayerDreamDashHelp* create() { return engine::createRef<LayerDreamDashHelp>(); }
    bool init() override;

  private:
    void onButton(engine::ui::Widget* widget, int tag) override;
};
