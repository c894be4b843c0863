// Laying a desk out: the deal-in, the keys of a multi-desk level, uncovering and leaving the table.
#include <algorithm>
#include <set>

#include "app/UiUtilities.h"
#include "engine/Actions.h"
#include "engine/Audio.h"
#include "engine/LayoutLoader.h"
#include "engine/Random.h"
#include "play/CardFactory.h"
#include "play/CardKinds.h"
#include "play/LayerGameTable.h"
#include "play/LevelDataManager.h"
#include "play/SpecialCardRules.h"
#include "play/TableHud.h"

namespace {
// Deals one desk at a time and keeps the table in step as cards leave it. dealTable builds the
// cards from the level data, starts their flights and counts the key cards; a timer then runs the
// after-deal hooks and, on the first desk, deals the opening stock card. During play uncoverBelow
// strikes a removed card's id from the cover lists and turns up what is left bare, while
// collectKey flies a key to the HUD. deskGeneration_ ties late key callbacks to the desk they
// began on.
constexpr float kDealStep = 0.18f * 2 / 3;  // seconds per step of a card's deal index
constexpr float kDealFlight = 1;
constexpr float kDealStartY = 440;
constexpr const char* kKeyEffect = "everyonebl_send_invoke.csb";
constexpr int kKeyEffectFrames = 131;
}  // namespace

void LayerGameTable::dealTable() {
    removeNodes(tableCards_);
    clearing_ = false;
    ++deskGeneration_;
    // Ids found in some card's cover list. If a card is covered by 4 and 7, both go in here; the
    // card itself stays out unless it covers another.
    std::set<int> lyingOnOthers;
    float longest = 0;
    const int count = LevelDataManager::deskCardCount(deskIndex_);
    for (int k = 0; k < count; ++k) {
        CardData record = LevelDataManager::deskCard(deskIndex_, k);
        lyingOnOthers.insert(record.coveredBy.begin(), record.coveredBy.end());
        NodeCard* card = makeCardNode(record);
        if (!card)
            continue;
        card->origin = CardOrigin::Table;
        card->tableIndex = k;
        card->setCardData(record);
        tableCards_.push_back(card);
        addChild(card, record.zOrder);
        const float delay = std::max(0.0f, static_cast<float>(record.dealIndex) * kDealStep);
        dealCardIn(*card, delay);
        longest = std::max(longest, delay);
    }
    keyCount_ = 0;
    // The last desk has no keys. On the others each card that covers nothing carries one.
    if (deskIndex_ < LevelDataManager::deskCount() - 1) {
        for (auto& card : tableCards_) {
            if (lyingOnOthers.count(card->record().id))
                continue;
            card->opensNextDesk = true;
            ++keyCount_;
        }
    }
    const int sound = playEffect("everyonebl_hom_pronounce");
    after(longest + 1.5f, [sound] {
        if (sound > 0)
            engine::Audio::instance().stopEffect(sound);
    });
    const int stockShown = std::min(LevelDataManager::data().bottomNum, 14);
    // The later of two finishes counts: the last table card or the stock turning up. A longest
    // delay of 1.2 with 14 stock cards gives max(1.2, 1.9); the second added below covers the
    // table cards' flight.
    const float settled = std::max(longest, static_cast<float>(stockShown) * 0.1f + 0.5f);
    const bool firstDesk = deskIndex_ == 0;
    after(settled + 1, [this, firstDesk] {
        for (Cards cards = tableCards_; auto& card : cards)
            card->afterDeal();
        SpecialCardRules::current().afterDeskDealt(*this);
        // A desk without cards is cleared as soon as it is dealt.
        checkTableCleared();
        if (!firstDesk)
            return;
        dealFromStock(true);
        // Just past the third of a second the dealt card flies, so the start step finds it landed.
        after(0.38333f, [this] { levelStartStep(); });
    });
}

void LayerGameTable::dealCardIn(NodeCard& card, float delay) {
    const engine::Vec2 place = card.record().position;
    const float rotation = static_cast<float>(card.record().rotation);
    // Cards swing in from near the middle. One bound for x 300 with rotation 0 starts at x 60,
    // skewed by -30 and rotated to -50, and straightens during its one-second flight.
    const float skew = place.x > 0 ? -30.0f : place.x < 0 ? 30.0f : 0.0f;
    card.setPosition(0.2f * place.x, kDealStartY);
    card.setScale(0.8f, 1.2f);
    card.setSkewX(skew);
    card.setSkewY(skew);
    card.setRotation(std::clamp(rotation - place.x / 6, -90.0f, 90.0f));
    NodeCard* arriving = &card;
    card.runAction(engine::Sequence::create(
        {engine::DelayTime::create(delay),
         engine::Spawn::create({engine::MoveTo::create(kDealFlight, place),
                                engine::EaseBackIn::create(engine::RotateTo::create(kDealFlight, rotation)),
                                engine::ScaleTo::create(kDealFlight, 1),
                                engine::SkewTo::create(kDealFlight, 0, 0)}),
         engine::CallFunc::create([this, arriving] { cardArrived(*arriving); })}));
}

void LayerGameTable::cardArrived(NodeCard& card) {
    SpecialCardRules::current().onCardArrived(*this, card);
}

void LayerGameTable::removeFromTable(NodeCard* card) {
    std::erase_if(tableCards_, [card](const engine::RefPtr<NodeCard>& c) { return c.get() == card; });
}

void LayerGameTable::uncoverBelow(NodeCard* removed) {
    if (!removed)
        return;
    const int id = removed->record().id;
    auto& rules = SpecialCardRules::current();
    int feedersStarted = 0;
    // A copy: kinds may leave the table as they are uncovered.
    for (Cards cards = tableCards_; auto& card : cards) {
        auto& covers = card->record().coveredBy;
        // Nothing erased means the removed card did not lie on this one; skipping it keeps open
        // cards from being turned up again. A list of 4 and 7 that loses 4 stays covered, and only
        // losing 7 as well opens the card.
        if (std::erase(covers, id) == 0 || !covers.empty())
            continue;
        if (isSuit(card->record().type)) {
            // -1 marks a face not yet chosen: rank and suit are drawn only as the card opens. A
            // preset number is kept.
            if (card->record().number == -1) {
                const int rank = chooseDealRank(true);
                const int suit = rules.biasUncoveredSuit(*this, *card, engine::Random::next() % 4);
                card->setFace(rank, suit);
            }
            turnUp(*card);
        } else if (!rules.takeUncovered(*this, *card, feedersStarted)) {
            turnUp(*card);
        }
    }
}

void LayerGameTable::turnUp(NodeCard& card) {
    card.playAnimation(static_cast<int>(CardAnimation::TurnFaceUp));
    SpecialCardRules::current().afterTurnedUp(*this, card);
}

void LayerGameTable::collectKey(NodeCard& card) {
    if (!card.opensNextDesk)
        return;
    // Cleared first, so one card gives one key.
    card.opensNextDesk = false;
    playEffect("everyonebl_ear_minimum");
    engine::Node* key = engine::LayoutLoader::instance().createNode(kKeyEffect);
    if (!key)
        return;
    key->setPosition(card.getPosition());
    addChild(key, 0);
    playLayoutTimeline(key, kKeyEffect, 0, kKeyEffectFrames, false);
    removeNodeAfter(key, kKeyEffectFrames / 60.0f);
    const engine::Vec2 target = hud_ ? convertToNodeSpace(hud_->deskKeyTarget()) : key->getPosition();
    // A key still flying when its desk is over must not count on the next desk.
    const int generation = deskGeneration_;
    // The key lands after 98/60 + 0.5, about 2.13 seconds, and its node is removed at 131/60,
    // about 2.18. A longer flight would lose the callback that lowers keyCount_.
    key->runAction(engine::Sequence::create(
        {engine::DelayTime::create(98 / 60.0f),
         engine::CallFuncN::create([](engine::Node* n) { n->setLocalZOrder(101); }),
         engine::EaseSineOut::create(
             engine::Spawn::create({engine::ScaleTo::create(0.5f, 0.5f), engine::MoveTo::create(0.5f, target),
                                    engine::RotateBy::create(0.5f, 720)})),
         engine::CallFunc::create([this, generation] {
             if (generation != deskGeneration_)
                 return;
             keyCount_ = std::max(0, keyCount_ - 1);
             if (hud_)
                 hud_->setDeskKeyCount(keyCount_);
             playEffect("everyonebl_hid_ninth");
         })}));
}
