/*
 * Checks the game's calls to the Java side through the fixture's recording host, java: which
 * messages go out, which values come back, and how level events are named and cut off. Tests set a
 * level, setting or value, make the call and compare what the host recorded. Two tests swap the
 * host, for none and for one that throws, to show that the game carries on without a working Java
 * side.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "app/JavaCalls.h"
#include "app/LevelAnalytics.h"
#include "app/Settings.h"
#include "play/LevelDataManager.h"
#include "support/GameTest.h"

namespace {

class JavaCallsTest : public GameTest {};

TEST_F(JavaCallsTest, SendsTheInterstitialOnlyFromLevel8) {
    const struct {
        int level;
        bool sent;
    } cases[] = {{1, false}, {7, false}, {8, true}, {4600, true}};
    for (const auto& c : cases) {
        // The host keeps adding to its record, so without this the messages of earlier levels
        // would count here too.
        java.clear();
        LevelDataManager::setLevel(c.level);
        EXPECT_EQ(interstitialLevelReached(), c.sent);
        sendMessageToJava(kMessageInterstitial);
        // The rewarded video is sent at every level of the table, which shows that the level limit
        // holds back the interstitial alone.
        sendMessageToJava(kMessageRewardedVideo);
        const std::vector<int> expected = c.sent
                                              ? std::vector<int>{kMessageInterstitial, kMessageRewardedVideo}
                                              : std::vector<int>{kMessageRewardedVideo};
        EXPECT_EQ(java.messages(), expected) << "level " << c.level;
    }
}

TEST_F(JavaCallsTest, ReadsValuesAndMinusOneWithoutThem) {
    java.setValue(kValueScreenKind, 1);
    EXPECT_EQ(getValueFromJava(kValueScreenKind), 1);
    EXPECT_EQ(getValueFromJava(kValueLanguage), -1);
    // Without a host, reads give -1 and sends are dropped, so the last two calls only have to
    // return.
    platform::JavaBridge::setHost(nullptr);
    EXPECT_EQ(getValueFromJava(kValueScreenKind), -1);
    sendMessageToJava(kMessageRewardedVideo);
    logEvent("lost", "quietly");
}

class ThrowingHost : public platform::JavaHost {
  public:
    void sendMessage(int) override { throw std::runtime_error("no such method"); }
    int getValue(int) override { throw std::runtime_error("no such method"); }
    // Throws an int, which a handler for std::exception would let through; the calls have to catch
    // everything.
    void logEvent(const std::string&, const std::string&) override { throw 42; }
};

TEST_F(JavaCallsTest, AFailingJavaSideNeverReachesTheGame) {
    ThrowingHost host;
    platform::JavaBridge::setHost(&host);
    EXPECT_NO_THROW(sendMessageToJava(kMessageRewardedVideo));
    EXPECT_EQ(getValueFromJava(kValueLanguage), -1);
    EXPECT_NO_THROW(logEvent("game_start", "x"));
    // The throwing host lives on this test's stack, so the bridge must let go of it before the
    // test returns.
    platform::JavaBridge::setHost(&java);
}

// The name ends in the band, level / 50 without its remainder: 49 gives 0, 50 gives 1 and 1999
// gives 39. The payload is the level, padded with zeros to three digits, then @ and the value, so
// level 5 with value 17 reads 005@17.
TEST_F(JavaCallsTest, LevelEventsCarryTheBandAndTheLevel) {
    const struct {
        int level, value;
        const char* name;
        const char* payload;
    } cases[] = {{123, 2, "win_stars2", "123@2"},
                 {5, 17, "win_stars0", "005@17"},
                 {49, 0, "win_stars0", "049@0"},
                 {50, 3, "win_stars1", "050@3"},
                 {1999, 1, "win_stars39", "1999@1"}};
    for (const auto& c : cases) {
        java.clear();
        logLevelEvent("win_stars", c.level, c.value);
        EXPECT_EQ(java.events(), (std::vector<platform::LoggedEvent>{{c.name, c.payload}}));
    }
}

TEST_F(JavaCallsTest, LevelEventsStopAtTheirLastLevel) {
    const LevelPlayStats stats{.cardsLeft = 4, .stars = 3, .score = 12999, .tries = 2, .playSeconds = 1250};
    const struct {
        // One signature for all rows; logLevelEntered takes the tries instead of the stats, so
        // lambdas without captures adapt it to this plain function pointer.
        void (*log)(int, const LevelPlayStats&);
        int level;
        size_t events;
    } cases[] = {
        {logLevelWon, 499, 5},
        {logLevelWon, 500, 0},
        {logLevelLost, 1999, 4},
        {logLevelLost, 2000, 0},
        {[](int level, const LevelPlayStats& s) { logLevelEntered(level, s.tries); }, 499, 1},
        {[](int level, const LevelPlayStats& s) { logLevelEntered(level, s.tries); }, 500, 0},
    };
    for (const auto& c : cases) {
        java.clear();
        c.log(c.level, stats);
        EXPECT_EQ(java.events().size(), c.events) << "level " << c.level;
    }
}

// Score and play time are scaled down before they go out, and the rest is cut, not rounded: 12999
// is sent as 12. The other three values go out as they are.
TEST_F(JavaCallsTest, WinEventsReportTheStatsInOrder) {
    logLevelWon(123, {.cardsLeft = 4, .stars = 3, .score = 12999, .tries = 2, .playSeconds = 1250});
    const std::vector<platform::LoggedEvent> expected = {{"win_left_blcards2", "123@4"},
                                                         {"win_stars2", "123@3"},
                                                         {"win_score2", "123@12"},
                                                         {"win_play_times2", "123@2"},
                                                         {"win_play_how_long2", "123@2"}};
    EXPECT_EQ(java.events(), expected);
}

// Only levels up to 19 are reported, and here the level is not padded: level 3 in group 1 sends
// 3@1r.
TEST_F(JavaCallsTest, ABGroupWinsUpToLevel19) {
    setIntSetting("a_test_bg", 2);
    logABGroupWin(19);
    setIntSetting("a_test_bg", 1);
    logABGroupWin(3);
    logABGroupWin(20);
    setIntSetting("a_test_bg", 7);  // a damaged group sends nothing
    logABGroupWin(4);
    EXPECT_EQ(java.events(),
              (std::vector<platform::LoggedEvent>{{"a_test_bg", "19@2r"}, {"a_test_bg", "3@1r"}}));
}

}  // namespace
