// What the special rules do to a playing card's counters: the turns of the bomb, the rank shift and
// the medusa, and the taps and effects that take a counter away.
#include "app/NameTable.h"
#include "app/UiUtilities.h"
#include "engine/Actions.h"
#include "engine/LayoutLoader.h"
#include "engine/Skeleton.h"
#include "play/NodePokerCard.h"

namespace {
constexpr int kSlotContent = 507;
constexpr int kSlotBombGroup = 4194;
constexpr int kSlotBitmapLabel = 194;
constexpr int kSlotExplosion = 4263;
constexpr int kSlotFlowerBlow = 4266;
constexpr int kSlotStoneBreak = 4268;
constexpr int kSlotWheatHarvest = 4271;
// Both times are in seconds, while the frame counts given to cardEffect belong to each layout's
// timeline.
constexpr float kEffectLife = 1.6667f;
constexpr float kEffectDelay = 0.3f;

// A layout on the card that plays once and goes.
void cardEffect(engine::Node* card, int layoutSlot, int frames, float life) {
    const std::string file = nameFromTable(layoutSlot);
    engine::Node* effect = engine::LayoutLoader::instance().createNode(file);
    if (!effect)
        return;
    card->addChild(effect, 20);
    playLayoutTimeline(effect, file, 0, frames, false);
    // The effect is removed after its own life whether or not the timeline has finished, so a
    // longer timeline needs a longer life.
    removeNodeAfter(effect, life);
}
}  // namespace

// True only on the turn that takes the count from 1 to 0. From 2 the calls return false, then
// true, then false again, because a count of 0 returns before any sound or effect.
bool NodePokerCard::tickBomb() {
    CardData& c = record();
    if (c.bombCount <= 0)
        return false;
    --c.bombCount;
    playEffect("everyonebl_cal_contract");
    const std::string label = nameFromTable(kSlotContent) + "/" + nameFromTable(kSlotBombGroup) + "/" +
                              nameFromTable(kSlotBitmapLabel);
    // The label is looked for only when the card has a bomb overlay; the count goes down either
    // way. The turns of 5, -10 and 5 degrees add up to 0, so after three rounds of 0.2 seconds the
    // text stands at the angle it started from.
    if (engine::Node* text = bomb_ ? engine::findChild<engine::Node>(bomb_.node.get(), label) : nullptr)
        text->runAction(engine::Repeat::create(
            engine::Sequence::create({engine::RotateBy::create(0.05f, 5), engine::RotateBy::create(0.1f, -10),
                                      engine::RotateBy::create(0.05f, 5)}),
            3));
    const bool exploded = c.bombCount == 0;
    if (exploded) {
        playEffect("everyonebl_eff_crazy");
        cardEffect(this, kSlotExplosion, 75, kEffectLife);
    }
    refreshDisplay();
    return exploded;
}

void NodePokerCard::tickRankShift() {
    CardData& c = record();
    if (c.rankShift == 0)
        return;
    // Ranks run from 0 to 12 and wrap. Shift 2 means one down, done by adding 12: rank 0 becomes
    // 12. Shift 1 adds 14, one up: rank 12 becomes 26 % 13 = 0. Adding 13 keeps the sum from going
    // negative for a shift of -1. The shift itself stays, so the rank moves again on the next
    // call.
    c.number = (c.number + (c.rankShift == 2 ? 12 : c.rankShift + 13)) % 13;
    playEffect("everyonebl_ins_boring");
    refreshDisplay();
}

// True only on the turn that uses up the last count. That turn gives the card two stone layers,
// which breakStone() then takes off one call at a time.
bool NodePokerCard::tickMedusa() {
    CardData& c = record();
    if (c.medusaCount <= 0)
        return false;
    --c.medusaCount;
    if (c.medusaCount > 0) {
        playEffect("everyonebl_sal_prevent");
        refreshDisplay();
        return false;
    }
    playEffect("everyonebl_url_rough");
    c.stoneCount = 2;
    refreshDisplay();
    if (medusa_)
        medusa_->playTurnToStone();
    return true;
}

// The count drops at once, but crack and redraw wait 0.3 seconds, so the record is ahead of the
// picture in between. A stone of 2 needs two calls, and the second has a sound of its own.
void NodePokerCard::breakStone() {
    CardData& c = record();
    if (c.stoneCount <= 0)
        return;
    --c.stoneCount;
    playEffect(c.stoneCount == 0 ? "everyonebl_ima_login" : "everyonebl_tro_theunitedstates");
    callAfterDelay(
        this, [this] { showStoneCrack(); }, kEffectDelay);
}

void NodePokerCard::showStoneCrack() {
    cardEffect(this, kSlotStoneBreak, 55, kEffectLife);
    refreshDisplay();
}

void NodePokerCard::harvestWheat() {
    CardData& c = record();
    if (c.wheat != 1)
        return;
    // Cleared before the delay, so a second call in the meantime returns early and the harvest
    // plays once.
    c.wheat = 0;
    // The wheat blows away on its own; a refresh meanwhile must not take it.
    engine::RefPtr<engine::Node> wheat = wheat_;
    // The copy captured by the lambda keeps the node alive through the delay, now that the member
    // has let go of it.
    wheat_.reset();
    callAfterDelay(
        this,
        [this, wheat] {
            if (auto* skeleton = dynamic_cast<engine::SkeletonAnimation*>(wheat.get())) {
                skeleton->setAnimation(0, "blast", false);
                removeNodeAfter(skeleton, kEffectLife);
            }
            // Plays whether or not the wheat was a skeleton that could run its own animation.
            cardEffect(this, kSlotWheatHarvest, 100, kEffectLife);
        },
        kEffectDelay);
}

void NodePokerCard::woodpeckerFly() {
    auto* bird = dynamic_cast<engine::SkeletonAnimation*>(woodpecker_.get());
    if (!bird)
        return;
    playEffect("everyonebl_pol_polymorphism");
    bird->setVisible(true);
    bird->setAnimation(0, "fly_start", false);
    // Queued on the same track as the take-off, so the loop follows it after the delay instead of
    // replacing it at once.
    bird->addAnimation(0, "fly_stop", true, 0.83333f);
}

void NodePokerCard::blowFlowers() {
    CardData& c = record();
    if (c.flowerCount <= 0)
        return;
    c.flowerCount = 0;
    // The overlay is handed to a second member and flowers_ is left empty, so code that works on
    // flowers_ during the long delay does not touch the flowers about to blow away.
    blownFlowers_ = flowers_;
    flowers_ = Overlay{};
    callAfterDelay(
        this,
        [this] {
            // Looked up when the delay is over, not when the flowers are hit; without a face no
            // effect is made, but the old overlay still plays.
            engine::Node* face = faceContainer();
            const std::string file = nameFromTable(kSlotFlowerBlow);
            flowerEffect_ = face ? engine::LayoutLoader::instance().createNode(file) : nullptr;
            if (flowerEffect_) {
                flowerEffect_->setPosition(45, 69);
                face->addChild(flowerEffect_.get(), 5, "NodeEffectFlower");
                playLayoutTimeline(flowerEffect_.get(), file, 0, 70, false);
            }
            if (blownFlowers_.timeline)
                blownFlowers_.timeline->gotoFrameAndPlay(240, 310, false);
        },
        2.1667f);
}

// The record takes the new suit and rank at once, while the face changes a third of a second
// later, after the mirror animation has begun. Without a mirror overlay nothing changes, the
// record included.
void NodePokerCard::mirrorToCard(int suit, int rank) {
    if (!mirror_)
        return;
    CardData& c = record();
    c.type = suit;
    c.number = rank;
    c.mirrorCount = 0;
    playEffect("everyonebl_rev_register");
    if (mirror_.timeline)
        mirror_.timeline->gotoFrameAndPlay(26, 46, false);
    callAfterDelay(
        this, [this] { refreshDisplay(); }, 1.0f / 3);
}
