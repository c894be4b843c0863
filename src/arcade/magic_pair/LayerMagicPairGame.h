#pragma once

#include <array>
#include <vector>

#include "app/FramedPopup.h"
#include "engine/Ref.h"
#include "engine/Timeline.h"
#include "engine/ui/Widget.h"

namespace engine {
class Sprite;
}
namespace engine::ui {
class Text;
}

class LayerMagicPairGame;

// One tile of the board: an invisible node that drives a slot of the level's layout, turning it with
// the tile's timeline, showing its picture and taking the slot button's touches.
class ItemMagicPairTile : public engine::Node {
  public:
    static constexpr int kPictures = 15;

    static ItemMagicPairTile* create() { return engine::createRef<ItemMagicPairTile>(); }
    ~ItemMagicPairTile() override;
    void bindWidget(engine::Node* slot, LayerMagicPairGame* board);
    void refreshDisplay();
    void show();
    void turnFaceUp();
    void turnFaceDown();
    // The slot jumps out to the side (+1 right, -1 left) and goes; it takes no more touches.
    void remove(int direction);

    int picture = -1;
    bool faceUp = false;
    engine::Node* slot() const { return slot_.get(); }
    engine::ui::Widget* button() const { return button_; }

  private:
    void play(int from, int to, bool faceUpAfter);
    void onTouch(engine::ui::TouchEventType type);
    void releaseButton();

    // Kept while the tile lives, so that its button can be let go of.
    engine::RefPtr<engine::Node> slot_;
    engine::RefPtr<engine::Timeline> timeline_;
    engine::ui::Widget* button_ = nullptr;
    engine::Sprite* sprite_ = nullptr;
    LayerMagicPairGame* board_ = nullptr;
};

// The pairs board of one magic pair level: tiles dealt face down, turned two at a time for a move,
// removed in pairs. Out of moves, the player buys three more or gives up; a booster turns a pair by
// itself. Clearing the board finishes the level.
class LayerMagicPairGame : public FramedPopup {
  public:
    static constexpr int kNameSlot = 4427;
    static constexpr int kMovesPrice = 5000;
    static constexpr int kBoosterPrice = 3000;

    static LayerMagicPairGame* create() { return engine::createRef<LayerMagicPairGame>(); }
    // False also for a level layout without tiles or with an odd number of them.
    bool init() override;

    static int boosterCount();
    static int movesForLevel();

    void onTileTapped(ItemMagicPairTile* tile);
    void checkPair(bool consumeMove);
    void useBooster();
    void refreshDisplay();

    bool locked() const { return locked_; }
    int movesLeft() const { return movesLeft_; }
    const std::vector<engine::RefPtr<ItemMagicPairTile>>& tiles() const { return tiles_; }

  private:
    enum Tag { kLeave = 0, kGiveUp = 1, kBuyMoves = 2, kBooster = 3, kShop = 4 };

    void findWidgets();
    bool deal(engine::Node* levelLayout);
    void onButton(engine::ui::Widget* button, int tag) override;
    void buyMoves();
    void pressBooster(engine::ui::Widget* button);
    void afterMatch();
    void boardCleared();
    void openShop();
    void showBoosters();
    void pickBoosterPair();
    void dropTile(ItemMagicPairTile* tile);

    std::vector<engine::RefPtr<ItemMagicPairTile>> tiles_;
    engine::RefPtr<ItemMagicPairTile> firstTile_;
    engine::RefPtr<ItemMagicPairTile> secondTile_;
    int movesLeft_ = 0;
    bool locked_ = false;
    // A pair is turned up and waits for its check; the booster waits for it too.
    bool checkPending_ = false;

    engine::Node* panel_ = nullptr;
    engine::Node* clearedOverlay_ = nullptr;
    std::array<engine::ui::Widget*, 5> buttons_{};
    engine::ui::Text* moves_ = nullptr;
    engine::Node* boosterBadge_ = nullptr;
    engine::Node* boosterPrice_ = nullptr;
};
