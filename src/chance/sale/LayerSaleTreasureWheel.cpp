/*
 * Runs the sale screen of the treasure wheel, where one bought spin turns a booster wheel and a
 * coin wheel and may turn a sector elite. TreasureWheelState settles the spin first; the screen
 * then plays it out and holds back a newly elite sector in unrevealed_ until the reward is
 * claimed. From spin() on, spinning_ stays set through the reward popup, and the
 * "treasure_wheel_claimed" notification leads on to revealMark, countElite and finishClaim.
 * finishClaim is the one place that ends the spin and enables the buttons again. A purchase only
 * marks the spin as bought and refreshes the screen.
 */
#include "chance/sale/LayerSaleTreasureWheel.h"

#include <string>

#include "app/LabelText.h"
#include "app/LayoutGeometry.h"
#include "app/NameTable.h"
#include "app/Popup.h"
#include "app/UiUtilities.h"
#include "chance/ChanceScreens.h"
#include "chance/sale/SaleTreasureWheelText.h"
#include "engine/Actions.h"
#include "engine/NotificationCenter.h"
#include "engine/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "events/NodeEventCountdown.h"

using namespace chance;

namespace {
using State = TreasureWheelState;

constexpr int kLayoutSlot = 3835;
constexpr int kGroupSlot = 3;
constexpr int kLeftPanelSlot = 104;
constexpr int kWheelPanelSlot = 3841;
constexpr int kTopBarSlot = 106;
constexpr int kCoinCounterSlot = 1027;
constexpr int kBoxSlot = 96;
constexpr int kBuySlot = 44;
constexpr int kHelpSlot = 111;
constexpr int kNotBoughtSlot = 3847;
constexpr int kBoughtSlot = 3848;
constexpr int kExplainSlot = 3849;
constexpr int kHintSlot = 3850;
constexpr int kElitePanelSlot = 3851;
constexpr int kEliteTitleSlot = 760;
constexpr int kEliteNoteSlot = 3853;
constexpr int kEliteCountSlot = 121;
constexpr int kSpinHintSlot = 3856;
constexpr int kSpinHintTimeline = 3857;
constexpr int kCoinGroupSlot = 3858;
constexpr int kBoosterGroupSlot = 3865;
// Each wheel has two highlight nodes, and both wheel groups use the same two slot numbers.
constexpr int kHighlightSlots[] = {92, 3861};
constexpr int kWheelSlot = 831;
constexpr int kLightsSlot = 600;
constexpr int kCoinLightTimeline = 3863;
constexpr int kOtherCoinLightTimeline = 3864;
constexpr int kBoosterLightTimeline = 850;
constexpr int kOtherBoosterLightTimeline = 851;
constexpr int kMarksSlot = 3872;
constexpr int kMarkSlot = 2159;
constexpr int kCountSlot = 40;
constexpr int kSpinSlot = 36;
constexpr int kSpinGlowSlot = 847;
constexpr int kSpinGlowTimeline = 3877;
constexpr int kBeforeCaptionSlot = 947;
constexpr int kAfterCaptionSlot = 842;
constexpr int kCaptionPictureSlot = 843;
constexpr int kCaptionTextSlot = 844;
constexpr int kBadgeSlot = 3884;
constexpr int kCloseSlot = 12;
constexpr int kTitlePictureSlot = 6;
constexpr int kTitleLabelSlot = 30;

constexpr int kCloseTag = 0;
constexpr int kBuyTag = 1;
constexpr int kHelpTag = 2;
constexpr int kSpinTag = 3;

constexpr int kTitleText = 0;
constexpr int kNotBoughtText = 1;
constexpr int kBoughtText = 2;
constexpr int kReadyText = 3;
constexpr int kHintText = 4;
constexpr int kBuyFirstText = 17;
constexpr int kEliteTitleText = 18;
constexpr int kEliteNoteText = 19;
constexpr int kSpinText = 20;

constexpr float kCoinDelay = 0.5f;
constexpr float kRewardDelay = 1;
constexpr float kPulseSeconds = 0.5f;
constexpr engine::Vec2 kBadgeStart{-269.13f, -141.14f};
constexpr int kEffectZ = 100;

// An elite sector shows the fixed elite count in place of its own. The sector is an index here, so
// it must be in range.
std::string countText(int sector, bool elite) {
    return "x" + std::to_string(elite ? State::kEliteBoosters
                                      : State::rewardBoosterCount[static_cast<std::size_t>(sector)]);
}

void captionByLanguage(engine::Node* group) {
    engine::Node* label = slotChild(group, {kCaptionTextSlot});
    setLabelText(label, treasureWheelText(kSpinText));
    showTitleByLanguage(slotChild(group, {kCaptionPictureSlot}), label);
}

void addEffect(engine::Node* parent, const char* file, engine::Vec2 position, float scale) {
    // The raised z order draws the effect over siblings with a lower one. No effect is shown when
    // the particle could not be made.
    if (engine::ParticleSystem* effect = addParticle(parent, file, position, {0.5f, 0.5f}, scale))
        effect->setLocalZOrder(kEffectZ);
}
}  // namespace

// The screen -----------------------------------------------------------------------------------------

bool LayerSaleTreasureWheel::init() {
    if (!openLayout(kLayoutSlot, 50))
        return false;
    // Cleared for each opening of the screen, so the first tap on close brings up a popup again.
    closeWarned_ = false;
    engine::Node* group = slotChild(root(), {kGroupSlot});
    const bool wide = isWideLayout();
    engine::Node* left = slotChild(group, {kLeftPanelSlot});
    // On a wide layout the left panel moves 80 further left and the top bar 80 further right,
    // measured from where the layout put them.
    if (left && wide)
        left->setPositionX(left->getPositionX() - 80);
    engine::Node* wheelPanel = slotChild(group, {kWheelPanelSlot});
    engine::Node* top = slotChild(group, {kTopBarSlot});
    if (top && wide)
        top->setPositionX(top->getPositionX() + 80);

    bindCoinCounter(this, slotChild(left, {kCoinCounterSlot}));
    engine::Node* box = slotChild(left, {kBoxSlot});
    buy_ = wire(slotChild<engine::ui::Widget>(box, {kBuySlot}), kBuyTag);
    wire(slotChild<engine::ui::Widget>(box, {kHelpSlot}), kHelpTag);
    notBought_ = slotChild(box, {kNotBoughtSlot});
    setLabelText(notBought_, treasureWheelText(kNotBoughtText));
    bought_ = slotChild(box, {kBoughtSlot});
    setLabelText(bought_, treasureWheelText(kBoughtText));
    explain_ = slotChild(box, {kExplainSlot});
    hint_ = slotChild(box, {kHintSlot});
    setLabelText(hint_, treasureWheelText(kHintText));
    elitePanel_ = slotChild(box, {kElitePanelSlot});
    setLabelText(slotChild(elitePanel_, {kEliteTitleSlot}), treasureWheelText(kEliteTitleText));
    setLabelText(slotChild(elitePanel_, {kEliteNoteSlot}), treasureWheelText(kEliteNoteText));
    eliteCount_ = slotChild<engine::ui::Text>(elitePanel_, {kEliteCountSlot});

    // The countdown is given a function, so it can ask for the time left afresh instead of
    // counting from a value taken now.
    NodeEventCountdown::attachTo(this, wheelPanel, [] { return State::secondsLeft(); });
    spinHint_ = slotChild(wheelPanel, {kSpinHintSlot});
    playLayoutTimeline(spinHint_, nameFromTable(kSpinHintTimeline), 0, 120, true);

    engine::Node* coinGroup = slotChild(wheelPanel, {kCoinGroupSlot});
    engine::Node* boosterGroup = slotChild(wheelPanel, {kBoosterGroupSlot});
    for (std::size_t h = 0; h < 2; ++h) {
        coins_.highlights[h] = slotChild(coinGroup, {kHighlightSlots[h]});
        boosters_.highlights[h] = slotChild(boosterGroup, {kHighlightSlots[h]});
    }
    coins_.wheel = slotChild(coinGroup, {kWheelSlot});
    runLights(slotChild(coinGroup, {kLightsSlot}), kCoinLightTimeline, kOtherCoinLightTimeline,
              "NodeWheelLight0");
    boosters_.wheel = slotChild(boosterGroup, {kWheelSlot});
    runLights(slotChild(boosterGroup, {kLightsSlot}), kBoosterLightTimeline, kOtherBoosterLightTimeline,
              "NodeWheelLight2");
    // marks_ and counts_ are filled by sector number, and the display code relies on that order
    // when it uses a sector as the index.
    for (int i = 0; i < State::kSectors; ++i) {
        const auto at = static_cast<std::size_t>(i);
        marks_[at] = engine::findChild<engine::Node>(slotChild(boosters_.wheel, {kMarksSlot}),
                                                     numberedName(kMarkSlot, i));
        counts_[at] = engine::findChild<engine::ui::Text>(
            engine::findChild<engine::Node>(boosters_.wheel, numberedName(kCountSlot, i)), "Text");
    }
    spinButton_ = wire(slotChild<engine::ui::Widget>(boosterGroup, {kSpinSlot}), kSpinTag);
    playLayoutTimeline(slotChild(spinButton_, {kSpinGlowSlot}), nameFromTable(kSpinGlowTimeline), 0, 120,
                       true);
    beforeCaption_ = slotChild(spinButton_, {kBeforeCaptionSlot});
    afterCaption_ = slotChild(spinButton_, {kAfterCaptionSlot});
    // The button carries two captions, one for before the purchase and one for after. Both get the
    // same text, and refreshDisplay shows one of them.
    captionByLanguage(beforeCaption_);
    captionByLanguage(afterCaption_);
    badge_ = slotChild(boosterGroup, {kBadgeSlot});

    close_ = wire(slotChild<engine::ui::Widget>(top, {kCloseSlot}), kCloseTag);
    engine::Node* title = slotChild(wheelPanel, {kTitleLabelSlot});
    setLabelText(title, treasureWheelText(kTitleText));
    showTitleByLanguage(slotChild(wheelPanel, {kTitlePictureSlot}), title);
    // Must follow the bindings above, since it sets the visibility and text of nearly all of those
    // nodes.
    refreshDisplay();
    // The callback holds a plain `this`, so it may not outlive the layer; the destructor takes it
    // out.
    engine::NotificationCenter::instance().addObserver(this, "treasure_wheel_claimed",
                                                       [this](engine::Ref*) { onRewardClaimed(); });
    return true;
}

LayerSaleTreasureWheel::~LayerSaleTreasureWheel() {
    // Without this, a claim sent after the screen is gone would call into a destroyed object.
    engine::NotificationCenter::instance().removeAllObservers(this);
}

// Gives null for -1, the value of unrevealed_ when there is nothing to reveal. onRewardClaimed
// uses that to skip the badge's flight.
engine::Node* LayerSaleTreasureWheel::eliteMark(int sector) const {
    return sector >= 0 && sector < State::kSectors ? marks_[static_cast<std::size_t>(sector)] : nullptr;
}

// The state counts a sector as elite from the moment of the spin. The one still waiting to be
// revealed is reported as ordinary, so the screen does not give it away.
bool LayerSaleTreasureWheel::shownElite(int sector) const {
    return sector != unrevealed_ && State::isElite(sector);
}

int LayerSaleTreasureWheel::shownEliteCount() const {
    // With three elite sectors stored and one of them unrevealed, the screen shows 2.
    return State::eliteCount() - (unrevealed_ >= 0 ? 1 : 0);
}

void LayerSaleTreasureWheel::Wheel::showResult(bool shown) const {
    for (engine::Node* highlight : highlights)
        showIf(highlight, shown);
}

// Redraws everything that depends on the purchase and on the elite sectors. It is meant for a
// screen at rest: it also puts out both wheels' highlights and hides the badge.
void LayerSaleTreasureWheel::refreshDisplay() {
    const bool b = State::isBought();
    showIf(buy_, !b);
    showIf(notBought_, !b);
    showIf(bought_, b);
    setLabelTextWrapped(explain_, treasureWheelText(b ? kReadyText : kBuyFirstText), b ? 3 : 2);
    if (spinButton_) {
        // The old pulse is stopped before a new one starts, so repeated refreshes do not stack
        // them. Stopping may catch the button half grown, hence the scale back to 1.
        spinButton_->stopAllActions();
        spinButton_->setScale(1);
        if (b)
            spinButton_->runAction(engine::RepeatForever::create(engine::Sequence::create(
                {engine::ScaleTo::create(kPulseSeconds, 1.1f), engine::ScaleTo::create(kPulseSeconds, 1)})));
    }
    coins_.showResult(false);
    boosters_.showResult(false);
    showIf(badge_, false);
    showIf(beforeCaption_, !b);
    showIf(afterCaption_, b);
    for (int i = 0; i < State::kSectors; ++i) {
        const bool elite = shownElite(i);
        showIf(marks_[static_cast<std::size_t>(i)], elite);
        setLabelText(counts_[static_cast<std::size_t>(i)], countText(i, elite));
    }
    const int elite = shownEliteCount();
    if (eliteCount_)
        eliteCount_->setString(std::to_string(elite));
    // Before the purchase neither shows. After it, the hint shows for 0 or 1 elite sectors and the
    // elite panel from 2 on, so the two never appear together here.
    showIf(hint_, b && elite < 2);
    showIf(elitePanel_, b && elite >= 2);
}

void LayerSaleTreasureWheel::onButton(engine::ui::Widget*, int tag) {
    playEffect(kSoundButton);
    switch (tag) {
        case kCloseTag:
            close();
            return;
        case kHelpTag:
            addNamedPopup(getParent(), kHelpName, [] { return LayerSaleTreasureWheelHelp::create(); });
            return;
        case kSpinTag:
            // A tap on spin before the purchase falls through to the buy case and asks for the
            // product.
            if (State::isBought()) {
                spin();
                return;
            }
            playEffect(kSoundButton);
            [[fallthrough]];
        case kBuyTag:
            PurchaseRegistry::requestPurchase(State::kProduct);
            return;
        default:
            return;
    }
}

// The first tap does not close the screen but shows a popup; the next one closes it. The flag is
// set before the popup is added, so the player is held back once per opening.
void LayerSaleTreasureWheel::close() {
    if (closeWarned_) {
        closeWith(kPopupCloseFrom, kPopupCloseTo, true);
        return;
    }
    closeWarned_ = true;
    // With two or more elite sectors the player sees the offer popup, otherwise the plain
    // question.
    if (State::eliteCount() > 1)
        addNamedPopup(getParent(), nameFromTable(LayerSaleTreasureWheelPopup::kNameSlot),
                      [] { return LayerSaleTreasureWheelPopup::create(); });
    else
        addNamedPopup(getParent(), nameFromTable(LayerSaleTreasureWheelSure::kNameSlot),
                      [] { return LayerSaleTreasureWheelSure::create(); });
}

// The spin and the claim ----------------------------------------------------------------------------

void LayerSaleTreasureWheel::spin() {
    // The order of the two tests matters: while a spin is running, State::spin is not called, so
    // no second spin is taken. When it returns false the screen stays as it was.
    if (spinning_ || !State::spin(spinShown_))
        return;
    spinning_ = true;
    // Only a sector that was not elite before has something to reveal. If sector 5 was already
    // elite this is -1, otherwise 5.
    unrevealed_ = spinShown_.wasElite ? -1 : spinShown_.boosterSector;
    if (spinButton_) {
        spinButton_->stopAllActions();
        spinButton_->setScale(1);
    }
    // These stay off until finishClaim, so through the turn, the reward popup and the badge's
    // flight.
    enable(spinButton_, false);
    enable(close_, false);
    showIf(spinHint_, false);
    showIf(afterCaption_, false);

    playEffect("everyonebl_qua_radio");
    // The lambda captures by value, so it gets its own copy of the Wheel and its node pointers and
    // does not go through this layer.
    const Wheel& boosters = boosters_;
    auto boostersLanded = engine::CallFunc::create([boosters] {
        playEffect("everyonebl_ice_give");
        boosters.showResult(true);
    });
    if (boosters_.wheel) {
        boosters_.wheel->stopAllActions();
        boosters_.wheel->setRotation(0);
        // Sector 2 turns the wheel 4320 - 90 = 4230 degrees, which is eleven full turns and 270
        // degrees.
        boosters_.wheel->runAction(engine::Sequence::create(
            {wheelTurn(kTurnSeconds, static_cast<float>(4320 - 45 * spinShown_.boosterSector)),
             boostersLanded}));
    }

    engine::Node* coinWheel = coins_.wheel;
    const Wheel& coins = coins_;
    const int coinsWon = spinShown_.coins;
    const int boostersWon = spinShown_.boosters;
    // The counted pointer keeps the parent alive until the last step adds the reward popup to it.
    engine::RefPtr<engine::Node> parent(getParent());
    // The coin wheel sets off 0.5 s after the booster wheel and turns for the same time, so it
    // lands 0.5 s later. The reward popup follows one second after that.
    std::vector<engine::FiniteTimeAction*> steps = {engine::DelayTime::create(kCoinDelay),
                                                    engine::CallFunc::create([coinWheel] {
                                                        playEffect("everyonebl_qua_radio");
                                                        if (coinWheel)
                                                            coinWheel->setRotation(0);
                                                    })};
    // A missing coin wheel is replaced by a pause of the same length, so the sound and the popup
    // keep their times. The popup has to come in either case, as the buttons stay disabled until
    // the claim.
    if (coinWheel)
        steps.push_back(wheelTurn(kTurnSeconds, static_cast<float>(4320 - 45 * spinShown_.coinSector)));
    else
        steps.push_back(engine::DelayTime::create(kTurnSeconds));
    steps.insert(steps.end(), {engine::CallFunc::create([coins] {
                                   playEffect("everyonebl_ice_give");
                                   coins.showResult(true);
                               }),
                               engine::DelayTime::create(kRewardDelay),
                               engine::CallFunc::create([parent, coinsWon, boostersWon] {
                                   addNamedPopup(parent.get(), LayerSaleTreasureWheelComplete::kName, [=] {
                                       return LayerSaleTreasureWheelComplete::create(coinsWon, boostersWon);
                                   });
                               })});
    // The steps run on the coin wheel if there is one, because they include its turn; otherwise on
    // the layer itself.
    engine::Node* runner = coinWheel ? coinWheel : this;
    runner->stopAllActions();
    runner->runAction(engine::Sequence::create(steps));
}

void LayerSaleTreasureWheel::onRewardClaimed() {
    // A claim that arrives with no spin in progress is ignored.
    if (!spinning_)
        return;
    engine::Node* mark = eliteMark(unrevealed_);
    engine::Node* badgeParent = badge_ ? badge_->getParent() : nullptr;
    // Without a mark or a badge there is no flight, and both steps run at once. If nothing is
    // unrevealed, revealMark already finishes the claim and countElite then returns at its first
    // check.
    if (!mark || !badgeParent) {
        revealMark();
        countElite();
        return;
    }
    playEffect("everyonebl_dau_waiter");
    // The mark lies inside the booster wheel, so its place is converted to the space of the
    // badge's parent, where the badge moves.
    const engine::Vec2 target = badgeParent->convertToNodeSpace(mark->convertToWorldSpaceAR({}));
    badge_->stopAllActions();
    badge_->setVisible(true);
    badge_->setScale(1.3f);
    // The last flight left the badge over a mark, so it is put back to its starting point each
    // time.
    badge_->setPosition(kBadgeStart);
    // The mark is revealed after 0.6 + 0.5 + 0.1 = 1.2 s, just after the badge has shrunk and
    // hidden, and the count follows one second later, at 2.2 s.
    badge_->runAction(engine::Sequence::create(
        {engine::DelayTime::create(0.6f), engine::MoveTo::create(0.5f, target),
         engine::ScaleTo::create(0.1f, 1), engine::Hide::create(),
         engine::CallFunc::create([this] { revealMark(); }), engine::DelayTime::create(1),
         engine::CallFunc::create([this] { countElite(); })}));
}

void LayerSaleTreasureWheel::revealMark() {
    // The sector was elite before the spin, so there is neither a mark to show nor a count to
    // raise.
    if (unrevealed_ < 0)
        return finishClaim();
    // Copied before unrevealed_ is cleared, since the mark and the count text below still need the
    // number. Once it is cleared, shownElite reports the sector as elite.
    const int sector = unrevealed_;
    unrevealed_ = -1;
    playEffect("everyonebl_vec_immutability");
    showIf(eliteMark(sector), true);
    setLabelText(counts_[static_cast<std::size_t>(sector)], countText(sector, true));
    if (badge_)
        addEffect(badge_->getParent(), "honolulu/coff_follow.plist",
                  badge_->getPosition() + engine::Vec2{0, 130}, 1);
}

void LayerSaleTreasureWheel::countElite() {
    // True when revealMark has just finished the claim in the same call, so the panel does not
    // count up for nothing.
    if (!spinning_)
        return;
    // The panel is shown for the count even when this is the first elite sector. The refresh at
    // the end of finishClaim decides again between hint and panel.
    showIf(hint_, false);
    showIf(elitePanel_, true);
    // With no label to animate, the claim must still be finished, or the spin and close buttons
    // would stay disabled.
    if (!eliteCount_)
        return finishClaim();
    addEffect(eliteCount_->getParent(), "honolulu/coff_arrive.plist", eliteCount_->getPosition(), 0.3f);
    // The number changes while the label is at its largest. finishClaim comes after 0.2 + 0.4 + 1
    // = 1.6 s.
    eliteCount_->runAction(engine::Sequence::create(
        {engine::ScaleTo::create(0.2f, 3),
         engine::CallFunc::create([this] { eliteCount_->setString(std::to_string(State::eliteCount())); }),
         engine::ScaleTo::create(0.4f, 0.3f), engine::DelayTime::create(1),
         engine::CallFunc::create([this] { finishClaim(); })}));
}

// Clears both spin fields before the refresh, so that the elite marks and their count are drawn in
// full.
void LayerSaleTreasureWheel::finishClaim() {
    spinning_ = false;
    unrevealed_ = -1;
    enable(spinButton_, true);
    enable(close_, true);
    showIf(spinHint_, true);
    refreshDisplay();
}

// The purchase -----------------------------------------------------------------------------------------

void LayerSaleTreasureWheel::onSpinBought(engine::Node* scene, const Purchase&) {
    // Stored before the scene is checked, so the purchase counts even when no screen is there to
    // show it.
    State::setBought(true);
    if (!scene)
        return;
    if (auto* sale = dynamic_cast<LayerSaleTreasureWheel*>(scene->getChildByName(nameFromTable(kNameSlot))))
        sale->refreshDisplay();
    // The question is taken away at once, while the offer below is closed through its own hide().
    // Either may be open, as close() leads to one or the other.
    if (engine::Node* sure = scene->getChildByName(nameFromTable(LayerSaleTreasureWheelSure::kNameSlot)))
        sure->removeFromParent();
    if (auto* offer = dynamic_cast<LayerSaleTreasureWheelPopup*>(
            scene->getChildByName(nameFromTable(LayerSaleTreasureWheelPopup::kNameSlot))))
        offer->hide();
}
