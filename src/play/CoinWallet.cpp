/*
 * Keeps the coin balance in one integer setting, stored before the notification goes out so that
 * observers redraw from the new value.
 */
#include "play/CoinWallet.h"

#include "app/Settings.h"
#include "engine/NotificationCenter.h"
#include "play/Saturating.h"

namespace {
constexpr const char* kKey = "gold_count";
}

int CoinWallet::coins() {
    return getIntSetting(kKey, 5000);
}

void CoinWallet::addCoins(int delta) {
    setIntSetting(kKey, std::max(0, saturatingAdd(coins(), delta)));
    engine::NotificationCenter::instance().postNotification("gold_count_change");
}
