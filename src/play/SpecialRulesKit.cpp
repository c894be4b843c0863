/*
 * Picks targets for the card effects, takes cards off the table and runs their delayed steps,
 * short layout animations and background shakes. Delayed steps go through inAttempt, which
 * compares the attempt number at creation with the one at run time, so a step left over from
 * before a restart does nothing. One shared AttemptState, fetched through stateOf, holds the lost
 * flag and the count of running shakes, and starts afresh when the table or the attempt changes.
 * Effects that shake must pair startShake with stopShake.
 */
#include "play/SpecialRulesKit.h"

#include <algorithm>

#include "app/LayoutGeometry.h"
#include "app/ProcessState.h"
#include "app/UiUtilities.h"
#include "engine/Actions.h"
#include "engine/LayoutLoader.h"
#include "engine/NotificationCenter.h"
#include "engine/Random.h"
#include "engine/Sprite.h"
#include "engine/Timeline.h"
#include "play/ItemLevelScore.h"
#include "play/LayerGameRoot.h"

namespace special {
namespace {
constexpr float kLoseDelay = 1;
constexpr float kShakeStep = 0.05f;
constexpr const char* kShakeKey = "background_shake";

// The effects of one attempt of one table: whether the level is lost, how many shake the background.
struct AttemptState {
    const LayerGameTable* table = nullptr;
    int attempt = -1;
    bool lost = false;
    int shakes = 0;
};

// Held inside the function so that it is built on first use, whatever the order in which static
// objects of the program are set up.
AttemptState& state() {
    static AttemptState current;
    return current;
}

[[maybe_unused]] const bool registered = ProcessState::registerReset([] { state() = AttemptState{}; });

AttemptState& stateOf(const LayerGameTable& table) {
    AttemptState& s = state();
    // After a restart in the middle of two shakes the count begins at 0 again, and the lost flag
    // is false.
    if (s.table != &table || s.attempt != table.attempt())
        s = AttemptState{&table, table.attempt()};
    return s;
}

engine::Node* background(LayerGameTable& table) {
    auto* root = dynamic_cast<LayerGameRoot*>(table.getParent());
    return root ? static_cast<engine::Node*>(root->background()) : nullptr;
}

void centreBackground(LayerGameTable& table) {
    if (engine::Node* picture = background(table))
        picture->setPosition(isWideLayout() ? 720.0f : 640.0f, 360);
}
}  // namespace

void lockInput(LayerGameTable& table) {
    table.lockInputForEffect();
}

void releaseInput(LayerGameTable& table) {
    table.releaseInputForEffect();
}

void loseLevel(LayerGameTable& table) {
    AttemptState& s = stateOf(table);
    if (s.lost)
        return;
    // Set before the table is told, so a second loss in the same attempt, even one raised from
    // within that call, stops at the test above.
    s.lost = true;
    table.loseLevel();
    later(table, kLoseDelay, [] { engine::NotificationCenter::instance().postNotification("show_lose"); });
}

bool isOnTable(const LayerGameTable& table, const NodeCard* card) {
    const auto& cards = table.tableCards();
    return card && std::any_of(cards.begin(), cards.end(), [card](const auto& c) { return c.get() == card; });
}

NodeCard* firstUncovered(const LayerGameTable& table, const CardFilter& filter) {
    // The filter sees uncovered cards only, and the first match in the table's order wins.
    for (const auto& card : table.tableCards())
        if (card->isUncovered() && filter(*card))
            return card.get();
    return nullptr;
}

bool isFree(const NodeCard& card) {
    // A card without a touch widget counts as free.
    return !card.touchWidget() || card.touchWidget()->isEnabled();
}

void leaveTable(LayerGameTable& table, NodeCard& card) {
    // The table's list may hold the last reference, and the card is still needed by uncoverBelow
    // after its removal.
    engine::RefPtr<NodeCard> kept(&card);
    table.removeFromTable(&card);
    ItemLevelScore::tableLeft = static_cast<int>(table.tableCards().size());
    table.uncoverBelow(&card);
}

Cards randomTargets(const LayerGameTable& table, const CardFilter& filter) {
    Cards targets;
    for (const auto& card : table.tableCards()) {
        if (!filter(*card))
            continue;
        // The max keeps the modulus from being 0 at the first match. Matches A, B and C give A,
        // then B A, then C B A or B C A.
        const int at = engine::Random::next() % std::max<int>(1, static_cast<int>(targets.size()));
        targets.insert(targets.begin() + at, card);
    }
    return targets;
}

Cards clearingTargets(const LayerGameTable& table) {
    Cards targets;
    for (const auto& card : table.tableCards())
        if (card->isUncovered())
            targets.push_back(card);
    // Four uncovered cards are enough by themselves. With three, the cards that have exactly one
    // cover join them: three and five such cards make eight targets.
    if (targets.size() >= 4)
        return targets;
    for (const auto& card : table.tableCards())
        if (card->record().coveredBy.size() == 1)
            targets.push_back(card);
    return targets;
}

std::function<void()> inAttempt(LayerGameTable& table, std::function<void()> step) {
    return [&table, attempt = table.attempt(), step = std::move(step)] {
        if (table.attempt() == attempt)
            step();
    };
}

engine::FiniteTimeAction* step(LayerGameTable& table, std::function<void()> step) {
    return engine::CallFunc::create(inAttempt(table, std::move(step)));
}

void later(LayerGameTable& table, float seconds, std::function<void()> then) {
    table.runAction(
        engine::Sequence::create({engine::DelayTime::create(seconds), step(table, std::move(then))}));
}

engine::Node* playLayoutEffect(engine::Node* parent, const std::string& file, engine::Vec2 position, int z,
                               int frames) {
    if (!parent)
        return nullptr;
    engine::Node* effect = engine::LayoutLoader::instance().createNode(file);
    if (!effect)
        return nullptr;
    effect->setPosition(position);
    parent->addChild(effect, z);
    playLayoutTimeline(effect, file, 0, frames, false);
    // The returned node is gone after this time, so callers must not hold on to the pointer.
    removeNodeAfter(effect, static_cast<float>(frames) / engine::Timeline::kFramesPerSecond);
    return effect;
}

engine::Vec2 shakePoint(float x, float y) {
    // 80 is the distance between the two background centres, 720 and 640.
    return {x + (isWideLayout() ? 80.0f : 0.0f), y};
}

void startShake(LayerGameTable& table, engine::Vec2 around, int spread) {
    // The count rises even without a background, to match the later stopShake. While one shake
    // runs, another only adds to the count, and the first one's point and spread stay in force.
    if (stateOf(table).shakes++ > 0 || !background(table))
        return;
    const int attempt = table.attempt();
    table.schedule(
        [&table, around, spread, attempt](float) {
            engine::Node* picture = background(table);
            // An effect cut short by a restart never stops its shake: the new attempt does.
            if (table.attempt() != attempt || !picture) {
                table.unschedule(kShakeKey);
                centreBackground(table);
                return;
            }
            // The spread must be above 0. From x = 630 with a spread of 20 the picture moves
            // between 630 and 649, around its centre at 640.
            const engine::Vec2 offset(static_cast<float>(engine::Random::next() % spread),
                                      static_cast<float>(engine::Random::next() % spread));
            picture->runAction(engine::MoveTo::create(kShakeStep, around + offset));
        },
        kShakeStep, kShakeKey);
}

void stopShake(LayerGameTable& table) {
    AttemptState& s = stateOf(table);
    s.shakes = std::max(0, s.shakes - 1);
    if (s.shakes > 0)
        return;
    table.unschedule(kShakeKey);
    // A move still running would pull the picture off the centre again.
    if (engine::Node* picture = background(table))
        picture->stopAllActions();
    centreBackground(table);
}

}  // namespace special
