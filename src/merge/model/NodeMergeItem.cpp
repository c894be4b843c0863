// The item node of a board cell: its production states, merges, put-in and bubbles.
#include "merge/model/NodeMergeItem.h"

#include <algorithm>
#include <cmath>

#include "app/GameClock.h"
#include "app/NameTable.h"
#include "app/ProcessState.h"
#include "app/Settings.h"
#include "app/UiUtilities.h"
#include "engine/Actions.h"
#include "engine/EventDispatcher.h"
#include "engine/LayoutLoader.h"
#include "engine/Random.h"
#include "engine/Timeline.h"
#include "merge/build/NodeMergeCountDown.h"
#include "merge/model/MergeBuildMarks.h"
#include "merge/model/MergeConfigManager.h"
#include "merge/model/MergeSaved.h"
#include "merge/screen/LayerMergeBoard.h"
#include "merge/screen/MergeWidgets.h"

namespace {
constexpr int kCoolingRingSlot = 5334;
constexpr engine::Vec2 kCoolingRingPosition{35, 35};
constexpr int kCoolingRingZOrder = 5;
constexpr int kPutInCellSlot = 5335;
constexpr int kRotatingLightSlot = 5336;
constexpr int kHighlightSlot = 5341;
constexpr int kHighlightLayoutSlot = 5342;
constexpr int kBubbleLayoutSlot = 5345;
constexpr const char* kBubblesKey = "merge_bubbles";
constexpr const char* kBubbleName = "NodeBubble";
constexpr const char* kRotatingLightName = "nodeRotateLight";
constexpr const char* kGlowName = "nodeGlow";
constexpr const char* kGlowFrame = "blow/healthy/light.png";
constexpr const char* kBuildMarkName = "buildCheck";
constexpr const char* kBuildMarkFrame = "and/print/gett_million.png";
constexpr const char* kUpgradeMarkName = "upgradeCheck";
constexpr const char* kUpgradeMarkFrame = "blow/print/gene_il.png";
constexpr float kPictureScale = 0.59f;
constexpr engine::Vec2 kMarkPosition{20, -25};

// The timers are static and shared by all cells, so destroying a board's nodes doesn't clear them.
[[maybe_unused]] const bool registered =
    ProcessState::registerReset([] { NodeMergeItem::bubblesEndTime.clear(); });

int now() {
    return nowSeconds();
}

// Adds the layout under the name with its timeline looping from..to; the node, or null.
engine::Node* addLoopingLayout(engine::Node* parent, int layoutSlot, const std::string& name, int to) {
    const std::string file = nameFromTable(layoutSlot);
    engine::Node* node = engine::LayoutLoader::instance().createNode(file);
    if (!node)
        return nullptr;
    parent->addChild(node, 0, name);
    playLayoutTimeline(node, file, 0, to, true);
    return node;
}
}  // namespace

std::vector<MergeBubbleRecord> NodeMergeItem::bubblesEndTime;

NodeMergeItem::~NodeMergeItem() = default;

bool NodeMergeItem::init() {
    if (!engine::Node::init())
        return false;
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [this](engine::Touch* touch) {
        touchStart_ = touch->getLocation();
        const engine::Vec2 local = convertToNodeSpace(touch->getLocation());
        if (std::fabs(local.x) > kTouchHalf || std::fabs(local.y) > kTouchHalf)
            return false;
        if (board_)
            board_->hideMarker();
        return true;
    };
    listener->onTouchMoved = [this](engine::Touch* touch) {
        // The node moves by the finger's offset from the touch start, so it doesn't jump to the
        // finger. Z-order 1 lifts it above cells at 0.
        setPosition(LayerMergeBoard::cellPosition(cellX_, cellY_) + (touch->getLocation() - touchStart_));
        setLocalZOrder(1);
        if (type_ != 0 && board_)
            board_->onDragMove(cellX_, cellY_, touch->getLocation());
    };
    listener->onTouchEnded = [this](engine::Touch* touch) {
        if (type_ != 0 && board_)
            board_->onDrop(cellX_, cellY_, touch->getLocation());
        else
            setPosition(LayerMergeBoard::cellPosition(cellX_, cellY_));
    };
    engine::EventDispatcher::instance().addEventListenerWithSceneGraphPriority(listener, this);
    schedule([this](float) { refresh(); }, 1.0f, "merge_item_tick");
    return true;
}

// Call once per node, as each call adds a picture child. The producer record stays unset until
// setItem or lookUpProducer runs.
void NodeMergeItem::initWith(MergeItemType type, int level, int x, int y, LayerMergeBoard* board) {
    type_ = type;
    level_ = level;
    cellX_ = x;
    cellY_ = y;
    board_ = board;
    picture_ = type != 0 ? engine::Sprite::createWithSpriteFrameName(pictureName(type, level))
                         : engine::Sprite::create();
    if (!picture_)
        picture_ = engine::Sprite::create();
    picture_->setScale(kPictureScale);
    addChild(picture_);
}

void NodeMergeItem::setItem(MergeItemType type, int level, bool redraw) {
    type_ = type;
    level_ = level;
    producerData_ = producerData(type, level);
    setUpProduction();
    if (redraw)
        refresh();
}

// Gives a fresh producer either its full uses or a wait first. With rechargeSeconds 600 at time
// 1000, the first uses come at 1600. Put-in counts are left as they are.
void NodeMergeItem::setUpProduction() {
    if (!producerData_)
        return;
    if (producerData_->startsReady) {
        producerActive_ = true;
        production_.birthsLeft = producerData_->uses;
    } else {
        producerActive_ = false;
        production_.birthsLeft = 0;
        production_.rechargeEndTime = now() + producerData_->rechargeSeconds;
    }
}

void NodeMergeItem::lookUpProducer() {
    producerData_ = producerData(type_, level_);
}

void NodeMergeItem::clear() {
    type_ = 0;
    level_ = 0;
    producerActive_ = false;
    producerData_ = nullptr;
    // An emptied cell keeps nothing of its item, put-in progress included.
    production_ = {};
    refresh();
    hideHighlight();
    setPosition(LayerMergeBoard::cellPosition(cellX_, cellY_));
}

void NodeMergeItem::refresh() {
    if (picture_)
        picture_->setSpriteFrame(pictureName(type_, level_));
    // A burst ends the refresh here because clear has already run one of its own on the emptied
    // cell.
    if (expireBubble())
        return;
    updateProducerMarks();
    updatePutInCell();
    updateCooling();
}

bool NodeMergeItem::expireBubble() {
    const MergeBubbleRecord* record = bubbleRecord(cellX_, cellY_);
    // A missing record counts as 0 seconds left, so a bubbled item without a timer bursts. More
    // than 60 seconds left bursts it too, which can happen when the clock moves back. With end
    // time 1060, time 1010 leaves 50 and keeps the bubble; 1060 leaves 0 and 990 leaves 70, and
    // both burst it.
    const int left = record ? record->endTime - now() : 0;
    if ((left >= 1 && left <= kBubbleSeconds) || !bubbled_)
        return false;
    // popBubble has to come first: it drops bubbled_, and clear runs refresh, which would
    // otherwise come back into this method without end.
    popBubble();
    clear();
    if (board_ && board_->selectedX() == cellX_ && board_->selectedY() == cellY_) {
        board_->clearSelection(cellX_, cellY_);
        board_->refreshDisplay();
    }
    return true;
}

// The named children serve as the state: each is added only when absent, so the refresh every
// second doesn't stack copies.
void NodeMergeItem::updateProducerMarks() {
    const bool glowing = producerActive_ && production_.birthsLeft >= 1;
    engine::Node* glow = getChildByName(kGlowName);
    if (glowing && !glow) {
        if (engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(kGlowFrame)) {
            sprite->setScale(kPictureScale);
            addChild(sprite, 0, kGlowName);
        }
    } else if (!glowing && glow) {
        glow->removeFromParent();
    }
    const bool rotating = type_ == 7 || type_ == 8;
    engine::Node* light = getChildByName(kRotatingLightName);
    if (rotating && !light)
        addLoopingLayout(this, kRotatingLightSlot, kRotatingLightName, 80);
    else if (!rotating && light)
        light->removeFromParent();
}

void NodeMergeItem::updatePutInCell() {
    const std::string name = nameFromTable(kPutInCellSlot);
    engine::Node* cell = getChildByName(name);
    if (needsPutIn()) {
        if (!cell) {
            if (ItemMergePutIn* putIn = ItemMergePutIn::create()) {
                putIn->setScale(kPictureScale);
                addChild(putIn, 0, name);
                putIn->setItemNode(this);
            }
        }
        // The build marks stay hidden while the item still waits for its put-in, and returning
        // keeps updateBuildMarks from showing them again.
        setMark(kBuildMarkName, kBuildMarkFrame, false);
        setMark(kUpgradeMarkName, kUpgradeMarkFrame, false);
        return;
    }
    if (cell)
        cell->removeFromParent();
    updateBuildMarks();
}

void NodeMergeItem::updateBuildMarks() {
    const MergeBuildMarks& marks = mergeBuildMarks();
    const bool variant1 = MergeConfigManager::seasonVariant() == 1;
    setMark(kBuildMarkName, kBuildMarkFrame, !empty() && marks.canBuild(type_, level_));
    setMark(kUpgradeMarkName, kUpgradeMarkFrame, !empty() && variant1 && marks.canUpgrade(type_, level_));
}

void NodeMergeItem::setMark(const std::string& name, const std::string& frame, bool shown) {
    engine::Node* mark = getChildByName(name);
    if (shown && !mark) {
        if (engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(frame)) {
            sprite->setPosition(kMarkPosition);
            addChild(sprite, 0, name);
        }
    } else if (!shown && mark) {
        mark->removeFromParent();
    }
}

void NodeMergeItem::updateCooling() {
    const std::string ring = nameFromTable(kCoolingRingSlot);
    if (production_.birthsLeft >= 1 || !producerData_ || producerData_->rechargeSeconds < 1) {
        // The cell took another item, or none: a ring left from a wait goes with it.
        removeChildByName(ring);
        return;
    }
    if (now() >= production_.rechargeEndTime)
        return finishRecharge();
    if (getChildByName(ring))
        return;
    NodeMergeCountDown* countdown = NodeMergeCountDown::create();
    if (!countdown)
        return;
    countdown->setScale(0.5f);
    countdown->setPosition(kCoolingRingPosition);
    addChild(countdown, kCoolingRingZOrder, ring);
    // The values are handed over as callbacks, not copies, so each call reads the production state
    // of that moment.
    countdown->bind({[this] { return production_.rechargeEndTime; },
                     [this] { return producerData_ ? producerData_->rechargeSeconds : 0; },
                     [this] { finishRecharge(); }});
}

MergeItemData NodeMergeItem::produce() {
    if (!producerActive_ || production_.birthsLeft < 1 || putInIncomplete())
        return {};
    MergeItemData made;
    // The roll walks the running total of the weights. With weights 60, 30 and 10, a roll of 75
    // passes 60 and stops at 90, the second drop. If the weights add up to less than 100, a roll
    // at or above the sum makes nothing, yet the use is still spent.
    const int r = engine::Random::next() % 100;
    if (const MergeDropTable* table = dropTable(type_, level_)) {
        int total = 0;
        for (int i = 0; i < table->count && i < 9; ++i) {
            total += table->drops[i].weight;
            if (r < total) {
                made = {table->drops[i].type, table->drops[i].level};
                break;
            }
        }
    }
    // The use is counted only after the drop is chosen, since clear wipes the kind and level that
    // the table lookup needs.
    if (--production_.birthsLeft == 0) {
        if (!producerData_)
            lookUpProducer();
        if (producerData_ && producerData_->recharges) {
            production_.rechargeEndTime = now() + producerData_->rechargeSeconds;
            refresh();
        } else {
            clear();
        }
    }
    return made;
}

// Refills the producer whether or not the wait has run out, and takes no rubies itself. The
// closing refresh runs updateCooling again, which stops there only because uses are back, so the
// record of a producer with a wait must have uses of at least 1.
void NodeMergeItem::finishRecharge() {
    if (!producerData_ || producerData_->rechargeSeconds <= 0)
        return;
    removeChildByName(nameFromTable(kCoolingRingSlot));
    production_.birthsLeft = producerData_->uses;
    production_.rechargeEndTime = 0;
    producerActive_ = true;
    refresh();
}

// Raises the item one level and restarts its production; at the top of its chain it changes to a
// longer one instead. When it returns false the item is untouched.
bool NodeMergeItem::upgradeInPlace() {
    if (level_ < maxLevel(type_)) {
        ++level_;
        producerData_ = producerData(type_, level_);
        setUpProduction();
    } else {
        if (!canCrossUp(type_))
            return false;
        const int chains = chainsInPlay();
        if (chains < 1)
            return false;
        // Starts at a random chain and tries each at most once. With 6 chains and start 4 the
        // order is 5, 6, 1, 2, 3, 4. Only a chain with a higher top level is taken, which rules
        // out the item's own and makes sure that the next level exists there.
        const int start = engine::Random::next() % chains;
        const int top = maxLevel(type_);
        MergeItemType next = 0;
        for (int i = 0; i < chains && next == 0; ++i) {
            const int k = (start + i) % chains + 1;
            if (maxLevel(k) > top)
                next = k;
        }
        if (next == 0)
            return false;
        type_ = next;
        ++level_;
        producerData_ = producerData(type_, level_);
        setUpProduction();
    }
    runAction(engine::Sequence::create({engine::ScaleTo::create(0.1f, 0),
                                        engine::CallFunc::create([this] { refresh(); }),
                                        engine::ScaleTo::create(0.2f, 1)}));
    return true;
}

// With doIt false this only asks whether the item would be accepted. The offered item isn't
// removed here, so that stays with the caller.
bool NodeMergeItem::tryPutIn(MergeItemType type, int level, bool doIt) {
    if (type_ != kPutInKind || production_.putInFlag)
        return false;
    const MergePutInData* data = putInData(type_, level_);
    if (!data)
        return false;
    for (int i = 0; i < data->count && i < 2; ++i) {
        const MergePutInData::Need& need = data->needs[i];
        auto& have = production_.putInCounts[static_cast<size_t>(i)];
        // A need that is already full is passed over. With 2 of 3 put in, one more is taken, and
        // the next is refused unless the other need wants it.
        if (need.type != type || need.level != level || have >= need.count)
            continue;
        if (doIt) {
            ++have;
            if (auto* cell = dynamic_cast<ItemMergePutIn*>(getChildByName(nameFromTable(kPutInCellSlot))))
                cell->refresh();
        }
        return true;
    }
    return false;
}

// With record false, a timer for this cell must already be in bubblesEndTime, or the next refresh
// bursts the item. Repeating the call while the bubble shows changes nothing, so the first end
// time stands.
void NodeMergeItem::setBubble(bool on, bool record, int seconds) {
    if (on) {
        if (bubbleNode_)
            return;
        bubbled_ = true;
        bubbleNode_ = addLoopingLayout(this, kBubbleLayoutSlot, kBubbleName, 9);
        if (record) {
            addBubbleRecord(cellX_, cellY_, seconds);
            saveBubbles();
        }
        return;
    }
    bubbled_ = false;
    if (!bubbleNode_)
        return;
    removeBubbleRecord(cellX_, cellY_);
    bubbleNode_->removeFromParent();
    bubbleNode_ = nullptr;
    if (record)
        saveBubbles();
}

void NodeMergeItem::popBubble() {
    if (!bubbled_)
        return;
    if (engine::Node* bubble = bubbleNode_) {
        bubble->stopAllActions();
        bubble->setName("");
        bubble->runAction(
            engine::Sequence::create({engine::FadeOut::create(0.3f), engine::RemoveSelf::create()}));
    }
    // The pointer is dropped before the fade is over: the old node removes itself, and setBubble
    // can add a new one meanwhile.
    bubbleNode_ = nullptr;
    bubbled_ = false;
    removeBubbleRecord(cellX_, cellY_);
    saveBubbles();
}

void NodeMergeItem::showHighlight() {
    const std::string name = nameFromTable(kHighlightSlot);
    engine::Node* highlight = getChildByName(name);
    if (!highlight)
        highlight = addLoopingLayout(this, kHighlightLayoutSlot, name, 100);
    if (highlight)
        highlight->setVisible(true);
}

void NodeMergeItem::hideHighlight() {
    if (engine::Node* highlight = getChildByName(nameFromTable(kHighlightSlot)))
        highlight->setVisible(false);
}

void NodeMergeItem::returnToCell() {
    // A running pulse or merge animation is stopped first, so that two actions don't fight over
    // the scale.
    stopAllActions();
    runAction(engine::Sequence::create(
        {engine::Spawn::create({engine::MoveTo::create(0.15f, LayerMergeBoard::cellPosition(cellX_, cellY_)),
                                engine::ScaleTo::create(0.15f, 0.8f)}),
         engine::ScaleTo::create(0.1f, 1.1f), engine::ScaleTo::create(0.07f, 1),
         engine::CallFunc::create([this] { setLocalZOrder(0); })}));
}

void NodeMergeItem::pulse() {
    runAction(
        engine::Sequence::create({engine::ScaleTo::create(0.2f, 1.2f), engine::ScaleTo::create(0.2f, 1),
                                  engine::ScaleTo::create(0.2f, 1.2f), engine::ScaleTo::create(0.2f, 1)}));
}

bool NodeMergeItem::isWildItem(MergeItemType type, int level) {
    return type >= 23 && type <= 25 && level == 4;
}

bool NodeMergeItem::isTopWild() const {
    return isWildItem(type_, level_);
}

// The wild kinds 23, 24 and 25 rank 1, 2 and 3 at level 4; other items rank by their level.
int NodeMergeItem::wildRank() const {
    return isTopWild() ? type_ - 22 : level_;
}

// The result isn't held at 0: an overdue wait gives a negative number, and so does an emptied
// cell, whose end time is 0. Ask only for a producer that is waiting.
int NodeMergeItem::rechargeSecondsLeft() const {
    return production_.birthsLeft != 0 ? 0 : production_.rechargeEndTime - now();
}

int NodeMergeItem::rechargePercentLeft() const {
    if (production_.birthsLeft != 0 || !producerData_ || producerData_->rechargeSeconds <= 0)
        return 0;
    return static_cast<int>((production_.rechargeEndTime - now()) * 100.0 / producerData_->rechargeSeconds);
}

int NodeMergeItem::skipRechargeRubies() const {
    if (!producerData_ || production_.birthsLeft != 0 || producerData_->rechargeSeconds <= 0)
        return 0;
    // The full price shrinks with the share of the wait that is left, and tenths round up only
    // from 6. With 300 of 900 seconds left and a cost of 8, the percent is 33, t is 26 and the
    // price is 2 + 1 = 3. Near the end it can fall to 0: 5 percent of a cost of 10 gives t = 5.
    const auto pct = static_cast<int>(static_cast<float>(production_.rechargeEndTime - now()) * 100.0f /
                                      static_cast<float>(producerData_->rechargeSeconds));
    const auto t = static_cast<int>(static_cast<float>(pct * producerData_->rubyCost) / 100.0f * 10);
    return t / 10 + (t % 10 >= 6 ? 1 : 0);
}

int NodeMergeItem::putInSlotCount() const {
    const MergePutInData* data = putInData(type_, level_);
    return data ? data->count : 0;
}

// Compares the sums over the needs, which works because tryPutIn doesn't fill one beyond its
// count. Needs of 2 and 3 with 2 and 1 put in give 3 < 5, so produce refuses. Unlike needsPutIn,
// it looks at neither the kind nor putInFlag.
bool NodeMergeItem::putInIncomplete() const {
    const MergePutInData* data = putInData(type_, level_);
    if (!data || data->count < 1)
        return false;
    int need = 0;
    int have = 0;
    for (int i = 0; i < data->count && i < 2; ++i) {
        need += data->needs[i].count;
        have += production_.putInCounts[static_cast<size_t>(i)];
    }
    return have < need;
}

bool NodeMergeItem::needsPutIn() const {
    if (type_ != kPutInKind || production_.putInFlag)
        return false;
    const MergePutInData* data = putInData(type_, level_);
    if (!data)
        return false;
    for (int i = 0; i < data->count && i < 2; ++i)
        if (production_.putInCounts[static_cast<size_t>(i)] < data->needs[i].count)
            return true;
    return false;
}

// The result points into the shared vector, so use it before a record is added or erased.
const MergeBubbleRecord* NodeMergeItem::bubbleRecord(int x, int y) {
    for (const MergeBubbleRecord& record : bubblesEndTime)
        if (record.x == x && record.y == y)
            return &record;
    return nullptr;
}

void NodeMergeItem::removeBubbleRecord(int x, int y) {
    auto it = std::find_if(bubblesEndTime.begin(), bubblesEndTime.end(),
                           [&](const MergeBubbleRecord& r) { return r.x == x && r.y == y; });
    if (it != bubblesEndTime.end())
        bubblesEndTime.erase(it);
}

void NodeMergeItem::loadBubbles() {
    bubblesEndTime.clear();
    const std::vector<int> values = savedInts(getStringSetting(kBubblesKey, ""));
    // Three numbers make a record, and an incomplete group at the end is dropped: 2*3*1700*4*5
    // gives one bubble, at cell 2, 3. Adding to i avoids subtracting from the unsigned size, which
    // would wrap for short lists.
    for (size_t i = 0; i + 2 < values.size(); i += 3)
        bubblesEndTime.push_back({values[i], values[i + 1], values[i + 2]});
}

void NodeMergeItem::saveBubbles() {
    std::string text;
    const int t = now();
    for (const MergeBubbleRecord& record : bubblesEndTime) {
        if (record.endTime <= t)
            continue;
        if (!text.empty())
            text += '*';
        text +=
            std::to_string(record.x) + "*" + std::to_string(record.y) + "*" + std::to_string(record.endTime);
    }
    setStringSetting(kBubblesKey, text);
}

void NodeMergeItem::addBubbleRecord(int x, int y, int seconds) {
    // A cell that already has a timer keeps it, so a second call doesn't extend the time.
    if (!bubbleRecord(x, y))
        bubblesEndTime.push_back({x, y, now() + seconds});
}

int NodeMergeItem::bubbleSecondsLeft(int x, int y) {
    const MergeBubbleRecord* record = bubbleRecord(x, y);
    if (!record)
        return 0;
    const int left = record->endTime - now();
    return left >= 0 && left <= kBubbleSeconds ? left : 0;
}

// Moves the timer only: no bubble node changes cells here, and the saved text follows at the next
// saveBubbles. The target cell should have no timer of its own, since lookups stop at the first
// match.
void NodeMergeItem::moveBubbleRecord(int fromX, int fromY, int toX, int toY) {
    for (MergeBubbleRecord& record : bubblesEndTime)
        if (record.x == fromX && record.y == fromY) {
            record.x = toX;
            record.y = toY;
            return;
        }
}

void NodeMergeItem::removeExpiredBubbles() {
    const int t = now();
    // At time 1000, end times 1001 to 1060 stay. A cell still bubbled when its timer goes here
    // bursts at its next refresh.
    std::erase_if(bubblesEndTime, [t](const MergeBubbleRecord& r) {
        return !(t < r.endTime && r.endTime <= t + kBubbleSeconds);
    });
    saveBubbles();
}
