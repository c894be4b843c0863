// What a played card sets off (the woodpecker, the wild wave, the tumbler and the bottle), the full
// bottle's shots and the mirror.
#include <algorithm>

#include "app/NameTable.h"
#include "app/UiUtilities.h"
#include "engine/Actions.h"
#include "engine/LayoutLoader.h"
#include "engine/ParticleSystem.h"
#include "engine/Random.h"
#include "engine/Skeleton.h"
#include "engine/Sprite.h"
#include "play/CardFactory.h"
#include "play/CardKinds.h"
#include "play/LayerGameTable.h"
#include "play/NodeBottleCard.h"
#include "play/NodePokerCard.h"
#include "play/NodeTumblerCard.h"
#include "play/ShowType.h"
#include "play/SpecialRules.h"
#include "play/SpecialRulesKit.h"

namespace special {
namespace {
using engine::Vec2;

constexpr int kSlotWildWaveFly = 2236;
constexpr int kSlotMirrorFly = 2238;
constexpr int kSlotBottleShot = 2240;
constexpr int kSlotWoodpecker = 4189;
constexpr int kBottleShots = 3;
constexpr float kDropY = -480;

// May give null, which each caller tests before it uses the node.
engine::Node* makeLayout(int slot) {
    return engine::LayoutLoader::instance().createNode(nameFromTable(slot));
}

// The bird flies from the played card to the target, pecks and flies off.
void sendWoodpecker(LayerGameTable& table, NodeCard& played, NodeCard& target) {
    // m is the sideways offset of the bird's stop beside the target: 25 to the right when it comes
    // from the right, where the negative x scale also mirrors it. The same m steers the exit: -30
    // * 25 = -750 carries it on to the left, past the target.
    const bool fromRight = played.getPositionX() > target.getPositionX();
    const float m = fromRight ? 25.0f : -25.0f;
    auto* bird = engine::SkeletonAnimation::create("wor_corner/wor_mobile/woodpecker.skel",
                                                   "wor_corner/wor_mobile/woodpecker.atlas");
    bird->setPosition(played.getPosition() + Vec2(65, 30));
    bird->setScale(fromRight ? -0.9f : 0.9f, 0.9f);
    table.addChild(bird, 101, nameFromTable(kSlotWoodpecker));
    // The delays of the queued animations match the moves below: 0.27 s before the flight, 0.8 s
    // of flight and 0.53 s of pecking, 1.6 s in all. woodpeckerStrike shows the hole after the
    // same 1.6 s, so these times have to change together.
    bird->setAnimation(0, "fly_up", false);
    bird->addAnimation(0, "fly_up_go", false, 0.26667f);
    bird->addAnimation(0, "fly_peck", false, 0.8f);
    bird->addAnimation(0, "fly_up_go", true, 0.53333f);
    bird->runAction(engine::Sequence::create(
        {engine::DelayTime::create(0.26666f),
         engine::MoveTo::create(0.8f, target.getPosition() + Vec2(m, -15)),
         engine::DelayTime::create(0.53333f), engine::MoveBy::create(0.8f, {-30 * m, 100}),
         engine::RemoveSelf::create()}));
}

// The new wild card takes the target's place with the target's record, less its bomb and the
// counters a wild card cannot show or lose (flowers, a mirror, a robot, a medusa and its stone), which
// would keep it from ever being played; it takes no second face either.
void putWildCard(LayerGameTable& table, const engine::RefPtr<NodeCard>& target) {
    CardData record = target->record();
    record.bombCount = 0;
    record.flowerCount = record.mirrorCount = record.robotCount = 0;
    record.medusaCount = record.stoneCount = 0;
    record.faces.clear();
    record.type = CardKind::Wild;
    // Undo puts covers back by the cards as dealt.
    record.coveredBy = target->coveredByAtStart();
    NodeCard* wild = makeCardNode(record);
    // On failure the target stays as it was, both on the table and in the scene.
    if (!wild)
        return;
    wild->origin = CardOrigin::Table;
    wild->tableIndex = target->tableIndex;
    wild->setCardData(record);
    // setCardData has received the covers as dealt; the live record now gets the covers the target
    // has at this moment, or cards that are already gone would still be listed as covering the
    // wild card.
    wild->record().coveredBy = target->record().coveredBy;
    wild->show(static_cast<int>(ShowType::FaceUp));
    wild->setPosition(target->getPosition());
    wild->setRotation(target->getRotation());
    table.addChild(wild, target->getLocalZOrder());
    auto& cards = table.tableCards();
    const auto at = std::find(cards.begin(), cards.end(), target);
    // The slot is overwritten instead of going through leaveTable, so the number of cards stays
    // the same and nothing beneath is uncovered.
    if (at != cards.end())
        *at = wild;
    target->removeFromParent();
}

// A bottle's shot has hit: the target leaves the table and falls off.
void knockOff(LayerGameTable& table, const engine::RefPtr<NodeCard>& target) {
    // A shot is under way for about 2.5 s, and the card may have left the table in some other way
    // by then.
    if (!isOnTable(table, target.get()))
        return;
    leaveTable(table, *target);
    const Vec2 at = target->getPosition();
    // The card lands between 50 to the left and 49 to the right of where it lay.
    const float x = at.x + static_cast<float>(engine::Random::next() % 100 - 50);
    target->setLocalZOrder(100);
    target->runAction(engine::Sequence::create(
        {engine::JumpTo::create(0.5f, {x, kDropY}, 250, 1), engine::RemoveSelf::create()}));
    table.checkTableCleared();
}

void shootBottle(LayerGameTable& table, Vec2 from, const engine::RefPtr<NodeCard>& target, bool first) {
    engine::Node* shot = makeLayout(kSlotBottleShot);
    if (!shot)
        return;
    // Locked only once the layout exists, because the shot's own sequence does the release. Each
    // shot has one lock and one release.
    lockInput(table);
    target->setTouchable(false);
    shot->setPosition(from + Vec2(0, 50));
    shot->setVisible(false);
    table.addChild(shot, 100);
    const Vec2 aim = target->getPosition() + Vec2(0, -50);
    // The hit comes after 0.6 + 1 + 55/60, about 2.52 s. The shots of one bottle share this timing
    // and fly together, so just the first one plays the sound.
    shot->runAction(
        engine::Sequence::create({engine::DelayTime::create(0.6f), engine::Show::create(),
                                  engine::CallFuncN::create([first](engine::Node* n) {
                                      playLayoutTimeline(n, nameFromTable(kSlotBottleShot), 0, 105, false);
                                      if (first)
                                          playEffect("everyonebl_wel_record");
                                  }),
                                  engine::Spawn::create({engine::JumpTo::create(1, aim, 200, 1),
                                                         engine::RotateTo::create(1, target->getRotation())}),
                                  engine::DelayTime::create(55 / 60.0f), engine::Hide::create(),
                                  step(table,
                                       [&table, target] {
                                           knockOff(table, target);
                                           releaseInput(table);
                                       }),
                                  engine::RemoveSelf::create()}));
}
}  // namespace

void woodpeckerStrike(LayerGameTable& table, NodeCard& played) {
    NodeCard* found = firstUncovered(table, [](const NodeCard& c) { return c.isPlainCard() && isFree(c); });
    if (!found)
        return;
    engine::RefPtr<NodeCard> target(found);
    // The input as a whole is not locked here, so the target is closed to taps for the time until
    // it leaves the table.
    target->setTouchable(false);
    playEffect("everyonebl_int_cls");
    sendWoodpecker(table, played, *target);
    // As a child of the card, the hole turns and falls with it; it stays hidden until the bird
    // pecks.
    auto* hole = engine::Sprite::create("many_to_many/inte_imagine.png");
    hole->setName("cardHole");
    hole->setPosition(0, 17);
    hole->setVisible(false);
    target->addChild(hole, 30);
    // The hole appears at 1.6 s. The turns of 20, -40 and 20 degrees bring the card back to its
    // angle, and it leaves the table at 2 s. The table is checked at 2.5 s, when the card has
    // dropped.
    target->runAction(engine::Sequence::create(
        {engine::DelayTime::create(1.6f), engine::CallFunc::create([hole] { hole->setVisible(true); }),
         engine::RotateBy::create(0.1f, 20), engine::RotateBy::create(0.2f, -40),
         engine::RotateBy::create(0.1f, 20), step(table, [&table, target] { leaveTable(table, *target); }),
         engine::EaseQuartIn::create(engine::MoveBy::create(0.5f, {0, -720})),
         step(table, [&table] { table.checkTableCleared(); }), engine::RemoveSelf::create()}));
}

void wildWave(LayerGameTable& table, NodeCard& played) {
    lockInput(table);
    // A ranked suit card qualifies only without the counters tested here. Bombs, flowers, mirrors,
    // robots, medusas and stones are not tested, because putWildCard clears those from the record.
    const Cards targets = randomTargets(table, [](const NodeCard& c) {
        const CardData& r = c.record();
        return isSuit(r.type) && c.isUncovered() && r.number >= 0 && r.wildWave == 0 &&
               r.sandglassCount == 0 && r.topTwo == 0 && r.wheat == 0 && r.leafCount == 0;
    });
    if (targets.empty()) {
        releaseInput(table);
        return;
    }
    engine::RefPtr<NodeCard> target = targets.front();
    const Vec2 from = played.getPosition();
    const Vec2 to = target->getPosition();
    if (auto* trail = addParticle(&table, "honolulu/coff_operator.plist", from, {0.5f, 0.5f}, 0.7f)) {
        trail->setLocalZOrder(100);
        trail->runAction(engine::JumpTo::create(0.8f, to, 200, 1));
    }
    engine::Node* wave = makeLayout(kSlotWildWaveFly);
    // Without the flight layout the card changes at once, and the lock still has to be given back.
    if (!wave) {
        putWildCard(table, target);
        releaseInput(table);
        return;
    }
    wave->setPosition(from);
    table.addChild(wave, 100);
    playLayoutTimeline(wave, nameFromTable(kSlotWildWaveFly), 0, 60, false);
    playEffect("everyonebl_mel_unlucky");
    wave->runAction(engine::Sequence::create({engine::Spawn::create({engine::JumpTo::create(0.8f, to, 200, 1),
                                                                     engine::RotateBy::create(0.8f, 360)}),
                                              step(table,
                                                   [&table, target, to] {
                                                       playEffect("everyonebl_ran_assert");
                                                       playLayoutEffect(&table, "everyonebl_send_login.csb",
                                                                        to, 101, 40);
                                                       // The target may have left the table during the 0.8
                                                       // s of flight. No wild card is made then, but the
                                                       // lock is released all the same.
                                                       if (isOnTable(table, target.get()))
                                                           putWildCard(table, target);
                                                       releaseInput(table);
                                                   }),
                                              engine::RemoveSelf::create()}));
}

NodeCard* feedTumbler(LayerGameTable& table, NodeCard& played) {
    const int type = played.record().type;
    if (!isSuit(type))
        return nullptr;
    // Suits 0 and 1 feed the TumblerEven kind, suits 2 and 3 the TumblerOdd kind.
    const int wanted = type <= 1 ? CardKind::TumblerEven : CardKind::TumblerOdd;
    NodeCard* found = firstUncovered(
        table, [wanted](const NodeCard& c) { return c.record().type == wanted && c.record().tumbler > 0; });
    auto* tumbler = dynamic_cast<NodeTumblerCard*>(found);
    // The caller gets the matching card whether or not take() says it is finished. Null comes back
    // only for a played card without a suit, or when no uncovered tumbler of the wanted kind has a
    // count above 0.
    if (!tumbler || !tumbler->take())
        return found;
    // It comes off the table at once, which frees the cards beneath, while its node stays for 2 s
    // more and the table is checked only then.
    leaveTable(table, *tumbler);
    tumbler->setTouchable(false);
    tumbler->runAction(engine::Sequence::create({engine::DelayTime::create(2),
                                                 step(table, [&table] { table.checkTableCleared(); }),
                                                 engine::RemoveSelf::create()}));
    return tumbler;
}

void fillBottle(LayerGameTable& table, NodeCard& card) {
    const int suit = card.record().type;
    // The dynamic_cast in this filter is what allows the static_cast in the step below.
    NodeCard* found = firstUncovered(table, [suit](const NodeCard& c) {
        auto* bottle = dynamic_cast<const NodeBottleCard*>(&c);
        return bottle && bottle->wantedSuit() == suit;
    });
    // The suit test is needed besides the match: without it, another kind whose number equalled a
    // bottle's wanted value would be accepted.
    if (!found || !isSuit(suit))
        return;
    engine::RefPtr<NodeCard> bottle(found);
    playEffect("everyonebl_dbm_solution");
    auto* mark = engine::Sprite::create();
    NodeCard::setSuitSprite(mark, suit);
    mark->setPosition(card.getPosition() + Vec2(69, 117));
    mark->setScale(1.2f);
    table.addChild(mark, 101);
    mark->runAction(engine::Sequence::create(
        {engine::Spawn::create(
             {engine::EaseSineOut::create(engine::JumpTo::create(0.8f, bottle->getPosition(), 100, 1)),
              engine::ScaleTo::create(0.8f, 1)}),
         step(table,
              [&table, bottle] {
                  // Another mark may fill and empty the bottle during the 0.8 s of flight, so its
                  // place on the table is tested again before it is filled.
                  auto* node = static_cast<NodeBottleCard*>(bottle.get());
                  if (isOnTable(table, node) && node->fill())
                      bottleRemoveThree(table, *node);
              }),
         engine::RemoveSelf::create()}));
}

void bottleRemoveThree(LayerGameTable& table, NodeCard& bottle) {
    // Picked before the bottle leaves, so cards that come free through its leaving are not shot
    // at.
    const Cards targets = randomTargets(table, [](const NodeCard& c) {
        return isSuit(c.record().type) && c.isUncovered() && c.record().number >= 0 && isFree(c);
    });
    const Vec2 from = bottle.getPosition();
    // Five targets give three shots and two give two. With none, the bottle still leaves the
    // table.
    const int shots = std::min<int>(kBottleShots, static_cast<int>(targets.size()));
    for (int i = 0; i < shots; ++i)
        shootBottle(table, from, targets[i], i == 0);
    // Emptied, the bottle has done its work.
    leaveTable(table, bottle);
    if (auto* node = dynamic_cast<NodeBottleCard*>(&bottle))
        node->pour();
    // Needed for the case without shots; each hit checks the table again in knockOff.
    table.checkTableCleared();
}

void tapMirror(LayerGameTable& table, NodeCard& mirror) {
    const NodeCard* top = table.openCard();
    // Only an open suit card of rank 0 to 12 can be reflected; with another kind or an empty pile
    // the tap does nothing.
    if (!top || !isSuit(top->record().type) || top->record().number < 0 || top->record().number > 12)
        return;
    if (!dynamic_cast<NodePokerCard*>(&mirror) || !mirror.isUncovered())
        return;
    // Copied now, so the mirror takes the card that was open at the tap even if the pile has
    // changed when the beam arrives.
    const int suit = top->record().type;
    const int rank = top->record().number;
    lockInput(table);
    const Vec2 from = LayerGameTable::openPilePosition();
    if (auto* sparkle = addParticle(&table, "honolulu/coff_pointer.plist", from, {0.5f, 0.5f}, 1)) {
        sparkle->setLocalZOrder(100);
        sparkle->runAction(engine::MoveTo::create(0.5f, mirror.getPosition()));
    }
    engine::RefPtr<NodeCard> card(&mirror);
    engine::Node* beam = makeLayout(kSlotMirrorFly);
    // Serves both ways out, with and without a beam, so each gives back the lock taken above. The
    // static_cast relies on the dynamic_cast test made before the lock.
    auto reflect = [&table, card, suit, rank] {
        releaseInput(table);
        if (isOnTable(table, card.get()))
            static_cast<NodePokerCard*>(card.get())->mirrorToCard(suit, rank);
    };
    if (!beam) {
        reflect();
        return;
    }
    beam->setPosition(from);
    table.addChild(beam, 100);
    playLayoutTimeline(beam, nameFromTable(kSlotMirrorFly), 0, 40, false);
    beam->runAction(engine::Sequence::create({engine::MoveTo::create(0.5f, mirror.getPosition()),
                                              step(table, reflect), engine::RemoveSelf::create()}));
}

}  // namespace special
