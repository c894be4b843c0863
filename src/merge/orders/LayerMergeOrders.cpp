/*
 * Draws, saves, reloads and delivers the orders of a timed period. The static part owns the shared
 * list datas: loadOrders asks secondsToRefresh whether the period still runs, then takes the saved
 * string or draws anew, and ends by recounting the held items. The screen part only shows that
 * list, one cell per order, and deliver checks, takes, pays and redraws in that order. Because the
 * list can be replaced during a redraw, code here should not keep references into datas across
 * such calls.
 */
#include "merge/orders/LayerMergeOrders.h"

#include <algorithm>

#include "app/GameClock.h"
#include "app/LabelText.h"
#include "app/LocalText.h"
#include "app/NameTable.h"
#include "app/Popup.h"
#include "app/Settings.h"
#include "engine/Random.h"
#include "engine/ui/ScrollView.h"
#include "flow/LayerGuide.h"
#include "merge/model/MergeSaved.h"
#include "merge/model/NodeMergeItem.h"
#include "merge/orders/ItemMergeOrder.h"
#include "merge/orders/ItemOrderIcon.h"
#include "merge/orders/MergeOrderItems.h"
#include "merge/popups/MergePopupTexts.h"
#include "merge/screen/LayerMergeBoard.h"
#include "merge/screen/MergeWidgets.h"

namespace {
constexpr int kLayoutSlot = 5125;
constexpr int kCellSlot = 181;
// Numbers per order in the saved string; encode and decode must agree with it.
constexpr int kFields = 6;
constexpr int kNoRoomText = 423;
constexpr float kInnerWidth = 625;
constexpr float kGuideDelay = 1.0f / 3;
constexpr int kFirstMergeReward = 35;
constexpr int kLastMergeReward = 37;
// Equals the largest amount in kRewards. A table amount above it would make plausible refuse the
// list that was saved with it.
constexpr int kMaxRewardCount = 60000;

// kinds and amounts run in parallel: one index picks from both, so they must have the same length
// and not be empty.
struct RewardList {
    int level;
    std::vector<int> kinds;
    std::vector<int> amounts;
};

const std::array<RewardList, 7> kRewards{{
    {7, {2, 11, 3, 6, 5, 4}, {5, 4000, 2, 2, 2, 2}},
    {8, {2, 11, 3, 6, 5, 4, 1}, {8, 6000, 4, 3, 3, 4, 1}},
    {9, {11, 3, 6, 5, 4, 1}, {12000, 6, 5, 5, 6, 2}},
    {10, {11, 3, 6, 5, 4, 0, 1}, {15000, 8, 7, 7, 9, 2, 3}},
    {11, {11, 3, 6, 5, 4, 0, 1}, {26000, 12, 10, 10, 12, 3, 4}},
    {12, {11, 3, 6, 5, 4, 0, 1}, {40000, 24, 20, 20, 24, 5, 8}},
    {14, {11, 3, 6, 5, 4, 0, 1}, {60000, 30, 25, 25, 25, 7, 10}},
}};

// A level without a list falls back to the level 7 list. generateOrders therefore passes on
// list.level, not the level drawn.
const RewardList& rewardsFor(int level) {
    for (const RewardList& list : kRewards)
        if (list.level == level)
            return list;
    return kRewards[0];
}

// The rules' draws come from the engine generator, which tests can script.
int drawRand() {
    return engine::Random::next();
}

// The second order of a list: a merge-item reward for a high-level item of kind 7 or 8.
MergeOrderData specialOrder(int n) {
    MergeOrderData order;
    // Three orders give 35 without a draw, four give 35 or 36, more give 35 to 37.
    order.rewardItem = n == 3 ? kFirstMergeReward : kFirstMergeReward + drawRand() % (n <= 4 ? 2 : 3);
    // Remainders 80 to 99 double the reward, a chance of about one in five.
    const bool doubled = drawRand() % 100 > 79;
    order.rewardCount = doubled ? 2 : 1;
    // A better or doubled reward asks for a higher level: 35 single needs 9, 36 doubled needs 9 +
    // 2 + 1 = 12, 37 doubled needs 14.
    order.itemLevel1 = 9 + 2 * (order.rewardItem - kFirstMergeReward) + (doubled ? 1 : 0);
    order.itemType1 = drawRand() % 2 + 7;
    order.itemType2 = drawRand() % 8 + 1;
    order.itemLevel2 = drawRand() % 5 + 1;
    return order;
}

// Four orders draw levels 7 to 9 and five draw 7 to 12. With seven, 12 is drawn again and 13,
// which has no reward list, becomes 7, so 7 comes up twice as often as 8.
int regularLevel(int n) {
    if (n == 3)
        return 7;
    if (n == 4)
        return drawRand() % 3 + 7;
    if (n == 5)
        return drawRand() % 6 + 7;
    int level = 0;
    do
        level = drawRand() % 8 + 7;
    while (level == 12);
    return level == 13 ? 7 : level;
}

bool knownReward(int kind) {
    // These kinds come from specialOrder and are not in kRewards, so they need their own test.
    if (kind >= kFirstMergeReward && kind <= kLastMergeReward)
        return true;
    return std::any_of(kRewards.begin(), kRewards.end(), [kind](const RewardList& list) {
        return std::find(list.kinds.begin(), list.kinds.end(), kind) != list.kinds.end();
    });
}

// A saved order a player could have been dealt: a reward of the tables and items of the catalogue
// (the first may be none when no kind reached its level).
bool plausible(const MergeOrderData& order) {
    return knownReward(order.rewardItem) && order.rewardCount >= 1 && order.rewardCount <= kMaxRewardCount &&
           (order.itemType1 == 0 || NodeMergeItem::isValidItem(order.itemType1, order.itemLevel1)) &&
           NodeMergeItem::isValidItem(order.itemType2, order.itemLevel2);
}
}  // namespace

std::vector<MergeOrderData> LayerMergeOrders::datas;

// Tested from the largest count down, so the first find that is unlocked decides.
int LayerMergeOrders::orderCount() {
    if (mergeItemUnlocked(7, 14))
        return 7;
    if (mergeItemUnlocked(8, 13))
        return 5;
    if (mergeItemUnlocked(7, 9))
        return 4;
    if (mergeItemUnlocked(1, 7))
        return 3;
    return 0;
}

int LayerMergeOrders::secondsToRefresh() {
    const long long end = getIntSetting(kEndKey, 0);
    const long long now = nowSeconds();
    // An end more than a full period away, as after the clock was set back, counts as not running.
    // With 100 seconds left this returns 100; an end 20000 seconds ahead starts a new period.
    if (end != 0 && end > now && end - now <= kPeriodSeconds)
        return static_cast<int>(end - now);
    // The new end is stored at once, so -1 is reported a single time per period and whoever gets
    // it must draw the list.
    setIntSetting(kEndKey, static_cast<int>(now + kPeriodSeconds));
    return -1;
}

void LayerMergeOrders::setOrderDataByLevel(int level, MergeOrderData& order, const std::vector<int>& kinds,
                                           const std::vector<int>& amounts) {
    const int a = NodeMergeItem::chainsInPlay();
    const size_t idx = static_cast<size_t>(drawRand()) % kinds.size();
    order.rewardItem = kinds[idx];
    order.rewardCount = amounts[idx];
    order.itemType1 = 0;
    // The start is reduced before the walk adds to it, so that no draw overflows.
    const int start = drawRand() % a;
    // Looks for a chain unlocked at this level, from a random start and wrapping round: with a = 8
    // and start = 6 it tries 7, 8, 1 and so on to 6.
    for (int j = 0; j < a && order.itemType1 == 0; ++j)
        if (const int t = (start + j) % a + 1; mergeItemUnlocked(t, level))
            order.itemType1 = t;
    // With none unlocked, any chain that reaches the level will do. If there is none either, the
    // type stays 0, which plausible accepts for the first item.
    for (int j = 0; j < a && order.itemType1 == 0; ++j)
        if (const int t = (start + j) % a + 1; NodeMergeItem::maxLevel(t) >= level)
            order.itemType1 = t;
    order.itemLevel1 = level;
    order.itemType2 = drawRand() % a + 1;
    order.itemLevel2 = drawRand() % 5 + 1;
}

bool LayerMergeOrders::generateOrders() {
    const int n = orderCount();
    if (n >= 3) {
        datas.clear();
        for (int i = 0; i < n; ++i) {
            // The special order is always the second; init points the guide at that cell.
            if (i == 1) {
                datas.push_back(specialOrder(n));
                continue;
            }
            const RewardList& list = rewardsFor(regularLevel(n));
            MergeOrderData order;
            setOrderDataByLevel(list.level, order, list.kinds, list.amounts);
            datas.push_back(order);
        }
    }
    saveOrders();
    return ItemOrderIcon::countHeldItems();
}

// Writes each type next to its level, unlike the struct: reward 35 once for item 7 at level 9 and
// item 3 at level 2 becomes 35*1*7*9*3*2.
std::string LayerMergeOrders::encode(const std::vector<MergeOrderData>& orders) {
    std::string text;
    for (const MergeOrderData& o : orders)
        for (int value : {o.rewardItem, o.rewardCount, o.itemType1, o.itemLevel1, o.itemType2, o.itemLevel2})
            text += (text.empty() ? "" : "*") + std::to_string(value);
    return text;
}

std::vector<MergeOrderData> LayerMergeOrders::decode(const std::string& text) {
    if (text.size() <= 10)
        return {};
    const std::vector<int> v = savedInts(text);
    // Eighteen numbers are three orders, the smallest list generateOrders draws.
    if (v.size() <= 17)
        return {};
    std::vector<MergeOrderData> orders;
    for (size_t i = 0; i + kFields <= v.size() && orders.size() < kMaxOrders; i += kFields) {
        // Indexes 4 and 3 are swapped because the struct holds both types before both levels. The
        // held counts start at 0 until the next count.
        MergeOrderData o{v[i], v[i + 1], v[i + 2], v[i + 4], v[i + 3], v[i + 5]};
        // One implausible order discards the whole list, not just itself.
        if (!plausible(o))
            return {};
        orders.push_back(o);
    }
    return orders;
}

void LayerMergeOrders::saveOrders() {
    // An empty list leaves the saved string as it was.
    if (!datas.empty())
        setStringSetting(kDatasKey, encode(datas));
}

bool LayerMergeOrders::loadOrders() {
    if (secondsToRefresh() == -1)
        return generateOrders();
    // An unreadable string keeps the list in memory; only when that is empty too is a new one
    // drawn.
    if (std::vector<MergeOrderData> saved = decode(getStringSetting(kDatasKey, "")); !saved.empty())
        datas = std::move(saved);
    if (datas.empty())
        return generateOrders();
    return ItemOrderIcon::countHeldItems();
}

void LayerMergeOrders::reset() {
    setStringSetting(kDatasKey, "");
    // An end of 0 makes the next secondsToRefresh return -1, and loadOrders then draws again.
    setIntSetting(kEndKey, 0);
}

LayerMergeOrders::LayerMergeOrders()
    : MergeOrderScreen(
          {&LayerMergeOrders::secondsToRefresh, [] { generateOrders(); }, kRenewCoins, kMaxOrders}) {}

LayerMergeOrders::~LayerMergeOrders() = default;

bool LayerMergeOrders::init() {
    if (!openOrders(kLayoutSlot))
        return false;
    if (engine::Node* renew = panelChild(46))
        setLabelTextById(renew->getChildByName("Text"), 442);
    setLabelTextById(panelChild(243), 439);
    setLabelTextById(panelChild(47), 441);
    showMergeTitle(panelChild(6), panelChild(30), localString(440));
    for (int i = 0; i < kMaxOrders; ++i) {
        engine::Node* node =
            scroll() ? engine::findChild<engine::Node>(scroll(), nameFromTable(kCellSlot) + std::to_string(i))
                     : nullptr;
        // A missing node leaves a null in cells_, which is why later uses test the pointer.
        if (!node)
            continue;
        ItemMergeOrder* cell = ItemMergeOrder::create();
        cell->bindWidget(node, nullptr);
        wire(cell->button(), kFirstOrderTag + i);
        cells_[static_cast<size_t>(i)] = cell;
    }
    refreshDisplay();
    engine::Node* special = cells_[1] ? cells_[1]->getWidget() : nullptr;
    callAfterDelay(
        this,
        [special] {
            if (LayerGuide* guide = LayerGuide::instance)
                guide->showKeyGuide(KeyGuide::MergeOrderGuide2, special);
        },
        kGuideDelay);
    return true;
}

void LayerMergeOrders::refreshDisplay() {
    const int seconds = currentSeconds();
    const int n = orderCount();
    if (scroll() && cells_[0] && cells_[1]) {
        const float step = cells_[1]->getWidget()->getPositionX() - cells_[0]->getWidget()->getPositionX();
        // The base width holds three cells and each further one adds a step: 4 orders add 1, 5 add
        // 2 and 7 add 4.
        const float extra = static_cast<float>(n == kMaxOrders ? 4 : n - 3);
        scroll()->setInnerContainerSize(
            {extra * step + kInnerWidth, scroll()->getInnerContainerSize().height});
    }
    for (size_t i = 0; i < cells_.size(); ++i)
        if (cells_[i])
            cells_[i]->setOrder(i < datas.size() ? &datas[i] : nullptr);
    showCountdown(seconds);
}

void LayerMergeOrders::onFirstButton() {
    closeWith(kPopupCloseFrom, kPopupCloseTo, false);
}

void LayerMergeOrders::deliver(int index) {
    // The cast turns a negative index into a huge one, so this single test covers both ends. datas
    // holds at most seven orders, so the index fits cells_ too.
    if (static_cast<size_t>(index) >= datas.size())
        return;
    // A copy: taking the items redraws the board, which reloads the list.
    const MergeOrderData order = datas[static_cast<size_t>(index)];
    if (!order.deliverable()) {
        setCloseSound(kSoundPopupClose);
        closeWith(kPopupCloseFrom, kPopupCloseTo, false);
        return;
    }
    LayerMergeBoard* board = LayerMergeBoard::instance;
    // Must come before the items are taken, or they would be spent on a reward with no place to
    // go. A doubled reward needs two free cells, and no board counts as no room.
    if (order.rewardItem >= kFirstMergeReward && order.rewardItem <= kLastMergeReward &&
        !(board && board->hasFreeCells(order.rewardCount))) {
        ItemMergeShowTips::show(localString(kNoRoomText));
        return;
    }
    const bool taken =
        takeHeldItems(board, {{order.itemType1, order.itemLevel1}, {order.itemType2, order.itemLevel2}});
    // Pays only when both items were really taken; the same flag decides on the animation below.
    if (taken)
        ItemMergeOrder::payReward(order, board);
    // Taking the items changed what is held, so other orders asking for them may no longer be
    // deliverable.
    ItemOrderIcon::countHeldItems();
    refreshDisplay();
    if (ItemMergeOrder* cell = cells_[static_cast<size_t>(index)]; taken && cell)
        cell->playReward(order, getParent());
}
