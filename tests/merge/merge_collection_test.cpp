// The collection's saved marks, the book of sets with its checkpoint chests, and the icon's badge.
#include <string>
#include <vector>

#include "app/GameClock.h"
#include "app/NameTable.h"
#include "app/Settings.h"
#include "engine/Director.h"
#include "engine/LayoutLoader.h"
#include "engine/Scene.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "merge/MergeRegistration.h"
#include "merge/model/ItemMergeChest.h"
#include "merge/model/MergeConfigManager.h"
#include "merge/screen/LayerMergeMain.h"
#include "merge/storage/ItemMergeCollectionChest.h"
#include "merge/storage/ItemSetIcon.h"
#include "merge/storage/LayerMergeCollection.h"
#include "play/CoinWallet.h"
#include "support/GameTest.h"
#include "support/Touch.h"

namespace {

using Book = LayerMergeCollection;

// Gives each test a fresh season of variant 0 with a running scene. The tests change marks through
// the book's static calls, then read them back from the saved text, the book's nodes and the
// icon's badge.
class MergeCollectionTest : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        registerMerge();
        setIntSetting("card_level", 30);
        // Later numbers, such as the 272 saved marks, hold for variant 0, so setup stops here in
        // any other state.
        ASSERT_EQ(LayerMergeMain::secondsLeft(), LayerMergeMain::kSeasonSeconds);
        ASSERT_EQ(MergeConfigManager::seasonVariant(), 0);
        scene_ = engine::Scene::create();
        engine::Director::instance().runWithScene(scene_.get());
        stepFrames(1);
    }
    void useVariant1() { MergeConfigManager::set(EMergeConfig::SeasonCounter, 2); }
    // Splits a saved list at each star and keeps empty pieces, so the count is the number of stars
    // plus one: "1*0*1" gives three, and an empty text gives one empty piece. At the last piece
    // find returns npos, and substr cuts the huge length down to the end of the text.
    static std::vector<std::string> saved(const char* key) {
        std::vector<std::string> pieces;
        std::string text = getStringSetting(key, "");
        for (size_t at = 0;;) {
            const size_t star = text.find('*', at);
            pieces.push_back(text.substr(at, star - at));
            if (star == std::string::npos)
                return pieces;
            at = star + 1;
        }
    }
    // The icon bound to its own layout on the scene, which opens the book on the scene.
    ItemSetIcon* bindIcon() {
        engine::Node* widget = engine::LayoutLoader::instance().createNode(nameFromTable(5499));
        scene_->addChild(widget);
        ItemSetIcon* icon = ItemSetIcon::create();
        icon->bindWidget(widget, scene_.get());
        return icon;
    }
    std::string badge(ItemSetIcon* icon) const {
        auto* label = engine::findChild<engine::ui::Text>(icon->getWidget(), "button/chest_badge/Text");
        return label && label->getParent()->isVisible() ? label->getString() : "hidden";
    }
    // Each call adds another book under the same name, and earlier ones stay on the scene. Work on
    // the returned pointer, since a search by name can't tell them apart.
    Book* openBook() {
        auto* book = Book::create();
        scene_->addChild(book, 0, "LayerMergeSet");
        step(0.5);
        return book;
    }
    static engine::Node* set(Book* book, int kind) {
        return engine::findChild<engine::Node>(book, "popup" + std::to_string(kind));
    }
    // Level n sits in the cell named pack_(n-1), so level 3 is in pack_2. Null means that the cell
    // is missing or that none of its children is a chest.
    static ItemMergeCollectionChest* chest(Book* book, int kind, int level) {
        engine::Node* cell =
            engine::findChild<engine::Node>(set(book, kind), "pack_" + std::to_string(level - 1));
        for (engine::Node* child : cell ? cell->getChildren() : std::vector<engine::Node*>{})
            if (auto* found = dynamic_cast<ItemMergeCollectionChest*>(child))
                return found;
        return nullptr;
    }

    engine::RefPtr<engine::Scene> scene_;
};

TEST_F(MergeCollectionTest, MarksAreSavedInIndexOrderAndAnUnchangedMarkWritesNothing) {
    // Saved before the first look at a mark, since that look loads the list; the three marks then
    // pad out to the full size.
    setStringSetting("merge_item_unlock", "1*0*1");
    EXPECT_FALSE(Book::isUnlocked(2, 1));
    clearNotifications();
    Book::setUnlocked(2, 1, true);
    std::vector<std::string> marks = saved("merge_item_unlock");
    // The list is 16 * 17 = 272 long, and a mark sits at kind * 17 + level: kind 2, level 1 is 2 *
    // 17 + 1 = 35.
    ASSERT_EQ(marks.size(), 272u);
    EXPECT_EQ(marks[0], "1");
    EXPECT_EQ(marks[1], "0");
    EXPECT_EQ(marks[2], "1");
    EXPECT_EQ(marks[35], "1");
    EXPECT_EQ(notifications(), std::vector<std::string>{"merge_chest_count_change"});
    // The marks are held in memory by now, so overwriting the saved text leaves them alone and
    // makes a needless write show.
    setStringSetting("merge_item_unlock", "untouched");
    clearNotifications();
    Book::setUnlocked(2, 1, true);
    EXPECT_EQ(getStringSetting("merge_item_unlock", ""), "untouched");
    EXPECT_TRUE(notifications().empty());
    // Outside the running variant's book: kind 16 in variant 0, level 17, kind 0.
    Book::setUnlocked(16, 1, true);
    // Level 17 would land on 1 * 17 + 17 = 34, the start of kind 2's marks, so it has to be
    // refused.
    Book::setUnlocked(1, 17, true);
    Book::setUnlocked(0, 3, true);
    EXPECT_EQ(getStringSetting("merge_item_unlock", ""), "untouched");
    EXPECT_FALSE(Book::isUnlocked(16, 1));
    EXPECT_FALSE(Book::isUnlocked(1, 17));
}

TEST_F(MergeCollectionTest, MarksAndClaimsSurviveARelaunchAndANewSeasonClearsThem) {
    Book::setUnlocked(2, 8, true);
    ASSERT_TRUE(Book::claimChest(2, 8));
    relaunch();
    registerMerge();
    EXPECT_TRUE(Book::isUnlocked(2, 8));
    EXPECT_TRUE(Book::isClaimed(2, 8));
    EXPECT_EQ(saved("merge_item_claim")[42], "1");
    // An end one day back makes the secondsLeft call below start the new season, and that call
    // clears both lists. The fallback "x" tells a text saved as empty from a missing key.
    setDoubleSetting("merge_endtime", nowSeconds() - 86400);
    EXPECT_EQ(LayerMergeMain::secondsLeft(), LayerMergeMain::kSeasonSeconds);
    EXPECT_EQ(getStringSetting("merge_item_unlock", "x"), "");
    EXPECT_EQ(getStringSetting("merge_item_claim", "x"), "");
    EXPECT_FALSE(Book::isUnlocked(2, 8));
    // Variant 1 now: the lists pad to its longer book.
    Book::setUnlocked(16, 3, true);
    EXPECT_EQ(saved("merge_item_unlock").size(), 510u);
}

TEST_F(MergeCollectionTest, ChestsPayOnceWithTheirTableRewards) {
    struct Case {
        int kind;
        int level;
        int coins;
        int chests;
    } cases[] = {{2, 3, 500, 0}, {2, 5, 0, 1}, {2, 8, 5000, 0}, {14, 16, 600000, 0}};
    for (const Case& c : cases) {
        // Rewards add up over the cases, so each case measures from its own start. Level 5 pays
        // one chest of kind 0 and no coins.
        const int coins = CoinWallet::coins();
        const int chests = ItemMergeChest::count(0);
        EXPECT_FALSE(Book::claimChest(c.kind, c.level)) << "locked " << c.level;
        Book::setUnlocked(c.kind, c.level, true);
        EXPECT_TRUE(Book::claimChest(c.kind, c.level));
        EXPECT_FALSE(Book::claimChest(c.kind, c.level));
        EXPECT_EQ(CoinWallet::coins() - coins, c.coins) << c.level;
        EXPECT_EQ(ItemMergeChest::count(0) - chests, c.chests) << c.level;
    }
    // Level 4 has no chest.
    Book::setUnlocked(2, 4, true);
    EXPECT_FALSE(Book::claimChest(2, 4));
}

TEST_F(MergeCollectionTest, TheBadgeCountsReadyChestsOfKindsOneToFifteen) {
    ItemSetIcon* icon = bindIcon();
    EXPECT_EQ(badge(icon), "hidden");
    // Levels 1, 2 and 4 are unlocked too but carry no chest, so eight marks give five. No step
    // runs before the badge is read, so it must follow the marks at once.
    for (int level = 1; level <= 8; ++level)
        Book::setUnlocked(2, level, true);
    EXPECT_EQ(badge(icon), "5");  // chairs at levels 3, 5, 6, 7 and 8
    ASSERT_TRUE(LayerMergeCollection::claimChest(2, 6));
    EXPECT_EQ(badge(icon), "4");
}

TEST_F(MergeCollectionTest, TheBookShowsLockedReadyAndClaimedChestsAndATapPaysOnceAtOnce) {
    // With level 3 claimed below, levels 5 and 6 are ready and 7 is still locked. That gives the
    // badge its 2 and the book its three button states.
    for (int level = 1; level <= 6; ++level)
        Book::setUnlocked(1, level, true);
    ASSERT_TRUE(Book::claimChest(1, 3));
    ItemSetIcon* icon = bindIcon();
    EXPECT_EQ(badge(icon), "2");
    ASSERT_TRUE(tapWidget(icon->getWidget(), "button"));
    step(0.5);
    auto* book = dynamic_cast<Book*>(scene_->getChildByName("LayerMergeSet"));
    ASSERT_NE(book, nullptr);
    // Sand reaches level 7: chests at 3, 5, 6 and 7 only.
    for (int level = 1; level <= 7; ++level)
        EXPECT_EQ(chest(book, 1, level) != nullptr, level == 3 || level >= 5) << level;
    EXPECT_FALSE(chest(book, 1, 3)->button()->isEnabled());
    EXPECT_TRUE(chest(book, 1, 6)->button()->isEnabled());
    EXPECT_FALSE(chest(book, 1, 7)->button()->isEnabled());
    const int coins = CoinWallet::coins();
    // No step follows the tap: coins, claim and badge must be settled when it returns, so the pay
    // can't depend on the book staying open.
    ASSERT_TRUE(tapWidget(chest(book, 1, 6), "root/button"));
    EXPECT_EQ(CoinWallet::coins(), coins + 1800);
    EXPECT_TRUE(Book::isClaimed(1, 6));
    EXPECT_EQ(badge(icon), "1");
    // The book goes at once; the pay stays, and nothing comes twice.
    scene_->removeChild(book);
    step(8);
    EXPECT_EQ(CoinWallet::coins(), coins + 1800);
}

TEST_F(MergeCollectionTest, BookHeightsAndSetsFollowTheBuildInEachVariant) {
    setIntSetting("merge_build_index", 1);
    Book* book = openBook();
    for (int kind = 9; kind <= 14; ++kind)
        EXPECT_EQ(set(book, kind)->isVisible(), kind <= 10) << kind;
    auto* scroll = engine::findChild<engine::ui::ScrollView>(book, "inner");
    EXPECT_FLOAT_EQ(scroll->getInnerContainerSize().height, 4113);
    EXPECT_FLOAT_EQ(set(book, 15)->getPositionY(), 100 - 4113);

    useVariant1();
    setIntSetting("merge_build_index", 0);
    book = openBook();
    scroll = engine::findChild<engine::ui::ScrollView>(book, "inner");
    // The hidden sets take 1296 off the full height, 7328 - 1296 = 6032, and set 1 moves by the
    // same amount from the y kept in its tag.
    EXPECT_FLOAT_EQ(scroll->getInnerContainerSize().height, 7328 - 1296);
    EXPECT_FALSE(set(book, 7)->isVisible());
    EXPECT_FLOAT_EQ(set(book, 1)->getPositionY(), static_cast<float>(set(book, 1)->getTag() - 1296));
    // A ready chest of kind 16 shows in the book but not on the icon.
    Book::setUnlocked(16, 3, true);
    book = openBook();
    EXPECT_TRUE(chest(book, 16, 3)->button()->isEnabled());
    // The count covers kinds 1 to 15, so a ready chest of kind 16 leaves it at 0.
    EXPECT_EQ(Book::unclaimedChestCount(), 0);
}

}  // namespace
