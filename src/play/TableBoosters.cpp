// The level-start step with the boosters chosen before the level, the booster won by video, and
// the boosters' effects on the table. The boosters share the table's effect lock, so that input
// opens only when the last running effect has ended.
//
// Light: the next three stock cards dealt without a rank get one that fits the table.
// Qualifier: up to three uncovered plain cards leave the table.
// Random radio: up to two plain cards anywhere on the table take the wild rank of their suit.
// Robot: three more cards fly into the stock.
// Wild (in the level): a wild card flies onto the open pile.
// Add cards (in the level): reward cards jump into the stock.
#include <algorithm>

#include "app/UiUtilities.h"
#include "engine/Actions.h"
#include "engine/Random.h"
#include "play/CardFactory.h"
#include "play/CardKinds.h"
#include "play/ItemLevelScore.h"
#include "play/ItemPreLevelBooster.h"
#include "play/LayerGameTable.h"
#include "play/LevelFlowHooks.h"
#include "play/ShowType.h"
#include "play/SpecialCardRules.h"
#include "play/TableGuide.h"
#include "play/TableHud.h"

namespace {
constexpr float kQualifierStep = 0.5f;
constexpr int kQualifierCards = 3;
constexpr int kRadioCards = 2;
constexpr int kRobotCards = 3;
constexpr int kLightDeals = 3;
constexpr engine::Vec2 kRobotStart{-700, -247};

// The pre-level booster, spent and its choice cleared when it was chosen.
bool takeChosen(GameItem booster) {
    if (!ItemPreLevelBooster::isSelected(booster))
        return false;
    ItemPreLevelBooster::setSelected(booster, false);
    ItemPreLevelBooster::useBooster(booster);
    return true;
}
}  // namespace

void LayerGameTable::levelStartStep() {
    hintTimer_ = 0;
    // The sequence holds the input itself until its last step: a booster that ends before the next
    // one starts does not let the player in between.
    lockInputForEffect();
    float delay = 0;
    if (takeChosen(GameItem::RandomRadio)) {
        after(delay, [this] { randomRadioBooster(); });
    }
    if (takeChosen(GameItem::Qualifier)) {
        after(delay, [this] { qualifierBooster(); });
        delay += 2.06f;
    }
    if (takeChosen(GameItem::Robot)) {
        after(delay, [this] { robotBooster(); });
        delay += 1.5f;
    }
    after(delay, [this] {
        if (takeChosen(GameItem::Light)) {
            lightBoosterLevel_ = kLightDeals;
            lightBooster();
        } else {
            videoBoosterCheck();
        }
        releaseInputForEffect();
        after(2.3f, [this] { videoBoosterCheck(); });
    });
    if (levelNumber_ == 3 && guide_)
        guide_->showStreakGuide();
    SpecialCardRules::current().showLevelStartGuides(*this);
}

void LayerGameTable::videoBoosterCheck() {
    const int booster = LevelStartBoosters::videoBooster;
    if (booster < toInt(GameItem::Light) || booster > toInt(GameItem::Robot)) {
        releaseInput();
        return;
    }
    LevelStartBoosters::videoBooster = -1;
    if (booster == toInt(GameItem::Light))
        lightBoosterLevel_ = kLightDeals;
    runBooster(static_cast<GameItem>(booster));
}

void LayerGameTable::runBooster(GameItem booster) {
    switch (booster) {
        case GameItem::Light:
            lightBooster();
            break;
        case GameItem::Qualifier:
            qualifierBooster();
            break;
        case GameItem::RandomRadio:
            randomRadioBooster();
            break;
        case GameItem::Robot:
            robotBooster();
            break;
        default:
            releaseInput();
    }
}

void LayerGameTable::lightBooster() {
    lockInputForEffect();
    playEffect("everyonebl_mel_unlucky");
    playLayoutEffectOnce(this, "booster_light.csb", stockPosition(0), 60, 0);
    after(1, [this] { releaseInputForEffect(); });
}

void LayerGameTable::qualifierBooster() {
    lockInputForEffect();
    Cards targets;
    for (const auto& card : tableCards_)
        if (card->isUncovered() && card->isPlainCard() && static_cast<int>(targets.size()) < kQualifierCards)
            targets.push_back(card);
    for (size_t k = 0; k < targets.size(); ++k) {
        engine::RefPtr<NodeCard> card = targets[k];
        after(static_cast<float>(k) * kQualifierStep + 0.2f, [this, card] {
            // The player may have played it meanwhile.
            const bool onTable = std::any_of(tableCards_.begin(), tableCards_.end(),
                                             [&card](const auto& c) { return c == card; });
            if (!onTable)
                return;
            removeFromTable(card.get());
            ItemLevelScore::tableLeft = static_cast<int>(tableCards_.size());
            uncoverBelow(card.get());
            playEffect("everyonebl_ran_assert");
            playLayoutEffectOnce(this, "booster_qualifier.csb", card->getPosition(), 30, 0);
            card->setTouchable(false);
            card->setLocalZOrder(100);
            card->runAction(
                engine::Sequence::create({engine::Spawn::create({engine::MoveBy::create(0.6f, {0, 480}),
                                                                 engine::FadeOut::create(0.6f)}),
                                          engine::RemoveSelf::create()}));
        });
    }
    after(static_cast<float>(targets.size()) * kQualifierStep + 0.8f, [this] {
        checkTableCleared();
        releaseInputForEffect();
    });
}

void LayerGameTable::randomRadioBooster() {
    lockInputForEffect();
    Cards candidates;
    for (const auto& card : tableCards_)
        if (card->isPlainCard())
            candidates.push_back(card);
    for (int picked = 0; picked < kRadioCards && !candidates.empty(); ++picked) {
        const auto at = candidates.begin() + engine::Random::next() % static_cast<int>(candidates.size());
        NodeCard& card = **at;
        card.setFace(CardKind::AnyRank, card.record().type);
        playLayoutEffectOnce(this, "booster_radio.csb", card.getPosition(), 40, 0);
        candidates.erase(at);
    }
    playEffect("everyonebl_mel_unlucky");
    after(1, [this] { releaseInputForEffect(); });
}

void LayerGameTable::robotBooster() {
    lockInputForEffect();
    playLayoutEffectOnce(this, "booster_robot.csb", kRobotStart, 90, 0);
    for (int k = 0; k < kRobotCards; ++k) {
        NodeCard* card = makeStockCard(false);
        const int index = static_cast<int>(stockPile_.size());
        // In flight the card is in the stock but not at rest: laying the stock out leaves it alone.
        card->restsInPile = false;
        card->setTouchable(false);
        card->setPosition(kRobotStart);
        stockPile_.push_back(card);
        addChild(card);
        card->runAction(engine::Sequence::create(
            {engine::DelayTime::create(static_cast<float>(k) * 0.15f),
             engine::Spawn::create(
                 {engine::JumpTo::create(1, stockPosition(index), 120, 1), engine::RotateBy::create(1, 360)}),
             engine::CallFuncN::create([](engine::Node* n) {
                 auto* arrived = static_cast<NodeCard*>(n);
                 arrived->restsInPile = true;
                 arrived->setTouchable(true);
             })}));
    }
    setStockZOrders();
    after(1.5f, [this] { releaseInputForEffect(); });
}

void LayerGameTable::useWildBooster(engine::Vec2 fromWorld) {
    lockInputForEffect();
    hideHint();
    CardData record;
    record.type = CardKind::Wild;
    NodeCard* card = makeCardNode(record);
    card->origin = CardOrigin::Booster;
    card->setCardData(record);
    card->setTouchable(false);
    card->show(static_cast<int>(ShowType::FaceUp));
    card->setPosition(convertToNodeSpace(fromWorld));
    addChild(card, 100);
    const int attempt = attempt_;
    card->runAction(engine::Sequence::create(
        {engine::Spawn::create(
             {engine::JumpTo::create(0.5f, openPilePosition(), 200, 1), engine::RotateBy::create(0.5f, 360)}),
         engine::CallFuncN::create([this, attempt](engine::Node* n) {
             auto* wild = static_cast<NodeCard*>(n);
             // A restart while it flew: the card belongs to no attempt.
             if (attempt != attempt_) {
                 wild->removeFromParent();
                 return;
             }
             openPile_.push_back(wild);
             layOpenCard(*wild);
             if (hud_)
                 hud_->setUndoButtonVisible(false);
             releaseInputForEffect();
         })}));
}

void LayerGameTable::addRewardCard(int count, bool wild, engine::Vec2 fromWorld) {
    for (int i = 0; i < count; ++i)
        addOneStockCard(convertToNodeSpace(fromWorld), wild);
}
