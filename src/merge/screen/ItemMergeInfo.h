#pragma once

#include <array>
#include <string>

#include "merge/model/MergeItemData.h"
#include "merge/screen/LayerMergeBoard.h"
#include "play/HudItem.h"

// The merge screen's panel about the item selected on the board: what it is, and the actions that
// fit it (its chain or box information, selling it, freeing a bubble with coins or a video, ending a
// producer's wait with rubies). Each action is decided and saved at the tap; flights only show it.
class ItemMergeInfo : public HudItem, public MergeSelectionView {
  public:
    static constexpr int kSubPanels = 7;

    static ItemMergeInfo* create() { return engine::createRef<ItemMergeInfo>(); }

    // Binds the panel node of the merge screen's layout; the panel joins the screen, which is the
    // parent of the popups it opens.
    void bindWidget(engine::Node* panel, engine::Node* mainLayer);
    void setBoard(LayerMergeBoard* board) { board_ = board; }

    void setItem(NodeMergeItem* item, int row, int column) override;
    engine::Node* bubbleButton() const override;
    void refreshDisplay() override;

  private:
    enum SubPanel { kDefault, kBubble, kVideo, kCoinItem, kItem, kChest, kRecharge };
    struct Widgets {
        engine::Node* panel = nullptr;
        engine::Node* name = nullptr;
        engine::Node* detail = nullptr;
        engine::Node* extra = nullptr;
        // The seconds, time left or price beside the button.
        engine::Node* figure = nullptr;
        engine::ui::Widget* button = nullptr;
        engine::Node* buttonText = nullptr;
    };

    void bindSubPanels();
    void onTouch(engine::ui::Widget* button, engine::ui::TouchEventType type) override;
    void onAction(int tag);

    void show(SubPanel which);
    void showChest();
    void showProducer();
    void showBubble();
    void showCoinItem();
    void showItem();
    bool showPutIn();
    // Slot 58 counts today's bubble videos: a new day starts it at 0.
    static int bubbleVideosToday();

    std::string nameLine() const;
    std::string nextLevelLine() const;
    bool belowTop() const;
    // Coins to free a bubble, rubies to end a wait: what the panel shows and charges.
    int bubblePrice() const;
    int speedUpPrice() const;

    void openInfo();
    void sell();
    void buyBubble();
    void watchVideo();
    void speedUp();

    std::array<Widgets, kSubPanels> panels_{};
    std::array<engine::Node*, 2> needCells_{};
    engine::ui::Widget* infoButton_ = nullptr;
    engine::Node* mainLayer_ = nullptr;
    LayerMergeBoard* board_ = nullptr;
    NodeMergeItem* item_ = nullptr;
    int row_ = LayerMergeBoard::kSelectionNone;
    int column_ = LayerMergeBoard::kSelectionNone;
};
