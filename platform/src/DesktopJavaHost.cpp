/*
 * Plays the Java side on the desktop: a call from the game goes first to RecordingJavaHost, which
 * stores it or looks up the value, and is then printed. A message may be answered before
 * sendMessage returns, through the natives given to the constructor, so the game can be re-entered
 * from inside its own call. A native left null is skipped, though its callback line is still
 * printed.
 */
#include "platform/DesktopJavaHost.h"

#include <cstdarg>

namespace platform {

namespace {
constexpr int kRewardedVideoMessage = 8;
constexpr int kFirstPurchaseMessage = 51;
constexpr int kLastPurchaseMessage = 199;
constexpr int kProductMessageOffset = 50;
constexpr int kScreenKindValue = 1;
constexpr int kLanguageValue = 3;
}  // namespace

DesktopJavaHost::DesktopJavaHost(DesktopJavaConfig config, GameNatives natives, std::FILE* out)
    : config_(config), natives_(natives), out_(out) {
    // Only these two ids are filled in; others read -1 until setValue gives them a value.
    setValue(kScreenKindValue, config_.screenKind);
    setValue(kLanguageValue, config_.language);
}

void DesktopJavaHost::sendMessage(int message) {
    // The base class releases its lock on return, so a native fired below may send another message
    // without deadlock.
    RecordingJavaHost::sendMessage(message);
    print("java: message %d\n", message);
    if (message == kRewardedVideoMessage && config_.completeVideos)
        fireVideoWatched();
    if (config_.completePurchases)
        completePurchase(message);
}

int DesktopJavaHost::getValue(int id) {
    const int value = RecordingJavaHost::getValue(id);
    print("java: value %d -> %d\n", id, value);
    return value;
}

void DesktopJavaHost::logEvent(const std::string& name, const std::string& payload) {
    RecordingJavaHost::logEvent(name, payload);
    print("java: event %s %s\n", name.c_str(), payload.c_str());
}

void DesktopJavaHost::fireVideoWatched() {
    print("java: callback video watched\n");
    if (natives_.sendVideoWatched)
        natives_.sendVideoWatched();
}

void DesktopJavaHost::fireVideoStatus(int status) {
    print("java: callback video status %d\n", status);
    if (natives_.sendVideoStatus)
        natives_.sendVideoStatus(status);
}

void DesktopJavaHost::fireOfferwallStatus() {
    print("java: callback offer-wall status\n");
    if (natives_.sendOfferwallStatus)
        natives_.sendOfferwallStatus();
}

void DesktopJavaHost::fireItemBought(int product) {
    print("java: callback item bought %d\n", product);
    if (natives_.notifyItemBought)
        natives_.notifyItemBought(product);
}

void DesktopJavaHost::fireShowOurBigAd() {
    print("java: callback house ad\n");
    if (natives_.notifyShowOurBigAd)
        natives_.notifyShowOurBigAd();
}

// The store's side of the purchase road: the buy message of product N is N + 50, and a completed
// payment reports N.
void DesktopJavaHost::completePurchase(int message) {
    // Message 51 pays product 1 and message 199 product 149, while 50 and 200 fire nothing. The
    // video message 8 lies outside the range, so no message triggers both answers.
    if (message >= kFirstPurchaseMessage && message <= kLastPurchaseMessage)
        fireItemBought(message - kProductMessageOffset);
}

void DesktopJavaHost::print(const char* format, ...) {
    if (!out_)
        return;
    va_list args;
    va_start(args, format);
    std::vfprintf(out_, format, args);
    va_end(args);
}

}  // namespace platform
