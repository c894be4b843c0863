// The season intro among the home scene's automatic popups: once per season, into the merge game.
#include <string>

#include "FlowTest.h"
#include "app/NameTable.h"
#include "app/Settings.h"
#include "engine/Clock.h"
#include "flow/SceneHome.h"
#include "merge/model/MergeConfigManager.h"
#include "merge/popups/LayerMergeEntry.h"
#include "merge/screen/LayerMergeMain.h"
#include "support/Touch.h"

namespace {

// Boots the home scene with automatic popups switched on, after the base setup and ahead of the
// first boot. The saved merge_guide step and the WelcomeShown slot then decide whether the intro
// opens.
class MergeEntryTest : public FlowTest {
  protected:
    void SetUp() override {
        FlowTest::SetUp();
        withAutoPopups = true;
    }
    // Boots at level 23 past the first merge guide steps and lets the automatic popups open.
    LayerMergeEntry* bootHome() {
        setIntSetting("merge_guide", 2);
        boot(23);
        step(1);
        // Null stands for a missing home scene as well as for a home without the intro.
        return home() ? dynamic_cast<LayerMergeEntry*>(home()->getChildByName(nameFromTable(1069))) : nullptr;
    }
};

TEST_F(MergeEntryTest, TheIntroOpensOncePerSeasonAndLeadsIntoTheMergeGame) {
    LayerMergeEntry* intro = bootHome();
    ASSERT_NE(intro, nullptr);
    // Opening the intro marks it as shown. The mark is saved, so the boot after the relaunch below
    // finds it and opens nothing.
    EXPECT_EQ(MergeConfigManager::get(EMergeConfig::WelcomeShown), 1);
    ASSERT_TRUE(tapWidget(intro, "enter_button"));
    step(0.5);
    EXPECT_EQ(home()->getChildByName(nameFromTable(1069)), nullptr);
    EXPECT_NE(dynamic_cast<LayerMergeMain*>(home()->getChildByName(LayerMergeEntry::kMergeScreenName)),
              nullptr);

    relaunch();
    EXPECT_EQ(bootHome(), nullptr);

    // The next season shows it again.
    engine::Clock::advance(LayerMergeMain::kSeasonSeconds + LayerMergeMain::kGraceSeconds);
    // The new season clears the merge slots, WelcomeShown among them, so the intro is due again.
    relaunch();
    EXPECT_NE(bootHome(), nullptr);
}

TEST_F(MergeEntryTest, TheIntroWaitsForTheFirstGuideAndItsCloseOpensNothing) {
    // Step 1 holds the intro back without using it up: after the relaunch, bootHome saves step 2
    // and it opens.
    setIntSetting("merge_guide", 1);
    boot(23);
    step(1);
    ASSERT_NE(home(), nullptr);
    EXPECT_EQ(home()->getChildByName(nameFromTable(1069)), nullptr);
    relaunch();
    LayerMergeEntry* intro = bootHome();
    ASSERT_NE(intro, nullptr);
    ASSERT_TRUE(tapWidget(intro, "close_button"));
    step(0.5);
    EXPECT_EQ(home()->getChildByName(nameFromTable(1069)), nullptr);
    EXPECT_EQ(home()->getChildByName(LayerMergeEntry::kMergeScreenName), nullptr);
}

}  // namespace
