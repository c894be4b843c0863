// Kinds that take over as they arrive or are uncovered: number and dice cards feed the stock, gifts
// open, mole chasers turn up with their guide, leaves stay down; and the suit an uncovered card
// leans towards.
#include "app/UiUtilities.h"
#include "engine/Actions.h"
#include "engine/Random.h"
#include "play/CardKinds.h"
#include "play/ItemQuest.h"
#include "play/LayerGameTable.h"
#include "play/NodeBottleCard.h"
#include "play/NodeGiftCard.h"
#include "play/NodeNumberCard.h"
#include "play/NodePokerCard.h"
#include "play/SpecialRules.h"
#include "play/SpecialRulesKit.h"
#include "play/TableGuide.h"

namespace {
constexpr int kGiftCards = 3;
constexpr int kCoinGuideLevel = 61;
constexpr int kMoleGuideLevel = 81;
}  // namespace

// Returns true when the card's arrival has been handled here and false when it is left to the
// caller. The order matters: a chaser turns up even with leaves on it, while number, dice and key
// cards with leaves do not start. `feedersStarted` is the caller's running count, raised for each
// feeder.
bool SpecialRules::takeUncovered(LayerGameTable& table, NodeCard& card, int& feedersStarted) {
    const CardData& c = card.record();
    if (c.type == CardKind::MoleChaser) {
        card.playAnimation(static_cast<int>(CardAnimation::TurnFaceUp));
        if (table.levelNumber() == kMoleGuideLevel && table.guide())
            table.guide()->showLevel81GuideB(card);
        return true;
    }
    // Leaves keep the card down.
    if (c.leafCount != 0)
        return true;
    switch (c.type) {
        case CardKind::Number:
        case CardKind::Dice:
            // Feeders set off 0.1 s apart: the first after 0.2 s, the second after 0.3 s.
            special::startFeeder(table, card, static_cast<float>(feedersStarted + 1) * 0.1f + 0.1f);
            ++feedersStarted;
            return true;
        case CardKind::Key:
            special::openGift(table, card);
            return true;
        default:
            return false;
    }
}

// Two separate draws can replace the suit, and the bottle's comes last, so it wins over the
// quest's. The quest suit has a 39 in 100 chance (draws 0 to 38). The bottle's chance grows with
// the plays of the level: 3 plays give 50 in 100, and from 13 plays on it always applies. With no
// open bottle the second draw is skipped.
int SpecialRules::biasUncoveredSuit(LayerGameTable& table, NodeCard&, int suit) {
    const int index = ItemQuest::longTimeReEnterIndex;
    const int questSuit = ItemQuest::questType();
    // Without a quest suit yet (-1) the card keeps its own.
    if ((index == 0 || index == 1) && engine::Random::next() % 100 <= 38 && isSuit(questSuit))
        suit = questSuit;
    const NodeCard* bottle =
        special::firstUncovered(table, [](const NodeCard& c) { return c.record().type == CardKind::Bottle; });
    if (auto* wanted = dynamic_cast<const NodeBottleCard*>(bottle);
        wanted && engine::Random::next() % 100 < 35 + 5 * table.playsOfLevel())
        suit = wanted->wantedSuit();
    return suit;
}

void SpecialRules::afterTurnedUp(LayerGameTable& table, NodeCard& card) {
    const CardData& c = card.record();
    if (c.woodpecker > 0)
        if (auto* poker = dynamic_cast<NodePokerCard*>(&card))
            poker->woodpeckerFly();
    if (table.levelNumber() == kCoinGuideLevel && c.coinBonus > 0 && table.guide())
        table.guide()->showLevel61Guide(card);
}

namespace special {

void startFeeder(LayerGameTable& table, NodeCard& card, float delay) {
    // Off at once, not after the delay, so isFree already reports the card as taken while it
    // waits.
    card.setTouchable(false);
    card.setLocalZOrder(50);
    auto* dice = dynamic_cast<NodeDiceCard*>(&card);
    // A plain pointer is enough here because the steps run as the card's own actions.
    NodeCard* feeder = &card;
    card.runAction(engine::Sequence::create(
        {engine::DelayTime::create(delay),
         step(table,
              [&table, feeder] {
                  leaveTable(table, *feeder);
                  playEffect("everyonebl_unb_taxi");
              }),
         engine::Spawn::create({engine::MoveTo::create(0.5f, {0, 0}), engine::ScaleTo::create(0.5f, 1.1f)}),
         engine::ScaleTo::create(0.2f, 1.5f), engine::CallFunc::create([dice] {
             if (dice)
                 dice->roll();
         }),
         engine::DelayTime::create(dice ? 1.1f : 0),
         step(table, [&table, feeder] { table.addCardFromNumberCard(feeder); })}));
}

void openGift(LayerGameTable& table, NodeCard& gift) {
    // Opening already: a second tap adds nothing.
    if (!isFree(gift))
        return;
    if (auto* node = dynamic_cast<NodeGiftCard*>(&gift))
        node->open();
    // This is what makes isFree fail on the next call, so it must be done at once and not in a
    // delayed step.
    gift.setTouchable(false);
    table.collectKey(gift);
    for (int i = 0; i < kGiftCards; ++i)
        table.addOneStockCard(gift.getPosition());
    // The step below runs on the table, not on the gift, so it needs its own hold on the card.
    engine::RefPtr<NodeCard> kept(&gift);
    later(table, 0.5f, [&table, kept] { leaveTable(table, *kept); });
    // Must come after the gift has left at 0.5 s: until then it still counts as a table card, and
    // a table with only the gift on it would not be empty.
    later(table, 3.5f, [&table] { table.checkTableCleared(); });
}

}  // namespace special
