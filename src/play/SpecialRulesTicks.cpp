// The turns of the counters after a play and a stock deal: sandglasses, snowflakes, clouds, medusas,
// bombs, rank shifts and robots, with the snowflake's top-two flakes and the robot's shot.
#include <algorithm>
#include <cmath>

#include "app/NameTable.h"
#include "app/UiUtilities.h"
#include "engine/Actions.h"
#include "engine/LayoutLoader.h"
#include "play/CardKinds.h"
#include "play/LayerGameTable.h"
#include "play/NodeCloudCard.h"
#include "play/NodePokerCard.h"
#include "play/SpecialRules.h"
#include "play/SpecialRulesKit.h"
#include "play/TableGuide.h"
#include "play/TableHud.h"

namespace special {
namespace {
using engine::Vec2;

constexpr int kSlotTopTwoFlake = 2242;
constexpr int kSlotRobotShot = 2244;
// The height at which stock cards lie at rest; robotShoot compares against it to tell which cards
// are on the row.
constexpr float kStockY = -247;
constexpr float kDegreesPerRadian = 360 / 6.283185f;
// Start points in the source card's own space, one for each flake. They are indexed by the flake's
// number, so no more than two flakes may be sent at a time.
constexpr Vec2 kFlakeStarts[2] = {{-25.3f, 4.3f}, {27.9f, 4.3f}};

// The uncovered table cards as they are now; the walk may take cards off the table.
Cards uncoveredCards(const LayerGameTable& table) {
    // Collected into a list of its own, so a tick that changes the table cards cannot upset the
    // loop over it.
    Cards cards;
    for (const auto& card : table.tableCards())
        if (card->isUncovered())
            cards.push_back(card);
    return cards;
}

engine::Node* makeLayout(int slot) {
    return engine::LayoutLoader::instance().createNode(nameFromTable(slot));
}

// Sends one flake that marks its target on landing, 1.8 s after the call: 1 s hidden, then a 0.8 s
// jump. The input is locked only once the layout exists, so a missing layout leaves no lock
// behind. `index` picks the start point and must be 0 or 1.
void flyFlake(LayerGameTable& table, NodeCard& source, const engine::RefPtr<NodeCard>& target, int index) {
    engine::Node* flake = makeLayout(kSlotTopTwoFlake);
    if (!flake)
        return;
    lockInput(table);
    // Through world space, so the flake starts at the right spot on the source card even when that
    // card is turned or scaled.
    flake->setPosition(table.convertToNodeSpace(source.convertToWorldSpace(kFlakeStarts[index])));
    flake->setVisible(false);
    table.addChild(flake, 100);
    flake->runAction(engine::Sequence::create(
        {engine::DelayTime::create(1), engine::Show::create(),
         engine::CallFuncN::create([index](engine::Node* n) {
             playLayoutTimeline(n, nameFromTable(kSlotTopTwoFlake), 0, 60, false);
             // Two flakes sent together appear at the same moment, so only the first one makes the
             // sound.
             if (index == 0)
                 playEffect("everyonebl_mel_unlucky");
         }),
         engine::Spawn::create({engine::JumpTo::create(0.8f, target->getPosition(), 200, 1),
                                engine::RotateBy::create(0.8f, 360)}),
         engine::Hide::create(),
         step(table,
              [&table, target] {
                  playEffect("everyonebl_gac_refuse");
                  // The target may have left the table during the flight; the mark is then
                  // dropped, but the release below must still run to match the lock taken at the
                  // start.
                  if (isOnTable(table, target.get())) {
                      target->record().topTwo = 1;
                      target->refreshDisplay();
                  }
                  releaseInput(table);
              }),
         engine::DelayTime::create(26 / 60.0f), engine::RemoveSelf::create()}));
}

// Takes the front stock card, the one at stock position 0 where robotFire aims. Shots landing
// together each take the card that is in front by then: from A, B, C two shots take A and B and
// leave C. On an empty stock nothing happens.
void robotShoot(LayerGameTable& table) {
    auto& stock = table.stockPile();
    if (stock.empty())
        return;
    // Held here because the erase drops the pile's own reference while the card still has its fall
    // to play.
    engine::RefPtr<NodeCard> shot = stock.front();
    stock.erase(stock.begin());
    playEffect("everyonebl_tra_beginning");
    const Vec2 at = shot->getPosition();
    playLayoutEffect(&table, "everyonebl_comp_online.csb", at, 101, 32);
    shot->stopAllActions();
    shot->setTouchable(false);
    shot->runAction(engine::Sequence::create(
        {engine::JumpTo::create(1.5f, {at.x, at.y - 300}, 250, 1), engine::RemoveSelf::create()}));
    // After the erase every card's index is one lower, so each slides one place up to the position
    // of its new index.
    for (int i = 0; i < static_cast<int>(stock.size()); ++i) {
        NodeCard& card = *stock[i];
        // Cards still flying in have restsInPile off and cards away from the row fail the height
        // test; a slide started on them would fight the movement they are in.
        if (card.restsInPile && std::abs(card.getPositionY() - kStockY) < 0.5f)
            card.runAction(engine::MoveTo::create(1.0f / 3, LayerGameTable::stockPosition(i)));
    }
    // The shot took the last card: the player may buy more or quit.
    if (stock.empty() && table.hud())
        table.hud()->setAddFiveAndQuitVisible(true);
}

// Flies a shot to the first stock place in 0.5 s. The stock is looked at on landing, in
// robotShoot, not here, since it may have changed or run out by then.
void robotFire(LayerGameTable& table, NodeCard& robot) {
    playEffect("everyonebl_loo_many_to_many");
    engine::Node* shot = makeLayout(kSlotRobotShot);
    if (!shot)
        return;
    const Vec2 from = robot.getPosition() + Vec2(0, 50);
    const Vec2 stock = LayerGameTable::stockPosition(0);
    shot->setPosition(from);
    shot->setScale(0.3f);
    // With x before y, atan2 gives the angle from straight up, growing to the right: a target
    // level with the robot on its right gives 90 degrees, one straight below gives 180.
    shot->setRotation(std::atan2(stock.x - from.x, stock.y - from.y) * kDegreesPerRadian);
    table.addChild(shot, 100);
    shot->runAction(engine::Sequence::create(
        {engine::Spawn::create({engine::MoveTo::create(0.5f, stock), engine::ScaleTo::create(0.5f, 1)}),
         step(table, [&table] { robotShoot(table); }), engine::RemoveSelf::create()}));
}
}  // namespace

// Ticks sandglass, snowflake and cloud in that order on every card still on the table, so a card
// with several counters has each one ticked in the same turn. The walk runs over a copy because
// the effects it sets off can change the table cards.
void tickTimers(LayerGameTable& table) {
    const Cards cards = table.tableCards();
    for (const auto& card : cards) {
        // A cloud that cleared knocks cards off the table during the walk.
        if (!isOnTable(table, card.get()))
            continue;
        CardData& c = card->record();
        if (c.sandglassCount > 0 && card->isUncovered())
            card->tickSandglass();
        // Unlike the sandglass and the cloud, a snowflake counts down under other cards too. When
        // its tick returns true, the flakes start from this card.
        if (c.snowflakeCount > 0 && card->tickSnowflake())
            spreadTopTwo(table, *card);
        if (c.cloudCount > 0 && card->isUncovered())
            if (auto* cloud = dynamic_cast<NodeCloudCard*>(card.get()); cloud && cloud->tickCloud())
                cloudToSunny(table, *cloud);
    }
}

void tickMedusa(LayerGameTable& table) {
    for (const auto& card : uncoveredCards(table)) {
        auto* medusa = dynamic_cast<NodePokerCard*>(card.get());
        if (!medusa || card->record().medusaCount <= 0 || !medusa->tickMedusa())
            continue;
        // The guide is looked up when the delay ends, not now, and the captured card stays alive
        // until then.
        later(table, 1.1f, [&table, card] {
            if (TableGuide* guide = table.guide())
                guide->showMedusaGuide2(*card);
        });
    }
}

// Bombs and shifts are ticked in one walk, and the walk goes on after a bomb goes off. The shift
// is tested against zero, not for being positive, so a negative one ticks as well.
void tickBombsAndShifts(LayerGameTable& table) {
    for (const auto& card : uncoveredCards(table)) {
        auto* poker = dynamic_cast<NodePokerCard*>(card.get());
        if (!poker)
            continue;
        if (card->record().bombCount > 0 && poker->tickBomb())
            loseLevel(table);
        if (card->record().rankShift != 0)
            poker->tickRankShift();
    }
}

void tickRobots(LayerGameTable& table) {
    for (const auto& card : uncoveredCards(table))
        if (card->record().robotCount > 0 && card->tickRobot())
            robotFire(table, *card);
}

// Picks up to two random open suit cards that have a rank and no top-two mark yet. With one such
// card a single flake flies; with none, nothing happens and the input is not locked. The mark is
// set only on landing, so two snowflakes in one turn may pick the same card; the second landing
// just sets 1 again.
void spreadTopTwo(LayerGameTable& table, NodeCard& source) {
    const Cards targets = randomTargets(table, [](const NodeCard& c) {
        const CardData& r = c.record();
        return isSuit(r.type) && c.isUncovered() && r.number >= 0 && r.topTwo == 0;
    });
    const int flakes = std::min<int>(2, static_cast<int>(targets.size()));
    for (int i = 0; i < flakes; ++i)
        flyFlake(table, source, targets[i], i);
}

// Every chaser wiggles, covered or not, as long as at least one mole is open. With two open moles
// a chaser is listed twice; its second round stops the first and starts over, so one wiggle plays.
void shakeMoleChasers(LayerGameTable& table) {
    Cards chasers;
    for (const auto& mole : table.tableCards()) {
        if (mole->record().type != CardKind::Mole || !mole->isUncovered())
            continue;
        for (const auto& card : table.tableCards())
            if (card->record().type == CardKind::MoleChaser)
                chasers.push_back(card);
    }
    if (chasers.empty())
        return;
    playEffect("everyonebl_inv_project");
    for (const auto& chaser : chasers) {
        chaser->stopAllActions();
        // The turns below are relative, so a wiggle cut short would leave a lasting tilt without
        // this reset. The scale needs none, as the sequence ends by setting it to 1.
        chaser->setRotation(static_cast<float>(chaser->record().rotation));
        // The turns add up to zero (-20 + 40 - 40 + 20), so after 0.6 s the chaser is back at its
        // recorded angle.
        chaser->runAction(engine::Sequence::create(
            {engine::Spawn::create(
                 {engine::RotateBy::create(0.1f, -20), engine::ScaleTo::create(0.1f, 1.1f)}),
             engine::RotateBy::create(0.2f, 40), engine::RotateBy::create(0.2f, -40),
             engine::Spawn::create({engine::RotateBy::create(0.1f, 20), engine::ScaleTo::create(0.1f, 1)})}));
    }
}

}  // namespace special
