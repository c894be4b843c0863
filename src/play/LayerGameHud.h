#pragma once

#include <array>

#include "engine/Ref.h"
#include "engine/Scene.h"
#include "engine/Timeline.h"
#include "play/HudLinks.h"
#include "play/TableHud.h"

class HudTable;
class CoinCounter;
class ItemAddFiveButton;
class ItemDeskKeys;
class ItemLevelCoin100Per;
class ItemLevelScore;
class ItemQuitLevelButton;
class ItemStreaks;
class ItemUndoButton;
class ItemWildButton;

// The buttons and counters drawn over the card table of a level: it binds the HUD items, the coin
// counter, the score bar, the desk-key counter and the running events' ticket counters, stacks the
// ticket icons in one column, opens the settings popup, and answers the table's calls.
class LayerGameHud : public engine::Layer, public TableHud {
  public:
    static LayerGameHud* create(HudTable* table) { return engine::createRef<LayerGameHud>(table); }
    using engine::Layer::init;
    LayerGameHud();
    bool init(HudTable* table);
    ~LayerGameHud() override;

    // At levels 1 and 2 the streak row and the wild-card item stay hidden.
    void refreshDisplay();
    // The visible ticket icons, in the fixed order, at x = 1220 from y = 575 down in steps of 75.
    void arrangeRightIcons();

    HudTable* table() const { return table_; }
    engine::Node* root() const { return root_.get(); }
    bool isInputForbidden() const;
    int level() const { return level_; }

    ItemStreaks* streaks() const { return streaks_.get(); }
    ItemUndoButton* undoButton() const { return undo_.get(); }
    ItemAddFiveButton* addFiveButton() const { return addFive_.get(); }
    ItemWildButton* wildButton() const { return wild_.get(); }
    ItemQuitLevelButton* quitButton() const { return quit_.get(); }
    ItemDeskKeys* deskKeys() const { return deskKeys_.get(); }
    CoinCounter* coinCounter() const { return coins_.get(); }
    HudTicketCounter* ticketCounter(EventTicket event) const;

    // TableHud
    bool advanceStreak(int cardType) override;
    void stepBackStreak() override;
    void clearStreak() override;
    void setUndoButtonVisible(bool visible) override;
    void setAddFiveAndQuitVisible(bool visible) override;
    void jumpWildButton() override;
    void showDeskKeys(bool show) override;
    void setDeskKeyCount(int keys) override;
    engine::Vec2 deskKeyTarget() const override;
    void showAddCoinsEffect(int coins, engine::Vec2 fromWorld) override;
    void flyTickets(EventTicket event, int count, engine::Vec2 fromWorld) override;
    bool questCountsCard(int type, int number) override;
    // For a restart: the streak row, the score bar, the undo, +5 and quit buttons, the extra-cards
    // offer and the per-level ticket counts.
    void reset() override;

  private:
    void bindBottomGroup(engine::Node* group);
    void bindTopGroup(engine::Node* group);
    void bindTicketCounters(engine::Node* group);
    void onTouch(engine::Ref* sender, engine::ui::TouchEventType type);
    void refreshButtons();

    HudTable* table_ = nullptr;
    int level_ = 0;
    engine::RefPtr<engine::Node> root_;
    engine::RefPtr<engine::Timeline> timeline_;
    engine::RefPtr<ItemQuitLevelButton> quit_;
    engine::RefPtr<CoinCounter> coins_;
    engine::RefPtr<ItemAddFiveButton> addFive_;
    engine::RefPtr<ItemLevelScore> score_;
    engine::RefPtr<ItemDeskKeys> deskKeys_;
    engine::RefPtr<ItemUndoButton> undo_;
    engine::RefPtr<ItemStreaks> streaks_;
    engine::RefPtr<ItemWildButton> wild_;
    engine::RefPtr<ItemLevelCoin100Per> coinBonus_;
    std::array<engine::RefPtr<HudTicketCounter>, kEventTicketKinds> tickets_;
    engine::RefPtr<engine::ui::Widget> settings_;
};
