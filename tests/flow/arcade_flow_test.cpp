// The arcade mini-games in the booted game, played by touch from their home icons: a shell run cashed
// out, a magic pair board cleared, a pack bought in the magic pair shop, and the card tickets of a won
// level credited by magic pair's panel.
#include <string>
#include <vector>

#include "FlowTest.h"
#include "app/ActivityScheduler.h"
#include "app/GameClock.h"
#include "app/NameTable.h"
#include "app/NativeCallbacks.h"
#include "app/Settings.h"
#include "arcade/LayerMiniGamePackReward.h"
#include "arcade/magic_pair/LayerMagicPairGame.h"
#include "arcade/magic_pair/LayerMagicPairStart.h"
#include "arcade/shell/LayerShellGame.h"
#include "engine/ui/Text.h"
#include "events/EventTicketCounter.h"
#include "flow/LayerLevelWin.h"
#include "flow/SceneHome.h"
#include "flow/SceneLevel.h"
#include "play/CoinWallet.h"
#include "play/InventoryManager.h"

namespace {

using MagicPair = LayerMagicPairStart;

// withAutoPopups stays false here, so boot removes the popup chooser and no automatic popup covers
// the home icons.
class ArcadeFlow : public FlowTest {
  protected:
    // The game booted with the activity running, its icon on the home scene.
    void bootRunning(EActivitiesType type, int level = 1) {
        boot(level);
        // Set before home is entered, so that the new scene finds the activity running; 100000
        // seconds is over 27 hours, far longer than a test steps.
        ActivityScheduler::setEndTime(type, nowSeconds() + 100000);
        SceneHome::enterHome(EnterLevelFromType::EventClosed);
        ASSERT_TRUE(stepUntil([this] { return home() != nullptr && home()->isInputOpen(); }));
        ASSERT_NE(home()->leftIcon(type), nullptr);
    }
    template <typename T>
    T* onHome(const std::string& name) const {
        return home() ? dynamic_cast<T*>(home()->getChildByName(name)) : nullptr;
    }
    template <typename T>
    T* onHome() const {
        // Searches home's direct children by type. home() must be non-null here, unlike in the
        // named lookup.
        for (engine::Node* child : home()->getChildren())
            if (auto* typed = dynamic_cast<T*>(child))
                return typed;
        return nullptr;
    }
    // A null root or a node that is not a Text gives an empty string, so the comparison fails
    // instead of the test crashing.
    static std::string textOf(engine::Node* root, const std::string& path) {
        auto* text = root ? dynamic_cast<engine::ui::Text*>(root->findChild(path)) : nullptr;
        return text ? text->getString() : "";
    }
    // Clears the board as a player who remembers every picture: each pair turned in turn.
    void clearBoard(LayerMagicPairGame* board) {
        engine::Node* level = board->findChild("magic_pair_level1");
        ASSERT_NE(level, nullptr);
        while (!board->tiles().empty()) {
            // Read again each round, because a matched pair leaves the list. Only the slot nodes
            // are used after the first tap, not the tiles.
            const auto& tiles = board->tiles();
            engine::Node* first = tiles[0]->slot();
            engine::Node* second = nullptr;
            // The search starts after tile 0 and stops at its first partner: with pictures A, B, A
            // it takes index 2.
            for (size_t i = 1; i < tiles.size() && !second; ++i)
                if (tiles[i]->picture == tiles[0]->picture)
                    second = tiles[i]->slot();
            ASSERT_NE(second, nullptr);
            tap(level, first->getName() + "/button");
            tap(level, second->getName() + "/button");
            step(2.2);
        }
    }
};

TEST_F(ArcadeFlow, AShellRunStartedFromTheIconIsCashedOut) {
    bootRunning(EActivitiesType::ShellGame);
    tap(home()->leftIcon(EActivitiesType::ShellGame), "button");
    step(1.5);
    auto* game = onHome<LayerShellGame>();
    ASSERT_NE(game, nullptr);
    // The panel's button starts the run here; tapped again during the run, it opens the quit
    // dialog.
    tap(game->mainPanel(), "button");
    EXPECT_EQ(LayerShellGame::storedFloor(), 0);
    step(1);
    tap(game->mainPanel(), "game_panel/shell_area/shell2/button");
    // Checked before the five-second wait, because the floor is stored at the tap itself.
    EXPECT_EQ(LayerShellGame::storedFloor(), 1);  // no ghost below floor 4
    step(5);
    tap(game->mainPanel(), "button");
    engine::Node* dialog = game->getChildByName("ui_shell_quit");
    ASSERT_NE(dialog, nullptr);
    tap(dialog, "main_panel/ok_button");
    step(0.5);
    engine::Node* popup = game->getChildByName("ui_shell_reward");
    ASSERT_NE(popup, nullptr);
    tap(popup, "main_panel/take_button");
    // Taking the rewards ends the run: the floor goes from 1 to -1 and the stored counts return to
    // zero, so nothing is left to collect twice.
    EXPECT_EQ(LayerShellGame::storedFloor(), -1);
    EXPECT_EQ(LayerShellGame::loadRewards(), LayerShellGame::Counts{});
}

TEST_F(ArcadeFlow, AMagicPairBoardClearedFromTheIconMovesTheEventToLevelTwo) {
    bootRunning(EActivitiesType::MagicPair);
    tap(home()->leftIcon(EActivitiesType::MagicPair), "button");
    step(0.5);
    auto* start = onHome<MagicPair>("LayerMagicPairStart");
    ASSERT_NE(start, nullptr);
    tap(start, "play_button");
    ASSERT_TRUE(stepUntil([this] { return onHome<LayerMagicPairGame>("LayerMagicPairGame") != nullptr; }));
    // The play button spends the 30 tickets that the other tests here count from.
    EXPECT_EQ(MagicPair::ticketCount(), 0);
    step(0.6);
    clearBoard(onHome<LayerMagicPairGame>("LayerMagicPairGame"));
    ASSERT_TRUE(stepUntil([this] { return onHome<MagicPair>("LayerMagicPairStart") != nullptr; }));
    step(2);
    EXPECT_EQ(MagicPair::level(), 2);
    // Looked up again, since the start layer now on home need not be the one tapped before the
    // game.
    start = onHome<MagicPair>("LayerMagicPairStart");
    EXPECT_EQ(textOf(start->findChild("popup"), "price_label"), "Cost: 32");
}

TEST_F(ArcadeFlow, APackBoughtInTheMagicPairShopIsCreditedOnce) {
    bootRunning(EActivitiesType::MagicPair);
    // Coins start from zero so the pack's 30000 can be checked exactly; wilds are compared with
    // the count before the purchase.
    setIntSetting("gold_count", 0);
    const int wilds = InventoryManager::itemCount(GameItem::WildBooster);
    tap(home()->leftIcon(EActivitiesType::MagicPair), "button");
    step(0.5);
    tap(onHome<MagicPair>("LayerMagicPairStart"), "shop_button");
    step(1);
    engine::Node* shop = home()->getChildByName("LayerMagicPairShop");
    ASSERT_NE(shop, nullptr);
    tap(shop->findChild("content"), "Node2/buy_button");
    EXPECT_EQ(java.messages().back(), 77);
    // The tap sent a message to the Java side, and the test gives the answer itself. The three
    // seconds after it leave room for a second credit, which would show as 60000 coins and eight
    // wilds.
    notifyItemBought(27);
    step(3);
    EXPECT_EQ(CoinWallet::coins(), 30000);
    EXPECT_EQ(InventoryManager::itemCount(GameItem::WildBooster), wilds + 4);
    EXPECT_EQ(MagicPair::ticketCount(), 180);
    EXPECT_NE(onHome<LayerMiniGamePackReward>(), nullptr);
}

TEST_F(ArcadeFlow, TheLevelWonPanelCreditsTheLevelsCardTicketsOnce) {
    writeLevel(30, oneCardLevel());
    boot(30);
    // Set before replaceRunning, so the new level scene starts with the event running.
    ActivityScheduler::setEndTime(EActivitiesType::MagicPair, nowSeconds() + 100000);
    SceneLevel::replaceRunning();
    ASSERT_TRUE(waitForPlay());
    NodeMagicPairTicket::count = 12;  // as a played card's tickets fly into the HUD counter
    winLevel();
    // Read before the won dialog, whose panel credits the counter and sets it back to zero.
    const int collected = NodeMagicPairTicket::count;  // with the tickets the level's cards carried
    EXPECT_GE(collected, 12);
    LayerLevelWin* dialog = waitForWinDialog();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(stepUntil([dialog] { return dialog->getChildByName(nameFromTable(2205)) != nullptr; }));
    EXPECT_EQ(MagicPair::ticketCount(), 30 + collected);
    EXPECT_EQ(NodeMagicPairTicket::count, 0);
    // A second credit in these three seconds would show: with 12 collected, the count would be 54
    // instead of 42.
    step(3);
    EXPECT_EQ(MagicPair::ticketCount(), 30 + collected);
}

}  // namespace
