// Taps, the match rule and playing a table card onto the open pile with its streak and rewards.
#include <algorithm>
#include <array>

#include "app/LabelText.h"
#include "app/NameTable.h"
#include "app/UiUtilities.h"
#include "engine/Actions.h"
#include "engine/LayoutLoader.h"
#include "play/CardKinds.h"
#include "play/CoinWallet.h"
#include "play/ItemLevelScore.h"
#include "play/LayerGameTable.h"
#include "play/LevelDataManager.h"
#include "play/NodePokerCard.h"
#include "play/ShowType.h"
#include "play/SpecialCardRules.h"
#include "play/TableGuide.h"
#include "play/TableHud.h"

namespace {
// Turns taps into moves. A tap on the stock deals, and a tap on an uncovered table card that fits
// reaches playToOpenPile unless the special-card rules take it first. playToOpenPile updates the
// piles, uncovers cards and pays rewards at once; the flight that follows is for show, and
// landPlayedCard then looks for further moves and a cleared table. The rules object is called at
// fixed points along this path, so the order of the steps matters to it.
constexpr int kSlotStreakCoins = 2222;
constexpr int kSlotContent = 507;
constexpr int kFlowerCardKind = CardKind::Flower;
constexpr int kCoinBonus = 100;

constexpr std::array<const char*, 14> kStreakSounds = {
    "everyonebl_mus_encourage", "everyonebl_bou_iterate", "everyonebl_mix_drop",
    "everyonebl_not_disease",   "everyonebl_vow_scary",   "everyonebl_cen_destructor",
    "everyonebl_alg_integrate", "everyonebl_htm_quite",   "everyonebl_bor_equal",
    "everyonebl_lov_dare",      "everyonebl_exa_million", "everyonebl_lef_adl",
    "everyonebl_lea_america",   "everyonebl_cri_reason"};

bool isRed(int type) {
    return type == 0 || type == 1;
}
bool isBlack(int type) {
    return type == 2 || type == 3;
}

// The entry for a streak step; past the end of the list, its last entry.
int stepEntry(const std::vector<int>& list, int step) {
    // The list must not be empty, or the clamp would get an upper bound below its lower one;
    // callers test that first. With {10, 20, 30}, step 1 gives 20 and step 5 gives 30.
    return list[static_cast<size_t>(std::clamp(step, 0, static_cast<int>(list.size()) - 1))];
}
}  // namespace

// A card with a sandglass, flower or mirror count never fits. After that each clause admits one
// pairing: adjacent ranks in any suits, AnyRank within one suit, a wild on anything, and colour
// cards with suits of their colour. So type 2 fits an open Black and type 0 does not, and Black
// and Red do not fit each other. Covers are not looked at here; that is left to the callers.
bool fitsOpenCard(const CardData& card, const CardData& open) {
    if (card.sandglassCount >= 1 || card.flowerCount >= 1 || card.mirrorCount >= 1)
        return false;
    using namespace CardKind;
    const int t = card.type, n = card.number;
    const int ot = open.type, on = open.number;
    return (isSuit(t) && isSuit(ot) && isAdjacentRank(on, n)) ||
           (isSuit(t) && ot == t && (on == AnyRank || n == AnyRank)) || t == Wild ||
           (ot == Black && (isBlack(t) || t == Black)) || (ot == Red && (isRed(t) || t == Red)) ||
           (ot == Wild && (isSuit(t) || t == Red || t == Black)) || (t == Red && (isRed(ot) || ot == Red)) ||
           (t == Black && (isBlack(ot) || ot == Black));
}

bool LayerGameTable::canPlayOnOpenCard(const NodeCard& card) const {
    const NodeCard* open = openCard();
    return open && fitsOpenCard(card.record(), open->record());
}

bool LayerGameTable::hasPlayableCard() const {
    return std::any_of(tableCards_.begin(), tableCards_.end(),
                       [this](const auto& card) { return card->isUncovered() && canPlayOnOpenCard(*card); });
}

// Looser than hasPlayableCard: an uncovered flower card counts even when it does not fit. Level 1
// gets the first match in table order, other levels the last; null means none was found.
NodeCard* LayerGameTable::findPlayableCard() const {
    NodeCard* found = nullptr;
    for (const auto& card : tableCards_) {
        const CardData& c = card->record();
        // The sandglass is tested here as well because a flower card gets past the match rule.
        if (!card->isUncovered() || c.sandglassCount != 0)
            continue;
        if (!canPlayOnOpenCard(*card) && c.type != kFlowerCardKind)
            continue;
        if (levelNumber_ == 1)
            return card.get();
        found = card.get();
    }
    return found;
}

void LayerGameTable::onCardTapped(NodeCard* card) {
    if (isForbid || !card)
        return;
    if (card->origin == CardOrigin::Stock) {
        // Any stock card stands for the whole pile: the front one is dealt, whichever was tapped.
        hintTimer_ = 0;
        dealFromStock(false);
        return;
    }
    // A played card keeps its Table origin, so only tableCards_ tells whether it still lies there.
    const bool onTable = std::any_of(tableCards_.begin(), tableCards_.end(),
                                     [card](const auto& c) { return c.get() == card; });
    if (card->origin != CardOrigin::Table || !onTable || !card->isUncovered())
        return;
    hintTimer_ = 0;
    auto& rules = SpecialCardRules::current();
    if (canPlayOnOpenCard(*card)) {
        if (!rules.takeFittingTap(*this, *card))
            playToOpenPile(card);
    } else if (!rules.takeRefusedTap(*this, *card)) {
        refuse(*card);
    }
}

void LayerGameTable::refuse(NodeCard& card) {
    playEffect("everyonebl_dri_header");
    // The moves add up to zero (-3 + 6 - 6 + 3), so the card ends where it began.
    card.runAction(engine::Sequence::create(
        {engine::MoveBy::create(0.03f, {-3, 0}), engine::MoveBy::create(0.06f, {6, 0}),
         engine::MoveBy::create(0.06f, {-6, 0}), engine::MoveBy::create(0.03f, {3, 0})}));
}

// The card enters openPile_ and leaves tableCards_ before uncoverBelow, so the rules called there
// meet the table as it is after the play. Key, coin and ticket effects read the card's position
// and therefore come before the flight. streak_ goes up last because sound and reward use it as a
// zero-based step: 0 for the first card after a stock deal.
void LayerGameTable::playToOpenPile(NodeCard* card) {
    if (!card)
        return;
    // Keeps the card alive to the end, whatever the calls below do to the piles.
    engine::RefPtr<NodeCard> kept(card);
    auto& rules = SpecialCardRules::current();
    hideHint();
    collectKey(*card);
    rules.beforePlay(*this, *card);
    const bool streakNearlyFull = hud_ && hud_->advanceStreak(card->record().type);
    openPile_.push_back(kept);
    removeFromTable(card);
    ItemLevelScore::tableLeft = static_cast<int>(tableCards_.size());
    uncoverBelow(card);
    playEffect(kStreakSounds[std::min<size_t>(static_cast<size_t>(streak_), kStreakSounds.size() - 1)]);
    payStreak(*card);
    rules.tickRobots(*this);
    // After uncovering, so cards opened by this play flip too; the played card is off the table
    // and is not flipped.
    flipTwoFaceCards();
    rules.afterPlayTicks(*this, *card);
    payCardRewards(*card);
    clearPlayedCounters(*card);
    card->setLocalZOrder(100);
    card->setTouchable(false);
    flyToOpenPile(*card, streakNearlyFull);
    ++streak_;
    ++playCounter_;
}

void LayerGameTable::payStreak(NodeCard& card) {
    const LevelData& level = LevelDataManager::data();
    // Without a coin list the level pays no streak score either, and hasPlayed is not set here.
    if (level.continuousRewardCoins.empty())
        return;
    hasPlayed = true;
    const int coins = stepEntry(level.continuousRewardCoins, streak_);
    showStreakCoins(card, coins);
    streakCoinsCount += coins;
    if (!level.continuousRewardScores.empty())
        ItemLevelScore::addScore(stepEntry(level.continuousRewardScores, streak_));
}

void LayerGameTable::showStreakCoins(NodeCard& card, int coins) {
    if (coins <= 0)
        return;
    // Earned now: the wallet has them before the effect shows them.
    CoinWallet::addCoins(coins);
    showCoinsEffect(card, coins);
}

void LayerGameTable::showCoinsEffect(NodeCard& card, int coins) {
    if (coins <= 0)
        return;
    const std::string file = nameFromTable(kSlotStreakCoins);
    engine::Node* effect = engine::LayoutLoader::instance().createNode(file);
    if (!effect)
        return;
    effect->setPosition(card.getPosition());
    addChild(effect, 101);
    setLabelText(engine::findChild<engine::Node>(effect, nameFromTable(kSlotContent) + "/Text"),
                 std::to_string(coins));
    playLayoutTimeline(effect, file, 0, 90, false);
    removeNodeAfter(effect, 1.5f);
}

void LayerGameTable::payCardRewards(NodeCard& card) {
    CardData& c = card.record();
    const engine::Vec2 world = convertToWorldSpace(card.getPosition());
    if (c.coinBonus >= 1) {
        // The counter only says that there is a bonus: at 1 or at 3, it pays kCoinBonus once.
        c.coinBonus = 0;
        card.refreshDisplay();
        CoinWallet::addCoins(kCoinBonus);
        if (hud_)
            hud_->showAddCoinsEffect(kCoinBonus, world);
    }
    auto* poker = dynamic_cast<NodePokerCard*>(&card);
    if (!poker || !isSuit(c.type) || c.number == CardKind::AnyRank)
        return;
    for (int e = 0; e < kEventTicketKinds; ++e) {
        const auto event = static_cast<EventTicket>(e);
        const int count = poker->tickets(event);
        if (count <= 0)
            continue;
        if (hud_)
            hud_->flyTickets(event, count, world);
        poker->setTickets(event, 0);
    }
}

void LayerGameTable::clearPlayedCounters(NodeCard& card) {
    CardData& c = card.record();
    auto& rules = SpecialCardRules::current();
    if (c.woodpecker > 0) {
        // The counters here go to zero before their rule runs, so the rule sees the card without
        // them.
        c.woodpecker = 0;
        card.refreshDisplay();
        rules.woodpeckerStrike(*this, card);
    }
    if (c.snowflakeCount > 0) {
        c.snowflakeCount = 0;
        card.refreshDisplay();
    }
    if (c.wildWave > 0) {
        c.wildWave = 0;
        card.refreshDisplay();
        rules.startWildWave(*this, card);
    }
    if (!c.faces.empty()) {
        c.faces.clear();
        card.refreshDisplay();
    }
}

void LayerGameTable::flipTwoFaceCards() {
    for (Cards cards = tableCards_; auto& card : cards)
        if (card->record().faces.size() >= 2)
            card->flipFaces();
}

void LayerGameTable::flyToOpenPile(NodeCard& card, bool streakNearlyFull) {
    const float rotation = static_cast<float>(card.record().rotation);
    // Takes off the card's own tilt on top of a full turn, so it lands upright: at x > 0 a
    // rotation of 15 spins by -375 and ends at -360.
    const float spin = card.getPositionX() > 0 ? -360 - rotation : 360 - rotation;
    NodeCard* flying = &card;
    auto* land = engine::CallFunc::create(
        [this, flying, streakNearlyFull] { landPlayedCard(*flying, streakNearlyFull); });
    if (NodeCard* tumbler = SpecialCardRules::current().tumblerFor(*this, card)) {
        playEffect("everyonebl_dev_bell");
        card.runAction(engine::Sequence::create(
            {engine::Spawn::create({engine::MoveTo::create(0.25f, tumbler->getPosition()),
                                    engine::RotateBy::create(0.25f, 360),
                                    engine::ScaleTo::create(0.25f, 0.5f)}),
             engine::Spawn::create({engine::MoveTo::create(0.25f, openPilePosition()),
                                    engine::RotateBy::create(0.25f, spin),
                                    engine::ScaleTo::create(0.25f, 1)}),
             land}));
        return;
    }
    card.runAction(engine::Sequence::create(
        {engine::Spawn::create({engine::JumpTo::create(0.5f, openPilePosition(), 250, 1),
                                engine::RotateBy::create(0.5f, spin)}),
         land}));
}

void LayerGameTable::layOpenCard(NodeCard& card) {
    // The cards below the landing one are hidden under it.
    for (const auto& below : openPile_) {
        // A card played later may already be in the pile above this one; stopping here leaves it
        // visible.
        if (below.get() == &card)
            break;
        below->setVisible(false);
    }
    card.setPosition(openPilePosition());
    card.show(static_cast<int>(ShowType::FaceUp));
    card.setLocalZOrder(static_cast<int>(openPile_.size()));
}

void LayerGameTable::landPlayedCard(NodeCard& card, bool streakNearlyFull) {
    layOpenCard(card);
    CardData& c = card.record();
    c.medusaCount = 0;
    c.rankShift = 0;
    card.refreshDisplay();
    // findPlayableCard also counts flower cards, so one of those holds back the stock guide.
    // streakNearlyFull is the HUD's answer from the moment of the play, not of the landing.
    if (!findPlayableCard()) {
        // A cleared table needs no stock.
        if (guide_ && !tableCards_.empty())
            guide_->showStockGuide();
        if (streakNearlyFull && hud_)
            hud_->jumpWildButton();
    }
    if (tableCards_.empty())
        checkTableCleared();
    if (levelNumber_ >= 2 && hud_)
        hud_->setUndoButtonVisible(true);
    if (hud_ && hud_->questCountsCard(c.type, c.number))
        SpecialCardRules::current().showQuestMark(*this, card);
}
