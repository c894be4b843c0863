// The roll as the dice board shows it: the dice, the walk, the step coins, the landing and its
// reward, the money bag and the bar. Everything shown here was decided and saved at the press.
#include <string>

#include "app/LabelText.h"
#include "app/LayerRewardSmall.h"
#include "app/Popup.h"
#include "app/Settings.h"
#include "app/UiUtilities.h"
#include "dice/dreamdash/DreamDashPopups.h"
#include "dice/dreamdash/DreamDashScreens.h"
#include "dice/dreamdash/DreamDashState.h"
#include "dice/dreamdash/LayerDreamDash.h"
#include "engine/Actions.h"
#include "engine/Skeleton.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "play/CoinCounter.h"
#include "play/RewardIcons.h"

namespace {
using State = DreamDashState;
using namespace dreamdash;

// The arrow sets off while the dice still show their faces, which they do for at least 1.7 s.
constexpr float kWalkDelay = 1.5f;
constexpr float kJumpSeconds = 0.2f;
constexpr float kJumpHeight = 25;
// Matches the flight of the last step coin, 0.4 s up and 0.6 s along the curve, which starts just
// as the arrow lands.
constexpr float kSparkleDelay = 1;
constexpr float kDieFadeIn = 0.01f;
constexpr float kDieFadeOut = 0.8f;
constexpr float kSecondDieDelay = 0.04f;
constexpr float kSaleDelay = 0.4f;
constexpr float kGiftDelay = 1;
constexpr int kTutorialFrom = 32;
constexpr int kTutorialTo = 70;
constexpr int kTutorialPanelFrom = 83;
constexpr int kTutorialPanelTo = 92;
const engine::Vec2 kCoinStart{0, 64};
const engine::Vec2 kMoneyIconPoint{-145, -159};
// Lies 100 above the end point, so coins come down onto the money icon from above.
const engine::Vec2 kMoneyIconControl{-145, -59};

// How long a die shows its face.
float faceSeconds(int sum) {
    // Longer walks keep the faces up longer: 4 steps give 1.9 s and 12 give 3.5 s, while 2 steps
    // are raised to the 1.7 s of 3. From 3 steps on, the fade starts about 0.4 s before the arrow
    // lands, because the walk takes 0.2 s a step after its 1.5 s delay.
    return sum < 4 ? 1.7f : 1.5f + 0.2f * static_cast<float>(sum - 2);
}

void setShown(engine::Node* node, bool visible) {
    if (node)
        node->setVisible(visible);
}
}  // namespace

// Starts a roll and sets up the state that the walk, the coins and the bar share until endRoll.
// rolling_ blocks a second roll for that whole time.
void LayerDreamDash::rollDice() {
    if (rolling_)
        return;
    setShown(rollButton_, true);
    setShown(noDicePanel_, false);
    roll_ = DreamDashRules::rollDice(board_);
    // No roll was made: a waiting stage reward or prize is offered first, otherwise the dice
    // display is refreshed.
    if (!roll_) {
        if (DreamDashRules::pending().hasStageReward() || DreamDashRules::pending().hasPrize())
            offerWaiting();
        else
            updateDiceState(false);
        return;
    }
    rolling_ = true;
    firstRollTutorial_ = roll_->firstRoll;
    arrowIndex_ = roll_->fromIndex;
    stepsLeft_ = roll_->steps();
    stepsDone_ = 0;
    // Counts the arrivals still awaited, one for each step; a money bag adds one more in
    // flyLandingReward. The roll ends when the count reaches zero, so whatever is counted here
    // must arrive exactly once.
    pendingCoins_ = roll_->steps();
    // The bar starts from the balance before the roll and climbs with each arrival, although the
    // saved balance is already the final one.
    shownMoney_ = roll_->moneyBefore;
    if (roll_->diceLeft < 1) {
        updateDiceState(false);
    } else if (rollButton_) {
        rollButton_->setColor({160, 160, 160});
        rollButton_->runAction(
            engine::Sequence::create({engine::ScaleTo::create(0.1f, 0.8f), engine::CallFunc::create([this] {
                                          rollButton_->setColor({255, 255, 255});
                                      }),
                                      engine::ScaleTo::create(0.1f, 1)}));
        onDiceAdded();
        if (hintBubble_ && hintBubble_->isVisible())
            hintBubble_->runAction(
                engine::Sequence::create({engine::ScaleTo::create(0.18f, 1.22f),
                                          engine::ScaleTo::create(0.2f, 0), engine::Hide::create()}));
    }
    drawCounters();
    throwDice(*roll_);
    callAfterDelay(
        this, [this] { stepArrow(); }, kWalkDelay);
}

void LayerDreamDash::throwDice(const DreamDashRoll& roll) {
    const float face = faceSeconds(roll.steps());
    for (std::size_t d = 0; d < dice_.size(); ++d) {
        engine::SkeletonAnimation* die = dice_[d];
        if (!die)
            continue;
        // Drops what is left of the last throw, whose pending Hide could otherwise make the new
        // die vanish.
        die->stopAllActions();
        // A die showing 5 plays "dice_throw5".
        die->setAnimation(0, "dice_throw" + std::to_string(roll.dice[d]), false);
        die->setOpacity(0);
        die->setVisible(false);
        die->runAction(engine::Sequence::create(
            {engine::DelayTime::create(d == 0 ? 0.0f : kSecondDieDelay), engine::Show::create(),
             engine::FadeIn::create(kDieFadeIn), engine::DelayTime::create(face),
             engine::FadeOut::create(kDieFadeOut), engine::Hide::create()}));
    }
    if (diceIcon_) {
        diceIcon_->stopAllActions();
        // A shake stopped halfway leaves the icon tilted, so it is set straight first. The
        // relative turns below add up to -10, which the closing RotateTo brings back to 0.
        diceIcon_->setRotation(0);
        diceIcon_->runAction(engine::Sequence::create(
            {engine::RotateBy::create(0.1f, -15), engine::RotateBy::create(0.2f, 30),
             engine::RotateBy::create(0.18f, -28), engine::RotateBy::create(0.16f, 26),
             engine::RotateBy::create(0.13f, -23), engine::RotateTo::create(0.05f, 0)}));
    }
}

// Moves the arrow one cell per call and calls itself again from the end of each jump, until no
// steps are left and the landing begins.
void LayerDreamDash::stepArrow() {
    if (stepsLeft_ < 1) {
        land();
        return;
    }
    --stepsLeft_;
    // The track is a ring: from the last cell, kCells - 1, the next step goes to 0.
    arrowIndex_ = arrowIndex_ == State::kCells - 1 ? 0 : arrowIndex_ + 1;
    if (!arrow_)
        return;
    arrow_->stopAllActions();
    arrow_->runAction(engine::Sequence::create(
        {engine::JumpTo::create(kJumpSeconds, arrowPoint(board_.board, arrowIndex_), kJumpHeight, 1),
         engine::CallFunc::create([this] {
             // Must come before stepArrow, which moves arrowIndex_ on: the coin has to rise from
             // the cell just reached. The first step passes 0, matching the first entry of
             // stepCoins.
             flyStepCoin(stepsDone_++);
             stepArrow();
         })}));
}

void LayerDreamDash::flyStepCoin(int step) {
    const int value = roll_ ? roll_->stepCoins[static_cast<std::size_t>(step)] : 0;
    playEffect("everyonebl_put_cat");
    // Coin nodes are reused by cell index modulo 12, so index 15 would take node 3. Jumps are 0.2
    // s apart and a flight lasts 1 s, so several coins are in the air at once and need nodes of
    // their own.
    engine::Node* coin = stepCoins_[static_cast<std::size_t>(arrowIndex_ % 12)];
    // Without a node the value still has to be counted, or pendingCoins_ would never reach zero
    // and the roll would not end.
    if (!coin) {
        onStepCoinArrived(value);
        return;
    }
    coin->stopAllActions();
    setLabelText(engine::findChild<engine::ui::Text>(coin, "Text"), "+" + std::to_string(value));
    const engine::Vec2 start = arrowTable(board_.board)[static_cast<std::size_t>(arrowIndex_)] + kCoinStart;
    // Where the rise of 100 leaves the coin; the curve's first control point is measured from
    // here.
    const engine::Vec2 risen = start + engine::Vec2(0, 100);
    coin->setScale(0.05f);
    coin->setPosition(start);
    coin->runAction(engine::Sequence::create(
        {engine::Show::create(),
         engine::Spawn::create({engine::MoveBy::create(0.4f, {0, 100}), engine::ScaleTo::create(0.4f, 0.6f)}),
         engine::BezierTo::create(0.6f, {risen + engine::Vec2(0, 218), kMoneyIconControl, kMoneyIconPoint}),
         engine::CallFunc::create([this, value] { onStepCoinArrived(value); }), engine::Hide::create()}));
}

// Takes in step coins and the money bag alike. With 500 before the roll and coins of 10, 20 and
// 30, the bar shows 510, 530 and 560, and the third arrival ends the roll. The bar is drawn first,
// so it is complete before endRoll offers anything.
void LayerDreamDash::onStepCoinArrived(int value) {
    shownMoney_ += value;
    drawMoneyBar();
    if (--pendingCoins_ == 0)
        endRoll();
}

void LayerDreamDash::land() {
    // endRoll empties roll_, and a landing reached after that has nothing left to show.
    if (!roll_)
        return;
    placeArrow(arrowIndex_);
    callAfterDelay(
        this, [this] { playBarSparkle(); }, kSparkleDelay);
    showRollHint();
    // A giftPlacedAt of 0 means this roll put no time gift on the board.
    if (roll_->giftPlacedAt != 0)
        showTimeGiftNode(kGiftDelay);
    // A negative kind means the landing has no reward to show.
    if (roll_->kind < 0)
        return;
    playEffect(kSoundDigital);
    flyLandingReward();
}

void LayerDreamDash::flyLandingReward() {
    const DreamDashRoll& roll = *roll_;
    switch (roll.kind) {
        case State::MoneyBag200:
        case State::MoneyBag400:
            playEffect(kSoundFlight);
            // Raised before the bag flies, because flyMoneyBag may report the arrival at once. It
            // also holds back endRoll until the bag's money is on the bar.
            ++pendingCoins_;
            flyMoneyBag();
            return;
        case State::LuckyBox: {
            const GameItem item = roll.item;
            const int amount = roll.amount;
            addChild(LayerDreamDashLuckyBox::create(this, item, amount), 10);
            return;
        }
        case State::TimeGift: {
            if (roll.item == GameItem::None)
                return;
            setShown(giftNode_, false);
            auto* popup = LayerRewardSmall::create();
            if (!popup || !getParent())
                return;
            popup->addGrantedReward(roll.item, roll.amount);
            popup->setTargetPoint(rewardTarget(roll.item));
            getParent()->addChild(popup, 5);
            // The label is refreshed 5.3 s after the popup is added, against 1 s for the direct
            // flight in flyPaidReward.
            if (roll.item == GameItem::CoinsShown)
                callAfterDelay(
                    this, [this] { updateGoldStarLabel(); }, 5.3f);
            return;
        }
        default: {
            // The flight starts at the cell's icon, whose position is relative to its parent and
            // so is converted through that parent. Without an icon a fixed point is used.
            engine::Node* icon = slotIcon(board_.slotAt(roll.landingCell));
            const engine::Vec2 from = icon && icon->getParent()
                                          ? icon->getParent()->convertToWorldSpace(icon->getPosition())
                                          : engine::Vec2{640, 360};
            flyPaidReward(roll.item, roll.amount, from);
            return;
        }
    }
}

// Gives the end point in world coordinates; flyPaidReward converts it to this layer's space before
// use.
engine::Vec2 LayerDreamDash::rewardTarget(GameItem item) {
    switch (item) {
        case GameItem::DreamDashDice:
            return {wide(1155, 1315), 120};
        case GameItem::CoinsShown:
            return {wide(850, 930), 660};
        case GameItem::Coins:
            return CoinCounter::endPos();
        default:
            return {50, 560};
    }
}

void LayerDreamDash::flyPaidReward(GameItem item, int amount, engine::Vec2 fromWorld) {
    // Coins can come as the item itself or as the Coins2000 slot value, and both go to the coin
    // counter. Other items fly as icons, and dice and CoinsShown refresh their own display a
    // little later.
    if (item == GameItem::Coins || toInt(item) == State::Coins2000) {
        CoinCounter::showPaidCoinsEffect(this, convertToNodeSpace(fromWorld),
                                         convertToNodeSpace(CoinCounter::endPos()), amount);
        return;
    }
    RewardIcons::showGrantedItemEffect(item, this, convertToNodeSpace(fromWorld),
                                       convertToNodeSpace(rewardTarget(item)), amount, 0.5f, false);
    if (item == GameItem::DreamDashDice)
        callAfterDelay(
            this, [this] { showRollHint(); }, 1.3f);
    if (item == GameItem::CoinsShown)
        callAfterDelay(
            this, [this] { updateGoldStarLabel(); }, 1);
}

void LayerDreamDash::flyMoneyBag() {
    const DreamDashRoll& roll = *roll_;
    engine::Node* bag = RewardIcons::createItemIcon(static_cast<GameItem>(roll.kind), roll.amount, 0, false);
    engine::Node* icon = slotIcon(board_.slotAt(roll.landingCell));
    // With nothing to fly, the money is counted right away to settle the arrival added by the
    // caller.
    if (!bag || !icon || !icon->getParent()) {
        onStepCoinArrived(roll.bagMoney());
        return;
    }
    const engine::Vec2 start =
        convertToNodeSpace(icon->getParent()->convertToWorldSpace(icon->getPosition()));
    const engine::Vec2 risen = start + engine::Vec2(0, 120);
    const engine::Vec2 end = convertToNodeSpace({wide(495, 575), 215});
    const int money = roll.bagMoney();
    bag->setScale(0.5f);
    bag->setPosition(start);
    bag->setVisible(false);
    addChild(bag, 6);
    // The bag waits 0.4 s, rises for 0.3 s and flies for 0.6 s, shrinking in the last 0.2 s of the
    // flight. It arrives 1.3 s after landing, later than the last step coin at 1 s, so it is
    // normally the bag that ends the roll.
    bag->runAction(engine::Sequence::create(
        {engine::DelayTime::create(0.4f), engine::Show::create(), engine::MoveBy::create(0.3f, {0, 120}),
         engine::Spawn::create(
             {engine::BezierTo::create(
                  0.6f, {risen + engine::Vec2(0, 300), convertToNodeSpace({wide(495, 575), 315}), end}),
              engine::Sequence::create(
                  {engine::DelayTime::create(0.4f), engine::ScaleTo::create(0.2f, 0.1f)})}),
         engine::CallFunc::create([this, money] {
             // The arrival is counted last in this callback because it may run endRoll, which
             // clears roll_.
             playBarSparkle();
             if (firstRollTutorial_)
                 startFirstRollTutorial();
             onStepCoinArrived(money);
         }),
         engine::RemoveSelf::create()}));
}

void LayerDreamDash::playBarSparkle() {
    if (!moneyBar_)
        return;
    addParticle(moneyBar_, "frustrated/everyonebl_blo_difference.plist", {119, 28}, {0.5f, 0.5f}, 1);
    addParticle(moneyBar_, "frustrated/everyonebl_ass_constraint.plist", {119, 0}, {0.5f, 0.5f}, 1);
    addParticle(moneyBar_, "frustrated/everyonebl_geo_and.plist", {119, 10}, {0.5f, 0.5f}, 1);
}

void LayerDreamDash::startFirstRollTutorial() {
    // Cleared first, so the tutorial plays once for the roll that asked for it.
    firstRollTutorial_ = false;
    if (timeline_)
        timeline_->gotoFrameAndPlay(kTutorialFrom, kTutorialTo, false);
    if (tutorialPanel_) {
        tutorialPanel_->setVisible(true);
        callAfterDelay(
            this,
            [this] {
                if (timeline_)
                    timeline_->gotoFrameAndPlay(kTutorialPanelFrom, kTutorialPanelTo, false);
                // Frames 83 to 92 take 0.15 s, so the panel is hidden just after they finish,
                // about 6 s after it appeared.
                callAfterDelay(
                    this, [this] { setShown(tutorialPanel_, false); }, 0.17f);
            },
            5.83f);
    }
    if (tutorialTap_) {
        tutorialTap_->setVisible(true);
        // Touches are ignored for the first second, so a tap left over from the roll can't hit the
        // tutorial; after 5 s the tap area hides by itself.
        tutorialTap_->setTouchEnabled(false);
        engine::ui::Widget* tap = tutorialTap_;
        callAfterDelay(
            this, [tap] { tap->setTouchEnabled(true); }, 1);
        callAfterDelay(
            this, [tap] { tap->setVisible(false); }, 5);
    }
}

void LayerDreamDash::endRoll() {
    rolling_ = false;
    // Copied because the reset on the next line destroys the original, and the checks below still
    // need its values.
    const DreamDashRoll roll = *roll_;
    roll_.reset();
    // A reached stage comes before the sale: if the dice have run out as well, the early return
    // means the sale isn't opened from here.
    if (roll.stageReached > 0) {
        offerWaiting();
        return;
    }
    if (roll.diceLeft < 1)
        callAfterDelay(
            this, [this] { openSale(); }, kSaleDelay);
}
