#pragma once

#include <functional>
#include <string>

#include "engine/Geometry.h"

namespace engine {
class Animation;
class Node;
class ParticleSystem;
class Timeline;
}  // namespace engine

// The sounds every popup and button shares.
inline constexpr const char* kSoundPopupOpen = "everyonebl_shi_player";
inline constexpr const char* kSoundPopupClose = "everyonebl_far_calendar";
inline constexpr const char* kSoundButton = "everyonebl_mut_iterative";

// Plays "mainland/<name>.ogg" once at full volume and gives its id; -1, silent, while the "sound"
// setting is off.
int playEffect(const std::string& name);

// A particle effect added to the parent that removes itself when it finishes; null without a parent.
engine::ParticleSystem* addParticle(engine::Node* parent, const std::string& plistFile, engine::Vec2 position,
                                    engine::Vec2 anchor, float scale);

// The frames "<prefix><n>.png" for `count` frames, the k-th being number ((start + k) mod count) + 1,
// `delay` seconds each, played once; kept in the animation cache under `name`.
engine::Animation* makeFrameAnimation(const std::string& prefix, int count, float delay,
                                      const std::string& name, int start);

// Runs the layout file's timeline on the node and plays frames from..to. Null without a node.
engine::Timeline* playLayoutTimeline(engine::Node* node, const std::string& layoutFile, int from, int to,
                                     bool loop);
// Adds the layout to the parent at the position, plays frames 0..frames once and removes the node
// frames / 60 + extra seconds later.
void playLayoutEffectOnce(engine::Node* parent, const std::string& layoutFile, engine::Vec2 position,
                          int frames, float extra);
// After the time the timeline needs from frame `current` to frame `from`, loops frames from..to.
// Nothing when the node or the timeline is missing.
void playTimelineAfterDelay(engine::Node* node, engine::Timeline* timeline, int from, int to, int current);
void stopButtonAnimation(engine::Node* node);
// Removes the node from its parent `seconds` from now.
void removeNodeAfter(engine::Node* node, float seconds);

// Runs the callback `delay` seconds from now, through a child of the node: removing the node
// cancels the call.
void callAfterDelay(engine::Node* node, std::function<void()> callback, float delay);
// Moves the node under the new parent; it stays alive and its actions and schedules keep running.
engine::Node* reparentNode(engine::Node* node, engine::Node* newParent);
