#pragma once

#include "app/FramedPopup.h"
#include "app/PurchaseRegistry.h"

namespace engine::ui {
class LoadingBar;
class Text;
}  // namespace engine::ui

// The maze's paid goods and its help. The shops only ask the Java side for a product; the purchase
// road grants what was bought when it is dispatched, and the complete popups only show it.

// Four packs of maze tickets with coins and boosters.
class LayerPandaMazeGhostlyGoods : public FramedPopup {
  public:
    static constexpr const char* kChildName = "LayerPandaMazeGhostlyGoods";
    static LayerPandaMazeGhostlyGoods* create() { return engine::createRef<LayerPandaMazeGhostlyGoods>(); }
    bool init() override;

  private:
    void onButton(engine::ui::Widget* widget, int tag) override;
};

// The bought pack, flying out of its cells.
class LayerPandaMazeGhostlyGoodsComplete : public FramedPopup {
  public:
    static constexpr const char* kChildName = "LayerPandaMazeGhostlyGoodsComplete";
    // The pack the purchase road granted last, 0..3.
    static inline int buyIndex = 0;

    static LayerPandaMazeGhostlyGoodsComplete* create() {
        return engine::createRef<LayerPandaMazeGhostlyGoodsComplete>();
    }
    bool init() override;
    // The purchase road's handler of products 66..69: grants the pack, shows this popup and
    // redraws the maze.
    static void onPackBought(engine::Node* scene, const Purchase& purchase);

  private:
    void onButton(engine::ui::Widget* widget, int tag) override;
    std::vector<engine::Node*> holders_;
};

// How full the pumpkin stash is, and its offer from six pumpkins on.
class LayerPandaMazePumpkinStash : public FramedPopup {
  public:
    static LayerPandaMazePumpkinStash* create() { return engine::createRef<LayerPandaMazePumpkinStash>(); }
    bool init() override;
    void refreshDisplay();

  private:
    void onButton(engine::ui::Widget* widget, int tag) override;
    engine::ui::LoadingBar* bar_ = nullptr;
    engine::Node* marker_ = nullptr;
    engine::ui::Widget* buy_ = nullptr;
};

// The bought stash's contents, flying out.
class LayerPandaMazePumpkinStashComplete : public FramedPopup {
  public:
    static constexpr const char* kChildName = "LayerPandaMazePumpkinStashComplete";
    static LayerPandaMazePumpkinStashComplete* create() {
        return engine::createRef<LayerPandaMazePumpkinStashComplete>();
    }
    bool init() override;
    // The purchase road's handler of products 70 and 71: grants the stash's contents, takes a
    // pumpkin out of it, shows this popup and redraws the stash and the maze.
    static void onStashBought(engine::Node* scene, const Purchase& purchase);

  private:
    void onButton(engine::ui::Widget* widget, int tag) override;
};

// Three lines on how the maze is played.
class LayerPandaMazeHelp : public FramedPopup {
  public:
    static constexpr const char* kChildName = "LayerPandaMazeHelp";
    static LayerPandaMazeHelp* create() { return engine::createRef<LayerPandaMazeHelp>(); }
    bool init() override;

  private:
    void onButton(engine::ui::Widget* widget, int tag) override;
};

// The stash's price label and product by its fill: none below six pumpkins.
struct StashOffer {
    const char* price;
    int product;
};
StashOffer stashOffer(int fill);
