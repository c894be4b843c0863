/*
 * Sets up the hazards of a run level and plays out their reactions. Body sizes come from the
 * layout's placeholder, or are fixed for the box and cask, and place then gives the layout node
 * its body and tag. After that the objects wait for calls: onLookTrigger wakes the rolling stone,
 * the fish and the walkers, onGround sends the stone rolling, and onHit breaks a box or cask.
 * Leaps and patrols move the layout node, so body and art travel together.
 */
#include "arcade/run/RunHazards.h"

#include <cmath>
#include <string>

#include "app/NameTable.h"
#include "app/UiUtilities.h"
#include "engine/Actions.h"
#include "engine/Random.h"
#include "engine/Skeleton.h"

using engine::Node;
using engine::PhysicsBody;

namespace {
constexpr engine::PhysicsMaterial kWalkerMaterial{1, 0, 0};
constexpr engine::Vec2 kBreakSkeletonAt{0, -48};
}  // namespace

void NodeRollingStone::bind(Node* layout, LayerRunGame* game) {
    // placeholderSize looks through layout_, so this has to be set before the size is read; place
    // would set it too late.
    layout_ = layout;
    const float radius = placeholderSize().width / 2;
    playLayoutTimeline(layout, nameFromTable(5537), 0, 120, true);
    place(layout, game, 5590, RunTag::RollingStone, PhysicsBody::createCircle(radius), false, true);
}

void NodeRollingStone::onLookTrigger() {
    PhysicsBody* body = layout_->getPhysicsBody();
    body->setVelocity({0, -500});
    callAfterDelay(
        this, [body] { body->setDynamic(true); }, 0.05f);
}

// Rolls for five seconds, then stops being dynamic and loses its speed; at an unbroken 500 per
// second that is 2500 units.
void NodeRollingStone::onGround() {
    PhysicsBody* body = layout_->getPhysicsBody();
    body->setVelocity({-500, 0});
    callAfterDelay(
        this,
        [body] {
            body->setDynamic(false);
            body->setVelocity({});
        },
        5);
}

void NodeRunFish::bind(Node* layout, LayerRunGame* game) {
    layout_ = layout;
    playLayoutTimeline(layout, nameFromTable(5686), 0, 120, true);
    const float radius = placeholderSize().width / 2;
    // The radius is already read; removing the sizing child any earlier would give a circle of
    // radius zero.
    if (Node* sizing = placeholder())
        sizing->removeFromParent();
    place(layout, game, 5597, RunTag::Fish, PhysicsBody::createCircle(radius, {}, {0, 50}), false, true);
    addRunSkeleton(layout, "wor_wizard/wor_pot/fish", "animation", true);
}

// The two turns last 0.6 + 0.56666666 seconds, the length of the jump, so the second sound plays
// as both end. The fish finishes 100 below its start, tilted by 30 - 70 = -40 degrees.
void NodeRunFish::onLookTrigger() {
    layout_->runAction(engine::Sequence::create({
        engine::DelayTime::create(0.59f),
        engine::CallFunc::create([] { playEffect("everyonebl_hun_kilo"); }),
        engine::Spawn::create({
            engine::JumpBy::create(1.1666666f, {0, -100}, 460, 1),
            engine::Sequence::create(
                {engine::RotateBy::create(0.6f, 30), engine::RotateBy::create(0.56666666f, -70)}),
        }),
        engine::CallFunc::create([] { playEffect("everyonebl_poo_pound"); }),
    }));
}

// Each walker holds its kind by reference, so the kinds have to be statics that outlive it.
const NodeRunWalker::Kind NodeRunWoman::kKind{
    60, 0, "wor_wizard/wor_candle/woman", 1.2f, 1, 5682, 5598, RunTag::Woman, true};
const NodeRunWalker::Kind NodeRunSnake::kKind{
    100, 300, "wor_wizard/wor_semaphore/snake", 1, 1, 5711, 5600, RunTag::Snake, false};
const NodeRunWalker::Kind NodeRunDino::kKind{
    100, 300, "wor_wizard/wor_nose/dinosaur", 1, -1, 5694, 5602, RunTag::Dino, false};

void NodeRunWalker::bind(Node* layout, LayerRunGame* game, int range, bool facesLeft) {
    layout_ = layout;
    range_ = range == 0 ? kind_.rangeForZero : range;
    if (facesLeft)
        direction_ = -1;
    // A woman or dinosaur facing right keeps the layout's own scale until its first turn; the
    // snake is faced either way.
    if (facesLeft || kind_.tag == RunTag::Snake)
        face();
    playLayoutTimeline(layout, nameFromTable(kind_.timelineSlot), 0, 120, true);
    const engine::Size size = placeholderSize();
    // Clearing the children has to come after the size is read and before place, which adds this
    // object as a child too.
    if (kind_.woman)
        layout->removeAllChildren();
    else if (Node* sizing = placeholder())
        sizing->setVisible(false);
    // For a 100 by 200 placeholder the woman's box is 90 by 180 and spans y 5 to 185; the others
    // fill 0 to 200.
    PhysicsBody* body = kind_.woman ? PhysicsBody::createBox({size.width * 0.9f, size.height * 0.9f},
                                                             kWalkerMaterial, {0, size.height / 2 - 5})
                                    : PhysicsBody::createBox(size, kWalkerMaterial, {0, size.height / 2});
    place(layout, game, kind_.nameSlot, kind_.tag, body, true);
    skeleton_ = addRunSkeleton(layout, kind_.skeleton, "walk", true, {}, kind_.skeletonScale);
    skeleton_->setScaleX(skeleton_->getScaleX() * kind_.skeletonScaleX);
    scheduleUpdate();
}

void NodeRunWalker::face() {
    layout_->setScaleX(static_cast<float>(kind_.woman ? direction_ : -direction_));
}

void NodeRunWalker::update(float dt) {
    if (!active_)
        return;
    const float step = dt * kind_.speed * static_cast<float>(direction_);
    // Signed distance from the start, kept across turns, so a turn caused by a contact doesn't
    // shift the patrol's centre.
    travelled_ += step;
    layout_->setPositionX(layout_->getPositionX() + step);
    if (std::fabs(travelled_) > static_cast<float>(range_))
        turn();
}

void NodeRunWalker::turn() {
    direction_ = -direction_;
    face();
}

// Clearing active_ halts the patrol in update. The body is switched off 0.01 seconds later rather
// than inside the call.
void NodeRunWalker::killByStomp() {
    active_ = false;
    PhysicsBody* body = layout_->getPhysicsBody();
    callAfterDelay(
        this, [body] { body->setEnabled(false); }, 0.01f);
    if (!kind_.woman) {
        skeleton_->setAnimation(0, "lose", true);
        return;
    }
    // The woman has no losing animation here: her skeleton is flipped upside down and jumps off
    // downwards, while the layout node stays put.
    skeleton_->setScaleY(-skeleton_->getScaleY());
    skeleton_->setPositionY(141);
    skeleton_->runAction(engine::JumpBy::create(1, {0, -700}, 300, 1));
}

void NodeRunStaticStone::bind(Node* layout, LayerRunGame* game) {
    layout_ = layout;
    const engine::Size size = placeholderSize();
    // Half the placeholder's width, so brushing its outer quarters is no contact. The body is
    // dynamic, unlike the stump's.
    place(layout, game, 5599, RunTag::StaticStone, PhysicsBody::createBox({size.width / 2, size.height}),
          true, true);
}

void NodeRunStump::bind(Node* layout, LayerRunGame* game) {
    layout_ = layout;
    const engine::Size size = placeholderSize();
    place(layout, game, 5591, RunTag::Stump, PhysicsBody::createBox({size.width / 2, size.height}), false,
          true);
}

void NodeRunBreakable::bindBreakable(Node* layout, LayerRunGame* game, int nameSlot, RunTag tag,
                                     engine::Size size, const char* skeleton, const char* still) {
    place(layout, game, nameSlot, tag, PhysicsBody::createBox(size));
    skeleton_ = addRunSkeleton(layout, skeleton, still, false, kBreakSkeletonAt);
    skeleton_->setVisible(false);
}

// The body stays until the pieces leave, so broken_ keeps further contacts from restarting the
// break.
void NodeRunBreakable::onHit(NodeMonkey*) {
    if (broken_)
        return;
    broken_ = true;
    skeleton_->setVisible(true);
    if (Node* sizing = placeholder())
        sizing->removeFromParent();
    skeleton_->setTimeScale(1);
    skeleton_->setAnimation(0, blast(), false);
    callAfterDelay(
        layout_->getParent(), [this] { removeFromLevel(); }, staySeconds());
}

void NodeRunBox::bind(Node* layout, LayerRunGame* game) {
    // The still pose is "blast" itself, played unseen while the skeleton is hidden and started
    // afresh by onHit.
    bindBreakable(layout, game, 2171, RunTag::Box, {95, 96}, "wor_wizard/wor_cursor/box", "blast");
}

void NodeRunCask::bind(Node* layout, LayerRunGame* game) {
    bindBreakable(layout, game, 5584, RunTag::Cask, {88, 100}, "wor_wizard/wor_never/cask", "stop");
}

// A draw of 7 gives 7 % 3 = 1, hence "blast_2".
std::string NodeRunCask::blast() const {
    return "blast_" + std::to_string(1 + engine::Random::next() % 3);
}
