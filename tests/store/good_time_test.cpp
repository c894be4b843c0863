/*
 * Checks when the prompt may show itself, what it says and what its three buttons do.
 * canAutoShow() depends on the level, on the count saved under "good_time" and on whether the
 * prompt was already opened in this run of the app. The close and later buttons leave that count
 * alone, while the main one raises it and sends a message to Java.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StoreTest.h"
#include "app/JavaCalls.h"
#include "app/LabelText.h"
#include "app/LocalText.h"
#include "app/Settings.h"
#include "engine/ui/Text.h"
#include "play/LevelDataManager.h"
#include "store/LayerGoodTime.h"
#include "support/Touch.h"

namespace {

class GoodTimeTest : public StoreTest {
  protected:
    void SetUp() override {
        StoreTest::SetUp();
        loadLocalTexts();
    }

    LayerGoodTime* open() {
        auto* prompt = LayerGoodTime::create();
        scene_->addChild(prompt);
        stepFrames(1);
        return prompt;
    }
};

TEST_F(GoodTimeTest, ShowsOnlyAtItsLevels) {
    // Neighbours such as 6, 19, 21 and 80 must stay quiet, so the level has to match exactly
    // rather than be reached.
    const struct {
        int level;
        bool shows;
    } cases[] = {{7, true},   {20, true},  {38, true},  {49, true},  {62, true},
                 {79, true},  {95, true},  {123, true}, {150, true}, {6, false},
                 {19, false}, {21, false}, {80, false}, {94, false}, {151, false}};
    for (const auto& c : cases) {
        LevelDataManager::setLevel(c.level);
        EXPECT_EQ(LayerGoodTime::canAutoShow(), c.shows) << c.level;
    }
}

TEST_F(GoodTimeTest, StopsAfterTheSecondAnswer) {
    // 38 is one of the showing levels, so the saved count alone decides: 0 and 1 still show, 2 and
    // 3 do not.
    LevelDataManager::setLevel(38);
    for (int answers : {0, 1, 2, 3}) {
        setIntSetting("good_time", answers);
        EXPECT_EQ(LayerGoodTime::canAutoShow(), answers <= 1) << answers;
    }
}

TEST_F(GoodTimeTest, ShowsOncePerRunOfTheApp) {
    LevelDataManager::setLevel(7);
    open();
    EXPECT_FALSE(LayerGoodTime::canAutoShow());
    // The mark left by opening does not outlast the run, so a relaunch lets the same level show
    // the prompt again.
    relaunch();
    EXPECT_TRUE(LayerGoodTime::canAutoShow());
}

TEST_F(GoodTimeTest, ShowsItsTexts) {
    setLanguageIndex(2);
    engine::Node* root = open()->getChildren().at(0);
    auto text = [root](const std::string& path) {
        auto* label = dynamic_cast<engine::ui::Text*>(root->findChild("group/popup/" + path));
        return label ? label->getString() : "<missing>";
    };
    EXPECT_EQ(text("title/Text"), localString(90));
    EXPECT_EQ(text("good_time_message"), breakIntoLines(localString(91), 2));
    EXPECT_EQ(text("good_time_note"), localString(92));
    for (const char* button : {"close_button", "rate_button", "later_button"})
        EXPECT_EQ(text(std::string(button) + "/Text"), localString(93)) << button;
    // With an empty text the button checks above would pass on blank labels.
    EXPECT_FALSE(localString(93).empty());
}

TEST_F(GoodTimeTest, OnlyTheMainButtonCountsAndHandsOverToJava) {
    const struct {
        const char* button;
        int answers;
        std::vector<int> messages;
    } cases[] = {
        {"close_button", 0, {}},
        {"later_button", 0, {}},
        {"rate_button", 1, {kMessageGoodTime}},
    };
    for (const auto& c : cases) {
        setIntSetting("good_time", 0);
        java.clear();
        // Keeps the prompt alive after it leaves the scene, so getParent() can still be read.
        engine::RefPtr<LayerGoodTime> prompt(open());
        // Cleared after opening, so that the list below holds what the taps and the closing send.
        clearNotifications();
        ASSERT_TRUE(tapWidget(prompt.get(), c.button));
        // A second tap while it closes counts nothing more.
        tapWidget(prompt.get(), c.button);
        step(0.4);
        EXPECT_EQ(prompt->getParent(), nullptr) << c.button;
        EXPECT_EQ(notifications(), std::vector<std::string>{"check_show_layer"}) << c.button;
        EXPECT_EQ(getIntSetting("good_time", -1), c.answers) << c.button;
        EXPECT_EQ(java.messages(), c.messages) << c.button;
    }
}

}  // namespace
