/*
 * Creates the icon layout, puts the item's picture into it and hands back the node with its
 * button, leaving placement and the tap to the caller.
 */
#include "merge/build/MergeWantedIcon.h"

#include "app/NameTable.h"
#include "engine/LayoutLoader.h"
#include "engine/Sprite.h"
#include "engine/ui/Widget.h"
#include "merge/model/NodeMergeItem.h"

namespace {

constexpr int kLayoutSlot = 4969;
constexpr int kButtonSlot = 95;
constexpr int kPictureSlot = 98;

}  // namespace

MergeWantedIcon createWantedIcon(MergeItemData item) {
    engine::Node* node = engine::LayoutLoader::instance().createNode(nameFromTable(kLayoutSlot));
    if (!node)
        return {};
    if (auto* picture = engine::findChild<engine::Sprite>(node, nameFromTable(kPictureSlot)))
        picture->setSpriteFrame(NodeMergeItem::pictureName(item.type, item.level));
    // The node can be valid while the button is null, so each is tested separately.
    return {node, engine::findChild<engine::ui::Widget>(node, nameFromTable(kButtonSlot))};
}
