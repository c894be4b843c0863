/*
 * Runs a line of popups that show the pending decorate-home rewards, pay them on the tap and hand
 * over to the next screen. The popups with a button hand over through a delayed call on their
 * parent, because the popup itself is gone by then; the item flight has no button and moves on by
 * its own timer. Rules does the paying and State supplies the counts and reward tables. Room,
 * chapter and amount are read when a popup is built and carried along from there, since a claim
 * clears what was pending. Delays that belong together are separate numbers and have to be changed
 * together.
 */
#include "decorate/DecorateHomeChain.h"

#include <cmath>
#include <memory>
#include <string>

#include "app/LabelText.h"
#include "app/LocalText.h"
#include "app/NameTable.h"
#include "app/Popup.h"
#include "app/UiUtilities.h"
#include "decorate/DecorateHomeBuild.h"
#include "decorate/DecorateHomeChapters.h"
#include "decorate/DecorateHomeRules.h"
#include "decorate/DecorateHomeState.h"
#include "decorate/DecorateScreens.h"
#include "engine/Actions.h"
#include "engine/Sprite.h"
#include "play/CoinCounter.h"
#include "play/RewardIcons.h"
#include "store/GrantedRewardFlight.h"

namespace {
using State = DecorateHomeState;
namespace Rules = DecorateHomeRules;
using decorate::find;
using decorate::findSlot;
using decorate::named;

constexpr int kPanelSlot = 3;
constexpr int kPictureTimelineSlot = 245;
// Twelve ticks of this length make one count-up last about 0.8 s.
constexpr float kTickSeconds = 0.06666667f;
constexpr int kTicks = 12;
// The particles burst on the sixth tick, halfway through the count, about 0.4 s in.
constexpr int kParticleTick = 6;
// Reward icons leave one after another: the first at once, the second after 0.3 s, the third after
// 0.6 s.
constexpr float kChapterFlightStep = 0.3f;
// Given in the host's own coordinates; the claim converts it to world space before the flight.
constexpr engine::Vec2 kChapterFlightTarget{40, 612};
// A room holds 21 or 14 items, not the panda album's 30.
constexpr int kRoomFoundId = 727;

// The picture node of both item popups: the item's picture on its shine, held at the first frame.
engine::Timeline* showItemPicture(engine::Node* panel) {
    engine::Node* holder = findSlot(panel, 244);
    engine::Timeline* timeline = decorate::holdLayoutTimeline(holder, nameFromTable(kPictureTimelineSlot), 0);
    // A missing holder frame or sprite only leaves the picture out; the timeline is still
    // returned, so the caller can go on.
    if (engine::Node* picture = findSlot(holder, 246))
        if (engine::Sprite* item =
                engine::Sprite::createWithSpriteFrameName(LayerDecorateHomeItemFound::itemPictureName())) {
            // The item is a child of the picture node, so half that node's content size puts it in
            // the centre.
            item->setPosition({picture->getContentSize().width / 2, picture->getContentSize().height / 2});
            picture->addChild(item);
        }
    // The timeline stands still until the caller plays it; both popups start it with a delayed
    // call, which has to cope with a null timeline.
    return timeline;
}

// The popup closes with frames from..to and, once it is gone, `next` runs on its parent.
void closeThen(FramedPopup* popup, int from, int to, float seconds, std::function<void(engine::Node*)> next) {
    // The parent is read before closing, since a removed popup no longer has one. Without a parent
    // the popup still closes, but `next` doesn't run and the chain ends here. `next` gets the
    // parent as its argument and must not use the popup, so callers capture plain values such as
    // the room.
    engine::Node* parent = popup->getParent();
    popup->closeWith(from, to, false, seconds);
    if (parent && next)
        callAfterDelay(
            parent, [parent, next] { next(parent); }, seconds);
}

}  // namespace

// Item found ------------------------------------------------------------------------------------------

engine::Node* LayerDecorateHomeItemFound::open(engine::Node* parent) {
    return addNamedPopup(parent, nameFromTable(kNameSlot), [] { return create(); });
}

// The number is one past the found count, so the name is right only while that count doesn't yet
// include this item. With 8 found in room 1 the name ends in "canting_item_09.png"; with 9 found
// the padding zero drops out and it ends in "item_10.png".
std::string LayerDecorateHomeItemFound::itemPictureName() {
    const int n = State::foundCount() + 1;
    return std::string("loop/declarative/instantiation/decorate_home_collect_") +
           (State::roomIndex() == 1 ? "canting" : "keting") + "_item_" + (n <= 9 ? "0" : "") +
           std::to_string(n) + ".png";
}

// Builds the popup with the coin label at 0 and the claim button disabled and scaled to nothing.
// The button comes back only from the last tick of the count, so the chain can't move on before
// the full prize has been shown.
bool LayerDecorateHomeItemFound::init() {
    if (!openLayout(234, 50, "everyonebl_yip_wolf"))
        return false;
    setBackdropOpacity(200);
    const Rules::Pending waiting = Rules::pending();
    // Amount and double are copied here for display only. What is paid comes from the claim in
    // onButton.
    amount_ = waiting.foundAmount;
    bonus_ = waiting.foundBonus;
    panel_ = findSlot(root(), kPanelSlot);
    engine::Node* header = findSlot(panel_, 238);
    decorate::setTableText(decorate::languageTitle(header), 91);
    setLabelTextById(findSlot(header, 243), 645);
    pictureTimeline_ = showItemPicture(panel_);
    coinLabel_ = find(panel_, nameFromTable(247) + "/" + nameFromTable(248));
    setLabelText(coinLabel_, "0");
    badge_ = showIf(findSlot(panel_, 249), false);
    claim_ = wire(engine::findChild<engine::ui::Widget>(panel_, nameFromTable(250)), 1);
    if (claim_) {
        claim_->setEnabled(false);
        claim_->setScale(0);
        setLabelTextById(findSlot(claim_, 251), 144);
    }
    // The picture's animation, the sound and the first count start together, a quarter of a second
    // after opening.
    callAfterDelay(
        this,
        [this] {
            if (pictureTimeline_)
                pictureTimeline_->gotoFrameAndPlay(5, 165, true);
            playEffect("everyonebl_und_interpreter");
            countUp(0);
        },
        0.25f);
    return true;
}

// The tick number lives in a shared int because the scheduled function is called again and again
// and must carry on from its last value. The repeat count leaves out the first run, so kTicks - 1
// repeats give the 12 calls that showTick needs to reach its final branch.
void LayerDecorateHomeItemFound::countUp(int base) {
    setLabelText(coinLabel_, LocalText::formatThousands(base));
    auto tick = std::make_shared<int>(0);
    schedule([this, tick, base](float) { showTick(++*tick, base); }, kTickSeconds, kTicks - 1, kTickSeconds,
             "count_up");
}

// Ticks 1 to 11 show rolling figures, and tick 12 writes the exact sum and decides what follows:
// the double's second count or the claim button.
void LayerDecorateHomeItemFound::showTick(int tick, int base) {
    if (tick < kTicks) {
        // The share of the prize reached by this tick. The division is done in double, so an
        // amount that isn't a multiple of 12 doesn't lose its remainder before the multiplication.
        const int g = static_cast<int>(std::floor(static_cast<double>(amount_) / kTicks * tick));
        const int t = tick % 10;
        // Builds a figure whose lower digits change on each tick instead of showing the plain
        // share. For a prize of 1200 with base 0, tick 5 has g = 500 and t = 5, so 500 + 50 + 20 =
        // 570, plus 5 shows 575; tick 6 shows 686.
        setLabelText(coinLabel_,
                     LocalText::formatThousands(t + (g / 100 * 100 + t * 10 + 20) / 10 * 10 + base));
        if (tick == kParticleTick && coinLabel_)
            addParticle(coinLabel_, "loop/declarative/pool/surf_africa.plist",
                        {coinLabel_->getContentSize().width / 2, 38}, {0.5f, 0.5f}, 1.8f);
        return;
    }
    // The rolling figures are only approximate, so the last tick has to write the true total.
    setLabelText(coinLabel_, LocalText::formatThousands(base + amount_));
    // The flag is cleared before the double runs. The second count therefore ends at the claim
    // button; with the flag still set it would start the double again. A prize of 500 counts 0 to
    // 500, then 500 to 1000.
    if (bonus_) {
        bonus_ = false;
        runDouble();
        return;
    }
    if (claim_) {
        claim_->setEnabled(true);
        claim_->runAction(engine::ScaleTo::create(0.3f, 1));
    }
}

// Shows the badge, drops it with a jump, plays an effect where it lands and then counts on from
// amount_. The steps add up to about 2.95 s before the second count starts. Without a badge the
// second count starts at once, so the claim button is still reached.
void LayerDecorateHomeItemFound::runDouble() {
    if (!badge_) {
        countUp(amount_);
        return;
    }
    badge_->setScale(0.1f);
    badge_->setVisible(false);
    // The sequence's callbacks use the popup's members, so each holds a reference that keeps the
    // popup alive until the sequence is released.
    engine::RefPtr<LayerDecorateHomeItemFound> self(this);
    badge_->runAction(engine::Sequence::create(
        {engine::DelayTime::create(0.5f),
         engine::CallFunc::create([] { playEffect("everyonebl_hea_online"); }), engine::Show::create(),
         engine::ScaleTo::create(0.23333333f, 1.1f), engine::DelayTime::create(0.1f),
         engine::ScaleTo::create(0.16666667f, 1), engine::DelayTime::create(0.8333333f),
         engine::JumpTo::create(0.75f, {23, -120}, 120, 1), engine::CallFunc::create([self] {
             playLayoutEffectOnce(self->panel_, nameFromTable(252), self->badge_->getPosition(), 60, 0);
         }),
         engine::DelayTime::create(0.11666667f), engine::Hide::create(), engine::DelayTime::create(0.25f),
         engine::CallFunc::create([self] {
             playEffect("everyonebl_und_interpreter");
             self->countUp(self->amount_);
         })}));
}

// The button is disabled before anything else, so a second tap can't claim again while the coins
// fly. The chain goes on even when the claim paid nothing; only the coin flight is left out.
void LayerDecorateHomeItemFound::onButton(engine::ui::Widget* widget, int) {
    playEffect(kSoundButton);
    widget->setEnabled(false);
    // Paid in the tap; the coins only fly.
    const int paid = Rules::claimFoundPrize();
    if (engine::Node* parent = getParent(); parent && paid > 0)
        CoinCounter::showPaidCoinsEffect(parent, {640 + decorate::wideShift(), 252}, kRewardTarget, paid);
    callAfterDelay(
        this,
        [this] {
            // Hides the popup 0.1 s before the 0.5 s close ends and the item flight opens.
            callAfterDelay(
                this, [this] { setVisible(false); }, 0.4f);
            closeThen(this, 180, 204, 0.5f,
                      [](engine::Node* parent) { LayerDecorateHomeItemFly::open(parent); });
        },
        1);
}

// Item flight -----------------------------------------------------------------------------------------

engine::Node* LayerDecorateHomeItemFly::open(engine::Node* parent) {
    return addNamedPopup(parent, nameFromTable(kNameSlot), [] { return create(); });
}

// Works without a tap: the picture waits, jumps to the target while shrinking, and then the build
// screen takes this popup's place.
bool LayerDecorateHomeItemFly::init() {
    if (!openLayout(255, 25, "everyonebl_imp_pennypence"))
        return false;
    setBackdropOpacity(200);
    engine::Node* panel = findSlot(root(), kPanelSlot);
    engine::Timeline* timeline = showItemPicture(panel);
    engine::Node* picture = findSlot(panel, 244);
    const engine::Vec2 target(527.85f + decorate::wideShift(), -270.38f);
    // The flight runs at 600 units per second whatever the distance, so 900 units take 1.5 s.
    // Without a picture the time is 0 and only the fixed waits remain.
    const float seconds = picture ? picture->getPosition().distance(target) / 600 : 0;
    if (picture)
        picture->runAction(engine::Sequence::create(
            {engine::DelayTime::create(1.9166666f),
             engine::CallFunc::create([] { playEffect("everyonebl_ebc_theatre"); }),
             engine::Spawn::create(
                 {engine::JumpTo::create(seconds, target, 120, 1), engine::ScaleTo::create(seconds, 0.35f)}),
             engine::CallFunc::create([] { playEffect("everyonebl_shy_menu"); }), engine::Hide::create()}));
    callAfterDelay(
        this,
        [timeline] {
            if (timeline)
                timeline->gotoFrameAndPlay(5, 165, true);
        },
        0.41666666f);
    // The item was marked found when it was uncovered: the build screen places it.
    callAfterDelay(
        this,
        [this] {
            // Removing the popup may drop its last reference while this function still runs, so
            // one is held here. The build screen is opened first because getParent() gives null
            // after the removal.
            engine::RefPtr<LayerDecorateHomeItemFly> keep(this);
            openBuildScreen(getParent(), State::roomIndex());
            removeFromParent();
        },
        0.41666666f + seconds + 1.5f);
    // The hand-over delay matches the picture's sequence: 0.4167 + 1.5 equals its 1.9167 s wait,
    // and both add the flight time. Changing one without the other would cut the flight short or
    // leave a pause.
    return true;
}

// Chapter reward --------------------------------------------------------------------------------------

engine::Node* LayerDecorateHomeChapterReward::open(engine::Node* parent) {
    if (Rules::pending().chapterRoom < 0)
        return nullptr;
    return addNamedPopup(parent, nameFromTable(kNameSlot), [] { return create(); });
}

// Room and chapter are checked again here, since both index the reward table below.
bool LayerDecorateHomeChapterReward::init() {
    const Rules::Pending waiting = Rules::pending();
    if (waiting.chapterRoom < 0 || waiting.chapter < 0 || waiting.chapter >= State::kChapterEntries)
        return false;
    room_ = waiting.chapterRoom;
    chapter_ = waiting.chapter;
    // Cleared on each opening, so a mark left by an earlier claim isn't taken for this one.
    bCongratsWin = false;
    if (!openLayout(312, 20, "everyonebl_har_price"))
        return false;
    setBackdropOpacity(200);
    engine::Node* panel = findSlot(root(), kPanelSlot);
    engine::Node* header = findSlot(panel, 238);
    setLabelTextById(findSlot(header, 71), 646);
    // The next chapter, unless this was the room's last.
    const int next = chapter_ + 1;
    engine::Node* upNext = findSlot(header, 72);
    // Chapters count from 0 but are shown from 1: after chapter 2 the next is 3 and the label says
    // 4. On a room's last chapter the label is hidden.
    setLabelText(upNext, localString(647) + " " + std::to_string(next + 1));
    showIf(upNext, !State::isLastChapter(room_, chapter_));
    decorate::setTableText(decorate::languageTitle(findSlot(header, 321)), 91);
    cells_ = findSlot(panel, 326);
    const auto& rewards =
        State::chapterRewardItems[static_cast<std::size_t>(room_)][static_cast<std::size_t>(chapter_)];
    // Reward cells are named from 1, so reward i belongs to cell i + 1; onButton uses the same
    // rule to find where each icon starts.
    for (std::size_t i = 0; i < rewards.size(); ++i)
        decorate::addRewardIcon(find(cells_, named(116, static_cast<int>(i) + 1)), rewards[i], 18, false,
                                1.2f, 1);
    auto* claim = wire(engine::findChild<engine::ui::Widget>(panel, nameFromTable(250)), 0);
    if (claim) {
        claim->setEnabled(false);
        setLabelTextById(findSlot(claim, 251), 144);
        // The button takes no tap during the first third of a second.
        callAfterDelay(
            this, [claim] { claim->setEnabled(true); }, 1.0f / 3);
    }
    return true;
}

// Uses room_ and chapter_ from init, because by the time the icons fly the claim has been cleared
// and, after a last chapter, the next room has already started. If nothing was claimed no icon
// flies, but the popup still closes and the chain goes on.
void LayerDecorateHomeChapterReward::onButton(engine::ui::Widget* widget, int) {
    widget->setEnabled(false);
    // Paid in the tap, the next room started after a room's last chapter; the icons only fly.
    const Rules::ChapterClaim claim = Rules::claimChapterReward();
    engine::Node* host = getParent();
    const auto& rewards =
        State::chapterRewardItems[static_cast<std::size_t>(room_)][static_cast<std::size_t>(chapter_)];
    for (std::size_t i = 0; claim.claimed && i < rewards.size(); ++i) {
        engine::Node* cell = find(cells_, named(116, static_cast<int>(i) + 1));
        const ShownReward reward = rewards[i];
        // The start point is measured now, while the cell still exists; the delayed flight then
        // needs only the host.
        const engine::Vec2 from = decorate::worldCentre(cell);
        callAfterDelay(
            host,
            [host, reward, from] {
                // The icon shows what the reward was paid as, which may differ from the reward
                // displayed; nothing flies for an empty item or a zero count.
                const ShownReward paid = Rules::paidAs(reward);
                if (paid.item != GameItem::None && paid.count > 0)
                    flyGrantedReward(host, paid.item, paid.count, from,
                                     host->convertToWorldSpace(kChapterFlightTarget), 0.6f);
            },
            kChapterFlightStep * static_cast<float>(i));
    }
    const int room = room_;
    const bool last = State::isLastChapter(room_, chapter_);
    callAfterDelay(
        this,
        [this, room, last] {
            // The room is passed on by value: after a last chapter the current room is no longer
            // the one just finished, so the next popups can't ask State for it.
            closeThen(this, 80, 100, 1.0f / 3, [room, last](engine::Node* parent) {
                if (last) {
                    LayerDecorateHomeRoomDone::open(parent, room);
                    return;
                }
                // Set ahead of the open call, so the chapters can already read it while they are
                // being built.
                bCongratsWin = true;
                LayerDecorateHomeChapters::open(parent);
            });
        },
        1.8000001f);
}

// Room done -------------------------------------------------------------------------------------------

engine::Node* LayerDecorateHomeRoomDone::open(engine::Node* parent, int room) {
    return addNamedPopup(parent, nameFromTable(kNameSlot), [room] { return create(room); });
}

bool LayerDecorateHomeRoomDone::init(int room) {
    // Any value other than 1 counts as room 0, which keeps room_ to the two backgrounds handled
    // below.
    room_ = room == 1 ? 1 : 0;
    if (!openLayout(361, 20, "everyonebl_sys_all"))
        return false;
    setBackdropOpacity(200);
    engine::Node* panel = find(root(), nameFromTable(3) + "/" + nameFromTable(4));
    showIf(find(panel, "bg_1"), room_ == 0);
    showIf(find(panel, "bg_2"), room_ == 1);
    decorate::setTableText(decorate::languageTitle(panel), 92);
    setLabelTextById(findSlot(panel, 243), kRoomFoundId);
    auto* button = wire(engine::findChild<engine::ui::Widget>(panel, nameFromTable(13)), 0);
    setLabelTextById(find(button, "Text"), 48);
    return true;
}

void LayerDecorateHomeRoomDone::onButton(engine::ui::Widget* widget, int) {
    widget->setEnabled(false);
    const int room = room_;
    closeThen(this, 80, 100, 0.26666668f,
              [room](engine::Node* parent) { LayerDecorateHomeRoomReward::open(parent, room); });
}

// Room reward -----------------------------------------------------------------------------------------

engine::Node* LayerDecorateHomeRoomReward::open(engine::Node* parent, int room) {
    return addNamedPopup(parent, nameFromTable(kNameSlot), [room] { return create(room); });
}

bool LayerDecorateHomeRoomReward::init(int room) {
    // Limited to 0 or 1 because room_ indexes the top reward table here and in onButton.
    room_ = room == 1 ? 1 : 0;
    if (!openLayout(371, 20, "everyonebl_ass_berry"))
        return false;
    setBackdropOpacity(200);
    engine::Node* panel = find(root(), nameFromTable(3) + "/" + nameFromTable(4));
    decorate::setTableText(decorate::languageTitle(panel), 91);
    setLabelTextById(findSlot(panel, 243), kRoomFoundId);
    auto* button = wire(engine::findChild<engine::ui::Widget>(panel, nameFromTable(13)), 0);
    setLabelTextById(find(button, "Text"), 144);
    cells_ = findSlot(panel, 112);
    const auto& rewards = State::topRewardItems[static_cast<std::size_t>(room_)];
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        engine::Node* icon = decorate::addRewardIcon(find(cells_, named(117, static_cast<int>(i) + 1)),
                                                     rewards[i], 15, false, i == 0 ? 0.52f : 0.6f, 1.2f);
        // The first reward is the coins: its count goes to a separate label with thousands
        // separators, so the icon's own text is hidden.
        if (i == 0) {
            showIf(find(icon, "Text"), false);
            setLabelText(findSlot(cells_, 118),
                         LocalText::formatThousandsText(std::to_string(rewards[i].count)));
        }
    }
    return true;
}

// The first reward flies as coins through the coin counter, the others as icons from their cells
// at 0.2 s, 0.4 s and so on. A negative claim result means nothing was paid, and then nothing
// flies, but the popup still closes after 1.6 s.
void LayerDecorateHomeRoomReward::onButton(engine::ui::Widget* widget, int) {
    widget->setEnabled(false);
    // Paid in the tap; the rewards only fly.
    const bool paid = Rules::claimRoomReward() >= 0;
    engine::Node* host = getParent();
    const auto& rewards = State::topRewardItems[static_cast<std::size_t>(room_)];
    if (paid && host) {
        CoinCounter::showPaidCoinsEffect(host, {520 + decorate::wideShift(), 315}, kRewardTarget,
                                         rewards[0].count);
        for (std::size_t i = 1; i < rewards.size(); ++i) {
            engine::Node* cell = find(cells_, named(117, static_cast<int>(i) + 1));
            const ShownReward reward = rewards[i];
            const engine::Vec2 from = decorate::worldCentre(cell);
            callAfterDelay(
                host,
                [host, reward, from] {
                    flyGrantedReward(host, reward.item, reward.count, from,
                                     host->convertToWorldSpace(kRewardTarget), 0.6f);
                },
                0.2f * static_cast<float>(i));
        }
    }
    const int room = room_;
    callAfterDelay(
        this,
        [this, room] {
            closeThen(this, 80, 100, 1.0f / 3, [room](engine::Node* parent) {
                // After room 1 the cycle is finished and its popup opens. After room 0 the chain
                // returns to the keting build screen, if it is still on the parent, to unlock its
                // switch.
                if (room == 1) {
                    LayerDecorateHomeCycleDone::open(parent);
                    return;
                }
                if (auto* keting = decorate::childOf<LayerDecorateHomeBuildKeting>(
                        parent, LayerDecorateHomeBuildKeting::kNameSlot))
                    keting->showRoomComplete();
            });
        },
        1.6f);
}

// Cycle done ------------------------------------------------------------------------------------------

engine::Node* LayerDecorateHomeCycleDone::open(engine::Node* parent) {
    return addNamedPopup(parent, nameFromTable(kNameSlot), [] { return create(); });
}

bool LayerDecorateHomeCycleDone::init() {
    if (!openLayout(385, 20))
        return false;
    setBackdropOpacity(200);
    engine::Node* panel = find(root(), nameFromTable(3) + "/" + nameFromTable(4));
    decorate::setTableText(findSlot(panel, 30), 93);
    setLabelTextByIdWrapped(findSlot(panel, 243), 652, 2);
    auto* button = wire(engine::findChild<engine::ui::Widget>(panel, nameFromTable(13)), 0);
    setLabelTextById(find(button, "Text"), 48);
    return true;
}

// The last step of the chain: once this popup has closed, the canting build screen is closed too,
// if it is still open on the parent.
void LayerDecorateHomeCycleDone::onButton(engine::ui::Widget* widget, int) {
    widget->setEnabled(false);
    closeThen(this, 80, 100, 1.0f / 3, [](engine::Node* parent) {
        if (auto* canting = decorate::childOf<LayerDecorateHomeBuildCanting>(
                parent, LayerDecorateHomeBuildCanting::kNameSlot))
            canting->closeToBoard();
    });
}
