/*
 * Runs the egg smash popups: the reward with its boxes, the notice of a new board, the help and
 * the level-won panel. The reward popup copies the smash result, shows it, and on the button
 * either flies a plain reward off or first opens the boxes. Its timed sequences then call the
 * board's onRewardCollected and remove the popup. Popups and board are siblings under one parent,
 * and eggSmashBoardBeside finds the board by name, so a popup must still be attached when it
 * looks. The effects run on that parent, which lets them outlive the popup.
 */
#include "chance/egg/EggSmashPopups.h"

#include <string>

#include "app/LabelText.h"
#include "app/LayoutGeometry.h"
#include "app/NameTable.h"
#include "app/Popup.h"
#include "app/UiUtilities.h"
#include "chance/ChanceScreens.h"
#include "chance/egg/LayerEggSmash.h"
#include "engine/Actions.h"
#include "events/EventTicketCounter.h"
#include "play/CoinCounter.h"
#include "play/RewardIcons.h"
#include "store/GrantedRewardFlight.h"

using namespace chance;

namespace {
using State = EggSmashState;

constexpr int kBoxesLayoutSlot = 2582;
constexpr int kNoticeLayoutSlot = 2673;
constexpr int kHelpLayoutSlot = 2663;
constexpr int kPanelLayoutSlot = 2611;
constexpr int kGroupSlot = 3;
constexpr int kPopupSlot = 4;
constexpr int kOrdinaryPanelSlot = 2586;
constexpr int kLastPanelSlot = 2587;
constexpr int kCollectSlot = 13;
constexpr int kCloseSlot = 12;
constexpr int kCaptionSlot = 30;
constexpr int kLastCaptionGroupSlot = 879;
constexpr int kLastNoteSlot = 243;
constexpr int kAnchorSlot = 2593;
constexpr int kTwoBoxPanelSlot = 2594;
constexpr int kThreeBoxPanelSlot = 2595;
constexpr int kTwoBoxNodeSlot = 2597;
constexpr int kTwoBoxTimeline = 2599;
constexpr int kThreeBoxNodeSlot = 2604;
constexpr int kThreeBoxTimeline = 2606;
constexpr int kBoxSlot = 508;
constexpr int kBoxEffectHolderSlot = 1373;
constexpr int kBoxEffectSlot = 2176;
constexpr int kNoticeTitleSlot = 6;
constexpr int kNoticeNoteSlot = 1084;
constexpr int kPanelGroupSlot = 153;

constexpr int kCollectId = 3;
constexpr int kOrdinaryCaptionId = 678;
constexpr int kLastCaptionId = 679;
constexpr int kLastNoteId = 680;
constexpr int kNoticeTitleId = 684;
constexpr int kNoticeNoteId = 685;
constexpr int kPanelTitleId = 669;
constexpr int kRewardTag = 101;

constexpr float kCoinsShowSeconds = 1.5f;
constexpr float kItemShowSeconds = 1.0f;
constexpr float kBoxesAfter = 0.5833f;
constexpr float kContentsAfter = 1.0f / 3;
// Used twice: as the wait before the contents fly off and as the lifetime of the icons in the
// boxes, so each icon goes as its flight starts.
constexpr float kContentsShown = 2.0f;
constexpr float kAfterFlights = 1.0f;
constexpr float kStep = 0.1f;

// Box rewards are opened on screen and their contents granted to view one by one; other items fly
// off directly.
bool isBoxReward(int item) {
    return item == State::kTwoBoxes || item == State::kLastRewardBoxes;
}
}  // namespace

void openEggSmashHelp(engine::Node* parent) {
    addNamedPopup(parent, LayerEggSmashHelp::kName, [] { return LayerEggSmashHelp::create(); });
}

void openEggSmashRewardBoxes(engine::Node* parent, const EggSmashState::Smash& smash) {
    // The factory holds a reference to the caller's smash, which must therefore live until the
    // factory has run. After that the popup works on its own copy.
    addNamedPopup(parent, nameFromTable(LayerEggSmashRewardBoxes::kNameSlot),
                  [&smash] { return LayerEggSmashRewardBoxes::create(smash); });
}

// Gives null when the popup is null or detached, when no sibling has the board's name, or when
// that sibling is of another type. Callers test the result, as the board may be gone by the time a
// delayed step runs.
LayerEggSmash* eggSmashBoardBeside(engine::Node* popup) {
    engine::Node* parent = popup ? popup->getParent() : nullptr;
    return parent
               ? dynamic_cast<LayerEggSmash*>(parent->getChildByName(nameFromTable(LayerEggSmash::kNameSlot)))
               : nullptr;
}

// The reward popup -------------------------------------------------------------------------------

bool LayerEggSmashRewardBoxes::init(const EggSmashState::Smash& smash) {
    if (!openLayout(kBoxesLayoutSlot, 40))
        return false;
    // Copied because the button handler and the delayed steps read it long after init has
    // returned.
    smash_ = smash;
    group_ = slotChild(root(), {kGroupSlot});
    // The reward code picks the panel, while the item picks the number of boxes in openBoxes. The
    // two tests are separate.
    const bool last = smash_.code == State::kLastRewardCode;
    engine::Node* ordinary = showIf(slotChild(group_, {kOrdinaryPanelSlot}), !last);
    engine::Node* lastPanel = showIf(slotChild(group_, {kLastPanelSlot}), last);
    engine::Node* panel = last ? lastPanel : ordinary;
    auto* collect = wire(slotChild<engine::ui::Widget>(panel, {kCollectSlot}), 0);
    setLabelTextById(engine::findChild<engine::Node>(collect, "Text"), kCollectId);
    if (last) {
        setLabelTextById(slotChild(panel, {kLastCaptionGroupSlot, kCaptionSlot}), kLastCaptionId);
        setLabelTextByIdWrapped(slotChild(panel, {kLastNoteSlot}), kLastNoteId, 2);
    } else {
        setLabelTextById(slotChild(panel, {kCaptionSlot}), kOrdinaryCaptionId);
    }
    anchor_ = slotChild(panel, {kAnchorSlot});
    const bool boxes = isBoxReward(smash_.reward.item);
    // Without an anchor no icon is made, and showReward then uses a fixed starting point for its
    // flight.
    engine::Node* node = anchor_ ? RewardIcons::createRewardNode(static_cast<GameItem>(smash_.reward.item),
                                                                 smash_.reward.count, 15, !boxes, false, 1)
                                 : nullptr;
    if (node) {
        // Rewards other than boxes sit 10 units higher. The anchor itself is moved, so the flight
        // that starts from it follows.
        if (!boxes)
            anchor_->setPositionY(anchor_->getPositionY() + 10);
        node->setScale(1.3f);
        // The tag lets openBoxes find this icon again and hide it once the boxes appear.
        anchor_->addChild(node, 0, kRewardTag);
    }
    // Both box panels start hidden; openBoxes shows the one that fits the reward.
    showIf(slotChild(group_, {kTwoBoxPanelSlot}), false);
    showIf(slotChild(group_, {kThreeBoxPanelSlot}), false);
    return true;
}

void LayerEggSmashRewardBoxes::onButton(engine::ui::Widget* widget, int) {
    // Disabled at once, because a second touch would start another sequence and show the reward
    // twice.
    widget->setEnabled(false);
    if (isBoxReward(smash_.reward.item)) {
        openBoxes();
        return;
    }
    showReward();
}

void LayerEggSmashRewardBoxes::showReward() {
    // The effects are hosted by the parent, since this popup hides and removes itself while they
    // may still be running.
    engine::Node* host = getParent();
    const GameItem item = static_cast<GameItem>(smash_.reward.item);
    if (item == GameItem::Coins) {
        // Coins start from a fixed point, shifted to the right on wide layouts, and not from the
        // icon. Their target is converted into the host's space because the counter's position
        // belongs to another one.
        const engine::Vec2 from{isWideLayout() ? 720.0f : 640.0f, 335};
        const engine::Vec2 to = host->convertToNodeSpace(CoinCounter::endPos()) + engine::Vec2(0, -71);
        CoinCounter::showPaidCoinsEffect(host, from, to, smash_.reward.count);
        handBack(kCoinsShowSeconds);
        return;
    }
    // Other items start where the icon stands, in world coordinates, or at a fixed point without
    // an anchor.
    const engine::Vec2 from = anchor_ ? anchor_->convertToWorldSpace({}) : engine::Vec2{640, 335};
    flyGrantedReward(host, item, smash_.reward.count, from, 0.6f);
    handBack(kItemShowSeconds);
}

// Closes after `hideAfter` seconds and gives the board its touches back.
void LayerEggSmashRewardBoxes::handBack(float hideAfter) {
    // The order matters: the popup plays its closing frames, hides, and then informs the board
    // while still attached, because the lookup goes through getParent. RemoveSelf has to stay
    // last, as it ends the popup's own actions.
    runAction(
        engine::Sequence::create({engine::DelayTime::create(hideAfter), engine::CallFunc::create([this] {
                                      playEffect(kSoundPopupClose);
                                      playFrames(timeline(), 180, 200);
                                  }),
                                  engine::DelayTime::create(kPopupCloseSeconds), engine::Hide::create(),
                                  engine::DelayTime::create(kStep), engine::CallFunc::create([this] {
                                      if (LayerEggSmash* board = eggSmashBoardBeside(this))
                                          board->onRewardCollected();
                                  }),
                                  engine::DelayTime::create(kStep), engine::RemoveSelf::create()}));
}

void LayerEggSmashRewardBoxes::openBoxes() {
    // The item for the last reward opens three boxes; the other box item opens two.
    const bool three = smash_.reward.item == State::kLastRewardBoxes;
    engine::Node* boxPanel = slotChild(group_, {three ? kThreeBoxPanelSlot : kTwoBoxPanelSlot});
    engine::Node* box = slotChild(boxPanel, {three ? kThreeBoxNodeSlot : kTwoBoxNodeSlot});
    // The boxes stand at frame 0 for now. Their timeline starts in the sequence below, after the
    // panel's change has had time to play.
    boxTimeline_ = standTimeline(box, three ? kThreeBoxTimeline : kTwoBoxTimeline, 0);
    playFrames(timeline(), 60, 78);
    const bool notice = smash_.boardDone;
    // Counted from the touch, the boxes appear after about 0.58 s, their contents at 0.92 s, the
    // flights start at 2.92 s and the popup hides at 3.92 s. The board is told 0.1 s later, and
    // the popup is removed after another 0.1 s.
    runAction(engine::Sequence::create(
        {engine::DelayTime::create(kBoxesAfter), engine::CallFunc::create([this, boxPanel] {
             playFrames(boxTimeline_, 72, 150);
             showIf(boxPanel, true);
             // The box icon gives way to the opened boxes, so the reward isn't seen twice.
             if (anchor_)
                 showIf(anchor_->getChildByTag(kRewardTag), false);
         }),
         engine::DelayTime::create(kContentsAfter),
         engine::CallFunc::create([this, boxPanel] { showBoxContents(boxPanel); }),
         engine::DelayTime::create(kContentsShown),
         engine::CallFunc::create([this, boxPanel] { flyBoxContents(boxPanel); }),
         engine::DelayTime::create(kAfterFlights), engine::CallFunc::create([this, notice] {
             // The notice is added to the parent before this popup hides, so it stays when this
             // one is removed.
             if (notice)
                 addNamedPopup(getParent(), LayerEggSmashMysteryEggs::kName,
                               [] { return LayerEggSmashMysteryEggs::create(); });
             standAt(boxTimeline_, 200);
         }),
         engine::Hide::create(), engine::DelayTime::create(kStep), engine::CallFunc::create([this] {
             if (LayerEggSmash* board = eggSmashBoardBeside(this))
                 board->onRewardCollected();
         }),
         engine::DelayTime::create(kStep), engine::RemoveSelf::create()}));
}

void LayerEggSmashRewardBoxes::showBoxContents(engine::Node* boxPanel) {
    // Contents are counted from 0 but the layout's boxes from 1, so boxes[0] belongs to the child
    // whose name ends in 1.
    for (std::size_t i = 0; i < smash_.boxes.size(); ++i) {
        engine::Node* box =
            engine::findChild<engine::Node>(boxPanel, numberedName(kBoxSlot, static_cast<int>(i) + 1));
        const State::Reward& content = smash_.boxes[i];
        engine::Node* node = box ? RewardIcons::createRewardNode(static_cast<GameItem>(content.item),
                                                                 content.count, 8, true, false, 1)
                                 : nullptr;
        // A missing box or icon skips this picture alone; flyBoxContents still flies that content.
        if (!node)
            continue;
        box->addChild(node);
        removeNodeAfter(node, kContentsShown);
    }
    playEffect("everyonebl_sax_default");
    playLayoutEffectOnce(slotChild(boxPanel, {kBoxEffectHolderSlot}), nameFromTable(kBoxEffectSlot), {}, 0,
                         kContentsShown);
    playFrames(timeline(), 90, 125);
}

void LayerEggSmashRewardBoxes::flyBoxContents(engine::Node* boxPanel) {
    for (std::size_t i = 0; i < smash_.boxes.size(); ++i) {
        engine::Node* box =
            engine::findChild<engine::Node>(boxPanel, numberedName(kBoxSlot, static_cast<int>(i) + 1));
        // A box that isn't in the layout gets a fixed starting point, so its content is still
        // flown to the player.
        const engine::Vec2 from = box ? box->convertToWorldSpace({}) : engine::Vec2{640, 360};
        flyGrantedReward(getParent(), static_cast<GameItem>(smash_.boxes[i].item), smash_.boxes[i].count,
                         from, 0.6f);
    }
}

// The new-board notice --------------------------------------------------------------------------------

bool LayerEggSmashMysteryEggs::init() {
    if (!openLayout(kNoticeLayoutSlot, 20))
        return false;
    engine::Node* popup = slotChild(root(), {kGroupSlot, kPopupSlot});
    setLabelTextById(engine::findChild<engine::Node>(slotChild(popup, {kNoticeTitleSlot}), "Text"),
                     kNoticeTitleId);
    // The confirm and close buttons are both wired with tag 0, and onButton ignores its arguments,
    // so either one leads on to the next board.
    auto* ok = wire(slotChild<engine::ui::Widget>(popup, {kCollectSlot}), 0);
    setLabelTextById(engine::findChild<engine::Node>(ok, "Text"), kCollectId);
    wire(slotChild<engine::ui::Widget>(popup, {kCloseSlot}), 0);
    setLabelTextByIdWrapped(slotChild(popup, {kNoticeNoteSlot}), kNoticeNoteId, 3);
    return true;
}

void LayerEggSmashMysteryEggs::onButton(engine::ui::Widget*, int) {
    // The delay is given to the board and not to this popup, which is closing. The wait of
    // kPopupCloseSeconds lets the notice go before the next board appears. Without a board the
    // notice just closes.
    if (LayerEggSmash* board = eggSmashBoardBeside(this)) {
        LayerEggSmash* keep = board;
        callAfterDelay(
            board, [keep] { keep->showNextBoard(); }, kPopupCloseSeconds);
    }
    closeWith(80, 100, false);
}

// Help --------------------------------------------------------------------------------------------------

bool LayerEggSmashHelp::init() {
    if (!openLayout(kHelpLayoutSlot, 108))
        return false;
    setBackdropOpacity(200);
    engine::Node* group = slotChild(root(), {kGroupSlot});
    wire(slotChild<engine::ui::Widget>(group, {kCloseSlot}), 0);
    // Each pair holds the layout slot of a note and the id of its text.
    const int notes[][2] = {{71, 681}, {72, 682}, {73, 683}};
    for (const auto& note : notes)
        setLabelTextByIdWrapped(slotChild(group, {note[0]}), note[1], 2);
    // The label gets its text in each language, and showTitleByLanguage then decides whether it or
    // the picture is seen.
    engine::Node* label = slotChild(group, {kCaptionSlot});
    setLabelTextById(label, 503);
    showTitleByLanguage(slotChild(group, {kNoticeTitleSlot}), label);
    return true;
}

void LayerEggSmashHelp::onButton(engine::ui::Widget*, int) {
    closeWith(120, 140, false);
}

// The level-won panel -------------------------------------------------------------------------------------

bool LayerEggSmashWinProgress::init() {
    // Paths to the panel's parts, all below the same group.
    const Parts parts{slotPath({kPanelGroupSlot, 88}), slotPath({kPanelGroupSlot, 84}),
                      slotPath({kPanelGroupSlot, 86}), slotPath({kPanelGroupSlot, 91, 92})};
    // The title and the credit come after this test, so a panel whose layout fails leaves the
    // level's tickets untaken.
    if (!initPanel(nameFromTable(kPanelLayoutSlot), 275, parts))
        return false;
    setLabelTextById(slotChild(root(), {kPanelGroupSlot, 82}), kPanelTitleId);
    // The level's tickets are taken as the argument is evaluated, before creditAndShow begins.
    // Progress is passed as a callable, not a value, so it can be read again once the tickets have
    // been added.
    creditAndShow(
        NodeEggSmashTicket::takeCount(), [](int hammers) { State::addTickets(hammers); },
        [] {
            return PanelProgress{State::playsAffordable(), State::canAffordSmash()};
        });
    return true;
}
