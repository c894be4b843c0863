/*
 * Keeps the unlock and claim marks of the merge items, pays out checkpoint chests and builds the
 * popup that displays them. Both mark lists are file-level state, filled from settings on first
 * use and written back by the setters, so memory and settings agree between calls. setUnlocked()
 * and claimChest() post the count change that badges listen for. For the popup, init() collects
 * the sets, lays them out by build progress and then fills each cell from the marks.
 */
#include "merge/storage/LayerMergeCollection.h"

#include <cstdlib>
#include <string>

#include "app/LabelText.h"
#include "app/LocalText.h"
#include "app/NameTable.h"
#include "app/ProcessState.h"
#include "app/Settings.h"
#include "app/UiUtilities.h"
#include "app/Utilities.h"
#include "engine/NotificationCenter.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "merge/model/MergeConfigManager.h"
#include "merge/model/NodeMergeItem.h"
#include "merge/popups/MergePopupFrame.h"
#include "merge/screen/LayerMergeBoard.h"
#include "merge/storage/ItemMergeCollectionChest.h"
#include "play/HudItem.h"
#include "play/InventoryManager.h"

namespace {
constexpr int kLevelsPerKind = 17;
constexpr int kCountedKinds = 15;
constexpr const char* kUnlockKey = "merge_item_unlock";
constexpr const char* kClaimKey = "merge_item_claim";
constexpr const char* kChanged = "merge_chest_count_change";
constexpr const char* kTextFile = "table_level_merge.csv";

// Levels 5 to 16 take their amount from kPays by level - kPayFrom.
constexpr int kPayFrom = 5;
constexpr int kPays[] = {1, 1800, 2500, 5000, 8000, 12000, 22000, 45000, 80000, 150000, 280000, 600000};
constexpr int kOtherPay = 500;
constexpr int kHeights[] = {3229, 4113, 4876, 5870};

constexpr int kLayoutSlots[] = {5479, 5480};
constexpr int kTitleText = 389;
constexpr int kSetSlot = 4;
constexpr int kCellSlot = 181;
constexpr int kPictureSlot = 650;
constexpr int kLockSlot = 4889;
constexpr int kBadgeSlot = 4890;
constexpr int kLinkSlot = 5496;
constexpr int kRowLength = 5;
constexpr float kWidthV0 = 760;
constexpr float kWidthV1 = 650;
constexpr float kFootSetY = 100;
constexpr float kFullHeightV1 = 7328;

// Variant 1's sets that wait for the build, with the build progress that shows each and its height.
struct LateSet {
    MergeItemType kind;
    int shownAbove;
    float height;
};
// The entry {9, 1, 276} shows kind 9 from build 2 on; until then its 276 is taken off the page
// height.
constexpr LateSet kLateSetsV1[] = {{7, 0, 276}, {8, 0, 372}, {9, 1, 276}, {10, 3, 372}};

struct Marks {
    const char* key;
    std::vector<bool> entries;
};
Marks unlocks{kUnlockKey, {}};
Marks claims{kClaimKey, {}};

size_t bookLength() {
    return static_cast<size_t>(MergeConfigManager::typeTableSize() * kLevelsPerKind);
}

// Parses text such as "0*1*0", where a piece counts as set only if it reads as 1, then pads with
// unset marks. A saved list longer than the running book is kept whole, so the next save() does
// not cut it.
void load(Marks& marks) {
    marks.entries.clear();
    for (const std::string& piece : splitString(getStringSetting(marks.key, ""), "*", false))
        marks.entries.push_back(std::strtol(piece.c_str(), nullptr, 10) == 1);
    if (marks.entries.size() < bookLength())
        marks.entries.resize(bookLength(), false);
}

// A list shorter than the book was not read yet, was cleared, or belongs to a variant with fewer
// kinds. Reading it again loses nothing, because both setters save after changing a mark.
Marks& loaded(Marks& marks) {
    if (marks.entries.size() < bookLength())
        load(marks);
    return marks;
}

void save(const Marks& marks) {
    std::string text;
    for (size_t i = 0; i < marks.entries.size(); ++i)
        text += (i == 0 ? "" : "*") + std::string(marks.entries[i] ? "1" : "0");
    setStringSetting(marks.key, text);
}

// The mark's index in the running variant's book; none outside it.
int indexOf(MergeItemType kind, int level) {
    // Kind 3, level 5 gives 3 * 17 + 5 = 56. Kind 0 is refused, so the first 17 marks stay unused.
    if (kind <= 0 || kind >= MergeConfigManager::typeTableSize() || level < 0 || level >= kLevelsPerKind)
        return -1;
    return kind * kLevelsPerKind + level;
}

bool test(Marks& marks, MergeItemType kind, int level) {
    const int index = indexOf(kind, level);
    // The index test must come first, since -1 cast to size_t would read far outside the list.
    return index >= 0 && loaded(marks).entries[static_cast<size_t>(index)];
}

int currentBuild() {
    return getIntSetting("merge_build_index", 0);
}

void placeY(engine::Node* node, float y) {
    if (node)
        node->setPositionY(y);
}

engine::Node* childOf(engine::Node* parent, int slot) {
    return engine::findChild<engine::Node>(parent, nameFromTable(slot));
}

// Clearing is enough here, as the next access finds the lists too short and reads the settings
// again.
[[maybe_unused]] const bool registered = ProcessState::registerReset([] {
    unlocks.entries.clear();
    claims.entries.clear();
});
}  // namespace

bool LayerMergeCollection::isUnlocked(MergeItemType kind, int level) {
    return test(unlocks, kind, level);
}

void LayerMergeCollection::setUnlocked(MergeItemType kind, int level, bool flag) {
    const int index = indexOf(kind, level);
    // loaded() runs inside this test, so the direct write to unlocks.entries below has a list of
    // full length to work on.
    if (index < 0 || loaded(unlocks).entries[static_cast<size_t>(index)] == flag)
        return;
    unlocks.entries[static_cast<size_t>(index)] = flag;
    save(unlocks);
    engine::NotificationCenter::instance().postNotification(kChanged);
}

bool LayerMergeCollection::isClaimed(MergeItemType kind, int level) {
    return test(claims, kind, level);
}

void LayerMergeCollection::setClaimed(MergeItemType kind, int level, bool flag) {
    // Loaded before the index test, because save() writes whatever the list holds and an unread
    // list would wipe the stored marks.
    loaded(claims);
    if (const int index = indexOf(kind, level); index >= 0)
        claims.entries[static_cast<size_t>(index)] = flag;
    save(claims);
}

bool LayerMergeCollection::isCheckpointLevel(int levelIndex) {
    return levelIndex == 2 || (levelIndex >= 4 && levelIndex <= 16);
}

MergeCollectionReward LayerMergeCollection::chestReward(int level) {
    // Level 3 gives i = -2 and pays 500 coins, level 5 gives 0 and pays one MergeChest0, and level
    // 6 gives 1 and pays 1800 coins.
    const int i = level - kPayFrom;
    if (i < 0 || i >= static_cast<int>(std::size(kPays)))
        return {GameItem::Coins, kOtherPay};
    return {level == kPayFrom ? GameItem::MergeChest0 : GameItem::Coins, kPays[i]};
}

int LayerMergeCollection::unclaimedChestCount() {
    int count = 0;
    // Levels are 1-based here, while isCheckpointLevel() takes a 0-based index. Kinds past the
    // running variant's table read as locked and add nothing.
    for (MergeItemType kind = 1; kind <= kCountedKinds; ++kind)
        for (int level = 1; level <= NodeMergeItem::maxLevel(kind); ++level)
            if (isCheckpointLevel(level - 1) && isUnlocked(kind, level) && !isClaimed(kind, level))
                ++count;
    return count;
}

int LayerMergeCollection::scrollHeight() {
    const int build = currentBuild();
    // Build 0 gives 3229, build 1 gives 4113, and build 3 or more stays at 5870.
    return kHeights[build <= 0 ? 0 : std::min(build, static_cast<int>(std::size(kHeights)) - 1)];
}

bool LayerMergeCollection::claimChest(MergeItemType kind, int level) {
    if (!isCheckpointLevel(level - 1) || level > NodeMergeItem::maxLevel(kind) || !isUnlocked(kind, level) ||
        isClaimed(kind, level))
        return false;
    // The notice goes out after the mark is set, so that listeners recount without this chest.
    const MergeCollectionReward reward = chestReward(level);
    InventoryManager::addItem(reward.item, reward.count);
    setClaimed(kind, level, true);
    engine::NotificationCenter::instance().postNotification(kChanged);
    return true;
}

// The lists must go along with the keys; left in memory, the old marks would be written back by
// the next save().
void LayerMergeCollection::reset() {
    setStringSetting(kClaimKey, "");
    setStringSetting(kUnlockKey, "");
    unlocks.entries.clear();
    claims.entries.clear();
}

bool LayerMergeCollection::init() {
    if (!engine::Layer::init())
        return false;
    engine::SpriteFrameCache::instance().addSpriteFramesWithFile(LayerMergeBoard::kSpriteSheet);
    const bool late = MergeConfigManager::seasonVariant() == 1;
    const MergePopupFrame frame = openMergePopup(this, nameFromTable(kLayoutSlots[late ? 1 : 0]), kTitleText);
    if (!frame.root)
        return false;
    timeline_ = frame.timeline;
    engine::Node* panel = frame.panel;
    scroll_ = engine::findChild<engine::ui::ScrollView>(panel, nameFromTable(21));
    if (scroll_)
        scroll_->setScrollBarWidth(0);
    holder_ = childOf(scroll_, 507);
    for (MergeItemType kind = 1; kind < MergeConfigManager::typeTableSize(); ++kind) {
        engine::Node* set =
            engine::findChild<engine::Node>(holder_, nameFromTable(kSetSlot) + std::to_string(kind));
        // Pushed even when null, so that sets_[kind - 1] stays the set of that kind.
        sets_.push_back(set);
        if (!set)
            continue;
        // The tag keeps the layout's own y, which layOutSets() starts from. Working from the
        // current y would subtract the gap again on a second call.
        set->setTag(static_cast<int>(set->getPositionY()));
        setLabelText(engine::findChild<engine::Node>(set, "Text"), LocalText::getCell(kTextFile, 4 + kind));
    }
    layOutSets();
    refreshDisplay();
    return true;
}

void LayerMergeCollection::layOutSets() {
    const int build = currentBuild();
    const auto set = [this](MergeItemType kind) {
        return kind >= 1 && static_cast<size_t>(kind) <= sets_.size() ? sets_[static_cast<size_t>(kind - 1)]
                                                                      : nullptr;
    };
    if (MergeConfigManager::seasonVariant() == 0) {
        // The sets appear in pairs: kinds 9 and 10 from build 1, 11 and 12 from build 2, 13 and 14
        // from build 3.
        for (MergeItemType kind = 9; kind <= 14; ++kind)
            if (engine::Node* node = set(kind))
                node->setVisible(build > (kind - 9) / 2);
        const auto height = static_cast<float>(scrollHeight());
        if (scroll_)
            scroll_->setInnerContainerSize({kWidthV0, height});
        placeY(holder_, height);
        // The y is relative to holder_, which was just put at height. With height 3229 the set
        // gets 100 - 3229 = -3129, which leaves it 100 above the container's bottom.
        placeY(set(15), kFootSetY - height);
        return;
    }
    // The heights of the hidden sets add up in gap; the sets move down together by that much and
    // the page loses the same. Build 1 hides kinds 9 and 10, so gap is 276 + 372 = 648 and the
    // page is 7328 - 648 = 6680 high.
    float gap = 0;
    for (const LateSet& late : kLateSetsV1) {
        const bool shown = build > late.shownAbove;
        if (engine::Node* node = set(late.kind))
            node->setVisible(shown);
        if (!shown)
            gap += late.height;
    }
    for (MergeItemType kind = 1; kind <= 10; ++kind)
        if (engine::Node* node = set(kind))
            node->setPositionY(static_cast<float>(node->getTag()) - gap);
    if (scroll_)
        scroll_->setInnerContainerSize({kWidthV1, kFullHeightV1 - gap});
    placeY(holder_, 0);
}

void LayerMergeCollection::refreshDisplay() {
    const bool late = MergeConfigManager::seasonVariant() == 1;
    for (size_t k = 0; k < sets_.size(); ++k) {
        if (!sets_[k])
            continue;
        const auto kind = static_cast<MergeItemType>(k + 1);
        const int top = NodeMergeItem::maxLevel(kind);
        // Cells are numbered from 0 in the layout, while marks, pictures and chests use the
        // 1-based level.
        for (int i = 0; i < top; ++i) {
            engine::Node* cell =
                engine::findChild<engine::Node>(sets_[k], nameFromTable(kCellSlot) + std::to_string(i));
            if (!cell)
                continue;
            const int level = i + 1;
            const bool unlocked = isUnlocked(kind, level);
            setLabelText(engine::findChild<engine::Node>(childOf(cell, kBadgeSlot), "Text"),
                         std::to_string(level));
            // No link after the fifth cell of a row (i = 4, 9, ...) or after the last level, as no
            // cell follows beside it.
            setNodeVisible(childOf(cell, kLinkSlot), i % kRowLength != kRowLength - 1 && i != top - 1);
            setNodeVisible(childOf(cell, kLockSlot), !unlocked);
            auto* picture = engine::findChild<engine::Sprite>(cell, nameFromTable(kPictureSlot));
            setNodeVisible(picture, unlocked);
            if (unlocked && picture)
                picture->setSpriteFrame(NodeMergeItem::pictureName(kind, level));
            if (!isCheckpointLevel(i))
                continue;
            ItemMergeCollectionChest* chest = ItemMergeCollectionChest::create();
            if (!chest)
                continue;
            chest->setPosition(late ? engine::Vec2{5, 65} : engine::Vec2{5, 95});
            chest->setScale(late ? 0.7f : 1.0f);
            chest->setTag(level);
            cell->addChild(chest);
            // A locked level shows the locked chest whatever its claim mark says, and its chest is
            // given no item.
            if (!unlocked) {
                chest->showLocked();
                continue;
            }
            chest->setItem(kind, level);
            if (isClaimed(kind, level))
                chest->showClaimed();
            else
                chest->showReady();
        }
    }
}
