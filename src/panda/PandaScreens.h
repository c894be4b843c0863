#pragma once

#include <string>
#include <vector>

#include "app/NameTable.h"
#include "engine/Geometry.h"
#include "engine/Node.h"
#include "flow/GuideSteps.h"
#include "play/HudLinks.h"

// What the panda events' screens share.
inline constexpr const char* kPandaTextTable = "table_level_panda_maze.csv";

// The name of slot `slot` followed by k: the k-th of a row of children.
std::string named(int slot, int k);
// The child at the path (or of the name) anywhere below root; null when it is missing.
engine::Node* find(engine::Node* root, const std::string& path);
// The parent's child under the name of the slot, when it is a T.
template <typename T>
T* childOf(engine::Node* parent, int slot) {
    return parent ? dynamic_cast<T*>(parent->getChildByName(nameFromTable(slot))) : nullptr;
}
// The reward's icon added to the holder at the scale; null without a holder or an icon.
engine::Node* addIcon(engine::Node* holder, const ShownReward& reward, int style, bool bitmap, float scale);
// The title shown twice: a picture in the first language, a label in the others.
void showTitleByLanguage(engine::Node* picture, engine::Node* label);
// Grants each reward.
void grantAll(const std::vector<ShownReward>& rewards);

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
