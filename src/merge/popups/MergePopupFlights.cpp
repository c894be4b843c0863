/*
 * Supplies chest pictures, sets textures on layout sprites and flies gift nodes to the chest
 * button. A flight looks up the button, moves the node into the merge screen, works out both ends
 * in that screen's coordinates and leaves the rest to an action sequence on the node.
 */
#include "merge/popups/MergePopupFlights.h"

#include "app/NameTable.h"
#include "app/UiUtilities.h"
#include "engine/Actions.h"
#include "engine/Sprite.h"
#include "play/RewardIcons.h"

namespace {

constexpr int kChestButtonSlot = 5437;
constexpr float kFlightSeconds = 0.7f;
constexpr float kLandedScale = 0.3f;
const engine::Vec2 kAboveChest{0, 100};

constexpr const char* kChestPictures[] = {
    "blow/print/reason/shou_runtime.png",
    "blow/print/reason/shou_function.png",
    "blow/print/reason/shou_telegraph.png",
};

// The kind-0 chest button of the merge screen's layout; null while the screen has none.
engine::Node* chestButton(engine::Node* mergeScreen) {
    const std::string name = nameFromTable(kChestButtonSlot);
    return mergeScreen && !name.empty() ? mergeScreen->findChild(name) : nullptr;
}

}  // namespace

std::string mergeChestPicture(int kind) {
    // The range test keeps the index inside the table: -1 or 3 gives entry 0.
    return kChestPictures[kind >= 1 && kind <= 2 ? kind : 0];
}

void showMergePicture(engine::Node* sprite, const std::string& picture, float scale) {
    showMergePicture(sprite, picture);
    if (dynamic_cast<engine::Sprite*>(sprite))
        sprite->setScale(scale);
}

void showMergePicture(engine::Node* sprite, const std::string& picture) {
    // The cast also gives null for a null node, so callers can pass the result of a failed lookup.
    if (auto* picked = dynamic_cast<engine::Sprite*>(sprite))
        picked->setTexture(picture);
}

void flyToChestButton(engine::Node* node, engine::Node* mergeScreen, engine::Vec2 fromWorld, float delay) {
    if (!node)
        return;
    engine::Node* target = chestButton(mergeScreen);
    // A null screen ends here too, so the code below can use mergeScreen unchecked.
    if (!target) {
        node->removeFromParent();
        return;
    }
    reparentNode(node, mergeScreen);
    // The start comes from the world point passed in, so changing the node's parent first does not
    // shift it.
    const engine::Vec2 from = mergeScreen->convertToNodeSpace(fromWorld);
    const engine::Vec2 to = mergeScreen->convertToNodeSpace(target->convertToWorldSpace(kAboveChest));
    node->setPosition(from);
    const engine::Vec2 first = RewardIcons::arcControlPoint(from, to);
    const engine::Vec2 second = RewardIcons::arcControlPoint(from, to);
    node->runAction(engine::Sequence::create(
        {engine::DelayTime::create(delay),
         engine::Spawn::create({engine::BezierTo::create(kFlightSeconds, {first, second, to}),
                                engine::ScaleTo::create(kFlightSeconds, kLandedScale)}),
         engine::RemoveSelf::create()}));
}
