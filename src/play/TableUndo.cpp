// Undo: the open card goes back where it came from.
#include <algorithm>

#include "engine/Actions.h"
#include "play/LayerGameTable.h"
#include "play/TableHud.h"

namespace {
constexpr float kBackToTable = 0.3f;
// Used both for the slide of the stock cards and for the wait in returnToStock(), so the z orders
// are renewed as the slides end.
constexpr float kBackToStock = 0.31667f;
}  // namespace

// At least two open cards are needed, because the one below has to become the open card. The
// origin test compares enum values, so it depends on the order in which CardOrigin declares them.
bool LayerGameTable::canUndo() const {
    return openPile_.size() >= 2 &&
           static_cast<int>(openCard()->origin) <= static_cast<int>(CardOrigin::Stock);
}

void LayerGameTable::undo() {
    NodeCard* open = openCard();
    if (!open)
        return;
    if (open->origin == CardOrigin::Table) {
        hideHint();
        returnToTable(*open);
    } else if (open->origin == CardOrigin::Stock && openPile_.size() >= 2) {
        if (hud_)
            hud_->setAddFiveAndQuitVisible(false);
        hideHint();
        returnToStock(*open);
    } else {
        return;
    }
    flipTwoFaceCards();
    if (hud_ && !canUndo())
        hud_->setUndoButtonVisible(false);
}

void LayerGameTable::returnToTable(NodeCard& card) {
    // Keeps a reference to the card while it is in neither list, between the pop from openPile_
    // and the insert into tableCards_.
    engine::RefPtr<NodeCard> kept(&card);
    if (hud_)
        hud_->stepBackStreak();
    streak_ = std::max(0, streak_ - 1);
    playCounter_ = std::max(0, playCounter_ - 1);
    const int id = card.record().id;
    for (auto& other : tableCards_) {
        const auto& atStart = other->coveredByAtStart();
        if (std::find(atStart.begin(), atStart.end(), id) == atStart.end())
            continue;
        auto& live = other->record().coveredBy;
        // Must be read before the push, after which live is never empty. If a card was covered by
        // 7 and 9 at the start and both are gone, putting 9 back turns it face down; putting 7
        // back next only adds the id.
        const bool turnsDown = live.empty() && other->record().leafCount == 0;
        live.push_back(id);
        if (turnsDown)
            other->playAnimation(static_cast<int>(CardAnimation::TurnFaceDown));
    }
    card.setLocalZOrder(100);
    openPile_.pop_back();
    if (NodeCard* below = openCard())
        below->setVisible(true);
    // Taken back in flight, it must not land on the open pile after all.
    card.stopAllActions();
    // A table card again at once, in the desk's file order where the rules walk the table: a desk
    // clearing that waits for its keys sees the card is back.
    const auto at = std::find_if(tableCards_.begin(), tableCards_.end(),
                                 [&card](const auto& c) { return c->tableIndex > card.tableIndex; });
    // With cards of table index 1, 4 and 9, a card of index 6 goes in before 9; the highest index
    // goes to the end.
    tableCards_.insert(at, kept);
    NodeCard* back = &card;
    card.runAction(engine::Sequence::create(
        {engine::Spawn::create(
             {engine::MoveTo::create(kBackToTable, card.record().position),
              engine::RotateTo::create(kBackToTable, static_cast<float>(card.record().rotation)),
              engine::ScaleTo::create(kBackToTable, 1)}),
         engine::CallFunc::create([back] {
             // The card flies at z order 100, above its neighbours, and takes its own order and
             // touches again only on landing.
             back->setLocalZOrder(back->record().zOrder);
             back->setTouchable(true);
         })}));
}

void LayerGameTable::returnToStock(NodeCard& card) {
    engine::RefPtr<NodeCard> kept(&card);
    openPile_.pop_back();
    if (NodeCard* below = openCard())
        below->setVisible(true);
    card.setLocalZOrder(100);
    card.playAnimation(static_cast<int>(CardAnimation::BackToStock));
    card.setPosition(stockPosition(0));
    stockPile_.insert(stockPile_.begin(), kept);
    // The returned card took index 0, so the others slide one place on; index 0 is skipped because
    // it was placed above.
    for (int i = 1; i < static_cast<int>(stockPile_.size()); ++i)
        if (stockPile_[i]->restsInPile)
            stockPile_[i]->runAction(engine::MoveTo::create(kBackToStock, stockPosition(i)));
    after(kBackToStock, [this] { setStockZOrders(); });
}
