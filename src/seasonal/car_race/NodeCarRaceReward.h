#pragma once

#include <array>

#include "engine/Node.h"
#include "engine/Ref.h"
#include "engine/Timeline.h"

namespace engine {
class Sprite;
}

// The podium medal of one car row on the race screen: a medal picture and three place marks, each
// with its own timeline, in the row's reward holder.
class NodeCarRaceReward : public engine::Node {
  public:
    static NodeCarRaceReward* create() { return engine::createRef<NodeCarRaceReward>(); }
    void bindWidget(engine::Node* holder, engine::Node* raceLayer);
    // Shows place 0..2 at rest.
    void showPlace(int place);
    // Shows the place and plays its mark's arrival.
    void playPlace(int place);

    engine::Node* mark(int place) const { return marks_[static_cast<size_t>(place)]; }
    engine::Timeline* markTimeline(int place) const {
        return markTimelines_[static_cast<size_t>(place)].get();
    }

  private:
    static constexpr int kPlaces = 3;
    engine::RefPtr<engine::Timeline> timeline_;
    engine::Sprite* medal_ = nullptr;
    std::array<engine::Node*, kPlaces> marks_{};
    std::array<engine::RefPtr<engine::Timeline>, kPlaces> markTimelines_;
};

// The medal picture of podium place 0..2.
const char* podiumFrame(int place);
