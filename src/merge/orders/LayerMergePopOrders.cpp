/*
 * Keeps one static list of orders, shared by every instance of the panel, and draws, saves, shows
 * and delivers from it. loadOrders fills the list from the saved text, or through generateOrders
 * when the period has run out or no order is at hand. refreshDisplay passes the orders to the
 * cells by index, and a tap comes back from the base screen as deliver(index), which trades held
 * items for the reward, puts a newly drawn order first and saves. New orders start with item
 * counts of 0, so countHeldItems runs after a load, a draw or a delivery.
 */
#include "merge/orders/LayerMergePopOrders.h"

#include <algorithm>

#include "app/GameClock.h"
#include "app/LabelText.h"
#include "app/LayoutGeometry.h"
#include "app/LocalText.h"
#include "app/NameTable.h"
#include "app/Popup.h"
#include "app/Settings.h"
#include "app/UiUtilities.h"
#include "app/Utilities.h"
#include "engine/NotificationCenter.h"
#include "engine/Random.h"
#include "engine/ui/ScrollView.h"
#include "merge/model/MergeConfigManager.h"
#include "merge/model/MergeSaved.h"
#include "merge/model/NodeMergeItem.h"
#include "merge/orders/ItemMergePopOrder.h"
#include "merge/orders/ItemOrderIconPop.h"
#include "merge/orders/MergeOrderItems.h"
#include "merge/screen/LayerMergeBoard.h"
#include "merge/screen/MergeWidgets.h"

namespace {
constexpr const char* kSound = "everyonebl_exp_ancient";
constexpr int kLayoutSlot = 5256;
constexpr int kCellsSlot = 4886;
constexpr int kCellSlot = 5267;
constexpr int kOpenTo = 20;
constexpr int kFoldedAt = 40;
constexpr int kNoRoomText = 423;
constexpr float kWideShift = -80;
constexpr float kInnerWidth = 265;
constexpr float kRowHeight = 170.92f;
constexpr int kMaxRewardCount = 20;

int drawRand() {
    return engine::Random::next();
}

// The kinds 1..a a required level may take: those whose chain reaches it and that the order does
// not ask for yet. Should no kind qualify, any kind not asked for yet.
std::vector<int> kindsFor(int level, int a, const std::vector<MergeItemCountData>& taken) {
    // Two lists are built in one pass, so the fallback needs no second search. Skipping the taken
    // kinds keeps an order free of duplicates: levels {7, 7} give two different kinds. The result
    // is empty only when no kind from 1 to a is left, and callers must check for that before
    // taking a remainder by its size.
    std::vector<int> kinds;
    std::vector<int> unused;
    for (int t = 1; t <= a; ++t) {
        if (std::any_of(taken.begin(), taken.end(), [t](const MergeItemCountData& i) { return i.type == t; }))
            continue;
        unused.push_back(t);
        if (NodeMergeItem::maxLevel(t) >= level)
            kinds.push_back(t);
    }
    return kinds.empty() ? unused : kinds;
}

// Rewards of these kinds are refused by deliver until the board has a free cell for each piece. In
// the order table this concerns kind 35, once with one piece and once with two.
bool needsRoom(int kind) {
    return (kind >= 23 && kind <= 28) || (kind >= 35 && kind <= 37);
}

// Guards decode: the reward item must still occur in the order table, while the count is held only
// to 1..20. Dropping a reward item from the table therefore discards saved lists that contain it,
// and a new row with a count above 20 could be saved but not read back.
bool knownReward(const MergeOrderPopData& order) {
    return std::any_of(LayerMergePopOrders::orderGenerateData.begin(),
                       LayerMergePopOrders::orderGenerateData.end(),
                       [&order](const LayerMergePopOrders::Template& t) {
                           return t.rewardItem == order.rewardItem;
                       }) &&
           order.rewardCount >= 1 && order.rewardCount <= kMaxRewardCount;
}
}  // namespace

// Each row is a reward item, its count and the levels of the items asked for. drawOrder picks
// among all twelve rows with no regard to orderCount. A row may have at most kMaxItems levels, or
// decode rejects the saved list.
const std::array<LayerMergePopOrders::Template, 12> LayerMergePopOrders::orderGenerateData{{
    {38, 1, {4}},
    {48, 6, {4}},
    {45, 3, {5}},
    {42, 1, {6}},
    {45, 10, {7, 6}},
    {46, 1, {7, 6}},
    {46, 2, {8, 7}},
    {35, 1, {7, 7}},
    {49, 1, {7, 6, 5}},
    {45, 20, {8, 7, 6}},
    {48, 10, {5}},
    {35, 2, {8, 7, 6}},
}};

std::vector<MergeOrderPopData> LayerMergePopOrders::datas;

bool MergeOrderPopData::deliverable() const {
    return std::all_of(items.begin(), items.end(), [](const MergeItemCountData& i) { return i.count > 0; });
}

// Held counts are left out, so an order still matches its copy after a recount. The items must
// stand in the same sequence, and std::equal with both ends also rejects lists of different
// length.
bool MergeOrderPopData::sameAs(const MergeOrderPopData& other) const {
    return rewardItem == other.rewardItem && rewardCount == other.rewardCount &&
           std::equal(items.begin(), items.end(), other.items.begin(), other.items.end(),
                      [](const MergeItemCountData& a, const MergeItemCountData& b) {
                          return a.type == b.type && a.level == b.level;
                      });
}

// The highest step is tested first, so a player with both 7/14 and 7/9 gets 12, not 8. A newly
// reached step shows only at the next generateOrders, because a delivery replaces one order with
// one.
int LayerMergePopOrders::orderCount() {
    if (mergeItemUnlocked(7, 14))
        return 12;
    if (mergeItemUnlocked(8, 13))
        return 9;
    if (mergeItemUnlocked(7, 9))
        return 8;
    return 4;
}

// Asking has a side effect: when the period is over, this starts the next one and returns -1 once,
// and the following call already counts down from 43200. Whoever receives -1 must draw the new
// list, since the signal does not come again.
int LayerMergePopOrders::secondsToRefresh() {
    const long long end = MergeConfigManager::get(EMergeConfig::OrderBoardRefresh);
    const long long now = nowSeconds();
    // The upper bound catches a clock that was set back: an end more than 43200 seconds ahead
    // starts a new period instead of showing a longer wait.
    if (end != 0 && end > now && end - now <= kPeriodSeconds)
        return static_cast<int>(end - now);
    MergeConfigManager::set(EMergeConfig::OrderBoardRefresh, static_cast<int>(now + kPeriodSeconds));
    return -1;
}

MergeOrderPopData LayerMergePopOrders::drawOrder() {
    // The cast to an unsigned type keeps the index in range even for a negative random number.
    const Template& t = orderGenerateData[static_cast<size_t>(randomInt()) % orderGenerateData.size()];
    const int a = NodeMergeItem::itemTypeRange();
    MergeOrderPopData order;
    for (int level : t.levels) {
        const std::vector<int> kinds = kindsFor(level, a, order.items);
        // With fewer kinds than levels the order simply gets fewer items, possibly none; deliver
        // refuses an order without items.
        if (kinds.empty())
            break;
        order.items.push_back({kinds[static_cast<size_t>(drawRand()) % kinds.size()], level, 0});
    }
    order.rewardItem = t.rewardItem;
    order.rewardCount = t.rewardCount;
    return order;
}

void LayerMergePopOrders::generateOrders() {
    datas.clear();
    for (int i = 0; i < orderCount(); ++i)
        datas.push_back(drawOrder());
    // Saving before the recount is fine, as loadOrders counts the held items again after reading.
    saveOrders();
    ItemOrderIconPop::countHeldItems();
    rearrangeOrders();
}

// Writes a flat list of numbers joined by "*": the number of orders, then for each its reward
// item, reward count, number of items and three numbers per item. One order of reward 38 x1 for an
// item of type 3, level 4, none held, becomes "1*38*1*1*3*4*0". decode reads the same sequence, so
// both must change together.
std::string LayerMergePopOrders::encode(const std::vector<MergeOrderPopData>& orders) {
    std::string text = std::to_string(orders.size());
    const auto add = [&text](int value) { text += "*" + std::to_string(value); };
    for (const MergeOrderPopData& o : orders) {
        add(o.rewardItem);
        add(o.rewardCount);
        add(static_cast<int>(o.items.size()));
        for (const MergeItemCountData& i : o.items) {
            add(i.type);
            add(i.level);
            add(i.count);
        }
    }
    return text;
}

std::vector<MergeOrderPopData> LayerMergePopOrders::decode(const std::string& text) {
    // The shortest text holding an order with an item is longer than this, 14 characters in the
    // form encode writes.
    if (text.size() <= 10)
        return {};
    const std::vector<int> v = savedInts(text);
    size_t at = 0;
    // Each read goes through this bounds check, so a text cut short ends in a refusal, not in a
    // read past the end. One bad value discards the whole list, including the orders read before
    // it.
    const auto next = [&v, &at](int& out) {
        if (at >= v.size())
            return false;
        out = v[at++];
        return true;
    };
    int orders = 0;
    if (!next(orders) || orders < 1 || orders > kMaxOrders)
        return {};
    std::vector<MergeOrderPopData> read;
    for (int o = 0; o < orders; ++o) {
        MergeOrderPopData order;
        int n = 0;
        if (!next(order.rewardItem) || !next(order.rewardCount) || !next(n) || n < 1 || n > kMaxItems ||
            !knownReward(order))
            return {};
        for (int k = 0; k < n; ++k) {
            MergeItemCountData item;
            if (!next(item.type) || !next(item.level) || !next(item.count) ||
                !NodeMergeItem::isValidItem(item.type, item.level))
                return {};
            order.items.push_back(item);
        }
        read.push_back(order);
    }
    return read;
}

void LayerMergePopOrders::saveOrders() {
    // An empty list is not written, so the text saved earlier stays in place.
    if (!datas.empty())
        setStringSetting(kDatasKey, encode(datas));
}

void LayerMergePopOrders::loadOrders() {
    // Asked first, because a period that ran out while the game was closed makes the saved orders
    // obsolete.
    if (secondsToRefresh() == -1) {
        generateOrders();
        return;
    }
    // When nothing can be read, the list already in memory stays; a new one is drawn only if that
    // is empty too.
    if (std::vector<MergeOrderPopData> saved = decode(getStringSetting(kDatasKey, "")); !saved.empty())
        datas = std::move(saved);
    if (datas.empty()) {
        generateOrders();
        return;
    }
    ItemOrderIconPop::countHeldItems();
    rearrangeOrders();
}

void LayerMergePopOrders::rearrangeOrders() {
    for (size_t i = datas.size(); i-- > 0;) {
        if (!datas[i].deliverable())
            continue;
        for (size_t j = i + 1; j < datas.size(); ++j)
            if (!datas[j].items.empty() && !datas[j].deliverable())
                std::swap(datas[i], datas[j]);
    }
}

// Of several equal orders only the first goes, so the list shrinks by one at most.
void LayerMergePopOrders::removeOrder(const MergeOrderPopData& order) {
    const auto it = std::find_if(datas.begin(), datas.end(),
                                 [&order](const MergeOrderPopData& o) { return o.sameAs(order); });
    if (it != datas.end())
        datas.erase(it);
}

// Touches the saved text only; the list in memory and the end of the period stay as they are.
void LayerMergePopOrders::reset() {
    setStringSetting(kDatasKey, "");
}

LayerMergePopOrders::~LayerMergePopOrders() {
    // The observer added in init captures this, so it must be gone before the object is.
    engine::NotificationCenter::instance().removeAllObservers(this);
}

LayerMergePopOrders::LayerMergePopOrders()
    : MergeOrderScreen({&LayerMergePopOrders::secondsToRefresh, &LayerMergePopOrders::generateOrders,
                        kRenewCoins, kMaxOrders}) {}

bool LayerMergePopOrders::init() {
    // Must come first: panel() and scroll() are null until the base class has opened the layout.
    if (!openOrders(kLayoutSlot))
        return false;
    root()->setPositionX(isWideLayout() ? kWideShift : 0);
    setLabelTextById(panelChild(47), 442);
    setLabelTextById(engine::findChild<engine::Node>(panel(), "Text"), 441);
    holder_ = scroll() ? engine::findChild<engine::Node>(scroll(), nameFromTable(kCellsSlot)) : nullptr;
    for (int i = 0; i < kMaxOrders && holder_; ++i) {
        auto* node = engine::findChild<engine::Node>(holder_, nameFromTable(kCellSlot) + std::to_string(i));
        if (!node)
            continue;
        ItemMergePopOrder* cell = ItemMergePopOrder::create();
        cell->bindWidget(node);
        // The tag carries the cell's index: cell 3 gets tag 5, and the base screen subtracts
        // kFirstOrderTag to call deliver(3).
        wire(cell->button(), kFirstOrderTag + i);
        cells_[static_cast<size_t>(i)] = cell;
    }
    refreshAllowed_ = true;
    refreshDisplay();
    engine::NotificationCenter::instance().addObserver(this, "merge_plate_data_change",
                                                       [this](engine::Ref*) { onPlateChanged(); });
    return true;
}

void LayerMergePopOrders::refreshDisplay() {
    // Comes before any use of datas, because it may draw a new list and thereby change both the
    // size and the elements.
    const int seconds = currentSeconds();
    if (scroll()) {
        const float height = static_cast<float>(datas.size()) * kRowHeight;
        scroll()->setInnerContainerSize({kInnerWidth, height});
        // Lines the top of the list up with the top of the view. Four orders are 683.68 high, so
        // in a view 600 high the container sits at -83.68.
        scroll()->setInnerContainerPosition({0, scroll()->getContentSize().height - height});
    }
    // The cells stand from the holder's top down: its top goes to the inner container's.
    if (holder_)
        holder_->setPositionY(static_cast<float>(datas.size()) * kRowHeight -
                              holder_->getContentSize().height);
    for (size_t i = 0; i < cells_.size(); ++i)
        if (cells_[i])
            cells_[i]->setOrder(i < datas.size() ? &datas[i] : nullptr);
    showCountdown(seconds);
}

// The flag holds back only this path; the base screen's tick calls refreshDisplay directly.
void LayerMergePopOrders::onPlateChanged() {
    if (refreshAllowed_)
        refreshDisplay();
}

void LayerMergePopOrders::playFrames(int from, int to) {
    if (timeline())
        timeline()->gotoFrameAndPlay(from, to, false);
    // A folded board takes no taps meant for the merge screen below it.
    root()->setVisible(to == kOpenTo);
}

bool LayerMergePopOrders::isOpen() const {
    // True only when the timeline stands exactly on the open frame, so a toggle during the slide
    // starts the opening again from 0.
    return timeline() && timeline()->getCurrentFrame() == kOpenTo;
}

void LayerMergePopOrders::fold() {
    if (!timeline())
        return;
    const int frame = timeline()->getCurrentFrame();
    // Only frames 0 and 40 are left alone; from any other frame the playback jumps to 20 and runs
    // to 40.
    if (frame != 0 && frame != kFoldedAt)
        playFrames(kOpenTo, kFoldedAt);
}

void LayerMergePopOrders::toggle() {
    if (isOpen()) {
        playFrames(kOpenTo, kFoldedAt);
        return;
    }
    rearrangeOrders();
    refreshDisplay();
    playFrames(0, kOpenTo);
}

void LayerMergePopOrders::onFirstButton() {
    playFrames(kOpenTo, kFoldedAt);
    playEffect(kSound);
}

void LayerMergePopOrders::deliver(int index) {
    // A negative index turns into a huge unsigned number and is refused here as well.
    if (static_cast<size_t>(index) >= datas.size())
        return;
    // A copy, because the order is removed from datas below and is still needed for the reward
    // animation.
    const MergeOrderPopData order = datas[static_cast<size_t>(index)];
    LayerMergeBoard* board = LayerMergeBoard::instance;
    if (needsRoom(order.rewardItem) && !(board && board->hasFreeCells(order.rewardCount))) {
        ItemMergeShowTips::show(localString(kNoRoomText));
        return;
    }
    std::vector<MergeItemData> items;
    for (const MergeItemCountData& item : order.items)
        items.push_back({item.type, item.level});
    // The board redraws the panel only once the new order is in.
    refreshAllowed_ = false;
    // On failure the board and storage may differ from what the cells show, so the counts and the
    // panel are brought up to date before returning.
    if (order.items.empty() || !takeHeldItems(board, items)) {
        refreshAllowed_ = true;
        ItemOrderIconPop::countHeldItems();
        refreshDisplay();
        return;
    }
    ItemMergePopOrder::payReward(order, getParent());
    removeOrder(order);
    // One order out and one in keeps the list at its length, within the twelve cells.
    datas.insert(datas.begin(), drawOrder());
    saveOrders();
    ItemOrderIconPop::countHeldItems();
    ItemMergePopOrder* cell = cells_[static_cast<size_t>(index)];
    if (cell)
        cell->playReward(order, getParent());
    // Until this runs, plate changes do not redraw the panel, which leaves the cell
    // kReplaceSeconds for its reward animation before the new list appears.
    callAfterDelay(
        this,
        [this] {
            refreshAllowed_ = true;
            refreshDisplay();
        },
        kReplaceSeconds);
}
