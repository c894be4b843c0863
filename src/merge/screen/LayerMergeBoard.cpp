// The merge board: its grid, saved form, drag and drop rules, spawning and hints.
#include "merge/screen/LayerMergeBoard.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>

#include "app/GameClock.h"
#include "app/NameTable.h"
#include "app/ProcessState.h"
#include "app/Settings.h"
#include "app/UiUtilities.h"
#include "engine/Actions.h"
#include "engine/LayoutLoader.h"
#include "engine/NotificationCenter.h"
#include "engine/Random.h"
#include "engine/SpriteFrameCache.h"
#include "flow/GuideSteps.h"
#include "flow/LayerGuide.h"
#include "merge/build/LayerMergeBoxInfo.h"
#include "merge/model/MergeBuildMarks.h"
#include "merge/model/MergeConfigManager.h"
#include "merge/model/MergeSaved.h"
#include "merge/popups/LayerMergeAddItem.h"
#include "merge/popups/LayerMergeItemChain.h"
#include "merge/popups/LayerMergePlateAdd.h"
#include "merge/popups/LayerMergeWelcome.h"
#include "play/CoinCounter.h"

namespace {
constexpr int kMarkerSlot = 5321;
constexpr int kLandingEffectSlot = 5323;
// The grid is 9 columns by 7 rows of this size: 9 * 86 = 774 and 7 * 86 = 602, the numbers in
// kGridSize. Change one and the other must follow.
constexpr int kCellSize = 86;
// The middle of the bottom-left cell, to which cellPosition() adds whole cells. kGridOrigin is the
// outer corner of the same cell, used when a point is turned back into a cell.
constexpr engine::Vec2 kCellOrigin{56, 59};
constexpr engine::Vec2 kGridOrigin{12, 16};
constexpr engine::Size kGridSize{774, 602};
constexpr engine::Vec2 kChestPosition{708, 100};
// Lengths in characters, not numbers. A saved plate has 63 * 2 = 126 numbers with a separator
// after each, so a complete one is well above this limit.
constexpr int kMinPlateLength = 126;
// The shortest possible group: seven one-digit numbers, each with its separator, make 14
// characters.
constexpr int kMinBirthLength = 14;
// The numbers per producer, in order: x, y, births left, end of the wait, put-in flag and two
// put-in counts. save() writes them and load() reads them by position.
constexpr int kBirthGroup = 7;
constexpr int kSpawnAttempts = 101;
constexpr int kBubbleChancePercent = 10;
constexpr MergeItemType kFirstBoxKind = 26;
constexpr MergeItemType kLastBoxKind = 28;
constexpr int kHintPeriod = 5;

// itemDatas is static and outlives a board, so it is cleared through a reset hook registered at
// program start. The variable exists only to run that registration.
[[maybe_unused]] const bool registered =
    ProcessState::registerReset([] { LayerMergeBoard::itemDatas.clear(); });

int randomDraw() {
    return engine::Random::next();
}

// Whether a saved item is one the catalogue knows; anything else reads as no item.
MergeItemData checkedItem(int type, int level) {
    // In season variant 0 a saved kind 15 of whatever level turns into kind 23 at level 4. The
    // test comes before the validity check, so it applies even if the catalogue does not know the
    // pair.
    if (MergeConfigManager::seasonVariant() == 0 && type == 15)
        return {23, 4};
    if (type == 0 || !NodeMergeItem::isValidItem(type, level))
        return {};
    return {type, level};
}

// The separator follows every number, the last one included: kind 4 at level 1 is stored as
// "4*1*".
void appendNumber(std::string& text, int value) {
    text += std::to_string(value);
    text += '*';
}

// The saved plate as 63 checked items in reading order.
std::vector<MergeItemData> readPlate(const std::string& text) {
    std::vector<MergeItemData> cells(LayerMergeBoard::kCells);
    const std::vector<int> values = savedInts(text);
    // Cell e is column e % 9 and row e / 9, with its kind at 2e and its level at 2e + 1. Cell 10
    // is column 1, row 1 and uses values 20 and 21. Missing values read as 0, so a short text
    // leaves empty cells, and the blocked corner stays empty whatever was saved.
    for (size_t e = 0; e < cells.size(); ++e) {
        const int x = static_cast<int>(e) % LayerMergeBoard::kColumns;
        const int y = static_cast<int>(e) / LayerMergeBoard::kColumns;
        const int type = 2 * e < values.size() ? values[2 * e] : 0;
        const int level = 2 * e + 1 < values.size() ? values[2 * e + 1] : 0;
        if (LayerMergeBoard::isUsableCell(x, y))
            cells[e] = checkedItem(type, level);
    }
    return cells;
}

void addLandingEffect(engine::Node* node) {
    const std::string file = nameFromTable(kLandingEffectSlot);
    if (engine::Node* effect = engine::LayoutLoader::instance().createNode(file)) {
        node->addChild(effect);
        playLayoutTimeline(effect, file, 0, 60, false);
        removeNodeAfter(effect, 1);
    }
}
}  // namespace

LayerMergeBoard* LayerMergeBoard::instance = nullptr;
// The items the player holds: those on the board outside bubbles, plus whatever the
// appendStoredItems link adds. Rebuilt by each save().
std::vector<MergeItemCountData> LayerMergeBoard::itemDatas;

MergeBoardLinks& mergeBoardLinks() {
    // Created at the first call, so other code can fill in the links without depending on the
    // order of static initialization. A link may still be unset, which is why it is tested before
    // each use here.
    static MergeBoardLinks links;
    return links;
}

MergeBuildMarks& mergeBuildMarks() {
    static MergeBuildMarks marks;
    return marks;
}

LayerMergeBoard::~LayerMergeBoard() {
    // A newer board may have registered itself before this one is destroyed; its pointer must not
    // be wiped.
    if (instance == this)
        instance = nullptr;
}

bool LayerMergeBoard::init() {
    if (!engine::Layer::init())
        return false;
    engine::SpriteFrameCache::instance().addSpriteFramesWithFile(kSpriteSheet);
    // The grid plus the same margin on both sides: 12 * 2 + 774 = 798 wide and 16 * 2 + 602 = 634
    // high.
    setContentSize({kGridOrigin.x * 2 + kGridSize.width, kGridOrigin.y * 2 + kGridSize.height});
    const std::string markerFile = nameFromTable(kMarkerSlot);
    marker_ = engine::LayoutLoader::instance().createNode(markerFile);
    if (marker_) {
        addChild(marker_, 1);
        marker_->setVisible(false);
        playLayoutTimeline(marker_, markerFile, 0, 60, true);
    }
    // The nodes must exist before load() or the new layout, which only write items into them.
    createNodes();
    if (!load()) {
        layOutNewBoard();
        for (const auto& [x, y] : {std::pair{5, 1}, {2, 1}, {7, 1}, {8, 1}})
            markFound(cells_[x][y]->type(), cells_[x][y]->level());
    }
    // Done for a loaded board too: it stores the state after the checks and expired bubbles, and
    // builds the held list and the hints.
    save();
    instance = this;
    schedule([this](float) { tickHints(); }, 1.0f, "merge_hints");
    return true;
}

// One node per cell for the whole life of the board. Items move between cells as values, while the
// nodes stay put in cells_[x][y], column first. That is why other code can keep a node pointer,
// but must not expect the same item in it later.
void LayerMergeBoard::createNodes() {
    for (int y = 0; y < kRows; ++y)
        for (int x = 0; x < kColumns; ++x) {
            NodeMergeItem* node = NodeMergeItem::create();
            node->initWith(0, 0, x, y, this);
            node->setPosition(cellPosition(x, y));
            addChild(node);
            cells_[x][y] = node;
        }
}

void LayerMergeBoard::layOutNewBoard() {
    // The fixed pair goes first, because placeGroup() fills only empty cells and would otherwise
    // take these two. checkGuide() later points at the same cells. In all 2 + 9 + 7 + 7 + 6 = 31
    // items are laid on 59 usable cells.
    cells_[7][1]->setItem(4, 1, true);
    cells_[8][1]->setItem(4, 1, true);
    placeGroup(5, 9, 20);
    placeGroup(2, 7, 20);
    placeGroup(7, 7, 20);
    placeGroup(8, 6, 30);
}

void LayerMergeBoard::placeGroup(MergeItemType type, int count, int chancePercent) {
    if (freeCellCount() < 1)
        return;
    // Sweeps the grid again and again until the whole group is placed, so count must not exceed
    // the number of free cells. The chance per visited cell scatters the group instead of filling
    // the first rows.
    while (count > 0)
        for (int y = 0; y < kRows && count > 0; ++y)
            for (int x = 0; x < kColumns && count > 0; ++x) {
                if (!isUsableCell(x, y) || !cells_[x][y]->empty())
                    continue;
                if (randomDraw() % 100 < chancePercent) {
                    cells_[x][y]->setItem(type, 1, true);
                    --count;
                }
            }
}

void LayerMergeBoard::reset() {
    setStringSetting(kPlateKey, "");
    setStringSetting(kPlateKey2, "");
    setStringSetting("merge_bubbles", "");
}

const char* LayerMergeBoard::plateKey() {
    // Each variant has a plate of its own, so reading and writing must both take the key from
    // here.
    return MergeConfigManager::seasonVariant() == 1 ? kPlateKey2 : kPlateKey;
}

// Returns whether a saved plate was read; false tells init() to lay out a new board. Bubble
// records are loaded first, items and production follow, and only then can the records be matched
// with the items in their cells.
bool LayerMergeBoard::load() {
    itemDatas.clear();
    NodeMergeItem::loadBubbles();
    const std::string plate = getStringSetting(plateKey(), "");
    const bool read = plate.size() >= static_cast<size_t>(kMinPlateLength);
    if (read) {
        const std::vector<MergeItemData> items = readPlate(plate);
        for (int e = 0; e < kCells; ++e) {
            NodeMergeItem* node = cells_[e % kColumns][e / kColumns];
            // Old production is wiped before the item is set, so what a producer has left comes
            // from the saved groups below.
            node->setProduction({});
            node->setProducerActive(false);
            node->setItem(items[e].type, items[e].level, false);
        }
        const std::string birth = getStringSetting(kBirthKey, "");
        const std::vector<int> values =
            birth.size() >= static_cast<size_t>(kMinBirthLength) ? savedInts(birth) : std::vector<int>{};
        // An incomplete group at the end of the text is dropped rather than read past the end.
        for (size_t i = 0; i + kBirthGroup <= values.size(); i += kBirthGroup) {
            const int x = values[i];
            const int y = values[i + 1];
            // A damaged group naming a cell off the grid is ignored.
            if (x < 0 || x >= kColumns || y < 0 || y >= kRows || !cells_[x][y]->producer())
                continue;
            cells_[x][y]->setProduction(
                {values[i + 2], values[i + 3], values[i + 4] != 0, {values[i + 5], values[i + 6]}});
            cells_[x][y]->setProducerActive(true);
        }
    }
    const int now = nowSeconds();
    // Walks a copy of the records, so the loop stays valid even if a call on a node changes the
    // list.
    for (const MergeBubbleRecord& record : std::vector<MergeBubbleRecord>(NodeMergeItem::bubblesEndTime)) {
        if (record.x < 0 || record.x >= kColumns || record.y < 0 || record.y >= kRows)
            continue;
        NodeMergeItem* node = cells_[record.x][record.y];
        // A bubble that has run out takes its item with it. So does one ending further ahead than
        // a bubble can last, which happens when the device clock has been set back.
        if (now >= record.endTime || record.endTime - now > NodeMergeItem::kBubbleSeconds)
            node->clear();
        else if (!node->empty())
            node->setBubble(true, false, 0);
    }
    // A record without its bubbled item (off the grid, or on a cell found empty) goes too.
    std::erase_if(NodeMergeItem::bubblesEndTime, [this](const MergeBubbleRecord& record) {
        const NodeMergeItem* node = nodeAt(record.x, record.y);
        return !node || !node->bubbled();
    });
    NodeMergeItem::removeExpiredBubbles();
    // Needs the bubble flags set above, because bubbled items are not counted as held.
    rebuildItemDatas();
    for (auto& column : cells_)
        for (NodeMergeItem* node : column)
            node->refresh();
    return read;
}

// Every change to the board's items has to end here. It stores the plate and the production
// groups, then brings the held list, the build marks and the hints up to date.
void LayerMergeBoard::save() {
    std::string plate;
    std::string birth;
    // Row by row, left to right, the same order in which readPlate() numbers the cells.
    for (int y = 0; y < kRows; ++y)
        for (int x = 0; x < kColumns; ++x) {
            const NodeMergeItem* node = cells_[x][y];
            appendNumber(plate, node->type());
            appendNumber(plate, node->level());
            // Every cell that keeps a production state: an active producer, or a closed box whose
            // wait must not start again on the next load.
            const MergeProductionState& state = node->production();
            if (!node->producerActive() && !(node->producer() && state.rechargeEndTime > 0))
                continue;
            for (int value : {x, y, state.birthsLeft, state.rechargeEndTime, state.putInFlag ? 1 : 0,
                              state.putInCounts[0], state.putInCounts[1]})
                appendNumber(birth, value);
        }
    setStringSetting(plateKey(), plate);
    setStringSetting(kBirthKey, birth);
    // Comes before the marks and the notification, so that those who react to them find the new
    // list.
    rebuildItemDatas();
    // Whatever changed the board (a move, a producer's item, items placed from the waiting list, an
    // order taken), the build hears of the items held now.
    refreshBuildMarks();
    engine::NotificationCenter::instance().postNotification("merge_plate_data_change");
    rebuildHints();
}

void LayerMergeBoard::rebuildItemDatas() {
    itemDatas.clear();
    for (int y = 0; y < kRows; ++y)
        for (int x = 0; x < kColumns; ++x) {
            const NodeMergeItem* node = cells_[x][y];
            // One entry with count 1 per item; equal items are not added together here.
            if (!node->empty() && !node->bubbled())
                itemDatas.push_back({node->type(), node->level(), 1});
        }
    if (mergeBoardLinks().appendStoredItems)
        mergeBoardLinks().appendStoredItems(itemDatas);
}

bool LayerMergeBoard::isUsableCell(int x, int y) {
    // The corner of columns 7 and 8 in rows 5 and 6 is blocked, leaving 63 - 4 = 59 usable cells.
    // The chest's starting point for flights lies in that corner.
    return x >= 0 && x < kColumns && y >= 0 && y < kRows && !(x >= 7 && y >= 5);
}

engine::Vec2 LayerMergeBoard::cellPosition(int x, int y) {
    // Row 0 is at the top while y grows upwards, hence the reversed row. Cell (7, 1) lies at x = 7
    // * 86 + 56 = 658 and y = 5 * 86 + 59 = 489.
    return {static_cast<float>(x * kCellSize) + kCellOrigin.x,
            static_cast<float>((kRows - 1 - y) * kCellSize) + kCellOrigin.y};
}

// The reverse of cellPosition(): the point (658, 489) gives 646 / 86 = 7 and 473 / 86 = 5, so
// column 7 and row 6 - 5 = 1. Points on the outer edge count as outside, and x and y are then left
// untouched. A blocked corner cell is still reported, so callers must test isUsableCell()
// themselves.
bool LayerMergeBoard::cellAt(engine::Vec2 p, int& x, int& y) {
    const float px = p.x - kGridOrigin.x;
    const float py = p.y - kGridOrigin.y;
    if (!(px > 0 && px < kGridSize.width && py > 0 && py < kGridSize.height))
        return false;
    x = std::clamp(static_cast<int>(px / kCellSize), 0, kColumns - 1);
    y = std::clamp(kRows - 1 - static_cast<int>(py / kCellSize), 0, kRows - 1);
    return true;
}

engine::Vec2 LayerMergeBoard::arcPoint(engine::Vec2 a, engine::Vec2 b) {
    const engine::Vec2 d = b - a;
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    // Without a distance there is no direction, and the division below would be by zero.
    if (length <= 0)
        return a;
    // A unit vector at right angles to the path, which bends the flight to one side. From (0, 0)
    // to (100, 0) the control point is (100, -50) * 3/5 = (60, -30).
    const engine::Vec2 u{d.y / length, -d.x / length};
    return a + (d + u * (length / 2)) * (3.0f / 5);
}

NodeMergeItem* LayerMergeBoard::nodeAt(int x, int y) const {
    // Off-grid positions give null, which refreshDisplay() relies on when nothing is selected.
    return x >= 0 && x < kColumns && y >= 0 && y < kRows ? cells_[x][y] : nullptr;
}

int LayerMergeBoard::freeCellCount() const {
    int free = 0;
    for (int y = 0; y < kRows; ++y)
        for (int x = 0; x < kColumns; ++x)
            free += isUsableCell(x, y) && cells_[x][y]->empty() ? 1 : 0;
    return free;
}

bool LayerMergeBoard::hasNthFreeCell(int n) const {
    int seen = 0;
    for (int y = 0; y < kRows; ++y)
        for (int x = 0; x < kColumns; ++x)
            if (isUsableCell(x, y) && cells_[x][y]->empty() && ++seen >= n)
                return true;
    return n <= 0;
}

bool LayerMergeBoard::placeInFirstFree(MergeItemType type, int level) {
    return placeFirstFree(type, level, nullptr);
}

bool LayerMergeBoard::placeInFirstFree(MergeItemType type, int level, const MergeProductionState& state) {
    return placeFirstFree(type, level, &state);
}

// Takes the first free cell in reading order. A null state means the caller has no production to
// restore. On a full board it changes nothing and returns false.
bool LayerMergeBoard::placeFirstFree(MergeItemType type, int level, const MergeProductionState* state) {
    for (int y = 0; y < kRows; ++y)
        for (int x = 0; x < kColumns; ++x) {
            NodeMergeItem* node = cells_[x][y];
            if (!isUsableCell(x, y) || !node->empty())
                continue;
            node->setItem(type, level, false);
            if (state) {
                // The state follows the item, since whether the node has a producer at all depends
                // on the item. It becomes active with births left or if it can refill; a spent
                // producer that does not refill stays inactive.
                node->setProduction(*state);
                const MergeProducerData* producer = node->producer();
                node->setProducerActive(producer && (state->birthsLeft > 0 || producer->recharges));
            }
            node->refresh();
            // Only the picture grows from nothing; the item counts as placed and is saved at once.
            node->setScale(0);
            node->runAction(engine::ScaleTo::create(0.3f, 1));
            markFound(type, level);
            save();
            return true;
        }
    return false;
}

// Picks a random free cell, sets the item, saves it and returns its node, or null on a full board.
// Despite the name, the source cell is only left out of the random pick; distance plays no part.
NodeMergeItem* LayerMergeBoard::spawnNear(MergeItemType type, int level, int sourceX, int sourceY) {
    if (freeCellCount() < 1)
        return nullptr;
    // The start draws are reduced before they are added to, so no sum can overflow.
    const int d = randomDraw() % kColumns;
    const int e = randomDraw() % kRows;
    NodeMergeItem* taken = nullptr;
    // Each sweep starts at a random cell, wraps round the grid and takes a free cell with a chance
    // of 25 in 100 (draws 0 to 24). The limit on sweeps matters when the only free cell is the
    // excluded source, which would never be taken.
    for (int attempt = 0; attempt < kSpawnAttempts && !taken; ++attempt)
        for (int j = 0; j < kRows && !taken; ++j)
            for (int k = 0; k < kColumns && !taken; ++k) {
                const int y = (e + j) % kRows;
                const int x = (d + k) % kColumns;
                if (!isUsableCell(x, y) || !cells_[x][y]->empty() || (x == sourceX && y == sourceY))
                    continue;
                if (randomDraw() % 100 <= 24)
                    taken = cells_[x][y];
            }
    // The fallback takes the first free cell, the source included. As at least one cell was free
    // on entry, taken is set after this.
    for (int y = 0; y < kRows && !taken; ++y)
        for (int x = 0; x < kColumns && !taken; ++x)
            if (isUsableCell(x, y) && cells_[x][y]->empty())
                taken = cells_[x][y];
    taken->setItem(type, level, true);
    taken->setScale(1);
    markFound(type, level);
    save();
    return taken;
}

void LayerMergeBoard::spawnFromChest(MergeItemType type, int level, float delay) {
    // The -1, -1 matches no cell, so none is excluded. Without room nothing is placed and nothing
    // flies.
    if (NodeMergeItem* node = spawnNear(type, level, -1, -1))
        flyInFromChest(node, delay);
}

void LayerMergeBoard::addRandomItems(int n, int maxLevel) {
    // All or nothing: with fewer than n free cells no item is added. This also lets the repeated
    // sweeps below come to an end.
    if (n < 1 || freeCellCount() < n)
        return;
    const int chains = NodeMergeItem::chainsInPlay();
    int left = n;
    while (left > 0)
        for (int y = 0; y < kRows && left > 0; ++y)
            for (int x = 0; x < kColumns && left > 0; ++x) {
                NodeMergeItem* node = cells_[x][y];
                if (!isUsableCell(x, y) || !node->empty() || randomDraw() % 100 > 19)
                    continue;
                // With maxLevel 3 the level is 1, 2 or 3; with 0 or less it is 1.
                int level = maxLevel > 0 ? randomDraw() % maxLevel + 1 : 1;
                // Drawn among the chains that reach the level, so the draw always ends.
                std::vector<MergeItemType> kinds;
                // If no chain reaches the drawn level, the search is repeated once for level 1. It
                // ends there even with an empty list, so it cannot go round forever.
                for (;;) {
                    for (MergeItemType k = 1; k <= chains; ++k)
                        if (NodeMergeItem::maxLevel(k) >= level)
                            kinds.push_back(k);
                    if (!kinds.empty() || level == 1)
                        break;
                    level = 1;
                }
                if (kinds.empty())
                    return;
                const MergeItemType type = kinds[static_cast<size_t>(randomDraw()) % kinds.size()];
                node->setItem(type, level, true);
                node->setVisible(false);
                node->setLocalZOrder(1);
                markFound(type, level);
                --left;
                // Saved once, when the last item is set and before its flight, instead of once per
                // item.
                if (left == 0)
                    save();
                // left has already been lowered, so the items placed first wait longest: for three
                // items the delays are about 0.53, 0.43 and 0.33 seconds.
                flyInFromChest(node, static_cast<float>(left) * 0.1f + 0.33333334f);
            }
    refreshBuildMarks();
}

void LayerMergeBoard::flyInFromChest(NodeMergeItem* node, float delay) {
    const engine::Vec2 end = cellPosition(node->cellX(), node->cellY());
    // Stops a movement still running on the node, which would otherwise fight over its position
    // and scale. The item is already in its cell; only its picture is sent to the chest and back.
    node->stopAllActions();
    node->setVisible(false);
    node->setLocalZOrder(1);
    node->setPosition(kChestPosition);
    node->setScale(0.2f);
    const engine::BezierConfig path{arcPoint(kChestPosition, end), arcPoint(kChestPosition, end), end};
    node->runAction(engine::Sequence::create(
        {engine::DelayTime::create(delay), engine::Show::create(),
         engine::CallFunc::create([] { playEffect("everyonebl_two_scroll"); }),
         engine::Spawn::create({engine::BezierTo::create(0.5f, path), engine::ScaleTo::create(0.5f, 1.1f)}),
         engine::ScaleTo::create(0.2f, 1), engine::CallFunc::create([node] {
             // Raised during the flight to pass over the other items, and put back among them on
             // landing.
             node->setLocalZOrder(0);
             addLandingEffect(node);
         })}));
}

// Unlike the flight from the chest this one starts at once, from the producer's cell. The child
// already belongs to its own cell and was saved by spawnNear().
void LayerMergeBoard::flyFromSource(NodeMergeItem* child, engine::Vec2 from) {
    const engine::Vec2 end = cellPosition(child->cellX(), child->cellY());
    child->stopAllActions();
    child->setLocalZOrder(1);
    child->setPosition(from);
    child->setScale(0.2f);
    playEffect("everyonebl_two_scroll");
    const engine::BezierConfig path{arcPoint(from, end), arcPoint(from, end), end};
    child->runAction(engine::Sequence::create(
        {engine::Spawn::create({engine::BezierTo::create(0.5f, path),
                                engine::EaseSineOut::create(engine::ScaleTo::create(0.5f, 1.2f))}),
         engine::ScaleTo::create(0.3f, 1), engine::CallFunc::create([child] {
             child->setLocalZOrder(0);
             addLandingEffect(child);
         })}));
}

// Takes the first free cell from a random start and gives the bubble its full time. It does not
// save: that is left to the caller, and a merge is saved at the end of dropOnGrid(). Null means
// there was no room.
NodeMergeItem* LayerMergeBoard::placeBubble(MergeItemType type, int level) {
    const int a = randomDraw() % kRows;
    const int b = randomDraw() % kColumns;
    for (int i = 0; i < kRows; ++i)
        for (int k = 0; k < kColumns; ++k) {
            const int y = (a + i) % kRows;
            const int x = (b + k) % kColumns;
            NodeMergeItem* node = cells_[x][y];
            if (!isUsableCell(x, y) || !node->empty())
                continue;
            node->setItem(type, level, true);
            node->setBubble(true, true, NodeMergeItem::kBubbleSeconds);
            return node;
        }
    return nullptr;
}

bool LayerMergeBoard::removeItem(MergeItemType type, int level) {
    for (int y = 0; y < kRows; ++y)
        for (int x = 0; x < kColumns; ++x) {
            NodeMergeItem* node = cells_[x][y];
            // Bubbled items are passed over, since the player does not hold them. The first match
            // in reading order goes, and only that one.
            if (node->bubbled() || node->type() != type || node->level() != level)
                continue;
            // The selection is dropped before the cell is emptied, so the panel is not left
            // describing an item that is gone.
            clearSelection(x, y);
            node->clear();
            refreshDisplay();
            save();
            return true;
        }
    return false;
}

// Leaves the selection alone, so callers clear it or refresh afterwards. A cell off the grid is
// ignored.
void LayerMergeBoard::removeAt(int x, int y) {
    if (NodeMergeItem* node = nodeAt(x, y)) {
        node->clear();
        save();
    }
}

void LayerMergeBoard::clearSelection(int x, int y) {
    if (selX_ == x && selY_ == y)
        selX_ = selY_ = kSelectionNone;
}

// Only notes the cell; the marker and the panel follow at the next refreshDisplay().
void LayerMergeBoard::select(int x, int y) {
    selX_ = x;
    selY_ = y;
}

void LayerMergeBoard::hideMarker() {
    if (marker_)
        marker_->setVisible(false);
}

void LayerMergeBoard::refreshDisplay() {
    NodeMergeItem* selected = nodeAt(selX_, selY_);
    // Catches a selected cell that was emptied without clearing the selection. The node is then
    // looked up again, so the view and the marker both see the corrected state.
    if (selected && selected->empty())
        selX_ = selY_ = kSelectionNone;
    selected = nodeAt(selX_, selY_);
    // The view takes row then column, hence y before x.
    if (selectionView_)
        selectionView_->setItem(selected, selY_, selX_);
    if (!marker_)
        return;
    marker_->setVisible(selected != nullptr);
    if (selected)
        marker_->setPosition(cellPosition(selX_, selY_));
}

bool LayerMergeBoard::wildCovers(const NodeMergeItem* wild, const NodeMergeItem* target) const {
    const int strength = wild->wildRank();
    // The reach grows by two levels per rank: rank 0 covers up to level 6, rank 1 up to 8 and rank
    // 2 up to 10.
    return target->level() <= 6 + 2 * strength;
}

// Changes no item; it only shows whether letting go here would merge or copy. The actual decision
// is made again in onDrop().
void LayerMergeBoard::onDragMove(int sx, int sy, engine::Vec2 worldPoint) {
    NodeMergeItem* source = nodeAt(sx, sy);
    if (!source)
        return;
    // The flag limits the pick-up sound to once per drag; onDrop() resets it.
    if (!dragging_) {
        dragging_ = true;
        playEffect("everyonebl_cal_construct");
    }
    int tx = 0;
    int ty = 0;
    if (!cellAt(convertToNodeSpace(worldPoint), tx, ty)) {
        source->hideHighlight();
        if (storage_)
            storage_->dragOver(worldPoint);
        return;
    }
    const NodeMergeItem* target = cells_[tx][ty];
    if (target == source) {
        source->hideHighlight();
        return;
    }
    // Highlights two cases: equal items with neither in a bubble, or a top wild item over an
    // ordinary one within its reach. Swaps and put-ins give no highlight.
    const bool equal =
        target->item() == source->item() && !source->isTopWild() && !target->bubbled() && !source->bubbled();
    const bool wildOver =
        source->isTopWild() && !target->isTopWild() && !target->bubbled() && wildCovers(source, target);
    if (equal || wildOver)
        source->showHighlight();
    else
        source->hideHighlight();
}

void LayerMergeBoard::onDrop(int sx, int sy, engine::Vec2 worldPoint) {
    NodeMergeItem* source = nodeAt(sx, sy);
    if (!source)
        return;
    int tx = 0;
    int ty = 0;
    if (!cellAt(convertToNodeSpace(worldPoint), tx, ty)) {
        dropOffGrid(source, worldPoint);
    } else {
        // Must be read before select() overwrites the selection. It makes the first tap on an item
        // select it and only a further tap act on it.
        const bool wasSelected = selX_ == sx && selY_ == sy;
        select(tx, ty);
        NodeMergeItem* target = cells_[tx][ty];
        if (target == source) {
            source->returnToCell();
            if (wasSelected)
                tapItem(source);
        } else if (!isUsableCell(tx, ty)) {
            // The blocked corner takes no items, so the selection goes back to the source's cell.
            select(sx, sy);
            source->hideHighlight();
            source->returnToCell();
        } else {
            dropOnGrid(source, target);
        }
    }
    // The branches above only set the selection and the items; this one call shows the outcome for
    // all of them.
    refreshDisplay();
    dragging_ = false;
}

void LayerMergeBoard::dropOffGrid(NodeMergeItem* source, engine::Vec2 worldPoint) {
    source->hideHighlight();
    // A bubbled item cannot be put into storage. If there is no storage or it refuses the item,
    // the item returns to its cell and stays selected.
    if (!source->bubbled() && storage_ && storage_->dropItem(source, worldPoint)) {
        playEffect("everyonebl_fir_will");
        selX_ = selY_ = kSelectionNone;
        const int x = source->cellX();
        const int y = source->cellY();
        // Emptied now; the shrinking only shows it.
        removeAt(x, y);
        return;
    }
    select(source->cellX(), source->cellY());
    source->returnToCell();
}

// Acts on an item that was already selected: a coin item pays out and disappears, and the others
// are asked to produce something. A bubble does not react, as it is freed from the panel.
void LayerMergeBoard::tapItem(NodeMergeItem* source) {
    const int x = source->cellX();
    const int y = source->cellY();
    if (source->bubbled())
        return;
    if (source->type() == NodeMergeItem::kCoinKind) {
        // Paid at the tap and the item gone with it; the coins' flight only shows the payment.
        const int coins = NodeMergeItem::coinValue(source->level());
        const engine::Vec2 from = source->getParent()->convertToWorldSpace(source->getPosition());
        const engine::Vec2 to = coinTarget_ ? coinTarget_() : CoinCounter::endPos();
        engine::Node* flightHost = host_ ? host_ : this;
        CoinCounter::showAddCoinsEffect(flightHost, flightHost->convertToNodeSpace(from),
                                        flightHost->convertToNodeSpace(to), coins);
        selX_ = selY_ = kSelectionNone;
        removeAt(x, y);
        return;
    }
    // Tested before produce(), so a tap on a full board does not use up a birth that would have
    // nowhere to go.
    if (freeCellCount() < 1)
        return;
    const engine::Vec2 from = cellPosition(x, y);
    const MergeItemData made = source->produce();
    if (made.none()) {
        // Nothing came out, but the producer's state may have changed, so it is stored. In the
        // other case spawnNear() saves.
        save();
        return;
    }
    if (NodeMergeItem* child = spawnNear(made.type, made.level, x, y))
        flyFromSource(child, from);
}

// The order of the rules matters. Same kind comes first: equal levels merge and different levels
// swap, so level 2 dropped on level 3 changes places. Then comes feeding the target, then a wild
// item's copy, and whatever is left swaps.
void LayerMergeBoard::dropOnGrid(NodeMergeItem* source, NodeMergeItem* target) {
    if (source->type() == target->type() && !source->bubbled() && !target->bubbled()) {
        if (source->level() == target->level())
            mergeInto(source, target);
        else
            swapCells(source->cellX(), source->cellY(), target->cellX(), target->cellY());
        save();
        return;
    }
    // A bubbled item is not held yet: it neither feeds a producer nor copies another item.
    const bool free = !source->bubbled() && !target->bubbled();
    if (free && target->tryPutIn(source->type(), source->level(), true)) {
        // The ingredient is used up; removeAt() saves both this and the target's new count, so no
        // further save is needed.
        removeAt(source->cellX(), source->cellY());
        return;
    }
    if (free && source->isTopWild() && !target->isTopWild() && wildCovers(source, target))
        copyInto(source, target);
    else
        swapCells(source->cellX(), source->cellY(), target->cellX(), target->cellY());
    save();
}

void LayerMergeBoard::mergeInto(NodeMergeItem* source, NodeMergeItem* target) {
    // The target is raised first, and the source is cleared only if that worked. At the end of a
    // chain both items stay as they were.
    if (!target->upgradeInPlace()) {
        source->hideHighlight();
        source->returnToCell();
        return;
    }
    markFound(target->type(), target->level());
    playEffect("everyonebl_sho_heap");
    // Emptying the source here also guarantees a free cell for the bubble placed below.
    source->clear();
    hintCounter_ = 0;
    // A merge that makes one of the bubble kinds may leave a bubble of the same item beside it.
    if (!NodeMergeItem::isBubbleItem(target->type(), target->level()) ||
        randomDraw() % 100 >= kBubbleChancePercent)
        return;
    NodeMergeItem* bubble = placeBubble(target->type(), target->level());
    if (!bubble)
        return;
    const engine::Vec2 end = cellPosition(bubble->cellX(), bubble->cellY());
    // The bubble is already in its cell; it is only drawn jumping there from the merged item.
    bubble->setPosition(target->getPosition());
    bubble->setScale(0);
    bubble->runAction(engine::Sequence::create(
        {engine::Spawn::create({engine::ScaleTo::create(0.5f, 1), engine::JumpTo::create(0.5f, end, 100, 1)}),
         engine::CallFunc::create([this, bubble] {
             // Selecting and refreshing come before the guide call, because bubbleButton() finds
             // the button only when the bubble's panel is showing.
             select(bubble->cellX(), bubble->cellY());
             refreshDisplay();
             if (LayerGuide::instance)
                 LayerGuide::instance->showKeyGuide(
                     KeyGuide::MergeBuyItemGuide, bubble,
                     selectionView_ ? selectionView_->bubbleButton() : nullptr);
         })}));
}

// The wild item becomes a copy of the target, which stays where it is. The production state is
// copied as well, so a copied producer has the same births left and the same wait, not a fresh
// supply.
void LayerMergeBoard::copyInto(NodeMergeItem* wild, const NodeMergeItem* target) {
    wild->setItem(target->type(), target->level(), false);
    wild->setProduction(target->production());
    wild->setProducerActive(target->producerActive());
    wild->hideHighlight();
    wild->refresh();
    wild->returnToCell();
}

void LayerMergeBoard::swapCells(int ax, int ay, int bx, int by) {
    NodeMergeItem* a = nodeAt(ax, ay);
    NodeMergeItem* b = nodeAt(bx, by);
    if (!a || !b || a == b)
        return;
    // Bubble time is stored by cell, not by item, so the bubble has to be moved along by hand. The
    // remaining seconds are read before the old bubble is removed: one with 20 seconds left goes
    // on with 20 in its new cell.
    if (a->bubbled() != b->bubbled()) {
        NodeMergeItem* from = a->bubbled() ? a : b;
        NodeMergeItem* to = a->bubbled() ? b : a;
        const int seconds = NodeMergeItem::bubbleSecondsLeft(from->cellX(), from->cellY());
        from->setBubble(false, false, 0);
        to->setBubble(true, true, seconds);
    }
    // Copies of the first item's values are needed because the first pass of the loop overwrites
    // its node. The tuples copy the second item's values before the loop starts.
    const MergeItemData itemA = a->item();
    const MergeProductionState stateA = a->production();
    const bool activeA = a->producerActive();
    // The exchanged production values stay: a spent producer is not refilled by moving it.
    for (auto [node, item, state, active] : {std::tuple{a, b->item(), b->production(), b->producerActive()},
                                             std::tuple{b, itemA, stateA, activeA}}) {
        // The sequence counts: the old state is wiped, the item set, its own state restored, and
        // then the producer is looked up for the new item.
        node->setProduction({});
        node->setItem(item.type, item.level, false);
        node->setProduction(state);
        node->setProducerActive(active);
        node->lookUpProducer();
        node->hideHighlight();
        node->refresh();
        // The nodes themselves do not change places, so the dragged one has to go back to its own
        // cell, now showing the other item.
        node->returnToCell();
    }
}

// Stores pairs of cell numbers (row * 9 + column) holding equal items that can still rise. Each
// item is paired with its first match only: equal items in cells 3, 10 and 20 give (3, 10), (10,
// 3) and (20, 3). save() rebuilds the list, so the pairs fit the items now on the board.
void LayerMergeBoard::rebuildHints() {
    hints_.clear();
    auto usable = [](const NodeMergeItem* node) { return !node->empty() && !node->bubbled(); };
    for (int a = 0; a < kCells; ++a) {
        const NodeMergeItem* first = cells_[a % kColumns][a / kColumns];
        if (!usable(first))
            continue;
        const bool rises = first->level() < NodeMergeItem::maxLevel(first->type()) ||
                           NodeMergeItem::canCrossUp(first->type());
        if (!rises)
            continue;
        for (int b = 0; b < kCells; ++b) {
            const NodeMergeItem* second = cells_[b % kColumns][b / kColumns];
            if (b != a && usable(second) && second->item() == first->item()) {
                hints_.emplace_back(a, b);
                break;
            }
        }
    }
}

void LayerMergeBoard::tickHints() {
    hintCounter_ += 1;
    // Runs once a second. Starting with both counters at 0, the fifth tick sets hintsLeft_ to 5;
    // after that a hint shows when the counter stands at 1 and at 3, until it reaches 5 and starts
    // over.
    if (hintCounter_ >= kHintPeriod) {
        hintCounter_ = 0;
        hintsLeft_ = kHintPeriod;
        return;
    }
    if (hintsLeft_ < 1)
        return;
    if (static_cast<int>(hintCounter_) % 2 == 1) {
        --hintsLeft_;
        showHint();
    }
}

void LayerMergeBoard::showHint() {
    if (hints_.empty())
        return;
    // Pairs are drawn evenly, and both cells pulse together so that the player sees what to join.
    const auto& [a, b] = hints_[static_cast<size_t>(randomDraw()) % hints_.size()];
    cells_[a % kColumns][a / kColumns]->pulse();
    cells_[b % kColumns][b / kColumns]->pulse();
}

bool LayerMergeBoard::checkWelcomeBack() {
    return LayerMergeWelcome::checkWelcomeBack(popupHost());
}

void LayerMergeBoard::showPendingItemsPopup() {
    // The popup works with the board through two callbacks, one for the free cells and one for
    // placing an item. Both hold this board, so it must still exist when they are called.
    LayerMergeAddItem::showPendingItems(
        popupHost(), {[this] { return freeCellCount(); },
                      [this](MergeItemData item) -> engine::Node* { return placeOnFreeCell(item); }});
}

void LayerMergeBoard::showPendingChestsPopup() {
    LayerMergePlateAdd::showPendingChests(popupHost());
}

void LayerMergeBoard::showItemInfo(MergeItemType type, int level) {
    if (type >= kFirstBoxKind && type <= kLastBoxKind)
        LayerMergeBoxInfo::open(popupHost(), type, level);
    else
        LayerMergeItemChain::open(popupHost(), type, level);
}

NodeMergeItem* LayerMergeBoard::placeOnFreeCell(MergeItemData item) {
    // Placed and saved at once; null when the board is full.
    return spawnNear(item.type, item.level, -1, -1);
}

engine::Node* LayerMergeBoard::popupHost() {
    // Without a host set from outside, the popups open on the board itself.
    return host_ ? host_ : this;
}

void LayerMergeBoard::checkGuide() {
    // Points at the two cells that layOutNewBoard() fills with a pair of kind 4 at level 1, the
    // first merge a new player can make.
    if (LayerGuide::instance)
        LayerGuide::instance->showKeyGuide(KeyGuide::MergeGuide3, cells_[7][1], cells_[8][1]);
}

void LayerMergeBoard::reportItemsToBuild() const {
    const MergeBuildMarks& marks = mergeBuildMarks();
    if (!marks.addFinishedItem)
        return;
    // Reads the saved plate instead of the nodes, so it reports the items as of the last save.
    // Bubbles are recognised by their records, which are kept by cell.
    const std::vector<MergeItemData> items = readPlate(getStringSetting(plateKey(), ""));
    for (int e = 0; e < kCells; ++e)
        if (!items[e].none() && !NodeMergeItem::bubbleRecord(e % kColumns, e / kColumns))
            marks.addFinishedItem(items[e].type, items[e].level);
}

void LayerMergeBoard::refreshBuildMarks() const {
    const MergeBuildMarks& marks = mergeBuildMarks();
    if (marks.rescan)
        marks.rescan(*this);
}

void LayerMergeBoard::markFound(MergeItemType type, int level) const {
    // Kind 0 means an empty cell and is not reported as a found item.
    if (mergeBoardLinks().itemFound && type != 0)
        mergeBoardLinks().itemFound(type, level);
}
