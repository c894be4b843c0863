// The kinds that clear cards off the table: the project card's rocks, the magnet, the flower card,
// the mole chaser and the cloud that turns sunny.
#include <cmath>

#include "app/NameTable.h"
#include "app/UiUtilities.h"
#include "engine/Actions.h"
#include "engine/Audio.h"
#include "engine/Random.h"
#include "engine/Skeleton.h"
#include "engine/Sprite.h"
#include "play/CardKinds.h"
#include "play/LayerGameTable.h"
#include "play/NodeCloudCard.h"
#include "play/NodeGiftCard.h"
#include "play/NodeMagnetCard.h"
#include "play/NodeMoleCards.h"
#include "play/NodePokerCard.h"
#include "play/NodeProjectCard.h"
#include "play/SpecialRules.h"
#include "play/SpecialRulesKit.h"
#include "play/TableHud.h"

namespace special {
namespace {
using engine::Vec2;

constexpr int kSlotMagnetHit = 2234;
constexpr float kDropY = -480;
// One radian comes to about 57.3 degrees.
constexpr float kDegreesPerRadian = 360 / 6.283185f;

// The card and every card that gets taken off after it: one sequence each, started at once.
float stagger(int index) {
    // In seconds, counted in sixtieths: index 0 waits 35/60, about 0.58 s, and index 1 waits
    // 70/60, about 1.17 s. A higher index starts later, so among equally long sequences the last
    // one also ends last.
    return static_cast<float>(35 * index + 35) / 60;
}

// Gives a reference that a delayed step can capture, so the card outlives its removal from the
// table's list while an animation still uses it.
engine::RefPtr<NodeCard> keep(NodeCard& card) {
    return engine::RefPtr<NodeCard>(&card);
}

// A covered suit card knocked onto the open pile has no rank yet: it gets one as if uncovered, or
// nothing could be played on it.
void giveRankIfNone(LayerGameTable& table, NodeCard& card) {
    if (!isSuit(card.record().type) || card.record().number != -1)
        return;
    // Such cards get here because clearingTargets may also pick cards that still have one cover.
    const int rank = table.chooseDealRank(true);
    card.setFace(rank, engine::Random::next() % 4);
}

// A rock from the sky that knocks the target onto the open pile.
void throwRock(LayerGameTable& table, const engine::RefPtr<NodeCard>& target, int index, int count,
               std::function<void()> afterLast) {
    // The place is read once, here: both the flight and the impact effect use it.
    const Vec2 at = target->getPosition();
    auto* rock = engine::Sprite::create("many_to_many/leag_kite.png");
    rock->setPosition(at + Vec2(300, 600));
    rock->setVisible(false);
    // One above the targets, which tapProject puts at count + 100, so the rock passes in front of
    // them.
    table.addChild(rock, count + 101);
    const bool last = index == count - 1;
    // For index 0 the rock shows at about 0.58 s, hits 1 s later and sends the target to the open
    // pile after another 0.5 s, at about 2.08 s. Each further rock adds 35/60 s, so the step of
    // the last index can close the whole effect.
    rock->runAction(engine::Sequence::create(
        {engine::DelayTime::create(stagger(index)), engine::Show::create(),
         engine::CallFuncN::create([](engine::Node* r) {
             addParticle(r, "honolulu/coff_travel.plist", {0, 0}, {0.5f, 0.5f}, 0.8f);
         }),
         engine::MoveTo::create(1, at),
         step(table,
              [at, &table] {
                  playEffect("card_volcano_explode");
                  playLayoutEffect(&table, "everyonebl_send_wolf.csb", at, 101, 35);
              }),
         engine::Hide::create(), engine::DelayTime::create(0.5f),
         step(table,
              [&table, target, last, afterLast] {
                  giveRankIfNone(table, *target);
                  table.playToOpenPile(target.get());
                  if (last)
                      afterLast();
              }),
         engine::RemoveSelf::create()}));
}
}  // namespace

void tapProject(LayerGameTable& table, NodeCard& card) {
    auto project = keep(card);
    card.setLocalZOrder(200);
    // The project card leaves first so that clearingTargets cannot pick it as its own target; the
    // reference above keeps it for the closing step.
    leaveTable(table, card);
    // A snapshot: cards that come free while the loop below takes targets off the table are not
    // added to it.
    const Cards targets = clearingTargets(table);
    auto* node = dynamic_cast<NodeProjectCard*>(&card);
    if (targets.empty()) {
        // Nothing to hit: the card still goes.
        if (node)
            node->finish();
        table.checkTableCleared();
        return;
    }
    if (node)
        node->launch();
    playEffect("card_volcano_appear");
    startShake(table, shakePoint(630, 350), 20);
    const int n = static_cast<int>(targets.size());
    for (int o = 0; o < n; ++o) {
        targets[o]->setLocalZOrder(n + 100);
        // What lay under a target is free as soon as the target is off the table, not when it lands.
        leaveTable(table, *targets[o]);
        // Runs once, from the last rock, and ends the shake begun above.
        throwRock(table, targets[o], o, n, [&table, project] {
            stopShake(table);
            if (auto* end = dynamic_cast<NodeProjectCard*>(project.get()))
                end->finish();
        });
    }
}

void tapMagnet(LayerGameTable& table, NodeCard& card) {
    auto magnet = keep(card);
    card.setLocalZOrder(99);
    leaveTable(table, card);
    // Checked at once, because the magnet itself may have been the last card on the table.
    table.checkTableCleared();
    const int number = card.record().number;
    Cards targets;
    // The magnet's number stands for a pair of suits: type / 2 + 1 gives 1 for suits 0 and 1, and
    // 2 for suits 2 and 3. A magnet with number 2 therefore pulls the uncovered cards of suits 2
    // and 3.
    for (const auto& c : table.tableCards())
        if (c->isUncovered() && isSuit(c->record().type) && c->record().type / 2 + 1 == number)
            targets.push_back(c);
    auto* node = dynamic_cast<NodeMagnetCard*>(&card);
    if (targets.empty()) {
        if (node)
            node->fizzle();
        return;
    }
    if (node)
        node->attract();
    const int pull = playEffect("everyonebl_bin_capital");
    startShake(table, shakePoint(635, 355), 10);
    const int n = static_cast<int>(targets.size());
    for (int i = 0; i < n; ++i) {
        auto target = targets[i];
        const bool last = i == n - 1;
        const Vec2 toCentre = -target->getPosition();
        // With x as the first argument the angle is measured from straight up towards the right. A
        // card at (100, -100) has toCentre (-100, 100), which gives -45 degrees: up and to the
        // left, where the centre lies.
        const float angle = std::atan2(toCentre.x, toCentre.y) * kDegreesPerRadian;
        target->setLocalZOrder(n + 100);
        // Unlike a rock's target, a pulled card stays on the table until its own turn, so what it
        // covers comes free one card at a time. Card i leaves at 0.5 + 0.6 * i seconds and reaches
        // the centre 0.5 s later: card 0 at 1 s, card 2 at 2.2 s. The last index is thus the last
        // to arrive.
        target->runAction(engine::Sequence::create(
            {engine::DelayTime::create(0.5f * static_cast<float>(i)), engine::RotateTo::create(0.5f, angle),
             engine::DelayTime::create(0.1f * static_cast<float>(i)),
             step(table,
                  [&table, target] {
                      playEffect("everyonebl_cro_mistake");
                      leaveTable(table, *target);
                      target->setTouchable(false);
                      if (engine::Node* root = target->layoutRoot())
                          root->runAction(engine::EaseCubicIn::create(engine::FadeOut::create(0.5f)));
                  }),
             engine::Spawn::create(
                 {engine::MoveTo::create(0.5f, {0, 0}), engine::ScaleTo::create(0.5f, 0.6f)}),
             step(table,
                  [&table, target, magnet, last, pull] {
                      if (TableHud* hud = table.hud())
                          hud->advanceStreak(target->record().type);
                      playEffect("everyonebl_pep_bitwise");
                      playEffect("everyonebl_eff_crazy");
                      // The hit effect hangs on the magnet's node, which is why each card's step
                      // holds a reference to it.
                      playLayoutEffect(magnet.get(), nameFromTable(kSlotMagnetHit), {0, 0}, 30, 20);
                      if (!last)
                          return;
                      if (auto* end = dynamic_cast<NodeMagnetCard*>(magnet.get()))
                          end->fizzle();
                      stopShake(table);
                      // A result of 0 or less from playEffect is taken as no sound to stop.
                      if (pull > 0)
                          engine::Audio::instance().stopEffect(pull);
                  }),
             step(table, [&table] { table.checkTableCleared(); }), engine::RemoveSelf::create()}));
    }
}

void tapFlowers(LayerGameTable& table, NodeCard& card) {
    card.setLocalZOrder(99);
    if (auto* node = dynamic_cast<NodeFlowerCard*>(&card))
        node->blow();
    // The flowers go before the card leaves the table: leaveTable changes the list this loop
    // walks, and the cards it uncovers are meant to be outside the loop's reach.
    for (const auto& c : table.tableCards())
        if (c->isUncovered() && c->record().flowerCount > 0)
            if (auto* flowered = dynamic_cast<NodePokerCard*>(c.get()))
                flowered->blowFlowers();
    leaveTable(table, card);
    table.checkTableCleared();
}

bool scareMole(LayerGameTable& table, NodeCard& hammer) {
    NodeCard* found =
        firstUncovered(table, [](const NodeCard& c) { return c.record().type == CardKind::Mole; });
    // Without a mole nothing has been changed yet, so the caller is free to handle the hammer in
    // another way.
    if (!found)
        return false;
    auto mole = keep(*found);
    // Input stays locked until the stick has dropped, 1 s later: 0.5 s of flight to the mole and
    // 0.5 s of fall.
    lockInput(table);
    leaveTable(table, hammer);
    playEffect("everyonebl_age_closed");
    const Vec2 at = hammer.getPosition();
    const Vec2 molePlace = mole->getPosition();
    auto* stick = engine::Sprite::create("many_to_many/leag_yours.png");
    stick->setPosition(at);
    table.addChild(stick, 100);
    // The stick carries the closing steps. The mole leaves the table only when it is hit at 0.5 s,
    // so the cards under it stay covered until then. The table is checked at 1 s, while the mole's
    // node is still falling.
    stick->runAction(engine::Sequence::create(
        {engine::Spawn::create(
             {engine::JumpTo::create(0.5f, molePlace, 150, 1), engine::RotateBy::create(0.5f, 720)}),
         step(table,
              [&table, mole] {
                  leaveTable(table, *mole);
                  playEffect("everyonebl_pol_getter");
                  if (auto* node = dynamic_cast<NodeMoleCard*>(mole.get()))
                      node->scare();
                  mole->setTouchable(false);
                  mole->setLocalZOrder(100);
                  mole->runAction(engine::Sequence::create(
                      {engine::DelayTime::create(0.2f),
                       engine::JumpTo::create(1, {mole->getPositionX() - 150, kDropY}, 280, 1),
                       engine::RemoveSelf::create()}));
              }),
         engine::Spawn::create({engine::JumpTo::create(0.5f, {molePlace.x - 150, kDropY}, 250, 1),
                                engine::RotateBy::create(0.5f, -360)}),
         step(table,
              [&table] {
                  table.checkTableCleared();
                  releaseInput(table);
              }),
         engine::RemoveSelf::create()}));
    hammer.setTouchable(false);
    hammer.setLocalZOrder(100);
    const float away = at.x > molePlace.x ? at.x - 150 : at.x + 150;
    hammer.runAction(engine::Sequence::create(
        {engine::JumpTo::create(0.5f, {away, kDropY}, 250, 1), engine::RemoveSelf::create()}));
    return true;
}

void cloudToSunny(LayerGameTable& table, NodeCard& cloud) {
    if (cloud.record().type != CardKind::Cloud)
        return;
    cloud.setLocalZOrder(200);
    // The cloud leaves before the targets are gathered, or it could be picked as one of them.
    leaveTable(table, cloud);
    if (auto* node = dynamic_cast<NodeCloudCard*>(&cloud))
        node->turnSunny();
    const Cards targets = clearingTargets(table);
    // Released once on either path: right away without targets, otherwise by the last target.
    lockInput(table);
    if (targets.empty()) {
        table.checkTableCleared();
        releaseInput(table);
        return;
    }
    const int n = static_cast<int>(targets.size());
    for (int l = 0; l < n; ++l) {
        auto target = targets[l];
        const bool last = l == n - 1;
        target->setLocalZOrder(n + 100);
        target->setTouchable(false);
        // Only the list loses the card here; uncoverBelow follows once the card has dropped.
        // leaveTable would do both at once and free the cards beneath while this one still lies
        // over them.
        table.removeFromTable(target.get());
        const float x = target->getPositionX();
        // The turns of -15, 30 and -15 degrees add up to 0, so the card drops at the angle it had.
        // Target 0 is down after 35/60 + 0.5 + 0.5 + 0.5, about 2.08 s, and each next one 35/60 s
        // later, so the last index may check the table and release the input.
        target->runAction(engine::Sequence::create(
            {engine::DelayTime::create(stagger(l)),
             step(table,
                  [&table, target] {
                      playLayoutEffect(&table, "everyonebl_comp_bandwidth.csb", target->getPosition(), 101,
                                       90);
                      target->setLocalZOrder(100);
                  }),
             engine::DelayTime::create(0.5f), step(table, [] { playEffect("everyonebl_sno_tofu"); }),
             engine::RotateBy::create(0.125f, -15), engine::RotateBy::create(0.25f, 30),
             engine::RotateBy::create(0.125f, -15), engine::MoveTo::create(0.5f, {x, kDropY}),
             step(table,
                  [&table, target, last] {
                      table.uncoverBelow(target.get());
                      if (!last)
                          return;
                      table.checkTableCleared();
                      releaseInput(table);
                  }),
             engine::RemoveSelf::create()}));
    }
}

}  // namespace special
