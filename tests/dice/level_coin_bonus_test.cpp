// The coin-bonus popup, opened from its badge on the home scene as a player opens it.
#include <string>

#include "FlowTest.h"
#include "dice/LayerLevelCoin100Info.h"
#include "engine/ui/Text.h"
#include "flow/SceneHome.h"
#include "play/GameItem.h"
#include "play/InventoryManager.h"

namespace {

class LevelCoinBonus : public FlowTest {};

TEST_F(LevelCoinBonus, TheBadgeOpensAPopupThatSaysWhatTheBonusDoes) {
    boot(40);
    step(2);
    // The item is added only once the home scene is running, so the badge has to turn up on a live
    // scene and not just at boot.
    InventoryManager::addItem(GameItem::CoinBonus, 15);
    step(1.05);
    engine::Node* badge = home()->findChild("level_coin_bonus");
    ASSERT_NE(badge, nullptr);
    ASSERT_TRUE(badge->isVisible());
    tap(badge, "button");
    step(0.5);
    engine::Node* popup = home()->findChild("LayerJigsawCoins");
    // dynamic_cast gives null for an absent node and for one of another class, so one assertion
    // covers both before the lambda below uses popup.
    ASSERT_NE(dynamic_cast<LayerLevelCoin100Info*>(popup), nullptr);
    // Line breaks are erased so that a wrapped text compares with a one-line string. A label that
    // is not found reads "<missing>", which fails the comparison instead of crashing.
    auto reads = [popup](const std::string& path) {
        auto* label =
            dynamic_cast<engine::ui::Text*>(popup->findChild("level_coin_info/group/popup/" + path));
        std::string text = label ? label->getString() : "<missing>";
        std::erase(text, '\n');
        return text;
    };
    EXPECT_EQ(reads("title/Text"), "Coin Bonus");
    EXPECT_EQ(reads("message"), "While the timer runs, every level you win pays double coins!");
    EXPECT_EQ(reads("confirm_button/Text"), "OK");
}

}  // namespace
