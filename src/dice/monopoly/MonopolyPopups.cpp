/*
 * Builds and runs the popups that stand over the monopoly board: a random reward, a box to open, a
 * building reward, the completion prize and the level-won panel. The board's popups draw their
 * contents from MonopolyState, and a press changes that state first and animates afterwards.
 * Reward flights and delayed steps that must outlast a popup run on its parent, not on the popup.
 * Those popups end in closeToBoard, which plays the closing and then calls the board's afterPopup.
 * The random reward has no button and closes by itself, while the level-won panel leaves crediting
 * and display to its base class.
 */
#include "dice/monopoly/MonopolyPopups.h"

#include <string>

#include "app/LabelText.h"
#include "app/LayerMessageBox.h"
#include "app/LayoutGeometry.h"
#include "app/LocalText.h"
#include "app/NameTable.h"
#include "dice/monopoly/LayerMonopolyBoard.h"
#include "dice/monopoly/MonopolyState.h"
#include "engine/Actions.h"
#include "engine/LayoutLoader.h"
#include "engine/Timeline.h"
#include "engine/ui/Text.h"
#include "play/CoinCounter.h"
#include "play/HudItem.h"
#include "play/RewardIcons.h"
#include "store/GrantedRewardFlight.h"

namespace {
using State = MonopolyState;

// The slots are positions in the name table. Node names are looked up with nameFromTable, while
// openLayout takes the slot number itself.
constexpr int kRandRewardSlot = 1465;
constexpr int kBoxSlot = 1517;
constexpr int kItemsSlot = 1508;
constexpr int kCompleteSlot = 1477;
constexpr int kWinSlot = 1488;
constexpr int kPanelSlot = 1078;
constexpr int kCaptionSlot = 243;
constexpr int kAmountSlot = 10;
constexpr int kOpenedSlot = 1522;
constexpr int kCollectSlot = 1513;
constexpr int kPrizeGroupSlot = 1383;
constexpr int kPrizeSlot = 1384;
constexpr int kPrizeCollectSlot = 1385;
constexpr int kHolderSlot = 326;
constexpr int kWinGroupSlot = 635;
constexpr int kTitleArtSlot = 1386;
constexpr int kTitleTextSlot = 1122;
constexpr int kTurningLightSlot = 1512;
// These frames are the completion's own closing range. They span 22 frames, which at 60 frames a
// second is the 0.36667 s of kPopupGone, so change the two together.
constexpr int kCompleteCloseFrom = 262;
constexpr int kCompleteCloseTo = 284;
constexpr float kTurnSeconds = 3;
constexpr float kItemIconScale = 1.3f;
constexpr int kCompleteTitleId = 312;

// This is the base of a run of three texts: the outcome is added to it, giving 306, 307 or 308. An
// outcome of 3 would already show 309, the building reward's text.
constexpr int kCaptionId = 306;
constexpr int kBoxCaptionId = 311;
constexpr int kCollectId = 310;
constexpr int kItemsTitleId = 721;
constexpr int kItemsTextId = 309;
constexpr int kPrizeCollectId = 248;
constexpr int kPrizeNoteId = 720;
constexpr int kMessageTitleId = 303;
constexpr int kMessageId = 305;
// The level-won row is titled with the board's name.
constexpr int kWinTitleId = 299;
constexpr int kMessageButtonId = 302;

// An opened box bursts; the completion's prize sparkles while the popup lasts.
constexpr const char* kBoxParticles[] = {"frustrated/everyonebl_sid_arm.plist",
                                         "frustrated/everyonebl_sec_modeling.plist",
                                         "frustrated/everyonebl_sto_boolean.plist"};
const engine::Vec2 kBoxParticleAt{119, 63};
constexpr const char* kPrizeParticle = "frustrated/everyonebl_moi_you.plist";
const engine::Vec2 kPrizeParticleAt{160, -70};

// Indexed by box number, so it needs at least State::kBoxes entries.
constexpr int kBoxLayoutSlots[] = {1524, 1526, 1528, 1530};
constexpr const char* kBoxLayoutName = "box";
constexpr int kBoxRewardSlot = 507;
constexpr float kBoxIconScale = 1.15f;
constexpr float kBoxFirstAt = 0.2f;
constexpr float kBoxEachAfter = 0.2f;
constexpr float kBoxSoundAfter = 0.5f;
constexpr int kBoxArrivedAt = 85;
constexpr int kBoxOpenedFrom = 200;
constexpr int kBoxOpenedTo = 240;
constexpr int kCollectInFrom = 35;
constexpr int kCollectInTo = 75;
constexpr float kIconGroupWaits = 1;
constexpr float kIconGroupFlies = 0.8f;
// This is a scale, not a time: the picture reaches the counter at half size.
constexpr float kIconGroupLands = 0.5f;
// Has to outlast the picture's flight, which ends 1 + 0.8 = 1.8 s after opening, because the
// picture belongs to the popup and would go with it.
constexpr float kRandRewardShown = 2.3f;
// Counted from the collect press. Flights start 0.3 s apart, so the third starts at 0.6 s and has
// 1.3 s before the popup begins to close.
constexpr float kFlightsDone = 1.9f;
constexpr float kPopupGone = 0.36667f;
const engine::Vec2 kBoosterTarget{40, 600};

engine::Vec2 diceTarget() {
    return {isWideLayout() ? 1320.0f : 1160.0f, 110};
}

// The item's icon with its amount, at the middle of the holder.
void showIcon(engine::Node* holder, const State::Reward& reward, float scale) {
    // A missing holder and an icon that could not be made end the same way: nothing is added, and
    // the popup still opens.
    engine::Node* icon = holder ? RewardIcons::createItemIcon(reward.item, reward.count, 0, false) : nullptr;
    if (!icon)
        return;
    icon->setScale(scale);
    icon->setPosition({holder->getContentSize().width / 2, holder->getContentSize().height / 2});
    holder->addChild(icon);
}

std::string numbered(const std::string& name, int number) {
    return name + std::to_string(number);
}

// Only shows a reward on its way to the matching counter; it pays nothing. Dice and coins have
// targets of their own, and other items go to the booster target.
void fly(engine::Node* host, const State::Reward& reward, engine::Vec2 from, float delay) {
    if (!host || reward.item == GameItem::None)
        return;
    const engine::Vec2 to = reward.item == GameItem::MonopolyDice ? diceTarget()
                            : reward.item == GameItem::Coins      ? CoinCounter::endPos()
                                                                  : kBoosterTarget;
    engine::RefPtr<engine::Node> keep(host);
    // The wait runs on the host, not on the popup, so a flight still starts if the popup has gone
    // by then.
    host->runAction(engine::Sequence::create(
        {engine::DelayTime::create(delay), engine::CallFunc::create([keep, reward, from, to] {
             playEffect("everyonebl_str_lifetime");
             flyGrantedReward(keep.get(), reward.item, reward.count, from, to, 0.6f);
         })}));
}
}  // namespace

// Gives null when the popup has no parent or its parent is not the board, so callers have to
// check.
LayerMonopolyBoard* MonopolyBoardPopup::board() const {
    return dynamic_cast<LayerMonopolyBoard*>(getParent());
}

// Closes in two timed steps. The popup waits out the first delay and starts its closing frames;
// the board then waits kPopupGone plus 0.01 s before afterPopup, so the popup has finished first.
// The second wait must run on the board, since the popup's own actions end with it. The reference
// keeps the board alive in between, and without a board the popup just closes.
void MonopolyBoardPopup::closeToBoard(float after, int from, int to) {
    engine::RefPtr<LayerMonopolyBoard> keep(board());
    runAction(engine::Sequence::create(
        {engine::DelayTime::create(after), engine::CallFunc::create([this, keep, from, to] {
             closeWith(from, to, false, kPopupGone);
             if (keep)
                 keep->runAction(
                     engine::Sequence::create({engine::DelayTime::create(kPopupGone + 0.01f),
                                               engine::CallFunc::create([keep] { keep->afterPopup(); })}));
         })}));
}

// The random reward ------------------------------------------------------------------------------

bool LayerMonopolyRandReward::init(int outcome) {
    if (!openLayout(kRandRewardSlot, 40, "everyonebl_thi_pizza"))
        return false;
    engine::Node* panel = child<engine::Node>(nameFromTable(kPanelSlot));
    setLabelTextById(engine::findChild<engine::Node>(panel, nameFromTable(kCaptionSlot)),
                     kCaptionId + outcome);
    // The caption, amount and picture all follow the same outcome and must stay in the same order.
    // Outcome 1 gives text 307, "+1" and the node Image2, as the node names count from one.
    static const char* const kAmounts[] = {"8000", "+1", "+5000"};
    setLabelText(engine::findChild<engine::Node>(panel, nameFromTable(kAmountSlot)), kAmounts[outcome % 3]);
    for (int r = 0; r < 3; ++r)
        showIf(engine::findChild<engine::Node>(panel, numbered("Image", r + 1)), r == outcome);
    flyIconGroup(engine::findChild<engine::Node>(panel, nameFromTable(kHolderSlot)), outcome);
    closeToBoard(kRandRewardShown);
    return true;
}

// The paid reward's picture shows a moment after the popup, then shrinks into the counter that
// shows it: the cash, the dice or the extra coins. The roll has paid it already.
void LayerMonopolyRandReward::flyIconGroup(engine::Node* group, int outcome) {
    if (!group)
        return;
    const bool wide = isWideLayout();
    // In the order of the outcomes. MoveTo sets a position in the parent's space, so these are
    // offsets within the panel and not screen points like those used by fly.
    const engine::Vec2 targets[] = {
        {wide ? -648.0f : -488.0f, 318}, {wide ? 600.0f : 520.0f, -200}, {221, 303}};
    group->setVisible(false);
    // The group stays hidden for the first second, then moves and shrinks together for 0.8 s and
    // hides on arrival.
    group->runAction(engine::Sequence::create(
        {engine::DelayTime::create(kIconGroupWaits), engine::Show::create(),
         engine::CallFunc::create([] { playEffect("everyonebl_ont_waitingroom"); }),
         engine::Spawn::create({engine::MoveTo::create(kIconGroupFlies, targets[outcome % 3]),
                                engine::ScaleTo::create(kIconGroupFlies, kIconGroupLands)}),
         engine::Hide::create(), engine::CallFunc::create([] { playEffect("everyonebl_dif_bang"); })}));
}

// The treasure box --------------------------------------------------------------------------------

bool LayerMonopolyBox::init() {
    // Without a waiting box no layout is opened and init fails. A box left half opened is built
    // again with its opened flags.
    const auto box = State::pendingBox();
    if (!box || !openLayout(kBoxSlot, 35))
        return false;
    engine::Node* panel = child<engine::Node>(nameFromTable(kPanelSlot));
    setLabelTextById(engine::findChild<engine::Node>(panel, nameFromTable(1084)), kBoxCaptionId);
    for (int i = 0; i < State::kBoxes; ++i)
        buildBox(i, *box);
    auto* collect =
        wire(engine::findChild<engine::ui::Widget>(panel, nameFromTable(kCollectSlot)), kCollectTag);
    setLabelTextById(engine::findChild<engine::Node>(collect, "text"), kCollectId);
    refreshOpened();
    return true;
}

// Fills one place of the panel and keeps its reward node and timeline for openBox. If the place or
// its layout is missing, both entries stay unset.
void LayerMonopolyBox::buildBox(int i, const State::Box& box) {
    const auto index = static_cast<std::size_t>(i);
    engine::Node* node = engine::findChild<engine::Node>(child<engine::Node>(nameFromTable(kPanelSlot)),
                                                         numbered("Node_", i + 1));
    const std::string file = nameFromTable(kBoxLayoutSlots[index]);
    engine::Node* layout = node ? engine::LayoutLoader::instance().createNode(file) : nullptr;
    if (!layout)
        return;
    node->addChild(layout, 0, kBoxLayoutName);
    // The box number serves as the button's tag. The press handler reads every tag but kCollectTag
    // as a box number, so kCollectTag must lie outside the box range.
    auto* button = wire(engine::findChild<engine::ui::Widget>(layout, nameFromTable(95)), i);
    engine::Node* reward = engine::findChild<engine::Node>(layout, nameFromTable(kBoxRewardSlot));
    // The same name is looked up twice on purpose: the outer node is shown or hidden as a whole,
    // and the inner one of that name holds the icon.
    showIcon(engine::findChild<engine::Node>(reward, nameFromTable(kBoxRewardSlot)), box.rewards[index],
             kBoxIconScale);
    boxRewards_[index] = reward;
    const bool opened = box.opened[index];
    showIf(reward, opened);
    engine::RefPtr<engine::Timeline> timeline = engine::LayoutLoader::instance().createTimeline(file);
    if (!timeline)
        return;
    boxTimelines_[index] = timeline;
    // The layout has to run the timeline before the frame jumps below can move its nodes.
    layout->runAction(timeline.get());
    // A box opened earlier skips the entrance: it stands on the last opening frame with its reward
    // visible and takes no touches.
    if (opened) {
        if (button)
            button->setTouchEnabled(false);
        timeline->gotoFrameAndPause(kBoxOpenedTo);
        return;
    }
    // The boxes come in one after the other.
    timeline->gotoFrameAndPause(0);
    // Box 2 starts at 0.2 + 0.2 * 2 = 0.6 s, and its sound follows at 1.1 s.
    const float comesIn = kBoxFirstAt + kBoxEachAfter * static_cast<float>(i);
    callAfterDelay(
        this, [timeline] { timeline->gotoFrameAndPlay(0, kBoxArrivedAt, false); }, comesIn);
    callAfterDelay(
        this, [] { playEffect("everyonebl_ite_crosstab"); }, comesIn + kBoxSoundAfter);
}

// Shows the opening only; State::openBox has already recorded it. The reward was hidden while the
// box was closed, so it must be made visible before the frames play.
void LayerMonopolyBox::openBox(int i) {
    const auto index = static_cast<std::size_t>(i);
    showIf(boxRewards_[index], true);
    if (boxTimelines_[index])
        boxTimelines_[index]->gotoFrameAndPlay(kBoxOpenedFrom, kBoxOpenedTo, false);
}

// Counts from the state rather than in the popup, so it is right both on building and after each
// opening. With no waiting box it shows 0 and hides the collect button.
void LayerMonopolyBox::refreshOpened() {
    const auto box = State::pendingBox();
    const int opened = box ? box->openedCount() : 0;
    engine::Node* panel = child<engine::Node>(nameFromTable(kPanelSlot));
    setLabelText(engine::findChild<engine::Node>(panel, nameFromTable(kOpenedSlot)),
                 "(" + std::to_string(opened) + "/3)");
    // Collecting pays what is open, so it is offered once three are.
    showIf(engine::findChild<engine::Node>(panel, nameFromTable(kCollectSlot)),
           opened >= State::kBoxesToOpen);
}

void LayerMonopolyBox::onButton(engine::ui::Widget* widget, int tag) {
    playEffect(kSoundButton);
    if (tag != kCollectTag) {
        // The state decides whether the box may open. A refusal leaves the box untouched and still
        // pressable.
        if (!State::openBox(tag))
            return;
        playEffect("everyonebl_wor_introspection");
        for (const char* file : kBoxParticles)
            addParticle(widget->getParent(), file, kBoxParticleAt, {0.5f, 0.5f}, 1);
        widget->setTouchEnabled(false);
        openBox(tag);
        refreshOpened();
        // The third box brings the collect button in.
        const auto box = State::pendingBox();
        // Tests for equality so that the entrance plays just on the opening that completes the
        // count.
        if (box && box->openedCount() == State::kBoxesToOpen && timeline())
            timeline()->gotoFrameAndPlay(kCollectInFrom, kCollectInTo, false);
        return;
    }
    // The popup stays up for another 1.9 s, so the button is disabled at once to stop a second
    // collect.
    widget->setEnabled(false);
    // Read before collecting, because the flights below need the opened flags and rewards as they
    // were at the press.
    const auto box = State::pendingBox();
    const auto paid = State::collectBox();
    if (box) {
        engine::Node* panel = child<engine::Node>(nameFromTable(kPanelSlot));
        float delay = 0;
        // The delay grows only for opened boxes. With box 1 closed, boxes 0 and 2 fly at 0 and 0.3
        // s, without a gap.
        for (int i = 0; i < State::kBoxes; ++i) {
            if (!box->opened[static_cast<std::size_t>(i)])
                continue;
            engine::Node* node = engine::findChild<engine::Node>(panel, numbered("Node_", i + 1));
            fly(getParent(), box->rewards[static_cast<std::size_t>(i)],
                node ? node->convertToWorldSpace({0, 0}) : engine::Vec2(640, 360), delay);
            delay += 0.3f;
        }
    }
    closeToBoard(kFlightsDone);
}

// The building reward ------------------------------------------------------------------------------

bool LayerMonopolyItems::init() {
    // The waiting reward is tested first, so without one no layout is opened. The rewards read
    // further down rely on this test.
    if (!State::pendingBuildingReward() || !openLayout(kItemsSlot, 35, "everyonebl_din_communication"))
        return false;
    engine::Node* panel = child<engine::Node>(nameFromTable(kPanelSlot));
    setLabelTextById(engine::findChild<engine::Node>(panel, nameFromTable(1122)), kItemsTitleId);
    setLabelTextById(engine::findChild<engine::Node>(panel, nameFromTable(1123)), kItemsTextId);
    if (auto* light = engine::findChild<engine::Node>(panel, nameFromTable(kTurningLightSlot)))
        light->runAction(engine::RepeatForever::create(engine::RotateBy::create(kTurnSeconds, 360)));
    const auto rewards = *State::pendingBuildingReward();
    for (int j = 0; j < 3; ++j)
        showIcon(engine::findChild<engine::Node>(panel, numbered(nameFromTable(kHolderSlot), j + 1)),
                 rewards[static_cast<std::size_t>(j)], kItemIconScale);
    auto* collect = wire(engine::findChild<engine::ui::Widget>(panel, nameFromTable(kCollectSlot)), 0);
    setLabelTextById(engine::findChild<engine::Node>(collect, "text"), kCollectId);
    return true;
}

void LayerMonopolyItems::onButton(engine::ui::Widget* widget, int) {
    playEffect(kSoundButton);
    widget->setEnabled(false);
    // The flights use what collecting returned, so the items shown are the ones handed over. They
    // leave their holders at 0, 0.3 and 0.6 s.
    const auto rewards = State::collectBuildingReward();
    engine::Node* panel = child<engine::Node>(nameFromTable(kPanelSlot));
    for (int j = 0; j < 3; ++j) {
        engine::Node* holder =
            engine::findChild<engine::Node>(panel, numbered(nameFromTable(kHolderSlot), j + 1));
        fly(getParent(), rewards[static_cast<std::size_t>(j)],
            holder ? holder->convertToWorldSpace({0, 0}) : engine::Vec2(640, 360),
            0.3f * static_cast<float>(j));
    }
    closeToBoard(kFlightsDone);
}

// The completion ------------------------------------------------------------------------------------

bool LayerMonopolyComplete::init() {
    if (!openLayout(kCompleteSlot, 40))
        return false;
    engine::Node* panel = child<engine::Node>(nameFromTable(kPanelSlot));
    engine::Node* prize = engine::findChild<engine::Node>(panel, nameFromTable(kPrizeGroupSlot));
    setLabelText(engine::findChild<engine::Node>(prize, nameFromTable(kPrizeSlot)),
                 std::to_string(State::completionPrize()));
    addParticle(prize, kPrizeParticle, kPrizeParticleAt, {0.5f, 0.5f}, 1);
    setLabelTextByIdWrapped(engine::findChild<engine::Node>(panel, nameFromTable(1247)), kPrizeNoteId, 2);
    // The title is a picture in the first language and a text in the others.
    auto* title = engine::findChild<engine::Node>(panel, nameFromTable(kTitleTextSlot));
    setLabelTextById(title, kCompleteTitleId);
    showIf(engine::findChild<engine::Node>(panel, nameFromTable(kTitleArtSlot)), currentLanguage() == 0);
    showIf(title, currentLanguage() != 0);
    // The tag has no effect here, as the handler ignores it and this is the one button wired.
    auto* collect = wire(engine::findChild<engine::ui::Widget>(panel, nameFromTable(kPrizeCollectSlot)), 5);
    setLabelTextById(engine::findChild<engine::Node>(collect, "Text"), kPrizeCollectId);
    return true;
}

void LayerMonopolyComplete::onButton(engine::ui::Widget* widget, int) {
    playEffect(kSoundButton);
    widget->setEnabled(false);
    // A prize of zero skips just the coin effect; the message and the closing still follow.
    const int prize = State::collectCompletion();
    engine::Node* host = getParent() ? getParent() : this;
    const engine::Vec2 centre{isWideLayout() ? 720.0f : 640.0f, 360};
    // The start point is already in the host's space, while the counter's position has to be
    // converted into it.
    if (prize > 0)
        CoinCounter::showPaidCoinsEffect(host, centre, host->convertToNodeSpace(CoinCounter::endPos()),
                                         prize);
    engine::RefPtr<engine::Node> keep(host);
    // The message is added to the host so that it stays when the popup goes. It arrives after
    // about 0.333 s, ahead of afterPopup at about 0.377 s.
    host->runAction(engine::Sequence::create(
        {engine::DelayTime::create(1.0f / 3), engine::CallFunc::create([keep] {
             if (auto* box = LayerMessageBox::create("bang/jit_neck.csb", kMessageTitleId, kMessageId,
                                                     kMessageButtonId, 2))
                 keep->addChild(box, 10);
         })}));
    closeToBoard(0, kCompleteCloseFrom, kCompleteCloseTo);
}

// The level-won panel --------------------------------------------------------------------------------

WonLevelStars& LayerMonopolyWin::stars() {
    // One instance lives for the whole program, so stars can be stored in it before a panel exists
    // and taken when the next one opens.
    static WonLevelStars stars;
    return stars;
}

bool LayerMonopolyWin::init() {
    // Names are joined with a slash into paths from the root, so the parts are found inside the
    // group and not elsewhere in the layout.
    const std::string group = nameFromTable(kWinGroupSlot) + "/";
    const Parts parts{group + nameFromTable(88), group + nameFromTable(84), group + nameFromTable(86),
                      group + slotPath({91, 92})};
    if (!initPanel(nameFromTable(kWinSlot), 275, parts, kDiceBoardCountUp))
        return false;
    setLabelTextById(engine::findChild<engine::Node>(root(), group + nameFromTable(82)), kWinTitleId);
    // The base class gets the stars and two callbacks: one adds tickets to the state, the other
    // reads the progress to display.
    creditAndShow(
        stars().take(), [](int tickets) { State::addTickets(tickets); },
        [] {
            // The bar shows only the tickets beyond full sets. If a set were 10 tickets, 23 would
            // show as 3 of 10.
            const int dice = State::diceAhead();
            return PanelProgress{{dice, State::tickets() % State::kTicketsPerSet, State::kTicketsPerSet},
                                 dice > 0};
        });
    return true;
}
