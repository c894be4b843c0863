/*
 * Builds a text tip from a layout and replays its timeline for each text; init leaves it parked at
 * frame 0 until show is called.
 */
#include "merge/shop/ItemMergeTips.h"

#include "app/LabelText.h"
#include "app/NameTable.h"
#include "app/UiUtilities.h"
#include "engine/LayoutLoader.h"

namespace {
constexpr int kLayoutSlot = 5406;
constexpr int kTextHolderSlot = 98;
constexpr int kShowFrom = 1;
constexpr int kShowTo = 300;
constexpr int kLines = 2;
}  // namespace

bool ItemMergeTips::init() {
    if (!engine::Node::init())
        return false;
    const std::string file = nameFromTable(kLayoutSlot);
    engine::Node* layout = engine::LayoutLoader::instance().createNode(file);
    // Without its layout the tip reports failure instead of existing with no label.
    if (!layout)
        return false;
    addChild(layout);
    timeline_ = playLayoutTimeline(layout, file, 0, 0, false);
    if (timeline_)
        timeline_->gotoFrameAndPause(0);
    label_ = engine::findChild<engine::Node>(layout, nameFromTable(kTextHolderSlot) + "/Text");
    return true;
}

void ItemMergeTips::show(const std::string& text) {
    text_ = text;
    setLabelTextWrapped(label_, text, kLines);
    // Jumping back to kShowFrom gives a second text its full showing time, even if the first is
    // still playing.
    if (timeline_)
        timeline_->gotoFrameAndPlay(kShowFrom, kShowTo, false);
}
