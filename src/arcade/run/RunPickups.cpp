/*
 * Binds the pickups to their layout nodes and takes them away once hit. Power-ups and the bird
 * leave after a short action, while a bunch is replaced at once by single bananas that become
 * pickable only when they land.
 */
#include "arcade/run/RunPickups.h"

#include "app/NameTable.h"
#include "engine/Actions.h"
#include "engine/LayoutLoader.h"
#include "engine/Skeleton.h"

using engine::Node;
using engine::PhysicsBody;

namespace {
constexpr engine::Size kBananaSize{50, 50};
constexpr int kBananaLayoutSlot = 5684;
}  // namespace

void NodeRunPowerUp::bindPowerUp(Node* layout, LayerRunGame* game, int nameSlot, RunTag tag) {
    // Needed before the call below, whose placeholderSize() argument is worked out before place
    // can set layout_.
    layout_ = layout;
    place(layout, game, nameSlot, tag, PhysicsBody::createBox(placeholderSize()));
}

void NodeRunPowerUp::onHit(NodeMonkey*) {
    // The object lingers for the 0.1 seconds of the action, so a second contact can still arrive.
    if (taken_)
        return;
    taken_ = true;
    runAction(engine::Sequence::create({
        engine::Spawn::create({engine::FadeTo::create(0.1f, 0), engine::ScaleTo::create(0.1f, 4)}),
        engine::CallFunc::create([this] { removeFromLevel(); }),
    }));
}

void NodeRunBird::bind(Node* layout, LayerRunGame* game) {
    layout_ = layout;
    const engine::Size size = placeholderSize();
    if (Node* sizing = placeholder())
        sizing->setVisible(false);
    place(layout, game, 5601, RunTag::Bird, PhysicsBody::createBox(size));
    skeleton_ = addRunSkeleton(layout, "wor_wizard/wor_audio/bird", "birdfly", true);
}

void NodeRunBird::onHit(NodeMonkey*) {
    skeleton_->setVisible(false);
    layout_->runAction(engine::RemoveSelf::create());
}

void NodeBanana::bind(Node* layout, LayerRunGame* game) {
    layout_ = layout;
    game_ = game;
    // Does the work of place by hand, because the name is a literal and not a name table slot.
    layout->addChild(this, 0, kName);
    attachRunBody(layout, PhysicsBody::createBox(kBananaSize), RunTag::Banana, false);
}

void NodeBananaBunch::bind(Node* layout, LayerRunGame* game) {
    place(layout, game, 5585, RunTag::BananaBunch, PhysicsBody::createBox(kBananaSize));
}

void NodeBananaBunch::onHit(NodeMonkey*) {
    Node* parent = layout_->getParent();
    if (burst_ || !parent)
        return;
    burst_ = true;
    for (int k = 1; k <= kBananas; ++k) {
        Node* banana = engine::LayoutLoader::instance().createNode(nameFromTable(kBananaLayoutSlot));
        if (!banana)
            continue;
        banana->setPosition(layout_->getPosition());
        parent->addChild(banana);
        // Copied so that the callback doesn't capture the bunch, which is gone before the bananas
        // land.
        LayerRunGame* game = game_;
        const auto kf = static_cast<float>(k);
        // Time and distance both grow with k, so all fly at one speed: banana 3 takes 0.3 seconds
        // to move by (315, -90).
        banana->runAction(engine::Sequence::create({
            engine::MoveBy::create(0.1f * kf, {105 * kf, -30 * kf}),
            engine::CallFuncN::create([game](Node* node) {
                // The body comes only with bind, so a banana in flight can't be touched.
                if (NodeBanana* made = NodeBanana::create())
                    made->bind(node, game);
            }),
        }));
    }
    removeFromLevel();
}
