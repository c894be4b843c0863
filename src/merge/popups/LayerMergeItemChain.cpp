/*
 * Shows one item of a merge chain and the state of each level in it. open adds the popup by name
 * and calls showChain on a new one; init must have run first, as it loads the sprite frames and
 * finds the panel that showChain fills. showChain decides per level whether the cell is hidden,
 * locked or shown with its picture, with an extra cell for a level that has a drop table.
 */
#include "merge/popups/LayerMergeItemChain.h"

#include "app/LabelText.h"
#include "app/NameTable.h"
#include "app/Popup.h"
#include "app/UiUtilities.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "merge/model/MergeConfigManager.h"
#include "merge/model/NodeMergeItem.h"
#include "merge/popups/ItemMergeChainCell.h"
#include "merge/popups/MergePopupFrame.h"
#include "merge/screen/LayerMergeBoard.h"
#include "merge/storage/LayerMergeCollection.h"
#include "play/HudItem.h"

namespace {
constexpr int kLayoutSlots[] = {4873, 4872};  // by season variant
constexpr int kTitleText = 406;
constexpr int kPictureSlot = 650;
constexpr int kLevelCellSlot = 517;
constexpr int kLockSlot = 4889;
constexpr int kBadgeSlot = 4890;
constexpr int kHolderSlot = 4886;
constexpr engine::Vec2 kChainCellAt{35, 35};

engine::Node* childOf(engine::Node* parent, int slot) {
    return engine::findChild<engine::Node>(parent, nameFromTable(slot));
}
}  // namespace

std::string LayerMergeItemChain::chainName(MergeItemType kind) {
    return NodeMergeItem::displayName(kind);
}

LayerMergeItemChain* LayerMergeItemChain::open(engine::Node* parent, MergeItemType kind, int level) {
    engine::Node* made = nullptr;
    engine::Node* shown = addNamedPopup(
        parent, kName, [&made] { return made = create(); }, kZOrder);
    auto* chain = dynamic_cast<LayerMergeItemChain*>(shown);
    // When a chain popup is already open, shown is that one and not made, so it keeps the item it
    // displays.
    if (chain && shown == made)
        chain->showChain(kind, level);
    return chain;
}

bool LayerMergeItemChain::init() {
    if (!engine::Layer::init())
        return false;
    // The pictures are set by frame name, so the sheet must be in the cache before showChain runs.
    engine::SpriteFrameCache::instance().addSpriteFramesWithFile(LayerMergeBoard::kSpriteSheet);
    // Any variant other than 1 falls back to index 0, which keeps the index inside the two-entry
    // table.
    const int variant = MergeConfigManager::seasonVariant() == 1 ? 1 : 0;
    const MergePopupFrame frame = openMergePopup(this, nameFromTable(kLayoutSlots[variant]), kTitleText);
    if (!frame.root)
        return false;
    timeline_ = frame.timeline;
    panel_ = frame.panel;
    setLabelTextById(childOf(panel_, 4884), 407);
    setLabelTextByIdWrapped(childOf(panel_, 4885), 408, 2);
    return true;
}

// Call it once per popup: the extra cells are added without removing earlier ones, so a second
// call would stack them.
void LayerMergeItemChain::showChain(MergeItemType kind, int level) {
    setLabelText(childOf(panel_, 243), chainName(kind) + " lv." + std::to_string(level));
    if (auto* picture = engine::findChild<engine::Sprite>(panel_, nameFromTable(kPictureSlot)))
        picture->setSpriteFrame(NodeMergeItem::pictureName(kind, level));
    const int top = NodeMergeItem::maxLevel(kind);
    engine::Node* holder = childOf(panel_, kHolderSlot);
    for (int j = 1; j <= kLevelCells; ++j) {
        engine::Node* cell =
            engine::findChild<engine::Node>(holder, nameFromTable(kLevelCellSlot) + std::to_string(j));
        if (!cell)
            continue;
        // For a chain with 6 levels, cells 1 to 6 show and 7 to 16 are hidden and left unfilled.
        cell->setVisible(j <= top);
        if (j > top)
            continue;
        setLabelText(engine::findChild<engine::Node>(childOf(cell, kBadgeSlot), "Text"), std::to_string(j));
        const bool discovered = LayerMergeCollection::isUnlocked(kind, j);
        setNodeVisible(childOf(cell, kLockSlot), !discovered);
        auto* picture = engine::findChild<engine::Sprite>(cell, nameFromTable(kPictureSlot));
        setNodeVisible(picture, discovered);
        if (!discovered)
            continue;
        if (picture)
            picture->setSpriteFrame(NodeMergeItem::pictureName(kind, j));
        // Reached for discovered levels only, so a locked level does not give away that it has a
        // drop table.
        if (!NodeMergeItem::dropTable(kind, j))
            continue;
        if (ItemMergeChainCell* chain = ItemMergeChainCell::create()) {
            chain->setItem({kind, j});
            chain->setPosition(kChainCellAt);
            cell->addChild(chain);
        }
    }
}
