#pragma once

#include <string>

namespace engine {
class Node;
class PhysicsBody;
}  // namespace engine

// The jackpot board's bodies, built on the nodes of its layout: the ball (tag 0), the pegs
// "dot_1".."dot_42" (tags 1..42) with their glows, the obstacles tagged 43..50 with their turns, the
// nine cups "panel_1".."panel_9" and the carrier. Shapes are given in their node's space: the
// bodies take the node's scale (a cup turned by a negative x scale is mirrored), their offsets
// stay as given.
namespace jackpot_board {

inline constexpr int kPegs = 42;
inline constexpr int kCups = 9;
inline constexpr int kFirstObstacle = 43;
inline constexpr int kLastObstacle = 50;
inline constexpr int kBallMass = 250;

std::string pegPath(int k);
std::string glowPath(int k);
std::string cupPath(int k);
std::string obstaclePath(int tag);
inline constexpr const char* kBallName = "ball";
inline constexpr const char* kCarrierName = "carrier";

// Gives every node of the board its body, the ball's waiting at rest without gravity; the ball's
// body, or null when the board lacks its ball.
engine::PhysicsBody* build(engine::Node* board);
// Starts the obstacles' turns and the carrier's run, for ever.
void startMotions(engine::Node* board);

}  // namespace jackpot_board
