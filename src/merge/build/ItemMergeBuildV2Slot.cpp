/*
 * Shows what one unbuilt piece costs and lets the player pay for it. A slot holds either a build
 * item or an upgrade item; refresh picks the matching panel, compares
 * LayerMergeBuildV2::ownedCount with the cost and passes the result on to the build button. Slots
 * share currentShowId and the current_change notification: the tapped slot writes its index and
 * posts, and a slot resting open closes itself. An item must be set before refresh, since without
 * one the button stays disabled.
 */
#include "merge/build/ItemMergeBuildV2Slot.h"

#include "app/LabelText.h"
#include "app/LocalText.h"
#include "app/NameTable.h"
#include "app/Popup.h"
#include "app/UiUtilities.h"
#include "engine/LayoutLoader.h"
#include "engine/NotificationCenter.h"
#include "merge/build/BuildV2Buttons.h"
#include "merge/build/LayerMergeBuildV2.h"
#include "merge/model/NodeMergeItem.h"
#include "merge/popups/MergePopupFlights.h"

namespace {

constexpr int kLayoutSlot = 5067;
constexpr int kTagSelect = 0;
constexpr int kTagBuild = 1;
constexpr int kTagInfoBuild = 2;
constexpr int kTagInfoA = 3;
constexpr int kTagInfoB = 4;
// Meant to lie above the other slots, whose z order is their index, so that an open panel covers
// its neighbours.
constexpr int kShownZ = 100;

struct ButtonFrames {
    const char* first;
    const char* second;
};
constexpr ButtonFrames kBuildOn{"blow/print/except/shou_memberwise.png", "blow/print/except/shou_spoon.png"};
constexpr ButtonFrames kUpgradeOn{"blow/print/except/shou_drawing.png", "blow/print/except/shou_trip.png"};
constexpr ButtonFrames kBuildOff{"blow/print/except/shou_tie.png", "blow/print/except/shou_collapse.png"};
constexpr ButtonFrames kUpgradeOff{"blow/print/except/shou_sibling.png", "blow/print/except/shou_golf.png"};

std::string countText(int owned, int needed) {
    return std::to_string(owned) + "/" + std::to_string(needed);
}

}  // namespace

int ItemMergeBuildV2Slot::currentShowId = ItemMergeBuildV2Slot::kNoneShown;

bool ItemMergeBuildV2Slot::init(LayerMergeBuildV2* screen, int index) {
    if (!engine::Node::init())
        return false;
    screen_ = screen;
    index_ = index;
    root_ = engine::LayoutLoader::instance().createNode(nameFromTable(kLayoutSlot));
    if (!root_)
        return false;
    addChild(root_);
    // Frames 20 to 100 loop on a slot that can be built, 100 to 120 open the panel, 120 to 140
    // close it, and a slot that can't be built rests on frame 0.
    timeline_ = playLayoutTimeline(root_, nameFromTable(kLayoutSlot), 20, 100, true);
    auto act = [this](int tag) { onButton(tag); };
    wireBuildV2Button(buildV2Child(buildV2Child(root_, 5069), 95), kTagSelect, act);
    engine::Node* button = buildV2Child(buildV2Child(root_, 853), 1452);
    wireBuildV2Button(button, kTagBuild, act);
    wireBuildV2Button(buildV2Child(buildV2Child(buildV2Child(root_, 5078), 650), 45), kTagInfoBuild, act);
    wireBuildV2Button(buildV2Child(buildV2Child(buildV2Child(root_, 5082), 5083), 45), kTagInfoA, act);
    wireBuildV2Button(buildV2Child(buildV2Child(buildV2Child(root_, 5082), 5086), 45), kTagInfoB, act);
    // The label exists under both pictures; showButtonState shows one of the two.
    for (int picture : {650, 5074})
        setLabelText(buildV2Child(buildV2Child(button, picture), 1449),
                     LocalText::getCell("table_level_merge.csv", 0));
    engine::NotificationCenter::instance().addObserver(this, "current_change",
                                                       [this](engine::Ref*) { onCurrentChange(); });
    return true;
}

ItemMergeBuildV2Slot::~ItemMergeBuildV2Slot() {
    engine::NotificationCenter::instance().removeAllObservers(this);
    // A stale index would make showButtonState take a later slot with the same index for the open
    // one and leave its timeline alone.
    if (currentShowId == index_)
        currentShowId = kNoneShown;
}

void ItemMergeBuildV2Slot::setBuildItem(MergeBuildItem* item, int stage) {
    // The item is borrowed, so it must stay alive while the slot uses it. Clearing the other
    // pointer keeps at most one set, which refresh relies on to choose the panel.
    build_ = item;
    upgrade_ = nullptr;
    stage_ = stage;
}

void ItemMergeBuildV2Slot::setUpgradeItem(MergeBuildUpgrageItem* item, int stage) {
    upgrade_ = item;
    build_ = nullptr;
    stage_ = stage;
}

std::string ItemMergeBuildV2Slot::piecePicture(int stage, const std::string& name) {
    // Stages count from 0 and folders from 1: stage 2 with the name "T_1" gives
    // blow/build/island3/T_1.png.
    return "blow/build/island" + std::to_string(stage + 1) + "/" + name + ".png";
}

void ItemMergeBuildV2Slot::refresh() {
    showIf(buildV2Child(root_, 5078), false);
    showIf(buildV2Child(root_, 5082), false);
    const bool enabled = build_ ? refreshBuild() : upgrade_ ? refreshUpgrade() : false;
    if (auto* button = dynamic_cast<engine::ui::Widget*>(buildV2Child(buildV2Child(root_, 853), 1452))) {
        button->setEnabled(enabled);
        button->setBright(enabled);
    }
    showButtonState(enabled);
}

bool ItemMergeBuildV2Slot::refreshBuild() {
    // Only hides: a slot hidden earlier isn't shown again here, unlike in refreshUpgrade, which
    // sets visibility both ways.
    if (build_->built)
        setVisible(false);
    const bool owned = LayerMergeBuildV2::ownedCount(build_->type, build_->level) >= 1;
    engine::Node* part = showIf(buildV2Child(root_, 5078), true);
    showMergePicture(buildV2Child(root_, 5077), piecePicture(stage_, build_->name));
    showMergePicture(buildV2Child(part, 650), NodeMergeItem::pictureName(build_->type, build_->level));
    showIf(buildV2Child(part, 5081), owned);
    return owned && !build_->built;
}

bool ItemMergeBuildV2Slot::refreshUpgrade() {
    // An upgrade needs its base piece, so the slot stays hidden until that is built, and hides
    // again once the upgrade is.
    setVisible(upgrade_->baseBuilt && !upgrade_->built);
    const int heldA = LayerMergeBuildV2::ownedCount(upgrade_->typeA, upgrade_->levelA);
    const int heldB = LayerMergeBuildV2::ownedCount(upgrade_->typeB, upgrade_->levelB);
    // Both items must suffice: with 3 held of 2 needed and 0 of 1, the labels read 3/2 and 0/1 and
    // the button stays off.
    const bool ownedA = heldA >= upgrade_->countA;
    const bool ownedB = heldB >= upgrade_->countB;
    engine::Node* part = showIf(buildV2Child(root_, 5082), true);
    showMergePicture(buildV2Child(root_, 5077), piecePicture(stage_, upgrade_->name));
    showMergePicture(buildV2Child(part, 5083), NodeMergeItem::pictureName(upgrade_->typeA, upgrade_->levelA));
    showMergePicture(buildV2Child(part, 5086), NodeMergeItem::pictureName(upgrade_->typeB, upgrade_->levelB));
    showIf(buildV2Child(part, 5085), ownedA);
    showIf(buildV2Child(part, 5088), ownedB);
    setLabelText(buildV2Child(part, 860), countText(heldA, upgrade_->countA));
    setLabelText(buildV2Child(part, 861), countText(heldB, upgrade_->countB));
    return ownedA && ownedB && upgrade_->baseBuilt && !upgrade_->built;
}

void ItemMergeBuildV2Slot::showButtonState(bool enabled) {
    engine::Node* button = buildV2Child(buildV2Child(root_, 853), 1452);
    const bool upgrade = upgrade_ != nullptr;
    const ButtonFrames frames =
        enabled ? (upgrade ? kUpgradeOn : kBuildOn) : (upgrade ? kUpgradeOff : kBuildOff);
    showMergePicture(buildV2Child(button, 650), frames.first);
    showMergePicture(buildV2Child(button, 5074), frames.second);
    showIf(buildV2Child(buildV2Child(button, 650), 1449), enabled);
    showIf(buildV2Child(buildV2Child(button, 5074), 1449), !enabled);
    // An open panel stays open; the others show the slot's state.
    if (!timeline_ || currentShowId == index_)
        return;
    if (enabled)
        timeline_->gotoFrameAndPlay(20, 100, true);
    else
        timeline_->gotoFrameAndPause(0);
}

void ItemMergeBuildV2Slot::onButton(int tag) {
    if (tag == kTagSelect) {
        setLocalZOrder(kShownZ);
        if (currentShowId == index_) {
            currentShowId = kNoneShown;
            if (timeline_)
                timeline_->gotoFrameAndPlay(120, 140, false);
            // currentShowId is already cleared, so an immediate refresh would jump the timeline to
            // the idle loop or frame 0; the delay lets the closing frames play.
            callAfterDelay(
                this, [this] { refresh(); }, 0.33f);
        } else {
            currentShowId = index_;
            if (timeline_)
                timeline_->gotoFrameAndPlay(100, 120, false);
            engine::NotificationCenter::instance().postNotification("current_change");
        }
        return;
    }
    if (tag == kTagInfoBuild && build_)
        openBuildItemChain(build_->type, build_->level);
    if (tag == kTagInfoA && upgrade_)
        openBuildItemChain(upgrade_->typeA, upgrade_->levelA);
    if (tag == kTagInfoB && upgrade_)
        openBuildItemChain(upgrade_->typeB, upgrade_->levelB);
    if (tag == kTagBuild) {
        setVisible(false);
        // A failed build brings the slot back. setVisible(true) comes before refresh because
        // refreshBuild never shows a slot, while refresh may still hide it again.
        if (!screen_ || !screen_->buildPiece(this)) {
            setVisible(true);
            refresh();
        }
    }
}

void ItemMergeBuildV2Slot::onCurrentChange() {
    // Opening ends on frame 120, so this picks out a slot resting open. With slot 2 open and slot
    // 5 tapped, currentShowId is 5 and slot 2 plays 120 to 140.
    if (currentShowId != index_ && timeline_ && timeline_->getCurrentFrame() == 120) {
        timeline_->gotoFrameAndPlay(120, 140, false);
        callAfterDelay(
            this, [this] { refresh(); }, 0.33f);
    }
    setLocalZOrder(currentShowId == index_ ? kShownZ : index_);
}
