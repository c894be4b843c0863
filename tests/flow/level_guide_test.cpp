// The level scene's own guide layer: the card guides of the first levels and of the special cards,
// shown on the level a player starts, and their taps played through the touch path.
#include <algorithm>
#include <string>
#include <vector>

#include "FlowTest.h"
#include "app/JavaCalls.h"
#include "app/NameTable.h"
#include "app/Settings.h"
#include "engine/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "flow/GuideSteps.h"
#include "flow/LayerGuide.h"
#include "flow/LayerLevelStart.h"
#include "flow/SceneHome.h"
#include "flow/SceneLevel.h"
#include "play/CardKinds.h"
#include "play/LayerGameRoot.h"
#include "play/LayerGameTable.h"
#include "play/NodeCard.h"

namespace {

constexpr const char* kCardTarget = "root/card_panel/card_target";

class LevelGuides : public FlowTest {
  protected:
    LayerGuide* guide() const { return level() ? level()->guide() : nullptr; }

    // Home's Play, then the level-start popup's Play, as a player starts a level.
    void playFromHome() {
        ASSERT_TRUE(stepUntil([this] { return home() && home()->isInputOpen(); }));
        tap(home(), "root/top_group/play_group/play_button");
        auto* start = dynamic_cast<LayerLevelStart*>(home()->getChildByName(nameFromTable(1074)));
        ASSERT_NE(start, nullptr);
        step(0.5);
        tap(start, "root/group/popup/play_button");
        ASSERT_TRUE(stepUntil([this] { return level() != nullptr; }));
    }
    // The level in play left through the HUD's quit button, past the lose screen once played.
    void quitToHome() {
        tapQuitButton();
        ASSERT_NE(hudChild("LayerQuitLevel"), nullptr);
        tap(hudChild("LayerQuitLevel"), "confirm_button");
        step(0.5);
        if (engine::Node* lose = level() ? level()->getChildByName(SceneLevel::kLoseName) : nullptr)
            tap(lose, "quit_button");
        ASSERT_TRUE(stepUntil([this] { return home() != nullptr; }));
    }
    // The level from home through the level-start popup, until its guide shows (or the table is
    // ready and none did).
    void startLevel(int number, const std::string& document) {
        writeLevel(number, document);
        java.setValue(kValueScreenKind, 0);
        boot(number);
        playFromHome();
        stepUntil([this] { return guide()->isVisible(); }, 4);
    }
    std::string bubbleText() const {
        auto* text = guide()->bubble()->getChildByName<engine::ui::Text>("Text");
        return text ? text->getString() : std::string();
    }
    // The card target fades to half and back, over and over.
    bool blinks() {
        engine::ui::Button* target = guide()->cardTarget();
        std::vector<int> seen;
        for (int sample = 0; sample < 8; ++sample) {
            seen.push_back(target->getOpacity());
            step(0.25);
        }
        return *std::min_element(seen.begin(), seen.end()) <= 160 &&
               *std::max_element(seen.begin(), seen.end()) >= 240;
    }
    // Where the node stands on the screen.
    static engine::Vec2 onScreen(const engine::Node* node) {
        return node->getParent()->convertToWorldSpace(node->getPosition());
    }
};

// A level of two open desk cards, the first of `kind`, each of a fixed rank.
std::string levelWith(int kind, int first = 4, int second = 6) {
    const auto card = [](int id, int x, int type, int rank) {
        return R"({"id":)" + std::to_string(id) + R"(,"x":)" + std::to_string(x) + R"(,"y":100,"t":)" +
               std::to_string(type) + R"(,"special":{"num":)" + std::to_string(rank) + "}}";
    };
    return R"({"bottomNum":10,"cancelCost":[100],"bottomCardCost":[1000],"boosterCost":[],"wildCost":[1500],)"
           R"("continuousRewardCoins":[10,20],"continuousRewardScores":[100,200],"bottomCardRewardCoins":[10],)"
           R"("bottomCardRewardScores":[500,600],"starScores":[100,200,3000],"passRate":90,"sendCardPosY":-247,)"
           R"("cardSendInterval":100,"cardFlyInterval":120,"boosterType":[],"desk":[)" +
           card(1, -200, kind, first) + "," + card(2, 200, 0, second) + "]}";
}

TEST_F(LevelGuides, AFreshSavePlaysLevelOneThroughItsGuideAtEveryPlay) {
    for (const int screenKind : {0, 1}) {
        SCOPED_TRACE(screenKind);
        // A fresh save starts in level 1 (two plain cards, a 4 and a 6, each fitting the 5 it opens
        // with); the guide layer stands above the table and the HUD.
        writeLevel(1, levelWith(0));
        java.setValue(kValueScreenKind, screenKind);
        boot(1);
        ASSERT_NE(level(), nullptr);
        ASSERT_NE(guide(), nullptr);
        EXPECT_EQ(guide()->getParent(), level()->root());
        EXPECT_EQ(guide()->getLocalZOrder(), LayerGameRoot::kGuideZOrder);
        EXPECT_EQ(guide()->table(), table());
        EXPECT_EQ(table()->guide(), static_cast<TableGuide*>(guide()));
        for (int play = 0; play < 2; ++play) {
            SCOPED_TRACE(play);
            if (play == 1) {
                // Home again and back through the level-start popup: level 1 guides every play.
                quitToHome();
                playFromHome();
            }
            // The first open card lands: the bubble names the move and the card target blinks on
            // a card that fits it.
            ASSERT_TRUE(stepUntil([this] { return guide()->isVisible(); }));
            EXPECT_EQ(bubbleText(), "Tap a card one higher or \none lower than the open card!");
            ASSERT_TRUE(guide()->cardTarget()->isVisible());
            EXPECT_TRUE(blinks());
            NodeCard* card = table()->findPlayableCard();
            ASSERT_NE(card, nullptr);
            EXPECT_TRUE(table()->canPlayOnOpenCard(*card));
            EXPECT_EQ(onScreen(guide()->cardTarget()), onScreen(card));
            const engine::RefPtr<NodeCard> guided(card);

            // Its tap plays that card onto the open pile.
            tap(guide(), kCardTarget);
            step(1);
            EXPECT_FALSE(guide()->isVisible());
            EXPECT_EQ(table()->openCard(), guided.get());
            EXPECT_EQ(std::count(table()->tableCards().begin(), table()->tableCards().end(), guided), 0);
        }
        relaunch();
    }
}

TEST_F(LevelGuides, EachLevelGuideShowsOnItsLevelOnceARunOnWhatItPointsAt) {
    enum class Target { SpecialCard, Stock };
    // What the tap on the card target does to the card it points at.
    enum class After { Laid, LeftTable, Stays };
    const struct Case {
        int level;
        std::string document;
        // Level 2 guides the stock once a play has left nothing to play (it opens on a 12).
        bool playFirst;
        Target target;
        const char* text;
        bool blinking;
        int tag;
        After after;
    } cases[] = {
        {2, levelWith(0, 11, 4), true, Target::Stock,
         "This card lies face down. Play the cards \non top of it to turn it over!", false, 0, After::Laid},
        {23, levelWith(CardKind::Wild), false, Target::SpecialCard,
         "A wild card fits any card. Save \nit for when you are stuck!", false, 0, After::Laid},
        {41, levelWith(CardKind::Bottle), false, Target::SpecialCard,
         "Play three cards of the bottle's suit \nto fill it. A full bottle \nknocks three cards off the "
         "table!",
         false, 0, After::Stays},
        {81, levelWith(CardKind::MoleChaser), false, Target::SpecialCard,
         "A mole is hiding among the cards. \nUncover the hammer to chase it away!", true, 2, After::Stays},
        {601, levelWith(CardKind::Magnet), false, Target::SpecialCard,
         "Tap the magnet to pull every card \nof its colour off the table!", false, 0, After::LeftTable},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        for (int run = 0; run < 2; ++run) {
            startLevel(c.level, c.document);
            if (c.playFirst) {
                EXPECT_FALSE(guide()->isVisible());
                ASSERT_TRUE(waitForPlay());
                tap(table()->tableCards().front().get(), "button");
                stepUntil([this] { return guide()->isVisible(); }, 3);
            }
            ASSERT_TRUE(guide()->isVisible()) << run;
            EXPECT_EQ(bubbleText(), c.text);
            EXPECT_EQ(guide()->cardTarget()->getTag(), c.tag);
            const engine::RefPtr<NodeCard> pointed(c.target == Target::Stock ? table()->stockPile().front()
                                                                             : table()->tableCards().front());
            EXPECT_EQ(onScreen(guide()->cardTarget()), onScreen(pointed.get()));
            if (c.blinking) {
                EXPECT_TRUE(blinks());
            } else {
                EXPECT_EQ(guide()->cardTarget()->getOpacity(), 0);
            }
            // While the desk still lands the tap waits: the guide stays up for it.
            if (LayerGameTable::isForbid) {
                tap(guide(), kCardTarget);
                EXPECT_TRUE(guide()->isVisible());
            }
            ASSERT_TRUE(waitForPlay());
            const size_t open = table()->openPile().size();
            tap(guide(), kCardTarget);
            step(1);
            EXPECT_FALSE(guide()->isVisible());
            // Tag 0 plays the card pointed at as a tap on it would (the stock's is dealt, a magnet
            // leaves to pull, a bottle waits to be filled); tag 2 only closes.
            const auto& pile = table()->openPile();
            const auto& desk = table()->tableCards();
            EXPECT_EQ(std::count(pile.begin(), pile.end(), pointed), c.after == After::Laid ? 1 : 0);
            EXPECT_EQ(pile.size(), open + (c.after == After::Laid ? 1 : 0));
            EXPECT_EQ(std::count(desk.begin(), desk.end(), pointed),
                      c.target == Target::SpecialCard && c.after == After::Stays ? 1 : 0);

            // Once a run: the level played again in the same run shows nothing; a new run shows
            // it again.
            quitToHome();
            playFromHome();
            if (c.playFirst) {
                ASSERT_TRUE(waitForPlay());
                tap(table()->tableCards().front().get(), "button");
            }
            step(3);
            EXPECT_FALSE(guide()->isVisible());
            relaunch();
        }
    }
}

TEST_F(LevelGuides, AGuideShowsOnlyOnItsLevelAndTheMedusasSecondFollowsItsFirst) {
    startLevel(23, oneCardLevel());
    ASSERT_TRUE(waitForPlay());
    NodeCard& card = *table()->tableCards().front();
    EXPECT_FALSE(guide()->showLevelGuide(LevelGuide::Level41, card));
    EXPECT_FALSE(guide()->isVisible());
    ASSERT_TRUE(guide()->showLevelGuide(LevelGuide::Level23, card));
    EXPECT_EQ(guide()->cardTarget()->getOpacity(), 0);
    guide()->clearGuideNodes();
    EXPECT_FALSE(guide()->showLevelGuide(LevelGuide::Level23, card));

    EXPECT_FALSE(guide()->showLevelGuide(LevelGuide::MedusaGuide2, card));
    setIntSetting("medusa_guide", 1);
    EXPECT_TRUE(guide()->showLevelGuide(LevelGuide::MedusaGuide2, card));
    EXPECT_FALSE(guide()->showLevelGuide(LevelGuide::MedusaGuide2, card));
}

TEST_F(LevelGuides, DealingPastAPlayableCardShowsTheMissGuideOnceAndItsTapUndoesTheDeal) {
    // The wild card fits whatever the stock has opened with.
    startLevel(5, levelWith(CardKind::Wild));
    EXPECT_FALSE(guide()->isVisible());
    ASSERT_TRUE(waitForPlay());
    const size_t open = table()->openPile().size();
    tap(table()->stockPile().front().get(), "button");
    ASSERT_TRUE(guide()->isVisible());
    EXPECT_EQ(bubbleText(), "You missed a move! Tap Undo \nto take the last card back.");
    EXPECT_EQ(guide()->tapArea()->getTag(), 1);
    EXPECT_EQ(getIntSetting("miss_guide", 0), 1);
    // The dealt card lands under the guide; the tap takes it back.
    ASSERT_TRUE(stepUntil([this, open] { return table()->openPile().size() == open + 1; }, 3));
    ASSERT_TRUE(stepUntil([] { return !LayerGameTable::isForbid; }, 3));
    tap(guide(), "root/button");
    step(1);
    EXPECT_FALSE(guide()->isVisible());
    EXPECT_EQ(table()->openPile().size(), open);

    // Shown once: the next deal past the wild card goes unremarked.
    ASSERT_TRUE(stepUntil([] { return !LayerGameTable::isForbid; }, 3));
    tap(table()->stockPile().front().get(), "button");
    EXPECT_FALSE(guide()->isVisible());
}

}  // namespace
