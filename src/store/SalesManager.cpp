/*
 * Chooses which timed sale runs and until when, with the settings store as its only memory.
 * resetIfStale starts a new offer when the old one is used up: reset picks the kind, clears the
 * shown flag, raises the kind's count and writes the end time. The other calls read those keys
 * afresh each time, so no object has to be kept or set up first.
 */
#include "store/SalesManager.h"

#include <array>
#include <cmath>
#include <string>

#include "app/GameClock.h"
#include "app/Settings.h"
#include "engine/SettingsStore.h"
#include "play/LevelDataManager.h"
#include "play/Saturating.h"

namespace {
constexpr const char* kEndTimeKey = "sales_endtime";
constexpr const char* kTypeKey = "sales_type";
constexpr const char* kCanShowKey = "sales_canshow";
// The least-shown scan starts from this ceiling, so a kind counted this often is beaten by any less.
constexpr int kCountCeiling = 10000000;
// Whole seconds a double holds exactly; anything beyond is a damaged value.
constexpr double kLargestEndTime = 9007199254740992.0;

constexpr std::array<ELayers, kSalesTypeCount> kLayers = {
    ELayers::Sales,      ELayers::SaleOffer2,    ELayers::SaleOffer4,
    ELayers::SaleOffer1, ELayers::FirstPurchase, ELayers::SaleOffer3,
};

std::string showCountKey(ESalesType type) {
    return "sales_show_times" + std::to_string(static_cast<int>(type));
}

ESalesType leastShownType() {
    int chosen = 0;
    int least = kCountCeiling;
    for (int type = 0; type < kSalesTypeCount; ++type) {
        const int count = SalesManager::showCount(static_cast<ESalesType>(type));
        // The strict comparison leaves a tie with the kind met first: counts of 2, 1, 1, 3, 1, 2
        // choose kind 1.
        if (count < least) {
            least = count;
            chosen = type;
        }
    }
    return static_cast<ESalesType>(chosen);
}

// Seconds from now to the end; negative once it has passed.
std::int64_t untilEnd() {
    return SalesManager::endTime() - nowSeconds();
}

bool isStale() {
    const std::int64_t end = SalesManager::endTime();
    const std::int64_t left = end - nowSeconds();
    // An offer that ended 86399 s ago is not stale, one that ended 86400 s ago is. If the clock is
    // set back an hour with 1000 s left, left becomes 4600 and the offer counts as stale.
    return end == 0 || -left > SalesManager::kStaleAfter || left > SalesManager::kOfferSeconds;
}
}  // namespace

int SalesManager::showCount(ESalesType type) {
    return getIntSetting(showCountKey(type), 0);
}

void SalesManager::addShowCount(ESalesType type) {
    // Saturating keeps a full count at its maximum; wrapped to a negative number, the kind would
    // win every later least-shown scan.
    setIntSetting(showCountKey(type), saturatingAdd(showCount(type), 1));
}

int SalesManager::salesType() {
    return getIntSetting(kTypeKey, 0);
}

void SalesManager::reset() {
    // Chosen before addShowCount, so that the new offer does not weigh in its own choice.
    const ESalesType type = leastShownType();
    setIntSetting(kCanShowKey, 0);
    setIntSetting(kTypeKey, static_cast<int>(type));
    addShowCount(type);
    engine::SettingsStore::instance().setDouble(kEndTimeKey,
                                                static_cast<double>(nowSeconds()) + kOfferSeconds);
}

bool SalesManager::resetIfStale() {
    if (LevelDataManager::level() <= kLastLevelWithout || !isStale())
        return false;
    reset();
    return true;
}

int SalesManager::secondsLeft() {
    const std::int64_t left = untilEnd();
    // The upper bound hides an offer with an impossible time left, and also keeps the value within
    // int for the cast.
    return left > 0 && left <= kOfferSeconds ? static_cast<int>(left) : -1;
}

bool SalesManager::canAutoShow() {
    return secondsLeft() > 0 && getIntSetting(kCanShowKey, 0) == 0;
}

bool SalesManager::show() {
    // Set before opening, so the offer is not opened automatically a second time even if this
    // attempt fails; reset clears it for the next offer.
    setIntSetting(kCanShowKey, 1);
    return openSalesLayer();
}

bool SalesManager::openSalesLayer() {
    const std::optional<ELayers> layer = layerOf(salesType());
    return layer && LayerRegistry::requestOpen(*layer);
}

std::optional<ELayers> SalesManager::layerOf(int type) {
    if (!isSalesType(type))
        return std::nullopt;
    return kLayers[static_cast<size_t>(type)];
}

std::int64_t SalesManager::endTime() {
    const double stored = engine::SettingsStore::instance().getDouble(kEndTimeKey, 0);
    // Written as a negation so that NaN, for which every comparison is false, is rejected too.
    // Converting NaN or a value too large for the integer type would be undefined.
    if (!(std::fabs(stored) <= kLargestEndTime))
        return 0;
    return static_cast<std::int64_t>(stored);
}
