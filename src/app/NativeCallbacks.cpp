/*
 * Records what the Java side reports, as flags in VideoAdManager or as a count in the settings
 * store, and grants nothing itself.
 */
#include "app/NativeCallbacks.h"

#include "app/PurchaseRegistry.h"
#include "app/VideoAdManager.h"
#include "engine/Log.h"
#include "engine/SettingsStore.h"

void sendVideoWatched() {
    VideoAdManager::isWatchFinish = true;
}

void sendVideoStatus(int status) {
    VideoAdManager::isReady = status == 1;
}

void sendOfferwallStatus() {}

void notifyItemBought(int product) {
    // Checked first because the number becomes part of a settings key: product 7 counts under
    // item_bought7.
    if (!isProduct(product)) {
        engine::log("java", "ignored purchase of unknown product %d", product);
        return;
    }
    // Committed before returning: the Java side takes the purchase as delivered once this returns.
    engine::SettingsStore::instance().addIntAndCommit(boughtCounterKey(product), 1);
}

void notifyShowOurBigAd() {}

std::string boughtCounterKey(int product) {
    return "item_bought" + std::to_string(product);
}

platform::GameNatives gameNatives() {
    // Filled by position, so the order must match the fields of platform::GameNatives.
    return {sendVideoWatched, sendVideoStatus, sendOfferwallStatus, notifyItemBought, notifyShowOurBigAd};
}
