// The decorate-home tutorial by the player's taps: from the board's first block, through the chapter
// panel and the build button, to the room switch once keting is finished.
#include <gtest/gtest.h>

#include "decorate/DecorateHomeBuild.h"
#include "decorate/DecorateHomeChain.h"
#include "decorate_flow.h"
#include "engine/Random.h"
#include "flow/LayerGuide.h"

namespace {
class DecorateGuide : public DecorateFlow {
  protected:
    // The player taps the guide's tap area.
    void tapGuide() {
        LayerGuide* guide = LayerGuide::instance;
        ASSERT_NE(guide, nullptr);
        engine::Node* area = guide->tapArea();
        ASSERT_TRUE(guide->isVisible());
        tapAt(
            area->convertToWorldSpace({area->getContentSize().width / 2, area->getContentSize().height / 2}));
        stepFrames(1);
    }
    int guideTag() const { return LayerGuide::instance->tapArea()->getTag(); }
    void waitFor(int slot, double seconds = 5) {
        ASSERT_TRUE(stepUntil([this, slot] { return named(slot) != nullptr; }, seconds))
            << nameFromTable(slot);
    }
};

TEST_F(DecorateGuide, TheTutorialLeadsFromTheFirstBlockToTheRoomSwitch) {
    State::setGuideStep(1);
    const int coins = CoinWallet::coins();
    LayerDecorateHome* screen = openScreen();
    ASSERT_NE(screen, nullptr);
    // Step 1 on the fourth block; its tap breaks it, without bonus coins.
    EXPECT_EQ(State::guideStep(), 2);
    EXPECT_EQ(guideTag(), 18);
    engine::Random::script({99, 0});
    tapGuide();
    EXPECT_FALSE(State::isBlockCovered(3));
    EXPECT_EQ(State::tickets(), 1);
    EXPECT_EQ(CoinWallet::coins(), coins);
    // Step 2 once the break has shown, then the chapter panel, then the build button.
    step(1.9);
    EXPECT_EQ(State::guideStep(), 3);
    EXPECT_EQ(guideTag(), 19);
    tapGuide();
    EXPECT_EQ(State::guideStep(), 4);
    EXPECT_EQ(guideTag(), 20);
    tapGuide();
    EXPECT_EQ(State::guideStep(), 5);
    EXPECT_EQ(guideTag(), 9);
    tapGuide();
    EXPECT_FALSE(LayerGuide::instance->isVisible());
    tap(screen, nameFromTable(107));
    step(0.5);
    auto* keting = popup<LayerDecorateHomeBuildKeting>(LayerDecorateHomeBuildKeting::kNameSlot);
    ASSERT_NE(keting, nullptr);
    tap(keting, nameFromTable(12));
    step(0.5);
    tap(screen, nameFromTable(12));
    step(0.5);

    // Keting's last item: once its room is done, step 5 shows on the room switch.
    atItem(0, 20, 5);
    State::setTargetCell(3, 3);
    const int last = breakAllButOne();
    screen = openScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(State::guideStep(), 5);
    engine::Random::script({0, 0, 0});
    tapBlock(screen, last);
    waitFor(LayerDecorateHomeItemFound::kNameSlot);
    step(1.5);
    tapIn(LayerDecorateHomeItemFound::kNameSlot, nameFromTable(250));
    waitFor(LayerDecorateHomeBuildKeting::kNameSlot);
    keting = popup<LayerDecorateHomeBuildKeting>(LayerDecorateHomeBuildKeting::kNameSlot);
    waitFor(LayerDecorateHomeChapterReward::kNameSlot);
    step(0.4);
    tapIn(LayerDecorateHomeChapterReward::kNameSlot, nameFromTable(250));
    waitFor(LayerDecorateHomeRoomDone::kNameSlot);
    tapIn(LayerDecorateHomeRoomDone::kNameSlot, nameFromTable(13));
    waitFor(LayerDecorateHomeRoomReward::kNameSlot);
    step(0.4);
    tapIn(LayerDecorateHomeRoomReward::kNameSlot, nameFromTable(13));
    step(2.1);
    EXPECT_EQ(State::guideStep(), 6);
    EXPECT_EQ(guideTag(), 21);
    EXPECT_FALSE(keting->switchButton()->isEnabled());
    EXPECT_TRUE(engine::findChild<engine::Node>(keting, "guide_mask")->isVisible());
    tapGuide();
    EXPECT_TRUE(keting->switchButton()->isEnabled());
    EXPECT_FALSE(engine::findChild<engine::Node>(keting, "guide_mask")->isVisible());
    tap(keting, "switch_button");
    step(0.5);
    EXPECT_NE(named(LayerDecorateHomeBuildCanting::kNameSlot), nullptr);
}

TEST_F(DecorateGuide, TheIconGuideComesFirstOnANewRun) {
    State::setGuideStep(0);
    ASSERT_TRUE(ActivityRegistry::showGuideStep(EActivitiesType::DecorateHome, icon()));
    EXPECT_EQ(State::guideStep(), 1);
    EXPECT_FALSE(ActivityRegistry::showGuideStep(EActivitiesType::DecorateHome, icon()));
}
}  // namespace
