// The sample level that holds every card kind, played to its end by a player who taps whatever
// acts: no effect may leave the input locked.
#include <set>

#include "SpecialCardsTest.h"
#include "play/CardKinds.h"
#include "play/LevelDataManager.h"

namespace {

constexpr int kAllKindsLevel = 4600;

class AllKinds : public SpecialCardsTest {
  protected:
    // Reads the count of posted notifications, so it covers what was posted since the last
    // clearNotifications.
    bool lost() const { return posted("show_lose") > 0; }
    bool over() const { return winDialogs > 0 || lost(); }

    // Gives the first match in table order. A card whose touch widget is off is passed over, since
    // an effect may already have claimed it, as a woodpecker does with its target. The pointer is
    // borrowed from the table's list and must not be kept across a move.
    NodeCard* uncoveredOfKind(int kind) const {
        for (const auto& c : table->tableCards())
            if (c->isUncovered() && c->record().type == kind && c->touchWidget()->isEnabled())
                return c.get();
        return nullptr;
    }

    // What a player taps: a chaser over an uncovered mole, the flower card over flowered cards, the
    // kinds that act when tapped, a card that fits, a mirror over a suit card; else nothing.
    NodeCard* nextMove() const {
        // A chaser is picked here only if a mole is there to be chased. If either is missing, the
        // search goes on with the next rule.
        if (uncoveredOfKind(CardKind::Mole))
            if (NodeCard* chaser = uncoveredOfKind(CardKind::MoleChaser))
                return chaser;
        for (const auto& c : table->tableCards())
            if (c->isUncovered() && c->record().flowerCount > 0)
                if (NodeCard* flowers = uncoveredOfKind(CardKind::Flower))
                    return flowers;
        for (int kind : {CardKind::Magnet, CardKind::Project, CardKind::Key})
            if (NodeCard* acting = uncoveredOfKind(kind))
                return acting;
        const NodeCard* open = table->openCard();
        for (const auto& c : table->tableCards()) {
            if (!c->isUncovered() || !c->touchWidget()->isEnabled())
                continue;
            // Fitting and mirror cards are looked for in one pass, so a mirror that comes early in
            // the table's order is taken before a fitting card that comes later.
            if (table->canPlayOnOpenCard(*c))
                return c.get();
            // The open card may be null, and it may be a wild card or have no rank. In those cases
            // a mirror has no suit and rank from 0 to 12 to take on, so it is left alone.
            const bool suitOpen = open && isSuit(open->record().type) && open->record().number >= 0 &&
                                  open->record().number <= 12;
            if (c->record().mirrorCount > 0 && suitOpen)
                return c.get();
        }
        // Null tells the caller to turn to the stock.
        return nullptr;
    }
};

TEST_F(AllKinds, TheSampleLevelHoldsEveryKind) {
    ASSERT_TRUE(LevelDataManager::loadLevel(kAllKindsLevel));
    std::set<int> kinds;
    std::set<std::string> counters;
    for (int d = 0; d < LevelDataManager::deskCount(); ++d)
        for (int i = 0; i < LevelDataManager::deskCardCount(d); ++i) {
            const CardData& c = LevelDataManager::deskCard(d, i);
            // A tumbler is recognised by its counter and not by the type in its record: a counter
            // of 3 is entered as TumblerOdd, one of 4 as TumblerEven.
            kinds.insert(c.tumbler > 0 ? (c.tumbler % 2 ? CardKind::TumblerOdd : CardKind::TumblerEven)
                                       : c.type);
            // The names go into a set, so a counter found on several cards counts once. The list
            // has 13 entries, and a set of size 13 at the end therefore means that each was above
            // zero on some card.
            const std::pair<const char*, int> fields[] = {{"wheat", c.wheat},
                                                          {"bomb", c.bombCount},
                                                          {"sandglass", c.sandglassCount},
                                                          {"coins", c.coinBonus},
                                                          {"flowers", c.flowerCount},
                                                          {"medusa", c.medusaCount},
                                                          {"shift", c.rankShift},
                                                          {"woodpecker", c.woodpecker},
                                                          {"cloud", c.cloudCount},
                                                          {"snowflake", c.snowflakeCount},
                                                          {"wave", c.wildWave},
                                                          {"leaves", c.leafCount},
                                                          {"robot", c.robotCount}};
            for (const auto& [name, value] : fields)
                if (value > 0)
                    counters.insert(name);
        }
    // These kinds must be present; others in the level do no harm. The failing kind is printed
    // with the message.
    for (int kind : {0,
                     1,
                     2,
                     3,
                     5,
                     6,
                     7,
                     8,
                     9,
                     10,
                     11,
                     21,
                     22,
                     23,
                     24,
                     25,
                     26,
                     29,
                     30,
                     31,
                     32,
                     33,
                     34,
                     CardKind::TumblerOdd,
                     CardKind::TumblerEven})
        EXPECT_TRUE(kinds.count(kind)) << kind;
    EXPECT_EQ(counters.size(), 13u);
    EXPECT_GE(LevelDataManager::deskCount(), 2);
}

TEST_F(AllKinds, APlayerTapsTheLevelToItsEndWithoutAStuckLock) {
    ASSERT_TRUE(start(kAllKindsLevel));
    clearNotifications();
    // Limits the extra stock to 8 lots of 5 cards, so that a table that can't be cleared ends the
    // loop.
    int bought = 0;
    for (int move = 0; move < 500 && !over(); ++move) {
        // Every effect gives the input back, unless the level has ended.
        ASSERT_TRUE(stepUntil([this] { return inputFree() || over(); }, 12)) << "move " << move;
        if (over())
            break;
        // A refused tap falls through to the stock, so a card that does not react can't use up all
        // the moves.
        if (NodeCard* next = nextMove(); next && tap(next)) {
            step(0.3);
        } else if (!table->stockPile().empty()) {
            tapStock();
            step(0.4);
        } else if (bought < 8) {
            table->addStockCards(5, 0);
            ++bought;
            step(1.5);
        } else {
            break;
        }
    }
    // Leaves time for the last effects and the closing dialog before the result is read.
    step(12);
    ASSERT_TRUE(over()) << table->tableCards().size() << " cards left";
    // Won or lost, once, never both.
    EXPECT_NE(winDialogs == 1, lost());
    // The check above compares two truth values: with two win dialogs and a loss it would see
    // false against true and pass, so the number of dialogs needs its own limit.
    EXPECT_LE(winDialogs, 1);
    EXPECT_LE(posted("show_lose"), 1);
    if (winDialogs == 1) {
        EXPECT_TRUE(table->tableCards().empty());
        // Desks count from 0, so a win has to happen on the last one and not on an earlier desk
        // that was merely cleared.
        EXPECT_EQ(table->deskIndex(), LevelDataManager::deskCount() - 1);
    }
}

}  // namespace
