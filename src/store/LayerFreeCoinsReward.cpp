/*
 * Grants the rewards of a finished free-coins video and shows them briefly. The home scene calls
 * showForWatchedVideo; init then copies the static slots of LayerFreeCoins into the inventory and
 * the cells, and uses up one watch. Timed steps on the panel later fly the rewards out, play the
 * closing stretch and remove the popup. The grant happens at creation, so the later steps only
 * present what the player already owns.
 */
#include "store/LayerFreeCoinsReward.h"

#include <string>

#include "app/LabelText.h"
#include "app/NameTable.h"
#include "app/Popup.h"
#include "app/UiUtilities.h"
#include "app/VideoAdManager.h"
#include "engine/Actions.h"
#include "engine/LayoutLoader.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "play/HudItem.h"
#include "play/InventoryManager.h"
#include "play/RewardIcons.h"
#include "store/GrantedRewardFlight.h"
#include "store/LayerFreeCoins.h"

namespace {
constexpr int kLayoutSlot = 3065;
constexpr int kBackdropSlot = 1;
constexpr int kGroupSlot = 3;
constexpr int kPanelSlot = 4;
constexpr int kTitleSlot = 1014;
constexpr int kCaptionSlot = 6;
constexpr int kCellSlot = 508;
constexpr int kFreeCoinsSlot = 1070;
constexpr int kStringCaption = 26;
constexpr int kStringTitle = 27;

constexpr const char* kSoundOpen = "everyonebl_exp_ancient";
constexpr int kOpenTo = 20;
constexpr float kHandOverAfter = 1.5f;
constexpr float kNextRollDelay = 1.5f;
constexpr float kFlightScale = 0.6f;
constexpr float kNodeScale = 0.8f;
constexpr int kNodeLift = 8;
}  // namespace

LayerFreeCoinsReward* LayerFreeCoinsReward::showForWatchedVideo(engine::Node* scene) {
    if (!scene || !VideoAdManager::watchedFor(kVideoFreeCoins))
        return nullptr;
    // Must come before rollRewards below: create() grants the slots the player saw and lowers the
    // allowance, while the roll overwrites those slots and checks how many watches remain.
    auto* reward = create();
    if (reward)
        scene->addChild(reward, 1, kChildName);
    // The open popup is found by its name in the scene; when it is not open, only the reward is
    // shown.
    if (auto* popup = dynamic_cast<LayerFreeCoins*>(scene->getChildByName(nameFromTable(kFreeCoinsSlot))))
        popup->rollRewards(kNextRollDelay);
    return reward;
}

bool LayerFreeCoinsReward::init() {
    if (!engine::Layer::init())
        return false;
    const PopupLayout layout = openPopupLayout(this, nameFromTable(kLayoutSlot), kOpenTo);
    if (!layout.root)
        return false;
    playEffect(kSoundOpen);
    timeline_ = layout.timeline;
    addBlockingBackdrop(layout.root, nameFromTable(kBackdropSlot));
    panel_ = engine::findChild<engine::Node>(layout.root, slotPath({kGroupSlot, kPanelSlot}));
    setLabelTextById(engine::findChild<engine::ui::Text>(panel_, nameFromTable(kTitleSlot)), kStringTitle);
    setLabelTextById(engine::findChild<engine::ui::Text>(panel_, nameFromTable(kCaptionSlot) + "/Text"),
                     kStringCaption);
    // Reads LayerFreeCoins::items by kSlots, so kSlots must not exceed kRewardSlots there.
    for (int i = 0; i < kSlots; ++i)
        addReward(LayerFreeCoins::items[i], LayerFreeCoins::counts[i]);
    if (panel_)
        panel_->runAction(engine::Sequence::create(
            {engine::DelayTime::create(kHandOverAfter), engine::CallFunc::create([this] { handOver(); }),
             engine::DelayTime::create(kPopupCloseSeconds), engine::CallFunc::create([this] {
                 // The removal may end the popup: nothing of it is used after.
                 removeFromParentAndCleanup(true);
             })}));
    // The test matters at 0 left: changeWatches(-1) would then reach a sum below 1 and restart the
    // refill clock, losing the time already run.
    if (LayerFreeCoins::watchesLeft() > 0)
        LayerFreeCoins::changeWatches(-1);
    return true;
}

void LayerFreeCoinsReward::addReward(GameItem item, int count) {
    // filled_ moves on only for accepted rewards, so a skipped empty slot leaves no gap: with
    // none, coins, coins, the first two cells are filled.
    if (filled_ >= kSlots || item == GameItem::None || count <= 0)
        return;
    InventoryManager::addItem(item, count);
    items_[filled_] = item;
    counts_[filled_] = count;
    showReward(filled_);
    ++filled_;
}

void LayerFreeCoinsReward::showReward(int slot) {
    // Cell names in this layout count from 1, so slot 0 is the cell ending in 1. A missing cell
    // only drops the picture; the item is granted already.
    const std::string name = nameFromTable(kCellSlot) + std::to_string(slot + 1);
    cells_[slot] = engine::findChild<engine::Node>(panel_, name);
    engine::Node* node = cells_[slot] ? RewardIcons::createRewardNode(items_[slot], counts_[slot], kNodeLift,
                                                                      true, false, 1.0f)
                                      : nullptr;
    if (node) {
        node->setScale(kNodeScale);
        cells_[slot]->addChild(node);
    }
}

void LayerFreeCoinsReward::handOver() {
    for (int i = 0; i < filled_; ++i) {
        // The start point is the cell's anchor in world space. The flight is given the parent,
        // because this popup is removed once its closing stretch is over.
        if (cells_[i])
            flyGrantedReward(getParent(), items_[i], counts_[i], cells_[i]->convertToWorldSpaceAR({}),
                             kFlightScale);
    }
    if (timeline_)
        timeline_->gotoFrameAndPlay(kPopupCloseFrom, kPopupCloseTo, false);
}
