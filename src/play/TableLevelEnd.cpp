// The end of a desk and of the level: the next desk, the stock cards left turned into score and
// coins, and the hand-over to the piggy-bank offer or the win dialog.
#include <algorithm>
#include <cstdint>

#include "app/NameTable.h"
#include "app/UiUtilities.h"
#include "engine/Actions.h"
#include "play/CoinWallet.h"
#include "play/ItemLevelScore.h"
#include "play/LayerGameTable.h"
#include "play/LevelDataManager.h"
#include "play/LevelFlowHooks.h"
#include "play/Saturating.h"
#include "play/TableHud.h"

namespace {
// Moves the game on once the table is empty. checkTableCleared lets one clearing through,
// leaveDesk deals the next desk or starts the finish, and finishWithStock pays the coins for the
// cards left and plays them off one after another. The last of those cards, or an empty stock,
// leads to checkShowPiggyBank, which falls back to showWinDialog. clearing_ stays set until
// dealTable or a card back on the table resets it.
constexpr int kSlotPiggyBankGuide = 2229;
constexpr int kSlotLevelWin = 2230;
constexpr int kDialogZ = 3;

// With three desks, index 2 is the last.
bool isLastDesk(int desk) {
    return desk >= LevelDataManager::deskCount() - 1;
}
}  // namespace

void LayerGameTable::checkTableCleared() {
    // Effects that finish after the table is empty all come here: one clearing, one transition.
    if (!tableCards_.empty() || clearing_)
        return;
    clearing_ = true;
    // keyCount_ falls only when a key lands, so keys may still be in the air here. A played card
    // lands 0.5 seconds after its tap and its key after about 2.13; waiting 2 more leaves the desk
    // at 2.5.
    if (keyCount_ >= 1)
        after(2, [this] { leaveDesk(); });
    else
        leaveDesk();
}

void LayerGameTable::leaveDesk() {
    // An undo may have brought a card back while the last keys flew.
    if (!tableCards_.empty()) {
        clearing_ = false;
        return;
    }
    if (isLastDesk(deskIndex_)) {
        playEffect("everyonebl_car_sentence");
        finishWithStock();
        return;
    }
    // dealTable reads deskIndex_ and sets keyCount_, so it has to run between this step and the
    // HUD update.
    ++deskIndex_;
    dealTable();
    if (!hud_)
        return;
    const bool last = isLastDesk(deskIndex_);
    hud_->showDeskKeys(!last);
    if (!last)
        hud_->setDeskKeyCount(keyCount_);
}

void LayerGameTable::finishWithStock() {
    isForbid = true;
    levelOver_ = true;
    const int left = static_cast<int>(stockPile_.size());
    ItemLevelScore::leftCardsCount = left;
    if (left == 0) {
        checkShowPiggyBank();
        return;
    }
    const int coins = LevelDataManager::data().bottomCardRewardCoins;
    // Earned with the win: the wallet has them before the cards show them.
    CoinWallet::addCoins(clampToInt(std::int64_t{coins} * left));
    for (int i = 0; i < left; ++i) {
        NodeCard& card = *stockPile_[i];
        // Ends a flight or slide still running, which would pull against the moves below.
        card.stopAllActions();
        card.setRotation(0);
        card.setScale(1);
        card.setPosition(stockPosition(i));
        NodeCard* scored = &card;
        // Card i scores at 0.2 * i + 0.8 seconds. With five left the last does so at 1.6, after
        // all the others, so it can close the level.
        const bool last = i == left - 1;
        card.runAction(engine::Sequence::create(
            {engine::DelayTime::create(static_cast<float>(i) * 0.2f + 0.3f),
             engine::CallFunc::create([scored] {
                 playEffect("everyonebl_can_orange");
                 scored->playAnimation(static_cast<int>(CardAnimation::StockBonus));
             }),
             engine::MoveBy::create(0.5f, {0, 39}), engine::CallFunc::create([this, scored, last, coins] {
                 scoreStockCard(*scored, last, coins);
             })}));
    }
}

void LayerGameTable::scoreStockCard(NodeCard& card, bool last, int coins) {
    const auto& scores = LevelDataManager::data().bottomCardRewardScores;
    if (!scores.empty())
        ItemLevelScore::addScore(
            scores[static_cast<size_t>(std::clamp(streak_, 0, static_cast<int>(scores.size()) - 1))]);
    // Display only: finishWithStock has already paid the whole sum.
    showCoinsEffect(card, coins);
    if (!last)
        return;
    playEffect("everyonebl_ret_large");
    checkShowPiggyBank();
}

void LayerGameTable::checkShowPiggyBank() {
    const bool offerDue = LevelEndHandOver::piggyBankOfferDue && LevelEndHandOver::piggyBankOfferDue() &&
                          LevelEndHandOver::createPiggyBankGuide;
    if (!offerDue) {
        showWinDialog();
        return;
    }
    engine::Node* parent = getParent();
    // The name doubles as a lock: a second call finds the popup and adds none.
    const std::string name = nameFromTable(kSlotPiggyBankGuide);
    if (!parent || parent->getChildByName(name))
        return;
    if (engine::Node* popup = LevelEndHandOver::createPiggyBankGuide(*this))
        parent->addChild(popup, kDialogZ, name);
}

void LayerGameTable::showWinDialog() {
    engine::Node* parent = getParent();
    const std::string name = nameFromTable(kSlotLevelWin);
    if (!parent || parent->getChildByName(name) || !LevelEndHandOver::createLevelWin)
        return;
    if (engine::Node* dialog = LevelEndHandOver::createLevelWin(*this))
        parent->addChild(dialog, kDialogZ, name);
}
