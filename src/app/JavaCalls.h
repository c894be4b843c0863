#pragma once

#include <string>

// Message numbers the game sends to the Java side. Products 31..199 start the purchase of that
// product number (the Java side answers with notifyItemBought).
enum JavaMessage {
    kMessageInterstitial = 3,  // sent only from level 8 on
    kMessageRewardedVideo = 8,
    kMessageGoodTime = 30,
    kMessageLevelPlay = 201,
};
inline constexpr int kFirstProductMessage = 31;
inline constexpr int kLastProductMessage = 199;

// Value ids the game asks the Java side for.
enum JavaValue {
    kValueScreenKind = 1,  // 1 for a wide 18:9 screen, 0 otherwise
    kValueLanguage = 3,    // the device language as a game language index
};

// The three calls out to the Java side. They never fail into the game: without a Java side, messages
// and events are lost and values read -1.
void sendMessageToJava(int message);
int getValueFromJava(int id);
void logEvent(const std::string& name, const std::string& payload);

// True from level 8 on, where interstitial ads may show.
bool interstitialLevelReached();
