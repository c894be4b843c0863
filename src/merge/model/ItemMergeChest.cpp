/*
 * Keeps the saved counts of chests and tickets and runs the board button that opens a chest.
 * Counts change through addChests(), which saves first and then notifies, so that bound buttons
 * redraw from the new value. bindNode() attaches one button per kind, and refreshDisplay() lets
 * only the highest stocked kind show. open() checks for stock and free cells, spends the chest,
 * puts its items on the board and blocks further taps until the animation is over.
 */
#include "merge/model/ItemMergeChest.h"

#include <algorithm>
#include <climits>
#include <string>

#include "app/LabelText.h"
#include "app/LayoutGeometry.h"
#include "app/LocalText.h"
#include "app/NameTable.h"
#include "app/Settings.h"
#include "app/UiUtilities.h"
#include "engine/Actions.h"
#include "engine/NotificationCenter.h"
#include "engine/Random.h"
#include "flow/LayerGuide.h"
#include "merge/model/ItemMergeDailyReward.h"
#include "merge/model/MergeConfigManager.h"
#include "merge/screen/LayerMergeBoard.h"
#include "merge/screen/MergeWidgets.h"
#include "merge/shop/MergeShop.h"
#include "merge/storage/ItemButtonStorage.h"
#include "play/RewardIcons.h"

namespace {

// Indexed by chest kind, 0 to 3.
constexpr int kTimelineSlots[] = {4858, 5352, 5353, 4910};
constexpr int kFlyingChestSlot = 4858;
constexpr int kNoRoomText = 446;
constexpr float kOpeningSeconds = 1.8166667f;
constexpr float kTicketFlightDelay = 0.5833333f;
constexpr float kFlyingChestScale = 1.6f;
constexpr engine::Vec2 kFlightEnd{10, 0};

// What a chest of kind 0..2 pours: items, and their highest level.
struct ChestItems {
    int count;
    int maxLevel;
};
// Kind 3 has no entry here, so open() must handle it apart before indexing.
constexpr ChestItems kChestItems[] = {{6, 3}, {7, 7}, {6, 9}};

std::string buttonPath() {
    return slotPath({507, 3, 95});
}

std::string labelPath() {
    return slotPath({507, 3}) + "/Text";
}

constexpr const char* kTicketKey = "merge_ticket";

std::string countKey(int kind) {
    return "merge_chest_count" + std::to_string(kind);
}

int defaultCount(int kind) {
    // A player with nothing saved starts with two chests of kind 0 and none of the others.
    return kind == 0 ? 2 : 0;
}

bool validKind(int kind) {
    return kind >= 0 && kind < ItemMergeChest::kKinds;
}

int clampedSum(int a, int b) {
    // Added in long long and clamped, so a large gain stops at INT_MAX and taking 5 from 2 gives
    // 0.
    const long long sum = static_cast<long long>(a) + b;
    return static_cast<int>(std::clamp<long long>(sum, 0, INT_MAX));
}

}  // namespace

bool ItemMergeChest::updatePending = false;

int ItemMergeChest::count(int kind) {
    if (!validKind(kind))
        return 0;
    return std::max(0, getIntSetting(countKey(kind), defaultCount(kind)));
}

void ItemMergeChest::addChests(int delta, int kind) {
    if (!validKind(kind))
        return;
    // Saved before the notifications go out, because listeners such as refreshDisplay() read the
    // count again.
    setIntSetting(countKey(kind), clampedSum(count(kind), delta));
    updatePending = false;
    auto& center = engine::NotificationCenter::instance();
    center.postNotification("daily_merge_reward_chest_times_change");
    center.postNotification("merge_chest_changed");
}

void ItemMergeChest::reset() {
    for (int kind = 0; kind < kKinds; ++kind)
        setIntSetting(countKey(kind), defaultCount(kind));
}

int ItemMergeChest::ticket() {
    return std::max(0, getIntSetting(kTicketKey, 0));
}

void ItemMergeChest::addTickets(int n) {
    setIntSetting(kTicketKey, clampedSum(ticket(), n));
}

// Changes whole groups of tickets into kind 0 chests and keeps the remainder. Returns the number
// of chests added, which bindNode() hands to the flight.
int ItemMergeChest::ticketsToChests() {
    const int tickets = ticket();
    if (tickets < kTicketsPerChest)
        return 0;
    const int chests = tickets / kTicketsPerChest;
    setIntSetting(kTicketKey, tickets - chests * kTicketsPerChest);
    addChests(chests, 0);
    return chests;
}

void ItemMergeChest::bindNode(engine::Node* node, engine::Node* parent, int kind) {
    updatePending = false;
    if (!validKind(kind) || !attach(node, parent, kTimelineSlots[kind], "ItemBlueChest", 1))
        return;
    kind_ = kind;
    button_ = child<engine::ui::Widget>(buttonPath());
    listenTo(button_);
    label_ = child<engine::Node>(labelPath());
    refreshDisplay();
    // The tickets are changed after the first redraw and before this button starts observing, so
    // its label keeps the old number until the flying chest lands or another change redraws it.
    if (kind == 0)
        flyTicketChests(ticketsToChests());
    observe("merge_chest_changed", [this] { refreshDisplay(); });
}

void ItemMergeChest::refreshDisplay() {
    setLabelText(label_, "x" + std::to_string(count(kind_)));
    // During opening only the label follows the count. Going on would hide the button or reset its
    // frames in the middle of the animation.
    if (opening_)
        return;
    const int c1 = count(1);
    const int c2 = count(2);
    const int c3 = count(3);
    bool shown = false;
    // A higher kind in stock hides the lower ones: with chests of kinds 1 and 3, only 3 shows.
    // Kind 0 does not need stock of its own, so an empty one can still be tapped, but it gives way
    // to the daily reward.
    switch (kind_) {
        case 3:
            shown = c3 > 0;
            break;
        case 2:
            shown = c2 > 0 && c3 <= 0;
            break;
        case 1:
            shown = c1 > 0 && c2 <= 0 && c3 <= 0;
            break;
        default:
            shown = c1 <= 0 && c2 <= 0 && c3 <= 0 && !ItemMergeDailyReward::canShow();
            break;
    }
    setNodeVisible(getWidget(), shown);
    playFrames(1, 1, false);
}

void ItemMergeChest::onTouch(engine::ui::Widget* /*button*/, engine::ui::TouchEventType type) {
    if (type == engine::ui::TouchEventType::Ended && !opening_)
        open();
}

void ItemMergeChest::open() {
    // An empty chest leads to the store instead.
    if (count(kind_) < 1) {
        openMergeStore(getParent(), MergeStoreFor::ChestButton);
        return;
    }
    if (!board_)
        return;
    const int stage = MergeConfigManager::get(EMergeConfig::BuildStage);
    // Kind 3 asks for 2 free cells at stage 1 and 6 at other stages; the other kinds ask for one
    // cell per item.
    const int needed = kind_ == 3 ? (stage == 1 ? 2 : 6) : kChestItems[kind_].count;
    // Tested before spending, so a full board costs no chest. The player gets a message and, when
    // both the storage button and the guide exist, a pointer to the storage.
    if (!board_->hasFreeCells(needed)) {
        ItemMergeShowTips::show(localString(kNoRoomText));
        auto* storage =
            getParent() ? getParent()->getChildByName<HudItem>(ItemButtonStorage::kChildName) : nullptr;
        if (storage && LayerGuide::instance)
            LayerGuide::instance->showKeyGuide(KeyGuide::MergeStorageGuide, storage->getWidget());
        return;
    }
    // Spent before anything is shown: the items are on the saved board with the chest gone.
    opening_ = true;
    if (button_)
        button_->setEnabled(false);
    // This notifies at once and so reaches refreshDisplay(); opening_ must already be true, or
    // spending the last chest could hide the button here.
    addChests(-1, kind_);
    playEffect("everyonebl_por_thriller");
    playFrames(1, 109, false);
    if (kind_ == 3)
        spawnProducers();
    else
        board_->addRandomItems(kChestItems[kind_].count, kChestItems[kind_].maxLevel);
    callAfterDelay(
        this,
        [this] {
            // Cleared before the redraw, which would otherwise stop after the label.
            opening_ = false;
            if (button_)
                button_->setEnabled(true);
            refreshDisplay();
        },
        kOpeningSeconds);
}

void ItemMergeChest::spawnProducers() {
    constexpr float kFirst = 0.43333334f;
    // Stage 1 gives types 17 and 18 one after the other and stage 2 gives type 19. Other stages
    // draw one type: a remainder of 0, 1 or 2 gives 17, 18 or 19.
    switch (MergeConfigManager::get(EMergeConfig::BuildStage)) {
        case 1:
            board_->spawnFromChest(17, 1, kFirst);
            board_->spawnFromChest(18, 1, 0.53333336f);
            break;
        case 2:
            board_->spawnFromChest(19, 1, kFirst);
            break;
        default:
            board_->spawnFromChest(engine::Random::next() % 3 + 17, 1, kFirst);
            break;
    }
}

void ItemMergeChest::flyTicketChests(int chests) {
    engine::Node* bound = getWidget();
    // Nothing flies when no ticket was changed or no widget is bound.
    if (chests < 1 || !bound)
        return;
    callAfterDelay(
        this,
        [this, bound, chests] {
            const std::string file = nameFromTable(kFlyingChestSlot);
            engine::Node* chest = engine::LayoutLoader::instance().createNode(file);
            if (!chest)
                return;
            chest->setScale(kFlyingChestScale);
            // Stays hidden through the sequence's first delay; the Show step reveals it just as
            // the flight begins.
            chest->setVisible(false);
            bound->addChild(chest);
            playLayoutTimeline(chest, file, 1, 1, false);
            setLabelText(engine::findChild<engine::Node>(chest, labelPath()), "x" + std::to_string(chests));
            // The screen point is converted to the button's own space, because the flying chest is
            // the button's child and its path is given in that space.
            const engine::Vec2 start = bound->convertToNodeSpace({isWideLayout() ? 720.0f : 640.0f, 360.0f});
            chest->setPosition(start);
            engine::BezierConfig path{RewardIcons::arcControlPointUp(start, kFlightEnd),
                                      RewardIcons::arcControlPointUp(start, kFlightEnd), kFlightEnd};
            // The chest flies and shrinks from 1.6 to 0.5 together within one second. The redraw
            // on landing brings the new count, and RemoveSelf comes last to take the chest away.
            chest->runAction(engine::Sequence::create(
                {engine::DelayTime::create(1.0f / 6),
                 engine::CallFunc::create([] { playEffect("everyonebl_str_lifetime"); }),
                 engine::Show::create(),
                 engine::Spawn::create({engine::BezierTo::create(1, path), engine::ScaleTo::create(1, 0.5f)}),
                 engine::CallFunc::create([this] { refreshDisplay(); }), engine::RemoveSelf::create()}));
        },
        kTicketFlightDelay);
}
