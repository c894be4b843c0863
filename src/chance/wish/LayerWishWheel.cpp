/*
 * Runs the wish wheel screen and the popups around it. A tap on the spin button reaches spin(),
 * which has WishWheelState decide, charge and save the result before anything moves. One action
 * sequence then plays stopStep, recordStep and payStep, which read that result from spinShown_.
 * Both ways through payStep have to end in finishSpin, because it clears spinning_ and hands the
 * buttons back. A purchase takes its own path: onPackBought grants the pack, opens the popup with
 * the amounts and refreshes the wheel if it is open. The win panel and the home icon work from the
 * same ticket count.
 */
#include "chance/wish/LayerWishWheel.h"

#include <string>

#include "app/LabelText.h"
#include "app/LayoutGeometry.h"
#include "app/LocalText.h"
#include "app/NameTable.h"
#include "app/Popup.h"
#include "app/UiUtilities.h"
#include "chance/ChanceScreens.h"
#include "engine/Actions.h"
#include "engine/ParticleSystem.h"
#include "engine/Random.h"
#include "engine/ui/Text.h"
#include "events/EventTicketCounter.h"

using namespace chance;

namespace {
using State = WishWheelState;

constexpr const char* kTable = "table_level_sales.csv";
// Slots are numbers that the name table turns into node, layout or timeline names. A wrong one
// still compiles and shows up as a node that is not found, which is why the code below tests for
// null so often.
constexpr int kLayoutSlot = 822;
constexpr int kFrameSlot = 3;
constexpr int kContentSlot = 4;
constexpr int kTopBarSlot = 106;
constexpr int kWheelPanelSlot = 828;
constexpr int kRewardPanelSlot = 829;
constexpr int kHighlightSlot = 92;
constexpr int kWheelSlot = 831;
constexpr int kLightsSlot = 832;
constexpr int kLightTimeline = 833;
constexpr int kAnchorHolderSlot = 834;
constexpr int kAnchorSlot = 835;
constexpr int kSwingSlot = 836;
constexpr int kSpinSlot = 36;
constexpr int kReadyCaptionSlot = 840;
constexpr int kShortCaptionSlot = 841;
constexpr int kCaptionGroupSlot = 842;
constexpr int kCaptionPictureSlot = 843;
constexpr int kCaptionTextSlot = 844;
constexpr int kTicketLabelSlot = 10;
constexpr int kGlowSlot = 847;
constexpr int kGlowTimeline = 848;
constexpr int kBulbsSlot = 600;
constexpr int kBulbTimeline = 850;
constexpr int kOtherBulbTimeline = 851;
constexpr const char* kOtherBulbPrefix = "NodeWheelLight2";
constexpr int kBadgeSlot = 855;
constexpr int kPercentSlot = 472;
constexpr int kBadgeCaptionSlot = 407;
constexpr int kBadgeEffectSlot = 858;
constexpr int kBadgeEffectTimeline = 859;
constexpr int kFirstPackLabelSlot = 860;
constexpr int kBuySlot = 44;
constexpr int kCloseSlot = 12;
constexpr int kBurstSlot = 867;
constexpr int kBurstPiecesSlot = 507;
constexpr int kRecordBurstSlot = 869;
constexpr int kCompleteLayoutSlot = 885;
constexpr int kOkSlot = 13;
constexpr int kTitlePictureSlot = 6;
constexpr int kTitleLabelSlot = 30;
constexpr int kCoinLabelSlot = 893;
constexpr int kBoosterHolderSlot = 508;
constexpr int kBoosterLabelSlot = 194;
constexpr int kKeepLayoutSlot = 896;
constexpr int kMessageSlot = 64;
constexpr int kWinLayoutSlot = 906;

constexpr int kCloseTag = 0;
constexpr int kSpinTag = 1;
constexpr int kBuyTag = 2;

// The first four ids are cells of kTable read through text(). The last two go to setLabelTextById
// instead, so the two groups are not interchangeable.
constexpr int kBadgeCaptionText = 1;
constexpr int kWinTitleText = 13;
constexpr int kSpinCaptionText = 18;
constexpr int kKeepSpinningText = 19;
constexpr int kOkId = 3;
constexpr int kCompleteTitleId = 17;

constexpr int kOpenTo = 325;
// The closing part runs from frame 500 to 531, 31 frames, and kCloseSeconds is those frames at 60
// a second. Change the three together.
constexpr int kCloseFrom = 500;
constexpr int kCloseTo = 531;
constexpr float kCloseSeconds = 31.0f / 60;
// The delays are paired with the movements: kRecordDelay equals kSwingSeconds, so the spark starts
// as the swing arrives, and kPayDelay equals kSparkSeconds, so the pay step starts as the spark
// lands.
constexpr float kRecordDelay = 0.5f;
constexpr float kPayDelay = 1;
constexpr float kSwingSeconds = 0.5f;
constexpr float kSparkSeconds = 1;
constexpr float kBurstSeconds = 2;
constexpr const char* kSparkFile = "honolulu/coff_fetch.plist";

std::string text(int id) {
    return LocalText::getCell(kTable, id);
}

// The 10 is typed as text and equals WishWheelState::kSpinCost, so the two have to change
// together. With 25 tickets the label reads "25/10".
std::string ticketsText() {
    return std::to_string(State::ticketCount()) + "/10";
}

// The pop of a label or panel: up, down to `low`, up again and back to rest, in the pay step's times.
engine::FiniteTimeAction* pop(float high, float low, float again) {
    // The four steps last about 0.83 seconds, the same as in flipThrough, so labels popped beside
    // a flipping badge come to rest with it.
    return engine::Sequence::create({engine::ScaleTo::create(0.2f, high),
                                     engine::ScaleTo::create(0.23333333f, low),
                                     engine::ScaleTo::create(0.3f, again), engine::ScaleTo::create(0.1f, 1)});
}

void runPop(engine::Node* node, float high, float low, float again) {
    if (node)
        node->runAction(pop(high, low, again));
}

// The scale to nothing and back with a step between, where the label's new value shows.
engine::FiniteTimeAction* flipThrough(std::function<void()> between, std::function<void()> after = nullptr) {
    // `between` runs about 0.43 seconds in, while the node is scaled to 0, so a text changed there
    // is not seen to jump. `after` runs at the end, about 0.83 seconds in.
    std::vector<engine::FiniteTimeAction*> steps = {
        engine::ScaleTo::create(0.2f, 1.1f), engine::ScaleTo::create(0.23333333f, 0),
        engine::CallFunc::create(std::move(between)), engine::ScaleTo::create(0.3f, 1.1f),
        engine::ScaleTo::create(0.1f, 1)};
    if (after)
        steps.push_back(engine::CallFunc::create(std::move(after)));
    return engine::Sequence::create(steps);
}

// Gives 0 to below - 1 as long as the drawn number is not negative. `below` is a divisor and must
// not be 0.
int randomBelow(int below) {
    return engine::Random::next() % below;
}
}  // namespace

// The wheel ------------------------------------------------------------------------------------------

bool LayerWishWheel::init() {
    if (!openLayout(kLayoutSlot, kOpenTo))
        return false;
    engine::Node* frame = slotChild(root(), {kFrameSlot});
    engine::Node* content = slotChild(frame, {kContentSlot});
    if (engine::Node* top = slotChild(frame, {kTopBarSlot}); top && isWideLayout())
        top->setPositionX(top->getPositionX() + 80);
    engine::Node* wheelPanel = slotChild(content, {kWheelPanelSlot});
    rewardPanel_ = slotChild(content, {kRewardPanelSlot});

    // Stays hidden until stopStep shows it over the sector the wheel stopped at.
    highlight_ = showIf(slotChild(wheelPanel, {kHighlightSlot}), false);
    wheel_ = slotChild(wheelPanel, {kWheelSlot});
    // The wheel opens resting on the sector of the saved record, the same angle at which the spin
    // that set it ended.
    if (wheel_)
        wheel_->setRotation(static_cast<float>(State::recordAngle()));
    if (engine::Node* lights = slotChild(wheelPanel, {kLightsSlot})) {
        int index = 0;
        for (engine::Node* light : lights->getChildren()) {
            // Neighbouring lights play the same timeline 60 frames apart, frames 0 to 120 against
            // 60 to 180, so they blink in turn.
            const bool even = index++ % 2 == 0;
            playLayoutTimeline(light, nameFromTable(kLightTimeline), even ? 0 : 60, even ? 120 : 180, true);
        }
    }
    anchor_ = slotChild(wheelPanel, {kAnchorHolderSlot, kAnchorSlot});
    // The anchor serves as a position marker only. The burst and the spark are added to its
    // parent, so hiding the anchor does not hide them.
    if (anchor_) {
        anchor_->removeAllChildren();
        anchor_->setVisible(false);
    }
    swing_ = slotChild(wheelPanel, {kSwingSlot});
    spinButton_ = wire(slotChild<engine::ui::Widget>(wheelPanel, {kSpinSlot}), kSpinTag);
    readyCaption_ = slotChild(spinButton_, {kReadyCaptionSlot});
    shortCaption_ = slotChild(spinButton_, {kShortCaptionSlot});
    engine::Node* captionText = slotChild(spinButton_, {kCaptionGroupSlot, kCaptionTextSlot});
    setLabelText(captionText, text(kSpinCaptionText));
    showTitleByLanguage(slotChild(spinButton_, {kCaptionGroupSlot, kCaptionPictureSlot}), captionText);
    tickets_ = slotChild<engine::ui::Text>(spinButton_, {kCaptionGroupSlot, kTicketLabelSlot});
    playLayoutTimeline(slotChild(spinButton_, {kGlowSlot}), nameFromTable(kGlowTimeline), 0, 60, true);
    engine::Node* bulbs = slotChild(wheelPanel, {kBulbsSlot});
    if (bulbs)
        for (engine::Node* bulb : bulbs->getChildren())
            bulb->setScale(0.6f);
    runLights(bulbs, kBulbTimeline, kOtherBulbTimeline, kOtherBulbPrefix);

    badge_ = slotChild(rewardPanel_, {kBadgeSlot});
    percent_ = slotChild<engine::ui::Text>(badge_, {kPercentSlot});
    badgeCaption_ = slotChild(badge_, {kBadgeCaptionSlot});
    setLabelText(badgeCaption_, text(kBadgeCaptionText));
    engine::Node* effect = slotChild(badge_, {kBadgeEffectSlot});
    if (effect)
        effect->setScale(1.3f);
    // The effect is held at frame 0 here; showNewRecord plays it when a record is beaten.
    badgeEffect_ = standTimeline(effect, kBadgeEffectTimeline, 0);
    // The labels take consecutive slots, 860 to 864, in the order of the pack's entries, with the
    // coins first.
    for (int i = 0; i < State::kPackEntries; ++i)
        packLabels_[static_cast<std::size_t>(i)] = slotChild(rewardPanel_, {kFirstPackLabelSlot + i});
    buy_ = wire(slotChild<engine::ui::Widget>(rewardPanel_, {kBuySlot}), kBuyTag);
    // An endless pulse of the width between 0.97 and 1.03; the height stays at 1.
    if (buy_)
        buy_->runAction(engine::RepeatForever::create(engine::Sequence::create(
            {engine::ScaleTo::create(0.5f, 0.97f, 1), engine::ScaleTo::create(0.5f, 1.03f, 1)})));
    close_ = wire(slotChild<engine::ui::Widget>(frame, {kTopBarSlot, kCloseSlot}), kCloseTag);
    // Comes last because it writes into the nodes looked up above.
    refreshDisplay();
    return true;
}

// Writes every changing value from the saved state, so it can be called after any change without
// arguments. The saved state is ahead of the show during a spin: the record and the tickets have
// already changed while the wheel still turns.
void LayerWishWheel::refreshDisplay() {
    if (percent_)
        percent_->setString(std::to_string(State::record()) + "%");
    showTickets();
    const std::array<int, State::kPackEntries> pack = State::packAmounts();
    for (std::size_t i = 0; i < pack.size(); ++i)
        setLabelText(packLabels_[i], "x" + LocalText::formatThousands(pack[i]));
    // During the reveal of a new record this may enable the button before finishSpin has run. A
    // tap then still does nothing, because spin() tests spinning_ first.
    const bool ready = State::ticketCount() >= State::kSpinCost;
    showIf(readyCaption_, ready);
    showIf(shortCaption_, !ready);
    enable(spinButton_, ready);
}

// Writes the ticket label alone; the percentage, the pack and the button wait for refreshDisplay.
void LayerWishWheel::showTickets() {
    setLabelText(tickets_, ticketsText());
}

void LayerWishWheel::onButton(engine::ui::Widget*, int tag) {
    switch (tag) {
        case kCloseTag:
            showIf(highlight_, false);
            closeWith(kCloseFrom, kCloseTo, kCloseSeconds, nullptr);
            return;
        case kSpinTag:
            spin();
            return;
        case kBuyTag:
            playEffect(kSoundButton);
            // This only asks for the purchase. The pack is granted in onPackBought, once the
            // purchase has arrived.
            PurchaseRegistry::requestPurchase(State::kPackProduct);
            return;
        default:
            return;
    }
}

// The spin ----------------------------------------------------------------------------------------------

void LayerWishWheel::spin() {
    // spinning_ is tested first, so a tap during a running spin neither pays tickets nor
    // overwrites the result being shown. State::spin returns false when the tickets are short, and
    // then nothing has been locked yet.
    if (spinning_ || !State::spin(spinShown_))
        return;
    spinning_ = true;
    // Without a new record, finishSpin runs in the middle of the button's flip, when its scale is
    // 0. A quick next tap can therefore meet a half-grown button, so the flip is stopped and the
    // scale put back to 1.
    if (spinButton_) {
        spinButton_->stopAllActions();
        spinButton_->setScale(1);
    }
    enable(spinButton_, false);
    enable(close_, false);
    enable(buy_, false);
    playEffect("everyonebl_boy_trigger");
    // 4320 degrees are twelve whole turns, so only the sector part decides where the wheel rests.
    // Sector 3 gives 4320 + 135 = 4455, which is 135 degrees and matches recordAngle.
    auto* turn = wheelTurn(kTurnSeconds, static_cast<float>(4320 + 45 * spinShown_.sector));
    // Counted from the tap, the wheel stops at 6 seconds, the record step comes at 6.5 and the pay
    // step at 7.5.
    auto* steps = engine::Sequence::create(
        {turn, engine::CallFunc::create([this] { stopStep(); }), engine::DelayTime::create(kRecordDelay),
         engine::CallFunc::create([this] { recordStep(); }), engine::DelayTime::create(kPayDelay),
         engine::CallFunc::create([this] { payStep(); })});
    // If the layout has no wheel node, the screen itself runs the sequence. The steps have to run
    // somewhere, or spinning_ would stay set and the close button disabled.
    if (!wheel_) {
        runAction(steps);
        return;
    }
    wheel_->stopAllActions();
    // The turn is counted from 0. Left at the last spin's angle, the wheel could stop on a sector
    // other than the one drawn.
    wheel_->setRotation(0);
    wheel_->runAction(steps);
}

void LayerWishWheel::stopStep() {
    showSelectEffect();
    showIf(highlight_, true);
    // The swing tips to 90 degrees for a new record; showNewRecord brings it back to 0.
    if (spinShown_.newRecord && swing_)
        swing_->runAction(engine::RotateTo::create(kSwingSeconds, 90));
}

// Sends a spark from the wheel to the badge when the record was beaten. Otherwise it returns at
// once, and the pay step still comes at its usual time because the delay belongs to the sequence.
void LayerWishWheel::recordStep() {
    engine::Node* parent = anchor_ ? anchor_->getParent() : nullptr;
    if (!spinShown_.newRecord || !parent || !badgeCaption_)
        return;
    engine::ParticleSystem* spark = addParticle(parent, kSparkFile, anchor_->getPosition(), {0.5f, 0.5f}, 1);
    playEffect("everyonebl_str_lifetime");
    // The caption hangs in another branch of the node tree, so its point is taken to world space
    // and from there into the space of the spark's parent.
    const engine::Vec2 to = parent->convertToNodeSpace(badgeCaption_->convertToWorldSpace({30, 30}));
    spark->runAction(engine::Sequence::create(
        {engine::JumpTo::create(kSparkSeconds, to, 100, 1), engine::RemoveSelf::create()}));
}

// The tickets were already taken in State::spin; this step shows the lower count. Who calls
// finishSpin depends on the result: the ticket flip does without a new record, the badge flip in
// showNewRecord does with one.
void LayerWishWheel::payStep() {
    const bool newRecord = spinShown_.newRecord;
    auto afterTickets = [this, newRecord] {
        showTickets();
        if (!newRecord)
            finishSpin();
    };
    // With no button to flip, the callback is called directly, so that a spin without a new record
    // still finishes.
    if (spinButton_)
        spinButton_->runAction(flipThrough(afterTickets));
    else
        afterTickets();
    if (newRecord)
        showNewRecord();
}

void LayerWishWheel::showNewRecord() {
    if (swing_)
        swing_->runAction(engine::RotateTo::create(kSwingSeconds, 0));
    // Runs while the badge is scaled to 0, so the new percentage and the larger pack are first
    // seen as it grows back.
    auto reveal = [this] {
        playFrames(badgeEffect_, 0, 19);
        if (engine::Node* burst =
                rewardPanel_ ? engine::LayoutLoader::instance().createNode(nameFromTable(kRecordBurstSlot))
                             : nullptr) {
            rewardPanel_->addChild(burst);
            removeNodeAfter(burst, kBurstSeconds);
        }
        refreshDisplay();
    };
    // Runs once the badge is back at rest, so closing and buying stay locked until the whole
    // reveal has been seen.
    auto done = [this] {
        finishSpin();
        showIf(highlight_, false);
    };
    if (badge_)
        badge_->runAction(flipThrough(reveal, done));
    else {
        // Without a badge both halves run now, in the same order, and the screen is not left
        // locked.
        reveal();
        done();
    }
    // These pops start together with the badge flip and reach their low point at about 0.43
    // seconds, just when reveal writes the new amounts. The coin label dips deepest, to 0.3; the
    // booster labels go to 0.7.
    runPop(rewardPanel_, 1.1f, 1, 1.05f);
    runPop(packLabels_[0], 1.15f, 0.3f, 1.05f);
    for (std::size_t i = 1; i < packLabels_.size(); ++i)
        runPop(packLabels_[i], 1.15f, 0.7f, 1.05f);
}

// The one place that ends a spin. The spin button is not enabled outright: refreshDisplay does
// that if enough tickets are left.
void LayerWishWheel::finishSpin() {
    spinning_ = false;
    enable(close_, true);
    enable(buy_, true);
    refreshDisplay();
}

void LayerWishWheel::showSelectEffect() {
    engine::Node* parent = anchor_ ? anchor_->getParent() : nullptr;
    engine::Node* burst =
        parent ? engine::LayoutLoader::instance().createNode(nameFromTable(kBurstSlot)) : nullptr;
    if (!burst)
        return;
    burst->setPosition(anchor_->getPosition());
    parent->addChild(burst);
    if (engine::Node* pieces = slotChild(burst, {kBurstPiecesSlot}))
        for (engine::Node* piece : pieces->getChildren()) {
            // Each coordinate lies between -80 and 79. The piece starts at this offset and moves
            // by the same offset again, so it flies straight outwards: one placed at (40, -20)
            // ends at (80, -40).
            const engine::Vec2 offset{static_cast<float>(randomBelow(160) - 80),
                                      static_cast<float>(randomBelow(160) - 80)};
            piece->setPosition(offset);
            // Gives a starting scale of 2.0 to 2.9 in steps of 0.1, shrinking to 0.3 during the
            // flight.
            piece->setScale(static_cast<float>(randomBelow(10)) / 10 + 2);
            piece->setRotation(static_cast<float>(randomBelow(360)));
            const auto turn = static_cast<float>(randomBelow(1800) - 900);
            piece->runAction(engine::Sequence::create(
                {engine::Spawn::create({engine::RotateBy::create(kBurstSeconds, turn),
                                        engine::MoveBy::create(kBurstSeconds, offset),
                                        engine::ScaleTo::create(kBurstSeconds, 0.3f),
                                        engine::FadeTo::create(kBurstSeconds, 50)}),
                 engine::RemoveSelf::create()}));
        }
    // The holder lives as long as its pieces fly, so it does not outlast them as an empty node.
    removeNodeAfter(burst, kBurstSeconds);
}

// The pack ---------------------------------------------------------------------------------------------

void LayerWishWheel::onPackBought(engine::Node* scene, const Purchase&) {
    // The grant comes before the scene test, so a purchase that arrives without a scene is still
    // paid out. The returned amounts have to be kept for the popup: the grant also resets the
    // record to 30, and asking for the pack again would give the smaller one.
    const LayerWishWheelComplete::Pack amounts = State::grantPack();
    if (!scene)
        return;
    // The lambda refers to the local amounts, so it is valid only while this function runs.
    addNamedPopup(scene, LayerWishWheelComplete::kName,
                  [&amounts] { return LayerWishWheelComplete::create(amounts); });
    // The wheel need not be open when a purchase arrives; the cast then gives null and there is
    // nothing to refresh.
    if (auto* wheel = dynamic_cast<LayerWishWheel*>(scene->getChildByName(nameFromTable(kNameSlot))))
        wheel->refreshDisplay();
}

bool LayerWishWheelComplete::init(const Pack& amounts) {
    if (!openLayout(kCompleteLayoutSlot, 20))
        return false;
    engine::Node* content = slotChild(root(), {kFrameSlot, kContentSlot});
    auto* ok = wire(slotChild<engine::ui::Widget>(content, {kOkSlot}), 0);
    setLabelTextById(engine::findChild<engine::Node>(ok, "Text"), kOkId);
    if (engine::Node* picture = slotChild(content, {kTitlePictureSlot})) {
        engine::Node* title = slotChild(content, {kTitleLabelSlot});
        setLabelTextById(title, kCompleteTitleId);
        showTitleByLanguage(picture, title);
    }
    setLabelText(slotChild(content, {kCoinLabelSlot}), LocalText::formatThousands(amounts[0]));
    // Entry 0 is the coins, shown above, so booster holder j shows entry j + 1.
    for (int j = 0; j < State::kPackEntries - 1; ++j)
        setLabelText(engine::findChild<engine::Node>(
                         engine::findChild<engine::Node>(content, numberedName(kBoosterHolderSlot, j)),
                         nameFromTable(kBoosterLabelSlot)),
                     "X" + LocalText::formatThousands(amounts[static_cast<std::size_t>(j) + 1]));
    return true;
}

void LayerWishWheelComplete::onButton(engine::ui::Widget*, int tag) {
    if (tag != 0)
        return;
    // The parent is fetched before closing and held by a counted reference, so the next popup has
    // a living node to go on, whatever has become of this one by then.
    engine::RefPtr<engine::Node> parent(getParent());
    closeWith(kPopupCloseFrom, kPopupCloseTo, kPopupCloseSeconds, [parent] {
        addNamedPopup(parent.get(), LayerWishWheelKeepSpining::kName,
                      [] { return LayerWishWheelKeepSpining::create(); });
    });
}

bool LayerWishWheelKeepSpining::init() {
    if (!openLayout(kKeepLayoutSlot, 20))
        return false;
    engine::Node* content = slotChild(root(), {kFrameSlot, kContentSlot});
    wire(slotChild<engine::ui::Widget>(content, {kCloseSlot}), 0);
    setLabelTextWrapped(slotChild(content, {kMessageSlot}), text(kKeepSpinningText), 3);
    return true;
}

void LayerWishWheelKeepSpining::onButton(engine::ui::Widget*, int tag) {
    if (tag == 0)
        closeWith(kPopupCloseFrom, kPopupCloseTo, false);
}

// The level-won panel and the icon ----------------------------------------------------------------------

LayerSpinWinPanel* LayerWishWheelWin::create() {
    // The panel gets functions instead of values, so it reads the ticket count at the moment it
    // asks and adds tickets through the shared state.
    SpinWinPanelSpec spec{
        kWinLayoutSlot, [] { return State::ticketCount(); }, [](int n) { State::addTickets(n); },
        [] { return NodeWishWheelTicket::takeCount(); }, [] { return text(kWinTitleText); }};
    spec.wrapsOnlyPastFull = true;
    return LayerSpinWinPanel::create(std::move(spec));
}

namespace {
constexpr int kIconExtraSlot = 98;
constexpr int kTextBannerSlot = 926;
constexpr int kPictureBannerSlot = 927;
// The loop starts at frame 1 because refreshDisplay takes frame 0 to mean that the icon stands
// still.
constexpr int kIconLoopFrom = 1;
constexpr int kIconLoopTo = 120;
constexpr int kIconBannerText = 13;
}  // namespace

bool ItemWishWheelIcon::init(EntryIconSpec spec) {
    if (!EventEntryIcon::init(std::move(spec)))
        return false;
    // Follows the base init because the label is looked up under button().
    setLabelText(
        engine::findChild<engine::Node>(slotChild(button(), {kIconExtraSlot, kTextBannerSlot}), "Text"),
        text(kIconBannerText));
    return true;
}

// Picks the banner by language and then starts or stops the movement according to the tickets. It
// can be called repeatedly: a loop already running is left alone.
void ItemWishWheelIcon::refreshDisplay() {
    engine::Node* textBanner = slotChild(button(), {kIconExtraSlot, kTextBannerSlot});
    // Language 0 gets the banner drawn as a picture; the others get the one with a text label.
    const bool pictureLanguage = currentLanguage() == 0;
    showIf(textBanner, !pictureLanguage);
    showIf(slotChild(button(), {kIconExtraSlot, kPictureBannerSlot}), pictureLanguage);
    EventEntryIcon::refreshDisplay();
    engine::Timeline* moves = timeline();
    if (!moves)
        return;
    // Too few tickets for a spin: the text banner goes away again and the icon is put back to
    // frame 0.
    if (State::ticketCount() < State::kSpinCost) {
        showIf(textBanner, false);
        if (moves->getCurrentFrame() != 0)
            playFrames(moves, 0, 0);
    } else if (moves->getCurrentFrame() == 0) {
        // Reached with enough tickets while standing at frame 0. Without that test each refresh
        // would throw the running loop back to its start.
        playFrames(moves, kIconLoopFrom, kIconLoopTo, true);
    }
}
