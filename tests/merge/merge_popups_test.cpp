// The merge screen's popups that hand things over: the video offer, the waiting chests and items,
// the welcome-back gift, the season's welcome and the producer boxes' information.
#include <string>
#include <vector>

#include "FlowTest.h"
#include "app/GameClock.h"
#include "app/HomeFeatureRegistry.h"
#include "app/LayerRegistry.h"
#include "app/LocalText.h"
#include "app/NameTable.h"
#include "app/NativeCallbacks.h"
#include "app/Settings.h"
#include "app/VideoAdManager.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/ui/Text.h"
#include "flow/SceneHome.h"
#include "merge/build/LayerMergeBoxInfo.h"
#include "merge/model/ItemMergeChest.h"
#include "merge/model/MergeConfigManager.h"
#include "merge/model/NodeMergeItem.h"
#include "merge/popups/LayerMergeAddItem.h"
#include "merge/popups/LayerMergeItemReward.h"
#include "merge/popups/LayerMergePlateAdd.h"
#include "merge/popups/LayerMergeWelcome.h"
#include "merge/screen/LayerMergeMain.h"

namespace {

// The board's side of the deliveries: a number of free cells that take items as nodes of their own.
struct TestBoard {
    engine::RefPtr<engine::Node> cells = engine::Node::create();
    int free = 0;
    std::vector<MergeItemData> placed;

    MergeBoardCells links() {
        return {[this] { return free; },
                [this](MergeItemData item) -> engine::Node* {
                    if (free < 1)
                        return nullptr;
                    --free;
                    placed.push_back(item);
                    engine::Node* node = engine::Node::create();
                    node->setPosition({100.0f * static_cast<float>(placed.size()), 200});
                    cells->addChild(node);
                    return node;
                }};
    }
};

class MergePopups : public FlowTest {
  protected:
    // Home at level 23 with the season running and the merge screen open, as its entry button opens it.
    void openScreen() {
        boot(23);
        ASSERT_GT(LayerMergeMain::secondsLeft(), 0);
        ASSERT_NE(home(), nullptr);
        home()->addChild(LayerMergeMain::create(), 0, "SceneMerge");
    }
    engine::Node* screen() const { return home() ? home()->getChildByName("SceneMerge") : nullptr; }
    engine::Node* popup(const std::string& name) const {
        return screen() ? screen()->getChildByName(name) : nullptr;
    }
    LayerMergeItemReward* openOffer(MergeItemData item, std::function<void()> popBubble = nullptr) {
        auto* offer = LayerMergeItemReward::create();
        offer->setItem(item, std::move(popBubble));
        screen()->addChild(offer, 0, nameFromTable(LayerMergeItemReward::kNameSlot));
        step(0.5);
        return offer;
    }
    static engine::Sprite* sprite(engine::Node* root, const std::string& path) {
        return dynamic_cast<engine::Sprite*>(root->findChild(path));
    }
    static std::string text(engine::Node* root, const std::string& path) {
        auto* label = dynamic_cast<engine::ui::Text*>(root->findChild(path));
        return label ? label->getString() : "<none>";
    }
    static void setPendingChests(int kind0, int kind1, int kind2) {
        MergeConfigManager::set(EMergeConfig::PendingChest0, kind0);
        MergeConfigManager::set(EMergeConfig::PendingChest1, kind1);
        MergeConfigManager::set(EMergeConfig::PendingChest2, kind2);
    }
    static std::vector<int> pendingChests() {
        return {MergeConfigManager::get(EMergeConfig::PendingChest0),
                MergeConfigManager::get(EMergeConfig::PendingChest1),
                MergeConfigManager::get(EMergeConfig::PendingChest2)};
    }
    static std::vector<int> chestCounts() {
        return {ItemMergeChest::count(0), ItemMergeChest::count(1), ItemMergeChest::count(2)};
    }
};

TEST_F(MergePopups, TheOfferShowsItsRewardAndAsksForItsVideoAtEveryTap) {
    struct Case {
        MergeItemData item;
        std::string picture;
        float scale;
        VideoRequestType request;
    };
    const Case cases[] = {
        {{}, "blow/print/reason/shou_runtime.png", 0.55f, kVideoMergeReward},
        {{5, 3}, "", 0.7f, kVideoMergeRewardChoice},
    };
    openScreen();
    for (const Case& c : cases) {
        LayerMergeItemReward* offer = openOffer(c.item);
        const std::string picture = c.item.none() ? c.picture : NodeMergeItem::pictureName(5, 3);
        engine::Sprite* shown = sprite(offer, "root/group/popup/image");
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->getTextureName(), picture);
        EXPECT_FLOAT_EQ(shown->getScale(), c.scale);
        EXPECT_EQ(text(offer, "root/group/popup/title_text"),
                  LocalText::getCell("table_level_merge.csv", 63));
        const size_t sent = java.messages().size();
        tap(offer, "root/group/popup/merge_video_button");
        tap(offer, "root/group/popup/merge_video_button");
        EXPECT_EQ(java.messages().size(), sent + 2);
        EXPECT_EQ(java.messages().back(), 8);
        EXPECT_EQ(VideoAdManager::type, c.request);
        EXPECT_EQ(offer->getParent(), screen());
        tap(offer, "root/group/popup/close_button");
        step(0.5);
        EXPECT_EQ(popup(nameFromTable(LayerMergeItemReward::kNameSlot)), nullptr);
    }
}

TEST_F(MergePopups, TheDailyChestVideoHandsItsChestOverThroughThePlateAddPopup) {
    openScreen();
    ASSERT_EQ(ItemMergeChest::count(0), 2);
    openOffer({});
    tap(popup(nameFromTable(LayerMergeItemReward::kNameSlot)), "root/group/popup/merge_video_button");
    sendVideoWatched();
    step(1.1);
    EXPECT_EQ(popup(nameFromTable(LayerMergeItemReward::kNameSlot)), nullptr);
    ASSERT_NE(popup(LayerMergePlateAdd::kName), nullptr);
    // Handed over as the plate-add popup opened, before any flight.
    EXPECT_EQ(MergeConfigManager::get(EMergeConfig::ChestVideosToday), 1);
    EXPECT_EQ(pendingChests(), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(ItemMergeChest::count(0), 3);
    step(2.5);
    EXPECT_EQ(popup(LayerMergePlateAdd::kName), nullptr);
    relaunch();
    EXPECT_EQ(ItemMergeChest::count(0), 3);
    EXPECT_EQ(MergeConfigManager::get(EMergeConfig::PendingChest0), 0);
}

TEST_F(MergePopups, TheBubbleVideoFreesTheOffersItem) {
    openScreen();
    int popped = 0;
    openOffer({5, 3}, [&popped] { ++popped; });
    tap(popup(nameFromTable(LayerMergeItemReward::kNameSlot)), "root/group/popup/merge_video_button");
    sendVideoWatched();
    step(1.1);
    EXPECT_EQ(popped, 1);
    EXPECT_EQ(MergeConfigManager::get(EMergeConfig::BubbleVideosToday), 1);
    EXPECT_EQ(popup(nameFromTable(LayerMergeItemReward::kNameSlot)), nullptr);
    EXPECT_EQ(popup(LayerMergePlateAdd::kName), nullptr);
}

TEST_F(MergePopups, AChestVideoWatchedAfterTheOfferClosedWaitsForTheNextHandOver) {
    openScreen();
    openOffer({});
    tap(popup(nameFromTable(LayerMergeItemReward::kNameSlot)), "root/group/popup/merge_video_button");
    tap(popup(nameFromTable(LayerMergeItemReward::kNameSlot)), "root/group/popup/close_button");
    step(0.5);
    sendVideoWatched();
    step(1.1);
    EXPECT_EQ(popup(LayerMergePlateAdd::kName), nullptr);
    EXPECT_EQ(pendingChests(), (std::vector<int>{1, 0, 0}));
    EXPECT_NE(LayerMergePlateAdd::showPendingChests(screen()), nullptr);
    EXPECT_EQ(chestCounts(), (std::vector<int>{3, 0, 0}));
}

TEST_F(MergePopups, ThePlateAddPopupShowsOneIconPerWaitingKindAndHandsThemOverAtOnce) {
    struct Case {
        std::vector<int> waiting;
        std::vector<std::string> labels;
        std::vector<std::string> pictures;
        std::vector<int> added;
    };
    const Case cases[] = {
        {{2, 0, 1},
         {"x2", "x1"},
         {"blow/print/reason/shou_runtime.png", "blow/print/reason/shou_telegraph.png"},
         {2, 0, 1}},
        // A damaged negative count waits as none and takes nothing.
        {{-3, 1, 0}, {"x1"}, {"blow/print/reason/shou_function.png"}, {0, 1, 0}},
    };
    openScreen();
    std::vector<int> expected = chestCounts();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.labels.front());
        setPendingChests(c.waiting[0], c.waiting[1], c.waiting[2]);
        engine::Node* plate = LayerMergePlateAdd::showPendingChests(screen());
        ASSERT_NE(plate, nullptr);
        for (size_t kind = 0; kind < expected.size(); ++kind)
            expected[kind] += c.added[kind];
        EXPECT_EQ(chestCounts(), expected);
        EXPECT_EQ(pendingChests(), (std::vector<int>{0, 0, 0}));
        std::vector<std::string> labels;
        std::vector<std::string> pictures;
        for (engine::Node* icon : plate->findChild("root/group")->getChildren()) {
            if (icon->getName() != "root")
                continue;
            labels.push_back(text(icon, "count_label"));
            pictures.push_back(sprite(icon, "image")->getTextureName());
        }
        EXPECT_EQ(labels, c.labels);
        EXPECT_EQ(pictures, c.pictures);
        step(2.1);
        EXPECT_EQ(popup(LayerMergePlateAdd::kName), nullptr);
        EXPECT_EQ(chestCounts(), expected);
    }
    relaunch();
    EXPECT_EQ(chestCounts(), expected);
}

TEST_F(MergePopups, NoChestWaitingOpensNoPlateAddPopup) {
    openScreen();
    EXPECT_EQ(LayerMergePlateAdd::showPendingChests(screen()), nullptr);
    EXPECT_EQ(chestCounts(), (std::vector<int>{2, 0, 0}));
}

}  // namespace
