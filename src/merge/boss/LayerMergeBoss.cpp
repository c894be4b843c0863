/*
 * Pays and shows a reward track whose whole state is four merge config values: the drop count, the
 * pass flag and one claim mark for each side. The static methods work out reached and unpaid tiers
 * from these values on every call, so they need no open layer. The layer builds its cells once in
 * init, and refresh then redraws them from the same values. After a claim the marks move first and
 * the redraw follows.
 */
#include "merge/boss/LayerMergeBoss.h"

#include <algorithm>
#include <string>

#include "app/GameClock.h"
#include "app/LabelText.h"
#include "app/NameTable.h"
#include "app/Popup.h"
#include "engine/Actions.h"
#include "engine/ui/ScrollView.h"
#include "merge/boss/LayerMergeBossOffer.h"
#include "merge/model/MergeConfigManager.h"
#include "merge/popups/LayerMergeBossHelp.h"
#include "merge/popups/MergePopupTexts.h"
#include "merge/screen/LayerMergeMain.h"
#include "play/HudItem.h"
#include "play/InventoryManager.h"
#include "play/RewardIcons.h"
#include "store/LayerMultiReward.h"

namespace {
constexpr int kLayoutSlot = 5182;
constexpr int kCellTimelineSlot = 5199;
constexpr int kOpenTo = 20;
constexpr int kCellLoopTo = 86;
constexpr int kRewardZOrder = 3;
constexpr const char* kHelpName = "LayerMergeMissBossHelp";

enum Tag { kCloseTag = 0, kClaimTag = 1, kUnlockTag = 2, kSecondUnlockTag = 3, kHelpTag = 4 };

constexpr int kTitleRow = 55;
constexpr int kClaimRow = 58;
constexpr int kUnlockRow = 59;

constexpr float kMarkerStep = 126.66f;
constexpr float kMarkerShift = 5;
constexpr float kVipClaimX = 568;
constexpr int kScrollLead = 3;
constexpr float kScrollSeconds = 1;
constexpr float kLightTurnSeconds = 3;
constexpr float kIconScale = 0.5f;
constexpr int kIconLift = 5;

// A mark is the index of the first tier not yet settled: with a mark of 3, tiers 0 to 2 are done
// and tier 3 is next.
int freeMark() {
    return MergeConfigManager::get(EMergeConfig::BossFreeIndex);
}
int vipMark() {
    return MergeConfigManager::get(EMergeConfig::BossVipIndex);
}
bool hasFreeReward(int tier) {
    return LayerMergeBoss::noramlRewards[static_cast<size_t>(tier)] != -1;
}

// Tiers from the free mark up to the reached ones that have a free item.
int freePending(int reached) {
    int count = 0;
    // The clamp keeps a negative mark from indexing before the array. With mark 0 and 5 tiers
    // reached, tiers 0, 2 and 4 have a free item, so the count is 3.
    for (int i = std::max(freeMark(), 0); i < reached; ++i)
        count += hasFreeReward(i) ? 1 : 0;
    return count;
}

// The inventory is what pays; the popup merely lists the grant, so a null popup loses nothing.
void grant(int item, int count, LayerMultiReward* popup) {
    InventoryManager::addItem(static_cast<GameItem>(item), count);
    if (popup)
        popup->addItem(static_cast<GameItem>(item), count);
}

void addRewardIcon(engine::Node* holder, int item, int count) {
    engine::Node* slot = engine::findChild<engine::Node>(holder, nameFromTable(5192));
    engine::Node* icon =
        slot ? RewardIcons::createItemIcon(static_cast<GameItem>(item), count, kIconLift, false) : nullptr;
    if (!icon)
        return;
    icon->setScale(kIconScale);
    slot->addChild(icon);
}

// Passing null through lets lookups be nested without a check at each level.
engine::Node* childOf(engine::Node* node, int slot) {
    return node ? node->getChildByName(nameFromTable(slot)) : nullptr;
}
}  // namespace

// The result is a number of tiers, not an index: 45 drops meet 10, 20, 30 and 40 and give 4, so
// tiers 0 to 3 are open. The needs must stay in rising order, because the last one met sets the
// result.
int LayerMergeBoss::reachedTiers() {
    const int drops = MergeConfigManager::get(EMergeConfig::BossDropCount);
    int reached = 0;
    for (int i = 0; i < kTiers; ++i)
        if (drops >= dropsNeeded[static_cast<size_t>(i)])
            reached = i + 1;
    return reached;
}

bool LayerMergeBoss::hasClaimableReward() {
    return hasPendingReward(false);
}

bool LayerMergeBoss::hasPendingReward(bool anyPass) {
    const int reached = reachedTiers();
    // The pass side needs no search for gaps, since each tier has a pass reward; comparing the
    // mark with the reached count is enough.
    return freePending(reached) > 0 || ((anyPass || isVip()) && vipMark() < reached);
}

int LayerMergeBoss::claimableCount() {
    const int reached = reachedTiers();
    // With 45 drops, both marks at 0 and the pass owned, the free side gives 2 (tiers 0 and 2) and
    // the pass side 4, so the result is 6.
    return freePending(reached) + (isVip() ? std::max(reached - std::max(vipMark(), 0), 0) : 0);
}

bool LayerMergeBoss::isVip() {
    return MergeConfigManager::get(EMergeConfig::BossVip) > 0;
}

// The pass mark is left alone, so tiers reached before the purchase become claimable at once.
void LayerMergeBoss::setVip() {
    MergeConfigManager::set(EMergeConfig::BossVip, 1);
}

bool LayerMergeBoss::claimAll(LayerMultiReward* popup) {
    const int freeFrom = freeMark();
    const int reached = reachedTiers();
    const int vipFrom = vipMark();
    const bool vip = isVip();
    bool granted = false;
    // The loop starts at 0 because the two marks move apart while the pass is not owned. With 8
    // tiers reached, a free mark of 6 and a pass mark of 0, a new pass owner is paid pass tiers 0
    // to 7 and free tier 6.
    for (int i = 0; i < reached; ++i) {
        const auto tier = static_cast<size_t>(i);
        if (vip && i >= vipFrom) {
            grant(vipRewards[tier], vipRewardsCount[tier], popup);
            granted = true;
        }
        if (i >= freeFrom && hasFreeReward(i)) {
            grant(noramlRewards[tier], noramlRewardsCount[tier], popup);
            granted = true;
        }
    }
    // Without the pass this mark stays put, which keeps the reached pass rewards owed for a later
    // purchase.
    if (vip && vipFrom < reached)
        MergeConfigManager::set(EMergeConfig::BossVipIndex, reached);
    // The free mark also passes tiers with no free item, so it can move while nothing is granted:
    // from 1 to 2 when tier 1 opens.
    if (freeFrom < reached)
        MergeConfigManager::set(EMergeConfig::BossFreeIndex, reached);
    MergeConfigManager::add(EMergeConfig::BossDropCount, 0);
    return granted;
}

bool LayerMergeBoss::init() {
    if (!openLayout(kLayoutSlot, kOpenTo))
        return false;
    panel_ = child<engine::Node>(slotPath({3, 4}));
    list_ = engine::findChild<engine::ui::ScrollView>(panel_, nameFromTable(21));
    // The panel and the list are required; the buttons, labels and cells looked up later may be
    // missing.
    if (!panel_ || !list_)
        return false;
    list_->setScrollBarWidth(0);
    for (int i = 0; i < kTiers; ++i)
        buildTier(i);
    // Keeps up to three reached tiers in view before the newest: 10 reached gives a lead of 7 and
    // a scroll to 7 * 100 / 25 = 28 percent. With three or fewer the list stays at its start.
    const int lead = std::max(0, reachedTiers() - kScrollLead);
    list_->scrollToPercentHorizontal(static_cast<float>(lead * 100 / kTiers), kScrollSeconds, true);

    if (engine::Node* light = childOf(panel_, 5202))
        light->runAction(engine::RepeatForever::create(engine::RotateBy::create(kLightTurnSeconds, 360)));
    showMergeTitle(childOf(panel_, 6), childOf(panel_, 30), mergeText(kTitleRow));

    wire(dynamic_cast<engine::ui::Widget*>(childOf(panel_, 12)), kCloseTag);
    wire(dynamic_cast<engine::ui::Widget*>(childOf(panel_, 941)), kClaimTag);
    auto* unlock = wire(dynamic_cast<engine::ui::Widget*>(childOf(panel_, 942)), kUnlockTag);
    // This button has the same name as the first unlock button but sits inside another node, so it
    // is looked up through that parent.
    auto* secondUnlock =
        wire(dynamic_cast<engine::ui::Widget*>(childOf(childOf(panel_, 943), 942)), kSecondUnlockTag);
    for (engine::Node* button :
         {static_cast<engine::Node*>(unlock), static_cast<engine::Node*>(secondUnlock)})
        setLabelText(engine::findChild<engine::Node>(button, "Text"), mergeText(kUnlockRow));
    wire(dynamic_cast<engine::ui::Widget*>(childOf(panel_, 111)), kHelpTag);

    // Must follow buildTier, whose cached nodes it updates. It also calls tick, so the countdown
    // is filled before the first scheduled call.
    refresh();
    schedule([this](float) { tick(); }, 1.0f, "boss_tick");
    return true;
}

void LayerMergeBoss::buildTier(int tier) {
    const auto index = static_cast<size_t>(tier);
    Tier& t = tiers_[index];
    t.cell = engine::findChild<engine::Node>(list_, "Item_" + std::to_string(tier));
    t.body = childOf(t.cell, 5189);
    // A tier without a body keeps its other pointers null, and refreshTier skips it by the same
    // test.
    if (!t.body)
        return;
    // Hidden when the tier has no free item; refreshTier later reads this visibility to decide on
    // the claim sign.
    t.freeHolder = showIf(childOf(t.body, 3667), hasFreeReward(tier));
    t.vipHolder = childOf(t.body, 5191);
    if (hasFreeReward(tier))
        addRewardIcon(t.freeHolder, noramlRewards[index], noramlRewardsCount[index]);
    addRewardIcon(t.vipHolder, vipRewards[index], vipRewardsCount[index]);
    t.timeline = playLayoutTimeline(t.cell, nameFromTable(kCellTimelineSlot), 0, 0, false);
    setLabelText(childOf(childOf(t.body, 962), 121), std::to_string(dropsNeeded[index]));
}

void LayerMergeBoss::refresh() {
    if (!panel_)
        return;
    // The values are read once and handed to all the tiers, so one redraw shows a single state.
    const int reached = reachedTiers();
    const int freeFrom = freeMark();
    const int vipFrom = vipMark();
    const bool vip = isVip();

    // The position is cut to a whole number: with 4 tiers reached, 4 * 126.66 - 5 = 501.64 becomes
    // 501.
    if (engine::Node* marker = showIf(engine::findChild<engine::Node>(list_, nameFromTable(5188)),
                                      reached != 0 && reached != kTiers - 1))
        marker->setPositionX(
            static_cast<float>(static_cast<int>(static_cast<float>(reached) * kMarkerStep - kMarkerShift)));
    if (auto* claim = dynamic_cast<engine::ui::Widget*>(childOf(panel_, 941))) {
        // The same tests that let claimAll grant something, so the button is enabled exactly when
        // a claim would pay.
        claim->setEnabled(freePending(reached) > 0 || (vip && vipFrom < reached));
        claim->setBright(claim->isEnabled());
        if (vip)
            claim->setPositionX(kVipClaimX);
        setLabelText(engine::findChild<engine::Node>(claim, "Text"), mergeText(vip ? kUnlockRow : kClaimRow));
    }
    showIf(childOf(panel_, 942), !vip);
    showIf(childOf(childOf(panel_, 943), 942), !vip);
    showIf(childOf(panel_, 5202), vip);
    for (int i = 0; i < kTiers; ++i)
        refreshTier(i, reached, freeFrom, vipFrom, vip);
    tick();
    setLabelText(childOf(childOf(panel_, 4801), 5214),
                 std::to_string(MergeConfigManager::get(EMergeConfig::BossDropCount)));
}

void LayerMergeBoss::refreshTier(int tier, int reached, int freeFrom, int vipFrom, bool vip) {
    const Tier& t = tiers_[static_cast<size_t>(tier)];
    if (!t.body)
        return;
    const bool open = tier < reached;
    showIf(childOf(t.freeHolder, 953), !open);
    showIf(childOf(t.freeHolder, 784), tier < freeFrom);
    // With 4 tiers reached and a free mark of 2, tier 2 shows this sign; tier 3 is open too, but
    // its holder is hidden for want of a free item.
    showIf(childOf(t.body, 584), tier >= freeFrom && open && t.freeHolder && t.freeHolder->isVisible());
    showIf(childOf(t.vipHolder, 784), open && tier < vipFrom && vip);
    // The pass side stays locked until the tier is reached and the pass is owned.
    showIf(childOf(t.vipHolder, 953), !open || !vip);
    // An open tier at or past the free mark loops its cell animation; one already settled rests on
    // frame 0. The pass mark plays no part in this.
    if (t.timeline && open)
        t.timeline->gotoFrameAndPlay(0, tier >= freeFrom ? kCellLoopTo : 0, tier >= freeFrom);
}

void LayerMergeBoss::tick() {
    setLabelText(childOf(childOf(panel_, 4787), 7), formatCountdownDaysHours(LayerMergeMain::secondsShown()));
}

void LayerMergeBoss::onButton(engine::ui::Widget*, int tag) {
    switch (tag) {
        case kCloseTag:
            return closeWith(kPopupCloseFrom, kPopupCloseTo, false);
        case kClaimTag:
            return claim();
        case kUnlockTag:
        case kSecondUnlockTag:
            playEffect(kSoundButton);
            return openBeside(nameFromTable(LayerMergeBossOffer::kNameSlot),
                              [] { return LayerMergeBossOffer::create(); });
        case kHelpTag:
            playEffect(kSoundButton);
            return openBeside(kHelpName, [] { return LayerMergeBossHelp::create(); });
        default:
            return;
    }
}

void LayerMergeBoss::openBeside(const std::string& name, const std::function<engine::Node*()>& make) {
    // Added to the parent, so the new popup is a sibling of this layer and not its child.
    addNamedPopup(getParent(), name, make);
}

void LayerMergeBoss::claim() {
    // The popup has to exist before claimAll so that the grants can be listed in it. With no
    // parent to show it on, the rewards are still paid.
    LayerMultiReward* popup = getParent() ? LayerMultiReward::create() : nullptr;
    if (popup)
        getParent()->addChild(popup, kRewardZOrder);
    const bool granted = claimAll(popup);
    if (popup) {
        if (granted)
            popup->show();
        else
            popup->removeFromParent();
    }
    refresh();
}
