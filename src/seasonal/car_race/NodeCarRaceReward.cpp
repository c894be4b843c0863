/*
 * Drives the medal and place marks of one car row: bindWidget finds the nodes and gives each mark
 * its timeline, showPlace puts one place at rest, and playPlace runs its arrival. Nodes or
 * timelines that were not found stay null and are skipped, so before binding neither method
 * changes a picture.
 */
#include "seasonal/car_race/NodeCarRaceReward.h"

#include "app/NameTable.h"
#include "engine/LayoutLoader.h"
#include "engine/Sprite.h"
#include "play/HudItem.h"

namespace {
constexpr const char* kName = "NodeCarRaceReward";
constexpr int kTimelineSlot = 4495;
constexpr int kScrollSlot = 21;
constexpr int kContainerSlot = 853;
constexpr int kMedalSlot = 4467;
constexpr int kFirstMarkSlot = 4499;
constexpr int kFirstMarkTimelineSlot = 4502;
constexpr int kMarkEndFrame = 224;
constexpr const char* kPodiumFrames[] = {"loop/activate/pronounce/wind_avenue.png",
                                         "loop/activate/pronounce/wind_partial.png",
                                         "loop/activate/pronounce/wind_bit.png"};
}  // namespace

const char* podiumFrame(int place) {
    return place >= 0 && place < 3 ? kPodiumFrames[place] : kPodiumFrames[0];
}

// This node joins raceLayer, while the nodes it drives lie under holder; medal_ and marks_ are
// plain pointers into that tree.
void NodeCarRaceReward::bindWidget(engine::Node* holder, engine::Node* raceLayer) {
    if (!holder || !raceLayer)
        return;
    raceLayer->addChild(this, 0, kName);
    auto& loader = engine::LayoutLoader::instance();
    if ((timeline_ = loader.createTimeline(nameFromTable(kTimelineSlot)))) {
        holder->runAction(timeline_.get());
        timeline_->gotoFrameAndPause(0);
    }
    auto* container = engine::findChild<engine::Node>(holder, slotPath({kScrollSlot, kContainerSlot}));
    medal_ = engine::findChild<engine::Sprite>(container, nameFromTable(kMedalSlot));
    for (int p = 0; p < kPlaces; ++p) {
        engine::Node* mark = engine::findChild<engine::Node>(container, nameFromTable(kFirstMarkSlot + p));
        marks_[static_cast<size_t>(p)] = mark;
        auto& timeline = markTimelines_[static_cast<size_t>(p)];
        // Marks and their timelines use consecutive table slots: place 2 takes 4501 and 4504.
        if (mark && (timeline = loader.createTimeline(nameFromTable(kFirstMarkTimelineSlot + p)))) {
            mark->runAction(timeline.get());
            timeline->gotoFrameAndPause(0);
        }
    }
}

void NodeCarRaceReward::showPlace(int place) {
    if (place < 0 || place >= kPlaces)
        return;
    // The end frame is the mark's resting pose, the same frame at which playPlace stops.
    if (auto& timeline = markTimelines_[static_cast<size_t>(place)])
        timeline->gotoFrameAndPause(kMarkEndFrame);
    for (int p = 0; p < kPlaces; ++p)
        if (marks_[static_cast<size_t>(p)])
            marks_[static_cast<size_t>(p)]->setVisible(p == place);
    if (medal_)
        medal_->setSpriteFrame(podiumFrame(place));
}

// showPlace sets visibility and medal first; then the timeline is rewound and run once. The range
// test is repeated because showPlace returns silently for a bad place.
void NodeCarRaceReward::playPlace(int place) {
    showPlace(place);
    if (place >= 0 && place < kPlaces)
        if (auto& timeline = markTimelines_[static_cast<size_t>(place)])
            timeline->gotoFrameAndPlay(0, kMarkEndFrame, false);
}
