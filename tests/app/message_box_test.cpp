/*
 * Checks the message box from opening to closing, inside a running scene. The box is made from a
 * layout file and three text ids, for title, message and button, and its widgets are found by
 * paths built from name table slots. Opening plays a sound and a timeline over a dark backdrop; a
 * tap on either button plays another sound, and the box leaves the scene a moment later.
 */
#include <gtest/gtest.h>

#include "app/LayerMessageBox.h"
#include "app/LayoutGeometry.h"
#include "app/LocalText.h"
#include "app/NameTable.h"
#include "engine/Audio.h"
#include "engine/Director.h"
#include "engine/LayoutLoader.h"
#include "engine/ui/Text.h"
#include "support/GameTest.h"
#include "support/Touch.h"

namespace {

class MessageBoxTest : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        // Must come before a box is made, since its texts are looked up by id.
        loadLocalTexts();
        scene_ = engine::Scene::create();
        engine::Director::instance().runWithScene(scene_.get());
        stepFrames(1);
    }

    // The scene owns the box once it is added, so the pointer holds only until the box is removed.
    // The frame lets it enter the scene before a test looks at it.
    LayerMessageBox* open(int lines) {
        auto* box = LayerMessageBox::create("everyonebl_dump_course.csb", 46, 47, 48, lines);
        scene_->addChild(box);
        stepFrames(1);
        return box;
    }

    std::string text(engine::Node* box, const std::string& path) {
        auto* label = dynamic_cast<engine::ui::Text*>(box->findChild(path));
        // The marker sets a wrong path apart from a label that is there but empty.
        return label ? label->getString() : "<missing>";
    }

    std::string panelPath() const { return nameFromTable(3) + "/" + nameFromTable(4) + "/"; }

    engine::RefPtr<engine::Scene> scene_;
};

// Lines of 0 and 1 both show the message unbroken. For 0 that differs from breakIntoLines(), which
// would put each word on a line of its own.
TEST_F(MessageBoxTest, ShowsItsTextsAndWrapsTheMessageFromTwoLines) {
    const struct {
        int lines;
        std::string message;
    } cases[] = {
        {1, localString(47)}, {0, localString(47)}, {2, "No video is ready yet. Please \ntry again in a moment."}};
    for (const auto& c : cases) {
        engine::Node* box = open(c.lines);
        engine::Node* root = box->getChildren().at(0);
        EXPECT_EQ(text(root, panelPath() + nameFromTable(6) + "/Text"), "Free Coins");
        EXPECT_EQ(text(root, panelPath() + nameFromTable(13) + "/Text"), "OK");
        EXPECT_EQ(text(root, panelPath() + nameFromTable(1014)), c.message) << c.lines << " lines";
        box->removeFromParent();
    }
}

TEST_F(MessageBoxTest, OpensWithItsSoundAndTimelineOverABackdrop) {
    // Set before opening, because the box takes its place while it is being made.
    setWideLayout(true);
    engine::Node* box = open(1);
    engine::Node* root = box->getChildren().at(0);
    EXPECT_EQ(root->getPositionX(), 80);
    EXPECT_EQ(soundsPlayed(), std::vector<std::string>{"mainland/everyonebl_shi_player.ogg"});
    // The timeline runs without a tag of its own, so it is found under the invalid tag.
    auto* timeline = dynamic_cast<engine::Timeline*>(root->getActionByTag(engine::Action::kInvalidTag));
    ASSERT_NE(timeline, nullptr);
    EXPECT_EQ(timeline->lastPlayedRange(), std::make_pair(0, 35));
    engine::Node* area = root->findChild(nameFromTable(1));
    ASSERT_NE(area, nullptr);
    auto* backdrop = dynamic_cast<engine::LayerColor*>(area->getChildren().at(0));
    ASSERT_NE(backdrop, nullptr);
    EXPECT_EQ(backdrop->getOpacity(), 150);
    EXPECT_EQ(backdrop->getColor(), (engine::Color3B{0, 0, 0}));
}

TEST_F(MessageBoxTest, EitherButtonClosesIt) {
    for (int slot : {12, 13}) {
        engine::Node* box = open(1);
        clearNotifications();
        // Drops the opening sound, so that the closing one stands alone in the record.
        engine::Audio::instance().clearRecord();
        ASSERT_TRUE(tapWidget(box, nameFromTable(slot))) << slot;
        EXPECT_EQ(soundsPlayed(), std::vector<std::string>{"mainland/everyonebl_far_calendar.ogg"});
        // Closing is delayed: after 0.3 seconds the box is still in the scene, and at 0.35 it is
        // gone. From then on only the scene is asked, as the box may be freed.
        step(0.3);
        EXPECT_EQ(box->getParent(), scene_.get());
        step(0.05);
        EXPECT_EQ(scene_->getChildrenCount(), 0u) << slot;
    }
}

}  // namespace
