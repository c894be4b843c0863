/*
 * Runs a monthly reward track whose stages open as levels are finished, each with a free and a VIP
 * reward. The claimed stages are cached in one shared structure and written to two settings, while
 * the level count, VIP mark and month are read from their settings each time. Opening the screen
 * fills the header, builds one column per stage and then refreshes the buttons. A tap goes through
 * onButton() to claim(), which grants the reward, saves the flags and refreshes again. The screen
 * does not test for a new month, so checkMonthChange() has to run separately.
 */
#include "store/LayerMonthlyVip.h"

#include <algorithm>
#include <string>
#include <vector>

#include "app/GameClock.h"
#include "app/LabelText.h"
#include "app/LocalText.h"
#include "app/NameTable.h"
#include "app/Popup.h"
#include "app/PriceCaption.h"
#include "app/ProcessState.h"
#include "app/PurchaseRegistry.h"
#include "app/Settings.h"
#include "engine/NotificationCenter.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "flow/LayerGuide.h"
#include "play/HudItem.h"
#include "play/InventoryManager.h"
#include "play/LevelDataManager.h"
#include "play/RewardIcons.h"
#include "store/LayerMonthlyVipRewards.h"
#include "store/LayerMultiReward.h"

namespace {
constexpr const char* kVipKey = "monthly_vip";
constexpr const char* kFinishedKey = "monthly_finished_level";
constexpr const char* kMonthKey = "monthly_index";
constexpr const char* kCollectedKey = "monthly_collected";
constexpr const char* kCollectedVipKey = "monthly_collected_vip";

constexpr int kLayoutSlot = 2973;
constexpr int kColumnSlot = 2996;
constexpr int kPriceCents = 399;
constexpr int kRewardsTextId = 72;
constexpr int kRewardsNameSlot = 1173;
constexpr int kOpenTo = 20;
constexpr int kRewardsZOrder = 2;
constexpr int kVipPopupZOrder = 0;
constexpr int kFreePopupZOrder = 3;

// A stage button's tag is the first tag of its track plus the stage. VIP tags start at 10 and free
// ones at 50, so more than 40 stages would make the two ranges overlap.
enum Tag {
    kCloseTag = 0,
    kRewardsTag = 2,
    kBuyTag = 3,
    kBannerBuyTag = 4,
    kFirstVipTag = 10,
    kFirstFreeTag = 50
};

constexpr float kColumnX = 78;
constexpr float kColumnWidth = 137;
constexpr float kColumnY = 175;
constexpr int kScrollFromLevels = 60;
constexpr float kScrollStart = 347;
constexpr float kScrollEnd = -3392;
constexpr float kScrollY = -2;
constexpr float kGuideDelay = 1.0f / 3;

struct Flags {
    // Needed apart from the bits, because no stage claimed is a valid state and cannot stand for
    // "not read yet".
    bool loaded = false;
    std::bitset<LayerMonthlyVip::kStages> free;
    std::bitset<LayerMonthlyVip::kStages> vip;
};
Flags flags;

[[maybe_unused]] const bool registered = ProcessState::registerReset([] { flags = Flags{}; });

std::bitset<LayerMonthlyVip::kStages> readFlags(const char* key) {
    std::bitset<LayerMonthlyVip::kStages> bits;
    const std::vector<int> saved = getIntListSetting(key, LayerMonthlyVip::kStages);
    // Only the value 1 counts as claimed; any other number leaves the stage unclaimed.
    for (size_t i = 0; i < saved.size(); ++i)
        bits[i] = saved[i] == 1;
    return bits;
}

void writeFlags(const char* key, const std::bitset<LayerMonthlyVip::kStages>& bits) {
    std::vector<int> values(LayerMonthlyVip::kStages);
    for (size_t i = 0; i < values.size(); ++i)
        values[i] = bits[i] ? 1 : 0;
    setIntListSetting(key, values);
}

// Returns the shared cache itself, so claimStage() can set bits in it directly.
Flags& loadedFlags() {
    if (!flags.loaded)
        flags = {true, readFlags(kCollectedKey), readFlags(kCollectedVipKey)};
    return flags;
}

bool isStage(int stage) {
    return stage >= 0 && stage < LayerMonthlyVip::kStages;
}

int unclaimedOpen(const std::bitset<LayerMonthlyVip::kStages>& claimed) {
    int count = 0;
    // The number of open stages has no upper limit, as levels go on counting after the last stage.
    // The min keeps the index inside the bitset.
    for (int j = 0; j < std::min(LayerMonthlyVip::openStages(), LayerMonthlyVip::kStages); ++j)
        count += claimed[static_cast<size_t>(j)] ? 0 : 1;
    return count;
}

}  // namespace

const std::bitset<LayerMonthlyVip::kStages>& LayerMonthlyVip::collected() {
    return loadedFlags().free;
}
const std::bitset<LayerMonthlyVip::kStages>& LayerMonthlyVip::collectedVip() {
    return loadedFlags().vip;
}

bool LayerMonthlyVip::canAutoShow() {
    return LevelDataManager::level() >= kFirstLevel;
}

// Levels finished before the player reaches kFirstLevel do not count towards the stages.
void LayerMonthlyVip::addFinishedLevel() {
    if (LevelDataManager::level() >= kFirstLevel)
        setIntSetting(kFinishedKey, finishedLevels() + 1);
}

int LayerMonthlyVip::finishedLevels() {
    // A negative saved count is read as 0, so stage numbers and remainders taken from it are never
    // negative.
    return std::max(0, getIntSetting(kFinishedKey, 0));
}

int LayerMonthlyVip::openStages() {
    // Whole division: with ten levels a stage, 25 finished levels open two stages.
    return finishedLevels() / kStageLevels;
}

std::string LayerMonthlyVip::priceCaption() {
    // The leading :: is needed, since the member of the same name hides the free function.
    return ::priceCaption(kPriceCents);
}

bool LayerMonthlyVip::isVip() {
    return getIntSetting(kVipKey, 0) == 1;
}
void LayerMonthlyVip::setVip() {
    setIntSetting(kVipKey, 1);
}

// Reading can also write: 0 means no month is recorded, and the first read then stores the current
// one.
int LayerMonthlyVip::monthIndex() {
    const int month = getIntSetting(kMonthKey, 0);
    if (month != 0)
        return month;
    setIntSetting(kMonthKey, localMonth());
    return localMonth();
}

int LayerMonthlyVip::collectableCount() {
    // VIP rewards are counted only for a player who has the VIP track.
    return unclaimedOpen(collected()) + (isVip() ? unclaimedOpen(collectedVip()) : 0);
}

void LayerMonthlyVip::reset() {
    setIntSetting(kVipKey, 0);
    setStringSetting(kCollectedKey, "");
    setStringSetting(kCollectedVipKey, "");
    setIntSetting(kFinishedKey, 0);
    setIntSetting(kMonthKey, 0);
    // The cache has to be dropped together with the settings; otherwise the old claims would stay
    // in memory and be written back with the next claim.
    flags = Flags{};
    for (auto perk : {GameItem::PerkWinCoins, GameItem::PerkLifeRefill, GameItem::PerkLevelChest,
                      GameItem::PerkStarChest})
        InventoryManager::addItem(perk, -InventoryManager::itemCount(perk));
}

void LayerMonthlyVip::checkMonthChange() {
    // The level is tested first, so no month is stored before the player reaches kFirstLevel. The
    // first call after that stores the current month and therefore finds no change.
    if (LevelDataManager::level() >= kFirstLevel && monthIndex() != localMonth())
        reset();
}

bool LayerMonthlyVip::canClaim(int stage, bool vipTrack) {
    // The range test must stay, because the bitset is indexed with the stage below. Stage 0 needs
    // one open stage, stage 1 needs two, and so on.
    if (!isStage(stage) || stage >= openStages() || (vipTrack && !isVip()))
        return false;
    const auto& claimed = vipTrack ? collectedVip() : collected();
    return !claimed[static_cast<size_t>(stage)];
}

// The popup is optional: with null the reward is still granted, just not listed anywhere.
bool LayerMonthlyVip::claimStage(int stage, bool vipTrack, LayerMultiReward* popup) {
    if (!canClaim(stage, vipTrack))
        return false;
    const auto index = static_cast<size_t>(stage);
    // Rewards and counts are parallel tables indexed by stage, so an entry changed in one must fit
    // the same entry in the other.
    const int item = (vipTrack ? vipRewards : noramlRewards)[index];
    const int count = (vipTrack ? vipCounts : normalCounts)[index];
    // A negative item means the stage has no reward on this track; nothing is granted, but the
    // stage is still marked as claimed.
    if (item >= 0) {
        InventoryManager::addItem(static_cast<GameItem>(item), count);
        if (popup)
            popup->addItem(static_cast<GameItem>(item), count);
    }
    Flags& saved = loadedFlags();
    (vipTrack ? saved.vip : saved.free)[index] = true;
    writeFlags(kCollectedKey, saved.free);
    writeFlags(kCollectedVipKey, saved.vip);
    // Posted after the flags are set and saved, so a listener that asks for collectableCount()
    // gets the new number.
    engine::NotificationCenter::instance().postNotification("update_monthly_icon");
    return true;
}

bool LayerMonthlyVip::init() {
    // Read once and used for both the header and the scroll position, so the two agree.
    const int finished = finishedLevels();
    if (!openLayout(kLayoutSlot, kOpenTo))
        return false;
    engine::Node* panel = child<engine::Node>(slotPath({3, 4}));
    list_ = engine::findChild<engine::ui::ScrollView>(panel, nameFromTable(21));
    // The code below uses the list without testing it, so the screen cannot open without one.
    if (!list_)
        return false;
    showHeader(panel, finished);

    wire(engine::findChild<engine::ui::Widget>(panel, nameFromTable(12)), kCloseTag);
    auto* rewards = wire(engine::findChild<engine::ui::Widget>(panel, "rewards_button"), kRewardsTag);
    setLabelTextById(engine::findChild<engine::ui::Text>(rewards, "Text"), kRewardsTextId);
    auto* banner = wire(engine::findChild<engine::ui::Widget>(panel, "buy_banner"), kBannerBuyTag);
    setLabelText(engine::findChild<engine::ui::Text>(banner, "Text"), priceCaption());
    auto* buy = wire(engine::findChild<engine::ui::Widget>(panel, slotPath({2983, 943, 942})), kBuyTag);
    setLabelTextById(engine::findChild<engine::ui::Text>(buy, nameFromTable(2993)), 143);
    list_->setDirection(engine::ui::ScrollView::Direction::Horizontal);
    list_->setScrollBarWidth(0);
    if (auto* note = showIf(engine::findChild<engine::Node>(panel, nameFromTable(757)), false))
        setLabelTextByIdWrapped(engine::findChild<engine::ui::Text>(note, "Text"), 134, 2);
    // Must come before refreshDisplay(), which works on the columns created here.
    buildColumns();
    // With ten levels a stage, 60 finished levels give 347 - 137 * 6 = -475, which moves the list
    // six columns on. From 28 stages the result would pass -3392 and is held there.
    if (finished >= kScrollFromLevels)
        list_->setInnerContainerPosition(
            {std::max(kScrollStart - kColumnWidth * static_cast<float>(finished / kStageLevels), kScrollEnd),
             kScrollY});
    refreshDisplay();
    // The monthly tutorial's second step points at the stages, once its first has opened the pass.
    scheduleOnce(
        [this](float) {
            // The guide is looked up when the delay ends, as there may be none at that moment.
            if (LayerGuide::instance)
                LayerGuide::instance->showKeyGuide(KeyGuide::MonthlyGuide2, list_);
        },
        kGuideDelay, "monthly_guide");
    return true;
}

// The month, its days left and the levels won towards the next stage; once every stage is open, a
// line that says so in their place.
void LayerMonthlyVip::showHeader(engine::Node* panel, int finished) {
    auto* progress = engine::findChild<engine::Node>(panel, nameFromTable(933));
    auto* complete = engine::findChild<engine::ui::Text>(panel, nameFromTable(934));
    setLabelTextById(complete, 141);
    // The progress part is only hidden when every stage is open; its labels are still filled
    // below.
    const bool allOpen = finished >= kStages * kStageLevels;
    showIf(progress, !allOpen);
    showIf(complete, allOpen);
    setLabelTextById(engine::findChild<engine::ui::Text>(panel, nameFromTable(2982)), 148);
    setLabelText(engine::findChild<engine::ui::Text>(progress, nameFromTable(2980)),
                 std::to_string(localMonth()) + " " + localString(147));
    // Today is not counted: the 10th of a 30-day month shows 20, and the last day shows 0.
    setLabelText(engine::findChild<engine::ui::Text>(progress, nameFromTable(2981)),
                 std::to_string(daysInCurrentMonth() - localDayOfMonth()) + " " + localString(125));
    // With ten levels a stage, 23 finished levels leave n = 3: seven more are needed, the label
    // reads 3/10 and the bar stands at 30 percent. The two badges below show 2, the stages open,
    // and 3, the next one.
    const int n = finished % kStageLevels;
    setLabelText(engine::findChild<engine::ui::Text>(progress, nameFromTable(243)),
                 localString(145) + " " + std::to_string(kStageLevels - n) + " " + localString(146));
    // The "/10" here and the factor 10 for the bar are written for ten levels a stage, so they
    // have to change together with kStageLevels.
    setLabelText(engine::findChild<engine::ui::Text>(progress, nameFromTable(459)),
                 std::to_string(n) + "/10");
    if (auto* bar = engine::findChild<engine::ui::LoadingBar>(progress, nameFromTable(130)))
        bar->setPercent(static_cast<float>(n) * 10);
    setLabelText(engine::findChild<engine::ui::Text>(progress, slotPath({2989}) + "/Text"),
                 std::to_string(finished / kStageLevels));
    setLabelText(engine::findChild<engine::ui::Text>(progress, slotPath({2990}) + "/Text"),
                 std::to_string(finished / kStageLevels + 1));
}

void LayerMonthlyVip::buildColumns() {
    const std::string file = nameFromTable(kColumnSlot);
    for (int i = 0; i < kStages; ++i) {
        engine::Node* column = engine::LayoutLoader::instance().createNode(file);
        // A column that cannot be created leaves its entry in columns_ unset, and refreshDisplay()
        // passes over it.
        if (!column)
            continue;
        // Each place is worked out from the stage alone, so the third column sits at 78 + 137 * 2
        // = 352 even if an earlier one is absent.
        column->setPosition(kColumnX + kColumnWidth * static_cast<float>(i), kColumnY);
        list_->addChild(column);
        columns_[static_cast<size_t>(i)] = column;
        const auto index = static_cast<size_t>(i);
        // One table row per track, VIP first, lets a single loop set up both. refreshDisplay()
        // finds the same cells and buttons by the same slot numbers, so a change here is needed
        // there as well.
        const struct {
            int cellSlot;
            int buttonSlot;
            int tag;
            int textId;
            int item;
            int count;
        } cells[] = {{956, 972, kFirstVipTag + i, 133, vipRewards[index], vipCounts[index]},
                     {945, 250, kFirstFreeTag + i, 144, noramlRewards[index], normalCounts[index]}};
        for (const auto& c : cells) {
            auto* cell = engine::findChild<engine::ui::Widget>(column, slotPath({508, c.cellSlot}));
            if (!cell)
                continue;
            // Cells and their buttons let touches through, so a drag that starts on one can still
            // scroll the list.
            cell->setSwallowTouches(false);
            cell->setVisible(c.item >= 0);
            auto* button =
                wire(engine::findChild<engine::ui::Widget>(cell, nameFromTable(c.buttonSlot)), c.tag);
            if (button)
                button->setSwallowTouches(false);
            setLabelTextById(engine::findChild<engine::ui::Text>(button, "Text"), c.textId);
            // The item is turned into a GameItem only when it is not negative; a hidden cell gets
            // no icon.
            if (engine::Node* reward = c.item >= 0 ? RewardIcons::createItemCountNode(
                                                         static_cast<GameItem>(c.item), c.count, 5, true)
                                                   : nullptr) {
                reward->setPosition(52.5f, 69);
                reward->setScale(0.55f);
                cell->addChild(reward, 0, "reward");
            }
        }
        setLabelText(engine::findChild<engine::ui::Text>(column, nameFromTable(121)), std::to_string(i + 1));
    }
}

// A stage's buttons take a tap only while it can be claimed; the VIP buttons of a player without the
// VIP track stay open to show what it holds.
void LayerMonthlyVip::refreshDisplay() {
    const bool vip = isVip();
    const int open = openStages();
    for (int i = 0; i < kStages; ++i) {
        engine::Node* column = columns_[static_cast<size_t>(i)];
        if (!column)
            continue;
        const auto index = static_cast<size_t>(i);
        // VIP ticks are shown only while the player has the track. Without it the VIP button stays
        // tappable at each stage, and onButton() then opens the reward list and claims nothing.
        const struct {
            int cellSlot;
            int buttonSlot;
            bool claimed;
            bool tappable;
        } cells[] = {{956, 972, vip && collectedVip()[index], !vip || canClaim(i, true)},
                     {945, 250, collected()[index], canClaim(i, false)}};
        for (const auto& c : cells) {
            engine::Node* cell = engine::findChild<engine::Node>(column, slotPath({508, c.cellSlot}));
            showIf(engine::findChild<engine::Node>(cell, nameFromTable(784)), c.claimed);
            if (auto* button = engine::findChild<engine::ui::Widget>(cell, nameFromTable(c.buttonSlot))) {
                // Enabled decides whether the button takes taps and bright how it looks, so both
                // are set from the same value.
                button->setEnabled(c.tappable);
                button->setBright(c.tappable);
            }
        }
        // With two stages open this node shows on the columns of stages 0 and 1.
        showIf(engine::findChild<engine::Node>(column, slotPath({962, 963})), i < open);
    }
}

void LayerMonthlyVip::onButton(engine::ui::Widget*, int tag) {
    if (tag == kCloseTag) {
        closeWith(kPopupCloseFrom, kPopupCloseTo, true);
        engine::NotificationCenter::instance().postNotification("update_farm_pass_icon");
    } else if (tag == kRewardsTag) {
        openRewardList();
    } else if (tag == kBuyTag || tag == kBannerBuyTag) {
        // Only asks for the purchase; the VIP mark is not set here.
        PurchaseRegistry::requestPurchase(kProduct);
    } else if (tag >= kFirstVipTag && tag < kFirstVipTag + kStages) {
        if (isVip())
            claim(tag - kFirstVipTag, true);
        else
            openRewardList();
    } else if (tag >= kFirstFreeTag && tag < kFirstFreeTag + kStages) {
        claim(tag - kFirstFreeTag, false);
    } else {
        playEffect(kSoundButton);
    }
}

void LayerMonthlyVip::claim(int stage, bool vipTrack) {
    // Tested before the popup is made, so a refused claim opens no empty popup. The parent is
    // needed because the popup is added beside this screen, not inside it.
    if (!canClaim(stage, vipTrack) || !getParent())
        return;
    auto* popup = LayerMultiReward::create();
    if (popup)
        getParent()->addChild(popup, vipTrack ? kVipPopupZOrder : kFreePopupZOrder);
    // The order matters: claimStage() puts the reward into the popup, and only then is it shown.
    // If no popup could be created, the claim goes through without it.
    claimStage(stage, vipTrack, popup);
    if (popup)
        popup->show();
    // The claimed stage gets its tick and its button stops taking taps.
    refreshDisplay();
}

void LayerMonthlyVip::openRewardList() {
    playEffect(kSoundButton);
    const std::string name = nameFromTable(kRewardsNameSlot);
    // The list is added under a fixed name, and that name is looked up first, so repeated taps do
    // not stack a second one.
    if (getParent() && !getParent()->getChildByName(name))
        if (auto* list = LayerMonthlyVipRewards::create())
            getParent()->addChild(list, kRewardsZOrder, name);
}
