#pragma once

#include <functional>
#include <string>

#include "app/FramedPopup.h"
#include "app/PurchaseRegistry.h"
#include "dice/WonLevelStars.h"
#include "events/LayerEventWinPanel.h"

inline constexpr const char* kJigsawTable = "table_level_flower_sale.csv";

// The popups of the jigsaw board. They lie on the home scene beside the board, which shows its die
// flat while one is open; each brings the 3D die back once it has gone.
class JigsawPopup : public FramedPopup {
  protected:
    // The popup's panel: the layout's "group/popup".
    engine::Node* panel() const;
    void setRow(const std::string& path, int row, int wrap = 0) const;
    // Closes on the frames, then posts "show_3d_dice" and runs `then` (the popup is gone by then).
    void closeToBoard(int from, int to, std::function<void()> then = {});
};

// What a roll paid, offered until claimed: a piece sets one on the board, anything else flies to its
// counter. Claiming pays and clears the saved reward in one step; with the dice spent the shop follows.
class LayerJigsawReward : public JigsawPopup {
  public:
    static constexpr const char* kName = "LayerJigsawReward";
    static LayerJigsawReward* create() { return engine::createRef<LayerJigsawReward>(); }
    bool init() override;

  private:
    void onButton(engine::ui::Widget* widget, int tag) override;
};

// The first piece face after all 16 pieces: a notice that pays 2000 coins instead.
class LayerJigsawConvert : public JigsawPopup {
  public:
    static constexpr const char* kName = "LayerJigsawConvert";
    static LayerJigsawConvert* create() { return engine::createRef<LayerJigsawConvert>(); }
    bool init() override;

  private:
    void onButton(engine::ui::Widget* widget, int tag) override;
};

// Three packs, each asked of the Java side by its message (86 + pack); the road grants them.
class LayerJigsawShop : public JigsawPopup {
  public:
    static constexpr int kNameSlot = 2778;
    static LayerJigsawShop* create() { return engine::createRef<LayerJigsawShop>(); }
    // Opens the shop on the parent unless it is open there already.
    static void open(engine::Node* parent);
    bool init() override;

  private:
    void onButton(engine::ui::Widget* widget, int tag) override;
};

// Shows the pack just bought; the purchase road granted it before the popup was made.
class LayerJigsawComplete : public JigsawPopup {
  public:
    static constexpr const char* kName = "LayerJigsawComplete";
    static constexpr int kFirstProduct = 37;
    static constexpr int kPacks = 3;
    // The message of the pack shown, 87..89.
    static inline int buyIndex = 87;
    static LayerJigsawComplete* create() { return engine::createRef<LayerJigsawComplete>(); }
    bool init() override;
    // The road's handler of products 37..39: grants the pack, redraws an open board and shows it.
    static void onPackBought(engine::Node* scene, const Purchase& purchase);

  private:
    void onButton(engine::ui::Widget* widget, int tag) override;
};

class LayerJigsawHelp : public JigsawPopup {
  public:
    static constexpr const char* kName = "LayerJigsawHelp";
    static LayerJigsawHelp* create() { return engine::createRef<LayerJigsawHelp>(); }
    bool init() override;

  private:
    void onButton(engine::ui::Widget* widget, int tag) override;
};

// The jigsaw panel of the level-won dialog: the level's stars as tickets, once per win, and the bar
// towards the next 10.
class LayerJigsawWin : public LayerEventWinPanel {
  public:
    static LayerJigsawWin* create() { return engine::createRef<LayerJigsawWin>(); }
    bool init() override;
    static WonLevelStars& stars();
};
