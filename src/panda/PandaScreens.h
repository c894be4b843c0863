#pragma once

#include <vector>

#include "engine/Geometry.h"
#include "flow/GuideSteps.h"
#include "play/HudLinks.h"

namespace engine {
class Node;
}

// What the panda events' screens share.
inline constexpr const char* kPandaTextTable = "table_level_panda_maze.csv";

// A coin counter in the screen's top bar; nothing without the widget.
void bindCoinCounter(engine::Node* owner, engine::Node* widget);
// The screen's background (the root's group child of slot 1023) grown to cover a screen larger than
// 1386 x 768.
void scaleBackgroundToScreen(engine::Node* root);
// The guide step over the target, when the guide is up and the event's step is the guide's.
bool showPandaGuide(EventGuide guide, const GuideStepCounter& counter, engine::Node* target);

// Shows rewards that have already been granted, each flying from its world point on the host: coins
// at once, the other items one after the other, `step` seconds apart after `firstDelay`.
struct RewardFlight {
    ShownReward reward;
    engine::Vec2 fromWorld;
};
void showGrantedRewards(engine::Node* host, const std::vector<RewardFlight>& flights, float firstDelay,
                        float step, float scale);
// The world point of the node's centre, the screen's centre without a node.
engine::Vec2 worldCentre(engine::Node* node);
