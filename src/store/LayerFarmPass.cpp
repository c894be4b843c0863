/*
 * Runs a season track of level steps with a free and a VIP reward row, from saved settings to
 * popup. A step's state is not stored: it follows from the player's level, the season number and
 * two claimed indices, one per row. The static methods do this arithmetic and the granting; the
 * popup builds its rows once in init, and refreshDisplay redraws them from the settings after a
 * claim. A finished season is followed by the next when the popup closes.
 */
#include "store/LayerFarmPass.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "app/LabelText.h"
#include "app/NameTable.h"
#include "app/Popup.h"
#include "app/PriceCaption.h"
#include "app/PurchaseRegistry.h"
#include "app/Settings.h"
#include "engine/NotificationCenter.h"
#include "engine/Skeleton.h"
#include "engine/ui/Text.h"
#include "play/InventoryManager.h"
#include "play/LevelDataManager.h"
#include "play/RewardIcons.h"
#include "store/LayerFarmPassUnlock.h"
#include "store/LayerMultiReward.h"

namespace {
constexpr const char* kSeasonKey = "flower_show_index";
constexpr const char* kFreeKey = "flower_collect_index";
constexpr const char* kVipKey = "flower_vcollect_index";
constexpr const char* kVipFlagPrefix = "flower_vip";
constexpr const char* kResetKey = "flower_reset";

constexpr int kLayoutSlot = 928;
constexpr int kUnlockNameSlot = 1171;
constexpr const char* kRowLayout = "farm_pass_row.csb";
constexpr int kOpenTo = 20;
constexpr int kClaimZOrder = 3;
constexpr int kUnlockZOrder = 2;

enum Tag { kCloseTag = 0, kClaimTag = 1, kUnlockTag = 2, kBuyTag = 3, kBannerBuyTag = 4, kCellTag = 10 };

constexpr float kRowWidth = 105;
constexpr float kMarkerShift = 3;
constexpr int kScrollFromOffset = 59;
constexpr float kScrollStart = 297;
constexpr float kScrollEnd = -1507;
constexpr float kScrollY = -2;
constexpr float kVipClaimX = 631;
constexpr int kClaimTextId = 129;
constexpr int kVipClaimTextId = 132;
constexpr int kVipTextId = 131;
constexpr int kPriceCents = 99;
constexpr int kOfferTextId = 136;
constexpr int kSeasonDoneTextId = 141;

constexpr const char* kFreeLight = "wor_corner/wor_cairo/edging_light_blue/edging_light_blue";
constexpr const char* kVipLight = "wor_corner/wor_cairo/edging_light_yellow/edging_light_yellow";

std::int64_t seasonStart() {
    // Season 0 starts at level 1, season 2 at 2 * kSeasonLevels + 1. The product is taken in 64
    // bits, so a very large stored season number does not overflow.
    return std::int64_t{LayerFarmPass::kSeasonLevels} * LayerFarmPass::seasonIndex() + 1;
}

// Steps passed, counted only up to the season's last step.
int passedSteps() {
    // reachedSteps() goes on growing with levels past the season and can be negative before it;
    // the clamp keeps loops over the reward tables inside their kSteps entries.
    return std::clamp(LayerFarmPass::reachedSteps(), 0, LayerFarmPass::kSteps);
}

bool hasReward(const std::array<int, LayerFarmPass::kSteps>& table, int step) {
    // A negative entry means that the step has no reward; 0 is a real item number.
    return table[static_cast<size_t>(step)] >= 0;
}

// Steps from..passed (from below 0 counts from 0) that have a reward in the table.
int rewardsFrom(const std::array<int, LayerFarmPass::kSteps>& table, int from) {
    int count = 0;
    // A claimed index is the first step not yet claimed. With index 2 and five steps passed, steps
    // 2, 3 and 4 are looked at.
    for (int i = std::max(from, 0); i < passedSteps(); ++i)
        count += hasReward(table, i) ? 1 : 0;
    return count;
}

void grantStep(int item, LayerMultiReward* popup) {
    InventoryManager::addItem(static_cast<GameItem>(item), 1);
    // The item is added to the inventory either way; the popup only lists it and may be null.
    if (popup)
        popup->addItem(static_cast<GameItem>(item), 1);
}

// A looped edge light under the name "light", added while `on` and removed otherwise.
void showLight(engine::Node* cell, bool on, const std::string& skeleton) {
    if (!cell)
        return;
    // The child's name serves as the record of whether the light is on, so repeated refreshes
    // neither stack lights nor remove one twice.
    engine::Node* light = cell->getChildByName("light");
    if (on && !light)
        cell->addChild(LayerFarmPass::createLight(skeleton, "animation", 1), 0, "light");
    else if (!on && light)
        light->removeFromParent();
}

void addButtonLight(engine::Node* widget, const std::string& skeleton, const std::string& animation) {
    if (widget)
        widget->addChild(LayerFarmPass::createLight(skeleton, animation, 0.9f), 0, "light");
}
}  // namespace

bool LayerFarmPass::canAutoShow() {
    return LevelDataManager::level() >= kFirstLevel;
}

bool LayerFarmPass::canShowRewards() {
    // True from the first level after the season's last one, for season 0 at level kSeasonLevels +
    // 1.
    return seasonStart() + kSeasonLevels <= LevelDataManager::level();
}

int LayerFarmPass::levelOffset() {
    // 0 on the season's first level and negative below it. The difference is 64 bits wide and is
    // limited before it is narrowed to int.
    return static_cast<int>(
        std::clamp<std::int64_t>(LevelDataManager::level() - seasonStart(), INT32_MIN, INT32_MAX));
}

int LayerFarmPass::reachedSteps() {
    // The division drops the part of a step under way: an offset of 2 * kStepLevels + 3 gives 2.
    // Past the season's end the result can be above kSteps.
    return levelOffset() / kStepLevels;
}

int LayerFarmPass::stepProgress() {
    const int level = LevelDataManager::level();
    const int k = (level - 1) % kStepLevels;
    // A step just completed shows as full instead of empty, except on the first level of a season.
    // With kStepLevels at 10, level 1 gives 0, level 11 gives 10 and level 12 gives 1.
    return k == 0 && level % kSeasonLevels != 1 ? kStepLevels : k;
}

int LayerFarmPass::seasonIndex() {
    return getIntSetting(kSeasonKey, 0);
}
void LayerFarmPass::setSeasonIndex(int season) {
    setIntSetting(kSeasonKey, season);
}
int LayerFarmPass::freeClaimed() {
    return getIntSetting(kFreeKey, 0);
}
void LayerFarmPass::setFreeClaimed(int index) {
    setIntSetting(kFreeKey, index);
}
int LayerFarmPass::vipClaimed() {
    // The default -1 stands for nothing claimed yet; rewardsFrom and claimAll treat it like 0.
    return getIntSetting(kVipKey, -1);
}
void LayerFarmPass::setVipClaimed(int index) {
    setIntSetting(kVipKey, index);
}
std::string LayerFarmPass::priceCaption() {
    return ::priceCaption(kPriceCents);
}

bool LayerFarmPass::isVip() {
    // The season number is part of the key, so the pass ends with its season without the flag
    // being cleared.
    return getIntSetting(kVipFlagPrefix + std::to_string(seasonIndex()), 0) == 1;
}
void LayerFarmPass::setVip() {
    setIntSetting(kVipFlagPrefix + std::to_string(seasonIndex()), 1);
}
bool LayerFarmPass::isSeasonFinished() {
    return getIntSetting(kResetKey, 0) == 1;
}
void LayerFarmPass::setSeasonFinished(bool finished) {
    setIntSetting(kResetKey, finished ? 1 : 0);
}

// The VIP row counts only up to the season's last step, so that levels won past the season's end do
// not light the claim button with nothing left to claim.
bool LayerFarmPass::hasUnclaimed(bool anyVip) {
    // anyVip lets the VIP row count even for a player without the pass; the claim button and
    // claim() pass false, so they go by what can really be taken.
    const bool freeLeft = rewardsFrom(noramlRewards, freeClaimed()) > 0;
    const bool vipLeft = vipClaimed() < passedSteps();
    return freeLeft || (vipLeft && (anyVip || isVip()));
}

int LayerFarmPass::claimableCount() {
    if (levelOffset() < kStepLevels)
        return 0;
    // Counts rewards, not steps: a free step without a reward adds nothing, and the VIP row adds
    // only with the pass.
    return rewardsFrom(noramlRewards, freeClaimed()) + (isVip() ? rewardsFrom(vipRewards, vipClaimed()) : 0);
}

bool LayerFarmPass::claimAll(LayerMultiReward* popup) {
    const int reached = reachedSteps();
    const int passed = passedSteps();
    const int freeIndex = freeClaimed();
    const int vipIndex = vipClaimed();
    const bool vip = isVip();
    bool granted = false;
    bool freeStepped = false;
    bool vipStepped = false;
    // With free index 2 and five steps passed, the free row grants from steps 2, 3 and 4. A pass
    // bought late finds its own index still low, so the VIP rewards of the earlier steps come in
    // the same call.
    for (int i = 0; i < passed; ++i) {
        if (vip && i >= vipIndex) {
            // Granted without the hasReward check, so the VIP table needs an item in each step.
            grantStep(vipRewards[static_cast<size_t>(i)], popup);
            granted = vipStepped = true;
        }
        if (i >= freeIndex) {
            if (hasReward(noramlRewards, i)) {
                grantStep(noramlRewards[static_cast<size_t>(i)], popup);
                granted = true;
            }
            // Set for steps without a reward too, so the free index moves past them even when
            // nothing was granted.
            freeStepped = true;
        }
    }
    // Each index is written only if its row had a step to go through. Without the pass the VIP
    // index stays where it was, which keeps those rewards for a later purchase.
    if (vipStepped)
        setVipClaimed(reached);
    if (freeStepped)
        setFreeClaimed(reached);
    return granted;
}

void LayerFarmPass::startNextSeasonIfFinished() {
    if (!isSeasonFinished())
        return;
    // Clearing the flag makes a second call do nothing; otherwise each closing would skip a
    // season. The claimed indices go back to 0 together with the new number, as they count steps
    // of the current season only.
    setSeasonFinished(false);
    setSeasonIndex(seasonIndex() + 1);
    setFreeClaimed(0);
    setVipClaimed(0);
}

engine::Node* LayerFarmPass::createLight(const std::string& skeleton, const std::string& animation,
                                         float scale) {
    auto* light = engine::SkeletonAnimation::create(skeleton + ".skel", skeleton + ".atlas", scale);
    light->setAnimation(0, animation, true);
    return light;
}

void LayerFarmPass::addStepIcon(engine::Node* cell, int item, engine::Vec2 at) {
    engine::Node* icon =
        cell && item >= 0 ? RewardIcons::createItemIcon(static_cast<GameItem>(item), 1, 0, false) : nullptr;
    // A missing cell, a step without an item and an item without an icon all end here and leave
    // the cell as it is.
    if (!icon)
        return;
    icon->setPosition(at);
    icon->setScale(0.5f);
    // The label is enlarged against the icon's scale: 0.5 * 1.5 leaves it at 0.75 of its own size.
    if (auto* text = engine::findChild<engine::Node>(icon, "Text"))
        text->setScale(1.5f);
    cell->addChild(icon, 0, "icon");
}

bool LayerFarmPass::init() {
    if (!openLayout(kLayoutSlot, kOpenTo))
        return false;
    list_ = child<engine::ui::ScrollView>("panel/step_list");
    if (!list_)
        return false;
    list_->setScrollBarEnabled(false);
    wire(child<engine::ui::Widget>("panel/close_button"), kCloseTag);
    wire(child<engine::ui::Widget>("panel/claim_button"), kClaimTag);
    wire(child<engine::ui::Widget>("panel/unlock_button"), kUnlockTag);
    wire(child<engine::ui::Widget>("panel/buy_button"), kBuyTag);
    wire(child<engine::ui::Widget>("panel/buy_banner"), kBannerBuyTag);
    // The rows must exist before refreshDisplay at the end of init, which goes through rows_.
    buildRows();

    // A finished season shows its closing text in place of the step progress.
    const bool complete = canShowRewards();
    showIf(child<engine::Node>("panel/season_progress"), !complete);
    setLabelTextById(showIf(child<engine::ui::Text>("panel/season_done"), complete), kSeasonDoneTextId);
    setLabelText(child<engine::ui::Text>("panel/season_progress/progress_text"),
                 std::to_string(stepProgress()) + "/10");
    addButtonLight(child<engine::Node>("panel/buy_button"),
                   "wor_corner/wor_cairo/farm_pass_gold/farm_pass_gold", "animation2");
    addButtonLight(child<engine::Node>("panel/claim_button"),
                   "wor_corner/wor_cairo/farm_pass_green/farm_pass_green", "animation1");
    addButtonLight(child<engine::Node>("panel/buy_banner"),
                   "wor_corner/wor_cairo/Cross_light_square/Cross_light_square", "purple_light");
    setLabelTextById(child<engine::ui::Text>("panel/vip_labels/Text"), kVipTextId);
    setLabelTextById(child<engine::ui::Text>("panel/unlock_button/Text"), kOfferTextId);
    setLabelText(child<engine::ui::Text>("panel/buy_button/Text"), priceCaption());
    setLabelText(child<engine::ui::Text>("panel/buy_banner/Text"), priceCaption());
    refreshDisplay();
    return true;
}

void LayerFarmPass::buildRows() {
    for (int i = 0; i < kSteps; ++i) {
        engine::Node* row = engine::LayoutLoader::instance().createNode(kRowLayout);
        // The row's entry stays null, which refreshRow checks; the rows after it keep their own
        // positions.
        if (!row)
            continue;
        row->setPosition(kRowWidth * static_cast<float>(i), 0);
        list_->addChild(row);
        rows_[static_cast<size_t>(i)] = row;
        const struct {
            const char* cell;
            int item;
        } cells[] = {{"free_cell", noramlRewards[static_cast<size_t>(i)]},
                     {"vip_cell", vipRewards[static_cast<size_t>(i)]}};
        for (const auto& c : cells) {
            auto* cell = engine::findChild<engine::ui::Widget>(row, c.cell);
            if (!cell)
                continue;
            // Touches are passed on, so a drag that begins on a cell can still scroll the list.
            wire(cell, kCellTag)->setSwallowTouches(false);
            // refreshRow relies on this: it takes a visible free cell as the sign that the step
            // has a reward.
            cell->setVisible(c.item >= 0);
            addStepIcon(cell, c.item, {48.5f, 63.5f});
        }
        if (noramlRewards[static_cast<size_t>(i)] < 0)
            showIf(engine::findChild<engine::Node>(row, "free_companion"), false);
    }
}

void LayerFarmPass::refreshDisplay() {
    const int reached = reachedSteps();
    const int freeIndex = freeClaimed();
    const int vipIndex = vipClaimed();
    const bool vip = isVip();

    // The marker stands at the start of the first step not yet passed and is hidden before the
    // first step and after the last. Three steps reached put it at 105 * 3 + 3 = 318.
    if (auto* marker =
            showIf(child<engine::Node>("panel/step_list/step_marker"), reached > 0 && reached < kSteps))
        marker->setPositionX(kRowWidth * static_cast<float>(reached) + kMarkerShift);
    // Early in the season the list keeps its starting position. Later it moves left with progress,
    // but not past its end: 6 steps give 297 - 630 = -333, while 18 would give -1593 and stop at
    // -1507.
    if (levelOffset() > kScrollFromOffset)
        list_->setInnerContainerPosition(
            {std::max(kScrollStart - kRowWidth * static_cast<float>(reached), kScrollEnd), kScrollY});

    if (auto* claim = child<engine::ui::Widget>("panel/claim_button")) {
        claim->setEnabled(hasUnclaimed(false));
        claim->setBright(claim->isEnabled());
        // Only the VIP place is set; without the pass the button stays where the layout has it.
        if (vip)
            claim->setPositionX(kVipClaimX);
        setLabelTextById(engine::findChild<engine::ui::Text>(claim, "Text"),
                         vip ? kVipClaimTextId : kClaimTextId);
    }
    for (const char* name :
         {"panel/buy_button", "panel/buy_banner", "panel/unlock_button", "panel/vip_labels"})
        showIf(child<engine::Node>(name), !vip);
    showIf(child<engine::Node>("panel/vip_banner"), vip);
    for (int i = 0; i < kSteps; ++i)
        refreshRow(i, reached, freeIndex, vipIndex, vip);
}

void LayerFarmPass::refreshRow(int step, int reached, int freeIndex, int vipIndex, bool vip) {
    engine::Node* row = rows_[static_cast<size_t>(step)];
    if (!row)
        return;
    const bool open = step < reached;
    // The newest open step is left out: with three steps reached, steps 0..2 are open and 0 and 1
    // carry the mark.
    showIf(engine::findChild<engine::Node>(row, "passed_mark"), step < reached - 1);
    auto* freeCell = engine::findChild<engine::Node>(row, "free_cell");
    showIf(engine::findChild<engine::Node>(row, "free_cell/tick"), step < freeIndex);
    const bool freeReady = open && step >= freeIndex && freeCell && freeCell->isVisible();
    showIf(engine::findChild<engine::Node>(row, "free_cell/glow"), freeReady);
    showLight(freeCell, freeReady, kFreeLight);
    auto* vipCell = engine::findChild<engine::Node>(row, "vip_cell");
    showIf(engine::findChild<engine::Node>(row, "vip_cell/lock"), !vip);
    // The light does not depend on the pass, so a locked VIP cell lights up once its step is
    // reached. The tick needs the pass as well.
    showLight(vipCell, open && step >= vipIndex, kVipLight);
    showIf(engine::findChild<engine::Node>(row, "vip_cell/tick"), open && step < vipIndex && vip);
    if (auto* panel = dynamic_cast<engine::ui::Widget*>(row))
        panel->setBright(open);
}

void LayerFarmPass::onButton(engine::ui::Widget*, int tag) {
    switch (tag) {
        case kCloseTag:
            return close();
        case kClaimTag:
            return claim();
        case kUnlockTag:
            playEffect(kSoundButton);
            // The unlock popup is added to this popup's parent under a fixed name, and a second
            // press finds that name and adds no other.
            if (getParent() && !getParent()->getChildByName(nameFromTable(kUnlockNameSlot)))
                if (auto* unlock = LayerFarmPassUnlock::create())
                    getParent()->addChild(unlock, kUnlockZOrder, nameFromTable(kUnlockNameSlot));
            return;
        case kBuyTag:
        case kBannerBuyTag:
            // Only asks for the purchase; the VIP flag is not set here.
            return PurchaseRegistry::requestPurchase(kProduct);
        default:
            playEffect(kSoundButton);
    }
}

void LayerFarmPass::claim() {
    if (!hasUnclaimed(false))
        return;
    // Without a parent there is no reward popup, and claimAll then grants the same items unseen.
    LayerMultiReward* popup = getParent() ? LayerMultiReward::create() : nullptr;
    if (popup)
        getParent()->addChild(popup, kClaimZOrder);
    claimAll(popup);
    // Shown after claimAll has filled it. The redraw comes last because it needs the claimed
    // indices just saved.
    if (popup)
        popup->show();
    refreshDisplay();
}

void LayerFarmPass::close() {
    closeWith(kPopupCloseFrom, kPopupCloseTo, true);
    // The season changes only on closing, so the open popup keeps showing the season its rows were
    // built for. The notification follows the change, so a listener that reads the settings finds
    // the new season.
    startNextSeasonIfFinished();
    engine::NotificationCenter::instance().postNotification("update_farm_pass_icon");
}
