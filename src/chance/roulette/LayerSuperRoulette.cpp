/*
 * Shows the two wheels of the super roulette and the help, quit and win popups around them.
 * SuperRouletteState decides, pays and saves a spin before a wheel starts to turn, so the
 * animation here presents a result already stored. A free spin goes through spin, turnTo,
 * flySpark, stepMeter and checkPaidWheel in that order, and a full meter brings up the tenfold
 * wheel. That wheel turns from onSpinBought, not from its own button; payOut then shows the prize,
 * refreshes the free wheel and closes. The popups find one another by name on a common parent.
 */
#include "chance/roulette/LayerSuperRoulette.h"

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
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "events/EventTicketCounter.h"
#include "flow/LayerGuide.h"
#include "play/GameItem.h"
#include "play/RewardIcons.h"
#include "store/LayerMultiReward.h"

using namespace chance;

namespace {
using State = SuperRouletteState;

constexpr const char* kTable = "table_level_super_roulette.csv";
constexpr const char* kExpressTable = "table_level_treasure_express.csv";
constexpr int kLayoutSlot = 3659;
constexpr int kPaidLayoutSlot = 3680;
constexpr int kHelpLayoutSlot = 3694;
constexpr int kQuitLayoutSlot = 3704;
constexpr int kWinLayoutSlot = 3717;
constexpr int kGroupSlot = 3;
constexpr int kPopupSlot = 4;
constexpr int kTitlePictureSlot = 6;
constexpr int kTitleLabelSlot = 30;
// RouletteWheel::bind looks up the wheel and highlight slots under whichever panel it is given, so
// both layouts must keep these numbers.
constexpr int kWheelSlot = 3666;
constexpr int kMeterSlot = 3667;
constexpr int kTicketLabelSlot = 3668;
constexpr int kSpinSlot = 36;
constexpr int kHighlightSlot = 3670;
constexpr int kHighlightTimeline = 3671;
constexpr int kBarSlot = 130;
constexpr int kNoteSlot = 3673;
constexpr int kBodySlot = 64;
constexpr int kTipSlot = 1854;
constexpr int kLeftBarSlot = 104;
constexpr int kRightBarSlot = 106;
constexpr int kHelpSlot = 111;
constexpr int kCloseSlot = 12;
constexpr int kMessageSlot = 1084;
constexpr int kKeepSlot = 3710;
constexpr int kGiveUpSlot = 3328;

// Tags mean something only inside the onButton of the popup that wired them, which is why 0 can be
// spin, buy or keep.
constexpr int kSpinTag = 0;
constexpr int kHelpTag = 1;
constexpr int kCloseTag = 2;
constexpr int kBuyTag = 0;
constexpr int kKeepTag = 0;
constexpr int kGiveUpTag = 1;

constexpr int kTitleText = 0;
constexpr int kNoteText = 1;
constexpr int kBodyText = 2;
constexpr int kSpinText = 3;
constexpr int kQuitText = 8;
constexpr int kGiveUpText = 9;
constexpr int kKeepText = 10;
constexpr int kTipText = 11;
// A row of kExpressTable, unlike the text rows above, which are read from kTable.
constexpr int kHelpTitleText = 5;

constexpr int kOpenTo = 20;
constexpr int kLoopFrom = 25;
constexpr int kLoopTo = 65;
constexpr float kLoopDelay = 1.0f / 3;
constexpr float kTipScale = 1.5f;
constexpr float kBarSeconds = 0.5f;
constexpr float kPayOutDelay = 1;
constexpr float kBarsShift = 80;
constexpr engine::Vec2 kSparkStart{185.5f, 185.5f};
constexpr const char* kSparkFile = "honolulu/coff_pity.plist";

std::string text(int id) {
    return LocalText::getCell(kTable, id);
}

void setButtonText(engine::ui::Widget* button, const std::string& label) {
    setLabelText(engine::findChild<engine::Node>(button, "Text"), label);
}

// Does nothing when the parent is null or holds no free wheel under that name. Callers change the
// meter in SuperRouletteState first, as refreshDisplay reads it from there.
void refreshFreeWheel(engine::Node* parent) {
    if (auto* free = parent ? dynamic_cast<LayerSuperRoulette*>(
                                  parent->getChildByName(nameFromTable(LayerSuperRoulette::kNameSlot)))
                            : nullptr)
        free->refreshDisplay();
}

// The prize of a spin already granted, shown on the parent.
void showPrize(engine::Node* parent, int sector, const std::array<int, State::kSectors>& counts) {
    // Without a parent there is no popup, but the prize is not lost: the state granted it when the
    // spin was drawn.
    LayerMultiReward* popup = parent ? LayerMultiReward::create() : nullptr;
    if (!popup)
        return;
    parent->addChild(popup);
    const auto s = static_cast<std::size_t>(sector);
    // Both wheels share rewardItems and differ only in the counts passed in. Sector 3 gives item 3
    // on either wheel, 2 of it on the free one and 20 on the tenfold one.
    popup->addItem(static_cast<GameItem>(State::rewardItems[s]), counts[s]);
    popup->show();
}
}  // namespace

// Both wheels -------------------------------------------------------------------------------------------

void RouletteWheel::bind(engine::Node* panel) {
    wheel_ = slotChild(panel, {kWheelSlot});
    // Kept dark until turnTo lands, so that the light does not give the sector away.
    highlight_ = showIf(slotChild(panel, {kHighlightSlot}), false);
    highlightTimeline_ = playLayoutTimeline(highlight_, nameFromTable(kHighlightTimeline), 0, 50, false);
}

void RouletteWheel::turnTo(int sector, std::function<void()> landed) {
    playEffect("super_roulette_spin");
    // One closure serves both endings, the finished turn and the missing wheel, so `landed` runs
    // either way.
    std::function<void()> land = [this, landed = std::move(landed)] {
        playEffect("super_roulette_spin_end");
        showIf(highlight_, true);
        playFrames(highlightTimeline_, 0, 55);
        landed();
    };
    // With no wheel node the landing happens at once, inside this call. The callers disable their
    // buttons before calling, and their follow-up steps still come to enable them again.
    if (!wheel_)
        return land();
    // A turn starts from rotation 0 wherever the last one stopped, since the angle below is
    // counted from there.
    wheel_->stopAllActions();
    wheel_->setRotation(0);
    // A sector is 45 degrees. Sector 0 gives the full 4320, and sector 3 gives 4320 - 135 = 4185,
    // which is eleven turns and 225 degrees.
    wheel_->runAction(engine::Sequence::create(
        {wheelTurn(kTurnSeconds, static_cast<float>(4320 - 45 * sector)), engine::CallFunc::create(land)}));
}

// The free wheel -----------------------------------------------------------------------------------------

bool LayerSuperRoulette::init() {
    if (!openLayout(kLayoutSlot, kOpenTo))
        return false;
    panel_ = slotChild(root(), {kGroupSlot, kPopupSlot});
    engine::Node* title = slotChild(panel_, {kTitleLabelSlot});
    setLabelText(title, text(kTitleText));
    showTitleByLanguage(slotChild(panel_, {kTitlePictureSlot}), title);
    wheel_.bind(panel_);
    meter_ = slotChild(panel_, {kMeterSlot});
    tickets_ = slotChild<engine::ui::Text>(panel_, {kTicketLabelSlot});
    spinButton_ = wire(slotChild<engine::ui::Widget>(panel_, {kSpinSlot}), kSpinTag);
    setButtonText(spinButton_, text(kSpinText));
    bar_ = slotChild<engine::ui::LoadingBar>(panel_, {kBarSlot});
    setLabelText(slotChild(panel_, {kNoteSlot}), text(kNoteText));
    setLabelTextWrapped(slotChild(panel_, {kBodySlot}), text(kBodyText), 3);
    // Hidden until spin() finds too few tickets and pops it up.
    tip_ = showIf(slotChild(panel_, {kTipSlot}), false);
    setLabelTextWrapped(engine::findChild<engine::Node>(tip_, "Text"), text(kTipText), 2);
    wire(slotChild<engine::ui::Widget>(root(), {kLeftBarSlot, kHelpSlot}), kHelpTag);
    close_ = wire(slotChild<engine::ui::Widget>(root(), {kRightBarSlot, kCloseSlot}), kCloseTag);
    // Comes after the ticket label and the bar are bound, because it skips those that are still
    // null.
    refreshDisplay();
    callAfterDelay(
        this, [this] { onOpened(); }, kLoopDelay);
    return true;
}

// Runs kLoopDelay after init, when the opening frames give way to the idle loop from 25 to 65.
void LayerSuperRoulette::onOpened() {
    playFrames(timeline(), kLoopFrom, kLoopTo, true);
    if (LayerGuide::instance && spinButton_)
        LayerGuide::instance->showEventGuide(EventGuide::SuperRouletteGuide, guideCounter(), spinButton_);
    // The meter is part of the saved state, so a tenfold wheel earned earlier and neither spun nor
    // given up is offered again here.
    if (State::isMeterFull())
        openPaidWheel(getParent());
}

// Hands the guide a reader and a writer instead of a number, so the tutorial step stays in
// SuperRouletteState and has no second copy here.
GuideStepCounter LayerSuperRoulette::guideCounter() {
    return {[] { return State::guideStep(); }, [](int step) { State::setGuideStep(step); }};
}

// Shows the stored values as they are now. During a free spin the stored meter is already raised,
// so a call then would move the bar before the spark arrives.
void LayerSuperRoulette::refreshDisplay() {
    if (tickets_)
        tickets_->setString(std::to_string(State::ticketCount()));
    // Two spins fill the meter, so a count of 1 is 50 percent and 2 is 100.
    if (bar_)
        bar_->setPercent(static_cast<float>(State::meterCount() * 50));
}

void LayerSuperRoulette::openPaidWheel(engine::Node* parent) {
    if (!parent)
        return;
    playEffect(kSoundButton);
    // Added under a fixed name, by which onSpinBought and the quit popup find the wheel later.
    addNamedPopup(parent, nameFromTable(LayerSuperRoulettePaid::kNameSlot),
                  [] { return LayerSuperRoulettePaid::create(); });
}

void LayerSuperRoulette::onButton(engine::ui::Widget*, int tag) {
    switch (tag) {
        case kSpinTag:
            playEffect(kSoundButton);
            spin();
            return;
        case kHelpTag:
            playEffect(kSoundButton);
            addNamedPopup(getParent(), kHelpName, [] { return LayerSuperRouletteHelp::create(); });
            return;
        case kCloseTag:
            closeWith(kPopupCloseFrom, kPopupCloseTo, false);
            return;
        default:
            return;
    }
}

// Takes the spin from the state first and then animates the copy kept in spinShown_. The later
// steps read that copy for the sector and the meter values.
void LayerSuperRoulette::spin() {
    if (spinning_)
        return;
    // This call pays the tickets, grants the prize and saves. When it returns false nothing has
    // changed, and only the tip bubble appears.
    if (!State::spinFree(spinShown_)) {
        popBubble(tip_, kTipScale, false);
        return;
    }
    spinning_ = true;
    // The ticket label follows the payment at once, while the bar waits for stepMeter.
    if (tickets_)
        tickets_->setString(std::to_string(State::ticketCount()));
    // Both buttons stay off until stepMeter, so the screen cannot be closed by its button while
    // the wheel turns.
    enable(spinButton_, false);
    enable(close_, false);
    wheel_.turnTo(spinShown_.sector, [this] { flySpark(); });
}

void LayerSuperRoulette::flySpark() {
    engine::Node* wheel = wheel_.wheel();
    if (wheel && meter_) {
        // Both ends are converted into the root's space, because the spark is a child of the root
        // while the wheel and the meter have coordinate spaces of their own.
        const engine::Vec2 from = root()->convertToNodeSpace(wheel->convertToWorldSpace(kSparkStart));
        const engine::Vec2 to = root()->convertToNodeSpace(meter_->convertToWorldSpaceAR({}));
        if (engine::ParticleSystem* spark = addParticle(root(), kSparkFile, from, {0.5f, 0.5f}, 1)) {
            const engine::BezierConfig path{RewardIcons::arcControlPoint(from, to),
                                            RewardIcons::arcControlPoint(from, to), to};
            spark->runAction(engine::Sequence::create(
                {engine::BezierTo::create(kSparkSeconds, path), engine::RemoveSelf::create()}));
        }
    }
    // This sequence runs even when no spark could be made, since stepMeter is what ends the spin.
    // Counted from the landing, the meter steps after 0.8 + 0.5 = 1.3 s and the tenfold wheel is
    // checked 1.5 s later, at 2.8 s.
    runAction(engine::Sequence::create({engine::DelayTime::create(kSparkSeconds + kMeterDelay),
                                        engine::CallFunc::create([this] { stepMeter(); }),
                                        engine::DelayTime::create(kPaidDelay),
                                        engine::CallFunc::create([this] { checkPaidWheel(); })}));
}

void LayerSuperRoulette::stepMeter() {
    playEffect("super_roulette_particle_end");
    // A first spin takes the bar from 0 to 50 and a second to 100. On a meter that was already
    // full, before and after are both 2 and the bar stays still.
    if (bar_ && spinShown_.meterAfter > spinShown_.meterBefore)
        bar_->runAction(
            engine::ProgressTo::create(kBarSeconds, static_cast<float>(spinShown_.meterAfter * 50)));
    spinning_ = false;
    enable(spinButton_, true);
    enable(close_, true);
    // Put on the parent, so the popup is a sibling of this layer and not its child.
    showPrize(getParent(), spinShown_.sector, State::rewardCount);
}

void LayerSuperRoulette::checkPaidWheel() {
    // Asks the state again instead of using spinShown_, so a meter emptied in the meantime opens
    // nothing.
    if (State::isMeterFull())
        openPaidWheel(getParent());
}

// The tenfold wheel -------------------------------------------------------------------------------------

bool LayerSuperRoulettePaid::init() {
    if (!openLayout(kPaidLayoutSlot, kOpenTo))
        return false;
    engine::Node* panel = slotChild(root(), {kGroupSlot, kPopupSlot});
    setLabelText(engine::findChild<engine::Node>(slotChild(panel, {kTitlePictureSlot}), "Text"),
                 text(kNoteText));
    wheel_.bind(panel);
    buy_ = wire(slotChild<engine::ui::Widget>(panel, {kSpinSlot}), kBuyTag);
    // The price is a fixed string appended to the localized caption.
    setButtonText(buy_, text(kSpinText) + kPrice);
    // The bars stand at the screen's edges on a wide screen, beyond the root's own shift.
    const bool wide = isWideLayout();
    // The shift is set as an absolute position, 80 to the right here and 80 to the left below, and
    // goes back to 0 on a narrow layout.
    if (engine::Node* right = slotChild(root(), {kRightBarSlot}))
        right->setPositionX(wide ? kBarsShift : 0);
    if (engine::Node* left = slotChild(root(), {kLeftBarSlot}))
        left->setPositionX(wide ? -kBarsShift : 0);
    close_ = wire(slotChild<engine::ui::Widget>(root(), {kRightBarSlot, kCloseSlot}), kCloseTag);
    callAfterDelay(
        this, [this] { playFrames(timeline(), kLoopFrom, kLoopTo, true); }, kLoopDelay);
    return true;
}

// Buying only sends the request, and the wheel stands still until onSpinBought runs. Closing does
// not close either: it opens the quit popup, which decides whether this wheel goes.
void LayerSuperRoulettePaid::onButton(engine::ui::Widget*, int tag) {
    playEffect(kSoundButton);
    if (tag == kBuyTag)
        PurchaseRegistry::requestPurchase(State::kPaidProduct);
    else if (tag == kCloseTag)
        addNamedPopup(getParent(), kQuitName, [] { return LayerSuperRouletteQuit::create(); });
}

// Expects a sector that spinPaid has already drawn and granted. It must be 0 to 7, as payOut uses
// it as an index.
void LayerSuperRoulettePaid::spin(int sector) {
    spinning_ = true;
    enable(buy_, false);
    enable(close_, false);
    wheel_.turnTo(sector, [this, sector] {
        // The wheel rests for a second on the lit sector before the prize covers it.
        runAction(engine::Sequence::create({engine::DelayTime::create(kPayOutDelay),
                                            engine::CallFunc::create([this, sector] { payOut(sector); })}));
    });
}

void LayerSuperRoulettePaid::payOut(int sector) {
    // Read once at the start, since the prize popup and the free wheel are both reached through
    // the same parent.
    engine::Node* parent = getParent();
    showPrize(parent, sector, State::paidRewardCount);
    spinning_ = false;
    enable(buy_, true);
    enable(close_, true);
    // spinPaid emptied the meter when the purchase came in, and the free wheel's bar catches up
    // with that only here.
    refreshFreeWheel(parent);
    closeWith(kPopupCloseFrom, kPopupCloseTo, false);
}

void LayerSuperRoulettePaid::dismiss() {
    closeWith(120, 140, false);
}

void LayerSuperRoulettePaid::onSpinBought(engine::Node* scene, const Purchase&) {
    // Drawn and granted before the scene is looked at, so a purchase that arrives with no scene
    // still pays its prize.
    const int sector = State::spinPaid();
    if (!scene)
        return;
    const std::string name = nameFromTable(kNameSlot);
    auto* paid = dynamic_cast<LayerSuperRoulettePaid*>(scene->getChildByName(name));
    // A wheel already on its way out cannot show the spin. It is removed at once, which also frees
    // its name for the new one made below.
    if (paid && paid->isClosing()) {
        paid->removeFromParent();
        paid = nullptr;
    }
    // Covers both a wheel that was not open and one just removed above.
    if (!paid)
        paid = dynamic_cast<LayerSuperRoulettePaid*>(
            addNamedPopup(scene, name, [] { return LayerSuperRoulettePaid::create(); }));
    if (paid)
        paid->spin(sector);
}

// Help and quit -------------------------------------------------------------------------------------

bool LayerSuperRouletteHelp::init() {
    if (!openLayout(kHelpLayoutSlot, 108))
        return false;
    setBackdropOpacity(200);
    engine::Node* panel = slotChild(root(), {kGroupSlot});
    wire(slotChild<engine::ui::Widget>(panel, {kCloseSlot}), 0);
    // Each row holds the label's slot, its text row and the last argument for setLabelTextWrapped.
    const int notes[][3] = {{71, 6, 2}, {72, 7, 2}, {73, 8, 3}};
    for (const auto& note : notes)
        setLabelTextWrapped(slotChild(panel, {note[0]}), text(note[1]), note[2]);
    engine::Node* title = slotChild(panel, {kTitleLabelSlot});
    setLabelTextWrapped(title, LocalText::getCell(kExpressTable, kHelpTitleText), 1);
    showTitleByLanguage(slotChild(panel, {kTitlePictureSlot}), title);
    return true;
}

// The tag is ignored: whatever is wired here closes the popup.
void LayerSuperRouletteHelp::onButton(engine::ui::Widget*, int) {
    closeWith(120, 140, false);
}

bool LayerSuperRouletteQuit::init() {
    if (!openLayout(kQuitLayoutSlot, kOpenTo))
        return false;
    setBackdropOpacity(200);
    engine::Node* panel = slotChild(root(), {kGroupSlot, kPopupSlot});
    setLabelTextWrapped(slotChild(panel, {kMessageSlot}), text(kQuitText), 3);
    setButtonText(wire(slotChild<engine::ui::Widget>(panel, {kKeepSlot}), kKeepTag), text(kKeepText));
    setButtonText(wire(slotChild<engine::ui::Widget>(panel, {kGiveUpSlot}), kGiveUpTag), text(kGiveUpText));
    return true;
}

void LayerSuperRouletteQuit::onButton(engine::ui::Widget*, int tag) {
    if (tag == kKeepTag) {
        // Closes only this question; the tenfold wheel beneath stays open and the meter stays
        // full.
        closeWith(kPopupCloseFrom, kPopupCloseTo, false);
        return;
    }
    if (tag != kGiveUpTag)
        return;
    closeWith(120, 140, false);
    engine::Node* parent = getParent();
    if (auto* paid = parent ? dynamic_cast<LayerSuperRoulettePaid*>(
                                  parent->getChildByName(nameFromTable(LayerSuperRoulettePaid::kNameSlot)))
                            : nullptr)
        paid->dismiss();
    // Giving up costs the full meter. If it stayed full, the free wheel would bring the tenfold
    // wheel back the next time it opened. The refresh has to follow, or the bar would be drawn
    // from the old count.
    State::setMeterCount(0);
    refreshFreeWheel(parent);
}

// The level-won panel --------------------------------------------------------------------------------

LayerSpinWinPanel* LayerSuperRouletteWin::create() {
    // The shared panel gets functions instead of values, so it reads the ticket count at the
    // moment it asks and adds tickets through SuperRouletteState.
    return LayerSpinWinPanel::create(
        {kWinLayoutSlot, [] { return State::ticketCount(); }, [](int n) { State::addTickets(n); },
         [] { return NodeSuperRouletteTicket::takeCount(); }, [] { return text(kNoteText); }});
}
