#pragma once

#include <string>

// Message numbers the game sends to the Java side. Product N is bought with the message N + 50
// (see PurchaseRegistry.h); the Java side answers with notifyItemBought(N).
enum JavaMessage {
    kMessageInterstitial = 3,  // sent only from level 8 on
    kMessageRewardedVideo = 8,
    kMessageGoodTime = 30,
    kMessageLevelPlay = 201,
};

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
