/*
 * Builds the offer shown after a death and turns a tap into a payment, the pack shop or the quit
 * dialog. init() opens the layout, slides in both counters and the quit button, and gives the
 * buttons the tags that onButton() switches on. Both ways of paying go through revive() and differ
 * only in the function that takes the price. SceneRun's shared revive record tells the new scene
 * that it continues a run.
 */
#include "arcade/run/LayerRunRevive.h"

#include "app/LayoutGeometry.h"
#include "app/NameTable.h"
#include "arcade/MiniGamePopups.h"
#include "arcade/run/ItemBananaCount.h"
#include "arcade/run/LayerRunPause.h"
#include "arcade/run/MonkeyRunPopups.h"
#include "arcade/run/SceneRun.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "play/CoinCounter.h"
#include "play/CoinWallet.h"
#include "play/HudItem.h"

namespace {
constexpr int kLayoutSlot = 5539;
constexpr int kBananaCounterSlot = 5544;
constexpr int kCoinCounterSlot = 1027;
constexpr int kQuitSlot = 709;
constexpr int kPayCoinsSlot = 5548;
constexpr int kPayBananasSlot = 5549;
constexpr float kWideShift = 80;
constexpr float kCounterFromY = 830;
constexpr float kCounterToY = 663;
constexpr float kQuitFromY = -100;
constexpr float kQuitToY = 89;
constexpr float kSlideSeconds = 0.33f;

enum Tag { kClose = 0, kQuit = 1, kPayCoins = 2, kPayBananas = 3 };

// Counters and the quit button sit at the screen's edge whatever the width, and slide in from
// beyond it.
void slideIn(engine::Node* node, float fromY, float toY) {
    if (!node)
        return;
    // The target x is the layout's own, moved 80 to the left on a wide screen: a node laid out at
    // 1200 slides in at 1120 there. Only y is animated.
    const float x = node->getPositionX() - (isWideLayout() ? kWideShift : 0);
    node->setPosition(x, fromY);
    node->runAction(engine::MoveTo::create(kSlideSeconds, {x, toY}));
}
}  // namespace

bool LayerRunRevive::init() {
    if (!openLayout(kLayoutSlot, 60))
        return false;
    engine::Node* panel = child<engine::Node>(slotPath({3, 4}));
    auto* bananas = child<engine::Node>(nameFromTable(kBananaCounterSlot));
    slideIn(bananas, kCounterFromY, kCounterToY);
    ItemBananaCount::create()->bind(bananas, this);
    auto* coins = child<engine::Node>(nameFromTable(kCoinCounterSlot));
    slideIn(coins, kCounterFromY, kCounterToY);
    CoinCounter::create()->bindWidget(coins, this);

    wire(engine::findChild<engine::ui::Widget>(panel, nameFromTable(12)), kClose);
    auto* quit = wire(child<engine::ui::Widget>(nameFromTable(kQuitSlot)), kQuit);
    slideIn(quit, kQuitFromY, kQuitToY);
    wire(engine::findChild<engine::ui::Widget>(panel, nameFromTable(kPayCoinsSlot)), kPayCoins);
    // Too few bananas leave nothing else to offer, so this button is dead below 600; the coin
    // button stays live because a tap without enough coins opens the pack shop.
    if (auto* payBananas =
            wire(engine::findChild<engine::ui::Widget>(panel, nameFromTable(kPayBananasSlot)), kPayBananas))
        payBananas->setEnabled(ItemBananaCount::count() >= kBananaPrice);
    setTextAt(quit, "Text", 365);
    setTextAt(panel, nameFromTable(6) + "/Text", 364);
    return true;
}

void LayerRunRevive::onButton(engine::ui::Widget*, int tag) {
    switch (tag) {
        case kClose:
            return closeWith(80, 100, false);
        case kQuit:
            playEffect(kSoundButton);
            addBeside(this, LayerRunQuit::kChildName, [] { return LayerRunQuit::create(); });
            return;
        case kPayCoins:
            // Exactly 3000 coins are enough; with 2999 the shop is added beside this offer and
            // nothing is taken.
            if (CoinWallet::coins() >= kCoinPrice)
                revive([] { CoinWallet::addCoins(-kCoinPrice); });
            else
                addBeside(this, LayerMonkeyRunPopup::kReviveChildName,
                          [] { return LayerMonkeyRunPopup::create(); });
            return;
        case kPayBananas:
            // Checked again at the tap, because the button was enabled from the count at opening.
            if (ItemBananaCount::count() >= kBananaPrice)
                revive([] { ItemBananaCount::addBananas(-kBananaPrice); });
            return;
        default:
            return;
    }
}

// The new run reads the flag as it is made (it starts without gravity), so the flag is up first.
void LayerRunRevive::revive(void (*pay)()) {
    RunReviveState& record = SceneRun::reviveState();
    record.reviving = true;
    SceneRun* run = SceneRun::createScene();
    // Without a scene the flag comes down again; left up, it would let NodeMonkey::consumeShield()
    // absorb hits.
    if (!run) {
        record.reviving = false;
        return;
    }
    // The price is taken only now that the new scene exists.
    pay();
    closeWith(80, 100, false);
    engine::Director::instance().replaceSceneWithFade(run, kFadeSeconds);
}
