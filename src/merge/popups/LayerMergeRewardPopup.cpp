/*
 * Shows a reward with a claim button and animates its collection. After init has built the layout,
 * setReward stores the item and count and puts an icon in the holder. A tap runs claim, which
 * flies a second icon over the merge screen, starts the closing frames when the flight ends, and
 * finally posts the completion notification and removes the popup. The static grantReward does the
 * paying and is not called on that path.
 */
#include "merge/popups/LayerMergeRewardPopup.h"

#include "app/LabelText.h"
#include "app/NameTable.h"
#include "app/Popup.h"
#include "app/UiUtilities.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/NotificationCenter.h"
#include "merge/model/MergeConfigManager.h"
#include "merge/model/NodeMergeItem.h"
#include "merge/popups/MergePopupTexts.h"
#include "merge/screen/LayerMergeMain.h"
#include "play/CoinCounter.h"
#include "play/HudItem.h"
#include "play/InventoryManager.h"
#include "play/RewardIcons.h"

namespace {
constexpr int kLayoutSlot = 5325;
constexpr int kOpenTo = 20;
constexpr int kTitleRow = 55;
constexpr int kClaimRow = 67;
constexpr int kIconLift = 20;
constexpr const char* kSound = "everyonebl_exp_ancient";
constexpr const char* kMainLayerName = "SceneMerge";
constexpr int kCoinCounterSlot = 1027;
constexpr engine::Vec2 kCoinOffset{-70, 0};

constexpr float kFlightScale = 0.7f;
constexpr float kLandedScale = 0.2f;
constexpr float kFlightSeconds = 0.7f;
constexpr float kGrantSeconds = 1.0333333f;

// Builds the path of a node two levels down in the layout, under 3 and then 4, where the title,
// the claim button and the icon holder sit.
engine::Node* panelChild(engine::Node* root, int slot) {
    return engine::findChild<engine::Node>(root, slotPath({3, 4, slot}));
}

// The merge screen the icon lands on: the one holding the popup, else the one on the running scene.
engine::Node* mergeScreenOf(engine::Node* popup) {
    // The search starts at the parent and goes by type, while the fallback goes by child name on
    // the running scene and can give null.
    for (engine::Node* node = popup->getParent(); node; node = node->getParent())
        if (dynamic_cast<LayerMergeMain*>(node))
            return node;
    engine::Scene* scene = engine::Director::instance().getRunningScene();
    return scene ? scene->getChildByName(kMainLayerName) : nullptr;
}
}  // namespace

// The item is first looked up as a merge item. If it is one, a count of 3 queues three separate
// entries of the same type and level; otherwise the whole count goes to the inventory in one call.
void LayerMergeRewardPopup::grantReward(int item, int count) {
    const MergeItemData merge = NodeMergeItem::mergeItemForGameItem(item);
    if (merge.none()) {
        InventoryManager::addItem(static_cast<GameItem>(item), count);
        return;
    }
    for (int i = 0; i < count; ++i)
        MergeConfigManager::queueAddItem(merge.type, merge.level);
}

bool LayerMergeRewardPopup::init() {
    if (!openLayout(kLayoutSlot, kOpenTo, kSound))
        return false;
    showMergeTitle(panelChild(root(), 6), panelChild(root(), 30), mergeText(kTitleRow));
    auto* claim = wire(dynamic_cast<engine::ui::Widget*>(panelChild(root(), 13)), 0);
    setLabelText(engine::findChild<engine::Node>(claim, "Text"), mergeText(kClaimRow));
    return true;
}

// Needs the layout from init, since the holder is looked up under root(). Each call adds an icon
// without removing an earlier one, so call it once per popup. The values are kept for flyIcon,
// which builds its own icon from them.
void LayerMergeRewardPopup::setReward(int item, int count) {
    item_ = item;
    count_ = count;
    engine::Node* holder = panelChild(root(), 326);
    if (engine::Node* icon =
            holder ? RewardIcons::createItemIcon(static_cast<GameItem>(item), count, kIconLift, false)
                   : nullptr)
        holder->addChild(icon);
}

void LayerMergeRewardPopup::onButton(engine::ui::Widget* widget, int tag) {
    if (tag != 0)
        return;
    // Disabled before the claim starts, because a second tap would launch another icon and post
    // the completion twice.
    widget->setEnabled(false);
    claim();
    playEffect(kSound);
}

// Two timers run from the tap: the closing frames start at 0.7 s, as the icon lands, and the popup
// goes at about 1.03 s, which leaves them a third of a second.
void LayerMergeRewardPopup::claim() {
    flyIcon();
    callAfterDelay(
        this,
        [this] {
            if (timeline())
                timeline()->gotoFrameAndPlay(kPopupCloseFrom, kPopupCloseTo, false);
        },
        kFlightSeconds);
    callAfterDelay(
        this,
        [this] {
            // Posted before the removal, so the popup still exists while observers run; the
            // removal comes last because it can destroy this object.
            engine::NotificationCenter::instance().postNotification("merge_reward_item_complete");
            removeFromParentAndCleanup(true);
        },
        kGrantSeconds);
}

void LayerMergeRewardPopup::flyIcon() {
    engine::Node* screen = mergeScreenOf(this);
    engine::Node* holder = panelChild(root(), 326);
    engine::Node* icon =
        screen && holder ? RewardIcons::createItemIcon(static_cast<GameItem>(item_), count_, kIconLift, false)
                         : nullptr;
    if (!icon)
        return;
    const engine::Vec2 start = screen->convertToNodeSpace(holder->convertToWorldSpace({0, 0}));
    engine::Node* counter = screen->findChild(nameFromTable(kCoinCounterSlot));
    // Without a coin counter the end equals the start, and the icon shrinks in place instead of
    // crossing the screen.
    const engine::Vec2 end =
        counter ? screen->convertToNodeSpace(counter->convertToWorldSpace(kCoinOffset)) : start;
    icon->setPosition(start);
    icon->setScale(kFlightScale);
    // The icon belongs to the screen rather than to the popup, so closing the popup does not cut
    // it off; it removes itself after the flight.
    screen->addChild(icon);
    const engine::BezierConfig path{CoinCounter::arcControlPoint(start, end),
                                    CoinCounter::arcControlPoint(start, end), end};
    icon->runAction(engine::Sequence::create(
        {engine::Spawn::create({engine::BezierTo::create(kFlightSeconds, path),
                                engine::ScaleTo::create(kFlightSeconds, kLandedScale)}),
         engine::RemoveSelf::create()}));
}
