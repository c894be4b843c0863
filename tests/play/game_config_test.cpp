/*
 * Exercises GameConfigStore against the raw text it keeps in the string setting "game_config", a
 * list of integers joined by '*'. The tests seed or read that text directly and move values
 * through get, set and change, so both the saved format and the numbers read from it are pinned.
 * Where a value has to come through a restart, relaunch() stands between the write and the read.
 */
#include <climits>

#include "app/Settings.h"
#include "play/GameConfigStore.h"
#include "support/GameTest.h"

namespace {

using GameConfig = GameTest;

std::string stored() {
    return getStringSetting("game_config", "<none>");
}

TEST_F(GameConfig, AFreshInstallReadsZeroAndTheFirstSetStoresFiveSlots) {
    for (int slot = 0; slot <= 4; ++slot)
        EXPECT_EQ(GameConfigStore::get(EGameConfig{slot}), 0);
    EXPECT_EQ(stored(), "<none>");
    GameConfigStore::set(EGameConfig::LossCount, 1);
    EXPECT_EQ(stored(), "0*0*0*0*1");
}

TEST_F(GameConfig, SettingTheHeldValueSavesNothing) {
    // "03" reads as 3 but a save would write it back as "3", so the surviving zero proves that no
    // write took place.
    setStringSetting("game_config", "03*-100*0*0*0");
    GameConfigStore::set(EGameConfig::WinStreak, 3);
    EXPECT_EQ(stored(), "03*-100*0*0*0");
    GameConfigStore::set(EGameConfig::WinStreak, 4);
    EXPECT_EQ(stored(), "4*-100*0*0*0");
}

TEST_F(GameConfig, SlotsBeyondTheFifthAreKept) {
    setStringSetting("game_config", "1*2*3*4*5*6*7");
    GameConfigStore::change(EGameConfig::WinStreak, 1);
    EXPECT_EQ(stored(), "2*2*3*4*5*6*7");
}

TEST_F(GameConfig, ShortOrDamagedTextsReadAsZeros) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"7", "0*0*0*0*1"},     // one piece is ignored
        {"5*x*", "5*0*0*0*1"},  // a non-number or empty piece reads 0
        {"*2", "0*2*0*0*1"},
        {"12abc*3", "12*3*0*0*1"},  // leading digits count
    };
    for (const auto& [text, after] : cases) {
        setStringSetting("game_config", text);
        relaunch();
        GameConfigStore::set(EGameConfig::LossCount, 1);
        EXPECT_EQ(stored(), after) << text;
    }
}

TEST_F(GameConfig, ChangesSaturateAndSurviveARelaunch) {
    // Adding 5 to INT_MAX - 1 would overflow an int, so the sum has to stop at INT_MAX.
    GameConfigStore::set(EGameConfig::LastWinTime, INT_MAX - 1);
    GameConfigStore::change(EGameConfig::LastWinTime, 5);
    GameConfigStore::change(EGameConfig::CarriedShift, -100);
    relaunch();
    EXPECT_EQ(GameConfigStore::get(EGameConfig::LastWinTime), INT_MAX);
    EXPECT_EQ(GameConfigStore::get(EGameConfig::CarriedShift), -100);
}

}  // namespace
