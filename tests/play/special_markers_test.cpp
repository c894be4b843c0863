// Event markers and their tickets, the playable-card search and the special cards' guides.
#include <map>

#include "SpecialCardsTest.h"
#include "app/ActivityRegistry.h"
#include "app/RewardRegistry.h"
#include "engine/Random.h"
#include "play/CardKinds.h"
#include "play/EventTickets.h"
#include "play/GameItem.h"
#include "play/NodePokerCard.h"
#include "play/SpecialCardRules.h"

namespace {

class SpecialMarkers : public SpecialCardsTest {
  protected:
    void TearDown() override {
        // The registry is wiring that outlives a test: the next one starts with these ended.
        for (EActivitiesType type : running_) {
            ActivityHooks ended;
            ended.secondsLeft = [] { return -1; };
            ActivityRegistry::registerActivity(type, ended);
        }
        SpecialCardsTest::TearDown();
    }
    void runActivity(EActivitiesType type) {
        ActivityHooks hooks;
        hooks.secondsLeft = [] { return 3600; };
        ActivityRegistry::registerActivity(type, hooks);
        running_.push_back(type);
    }
    std::vector<int> ticketsOn(EventTicket event, std::initializer_list<int> ids) const {
        std::vector<int> counts;
        for (int id : ids)
            counts.push_back(poker(id)->tickets(event));
        return counts;
    }
    // Four plain cards and one with a bomb, which no marker takes.
    std::vector<std::string> desk() const {
        return {suitCard(1, -400, 100, 0, 4), suitCard(2, -200, 100, 1, 9),
                suitCard(3, 0, 100, 2, 10, R"("b":9)"), suitCard(4, 200, 100, 3, 11),
                suitCard(5, 400, 100, 0, 12)};
    }

  private:
    std::vector<EActivitiesType> running_;
};

TEST_F(SpecialMarkers, NoEventRunningLaysNoMarker) {
    startDesk(desk());
    for (int id : {1, 2, 4, 5})
        EXPECT_TRUE(poker(id)->hasNoTicket()) << id;
}

TEST_F(SpecialMarkers, AMarkerGoesOnAPlainCardDrawnBelowThirty) {
    runActivity(EActivitiesType::PandaHome);
    // One draw a card: 30 and 35 miss, the bomb card is not plain, 29 picks; one card is enough.
    engine::Random::script({30, 35, 10, 29});
    startDesk(desk());
    EXPECT_EQ(ticketsOn(EventTicket::PandaHome, {1, 2, 4, 5}), (std::vector<int>{0, 0, 1, 0}));
    EXPECT_TRUE(poker(3)->hasNoTicket());
    EXPECT_NE(poker(4)->findChild("ticket_panda_home"), nullptr);
}

TEST_F(SpecialMarkers, OnlyTheMergeMarkerGoesOnAMarkedCard) {
    runActivity(EActivitiesType::MagicPair);
    EventTicketLinks::mergeSecondsLeft = [] { return 3600; };
    // Every draw picks: the merge marker takes five picks over the four plain cards, the first card
    // twice; the magic-pair marker then finds every card marked.
    engine::Random::script(std::vector<int>(200, 0));
    startDesk(desk());
    EXPECT_EQ(ticketsOn(EventTicket::Merge, {1, 2, 4, 5}), (std::vector<int>{1, 1, 1, 1}));
    EXPECT_EQ(ticketsOn(EventTicket::MagicPair, {1, 2, 4, 5}), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_NE(poker(1)->findChild("ticket_merge"), nullptr);
    EventTicketLinks::mergeSecondsLeft = nullptr;
}

TEST_F(SpecialMarkers, APlayedCardsTicketsFlyToTheHudAndAreNotGrantedYet) {
    runActivity(EActivitiesType::PandaHome);
    std::map<int, int> granted;
    RewardRegistry::registerOwner(toInt(GameItem::PandaHomeTickets),
                                  [&granted](int item, int count) { granted[item] += count; });
    engine::Random::script({0});
    startDesk({suitCard(1, -200, 100, 0, 4)});
    ASSERT_EQ(poker(1)->tickets(EventTicket::PandaHome), 1);
    ASSERT_NE(poker(1)->findChild("ticket_panda_home"), nullptr);
    tapCard(1);
    // Only the event's level-won panel credits them.
    EXPECT_TRUE(granted.empty());
    EXPECT_EQ(hud.tickets[static_cast<int>(EventTicket::PandaHome)], 1);
    EXPECT_TRUE(poker(1)->hasNoTicket());
}

TEST_F(SpecialMarkers, TicketItemsOfEventsWithoutAGameItemFollowOnFrom64) {
    EXPECT_EQ(eventTicketItem(EventTicket::Merge), 64);
    EXPECT_EQ(eventTicketItem(EventTicket::SnowmanRider), 70);
    EXPECT_EQ(eventTicketItem(EventTicket::PandaBingo), toInt(GameItem::PandaBingoTickets));
}

TEST_F(SpecialMarkers, ThePlayableCardIsTheFirstOnLevelOneAndTheLastElsewhere) {
    // Level 1 opens on 5, level 2 on 12; the sandglass card and the flowered one never count, the
    // flower card always does.
    const std::vector<std::string> cards = {
        suitCard(1, -400, 100, 2, 4, R"("s":2)"), suitCard(2, -200, 100, 0, 4), suitCard(3, 0, 100, 1, 11),
        suitCard(4, 200, 100, 1, 6, R"("fl":1)"), kindCard(5, 400, 100, CardKind::Flower)};
    startDesk(cards, 5, 1);
    EXPECT_EQ(table->findPlayableCard(), card(2));
    table->removeFromParent();
    startDesk(cards, 5, 2);
    EXPECT_EQ(table->findPlayableCard(), card(5));
    table->removeFromTable(card(5));
    EXPECT_EQ(table->findPlayableCard(), card(3));
}

TEST_F(SpecialMarkers, TheQuestMarkShowsThePointsOverThePlayedCard) {
    startDesk({suitCard(1, -200, 100, 2, 4), suitCard(2, 200, 100, 1, 12)});
    SpecialCardRules::current().showQuestMark(*table, *card(2));
    engine::RefPtr<engine::Node> mark(table->getChildByName("quest_mark"));
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->getPosition(), engine::Vec2(290, 80));
    EXPECT_FLOAT_EQ(mark->getScale(), 0.8f);
    step(1.55);
    EXPECT_EQ(mark->getParent(), nullptr);
}

TEST_F(SpecialMarkers, EachGuidedLevelShowsItsKindsGuideOnTheFirstUncoveredCardOfTheKind) {
    const struct {
        int level;
        int kind;
    } cases[] = {{23, CardKind::Wild}, {41, CardKind::Bottle}, {81, CardKind::Mole}, {601, CardKind::Magnet}};
    for (const auto& c : cases) {
        // Card 3 of the kind lies covered; card 4 of the kind is the first uncovered one.
        startDesk({suitCard(1, -300, 100, 0, 4), suitCard(2, -100, 250, 1, 7),
                   kindCard(3, -100, 100, c.kind, R"("o":[2])"), kindCard(4, 300, 100, c.kind)},
                  5, c.level);
        EXPECT_EQ(std::count(guide.shown.begin(), guide.shown.end(), "kind" + std::to_string(c.level)), 1)
            << c.level;
        EXPECT_EQ(guide.specialCards, std::vector<int>{4}) << c.level;
        table->removeFromParent();
        guide.shown.clear();
        guide.specialCards.clear();
    }
    // The mole is found where it hides, under other cards.
    startDesk({suitCard(2, -100, 250, 1, 7), kindCard(3, -100, 100, CardKind::Mole, R"("o":[2])")}, 5, 81);
    EXPECT_EQ(guide.specialCards, std::vector<int>{3});
    table->removeFromParent();
    guide.specialCards.clear();
    // Another level shows none.
    startDesk({suitCard(1, -300, 100, 0, 4), kindCard(4, 300, 100, CardKind::Bottle)}, 5, 42);
    EXPECT_TRUE(guide.specialCards.empty());
}

TEST_F(SpecialMarkers, CardGuidesShowOnTheirLevels) {
    startDesk({suitCard(1, -200, 100, 0, 4, R"("st":3)"), suitCard(2, 200, 100, 2, 9, R"("st":3)")}, 5, 501);
    EXPECT_EQ(std::count(guide.shown.begin(), guide.shown.end(), "medusa1"), 1);
    table->removeFromParent();
    guide.shown.clear();
    startDesk({suitCard(1, -200, 100, 0, 4), suitCard(2, 200, 250, 2, 9, R"("g":1,"o":[1])")}, 5, 61);
    table->playToOpenPile(card(1));
    EXPECT_EQ(guide.shown.back(), "level61");
    table->removeFromParent();
    guide.shown.clear();
    startDesk({kindCard(1, -200, 100, CardKind::MoleChaser), kindCard(2, 200, 100, CardKind::Mole),
               suitCard(3, 0, 100, 0, 7), kindCard(4, 0, 250, CardKind::MoleChaser, R"("o":[3])")},
              5, 81);
    EXPECT_EQ(std::count(guide.shown.begin(), guide.shown.end(), "kind81"), 1);
    table->playToOpenPile(card(3));
    EXPECT_EQ(guide.shown.back(), "level81b");
}

}  // namespace
