#pragma once

#include <array>

#include "play/HudItem.h"

namespace engine {
class Sprite;
}

// The streak row of the level HUD: one picture per card played from the table in a row. A full row
// pays its reward (100 coins, an extra stock card or an extra wild card) and, after a pause of 1 s,
// a new row of 4, 5 or 6 slots begins; the kinds follow the rows paid since the level began.
class ItemStreaks : public HudItem {
  public:
    static constexpr int kSlots = 6;
    enum RewardKind { kCoins = 0, kExtraCard = 1, kExtraWild = 2 };

    static ItemStreaks* create() { return engine::createRef<ItemStreaks>(); }

    // In group 3: the background (slot 712), the slots (slot 517's name and 1..6, each with a
    // picture 650 and a frame 715) and the reward icon (326 > 98).
    void bindWidget(engine::Node* widget, engine::Node* parent);
    void refreshDisplay() override;

    // One step for a card played from the table; true when a 6-slot row has one step left.
    bool advance(int cardType);
    // Undo of a table card.
    void stepBack();
    // The stock dealt a card: the row empties, its kind stays.
    void clear();
    // A fresh row whose kind follows the rows paid.
    void newRow();
    // A restart of the level: no row paid yet, a fresh row, any pending reward pause dropped.
    void reset();
    void show();
    void hide();

    int rowsDone() const { return rowsDone_; }
    int progress() const { return progress_; }
    int length() const { return length_; }
    int rewardKind() const { return rewardKind_; }
    int slotType(int slot) const { return slotTypes_.at(slot); }

  private:
    struct Slot {
        engine::Node* slot = nullptr;
        engine::Sprite* picture = nullptr;
        engine::Node* frame = nullptr;
    };

    void chooseKind();
    void grantRowReward();
    void startNextRow();
    void showSlotPicture(const Slot& slot, int type) const;

    int rowsDone_ = 0;
    int progress_ = 0;
    int length_ = 5;
    int rewardKind_ = kExtraCard;
    std::array<int, kSlots> slotTypes_{};
    int slotSpacing_ = 0;
    engine::Size backSize_;
    std::array<Slot, kSlots> slots_{};
    engine::Node* background_ = nullptr;
    engine::Sprite* rewardIcon_ = nullptr;
};
