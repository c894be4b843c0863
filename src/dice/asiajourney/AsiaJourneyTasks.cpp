/*
 * Shows the current task in three places: a cell inside a journey screen, a list popup where it is
 * claimed, and a notice that it expired. The state lives in AsiaJourneyManager; these classes read
 * it and redraw, the cell whenever "aisa_task_changed" is posted. A tap on the cell opens the
 * list, which replaces an expired task before its first redraw and then opens the notice. A claim
 * is settled in the manager first, and the reward flights and the list's redraw follow.
 */
#include "dice/asiajourney/AsiaJourneyTasks.h"

#include <string>

#include "app/GameClock.h"
#include "app/LabelText.h"
#include "app/LayoutGeometry.h"
#include "app/LocalText.h"
#include "app/NameTable.h"
#include "app/Popup.h"
#include "app/PressStyle.h"
#include "app/UiUtilities.h"
#include "dice/asiajourney/AsiaJourneyManager.h"
#include "dice/asiajourney/AsiaJourneyScreens.h"
#include "engine/Actions.h"
#include "engine/NotificationCenter.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "events/NodeEventCountdown.h"
#include "flow/LayerGuide.h"
#include "play/CoinCounter.h"
#include "store/GrantedRewardFlight.h"

namespace {
using M = AsiaJourneyManager;

constexpr int kCellTimelineSlot = 2106;
constexpr int kListSlot = 1870;
constexpr int kExpiredSlot = 2037;
constexpr engine::Color3B kRed{255, 0, 0};
constexpr engine::Color3B kWhite{255, 255, 255};

std::string text(int row) {
    return LocalText::getCell(kAsiaJourneyTable, row);
}

// Joins the names of several table slots with slashes into a child path, so two slots give "a/b"
// when their names are a and b.
std::string path(std::initializer_list<int> slots) {
    std::string joined;
    for (int slot : slots)
        joined += (joined.empty() ? "" : "/") + nameFromTable(slot);
    return joined;
}

std::string fraction(int p, int t) {
    return std::to_string(p) + "/" + std::to_string(t);
}

template <typename T>
T* find(engine::Node* root, const std::string& name) {
    return engine::findChild<T>(root, name);
}
}  // namespace

// Returns null when the layout lacks the cell or there is no parent, so a screen without the cell
// can call this unchecked. The parent gets the item as a child, so callers need not keep the
// pointer.
ItemAsiaJourneyTask* bindAsiaJourneyTask(engine::Node* node, engine::Node* parent) {
    if (!node || !parent)
        return nullptr;
    ItemAsiaJourneyTask* item = ItemAsiaJourneyTask::create();
    item->bindWidget(node, parent);
    return item;
}

// The item draws nothing itself: it drives widgets inside node and joins parent only to share its
// lifetime. node_ is a counted reference because the raw widget pointers found below point into
// that tree.
void ItemAsiaJourneyTask::bindWidget(engine::Node* node, engine::Node* parent) {
    node_ = node;
    holder_ = parent;
    timeline_ = playLayoutTimeline(node, nameFromTable(kCellTimelineSlot), 0, 0, false);
    parent->addChild(this, 0, kName);
    button_ = find<engine::ui::Widget>(node, path({507, 95}));
    if (button_) {
        button_->setTouchEnabled(true);
        button_->addTouchEventListener(
            [this](engine::Ref*, engine::ui::TouchEventType type) { onTouch(type); });
    }
    setLabelText(find<engine::ui::Text>(node, nameFromTable(2112)), text(8));
    count_ = find<engine::ui::Text>(node, nameFromTable(2110));
    bar_ = find<engine::ui::LoadingBar>(node, path({459, 130}));
    expiredMark_ = find<engine::Node>(node, nameFromTable(2116));
    expiredText_ = find<engine::ui::Text>(node, nameFromTable(853));
    bubble_ = find<engine::Node>(node, nameFromTable(1854));
    bubbleText_ = find<engine::ui::Text>(bubble_, path({733, 2119}));
    engine::NotificationCenter::instance().addObserver(this, "aisa_task_changed",
                                                       [this](engine::Ref*) { refresh(); });
    // Zero lies far enough in the past that a task already complete shows its bubble on the first
    // refresh.
    lastBubbleTime_ = 0;
    refresh();
}

// The observer and the touch listener both capture this, so they must be gone before the item is.
// The button belongs to the layout and can outlive the item, which is why its listener is cleared
// by hand.
ItemAsiaJourneyTask::~ItemAsiaJourneyTask() {
    engine::NotificationCenter::instance().removeAllObservers(this);
    if (button_)
        button_->addTouchEventListener(nullptr);
}

// Redraws from the manager's state and can run at any time after binding. Running actions are
// stopped and the bubble is scaled to 0 first, or repeated notifications would stack fades and
// leave a bubble half open. Expiry is tested before completion, so a finished task whose time has
// run out shows as expired.
void ItemAsiaJourneyTask::refresh() {
    const int p = M::taskProgress();
    const int t = M::taskTarget();
    const bool expired = M::taskSecondsLeft() < 1;
    if (count_)
        count_->setString(fraction(p, t));
    if (bar_)
        bar_->setPercent(static_cast<float>(p) / static_cast<float>(t) * 100);
    showIf(expiredMark_, expired);
    showIf(expiredText_, expired);
    if (expiredText_)
        expiredText_->stopAllActions();
    if (bubble_) {
        bubble_->stopAllActions();
        bubble_->setScale(0);
    }
    if (expired) {
        if (expiredText_) {
            expiredText_->setColor(kRed);
            expiredText_->runAction(engine::RepeatForever::create(engine::Sequence::create(
                {engine::FadeTo::create(0.8333f, 0), engine::FadeTo::create(0.8333f, 200)})));
        }
        setLabelText(bubbleText_, text(22));
        if (timeline_)
            timeline_->gotoFrameAndPlay(0, 100, true);
        // Unlike the claim bubble below, this one has no minimum gap: it plays again on every
        // refresh of an expired task.
        if (bubble_)
            bubble_->runAction(
                engine::Sequence::create({engine::DelayTime::create(0.7f), engine::ScaleTo::create(0.2f, -1),
                                          engine::DelayTime::create(2), engine::ScaleTo::create(0.2f, 0)}));
        if (count_)
            count_->setColor(kRed);
        return;
    }
    if (expiredText_) {
        expiredText_->setColor(kWhite);
        expiredText_->setOpacity(255);
    }
    setLabelText(bubbleText_, text(13));
    if (count_)
        count_->setColor(kWhite);
    const int now = nowSeconds();
    // A claimable task stays still until 61 seconds after its last bubble: a refresh at 60 seconds
    // stops here, one at 61 goes on. The time is kept in this item alone, so a newly bound cell
    // can show its bubble at once.
    if (p < t || now - lastBubbleTime_ < kBubbleGap) {
        if (timeline_)
            timeline_->gotoFrameAndPause(0);
        return;
    }
    if (timeline_)
        timeline_->gotoFrameAndPlay(0, 100, true);
    lastBubbleTime_ = now;
    if (bubble_)
        bubble_->runAction(
            engine::Sequence::create({engine::ScaleTo::create(0.2f, -1), engine::DelayTime::create(5),
                                      engine::ScaleTo::create(0.2f, 0)}));
}

void ItemAsiaJourneyTask::onTouch(engine::ui::TouchEventType type) {
    if (!applyPressStyle(button_, type))
        return;
    playEffect(kSoundButton);
    // The list is added beside the layer that holds the cell, not inside it, so it is not a child
    // of that layer.
    engine::Node* target = holder_ ? holder_->getParent() : nullptr;
    addNamedPopup(target, LayerAsiaJourneyTaskList::kName, [] { return LayerAsiaJourneyTaskList::create(); });
}

// Finds the widgets, replaces an expired task, then draws. The delayed steps look up getParent()
// and the guide when they run, because the popup has no parent yet during init().
bool LayerAsiaJourneyTaskList::init() {
    if (!openLayout(kListSlot, 20))
        return false;
    panel_ = find<engine::Node>(root(), path({3, 1874}));
    setLabelText(find<engine::ui::Text>(panel_, nameFromTable(6)), text(8));
    setLabelText(find<engine::ui::Text>(panel_, "bonus_caption"), text(9));
    setLabelText(find<engine::ui::Text>(panel_, "bonus_item_caption"), text(11));
    description_ = find<engine::ui::Text>(panel_, "description_panel/Text");
    bar_ = find<engine::ui::LoadingBar>(panel_, nameFromTable(130));
    count_ = find<engine::ui::Text>(panel_, nameFromTable(10));
    bonus_[0] = find<engine::Node>(panel_, "bonus_panel");
    bonus_[1] = find<engine::Node>(panel_, "bonus_caption");
    bonus_[2] = find<engine::Node>(panel_, "bonus_item_caption");
    ordinal_ = find<engine::ui::Text>(bonus_[0], "Text");
    diceReward_ = find<engine::Node>(panel_, "dice_reward");
    bonusReward_ = find<engine::Node>(bonus_[0], "bonus_reward");
    // The countdown gets a function instead of a number, so it can follow the new end time once a
    // claim or an expiry has drawn another task.
    NodeEventCountdown::attachTo(this, root(), [] { return M::taskSecondsLeft(); });
    wire(find<engine::ui::Widget>(panel_, nameFromTable(12)), 0);
    claim_ = wire(find<engine::ui::Widget>(panel_, nameFromTable(1893)), 1);
    // An expired task is replaced before anything can claim it; the notice only tells.
    const bool expired = M::taskSecondsLeft() < 1;
    // The flag was read beforehand because a new task has time left, and asking again afterwards
    // would hide that the old one expired.
    if (expired)
        M::newTask();
    refresh();
    if (expired) {
        callAfterDelay(
            this,
            [this] {
                addNamedPopup(getParent(), LayerAsiaJourneyTaskExpired::kName,
                              [] { return LayerAsiaJourneyTaskExpired::create(); });
            },
            1.0f / 6);
    } else {
        // The guide is offered just when no notice is due, so the two do not open over each other.
        callAfterDelay(
            this,
            [this] {
                if (LayerGuide::instance)
                    LayerGuide::instance->showEventGuide(EventGuide::AsiaJourneyTaskGuide,
                                                         M::taskGuideCounter(),
                                                         find<engine::Node>(panel_, "description_panel"));
            },
            1.0f / 3);
    }
    return true;
}

void LayerAsiaJourneyTaskList::refresh() {
    const int p = M::taskProgress();
    const int t = M::taskTarget();
    const int c = M::tasksClaimed();
    const std::string target = std::to_string(t);
    std::string description;
    switch (M::taskType()) {
        case M::CellsMoved:
            description = text(35) + " " + target + " " + text(36);
            break;
        case M::DiceUsed:
            description = text(37) + " " + target + " " + text(38);
            break;
        case M::DicePoints:
            description = text(39) + " " + target;
            break;
        case M::CoinsCollected:
            description = text(40) + " " + LocalText::formatThousands(t) + " " + text(41);
            break;
        default:
            description = text(42) + " " + target + " " + text(43);
    }
    setLabelText(description_, description);
    // The bonus parts show for the first three claims. With c claims made, the next one is number
    // c + 1, so c = 0 reads "1st".
    for (engine::Node* node : bonus_)
        showIf(node, c < 3);
    static const char* const kOrdinals[] = {"1st", "2nd", "3rd"};
    if (ordinal_ && c >= 0 && c < 3)
        ordinal_->setString(kOrdinals[c]);
    // Whole-number division rounds down, so 2 of 3 gives 66 and the bar is full only at the goal.
    // Progress never exceeds the goal, and drawn goals stay at or below 16000, so the product fits
    // an int.
    if (bar_)
        bar_->setPercent(static_cast<float>(p * 100 / t));
    if (count_)
        count_->setString(fraction(p, t));
    // One button serves both states: its caption changes once the goal is reached, and claim()
    // handles a press in either.
    setLabelText(find<engine::ui::Text>(claim_, "Text"), text(p < t ? 10 : 19));
}

void LayerAsiaJourneyTaskList::onButton(engine::ui::Widget* widget, int tag) {
    if (tag == 1)
        return claim(widget);
    widget->setEnabled(false);
    closeWith(kPopupCloseFrom, kPopupCloseTo, false);
}

// claimTask() decides and pays before anything moves on screen, so closing the list during the
// flights loses nothing. When it pays nothing, the press just closes the list.
void LayerAsiaJourneyTaskList::claim(engine::ui::Widget* button) {
    playEffect("everyonebl_eve_blackboard");
    const M::Claim paid = M::claimTask();
    if (!paid.paid) {
        button->setEnabled(false);
        closeWith(kPopupCloseFrom, kPopupCloseTo, false);
        return;
    }
    // Paid, counted and the next task drawn; the flights only show it.
    engine::Node* host = getParent() ? getParent() : this;
    const engine::Vec2 diceTarget{isWideLayout() ? 1251.0f : 1171.0f, 140};
    if (diceReward_)
        flyGrantedReward(host, GameItem::AsiaDice, 3, diceReward_->convertToWorldSpaceAR({}), diceTarget,
                         0.6f);
    playEffect("everyonebl_str_lifetime");
    if (paid.bonus && bonusReward_)
        flyGrantedReward(host, GameItem::AddFive, 1, bonusReward_->convertToWorldSpaceAR({}),
                         CoinCounter::endPos(), 0.6f);
    // The button stays off for 1.5 seconds while the old task is still on display; otherwise a
    // second press would act on a task the player has not seen. The list does not observe the task
    // notification, so this delayed refresh is what brings the new task in.
    button->setEnabled(false);
    callAfterDelay(
        this,
        [this, button] {
            playEffect("everyonebl_sco_programmer");
            button->setEnabled(true);
            refresh();
        },
        1.5f);
}

bool LayerAsiaJourneyTaskExpired::init() {
    if (!openLayout(kExpiredSlot, 20, "everyonebl_nob_idl"))
        return false;
    setBackdropOpacity(200);
    engine::Node* panel = find<engine::Node>(root(), path({3, 4}));
    setLabelText(find<engine::ui::Text>(panel, nameFromTable(6)), text(0));
    setLabelText(find<engine::ui::Text>(panel, "first_note"), text(22));
    setLabelTextWrapped(find<engine::ui::Text>(panel, "second_note"), text(23), 2);
    engine::ui::Widget* confirm = wire(find<engine::ui::Widget>(panel, nameFromTable(13)), 0);
    setLabelText(find<engine::ui::Text>(confirm, "Text"), text(63));
    wire(find<engine::ui::Widget>(panel, nameFromTable(12)), 1);
    return true;
}

// The tag is ignored because both buttons do the same thing: close the notice.
void LayerAsiaJourneyTaskExpired::onButton(engine::ui::Widget* widget, int) {
    widget->setEnabled(false);
    closeWith(120, 140, false);
    // The sound is scheduled on the parent, since an action on this closing popup would be dropped
    // with it.
    callAfterDelay(
        getParent(), [] { playEffect("everyonebl_sco_programmer"); }, 1.0f / 3);
}
