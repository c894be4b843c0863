#pragma once

#include <cstdio>
#include <string>

#include "platform/GameNatives.h"
#include "platform/JavaBridge.h"

namespace platform {

// What the desktop stands in for: the device values and how the pretend Java side reacts.
struct DesktopJavaConfig {
    int screenKind = 0;  // value 1: 1 for a wide 18:9 screen
    int language = 0;    // value 3: the device language as a game language index
    // Answer a rewarded-video request (message 8) at once with "video watched".
    bool completeVideos = true;
    // Answer a purchase message (51..199) at once with "item bought" (see completePurchase).
    bool completePurchases = true;
};

// The Java side of the desktop host: answers device values from its configuration, records and
// prints every message and event (to `out`, or nowhere when null), and fires the library's native
// callbacks, on its own or when told to.
class DesktopJavaHost : public RecordingJavaHost {
  public:
    DesktopJavaHost(DesktopJavaConfig config, GameNatives natives, std::FILE* out = stdout);

    void sendMessage(int message) override;
    int getValue(int id) override;
    void logEvent(const std::string& name, const std::string& payload) override;

    const DesktopJavaConfig& config() const { return config_; }

    void fireVideoWatched();
    void fireVideoStatus(int status);
    void fireOfferwallStatus();
    void fireItemBought(int product);
    void fireShowOurBigAd();

    // Pays a purchase message: message N + 50 (51..199) reports product N through fireItemBought;
    // any other message fires nothing.
    void completePurchase(int message);

  private:
    void print(const char* format, ...) __attribute__((format(printf, 2, 3)));

    DesktopJavaConfig config_;
    GameNatives natives_;
    std::FILE* out_;
};

}  // namespace platform
