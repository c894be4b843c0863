#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "app/NativeCallbacks.h"
#include "app/Settings.h"
#include "app/VideoAdManager.h"
#include "platform/DesktopJavaHost.h"
#include "support/GameTest.h"

namespace {

class NativeCallbacksTest : public GameTest {};

// Each purchase reads, raises and writes a counter, so two threads in step could lose one without
// a lock. The sum must be exact: 3 + 8 * 250 = 2003.
TEST_F(NativeCallbacksTest, PurchasesFromManyThreadsAreAllCounted) {
    constexpr int kThreads = 8, kPerThread = 250;
    setIntSetting(boughtCounterKey(67), 3);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([] {
            for (int i = 0; i < kPerThread; ++i)
                notifyItemBought(67);
        });
    // The count is final only when every thread has ended.
    for (auto& thread : threads)
        thread.join();
    EXPECT_EQ(getIntSetting("item_bought67", 0), 3 + kThreads * kPerThread);
    // Reads the settings back as a new start would, to show that the count was saved and not just
    // held in memory.
    relaunch();
    EXPECT_EQ(getIntSetting("item_bought67", 0), 3 + kThreads * kPerThread);
}

// Products 1 through 149 are counted; the numbers just outside and negative ones leave no counter
// behind.
TEST_F(NativeCallbacksTest, CountsOnlyKnownProductNumbers) {
    for (int product : {0, 1, 149, 150, -5})
        notifyItemBought(product);
    for (int product : {0, 150, -5})
        EXPECT_EQ(getIntSetting(boughtCounterKey(product), 0), 0) << product;
    EXPECT_EQ(getIntSetting("item_bought1", 0), 1);
    EXPECT_EQ(getIntSetting("item_bought149", 0), 1);
}

TEST_F(NativeCallbacksTest, TheDesktopJavaSideAnswersAndFiresTheCallbacks) {
    std::FILE* out = std::tmpfile();
    platform::DesktopJavaHost host({.screenKind = 1, .language = 4}, gameNatives(), out);
    platform::JavaBridge::setHost(&host);
    EXPECT_EQ(platform::JavaBridge::getValue(1), 1);
    EXPECT_EQ(platform::JavaBridge::getValue(3), 4);
    // A value number the host does not know gives -1.
    EXPECT_EQ(platform::JavaBridge::getValue(2), -1);

    platform::JavaBridge::sendMessage(8);  // a video, watched at once
    EXPECT_TRUE(VideoAdManager::isWatchFinish);
    platform::JavaBridge::sendMessage(67);  // the purchase of product 17, paid at once
    EXPECT_EQ(getIntSetting("item_bought17", 0), 1);
    platform::JavaBridge::sendMessage(201);
    host.fireVideoStatus(1);
    EXPECT_TRUE(VideoAdManager::isReady);
    // Here 68 is the product number itself, while the message 67 above stood for product 17.
    host.fireItemBought(68);
    host.fireOfferwallStatus();
    host.fireShowOurBigAd();
    EXPECT_EQ(getIntSetting("item_bought68", 0), 1);
    platform::JavaBridge::logEvent("game_start", "start_times@001");
    EXPECT_EQ(host.messages(), (std::vector<int>{8, 67, 201}));
    EXPECT_EQ(host.eventsNamed("game_start").size(), 1u);

    // The host wrote to this same file, so the position must go back to the start before reading.
    // The string is then cut to the bytes really read.
    std::rewind(out);
    std::string printed(4096, '\0');
    printed.resize(std::fread(printed.data(), 1, printed.size(), out));
    std::fclose(out);
    EXPECT_NE(printed.find("java: message 8\n"), std::string::npos);
    EXPECT_NE(printed.find("java: event game_start start_times@001\n"), std::string::npos);
    EXPECT_NE(printed.find("java: callback item bought 68\n"), std::string::npos);
    // The host is local to this test, so the bridge is given the fixture's host again before it
    // goes.
    platform::JavaBridge::setHost(&java);
}

// With both answers switched off the messages are still accepted, but no callback follows, so the
// flag and the counter stay as they were. The screen kind is not given and reads as 0.
TEST_F(NativeCallbacksTest, TheDesktopJavaSideCanLeaveVideosAndPurchasesUnanswered) {
    platform::DesktopJavaHost host({.completeVideos = false, .completePurchases = false}, gameNatives(),
                                   nullptr);
    platform::JavaBridge::setHost(&host);
    platform::JavaBridge::sendMessage(8);
    platform::JavaBridge::sendMessage(67);
    EXPECT_FALSE(VideoAdManager::isWatchFinish);
    EXPECT_EQ(getIntSetting("item_bought17", 0), 0);
    EXPECT_EQ(platform::JavaBridge::getValue(1), 0);
    platform::JavaBridge::setHost(&java);
}

}  // namespace
