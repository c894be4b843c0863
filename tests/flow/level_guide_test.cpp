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
        // With a streak or tickets at stake the game asks once more.
        if (engine::Node* atStake = hudChild("LayerConfirmQuitLevel")) {
            tap(atStake, "give_up_button");
        } else {
            ASSERT_NE(hudChild("LayerQuitLevel"), nullptr);
            tap(hudChild("LayerQuitLevel"), "confirm_button");
        }
        // The lose screen opens over the level, or over the HUD after the question.
        const auto lose = [this] {
            engine::Node* over = level() ? level()->getChildByName(SceneLevel::kLoseName) : nullptr;
            return over ? over : hudChild(SceneLevel::kLoseName);
        };
        ASSERT_TRUE(stepUntil([&] { return home() || lose(); }, 3));
        if (lose()) {
            step(0.5);
            tap(lose(), "quit_button");
        }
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

// A desk card of a kind and rank at x, with more keys of its record after them.
std::string deskCard(int id, int x, int type, int rank, const std::string& more = "") {
    return R"({"id":)" + std::to_string(id) + R"(,"x":)" + std::to_string(x) + R"(,"y":100,"t":)" +
           std::to_string(type) + R"(,"special":{"num":)" + std::to_string(rank) + "}" +
           (more.empty() ? "" : "," + more) + "}";
}

// A level of the desk cards given.
std::string levelOf(const std::vector<std::string>& cards) {
    std::string desk;
    for (const std::string& card : cards)
        desk += (desk.empty() ? "" : ",") + card;
    return R"({"bottomNum":10,"cancelCost":[100],"bottomCardCost":[1000],"boosterCost":[],"wildCost":[1500],)"
           R"("continuousRewardCoins":[10,20],"continuousRewardScores":[100,200],"bottomCardRewardCoins":[10],)"
           R"("bottomCardRewardScores":[500,600],"starScores":[100,200,3000],"passRate":90,"sendCardPosY":-247,)"
           R"("cardSendInterval":100,"cardFlyInterval":120,"boosterType":[],"desk":[)" +
           desk + "]}";
}

// A level of two open desk cards, the first of `kind`, each of a fixed rank.
std::string levelWith(int kind, int first = 4, int second = 6) {
    return levelOf({deskCard(1, -200, kind, first), deskCard(2, 200, 0, second)});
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
        // The mole hides among the cards; the guide shows where.
        {81, levelWith(CardKind::Mole), false, Target::SpecialCard,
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

// The coin card's guide and the hammer's second guide show as their card turns up under a played
// card, on their levels, once a run.
TEST_F(LevelGuides, TheCoinAndHammerGuidesShowAsTheirCardTurnsUpOnceARun) {
    // A wild card lies on the guided card: a wild fits any open card, and any card fits a wild.
    const std::string wild = deskCard(2, 0, CardKind::Wild, 0, R"("y":40,"z":1)");
    const std::string spare = deskCard(4, -400, 0, 12);
    const struct Case {
        int level;
        std::string document;
        const char* text;
        bool blinking;
    } cases[] = {
        {61, levelOf({deskCard(1, 0, 1, 4, R"("g":1,"o":[2])"), wild, spare}),
         "Play a card with a coin \non it to win extra coins!", false},
        {81,
         levelOf({deskCard(1, 0, CardKind::MoleChaser, 0, R"("o":[2])"), wild,
                  deskCard(3, 300, CardKind::Mole, 0), spare}),
         "Tap the hammer to chase \nthe mole off the table!", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        for (int run = 0; run < 2; ++run) {
            SCOPED_TRACE(run);
            startLevel(c.level, c.document);
            const engine::RefPtr<NodeCard> guided(table()->tableCards().front());
            const engine::RefPtr<NodeCard> mole(c.level == 81 ? table()->tableCards()[2] : nullptr);
            if (mole) {
                // Level 81 first shows where the mole hides; that tap only closes.
                ASSERT_TRUE(guide()->isVisible());
                EXPECT_EQ(bubbleText(),
                          "A mole is hiding among the cards. \nUncover the hammer to chase it away!");
                EXPECT_EQ(onScreen(guide()->cardTarget()), onScreen(mole.get()));
                ASSERT_TRUE(waitForPlay());
                tap(guide(), kCardTarget);
                step(0.5);
            }
            EXPECT_FALSE(guide()->isVisible());
            ASSERT_TRUE(waitForPlay());
            tap(table()->tableCards()[1].get(), "button");
            ASSERT_TRUE(stepUntil([this] { return guide()->isVisible(); }, 3));
            EXPECT_EQ(bubbleText(), c.text);
            EXPECT_EQ(guide()->cardTarget()->getTag(), 0);
            EXPECT_EQ(onScreen(guide()->cardTarget()), onScreen(guided.get()));
            if (c.blinking) {
                EXPECT_TRUE(blinks());
            } else {
                EXPECT_EQ(guide()->cardTarget()->getOpacity(), 0);
            }
            ASSERT_TRUE(waitForPlay());
            tap(guide(), kCardTarget);
            step(2);
            EXPECT_FALSE(guide()->isVisible());
            // The tap plays the card as the player's own: the coin card lands on the wild, the
            // hammer chases the mole off the table.
            const auto& desk = table()->tableCards();
            EXPECT_EQ(std::count(desk.begin(), desk.end(), guided), 0);
            if (mole) {
                EXPECT_EQ(std::count(desk.begin(), desk.end(), mole), 0);
            } else {
                EXPECT_EQ(table()->openCard(), guided.get());
            }

            // Played again in the same run, the card turns up unremarked.
            quitToHome();
            playFromHome();
            ASSERT_TRUE(waitForPlay());
            EXPECT_FALSE(guide()->isVisible());
            tap(table()->tableCards()[1].get(), "button");
            step(3);
            EXPECT_FALSE(guide()->isVisible());
            relaunch();
        }
    }
}

// Level 501 deals two medusa cards: the first guide shows both and passes its tap to the first; the
// second shows on the card whose count runs out, after the first has been seen, once a run.
TEST_F(LevelGuides, TheMedusaGuidesShowOnLevel501AsTheCountsRunOut) {
    const std::string document =
        levelOf({deskCard(1, -200, 0, 5, R"("st":1)"), deskCard(2, 200, 1, 9, R"("st":2)"),
                 deskCard(3, 0, CardKind::Wild, 0), deskCard(4, -400, 0, 12)});
    startLevel(501, document);
    const engine::RefPtr<NodeCard> first(table()->tableCards()[0]);
    const engine::RefPtr<NodeCard> second(table()->tableCards()[1]);
    ASSERT_TRUE(guide()->isVisible());
    EXPECT_EQ(bubbleText(), "These cards turn to stone when their \ncount runs out. Play them in time!");
    EXPECT_EQ(getIntSetting("medusa_guide", 0), 1);
    EXPECT_FALSE(guide()->cardTarget()->isVisible());
    EXPECT_EQ(guide()->tapArea()->getTag(), 8);
    EXPECT_EQ(onScreen(guide()->tapArea()), onScreen(first.get()));
    std::vector<int> seen;
    for (int sample = 0; sample < 8; ++sample, step(0.25))
        seen.push_back(guide()->tapArea()->getOpacity());
    EXPECT_LE(*std::min_element(seen.begin(), seen.end()), 160);
    EXPECT_GE(*std::max_element(seen.begin(), seen.end()), 240);
    // The tap reaches the first medusa card under it, which fits the open card.
    ASSERT_TRUE(waitForPlay());
    ASSERT_TRUE(table()->canPlayOnOpenCard(*first)) << table()->openCard()->record().number;
    tap(guide(), "root/button");
    step(1);
    EXPECT_FALSE(guide()->isVisible());
    EXPECT_EQ(table()->openCard(), first.get());
    EXPECT_EQ(second->record().medusaCount, 1);

    // The next play runs the second's count out: it turns to stone, and the guide comes on it.
    ASSERT_TRUE(waitForPlay());
    tap(table()->tableCards()[1].get(), "button");
    ASSERT_TRUE(stepUntil([this] { return guide()->isVisible(); }, 3));
    EXPECT_EQ(second->record().stoneCount, 2);
    EXPECT_EQ(bubbleText(), "This card turned to stone! Tap it \ntwice with matching cards to break it.");
    EXPECT_EQ(guide()->cardTarget()->getTag(), 0);
    EXPECT_EQ(onScreen(guide()->cardTarget()), onScreen(second.get()));
    EXPECT_TRUE(blinks());
    ASSERT_TRUE(waitForPlay());
    tap(guide(), kCardTarget);
    step(1);
    EXPECT_FALSE(guide()->isVisible());
    EXPECT_EQ(second->record().stoneCount, 1);
    // Again in the same run: neither shows, though a count runs out.
    quitToHome();
    playFromHome();
    ASSERT_TRUE(waitForPlay());
    EXPECT_FALSE(guide()->isVisible());
    tap(table()->tableCards()[2].get(), "button");
    step(3);
    EXPECT_EQ(table()->tableCards()[0]->record().stoneCount, 2);
    EXPECT_FALSE(guide()->isVisible());

    // A new run: the first stays seen, the second shows again on the card that turns.
    relaunch();
    startLevel(501, document);
    EXPECT_FALSE(guide()->isVisible());
    ASSERT_TRUE(waitForPlay());
    tap(table()->tableCards()[2].get(), "button");
    ASSERT_TRUE(stepUntil([this] { return guide()->isVisible(); }, 3));
    EXPECT_EQ(onScreen(guide()->cardTarget()), onScreen(table()->tableCards()[0].get()));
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
