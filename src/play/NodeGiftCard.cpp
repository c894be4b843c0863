/*
 * Plays how a gift card opens and how a flower card blows away. Both switch touches off, rise and
 * run their effects in one action sequence; in parallel they schedule the card's end with goAfter,
 * counted from the call and not from the end of the sequence.
 */
#include "play/NodeGiftCard.h"

#include "app/NameTable.h"
#include "app/UiUtilities.h"
#include "engine/Actions.h"
#include "engine/LayoutLoader.h"
#include "engine/Timeline.h"
#include "play/CardKinds.h"

namespace {
constexpr int kSlotGiftLayout = 4274;
constexpr int kSlotGiftOpen = 4279;
constexpr int kSlotGiftBurst = 4281;
constexpr int kSlotFlowerLayout = 4282;
constexpr int kSlotFlowerGust = 4287;
constexpr float kRise = 0.5f;
// Slightly longer than the flower's 2.1667 s gust, which is played on the card and would be cut
// off with it.
constexpr float kGoneAfterRise = 2.1833f;

// A layout of the slot added to the card, its timeline still at frame 0.
engine::Node* addEffect(engine::Node* card, int slot, float scale) {
    engine::Node* effect = engine::LayoutLoader::instance().createNode(nameFromTable(slot));
    if (effect) {
        effect->setScale(scale);
        card->addChild(effect, 20);
    }
    return effect;
}
}  // namespace

NodeGiftCard::NodeGiftCard() : NodeKindCard(nameFromTable(kSlotGiftLayout), CardKind::Key) {}

void NodeGiftCard::buildVisuals() {
    NodeKindCard::buildVisuals();
    // The gift's waiting loop, started once the base has built the layout; open() later switches
    // the same timeline to frames 270 to 425.
    if (timeline())
        timeline()->gotoFrameAndPlay(430, 550, true);
}

void NodeGiftCard::open() {
    setTouchable(false);
    playEffect("everyonebl_rev_freeze");
    setLocalZOrder(60);
    // Made before the sequence starts, so that the last step can capture it; it stays hidden
    // through the rise and the half second after it, and may be null.
    engine::Node* wrapping = addEffect(this, kSlotGiftOpen, 0.5f);
    if (wrapping)
        wrapping->setVisible(false);
    runAction(engine::Sequence::create(
        {rise(), engine::CallFunc::create([this] {
             if (timeline())
                 timeline()->gotoFrameAndPlay(270, 425, false);
         }),
         engine::DelayTime::create(0.5f), engine::CallFunc::create([this, wrapping] {
             if (engine::Node* burst = addEffect(this, kSlotGiftBurst, 1))
                 playLayoutTimeline(burst, nameFromTable(kSlotGiftBurst), 0, 60, false);
             if (!wrapping)
                 return;
             wrapping->setVisible(true);
             playLayoutTimeline(wrapping, nameFromTable(kSlotGiftOpen), 0, 130, false);
         })}));
    goAfter(kRise + kGoneAfterRise);
}

NodeFlowerCard::NodeFlowerCard() : NodeKindCard(nameFromTable(kSlotFlowerLayout)) {}

void NodeFlowerCard::blow() {
    setTouchable(false);
    playEffect("everyonebl_gen_adventure");
    runAction(engine::Sequence::create(
        {rise(), engine::CallFunc::create([this] {
             // Only the picture fades, not the card node on which the gust is played.
             if (engine::Node* picture = face())
                 picture->runAction(engine::FadeOut::create(0.35f));
             // 130 frames: the gust lasts 2.1667 s.
             playLayoutEffectOnce(this, nameFromTable(kSlotFlowerGust), {0, 0}, 130, 0);
         })}));
    goAfter(kRise + kGoneAfterRise);
}
