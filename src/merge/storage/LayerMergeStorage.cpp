// The storage's saved slots and their popup.
#include "merge/storage/LayerMergeStorage.h"
#include "merge/build/ItemMergeBuildIcon.h"
#include "merge/orders/MergeOrderItems.h"

#include <algorithm>
#include <climits>
#include <string>

#include "app/LabelText.h"
#include "app/LocalText.h"
#include "app/NameTable.h"
#include "app/Popup.h"
#include "app/ProcessState.h"
#include "app/Settings.h"
#include "engine/NotificationCenter.h"
#include "engine/SpriteFrameCache.h"
#include "engine/ui/ScrollView.h"
#include "merge/model/MergeBuildMarks.h"
#include "merge/model/MergeConfigManager.h"
#include "merge/model/MergeSaved.h"
#include "merge/popups/MergePopupTexts.h"
#include "merge/screen/LayerMergeBoard.h"
#include "merge/storage/ItemMergeStorageSlot.h"
#include "play/HudItem.h"

namespace {
constexpr int kLayoutSlots[] = {5515, 5516};
constexpr int kOpenTo = 20;
constexpr int kTitleText = 420;
constexpr int kHintText = 421;
constexpr int kColumns = 6;
constexpr float kCellWidth = 129.5f;
constexpr float kCellHeight = 129;
constexpr float kCellInset = 70;
constexpr float kGridWidth = 800;
constexpr float kGridHeight = 430;
constexpr int kPricedSlots = 18;
constexpr int kRepeatFrom = 11;
constexpr int kRepeatLength = 7;
constexpr int kItemGroup = 2;
constexpr int kBirthGroup = 5;
constexpr const char* kSound = "everyonebl_exp_ancient";
// Price of the slot at each index from 0 to 17. slotPrice() reuses the last seven entries, from
// kRepeatFrom on, for the indexes beyond.
constexpr int kCosts[kPricedSlots] = {0,     0,     0,      100,    500,    1500,   6000,   12000,  24000,
                                      36000, 50000, 100000, 150000, 200000, 250000, 300000, 400000, 500000};

// load(), emptySlot() and forgetLists() all go through this set, so a new per-slot list left out
// of it would keep stale values and a different length.
std::vector<std::vector<int>*> allLists() {
    return {&LayerMergeStorage::types,       &LayerMergeStorage::levels,
            &LayerMergeStorage::birthCount,  &LayerMergeStorage::birthRefreshEndTime,
            &LayerMergeStorage::isPutIns,    &LayerMergeStorage::putInCount0s,
            &LayerMergeStorage::putInCount1s};
}

// The order is also the saved format of kBirthKey: joined() writes and load() reads a slot's five
// values in it. Another order, or a number of lists that differs from kBirthGroup, would misread
// existing saves.
std::vector<std::vector<int>*> productionLists() {
    return {&LayerMergeStorage::birthCount, &LayerMergeStorage::birthRefreshEndTime,
            &LayerMergeStorage::isPutIns, &LayerMergeStorage::putInCount0s, &LayerMergeStorage::putInCount1s};
}

void emptySlot(size_t i) {
    for (std::vector<int>* list : allLists())
        (*list)[i] = 0;
}

// A damaged slot (an item the catalogue does not know, impossible counters) reads as empty or clamped.
void checkSlot(size_t i) {
    using S = LayerMergeStorage;
    // An unknown item takes its counters with it, and the slot becomes free for putItem().
    if (S::types[i] != 0 && !NodeMergeItem::isValidItem(S::types[i], S::levels[i])) {
        emptySlot(i);
        return;
    }
    S::birthCount[i] = std::max(S::birthCount[i], 0);
    S::isPutIns[i] = S::isPutIns[i] != 0 ? 1 : 0;
    S::putInCount0s[i] = std::max(S::putInCount0s[i], 0);
    S::putInCount1s[i] = std::max(S::putInCount1s[i], 0);
}

// Writes slot by slot, not list by list: types {3, 0} with levels {5, 0} give "3*5*0*0". The first
// list's size is used for them all, so they must be equally long, as load() leaves them.
std::string joined(const std::vector<std::vector<int>*>& lists) {
    std::string text;
    const size_t slots = lists.front()->size();
    for (size_t i = 0; i < slots; ++i)
        for (const std::vector<int>* list : lists) {
            if (!text.empty())
                text += '*';
            text += std::to_string((*list)[i]);
        }
    return text;
}

void forgetLists() {
    for (std::vector<int>* list : allLists())
        list->clear();
}

[[maybe_unused]] const bool registered = ProcessState::registerReset(forgetLists);
}  // namespace

// Index i means the same slot in all seven lists. They mirror the settings and load() rebuilds
// them from scratch, so a change that has not been saved is lost at the next load().
std::vector<int> LayerMergeStorage::types;
std::vector<int> LayerMergeStorage::levels;
std::vector<int> LayerMergeStorage::birthCount;
std::vector<int> LayerMergeStorage::birthRefreshEndTime;
std::vector<int> LayerMergeStorage::isPutIns;
std::vector<int> LayerMergeStorage::putInCount0s;
std::vector<int> LayerMergeStorage::putInCount1s;

void LayerMergeStorage::load() {
    forgetLists();
    const std::vector<int> items = savedInts(getStringSetting(kItemsKey, ""));
    // An incomplete group at the end is ignored. Items and production come from separate settings,
    // so the lists may differ in length until the resize below.
    for (size_t j = 0; j + kItemGroup <= items.size(); j += kItemGroup) {
        types.push_back(items[j]);
        levels.push_back(items[j + 1]);
    }
    const std::vector<int> births = savedInts(getStringSetting(kBirthKey, ""));
    const std::vector<std::vector<int>*> production = productionLists();
    for (size_t j = 0; j + kBirthGroup <= births.size(); j += kBirthGroup)
        for (size_t k = 0; k < production.size(); ++k)
            production[k]->push_back(births[j + k]);
    // Every list as long as the longest, and never shorter than the owned slots.
    size_t slots = static_cast<size_t>(slotCount());
    for (const std::vector<int>* list : allLists())
        slots = std::max(slots, list->size());
    for (std::vector<int>* list : allLists())
        list->resize(slots, 0);
    // Has to follow the resize, since checkSlot() indexes the lists without a bounds check.
    for (size_t i = 0; i < slots; ++i)
        checkSlot(i);
}

// Call it only after load(). With the lists still cleared it would write empty text over the
// stored slots.
void LayerMergeStorage::save() {
    setStringSetting(kItemsKey, joined({&types, &levels}));
    setStringSetting(kBirthKey, joined(productionLists()));
}

int LayerMergeStorage::slotCount() {
    // The clamp keeps a damaged setting in range, as other methods use this count as a length
    // without checking it again.
    return std::clamp(getIntSetting(kCountKey, kFirstSlots), kFirstSlots, kMostSlots);
}

int LayerMergeStorage::slotPrice(int index) {
    if (index < 0)
        return 0;
    if (index < kPricedSlots)
        return kCosts[index];
    // Past the table the last seven prices repeat, times 10 on the first lap and times 10 more on
    // each further one. Index 18 costs 100000 * 10 = 1000000; index 25 starts the second lap at
    // 100000 * 20 = 2000000. Working in long long with a cap at INT_MAX keeps a large index from
    // wrapping to a negative price.
    const long long past = index - kPricedSlots;
    const long long price = kCosts[kRepeatFrom + past % kRepeatLength] * (10 * (past / kRepeatLength) + 10);
    return static_cast<int>(std::min<long long>(price, INT_MAX));
}

void LayerMergeStorage::addSlots(int n) {
    // Summed in long long so that a large n cannot overflow before the clamp. The setting is
    // written before the notice goes out, because observers read slotCount().
    const long long count = static_cast<long long>(slotCount()) + n;
    setIntSetting(kCountKey, static_cast<int>(std::clamp<long long>(count, kFirstSlots, kMostSlots)));
    engine::NotificationCenter::instance().postNotification(kCountChanged);
}

bool LayerMergeStorage::hasFreeSlot() {
    load();
    const int count = slotCount();
    // load() has made types at least count long, so begin() + count is a valid end. Stored slots
    // past the owned ones are not considered free.
    return std::any_of(types.begin(), types.begin() + count, [](int type) { return type == 0; });
}

bool LayerMergeStorage::putItem(const NodeMergeItem* item) {
    load();
    const auto owned = types.begin() + slotCount();
    const auto free = std::find(types.begin(), owned, 0);
    // A null or empty item and a full storage all give false. save() runs even then and writes
    // back the lists as load() checked them.
    const bool found = item && !item->empty() && free != owned;
    if (found) {
        // All seven lists are written, so nothing of an earlier item in this slot remains.
        const auto i = static_cast<size_t>(free - types.begin());
        const MergeProductionState& state = item->production();
        types[i] = item->type();
        levels[i] = item->level();
        birthCount[i] = state.birthsLeft;
        birthRefreshEndTime[i] = state.rechargeEndTime;
        isPutIns[i] = state.putInFlag ? 1 : 0;
        putInCount0s[i] = state.putInCounts[0];
        putInCount1s[i] = state.putInCounts[1];
    }
    save();
    return found;
}

bool LayerMergeStorage::removeItem(MergeItemType type, int level) {
    load();
    const auto count = static_cast<size_t>(slotCount());
    // Only the first match goes, so two equal items need two calls. Type 0 is excluded, or an
    // empty slot would pass for a removed item.
    for (size_t i = 0; i < count; ++i)
        if (type != 0 && types[i] == type && levels[i] == level) {
            emptySlot(i);
            save();
            return true;
        }
    save();
    return false;
}

void LayerMergeStorage::clearSlot(int index) {
    // Loaded first so that save() writes the stored slots and not whatever was left in memory. An
    // index outside the owned slots empties nothing.
    load();
    if (index >= 0 && index < slotCount())
        emptySlot(static_cast<size_t>(index));
    save();
}

// Reads the lists without load(), so the caller loads first, as ItemMergeStorageSlot::takeOut()
// does. An index outside the lists gives a default state.
MergeProductionState LayerMergeStorage::production(int index) {
    if (index < 0 || static_cast<size_t>(index) >= types.size())
        return {};
    const auto i = static_cast<size_t>(index);
    return {birthCount[i], birthRefreshEndTime[i], isPutIns[i] != 0, {putInCount0s[i], putInCount1s[i]}};
}

void LayerMergeStorage::reportItemsToBuild() {
    load();
    const MergeBuildMarks& marks = mergeBuildMarks();
    // The hook may be unset, and then there is nobody to report to.
    if (!marks.addFinishedItem)
        return;
    const auto count = static_cast<size_t>(slotCount());
    for (size_t i = 0; i < count; ++i)
        if (types[i] != 0)
            marks.addFinishedItem(types[i], levels[i]);
}

void LayerMergeStorage::appendStoredItems(std::vector<MergeItemCountData>& held) {
    // Loads only when the lists are empty; otherwise they already match the settings, because the
    // methods that change them also save. Each filled slot adds its own entry with count 1, so two
    // equal items give two entries.
    if (levels.empty())
        load();
    const size_t count = std::min(static_cast<size_t>(slotCount()), types.size());
    for (size_t i = 0; i < count; ++i)
        if (types[i] != 0)
            held.push_back({types[i], levels[i], 1});
}

// The slot count is not written here, so bought slots stay owned. Clearing the lists keeps a later
// appendStoredItems() from reporting the old items.
void LayerMergeStorage::reset() {
    setStringSetting(kItemsKey, "");
    forgetLists();
}

// The count observer captures this, so it must not outlive the popup.
LayerMergeStorage::~LayerMergeStorage() {
    engine::NotificationCenter::instance().removeAllObservers(this);
}

bool LayerMergeStorage::init() {
    engine::SpriteFrameCache::instance().addSpriteFramesWithFile(LayerMergeBoard::kSpriteSheet);
    if (!openLayout(kLayoutSlots[MergeConfigManager::seasonVariant()], kOpenTo, kSound))
        return false;
    setCloseSound(kSound);
    auto* panel = child<engine::Node>(slotPath({3, 4}));
    const auto part = [panel](int slot) {
        return engine::findChild<engine::Node>(panel, nameFromTable(slot));
    };
    wire(dynamic_cast<engine::ui::Widget*>(part(12)), kCloseTag);
    showMergeTitle(part(6), part(30), localString(kTitleText));
    setLabelText(part(243), localString(kHintText));
    scroll_ = dynamic_cast<engine::ui::ScrollView*>(part(21));
    if (scroll_) {
        scroll_->setScrollBarWidth(0);
        // Children that come with the layout are dropped, because refreshDisplay() finds cells by
        // their index as name and creates the ones it misses.
        scroll_->getInnerContainer()->removeAllChildren();
    }
    refreshDisplay();
    engine::NotificationCenter::instance().addObserver(this, kCountChanged,
                                                       [this](engine::Ref*) { refreshDisplay(); });
    return true;
}

void LayerMergeStorage::refreshDisplay() {
    load();
    if (!scroll_)
        return;
    const int n = slotCount();
    // Height grows with full rows of six: 17 slots use 430, 18 give (3 - 2) * 129 + 395 = 524, and
    // 24 give 653. With 18 owned, the buy cell opens a fourth row at y = 524 - 70 - 3 * 129 = 67,
    // still inside the container.
    const float height =
        n >= kPricedSlots ? static_cast<float>(n / kColumns - 2) * kCellHeight + 395 : kGridHeight;
    scroll_->setInnerContainerSize({kGridWidth, height});
    // No buy cell once every slot there can be is owned.
    const int cells = n < kMostSlots ? n + 1 : n;
    for (int i = 0; i < cells; ++i) {
        const std::string name = std::to_string(i);
        engine::Node* cell = scroll_->getChildByName(name);
        // Existing cells are kept and only moved, since y is measured from the top and shifts when
        // the height grows. Their look is not refreshed here; a bought cell does that itself in
        // buySlot().
        if (!cell) {
            ItemMergeStorageSlot* slot = ItemMergeStorageSlot::create();
            slot->setIndex(i);
            scroll_->addChild(slot, 0, name);
            cell = slot;
        }
        cell->setPosition({static_cast<float>(i % kColumns) * kCellWidth + kCellInset,
                           height - kCellInset - static_cast<float>(i / kColumns) * kCellHeight});
    }
}

void LayerMergeStorage::onButton(engine::ui::Widget* /*widget*/, int tag) {
    if (tag == kCloseTag)
        closeWith(kPopupCloseFrom, kPopupCloseTo, false);
}

// Fills in the function links through which board, build and order code reach the storage. Until
// it has run, calls through those links do not arrive here.
void registerMergeStorage() {
    MergeBoardLinks& links = mergeBoardLinks();
    links.appendStoredItems = [](std::vector<MergeItemCountData>& held) {
        LayerMergeStorage::appendStoredItems(held);
    };
    MergeBuildStorageLinks& build = mergeBuildStorageLinks();
    build.reportItems = [] { LayerMergeStorage::reportItemsToBuild(); };
    // Counts in the lists as they stand, without load(), unlike the other two build links.
    build.count = [](MergeItemType type, int level) {
        int held = 0;
        for (size_t i = 0; i < LayerMergeStorage::types.size() && i < LayerMergeStorage::levels.size(); ++i)
            held += LayerMergeStorage::types[i] == type && LayerMergeStorage::levels[i] == level ? 1 : 0;
        return held;
    };
    build.removeItem = [](MergeItemType type, int level) {
        return LayerMergeStorage::removeItem(type, level);
    };
    mergeOrderLinks().removeStoredItem = [](MergeItemType type, int level) {
        return LayerMergeStorage::removeItem(type, level);
    };
}
