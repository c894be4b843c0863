#include "merge/build/ItemMergeBuildIcon.h"

#include <algorithm>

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

[[maybe_unused]] const bool registered =
    ProcessState::registerReset([] { ItemMergeBuildIcon::clearDeliverables(); });

void redrawBoardMarks(const LayerMergeBoard& board) {
    for (int y = 0; y < LayerMergeBoard::kRows; ++y)
        for (int x = 0; x < LayerMergeBoard::kColumns; ++x)
            board.nodeAt(x, y)->updateBuildMarks();
}

}  // namespace

MergeBuildStorageLinks& mergeBuildStorageLinks() {
    static MergeBuildStorageLinks links;
    return links;
}

std::vector<MergeItemData> ItemMergeBuildIcon::finishedItems;
std::map<MergeItemData, int> ItemMergeBuildIcon::finishItemsCounts;
std::set<MergeItemData> ItemMergeBuildIcon::canBuildItems;
std::set<MergeItemData> ItemMergeBuildIcon::canUpgradeItems;

void ItemMergeBuildIcon::recordDeliverable(MergeItemType type, int level) {
    const MergeItemData item{type, level};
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
    if (std::find(finishedItems.begin(), finishedItems.end(), item) == finishedItems.end())
        return 0;
    const auto count = finishItemsCounts.find(item);
    return count == finishItemsCounts.end() ? 0 : count->second;
}

bool ItemMergeBuildIcon::hasDeliverable(MergeItemType type, int level, int n) {
    return deliverableCount(type, level) >= n && deliverableCount(type, level) > 0;
}

void ItemMergeBuildIcon::consumeDeliverable(MergeItemType type, int level) {
    const MergeItemData item{type, level};
    const auto listed = std::find(finishedItems.begin(), finishedItems.end(), item);
    if (listed == finishedItems.end())
        return;
    const auto count = finishItemsCounts.find(item);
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
    const size_t before = finishedItems.size();
    clearDeliverables();
    if (board)
        board->reportItemsToBuild();
    if (mergeBuildStorageLinks().reportItems)
        mergeBuildStorageLinks().reportItems();
    if (board)
        redrawBoardMarks(*board);
    if (finishedItems.size() != before)
        engine::NotificationCenter::instance().postNotification(kChanged);
}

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
    observe(kChanged, [this] { refreshDisplay(); });
    refreshDisplay();
}

void ItemMergeBuildIcon::refreshDisplay() {
    engine::Timeline* timeline = getTimeline();
    if (finishedItems.empty()) {
        if (timeline)
            timeline->gotoFrameAndPause(0);
    } else {
        const MergeItemData last = finishedItems.back();
        const std::string picture = NodeMergeItem::pictureName(last.type, last.level);
        if (timeline && timeline->getCurrentFrame() > 0) {
            playFrames(kSwapFrom, kSwapTo, false);
            callAfterDelay(
                this, [this, picture] { showPicture(picture); }, kSwapPictureDelay);
        } else {
            showPicture(picture);
            playFrames(0, kRiseTo, false);
        }
        callAfterDelay(
            this,
            [this] {
                if (LayerGuide::instance && getWidget())
                    LayerGuide::instance->showKeyGuide(KeyGuide::MergeBuildGuide1, getWidget());
            },
            kGuideDelay);
    }
    setLabelText(label_, std::to_string(LayerMergeBuild::builtCount()) + "/" +
                             std::to_string(LayerMergeBuild::pieceTotal()));
    if (auto* thumbnail = dynamic_cast<engine::Sprite*>(child<engine::Node>(nameFromTable(kThumbnailSlot))))
        thumbnail->setTexture("and/print/thumbnail" + std::to_string(LayerMergeBuild::currentBuild()) +
                              ".png");
}

void ItemMergeBuildIcon::showPicture(const std::string& picture) {
    if (auto* sprite = dynamic_cast<engine::Sprite*>(picture_))
        sprite->setSpriteFrame(picture);
}

void ItemMergeBuildIcon::onTouch(engine::ui::Widget* button, engine::ui::TouchEventType type) {
    if (!applyPressStyle(button, type))
        return;
    playEffect(kSoundButton);
    LayerMergeBuild::selectPage(LayerMergeBuild::currentBuild());
    if (engine::Node* parent = getParent())
        addNamedPopup(parent, nameFromTable(LayerMergeBuild::kScreenSlot),
                      [] { return LayerMergeBuild::create(); });
}

void registerMergeBuild() {
    MergeBuildMarks& marks = mergeBuildMarks();
    marks.canBuildItem = [](MergeItemType type, int level) {
        return MergeConfigManager::seasonVariant() == 0 && LayerMergeBuild::canBuildItem(type, level);
    };
    marks.rescan = [](const LayerMergeBoard& board) { ItemMergeBuildIcon::rescanDeliverables(&board); };
    marks.addFinishedItem = [](MergeItemType type, int level) {
        ItemMergeBuildIcon::recordDeliverable(type, level);
    };
    mergeGuideLinks().createBuild = [](int variant) -> engine::Node* {
        if (variant != 0)
            return nullptr;
        LayerMergeBuild::selectPage(LayerMergeBuild::currentBuild());
        return LayerMergeBuild::create();
    };
}
