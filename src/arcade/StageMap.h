#pragma once

#include <array>
#include <vector>

#include "engine/Ref.h"
#include "engine/Timeline.h"
#include "events/EventState.h"
#include "play/HudLinks.h"

namespace engine {
class Node;
}

// The eight-stage map that magic pair and the monkey run share: each stage is bought with tickets,
// stages 2, 4, 6 and 8 open a chest, and after stage 8 the map starts again at stage 1.
namespace StageMap {
inline constexpr int kStages = 8;
inline constexpr std::array<int, kStages> kCosts = {30, 32, 34, 36, 36, 38, 38, 38};

// What the step that ends a won stage did: the stage it ended, the chest it opened (0..3, or -1)
// and that chest's rewards, already granted.
struct Completion {
    int level = 0;
    int chest = -1;
    std::vector<ShownReward> rewards;
};

// The cost of a stage, the stage held within 1..8.
int stageCost(int stage);
// The stages the tickets pay for from `stage` to 8, then from stage 1 again, as many passes as they
// go; the tickets left over and the cost of the next unpaid stage (never 0).
PlaysAffordable playableStages(int tickets, int stage);
// Grants the chest a completed even stage opens and returns it for its popup; none for an odd stage.
std::vector<ShownReward> grantChest(int stage);
// The node's own timeline from the layout file, held at frame 0; null when the node has none.
engine::RefPtr<engine::Timeline> holdTimeline(engine::Node* node, int layoutSlot);
}  // namespace StageMap
