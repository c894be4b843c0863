/*
 * Runs the entry screen of a stage-map event from a Spec that holds its texts, layout slots and
 * functions for reading the event's live state. initScreen finds the nodes, then start begins the
 * idle loop and a refresh once a second. A press on play goes through a timed sequence to
 * handOver, where the event's enterStage either leaves for the stage or lets the screen return to
 * idle.
 */
#include "arcade/StageMapScreen.h"

#include <algorithm>
#include <string>

#include "app/GameClock.h"
#include "app/LabelText.h"
#include "app/LayerChestReward2.h"
#include "app/LayerChestReward3.h"
#include "app/LocalText.h"
#include "app/NameTable.h"
#include "app/Popup.h"
#include "arcade/MiniGamePopups.h"
#include "engine/Actions.h"
#include "engine/Skeleton.h"
#include "engine/ui/Text.h"

namespace {
constexpr int kGroupSlot = 3;
constexpr int kPanelSlot = 4;
// In the order of Tag: close, play, help, shop. initScreen uses the position here as the tag that
// the button reports, so the two must change together.
constexpr int kButtonSlots[] = {12, 1043, 111, 122};
constexpr int kHintSlot = 3745;
constexpr int kTitleTextSlot = 30;
constexpr int kTitleImageSlot = 6;
constexpr int kTicketSlot = 3749;
constexpr int kCostSlot = 34;
constexpr int kCountdownSlot = 3760;
constexpr int kCurtainHolderSlot = 3751;
constexpr int kCurtainSlot = 3752;

// Frames of the layout's timeline. The runs join up: the idle loop starts at the frame where the
// opening ends, and the pay run starts where the idle loop ends.
constexpr int kOpenTo = 20;
constexpr int kIdleTo = 140;
constexpr int kPayTo = 300;
constexpr int kLeaveFrom = 80;
constexpr int kLeaveTo = 100;
constexpr int kCloseFrom = 340;
constexpr int kCloseTo = 360;
}  // namespace

bool StageMapScreen::initScreen(const Spec& spec) {
    // Stored before the layout is opened, so the destructor has the right tick key even when this
    // method fails. The Spec's strings are bare pointers and must outlive the screen.
    spec_ = spec;
    if (!openLayout(spec.layoutSlot, kOpenTo))
        return false;
    panel_ = child<engine::Node>(nameFromTable(kGroupSlot) + "/" + nameFromTable(kPanelSlot));
    for (size_t tag = 0; tag < buttons_.size(); ++tag)
        buttons_[tag] = wire(engine::findChild<engine::ui::Widget>(panel_, nameFromTable(kButtonSlots[tag])),
                             static_cast<int>(tag));
    setLabelTextById(engine::findChild<engine::ui::Text>(buttons_[kPlay], "Text"), spec.playText);
    hint_ = engine::findChild<engine::Node>(panel_, nameFromTable(kHintSlot));
    setLabelTextByIdWrapped(hint_, spec.hintText, 3);
    const bool firstLanguage = currentLanguage() == 0;
    if (auto* title = showIf(engine::findChild<engine::ui::Text>(panel_, nameFromTable(kTitleTextSlot)),
                             !firstLanguage))
        setLabelTextById(title, spec.titleText);
    showIf(engine::findChild<engine::Node>(panel_, nameFromTable(kTitleImageSlot)), firstLanguage);
    tickets_ = engine::findChild<engine::ui::Text>(panel_, nameFromTable(kTicketSlot) + "/Text");
    cost_ = engine::findChild<engine::ui::Text>(panel_, nameFromTable(kCostSlot));
    countdown_ = engine::findChild<engine::ui::Text>(panel_, nameFromTable(kCountdownSlot));
    // The curtain is not part of the layout; it is made here and hung on a holder. Without the
    // holder curtain_ stays null and play runs without it.
    if (auto* holder = engine::findChild<engine::Node>(panel_, nameFromTable(kCurtainHolderSlot))) {
        curtain_ = engine::SkeletonAnimation::create(spec.curtainSkeleton, spec.curtainAtlas, 1);
        holder->addChild(curtain_, 0, nameFromTable(kCurtainSlot));
        curtain_->setPosition(spec.curtainOffset);
        curtain_->setAnimation(0, "idle", true);
    }
    return true;
}

// refreshDisplay is the event's own code and runs at once, so the event must have found its map
// nodes before it calls this.
void StageMapScreen::start() {
    refreshDisplay();
    schedule([this](float dt) { secondTick(dt); }, 1.0f, spec_.tickKey);
    callAfterDelay(
        this,
        [this] {
            if (timeline())
                timeline()->gotoFrameAndPlay(kOpenTo, kIdleTo, true);
        },
        kThird);
}

StageMapScreen::~StageMapScreen() {
    // The tick captures this, so it has to be dropped, under the key it was scheduled with, before
    // the screen is gone.
    unschedule(spec_.tickKey);
}

// secondsLeft, ticketCount and ticketCost are called without a null test, as hasTickets is in
// play, so an event has to supply all four. restartDue and makeRestart may stay null.
void StageMapScreen::secondTick(float) {
    // An ended event shows zero time, never a negative one.
    setLabelText(countdown_, formatClockShort(std::max(0, spec_.secondsLeft())));
    const int tickets = spec_.ticketCount();
    const int cost = spec_.ticketCost();
    // A missing play button counts as disabled. With hintNeedsPlay set, 20 tickets against a cost
    // of 30 show the hint only while play is enabled; without it they show the hint regardless.
    const bool playable = !spec_.hintNeedsPlay || (buttons_[kPlay] && buttons_[kPlay]->isEnabled());
    showIf(hint_, tickets < cost && playable);
    setLabelText(tickets_, std::to_string(tickets));
    setLabelText(cost_, localString(spec_.costText) + " " + std::to_string(cost));
}

void StageMapScreen::setPlayEnabled(bool enabled) {
    if (buttons_[kPlay])
        buttons_[kPlay]->setEnabled(enabled);
}

// Handed out as an action so that the event can place it at the end of its completion sequence.
// completing_ is cleared in the same step that enables play, and from then on offerDueRestart may
// offer again.
engine::FiniteTimeAction* StageMapScreen::enablePlayAction() {
    return engine::CallFunc::create([this] {
        completing_ = false;
        setPlayEnabled(true);
    });
}

void StageMapScreen::showChestReward(const StageMap::Completion& done) {
    // The empty name adds the popup without looking for one already open. Capturing done by
    // reference holds because addBeside calls the function before it returns.
    addBeside(this, "", [&done]() -> engine::Node* {
        if (done.level == StageMap::kStages) {
            LayerChestReward3* popup = LayerChestReward3::create();
            for (const ShownReward& reward : done.rewards)
                if (popup)
                    popup->addGrantedReward(reward.item, reward.count, LayerRewardPopup::kOwnPosition);
            return popup;
        }
        LayerChestReward2* popup = LayerChestReward2::create();
        for (const ShownReward& reward : done.rewards)
            if (popup)
                popup->addGrantedReward(reward.item, reward.count);
        return popup;
    });
}

void StageMapScreen::onButton(engine::ui::Widget*, int tag) {
    switch (tag) {
        case kClose:
            return closeWith(kCloseFrom, kCloseTo, true);
        case kPlay:
            return play();
        case kHelp:
            return openHelp();
        case kShop:
            return openShop();
        default:
            return;
    }
}

void StageMapScreen::offerRestart() {
    if (spec_.makeRestart)
        addBeside(this, spec_.restartName, spec_.makeRestart);
}

bool StageMapScreen::offerDueRestart() {
    if (completing_ || !spec_.restartDue || !spec_.restartDue())
        return false;
    // Queued as an action because the popup goes on this screen's parent, which a screen still
    // being built does not have. A true result therefore means that the offer is on its way, not
    // that it is open.
    runAction(engine::CallFunc::create([this] { offerRestart(); }));
    return true;
}

void StageMapScreen::play() {
    // The last stage is not played again before the restart.
    if (spec_.restartDue && spec_.restartDue())
        return offerRestart();
    // Tested after the restart, so a player who has finished the map without tickets left is
    // offered the restart and not the shop.
    if (!spec_.hasTickets())
        return openShop();
    if (timeline())
        timeline()->gotoFrameAndPlay(kIdleTo, kPayTo, false);
    // With these two off, the player can neither close the screen by its button nor start a second
    // run before handOver.
    for (Tag tag : {kClose, kPlay})
        if (buttons_[tag])
            buttons_[tag]->setEnabled(false);
    playEffect("everyonebl_rom_candidate");
    // The curtain opens after 2 seconds, the leaving frames start 1 second later and handOver
    // follows a third of a second after that, about 3.33 seconds in all.
    runAction(engine::Sequence::create({
        engine::DelayTime::create(2),
        engine::CallFunc::create([this] {
            if (curtain_)
                curtain_->setAnimation(0, "open", false);
            playEffect("everyonebl_und_jumper");
        }),
        engine::DelayTime::create(1),
        engine::CallFunc::create([this] {
            if (timeline())
                timeline()->gotoFrameAndPlay(kLeaveFrom, kLeaveTo, false);
        }),
        engine::DelayTime::create(kThird),
        engine::CallFunc::create([this] { handOver(); }),
    }));
}

// The stage is paid in the step that leaves for it: a play that never gets there costs nothing, and
// the screen comes back as it was.
void StageMapScreen::handOver() {
    // Tickets are tested again because seconds have passed since play tested them. The test comes
    // first so that enterStage is not called without tickets.
    if (spec_.hasTickets() && enterStage())
        return;
    // From here on the changes made by play are undone. A successful enterStage skips this and
    // leaves close and play disabled while the screen is left.
    for (auto* button : buttons_)
        if (button)
            button->setEnabled(true);
    if (curtain_)
        curtain_->setAnimation(0, "idle", true);
    if (timeline())
        timeline()->gotoFrameAndPlay(kOpenTo, kIdleTo, true);
}
