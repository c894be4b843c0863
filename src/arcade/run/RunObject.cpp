/*
 * Ties a run object to the layout node that carries its body, and finds it again from that node.
 * place hangs the object under its layout node by a name from the name table, and runObjectOf
 * turns the node's tag back into that name to look the object up. Both sides therefore have to use
 * the same slot for a kind.
 */
#include "arcade/run/RunObject.h"

#include <map>

#include "app/NameTable.h"
#include "arcade/run/LayerRunGame.h"
#include "engine/Skeleton.h"
#include "engine/Sprite.h"

namespace {
constexpr int kPlaceholderSlot = 98;
constexpr int kBridgeSlot = 5587;

// These slots have to equal the ones the kinds pass to place. A kind missing here gives 0, and
// runObjectOf then answers null for it.
int nameSlotOf(RunTag tag) {
    static const std::map<RunTag, int> slots = {
        {RunTag::Mushroom, 5583},     {RunTag::Cask, 5584},   {RunTag::BananaBunch, 5585},
        {RunTag::Box, 2171},          {RunTag::Shield, 5588}, {RunTag::Pendulum, 5592},
        {RunTag::RollingStone, 5590}, {RunTag::Stump, 5591},  {RunTag::Trigger, 5589},
        {RunTag::Water, 5579},        {RunTag::Turtle, 5594}, {RunTag::WaterColumn, 5595},
        {RunTag::Magnet, 5596},       {RunTag::Fish, 5597},   {RunTag::Woman, 5598},
        {RunTag::StaticStone, 5599},  {RunTag::Snake, 5600},  {RunTag::Bird, 5601},
        {RunTag::Dino, 5602},
    };
    auto found = slots.find(tag);
    return found == slots.end() ? 0 : found->second;
}
}  // namespace

void NodeRunObject::place(engine::Node* layout, LayerRunGame* game, int nameSlot, RunTag tag,
                          engine::PhysicsBody* body, bool dynamic, bool rotation) {
    layout_ = layout;
    game_ = game;
    layout->addChild(this, 0, nameFromTable(nameSlot));
    attachRunBody(layout, body, tag, dynamic, rotation);
}

// The object goes on the game layer without a name, so runObjectOf can't reach it through the
// layout node.
void NodeRunObject::placeGround(engine::Node* layout, LayerRunGame* game, RunTag tag,
                                engine::PhysicsBody* body) {
    layout_ = layout;
    game_ = game;
    game->addChild(this);
    attachRunBody(layout, body, tag, false);
}

// Null until layout_ is set, which is why kinds that need the size in bind set it before calling
// place.
engine::Node* NodeRunObject::placeholder() const {
    return layout_ ? layout_->getChildByName(nameFromTable(kPlaceholderSlot)) : nullptr;
}

engine::Size NodeRunObject::placeholderSize() const {
    engine::Node* sizing = placeholder();
    return sizing ? sizing->getContentSize() : engine::Size{};
}

void NodeRunObject::removeFromLevel() {
    // The layout node may hold the last reference to this object, so dropping the node could
    // destroy it midway; this reference keeps it alive for the second removal.
    engine::RefPtr<engine::Node> keep(this);
    if (layout_)
        layout_->removeFromParent();
    removeFromParent();
}

engine::SkeletonAnimation* addRunSkeleton(engine::Node* parent, const std::string& stem,
                                          const char* animation, bool loop, engine::Vec2 at, float scale) {
    auto* skeleton = engine::SkeletonAnimation::create(stem + ".skel", stem + ".atlas", scale);
    skeleton->setPosition(at);
    parent->addChild(skeleton);
    skeleton->setAnimation(0, animation, loop);
    return skeleton;
}

engine::Sprite* addRunSprite(engine::Node* parent, const char* file, engine::Vec2 at, engine::Vec2 anchor) {
    engine::Sprite* sprite = engine::Sprite::create(file);
    sprite->setAnchorPoint(anchor);
    sprite->setPosition(at);
    parent->addChild(sprite);
    return sprite;
}

NodeRunObject* runObjectOf(engine::Node* tagged) {
    if (!tagged)
        return nullptr;
    const auto tag = static_cast<RunTag>(tagged->getTag());
    // Planks carry the tags, but the one object they share hangs under their parent, the bridge's
    // layout node.
    if (tag == RunTag::Plank || tag == RunTag::LastPlank) {
        engine::Node* bridge = tagged->getParent();
        return bridge ? dynamic_cast<NodeRunObject*>(bridge->getChildByName(nameFromTable(kBridgeSlot)))
                      : nullptr;
    }
    const int slot = nameSlotOf(tag);
    return slot ? dynamic_cast<NodeRunObject*>(tagged->getChildByName(nameFromTable(slot))) : nullptr;
}
