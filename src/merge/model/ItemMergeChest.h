#pragma once

#include "play/HudItem.h"

class LayerMergeBoard;

// The merge chests and tickets: the saved chest counts of the four kinds and the banked tickets,
// the turning of tickets into kind-0 chests, and the chest buttons of the merge screen (stacked in
// one place, one kind visible at a time). A chest is spent when it is opened; the opening and the
// flying chest only show what is already saved.
class ItemMergeChest : public HudItem {
  public:
    static ItemMergeChest* create() { return engine::createRef<ItemMergeChest>(); }
    static constexpr int kKinds = 4;
    static constexpr int kTicketsPerChest = 15;

    // Cleared by every change of a chest count; the daily chest cell sets it when it shows.
    static bool updatePending;

    static int count(int kind);
    // Never below 0; posts "daily_merge_reward_chest_times_change", then "merge_chest_changed".
    static void addChests(int delta, int kind);
    // A new season's counts: 2 of kind 0, none of the others.
    static void reset();

    static int ticket();
    static void addTickets(int n);
    // Turns every 15 banked tickets into a kind-0 chest, at once and saved, and keeps the rest; the
    // number of chests made, which the chest flight only shows.
    static int ticketsToChests();

    // Binds the button of the kind to the layout node; the kind-0 button also turns the banked
    // tickets into chests and flies them in.
    void bindNode(engine::Node* node, engine::Node* parent, int kind);
    void setBoard(LayerMergeBoard* board) { board_ = board; }
    void refreshDisplay() override;
    int kind() const { return kind_; }
    // Whether an opening is running (the button takes no tap until it ends).
    bool opening() const { return opening_; }

  private:
    void onTouch(engine::ui::Widget* button, engine::ui::TouchEventType type) override;
    void open();
    void spawnProducers();
    void flyTicketChests(int chests);

    int kind_ = 0;
    bool opening_ = false;
    engine::ui::Widget* button_ = nullptr;
    engine::Node* label_ = nullptr;
    LayerMergeBoard* board_ = nullptr;
};
