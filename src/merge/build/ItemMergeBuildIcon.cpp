/*
 * Tracks which held merge items the current build can use and shows one of them on an icon that
 * opens the build screen. A rescan empties the static lists, lets the board and the storage report
 * what they hold, derives the island task sets and posts a change message. A bound icon answers
 * that message by redrawing its picture and progress. The lists are shared by all icons and
 * outlive them, while label and picture belong to the bound node. The season's variant picks the
 * island map or the first build throughout.
 */
#include "merge/build/ItemMergeBuildIcon.h"

#include <algorithm>
#include <initializer_list>

#include "app/LabelText.h"
#include "app/NameTable.h"
#include "app/Popup.h"
#include "app/ProcessState.h"
#include "app/UiUtilities.h"
#include "engine/NotificationCenter.h"
#include "engine/Sprite.h"
#include "flow/GuideSteps.h"
#include "flow/LayerGuide.h"
#include "merge/build/LayerMergeBuild.h"
#include "merge/build/LayerMergeBuildV2.h"
#include "merge/model/MergeBuildMarks.h"
#include "merge/model/MergeConfigManager.h"
#include "merge/model/NodeMergeItem.h"
#include "merge/screen/LayerMergeBoard.h"

namespace {

constexpr int kTimelineSlot = 4974;
constexpr int kButtonSlot = 95;
constexpr int kPictureSlot = 4980;
constexpr int kCountSlot = 4977;
constexpr int kThumbnailSlot = 650;
constexpr int kRiseTo = 115;
constexpr int kSwapFrom = 116;
constexpr int kSwapTo = 230;
constexpr float kSwapPictureDelay = 0.7333333f;
constexpr float kGuideDelay = 1.9166666f;

// The variable exists for its initialiser, which registers the reset at load time. The shown names
// and the upgrade index are reset by hand because clearDeliverables leaves them alone.
[[maybe_unused]] const bool registered = ProcessState::registerReset([] {
    ItemMergeBuildIcon::clearDeliverables();
    ItemMergeBuildIcon::finishItemNames.clear();
    ItemMergeBuildIcon::updateIndex = -1;
});

bool islandSeason() {
    return MergeConfigManager::seasonVariant() == 1;
}

// The build screen of the season's variant (the island map or the first build), on the page being
// worked on.
engine::Node* createBuildScreen(bool island) {
    if (island) {
        // The page is static state of the build class, so it is chosen before the screen is
        // created.
        LayerMergeBuild::selectPage(LayerMergeBuildV2::stage());
        return LayerMergeBuildV2::create();
    }
    LayerMergeBuild::selectPage(LayerMergeBuild::currentBuild());
    return LayerMergeBuild::create();
}

bool listed(const MergeItemIndexData& item) {
    const auto& items = ItemMergeBuildIcon::finishedItems;
    return std::find(items.begin(), items.end(), MergeItemData{item.type, item.level}) != items.end();
}

// The task sets of the island map: the listed items its ready build pieces and upgrades want.
void fillTaskSets() {
    for (const auto& task : LayerMergeBuildV2::readyTasks()) {
        // A task of one entry is a piece to build, and that entry is itself the wanted item.
        if (task.size() == 1 && listed(task[0]))
            ItemMergeBuildIcon::canBuildItems.insert({task[0].type, task[0].level});
        // A task of three entries is an upgrade: entry 0 names the piece, entries 1 and 2 the
        // items it takes. Each of these two is added by itself, even when the other is not held.
        for (size_t k = 1; task.size() == 3 && k < 3; ++k)
            if (listed(task[k]))
                ItemMergeBuildIcon::canUpgradeItems.insert({task[k].type, task[k].level});
    }
}

// The map's own count of held items, fresh after every board save: the icon promises exactly what
// the map's slots offer.
bool holds(const MergeItemIndexData& item) {
    // A count of zero or less still asks for one held item.
    return LayerMergeBuildV2::ownedCount(item.type, item.level) >= std::max(item.count, 1);
}

// Joins with underscores and none at the ends: 2, 3 gives "2_3". Picture file names are built from
// this, so the form must match the files.
std::string joined(std::initializer_list<int> numbers) {
    std::string text;
    for (int n : numbers)
        text += (text.empty() ? "" : "_") + std::to_string(n);
    return text;
}

const char* islandFolder(int stage) {
    switch (stage) {
        case 1:
            return "thankful";
        case 2:
            return "namespace";
        case 3:
            return "probably";
        case 4:
            return "old";
        default:
            return "graph";
    }
}

void redrawBoardMarks(const LayerMergeBoard& board) {
    // Visits the whole grid, so the board must have a node in each cell.
    for (int y = 0; y < LayerMergeBoard::kRows; ++y)
        for (int x = 0; x < LayerMergeBoard::kColumns; ++x)
            board.nodeAt(x, y)->updateBuildMarks();
}

}  // namespace

MergeBuildStorageLinks& mergeBuildStorageLinks() {
    // Built on first use, so the links can be filled from other files whatever the order of static
    // initialisation.
    static MergeBuildStorageLinks links;
    return links;
}

// Distinct items in the order they were reported; the first build shows the last one. The counts
// map must hold the same items, so the two are changed together.
std::vector<MergeItemData> ItemMergeBuildIcon::finishedItems;
std::map<MergeItemData, int> ItemMergeBuildIcon::finishItemsCounts;
std::set<MergeItemData> ItemMergeBuildIcon::canBuildItems;
std::set<MergeItemData> ItemMergeBuildIcon::canUpgradeItems;
// The island tasks that were ready at the last redraw, kept to tell a new one from those already
// seen.
std::set<std::string> ItemMergeBuildIcon::finishItemNames;
// Index of the piece with a ready upgrade, or -1 when there is none.
int ItemMergeBuildIcon::updateIndex = -1;

void ItemMergeBuildIcon::recordDeliverable(MergeItemType type, int level) {
    const MergeItemData item{type, level};
    // The filter applies to variant 0; in the other seasons all reported items are listed.
    if (MergeConfigManager::seasonVariant() == 0 && !LayerMergeBuild::canBuildItem(type, level))
        return;
    // Every held item counts, so that a piece asking for two of an item can see both.
    if (std::find(finishedItems.begin(), finishedItems.end(), item) != finishedItems.end()) {
        ++finishItemsCounts[item];
        return;
    }
    finishedItems.push_back(item);
    finishItemsCounts[item] = 1;
}

int ItemMergeBuildIcon::deliverableCount(MergeItemType type, int level) {
    const MergeItemData item{type, level};
    // The list decides: an item that is not in it counts as 0.
    if (std::find(finishedItems.begin(), finishedItems.end(), item) == finishedItems.end())
        return 0;
    const auto count = finishItemsCounts.find(item);
    return count == finishItemsCounts.end() ? 0 : count->second;
}

bool ItemMergeBuildIcon::hasDeliverable(MergeItemType type, int level, int n) {
    // The second test matters when n is 0 or less: an item that is not held is still refused.
    return deliverableCount(type, level) >= n && deliverableCount(type, level) > 0;
}

// Corrects the lists after a delivery without touching the board or the storage; takeItem removes
// the item itself. An item that is not listed changes nothing and posts nothing.
void ItemMergeBuildIcon::consumeDeliverable(MergeItemType type, int level) {
    const MergeItemData item{type, level};
    const auto listed = std::find(finishedItems.begin(), finishedItems.end(), item);
    if (listed == finishedItems.end())
        return;
    const auto count = finishItemsCounts.find(item);
    // The last copy leaves both containers. With 2 held, the count drops to 1 and the item stays
    // listed.
    if (count == finishItemsCounts.end() || count->second <= 1) {
        finishedItems.erase(listed);
        finishItemsCounts.erase(item);
    } else {
        --count->second;
    }
    engine::NotificationCenter::instance().postNotification(kChanged);
}

void ItemMergeBuildIcon::clearDeliverables() {
    finishedItems.clear();
    finishItemsCounts.clear();
    canBuildItems.clear();
    canUpgradeItems.clear();
}

void ItemMergeBuildIcon::rescanDeliverables() {
    rescanDeliverables(LayerMergeBoard::instance);
}

void ItemMergeBuildIcon::rescanDeliverables(const LayerMergeBoard* board) {
    // Taken before the lists are emptied, because the test at the end needs the old size.
    const size_t before = finishedItems.size();
    clearDeliverables();
    if (board)
        board->reportItemsToBuild();
    if (mergeBuildStorageLinks().reportItems)
        mergeBuildStorageLinks().reportItems();
    // Has to come after both reports, since the sets take in just those items that are already
    // listed.
    if (islandSeason())
        fillTaskSets();
    if (board)
        redrawBoardMarks(*board);
    // The island season posts each time, because its picture depends on the map's own counts,
    // which can change while the number of listed items stays the same.
    if (islandSeason() || finishedItems.size() != before)
        engine::NotificationCenter::instance().postNotification(kChanged);
}

// Tries the board first and the storage second, so one call takes from one place. False means that
// neither gave up the item, or that neither was there to ask.
bool ItemMergeBuildIcon::takeItem(MergeItemType type, int level) {
    if (LayerMergeBoard::instance && LayerMergeBoard::instance->removeItem(type, level))
        return true;
    return mergeBuildStorageLinks().removeItem && mergeBuildStorageLinks().removeItem(type, level);
}

void ItemMergeBuildIcon::bindNode(engine::Node* node, engine::Node* parent) {
    if (!attach(node, parent, kTimelineSlot, kName))
        return;
    label_ = child<engine::Node>(slotPath({kCountSlot}) + "/Text");
    picture_ = child<engine::Node>(nameFromTable(kPictureSlot));
    listenTo(child<engine::ui::Widget>(nameFromTable(kButtonSlot)));
    // The observer reports later changes; the direct call below draws the state that was already
    // there before this node was bound.
    observe(kChanged, [this] { refreshDisplay(); });
    refreshDisplay();
}

void ItemMergeBuildIcon::refreshDisplay() {
    if (islandSeason())
        refreshIslandMap();
    else
        refreshFirstBuild();
    showProgress();
}

void ItemMergeBuildIcon::refreshFirstBuild() {
    // With nothing to deliver the timeline rests on frame 0, which animatePicture later takes as
    // the sign that no picture is up.
    if (finishedItems.empty()) {
        if (engine::Timeline* timeline = getTimeline())
            timeline->gotoFrameAndPause(0);
        return;
    }
    const MergeItemData last = finishedItems.back();
    animatePicture(NodeMergeItem::pictureName(last.type, last.level), false);
}

void ItemMergeBuildIcon::refreshIslandMap() {
    // Cleared on each pass, so an upgrade that is no longer ready does not keep its index.
    updateIndex = -1;
    // Name to picture, in name order.
    std::map<std::string, std::string> collected;
    for (const auto& task : LayerMergeBuildV2::readyTasks()) {
        const MergeItemIndexData& head = task.front();
        std::string name;
        if (task.size() == 1 && holds(head)) {
            name = joined({head.type, head.level});
        } else if (task.size() == 3 && holds(task[1]) && holds(task[2])) {
            // For a piece of type 2, level 3 that takes two of type 4, level 1 and one of type 5,
            // level 6, the name is "2_3", the separator, then "4_1_2_5_6_1".
            name = joined({head.type, head.level}) + kUpgradeSeparator +
                   joined({task[1].type, task[1].level, task[1].count, task[2].type, task[2].level,
                           task[2].count});
            // When several upgrades are ready, the last one in task order sets the index.
            updateIndex = head.index;
        }
        if (!name.empty())
            collected.emplace(name,
                              std::string("blow/kilo/") + islandFolder(head.index) + "/" + name + ".png");
    }
    engine::Timeline* timeline = getTimeline();
    if (collected.empty()) {
        finishItemNames.clear();
        if (timeline)
            timeline->gotoFrameAndPause(0);
        return;
    }
    // Prefers the first name, in name order, that was not ready at the last redraw; when all were,
    // the first name is used.
    auto chosen = std::find_if(collected.begin(), collected.end(),
                               [](const auto& entry) { return finishItemNames.count(entry.first) == 0; });
    if (chosen == collected.end())
        chosen = collected.begin();
    const std::string picture = chosen->second;
    // Must be worked out before the old names are replaced below. Going from one ready task to two
    // makes it true and animates the new picture; an equal or smaller number does not.
    const bool more = collected.size() > finishItemNames.size();
    finishItemNames.clear();
    for (const auto& entry : collected)
        finishItemNames.insert(entry.first);
    if (more) {
        animatePicture(picture, true);
        return;
    }
    // No additional task, so the icon jumps to the end of its rise and the picture changes without
    // animation.
    if (timeline)
        timeline->gotoFrameAndPause(kRiseTo);
    showPicture(picture, true);
}

void ItemMergeBuildIcon::animatePicture(const std::string& picture, bool islandPicture) {
    engine::Timeline* timeline = getTimeline();
    // Past frame 0 a picture is already up, so the swap plays and the new picture is set 0.73
    // seconds into it. From frame 0 the picture is set first and then rises.
    if (timeline && timeline->getCurrentFrame() > 0) {
        playFrames(kSwapFrom, kSwapTo, false);
        // The picture name is copied into the callback, because the reference passed in may be
        // gone when the delay ends.
        callAfterDelay(
            this, [this, picture, islandPicture] { showPicture(picture, islandPicture); }, kSwapPictureDelay);
    } else {
        showPicture(picture, islandPicture);
        playFrames(0, kRiseTo, false);
    }
    callAfterDelay(
        this,
        [this] {
            // Tested when the delay ends, as the guide or the widget may not be there by then.
            if (LayerGuide::instance && getWidget())
                LayerGuide::instance->showKeyGuide(KeyGuide::MergeBuildGuide1, getWidget());
        },
        kGuideDelay);
}

void ItemMergeBuildIcon::showProgress() {
    const bool island = islandSeason();
    const int built = island ? LayerMergeBuildV2::progress() : LayerMergeBuild::builtCount();
    const int total = island ? LayerMergeBuildV2::stageTarget() : LayerMergeBuild::pieceTotal();
    // Shown as built over total: 3 of 12 pieces reads "3/12".
    setLabelText(label_, std::to_string(built) + "/" + std::to_string(total));
    // The thumbnail shows the build, or the island, being worked on.
    const std::string thumbnail =
        island ? "blow/print/thumbnail" + std::to_string(LayerMergeBuildV2::stage())
               : "and/print/thumbnail" + std::to_string(LayerMergeBuild::currentBuild());
    if (auto* sprite = dynamic_cast<engine::Sprite*>(child<engine::Node>(nameFromTable(kThumbnailSlot))))
        sprite->setTexture(thumbnail + ".png");
}

void ItemMergeBuildIcon::showPicture(const std::string& picture, bool islandPicture) {
    auto* sprite = dynamic_cast<engine::Sprite*>(picture_);
    // Island pictures are image files and load as textures; the first build's pictures are names
    // of sprite frames.
    if (sprite && islandPicture)
        sprite->setTexture(picture);
    else if (sprite)
        sprite->setSpriteFrame(picture);
}

void ItemMergeBuildIcon::onTouch(engine::ui::Widget* button, engine::ui::TouchEventType type) {
    if (!applyPressStyle(button, type))
        return;
    playEffect(kSoundButton);
    engine::Node* parent = getParent();
    if (!parent)
        return;
    // Read once, so the popup's name and the screen created for it belong to the same variant.
    const bool island = islandSeason();
    addNamedPopup(parent, nameFromTable(island ? LayerMergeBuildV2::kNameSlot : LayerMergeBuild::kScreenSlot),
                  [island] { return createBuildScreen(island); });
}

// Fills the hooks through which the board and the guide reach the build code. The callbacks ask
// for the season when they are called, so a change of season needs no new registration.
void registerMergeBuild() {
    MergeBuildMarks& marks = mergeBuildMarks();
    marks.canBuildItem = [](MergeItemType type, int level) {
        return islandSeason() ? LayerMergeBuildV2::canBuildItem(type, level)
                              : LayerMergeBuild::canBuildItem(type, level);
    };
    marks.canUpgradeItem = [](MergeItemType type, int level) {
        // Upgrades exist on the island map alone, so other seasons answer false.
        return islandSeason() && LayerMergeBuildV2::canUpgradeItem(type, level);
    };
    // Rescans the board that asked, not the shared instance.
    marks.rescan = [](const LayerMergeBoard& board) { ItemMergeBuildIcon::rescanDeliverables(&board); };
    marks.addFinishedItem = [](MergeItemType type, int level) {
        ItemMergeBuildIcon::recordDeliverable(type, level);
    };
    // The guide passes the variant itself, so its choice does not depend on the running season.
    mergeGuideLinks().createBuild = [](int variant) { return createBuildScreen(variant == 1); };
}
