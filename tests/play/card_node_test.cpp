/*
 * Drives single card nodes through their counters, faces, leaves and still frames. A test fills a
 * record, has the fixture make a node from it, calls the node's methods and then steps time to let
 * the animations finish. The record changes at once, while labels and child nodes follow during
 * the animation, so many tests check the record before stepping and the children after it.
 */
#include <string>
#include <vector>

#include "CardNodeTest.h"
#include "engine/Audio.h"
#include "engine/Director.h"
#include "engine/LayoutLoader.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/ui/Text.h"
#include "play/CardFactory.h"
#include "play/NodeCard.h"
#include "play/ShowType.h"

namespace {

class CardNode : public CardNodeTest {
  protected:
    // For types 0 to 3 the type is the suit; tests also pass special types such as 30 through
    // here.
    static CardData suitCard(int suit, int rank) {
        CardData c;
        c.type = suit;
        c.number = rank;
        return c;
    }
    // The fallback text keeps a label that was not found apart from one that is there but empty.
    static std::string text(NodeCard* card, const std::string& name) {
        auto* label = dynamic_cast<engine::ui::Text*>(card->findChild(name));
        return label ? label->getString() : "<none>";
    }
};

TEST_F(CardNode, SandglassTicksDownAndGoesAtZero) {
    CardData two = suitCard(0, 4);
    two.sandglassCount = 2;
    NodeCard* card = make(two);
    ASSERT_NE(card->getChildByName("sandglass"), nullptr);
    EXPECT_EQ(text(card, "value_text"), "2");
    card->tickSandglass();
    // A tick that leaves time on the glass plays this sound; the tick that reaches zero plays
    // another.
    EXPECT_EQ(soundsPlayed(), std::vector<std::string>{"mainland/everyonebl_pay_blank.ogg"});
    step(1);
    EXPECT_EQ(text(card, "value_text"), "1");
    card->tickSandglass();
    EXPECT_EQ(soundsPlayed().back(), "mainland/everyonebl_ice_blouse.ogg");
    // The record is at zero straight away, but the glass stays as a child until its closing
    // animation ends, between 0.5 s and 1.5 s later.
    EXPECT_EQ(card->record().sandglassCount, 0);
    step(0.5);
    ASSERT_NE(card->getChildByName("sandglass"), nullptr);
    step(1);
    EXPECT_EQ(card->getChildByName("sandglass"), nullptr);
}

TEST_F(CardNode, RobotFiresOnItsLastCountAndRestarts) {
    CardData robot = suitCard(1, 4);
    robot.robotCount = 3;
    NodeCard* card = make(robot);
    EXPECT_EQ(text(card, "Text"), "3");
    // The count runs 3, 2, 1; the third tick fires, answers true and puts the record back to 3 at
    // once, while the label catches up after the animation.
    EXPECT_FALSE(card->tickRobot());
    EXPECT_FALSE(card->tickRobot());
    EXPECT_EQ(text(card, "Text"), "1");
    EXPECT_TRUE(card->tickRobot());
    EXPECT_EQ(card->record().robotCount, 3);
    step(1.1);
    EXPECT_EQ(text(card, "Text"), "3");
    card->removeRobot();
    step(0.6);
    EXPECT_EQ(card->record().robotCount, 0);
    EXPECT_EQ(card->findChild("robot_group"), nullptr);
    // A removed robot has count 0, so further ticks must neither fire nor restart it.
    EXPECT_FALSE(card->tickRobot());
}

TEST_F(CardNode, SnowflakeAnswersWhenItMelts) {
    CardData flake = suitCard(2, 4);
    flake.snowflakeCount = 2;
    NodeCard* card = make(flake);
    EXPECT_FALSE(card->tickSnowflake());
    EXPECT_TRUE(card->tickSnowflake());
    // The melting is reported once: a tick after the count has reached zero answers false, so the
    // caller cannot act on it twice.
    EXPECT_FALSE(card->tickSnowflake());
    step(1.5);
    EXPECT_EQ(card->findChild("snowflake"), nullptr);
}

TEST_F(CardNode, AShiftingRankKeepsItsSuit) {
    CardData shifting = suitCard(0, 4);
    shifting.rankShift = 1;
    NodeCard* card = make(shifting);
    // The arguments are rank and suit. Both are taken by a plain card, but a record with rankShift
    // set takes only the rank.
    card->setFace(5, 2);
    EXPECT_EQ(card->record().number, 5);
    EXPECT_EQ(card->record().type, 0);
    NodeCard* plain = make(suitCard(0, 4));
    plain->setFace(5, 2);
    EXPECT_EQ(plain->record().type, 2);
}

TEST_F(CardNode, TwoFacesFlipBetweenTheirFaces) {
    CardData twoFace = suitCard(30, -1);
    // A face number is suit * 13 + rank: 14 is suit 1, rank 1, and 40 is suit 3, rank 1. The first
    // entry is the side shown at the start.
    twoFace.faces = {14, 40};
    NodeCard* card = make(twoFace);
    const auto face = [card] { return std::make_pair(card->record().number, card->record().type); };
    EXPECT_EQ(face(), std::make_pair(1, 1));
    auto* rank1 = dynamic_cast<engine::Sprite*>(card->findChild("face1_rank"));
    ASSERT_NE(rank1, nullptr);
    // Picture numbers are one above the rank, so rank 1 uses the picture ending in 2.
    EXPECT_EQ(rank1->getSpriteFrameName(), "many_to_many/black_2.png");
    card->flipFaces();
    EXPECT_EQ(face(), std::make_pair(1, 3));
    card->flipFaces();
    EXPECT_EQ(face(), std::make_pair(1, 1));
    EXPECT_EQ(soundsPlayed().size(), 2u);
}

TEST_F(CardNode, ClearedFacesLoseTheirOverlayWhateverTheLeaves) {
    CardData twoFace = suitCard(30, -1);
    twoFace.faces = {3, 30};
    twoFace.leafCount = 2;
    NodeCard* card = make(twoFace);
    ASSERT_NE(card->findChild("face0_rank"), nullptr);
    ASSERT_NE(card->findChild("leaf0"), nullptr);
    // The record is changed directly, so nothing on screen follows until refreshDisplay compares
    // it with the children. Leaves left on the card must not keep the old face overlay alive.
    card->record().faces.clear();
    card->refreshDisplay();
    EXPECT_EQ(card->findChild("face0_rank"), nullptr);
    EXPECT_NE(card->findChild("leaf0"), nullptr);
}

TEST_F(CardNode, FacesOutsideTheDeckAreDrawnAnewBeforeUse) {
    CardData broken = suitCard(30, -1);
    // Valid faces run from 0 to 51. The replacements are random, so only their range can be
    // checked, and the suit taken from them must be 0 to 3.
    broken.faces = {60, -3};
    NodeCard* card = make(broken);
    EXPECT_GE(card->record().type, 0);
    EXPECT_LE(card->record().type, 3);
    for (int f : card->record().faces) {
        EXPECT_GE(f, 0);
        EXPECT_LE(f, 51);
    }
}

TEST_F(CardNode, LeavesFallOneByOne) {
    CardData leafy = suitCard(1, 7);
    leafy.leafCount = 3;
    NodeCard* card = make(leafy);
    card->removeLeaf();
    EXPECT_EQ(card->record().leafCount, 2);
    step(0.35);
    EXPECT_TRUE(card->findChild("leaf1")->isVisible());
    // Leaves are numbered from 0, so going from three to two hides leaf2, the highest index.
    EXPECT_FALSE(card->findChild("leaf2")->isVisible());
    EXPECT_EQ(soundsPlayed(), std::vector<std::string>{"mainland/everyonebl_app_hooray.ogg"});
    // The mark shown carries the number of leaves left, here 2.
    ASSERT_NE(card->findChild("mark2"), nullptr);
    EXPECT_TRUE(card->findChild("mark2")->isVisible());
    EXPECT_FALSE(card->findChild("mark1")->isVisible());
}

TEST_F(CardNode, StillFramesAndAnimations) {
    NodeCard* card = make(suitCard(0, 4));
    card->show(static_cast<int>(ShowType::NewStock));
    EXPECT_EQ(card->timeline()->getCurrentFrame(), 145);
    // 7 has no still frame, so the timeline stays where it was. An unknown animation number below
    // likewise leaves the last played range alone.
    card->show(7);
    EXPECT_EQ(card->timeline()->getCurrentFrame(), 145);
    card->playAnimation(static_cast<int>(CardAnimation::BackToStock));
    EXPECT_EQ(card->timeline()->lastPlayedRange(), std::make_pair(74, 93));
    card->playAnimation(6);
    EXPECT_EQ(card->timeline()->lastPlayedRange(), std::make_pair(74, 93));
    // A finished animation rests on the last frame of its range until show() picks another.
    step(0.5);
    EXPECT_EQ(card->timeline()->getCurrentFrame(), 93);
    card->show(static_cast<int>(ShowType::FaceUp));
    EXPECT_EQ(card->timeline()->getCurrentFrame(), 20);
}

TEST_F(CardNode, AWildRankShowsTheSuitsFront) {
    // 100 is the wild rank: the card shows its suit's front without a rank picture until setFace
    // gives it a real rank.
    NodeCard* card = make(suitCard(2, 100));
    EXPECT_FALSE(card->findChild("rank")->isVisible());
    card->setFace(8, 2);
    EXPECT_TRUE(card->findChild("rank")->isVisible());
    EXPECT_EQ(dynamic_cast<engine::Sprite*>(card->findChild("rank"))->getSpriteFrameName(),
              "many_to_many/black_9.png");
}

}  // namespace
