/*
 * Shows one layout in two states, a countdown or a stone, and moves between them along one
 * timeline. init loads the layout and loops frames 0 to 244; refresh picks the visible groups from
 * the numbers, while playTurnToStone and showStone move the timeline. The two sides are
 * independent, so a caller changing the state has to use both.
 */
#include "play/NodeMedusaStone.h"

#include <string>

#include "app/LabelText.h"
#include "app/NameTable.h"
#include "engine/LayoutLoader.h"

namespace {
constexpr int kSlotLayout = 4173;
constexpr int kSlotCount = 507;
constexpr int kSlotCountLabel = 194;
constexpr int kSlotStone = 4176;
constexpr int kSlotCracked = 4177;
constexpr int kSlotWhole = 4178;
constexpr int kStoneFrame = 300;

void setShown(engine::Node* node, bool shown) {
    if (node)
        node->setVisible(shown);
}
}  // namespace

bool NodeMedusaStone::init() {
    if (!Node::init())
        return false;
    auto& loader = engine::LayoutLoader::instance();
    const std::string file = nameFromTable(kSlotLayout);
    root_ = loader.createNode(file);
    if (!root_)
        return false;
    addChild(root_.get());
    timeline_ = loader.createTimeline(file);
    // The timeline is run on the root before a frame range is chosen, as it animates the node that
    // runs it.
    root_->runAction(timeline_.get());
    timeline_->gotoFrameAndPlay(0, 244, true);
    return true;
}

void NodeMedusaStone::refresh(int count, int stone) {
    engine::Node* countGroup = engine::findChild<engine::Node>(root_.get(), nameFromTable(kSlotCount));
    engine::Node* stoneGroup = engine::findChild<engine::Node>(root_.get(), nameFromTable(kSlotStone));
    setShown(countGroup, count > 0);
    // The groups exclude each other: refresh(3, 2) shows the count 3 and no stone, refresh(0, 2)
    // the whole stone. With refresh(0, 0) the stone group is visible but both of its pictures are
    // hidden.
    setShown(stoneGroup, count <= 0);
    if (count > 0) {
        setLabelText(engine::findChild<engine::Node>(countGroup, nameFromTable(kSlotCountLabel)),
                     std::to_string(count));
        return;
    }
    setShown(engine::findChild<engine::Node>(stoneGroup, nameFromTable(kSlotWhole)), stone == 2);
    setShown(engine::findChild<engine::Node>(stoneGroup, nameFromTable(kSlotCracked)), stone == 1);
}

void NodeMedusaStone::playTurnToStone() {
    timeline_->gotoFrameAndPlay(245, kStoneFrame, false);
}

void NodeMedusaStone::showStone() {
    // The same frame on which playTurnToStone ends, so both ways leave the same pose.
    timeline_->gotoFrameAndPause(kStoneFrame);
}
