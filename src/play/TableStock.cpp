// The stock: filling it, dealing its first card onto the open pile and laying it out again.
#include <algorithm>
#include <cmath>

#include "app/UiUtilities.h"
#include "engine/Actions.h"
#include "engine/Clock.h"
#include "engine/Random.h"
#include "play/CardFactory.h"
#include "play/CardKinds.h"
#include "play/LayerGameTable.h"
#include "play/ShowType.h"
#include "play/SpecialCardRules.h"
#include "play/TableGuide.h"
#include "play/TableHud.h"

namespace {
// Keeps stockPile_ as a fan whose front card is dealt next. Cards join through addStockCards or,
// flying in singly, addOneStockCard, and settleStock slides resting cards to their place as
// indexes shift. dealFromStock takes the front card out at once and landDealtCard puts it on
// openPile_ when it arrives, so in flight it is in neither pile. Callbacks of such cards carry the
// attempt_ they began in and drop the card if that has changed.
constexpr float kStockY = -247;
constexpr float kDealFlight = 1.0f / 3;

// The height test also leaves out a card that has been moved off the stock row.
bool restsInStock(const NodeCard& card) {
    return card.restsInPile && std::abs(card.getPositionY() - kStockY) < 0.5f;
}
}  // namespace

engine::Vec2 LayerGameTable::stockPosition(int index) {
    // Index 0 is at x -64 and index 3 at -94; from 14 on all share -204, so a long stock grows no
    // wider.
    return {-64.0f - 10.0f * static_cast<float>(std::min(index, 14)), kStockY};
}

void LayerGameTable::setStockZOrders() {
    const int size = static_cast<int>(stockPile_.size());
    // The front card lies on top: 20 cards get 80 down to 61, under the 100 a dealt card takes.
    for (int i = 0; i < size; ++i)
        stockPile_[i]->setLocalZOrder(size - i + 60);
}

void LayerGameTable::settleStock(float seconds) {
    for (int i = 0; i < static_cast<int>(stockPile_.size()); ++i) {
        NodeCard& card = *stockPile_[i];
        if (restsInStock(card) && card.getPosition() != stockPosition(i))
            card.runAction(engine::MoveTo::create(seconds, stockPosition(i)));
    }
    setStockZOrders();
}

NodeCard* LayerGameTable::makeStockCard(bool wild) {
    CardData record;
    // Type 0 only holds the place of a plain card; dealFromStock draws rank and suit while the
    // number is still negative.
    record.type = wild ? CardKind::Wild : 0;
    NodeCard* card = makeCardNode(record);
    card->origin = CardOrigin::Stock;
    card->setCardData(record);
    card->show(static_cast<int>(ShowType::NewStock));
    return card;
}

void LayerGameTable::addStockCards(int count, float delay) {
    for (int i = 0; i < count; ++i) {
        NodeCard* card = makeStockCard(false);
        // Read before the push, when the size equals the new card's index.
        card->setPosition(stockPosition(static_cast<int>(stockPile_.size())));
        stockPile_.push_back(card);
        addChild(card);
        // The fan turns up from its far end.
        const int order = count < 15 ? count - i : std::max(0, 14 - i);
        card->runAction(engine::Sequence::create(
            {engine::DelayTime::create(static_cast<float>(order) * 0.1f + delay),
             engine::CallFuncN::create([](engine::Node* n) {
                 static_cast<NodeCard*>(n)->playAnimation(static_cast<int>(CardAnimation::NewStock));
             }),
             engine::DelayTime::create(0.41667f),
             engine::CallFunc::create([] { playEffect("everyonebl_cry_median"); })}));
    }
    setStockZOrders();
}

void LayerGameTable::addOneStockCard(engine::Vec2 from, bool wild) {
    if (hud_)
        hud_->setAddFiveAndQuitVisible(false);
    NodeCard* card = makeStockCard(wild);
    card->setTouchable(false);
    // settleStock passes over the card until it lands, so no slide fights the jump.
    card->restsInPile = false;
    // The draw is the index of a card already there, so the new one goes in before it and never
    // last. An empty stock takes index 0, which also avoids a modulo by zero.
    const size_t at =
        stockPile_.empty() ? 0 : static_cast<size_t>(engine::Random::next()) % stockPile_.size();
    stockPile_.insert(stockPile_.begin() + static_cast<std::ptrdiff_t>(at), card);
    card->setPosition(from);
    addChild(card);
    settleStock(0.3f);
    const float height = 150.0f + static_cast<float>(engine::Random::next() % 10);
    card->runAction(engine::Sequence::create(
        {engine::Spawn::create({engine::JumpTo::create(0.5f, stockPosition(static_cast<int>(at)), height, 1),
                                engine::RotateBy::create(0.5f, 360)}),
         engine::CallFuncN::create([this](engine::Node* n) {
             auto* arrived = static_cast<NodeCard*>(n);
             arrived->restsInPile = true;
             arrived->setTouchable(true);
             // Cards added while it flew may have moved its place.
             settleStock(0.3f);
         })}));
}

void LayerGameTable::addCardFromNumberCard(NodeCard* card) {
    if (!card)
        return;
    CardData& c = card->record();
    if (c.number > 0) {
        playEffect("everyonebl_tra_hurry");
        --c.number;
        card->refreshDisplay();
        addOneStockCard(card->getPosition());
    }
    // Off the table it is in no pile a restart clears: it goes with its attempt.
    const int attempt = attempt_;
    if (c.number > 0) {
        card->runAction(engine::Sequence::create({engine::ScaleTo::create(0.15f, 1.1f),
                                                  engine::ScaleTo::create(0.15f, 1.5f),
                                                  engine::CallFuncN::create([this, attempt](engine::Node* n) {
                                                      if (attempt != attempt_)
                                                          n->removeFromParent();
                                                      else
                                                          addCardFromNumberCard(static_cast<NodeCard*>(n));
                                                  })}));
        return;
    }
    card->runAction(engine::Sequence::create(
        {engine::ScaleTo::create(0.12f, 1.1f),
         engine::Spawn::create({engine::FadeOut::create(0.3f), engine::ScaleTo::create(0.3f, 0.3f)}),
         engine::Hide::create(), engine::DelayTime::create(0.3f),
         engine::CallFuncN::create([this, attempt](engine::Node* n) {
             // Leaving the table and the parent may drop the last other references while n is
             // still in use.
             engine::RefPtr<engine::Node> kept(n);
             if (attempt == attempt_) {
                 settleStock(0);
                 removeFromTable(static_cast<NodeCard*>(n));
                 // This may have been the last table card, and it never lands on the open pile,
                 // where a played card makes the same check.
                 checkTableCleared();
             }
             n->removeFromParent();
         })}));
}

int LayerGameTable::dealtRank() {
    int rank;
    // Chosen even when a fixed rank replaces it below, so a booster charge is spent on that card
    // too.
    if (lightBoosterLevel_ > 0) {
        --lightBoosterLevel_;
        rank = chooseFittingRank(false);
    } else {
        rank = chooseDealRank(false);
    }
    // The tutorial levels open with a fixed first card.
    if (!openPile_.empty())
        return rank;
    switch (levelNumber_) {
        case 1:
            return 5;
        case 2:
            // The card being dealt is still in stockPile_ here, so size 1 means it is the last
            // one.
            return stockPile_.size() == 1 ? 7 : 12;
        case 3:
            return 9;
        case 11:
        case 23:
            return 1;
        case 501:
            return 6;
        default:
            return rank;
    }
}

void LayerGameTable::dealFromStock(bool initial) {
    if (stockPile_.empty())
        return;
    auto& rules = SpecialCardRules::current();
    playEffect("everyonebl_unq_polarregion");
    hideHint();
    if (hud_)
        hud_->clearStreak();
    // Has to come before the deal, while the old open card still decides what fits.
    if (guide_ && !openPile_.empty() && findPlayableCard())
        guide_->showMissedMoveGuide();
    rules.onStockDeal(*this, initial);
    if (!initial)
        flipTwoFaceCards();
    streak_ = 0;
    engine::RefPtr<NodeCard> card = stockPile_.front();
    card->setLocalZOrder(100);
    engine::Random::seed(static_cast<unsigned>(engine::Clock::epochSeconds()));
    if (card->record().number < 0 && isSuit(card->record().type)) {
        const int rank = dealtRank();
        card->setFace(rank, engine::Random::next() % 4);
    }
    card->playAnimation(static_cast<int>(CardAnimation::Deal));
    stockPile_.erase(stockPile_.begin());
    card->runAction(
        engine::Sequence::create({engine::MoveTo::create(kDealFlight, openPilePosition()),
                                  engine::CallFuncN::create([this, attempt = attempt_](engine::Node* n) {
                                      // Dealt before a restart: the card belongs to no pile any more.
                                      if (attempt != attempt_) {
                                          n->removeFromParent();
                                          return;
                                      }
                                      landDealtCard(*static_cast<NodeCard*>(n));
                                  })}));
    settleStock(kDealFlight);
}

void LayerGameTable::landDealtCard(NodeCard& card) {
    // Noted before the push: the opening card does not count as a move, so it leaves hasPlayed
    // alone.
    const bool pileHeldCards = !openPile_.empty();
    for (const auto& below : openPile_)
        below->setVisible(false);
    if (pileHeldCards) {
        SpecialCardRules::current().afterStockLanding(*this, card);
        hasPlayed = true;
    }
    openPile_.push_back(&card);
    layOpenCard(card);
    // The opening card: dealTable leaves the pile as it is between desks, so a later desk does not
    // start it again.
    if (openPile_.size() == 1) {
        if (levelNumber_ == 2)
            showHint();
        if (NodeCard* playable = findPlayableCard(); playable && guide_)
            guide_->showFirstMoveGuide(*playable);
        SpecialCardRules::current().showFirstOpenCardGuides(*this);
    }
    if (!hud_)
        return;
    if (levelNumber_ >= 2 && openPile_.size() >= 2)
        hud_->setUndoButtonVisible(true);
    if (stockPile_.empty())
        hud_->setAddFiveAndQuitVisible(true);
}
