/*
 * Runs the parts common to order screens by means of the rules given to the constructor.
 * openOrders binds the panel and starts a tick each second; the tick either updates the countdown
 * or draws a new list. Button taps are sorted by tag into the first button, the paid renewal and
 * deliveries, which the derived screen carries out.
 */
#include "merge/orders/MergeOrderScreen.h"

#include "app/GameClock.h"
#include "app/LabelText.h"
#include "app/NameTable.h"
#include "app/UiUtilities.h"
#include "engine/SpriteFrameCache.h"
#include "engine/ui/ScrollView.h"
#include "merge/screen/LayerMergeBoard.h"
#include "merge/shop/MergeShop.h"
#include "play/CoinWallet.h"
#include "play/HudItem.h"

namespace {
constexpr const char* kSound = "everyonebl_exp_ancient";
constexpr const char* kTickKey = "merge_orders_tick";
constexpr int kOpenTo = 20;
constexpr int kFirstButtonSlot = 12;
constexpr int kRenewSlot = 46;
constexpr int kCountdownSlot = 7;
constexpr int kScrollSlot = 21;
}  // namespace

bool MergeOrderScreen::openOrders(int layoutSlot) {
    engine::SpriteFrameCache::instance().addSpriteFramesWithFile(LayerMergeBoard::kSpriteSheet);
    if (!openLayout(layoutSlot, kOpenTo, kSound))
        return false;
    setCloseSound(kSound);
    panel_ = child<engine::Node>(slotPath({3, 4}));
    wire(engine::findChild<engine::ui::Widget>(panel_, nameFromTable(kFirstButtonSlot)), kFirstTag);
    wire(engine::findChild<engine::ui::Widget>(panel_, nameFromTable(kRenewSlot)), kRenewTag);
    countdown_ = panelChild(kCountdownSlot);
    scroll_ = engine::findChild<engine::ui::ScrollView>(panel_, nameFromTable(kScrollSlot));
    if (scroll_)
        scroll_->setScrollBarWidth(0);
    schedule([this](float dt) { tick(dt); }, 1.0f, kTickKey);
    return true;
}

engine::Node* MergeOrderScreen::panelChild(int slot) const {
    return engine::findChild<engine::Node>(panel_, nameFromTable(slot));
}

// The second call reads the period that the first one just started, so the countdown never
// receives -1 from a list that restarts its period when asked.
int MergeOrderScreen::currentSeconds() {
    int seconds = rules_.secondsToRefresh();
    if (seconds == -1) {
        rules_.generateOrders();
        seconds = rules_.secondsToRefresh();
    }
    return seconds;
}

void MergeOrderScreen::showCountdown(int seconds) {
    setLabelText(countdown_, formatCountdownLong(seconds));
}

void MergeOrderScreen::tick(float /*dt*/) {
    const int seconds = rules_.secondsToRefresh();
    if (seconds == -1) {
        rules_.generateOrders();
        // The call above has already begun the next period, so the refresh finds time left and
        // does not draw a second list.
        refreshDisplay();
        return;
    }
    showCountdown(seconds);
}

void MergeOrderScreen::onButton(engine::ui::Widget* /*widget*/, int tag) {
    // Handled before the common click sound, leaving the sound of this button to the derived
    // screen.
    if (tag == kFirstTag) {
        onFirstButton();
        return;
    }
    playEffect(kSoundButton);
    if (tag == kRenewTag)
        renew();
    else if (tag >= kFirstOrderTag && tag < kFirstOrderTag + rules_.maxOrders)
        deliver(tag - kFirstOrderTag);
}

void MergeOrderScreen::renew() {
    // Having exactly the price is enough: at 6000, a player with 5999 coins is sent to the store.
    if (CoinWallet::coins() < rules_.renewCoins) {
        openMergeStore(getParent());
        return;
    }
    CoinWallet::addCoins(-rules_.renewCoins);
    // Only the list is renewed; this function does not itself restart the countdown.
    rules_.generateOrders();
    refreshDisplay();
}
