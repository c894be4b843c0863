/*
 * Supplies what the special cards share: a subclass gives a layout file and perhaps a fixed kind,
 * and protected helpers then raise, shake, fade and remove the card. The helpers look their nodes
 * up by name in the loaded layout, so buildVisuals has to run before they can find one. Rising and
 * removal act on the card itself, while jolts and fades act on its face.
 */
#include "play/NodeKindCard.h"

#include "app/LabelText.h"
#include "app/NameTable.h"
#include "app/UiUtilities.h"
#include "engine/Actions.h"
#include "engine/LayoutLoader.h"
#include "engine/Random.h"
#include "engine/Timeline.h"

namespace {
constexpr int kSlotContent = 507;
constexpr int kSlotFace = 4183;
}  // namespace

void NodeKindCard::buildVisuals() {
    loadCardLayout(layoutFile_);
}

void NodeKindCard::setCardData(const CardData& record) {
    if (!kind_) {
        NodeCard::setCardData(record);
        return;
    }
    // A copy is changed because the caller's record is const; with a fixed kind of 10, a record of
    // type 11 reaches the base class as type 10.
    CardData own = record;
    own.type = *kind_;
    NodeCard::setCardData(own);
}

void NodeKindCard::afterDeal() {
    if (isUncovered())
        playAnimation(static_cast<int>(CardAnimation::TurnFaceUp));
}

engine::Node* NodeKindCard::part(const std::string& name) const {
    return layoutRoot() ? engine::findChild<engine::Node>(layoutRoot(), name) : nullptr;
}

engine::FiniteTimeAction* NodeKindCard::rise() const {
    return engine::Spawn::create({engine::ScaleTo::create(0.5f, 1.3f), engine::MoveTo::create(0.5f, {0, 0}),
                                  engine::RotateTo::create(0.5f, 0)});
}

engine::Node* NodeKindCard::face() const {
    return part(nameFromTable(kSlotContent) + "/" + nameFromTable(kSlotFace));
}

void NodeKindCard::erupt() {
    engine::Node* picture = face();
    // The resting place is read up front and the jolt is added to it: a draw of 8 gives 8 % 6 - 3
    // = -1 unit on that axis.
    const engine::Vec2 base = picture ? picture->getPosition() : engine::Vec2();
    runAction(engine::Sequence::create(
        {rise(), engine::DelayTime::create(0.05f), engine::CallFunc::create([picture, base] {
             if (!picture)
                 return;
             const engine::Vec2 jolt(static_cast<float>(engine::Random::next() % 6 - 3),
                                     static_cast<float>(engine::Random::next() % 6 - 3));
             picture->runAction(engine::MoveTo::create(0.05f, base + jolt));
         })}));
}

void NodeKindCard::fadeAndGo(float seconds) {
    if (engine::Node* picture = face())
        picture->runAction(engine::FadeOut::create(seconds));
    // Removal does not hang on the face, so a card whose layout lacks one still goes on time.
    goAfter(seconds);
}

void NodeKindCard::goAfter(float seconds) {
    removeNodeAfter(this, seconds);
}

void NodeKindCard::showCount(int n) const {
    setLabelText(part("count"), std::to_string(n));
}

void NodeKindCard::leaveWithFrames(int from, int to, float seconds) {
    // Touch goes off first, so the card takes no further tap while it fades.
    setTouchable(false);
    if (timeline())
        timeline()->gotoFrameAndPlay(from, to, false);
    fadeAndGo(seconds);
}
