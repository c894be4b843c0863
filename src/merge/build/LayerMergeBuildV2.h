#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "app/FramedPopup.h"
#include "merge/build/MergeBuildStorageLinks.h"
#include "merge/model/MergeItemData.h"

class ItemMergeBuildV2Slot;
class ItemMergeBuildPlane;
class NodeMergeBuildList;

// One build piece of the island map: one item of a kind and level builds it.
struct MergeBuildItem {
    engine::Node* node = nullptr;
    ItemMergeBuildV2Slot* slot = nullptr;
    std::string name;
    bool built = false;
    MergeItemType type = 0;
    int level = 0;
};

// One upgrade piece: it stands on a built piece of its stage and takes two kinds of items, each in a
// count; once built it carries a plane.
struct MergeBuildUpgrageItem {
    engine::Node* node = nullptr;
    ItemMergeBuildV2Slot* slot = nullptr;
    ItemMergeBuildPlane* plane = nullptr;
    std::string name;
    bool built = false;
    int baseType = 0;
    int baseLevel = 0;
    bool baseBuilt = false;
    int countA = 0;
    int countB = 0;
    int typeA = 0;
    int typeB = 0;
    int levelA = 0;
    int levelB = 0;
};

// The island map of the variant-1 seasons: five islands, built in order, each of build pieces paid
// for with one merge item and upgrade pieces paid for with two kinds; a built piece sends boss drops,
// a built upgrade carries a plane that pays plane points. The statics are the map's rules over
// "merge_build_finishedv2" and the merge config slots 63..119; the layer shows and plays it.
class LayerMergeBuildV2 : public FramedPopup {
  public:
    static constexpr int kStages = 5;
    static constexpr int kLastStage = kStages - 1;
    static constexpr int kNameSlot = 4824;
    static constexpr int kSlotsPerStage = 30;
    static constexpr int kBossDrops = 20;
    static constexpr int kPlaneCooling = 14400;
    static constexpr const char* kFlagsKey = "merge_build_finishedv2";
    static constexpr std::array<int, kStages> counts = {11, 15, 18, 21, 20};
    static constexpr std::array<int, kStages> rewardCoins = {30000, 100000, 500000, 1000000, 1500000};

    // The pieces of each stage in their stored order (the flags and the ready tasks walk it).
    static const std::array<std::vector<std::string>, kStages>& buildPicNames();
    // The parsed name; false (and zeros) when it is no piece's name.
    static bool parseBuildName(const std::string& name, MergeBuildItem& item);
    static bool parseUpgradeName(const std::string& name, MergeBuildUpgrageItem& item);
    static bool isUpgradeName(const std::string& name) { return name.find('a') != std::string::npos; }

    // The built flags per stage: build pieces first, then upgrade pieces, each in table order.
    static std::vector<std::vector<bool>> finished;
    static void loadFinished();
    static void saveFinished();
    static void reset();

    // The current stage, 0..4 (a damaged slot reads as the nearest stage).
    static int stage();
    static void setStage(int stage);
    // The last claimed stage, -1 for none.
    static int claimedStage();
    static void setClaimedStage(int stage);
    static int stageTarget();
    static int progress();
    static int progressOfStage(int stage);
    static int islandKind();
    static int unlockItemKind();
    static int planeReward(int, int) { return 10; }
    static int planeFirstReward(int, int) { return 100; }
    static int planeEndTime(int stage, int index);
    static void startPlaneCooling(int stage, int index);
    // The points a tap on the plane pays now (100 fresh, 10 once cooled, 0 while cooling); a paying
    // tap credits them and starts the cooling in the same step.
    static int planePointsDue(int stage, int index);
    static int collectPlane(int stage, int index);

    // What can be built now: one-entry lists for the first four open build pieces of the current
    // stage, and (base, item A, item B) for every open upgrade of a stage reached so far.
    static std::vector<std::vector<MergeItemIndexData>> readyTasks();
    // Whether the item builds, or helps upgrade, a piece that can be built now.
    static bool canBuildItem(MergeItemType type, int level);
    static bool canUpgradeItem(MergeItemType type, int level);
    // Held items of the kind and level: the board's and the storage's.
    static int ownedCount(MergeItemType type, int level);
    // Takes the items from the board (then the storage), all or none; false and nothing taken when
    // any is missing.
    static bool takeItems(const std::vector<MergeItemData>& items);
    // Claims the current stage and moves on to the next (the last stage stays current), in one step.
    static void claimAndMoveOn();

    // What the reward of a complete, unclaimed island waits for: its chest, then on the first two
    // islands the chest gift, then the move on. Each step is saved as it pays, so that a lost popup or
    // a relaunch offers the next one again and pays nothing twice.
    enum class StageClaim { None, Chest, Gift, Advance };
    static StageClaim pendingClaim();
    // True once per island: the step is saved as paid and the caller pays it.
    static bool claimStageChest();
    static bool claimStageGift();
    // Offers on the merge screen what the pending claim waits for: the chest, the gift, or the move on
    // of the map open there. Nothing while a chest is on its way.
    static void offerClaim(engine::Node* parent);

    static LayerMergeBuildV2* create() { return engine::createRef<LayerMergeBuildV2>(); }
    bool init() override;
    ~LayerMergeBuildV2() override;

    void refresh();
    void refreshSlots();
    void refreshPieces();
    void readPieces();
    void focusStage(int stage);
    // Claims the island once its rewards are paid and moves the map on; nothing before.
    void advanceStage();
    // The icon of an item a piece wants, its button answering as this screen's tag 10.
    engine::Node* pieceIconNode(MergeItemType type, int level);
    // Builds the piece behind the slot; false, and nothing done, when its items are not all held.
    bool buildPiece(ItemMergeBuildV2Slot* slot);
    void flyPlanes(int points, engine::Vec2 fromWorld);
    void flyBossDrops(int drops, engine::Vec2 fromWorld);
    int readySlotCount() const;

    static engine::Vec2 arcMidpoint(engine::Vec2 from, engine::Vec2 to);
    static float rowOffset(int i, int n);

    float zoom() const { return zoom_; }
    float minimumZoom() const { return minZoom_; }
    engine::Node* mapContainer() const { return container_; }
    engine::Node* stageGroup(int stage) const;
    const std::vector<MergeBuildItem>& buildItems(int stage) const { return items_[stage]; }
    const std::vector<MergeBuildUpgrageItem>& upgradeItems(int stage) const { return upgrades_[stage]; }
    void zoomBy(bool in);
    // The counters' attention loops: playing while their tracks have something to claim.
    engine::Timeline* planeAttention() const { return planeTimeline_; }
    engine::Timeline* bossAttention() const { return bossTimeline_; }

  private:
    void onButton(engine::ui::Widget* widget, int tag) override;
    void bindButtons();
    void bindClouds();
    void refreshComplete(int stage, int built);
    void refreshClouds(int stage);
    void disperseCloud(int cloud);
    void refreshAttention();
    void clampPosition();
    void applyZoom();
    void tick();
    void flyTo(const char* frame, engine::Node* counter, int layoutSlot, engine::Vec2 fromWorld, int n);
    void addSlot(engine::Node* piece, ItemMergeBuildV2Slot*& slot, int index);

    engine::Node* top_ = nullptr;
    engine::Node* left_ = nullptr;
    engine::Node* right_ = nullptr;
    engine::Node* map_ = nullptr;
    engine::Node* container_ = nullptr;
    engine::Node* info_ = nullptr;
    engine::ui::Widget* planeCounter_ = nullptr;
    engine::ui::Widget* bossCounter_ = nullptr;
    engine::Timeline* planeTimeline_ = nullptr;
    engine::Timeline* bossTimeline_ = nullptr;
    engine::Node* zoomPointer_ = nullptr;
    std::array<engine::Node*, 6> clouds_{};
    std::array<engine::Timeline*, 6> cloudTimelines_{};
    NodeMergeBuildList* list_ = nullptr;
    float zoom_ = 1;
    float minZoom_ = 1;
    std::array<std::vector<MergeBuildItem>, kStages> items_;
    std::array<std::vector<MergeBuildUpgrageItem>, kStages> upgrades_;
};
