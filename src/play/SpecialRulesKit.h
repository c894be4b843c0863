#pragma once

#include <functional>
#include <string>

#include "engine/Geometry.h"
#include "play/LayerGameTable.h"

namespace engine {
class FiniteTimeAction;
class Node;
}  // namespace engine

// The steps the special cards' rules share: the input lock, leaving the table, target lists, layout
// effects and the background shake. Every step that acts on the rules runs only within the attempt
// that started it, so an effect still flying when the level restarts leaves the new attempt alone.
namespace special {

using Cards = LayerGameTable::Cards;
using CardFilter = std::function<bool(const NodeCard&)>;

// Overlapping effects share the table's input lock: the first takes it, the last release gives it back.
void lockInput(LayerGameTable& table);
void releaseInput(LayerGameTable& table);
// The level is lost: input stays locked for the rest of the attempt and "show_lose" is posted once,
// 1 s later, however many bombs go off.
void loseLevel(LayerGameTable& table);

bool isOnTable(const LayerGameTable& table, const NodeCard* card);
// The first uncovered table card that passes the filter, in table order.
NodeCard* firstUncovered(const LayerGameTable& table, const CardFilter& filter);
// A card no effect has taken yet: its touch widget is still on.
bool isFree(const NodeCard& card);
// The card leaves the table: out of the table cards (the score's count follows), then the cards it
// lay on are uncovered. Its node stays until its own animation removes it.
void leaveTable(LayerGameTable& table, NodeCard& card);

// The random target list: each card that passes the filter, in table order, goes in at a random
// place of the list so far; targets are taken from its front.
Cards randomTargets(const LayerGameTable& table, const CardFilter& filter);
// What a clearing effect hits: the uncovered cards and, while there are fewer than 4 of those, the
// cards with exactly one card on them.
Cards clearingTargets(const LayerGameTable& table);

// The step, run only while the table is still on the attempt it was made in.
std::function<void()> inAttempt(LayerGameTable& table, std::function<void()> step);
// The step as an action, for a node's sequence.
engine::FiniteTimeAction* step(LayerGameTable& table, std::function<void()> step);
// Runs the step on the table after a delay; a restart cancels it.
void later(LayerGameTable& table, float seconds, std::function<void()> step);

// A layout added to the parent that plays frames 0..frames once and goes frames / 60 s later.
engine::Node* playLayoutEffect(engine::Node* parent, const std::string& file, engine::Vec2 position, int z,
                               int frames);

// The game screen's background shakes around a point, every 0.05 s, by up to `spread` units; the
// last effect that stops it puts it back in the centre.
void startShake(LayerGameTable& table, engine::Vec2 around, int spread);
void stopShake(LayerGameTable& table);
// The shake's point moves 80 units right on a wide layout.
engine::Vec2 shakePoint(float x, float y);

}  // namespace special
