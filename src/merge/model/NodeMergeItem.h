#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/Node.h"
#include "engine/Sprite.h"
#include "merge/model/MergeItemData.h"

class LayerMergeBoard;

// What a producer keeps wherever its item goes (board cell, storage slot, information panel).
struct MergeProductionState {
    int birthsLeft = 0;
    int rechargeEndTime = 0;
    bool putInFlag = false;
    std::array<int, 2> putInCounts{};
};

// One bubble: the cell it sits on and the game-clock time it bursts.
struct MergeBubbleRecord {
    int x = 0;
    int y = 0;
    int endTime = 0;
};

// The node of one board cell: an empty cell is kind 0. It shows its item, hands drags and drops to
// the board, and owns the item's production state. The statics are the fixed catalogue every merge
// screen reads (it follows the season variant and, for the chains in play, the build progress), and
// the bubble timers with their saved form "merge_bubbles".
class NodeMergeItem : public engine::Node {
  public:
    static constexpr int kCoinKind = 22;
    static constexpr int kPutInKind = 13;
    static constexpr int kBubbleSeconds = 60;
    static constexpr int kTouchHalf = 40;

    static NodeMergeItem* create() { return engine::createRef<NodeMergeItem>(); }
    ~NodeMergeItem() override;
    bool init() override;

    void initWith(MergeItemType type, int level, int x, int y, LayerMergeBoard* board);
    // Sets the item and a producer's starting state; a kind without a producer keeps the values.
    void setItem(MergeItemType type, int level, bool redraw);
    void refresh();
    // Shows whether the item builds or upgrades a piece.
    void updateBuildMarks();
    // Empties the cell: no item, no production state, no put-in progress.
    void clear();
    // One tap on a producer: what it makes (none when not ready or still waiting for its put-in).
    MergeItemData produce();
    void finishRecharge();
    // The merge step on the target item; false when it can rise no further.
    bool upgradeInPlace();
    bool tryPutIn(MergeItemType type, int level, bool doIt);
    void setBubble(bool on, bool record, int seconds);
    void popBubble();
    void showHighlight();
    void hideHighlight();
    void returnToCell();
    void pulse();

    MergeItemType type() const { return type_; }
    int level() const { return level_; }
    MergeItemData item() const { return {type_, level_}; }
    bool empty() const { return type_ == 0; }
    int cellX() const { return cellX_; }
    int cellY() const { return cellY_; }
    bool bubbled() const { return bubbled_; }
    bool producerActive() const { return producerActive_; }
    void setProducerActive(bool active) { producerActive_ = active; }
    const MergeProducerData* producer() const { return producerData_; }
    const MergeProductionState& production() const { return production_; }
    void setProduction(const MergeProductionState& state) { production_ = state; }
    // Looks the producer record up again for the item now held, keeping the production values.
    void lookUpProducer();
    bool isTopWild() const;
    int wildRank() const;

    int skipRechargeRubies() const;
    int rechargePercentLeft() const;
    int rechargeSecondsLeft() const;
    int putInSlotCount() const;
    bool putInIncomplete() const;
    bool needsPutIn() const;

    // The sprite-frame name; "and/healthy/null.png" for no item or a kind without a picture.
    static std::string pictureName(MergeItemType type, int level);
    // The kind's display name in the current language.
    static std::string displayName(MergeItemType type);
    // The highest level of the kind; 0 for a kind outside the catalogue.
    static int maxLevel(MergeItemType type);
    static bool isValidItem(MergeItemType type, int level);

    static const MergeProducerData* producerData(MergeItemType type, int level);
    static const MergeDropTable* dropTable(MergeItemType type, int level);
    static const MergePutInData* putInData(MergeItemType type, int level);
    static bool isBubbleItem(MergeItemType type, int level);
    // Whether an item of the kind, at the top of its chain, may turn into another chain.
    static bool canCrossUp(MergeItemType type);

    // The chains the player has opened by building.
    static int chainsInPlay();
    // Random market and order items are drawn from kinds 1..itemTypeRange().
    static int itemTypeRange();

    // The merge item a reward item stands for; none for any other item.
    static MergeItemData mergeItemForGameItem(int gameItem);

    // Coins a coin item pays, by level; 0 outside levels 1..6.
    static int coinValue(int level);
    // Coin prices by item level (0..16; 0 outside).
    static int sellValue(int level);
    static int buyPrice(int level);

    static bool isWildItem(MergeItemType type, int level);
    // The bubble timers shared by every cell.
    static std::vector<MergeBubbleRecord> bubblesEndTime;
    static void loadBubbles();
    static void saveBubbles();
    static void addBubbleRecord(int x, int y, int seconds);
    // Seconds left of the cell's bubble when 0..60, else 0.
    static int bubbleSecondsLeft(int x, int y);
    static void moveBubbleRecord(int fromX, int fromY, int toX, int toY);
    static void removeExpiredBubbles();
    static const MergeBubbleRecord* bubbleRecord(int x, int y);

  private:
    void setUpProduction();
    void updateProducerMarks();
    void updatePutInCell();
    void updateCooling();
    void setMark(const std::string& name, const std::string& frame, bool shown);
    bool expireBubble();
    static void removeBubbleRecord(int x, int y);

    MergeItemType type_ = 0;
    int level_ = 0;
    int cellX_ = 0;
    int cellY_ = 0;
    bool producerActive_ = false;
    bool bubbled_ = false;
    const MergeProducerData* producerData_ = nullptr;
    MergeProductionState production_;
    engine::Vec2 touchStart_;
    engine::Sprite* picture_ = nullptr;
    engine::Node* bubbleNode_ = nullptr;
    LayerMergeBoard* board_ = nullptr;
};
