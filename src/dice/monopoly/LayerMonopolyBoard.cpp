#include "dice/monopoly/LayerMonopolyBoard.h"

#include <string>

#include "app/LabelText.h"
#include "app/LayerRegistry.h"
#include "app/LayoutGeometry.h"
#include "app/NameTable.h"
#include "app/UiUtilities.h"
#include "dice/monopoly/MonopolyPopups.h"
#include "engine/Actions.h"
#include "engine/ui/Text.h"
#include "events/NodeEventCountdown.h"
#include "flow/SceneHome.h"
#include "play/CoinCounter.h"
#include "play/HudItem.h"
#include "store/GrantedRewardFlight.h"

namespace {
using State = MonopolyState;

constexpr int kLayoutSlot = 1399;
constexpr int kTopGroupSlot = 1424;
constexpr int kTitleSlot = 243;
constexpr int kExtraCoinSlot = 1427;
constexpr int kCashGroupSlot = 1428;
constexpr int kRollGroupSlot = 1430;
constexpr int kRollButtonSlot = 1431;
constexpr int kDiceLabelSlot = 10;
constexpr int kNoDiceGroupSlot = 1436;
constexpr int kNoDicePanelSlot = 1437;
constexpr int kTicketLabelSlot = 459;
constexpr int kPlayButtonSlot = 1440;
constexpr int kCloseGroupSlot = 1420;
constexpr int kCloseSlot = 12;
constexpr int kBuildingLayerSlot = 1407;
constexpr int kBuildingSlot = 1414;
constexpr int kSiteSlot = 98;
constexpr int kTokenSlot = 1443;
constexpr int kMarkerSlot = 1445;
constexpr int kBuildButtonSlot = 1452;
constexpr int kPriceSlot = 34;
constexpr int kSquaresSlot = 1444;

constexpr int kTitleId = 299;
constexpr int kRollId = 300;
constexpr int kNoDiceId = 301;
constexpr int kPlayId = 302;

constexpr float kOpenDelay = 0.1f;
constexpr float kWalkDelay = 1.35f;
constexpr float kJumpSeconds = 0.23f;
constexpr float kJumpHeight = 25;
constexpr float kFlightSeconds = 2.1833f;
constexpr float kCloseSeconds = 0.78333f;

std::string numbered(int slot, int number) {
    return nameFromTable(slot) + std::to_string(number);
}

void setText(engine::ui::Text* label, const std::string& text) {
    if (label)
        setLabelText(label, text);
}
}  // namespace

bool LayerMonopolyBoard::init() {
    // The tickets are dice before anything is drawn.
    State::convertTickets();
    if (!openLayout(kLayoutSlot, 0, "everyonebl_din_communication"))
        return false;
    engine::Node* top = child<engine::Node>(nameFromTable(kTopGroupSlot));
    setLabelTextById(engine::findChild<engine::Node>(top, nameFromTable(kTitleSlot)), kTitleId);
    extraLabel_ = engine::findChild<engine::ui::Text>(top, nameFromTable(kExtraCoinSlot));
    cashLabel_ = child<engine::ui::Text>(nameFromTable(kCashGroupSlot) + "/Text");
    rollButton_ = wire(child<engine::ui::Widget>(slotPath({kRollGroupSlot, kRollButtonSlot})), kRollTag);
    diceLabel_ = engine::findChild<engine::ui::Text>(rollButton_, nameFromTable(kDiceLabelSlot));
    setLabelTextById(engine::findChild<engine::Node>(rollButton_, "Text"), kRollId);
    noDicePanel_ = child<engine::Node>(slotPath({kNoDiceGroupSlot, kNoDicePanelSlot}));
    setLabelTextByIdWrapped(engine::findChild<engine::Node>(noDicePanel_, nameFromTable(kTitleSlot)),
                            kNoDiceId, 3);
    auto* play =
        wire(engine::findChild<engine::ui::Widget>(noDicePanel_, nameFromTable(kPlayButtonSlot)), kPlayTag);
    setLabelTextById(engine::findChild<engine::Node>(play, "Text"), kPlayId);
    wire(child<engine::ui::Widget>(slotPath({kCloseGroupSlot, kCloseSlot})), kCloseTag);
    squares_ = child<engine::Node>(nameFromTable(kSquaresSlot));
    token_ = engine::findChild<engine::Node>(squares_, nameFromTable(kTokenSlot));
    engine::Node* marker = child<engine::Node>(slotPath({kBuildingLayerSlot, kMarkerSlot}));
    buildButton_ =
        wire(engine::findChild<engine::ui::Widget>(marker, nameFromTable(kBuildButtonSlot)), kBuildTag);
    NodeEventCountdown::attachTo(this, root(), [] { return State::secondsLeft(); });
    shownSquare_ = State::position();
    shownCash_ = State::cash();
    refreshDisplay();
    refreshButtons();
    runAction(
        engine::Sequence::create({engine::DelayTime::create(kOpenDelay), engine::CallFunc::create([this] {
                                      if (timeline())
                                          timeline()->gotoFrameAndPlay(0, 75, false);
                                      showPending();
                                  })}));
    return true;
}

engine::Node* LayerMonopolyBoard::square(int index) const {
    return engine::findChild<engine::Node>(squares_, "Node_" + std::to_string(index + 1));
}

void LayerMonopolyBoard::placeToken(int index) {
    if (engine::Node* at = square(index); at && token_)
        token_->setPosition(at->getPosition());
}

void LayerMonopolyBoard::refreshDisplay() {
    const int dice = State::diceCount();
    if (diceLabel_) {
        setLabelText(diceLabel_, std::to_string(dice));
        diceLabel_->setScale(dice > 9 ? 0.7f : 0.8f);
    }
    setText(extraLabel_, "+" + std::to_string(State::extraCoins()));
    setText(cashLabel_, std::to_string(shownCash_));
    setText(engine::findChild<engine::ui::Text>(noDicePanel_, nameFromTable(kTicketLabelSlot)),
            std::to_string(State::tickets() % State::kTicketsPerSet) + "/12");
    const int built = State::finishCount();
    engine::Node* layer = child<engine::Node>(nameFromTable(kBuildingLayerSlot));
    for (int i = 0; i < State::kBuildings; ++i) {
        showIf(engine::findChild<engine::Node>(layer, numbered(kBuildingSlot, i + 1)), i < built);
        showIf(engine::findChild<engine::Node>(layer, numbered(kSiteSlot, i + 1)), i >= built);
    }
    placeToken(shownSquare_);
}

void LayerMonopolyBoard::refreshButtons() {
    const bool busy = rolling_ || State::hasPendingReward() || State::isComplete();
    const bool hasDice = State::diceCount() >= 1;
    showIf(noDicePanel_, !hasDice && !busy);
    if (rollButton_) {
        rollButton_->setVisible(!busy ? State::rollOffered() : rolling_);
        rollButton_->setEnabled(!rolling_);
    }
    // The build marker stands at the next site while its price can be paid; with 12 buildings there is
    // no next site.
    engine::Node* marker = buildButton_ ? buildButton_->getParent() : nullptr;
    const std::optional<int> price = State::nextPrice();
    if (!marker)
        return;
    marker->setVisible(price.has_value() && !busy);
    if (!price)
        return;
    engine::Node* layer = marker->getParent();
    if (engine::Node* site =
            engine::findChild<engine::Node>(layer, numbered(kSiteSlot, State::finishCount() + 1)))
        marker->setPosition(site->getPosition() + engine::Vec2(0, 20));
    auto* priceLabel = engine::findChild<engine::ui::Text>(marker, nameFromTable(kPriceSlot));
    setText(priceLabel, std::to_string(*price));
    const bool affordable = State::cash() >= *price;
    if (priceLabel)
        priceLabel->setTextColor(affordable ? engine::Color3B{194, 114, 218} : engine::Color3B{255, 0, 0});
    buildButton_->setEnabled(affordable);
}

void LayerMonopolyBoard::onButton(engine::ui::Widget*, int tag) {
    playEffect(kSoundButton);
    switch (tag) {
        case kCloseTag:
            closeWith(200, 247, true, kCloseSeconds);
            break;
        case kRollTag:
            roll();
            break;
        case kPlayTag:
            SceneHome::openLayer(ELayers::LevelStart);
            break;
        case kBuildTag:
            build();
            break;
        default:
            break;
    }
}

void LayerMonopolyBoard::roll() {
    if (rolling_)
        return;
    roll_ = State::roll();
    if (!roll_)
        return;
    rolling_ = true;
    playEffect("everyonebl_han_pole");
    refreshDisplay();
    refreshButtons();
    runAction(engine::Sequence::create(
        {engine::DelayTime::create(kWalkDelay), engine::CallFunc::create([this] { stepToken(0); })}));
}

void LayerMonopolyBoard::stepToken(std::size_t step) {
    const std::size_t walk = static_cast<std::size_t>(roll_->die1 + roll_->die2);
    if (step == walk && roll_->flight) {
        // The flight carries the token 12 squares on.
        playEffect("everyonebl_lig_party");
        runAction(
            engine::Sequence::create({engine::DelayTime::create(kFlightSeconds),
                                      engine::CallFunc::create([this, step] { stepToken(step + 1); })}));
        return;
    }
    const std::size_t index = step > walk ? step - 1 : step;
    if (index >= roll_->stepCash.size()) {
        stop();
        return;
    }
    shownSquare_ = (shownSquare_ + 1) % State::kSquares;
    shownCash_ += roll_->stepCash[index];
    engine::Node* target = square(shownSquare_);
    playEffect("everyonebl_put_cat");
    auto* next = engine::CallFunc::create([this, step] {
        setText(cashLabel_, std::to_string(shownCash_));
        stepToken(step + 1);
    });
    if (token_ && target)
        token_->runAction(engine::Sequence::create(
            {engine::JumpTo::create(kJumpSeconds, target->getPosition(), kJumpHeight, 1), next}));
    else
        runAction(engine::Sequence::create({engine::DelayTime::create(kJumpSeconds), next}));
}

void LayerMonopolyBoard::stop() {
    rolling_ = false;
    shownCash_ = State::cash();
    const State::Roll roll = *roll_;
    roll_.reset();
    engine::Node* host = getParent() ? getParent() : this;
    engine::Node* at = square(roll.stop);
    const engine::Vec2 from = at ? at->convertToWorldSpace({0, 0}) : engine::Vec2(640, 360);
    if (roll.stopReward.item == GameItem::Coins) {
        CoinCounter::showPaidCoinsEffect(host, host->convertToNodeSpace(from),
                                         host->convertToNodeSpace(CoinCounter::endPos()),
                                         roll.stopReward.count);
    } else if (roll.stopReward.item != GameItem::None) {
        playEffect("everyonebl_str_lifetime");
        flyGrantedReward(host, roll.stopReward.item, roll.stopReward.count, from, 0.6f);
    }
    if (roll.outcome >= 0)
        addChild(LayerMonopolyRandReward::create(roll.outcome), 5, "ui_monopoly_rand_reward");
    showPending();
    refreshDisplay();
    refreshButtons();
}

void LayerMonopolyBoard::build() {
    if (!State::build())
        return;
    playEffect("everyonebl_ani_tall");
    shownCash_ = State::cash();
    refreshButtons();
    refreshDisplay();
    runAction(engine::Sequence::create(
        {engine::DelayTime::create(2.0833f),
         engine::CallFunc::create([] { playEffect("everyonebl_unu_yours"); }),
         engine::DelayTime::create(1.8333f), engine::CallFunc::create([this] { showPending(); })}));
}

// Rewards earned but not collected, then the completion, each once over the board.
void LayerMonopolyBoard::showPending() {
    if (getChildByName(LayerMonopolyBox::kName) || getChildByName(LayerMonopolyItems::kName) ||
        getChildByName(LayerMonopolyComplete::kName))
        return;
    if (State::pendingBox())
        addChild(LayerMonopolyBox::create(), 1, LayerMonopolyBox::kName);
    else if (State::pendingBuildingReward())
        addChild(LayerMonopolyItems::create(), 1, LayerMonopolyItems::kName);
    else if (State::isComplete())
        showCompletion();
    refreshButtons();
}

void LayerMonopolyBoard::showCompletion() {
    playEffect("everyonebl_pri_fridge");
    addChild(LayerMonopolyComplete::create(), 5, LayerMonopolyComplete::kName);
}

void LayerMonopolyBoard::afterPopup() {
    shownCash_ = State::cash();
    shownSquare_ = State::position();
    showPending();
    refreshDisplay();
    refreshButtons();
}
