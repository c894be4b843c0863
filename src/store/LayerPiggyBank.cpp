/*
 * Runs a timed coin bank on four saved settings and shows it in a popup whose countdown is
 * refreshed every second. The rules rest on secondsLeft, which may itself start a new period and
 * thereby reset the coins, the bought flag and the show step. For that reason canAutoShow and
 * isDropDue ask for the time before they read those values. Buying is split in two: the button
 * requests the purchase, and payOut marks the bank bought and moves its coins to the wallet.
 */
#include "store/LayerPiggyBank.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "app/GameClock.h"
#include "app/LabelText.h"
#include "app/LocalText.h"
#include "app/NameTable.h"
#include "app/PurchaseRegistry.h"
#include "app/Settings.h"
#include "engine/NotificationCenter.h"
#include "engine/SettingsStore.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "play/CoinWallet.h"
#include "play/HudItem.h"
#include "play/LevelDataManager.h"
#include "store/LayerPiggyBankHelp.h"

namespace {
constexpr const char* kCoinsKey = "piggy_coins";
constexpr const char* kBoughtKey = "piggy_buy";
constexpr const char* kEndKey = "piggy_endtime";
constexpr const char* kShowKey = "piggy_show";

constexpr int kLayoutSlot = 2247;
constexpr int kOpenTo = 60;
constexpr int kCloseFrom = 160;
constexpr int kCloseTo = 180;
enum Tag { kCloseTag = 0, kBuyTag = 1, kHelpTag = 2 };

int storedCoins() {
    return getIntSetting(kCoinsKey, 0);
}

// The saved end, truncated to whole seconds; a damaged value outside the clock's range reads as none.
std::int64_t storedEnd() {
    const double end = engine::SettingsStore::instance().getDouble(kEndKey, 0);
    // The range is tested before the cast because converting a double that does not fit is
    // undefined; NaN fails both comparisons and also gives 0.
    return end >= INT32_MIN && end <= INT32_MAX ? static_cast<std::int64_t>(end) : 0;
}

// Resetting the show step and the bought flag lets the new period be announced and bought again.
// The full length is returned, so the caller need not read the end back.
int startPeriod(int now) {
    setIntSetting(kShowKey, 0);
    setIntSetting(kCoinsKey, 0);
    engine::SettingsStore::instance().setDouble(kEndKey,
                                                static_cast<double>(now) + LayerPiggyBank::kPeriodSeconds);
    setIntSetting(kBoughtKey, 0);
    return LayerPiggyBank::kPeriodSeconds;
}

}  // namespace

int LayerPiggyBank::secondsLeft() {
    // Returning before the saved end is looked at keeps a period from starting below the first
    // level.
    if (LevelDataManager::level() < kFirstLevel)
        return -1;
    const std::int64_t now = nowSeconds();
    const std::int64_t end = storedEnd();
    // An end of 0 means no period was saved. For an end E, the bank rests from E up to E + 518399
    // and a new period starts at E + 518400.
    if (end != 0 && now - end < kPeriodSeconds) {
        if (now >= end)
            return -1;
        // An end more than one period ahead, as after the clock was set back, is not accepted and
        // falls through to a new period.
        if (end - now <= kPeriodSeconds)
            return static_cast<int>(end - now);
    }
    return startPeriod(static_cast<int>(now));
}

int LayerPiggyBank::coins() {
    return std::clamp(storedCoins(), 0, fullCoinsCount);
}

void LayerPiggyBank::addCoins(int n) {
    // The sum starts from the clamped coins, so an excess does not build up: with 65200 saved,
    // adding 300 stores 65300. The 64-bit sum cannot overflow before it is limited.
    const std::int64_t next = std::max<std::int64_t>(0, std::int64_t{coins()} + n);
    setIntSetting(kCoinsKey, static_cast<int>(std::min<std::int64_t>(next, INT32_MAX)));
    // Sent after saving, so that an observer reading the bank sees the new amount.
    engine::NotificationCenter::instance().postNotification("piggy_count_change");
}

bool LayerPiggyBank::isBought() {
    return getIntSetting(kBoughtKey, 0) == 1;
}

void LayerPiggyBank::setBought() {
    setIntSetting(kBoughtKey, 1);
}

bool LayerPiggyBank::canAutoShow() {
    const int t = secondsLeft();
    const bool bought = isBought();
    const int raw = storedCoins();
    // The saved step picks the one condition that counts now: 0 a running period, 1 at least 40000
    // coins, 2 a full bank, 3 less than a day left. From step 4 on the answer is no until a new
    // period resets it. At step 1 a bank with 39999 coins is not shown, even on its last day.
    switch (getIntSetting(kShowKey, 0)) {
        case 0:
            return t > 0;
        case 1:
            return !bought && t > 0 && raw >= kBuyableCoins;
        case 2:
            return !bought && t > 0 && raw >= fullCoinsCount;
        case 3:
            return !bought && t > 0 && t <= kLastDaySeconds;
        default:
            return false;
    }
}

// canAutoShow does not advance the step itself, so its answer can repeat until this is called.
void LayerPiggyBank::markShown() {
    setIntSetting(kShowKey, getIntSetting(kShowKey, 0) + 1);
}

bool LayerPiggyBank::isDropDue() {
    return secondsLeft() >= 1 && coins() < fullCoinsCount && !isBought();
}

int LayerPiggyBank::payOut() {
    setBought();
    // Pays the clamped amount: 65300 saved pays 65000. The saved coins stay as they are until
    // startPeriod clears them.
    const int paid = coins();
    CoinWallet::addCoins(paid);
    return paid;
}

bool LayerPiggyBank::init() {
    if (!openLayout(kLayoutSlot, kOpenTo))
        return false;
    panel_ = child<engine::Node>(nameFromTable(3));
    if (!panel_)
        return false;
    wire(engine::findChild<engine::ui::Widget>(panel_, nameFromTable(12)), kCloseTag);
    wire(engine::findChild<engine::ui::Widget>(panel_, nameFromTable(44)), kBuyTag);
    wire(engine::findChild<engine::ui::Widget>(panel_, nameFromTable(111)), kHelpTag);
    const bool firstLanguage = currentLanguage() == 0;
    engine::Node* holder = engine::findChild<engine::Node>(panel_, nameFromTable(2253));
    setLabelTextById(showIf(engine::findChild<engine::ui::Text>(holder, nameFromTable(2261)), !firstLanguage),
                     582);
    showIf(engine::findChild<engine::Node>(holder, nameFromTable(2262)), firstLanguage);
    setLabelTextById(engine::findChild<engine::ui::Text>(holder, slotPath({2263}) + "/Text"), 583);
    setLabelTextById(showIf(engine::findChild<engine::ui::Text>(panel_, nameFromTable(30)), !firstLanguage),
                     579);
    showIf(engine::findChild<engine::Node>(panel_, nameFromTable(6)), firstLanguage);
    refreshDisplay();
    // The timer renews the countdown text alone; the coins, bar and button change when
    // refreshDisplay runs.
    schedule([this](float) { refreshCountdown(); }, 1.0f, "piggy_countdown");
    return true;
}

void LayerPiggyBank::refreshDisplay() {
    const int c = coins();
    const bool buyable = c >= kBuyableCoins;
    if (auto* buy = engine::findChild<engine::ui::Widget>(panel_, nameFromTable(44))) {
        buy->setEnabled(buyable);
        buy->setBright(buyable);
        showIf(engine::findChild<engine::Node>(buy, nameFromTable(2257)), !buyable);
        showIf(engine::findChild<engine::Node>(buy, "Text"), buyable);
    }
    if (auto* bar = engine::findChild<engine::ui::LoadingBar>(panel_, slotPath({457, 130})))
        bar->setPercent(static_cast<float>(c) * 100 / fullCoinsCount);
    engine::Node* holder = engine::findChild<engine::Node>(panel_, nameFromTable(2253));
    setLabelText(engine::findChild<engine::ui::Text>(holder, nameFromTable(10)),
                 LocalText::formatThousands(c));
    // The -1 of a resting bank passes this test as well, so the holder is then shown in place of
    // the message.
    const bool lastDay = secondsLeft() <= kLastDaySeconds;
    showIf(holder, lastDay);
    auto* message = showIf(engine::findChild<engine::ui::Text>(panel_, nameFromTable(243)), !lastDay);
    // A full bank is also buyable, so it has to be tested first. Below the threshold the missing
    // coins are named: 25000 in the bank gives 15000.
    if (c >= fullCoinsCount)
        setLabelTextById(message, 589);
    else if (buyable)
        setLabelTextById(message, 584);
    else
        setLabelText(message,
                     localString(580) + " " + std::to_string(kBuyableCoins - c) + " " + localString(581));
    refreshCountdown();
}

void LayerPiggyBank::refreshCountdown() {
    const int left = secondsLeft();
    // At -1 the label keeps its last text.
    if (left >= 0)
        setLabelText(engine::findChild<engine::ui::Text>(panel_, slotPath({474}) + "/Text"),
                     formatCountdownLong(left));
}

void LayerPiggyBank::onButton(engine::ui::Widget*, int tag) {
    switch (tag) {
        case kCloseTag:
            return closeWith(kCloseFrom, kCloseTo, true);
        case kBuyTag:
            playEffect(kSoundButton);
            return PurchaseRegistry::requestPurchase(kProduct);
        case kHelpTag:
            // The help is added beside this popup under a fixed name, and looking that name up
            // first prevents a second copy.
            if (getParent() && !getParent()->getChildByName(LayerPiggyBankHelp::kChildName))
                if (auto* help = LayerPiggyBankHelp::create())
                    getParent()->addChild(help, 0, LayerPiggyBankHelp::kChildName);
            return;
        default:
            return;
    }
}
