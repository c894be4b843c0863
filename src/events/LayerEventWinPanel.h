#pragma once

#include <functional>
#include <string>

#include "engine/Ref.h"
#include "engine/Scene.h"
#include "engine/Timeline.h"
#include "events/EventState.h"

namespace engine::ui {
class LoadingBar;
class Text;
}  // namespace engine::ui

// Where the tickets of an event stand towards its next play, as its level-won panel shows them.
struct PanelProgress {
    PlaysAffordable plays;
    bool badgeShown = false;
};

// The event panel of the level-won dialog that every event shares: a badge with the plays the
// tickets buy, a progress label "left/cost", a bar and a marker along it. It credits the tickets
// gathered in the level to the event once, then runs bar and marker from where the tickets stood to
// where they stand now, through a full bar when a play was completed.
class LayerEventWinPanel : public engine::Layer {
  public:
    static constexpr float kMarkerSpan = 222;

    float shownPercent() const { return percent_; }

  protected:
    // The children of the panel's layout that carry the progress, by path below its root.
    struct Parts {
        std::string badge;
        std::string progress;
        std::string bar;
        std::string marker;
    };
    // The panel's layout with its timeline playing 0..openTo; false when it cannot be made.
    bool initPanel(const std::string& layoutFile, int openTo, const Parts& parts);
    engine::Node* root() const { return root_; }
    engine::Timeline* timeline() const { return timeline_.get(); }

    // Shows the progress, credits `levelTickets` through `credit` (the event saves them), and runs
    // to the progress after; when the bar ends where it started, the texts change at once. The
    // caller takes the level's count from its counter, so a rebuilt panel has nothing more to credit.
    void creditAndShow(int levelTickets, const std::function<void(int)>& credit,
                       const std::function<PanelProgress()>& progress);
    // The same credit for a panel whose bar starts empty: it runs from 0 to where the tickets stand
    // after the level, even when the level brought none.
    void creditAndFill(int levelTickets, const std::function<void(int)>& credit,
                       const std::function<PanelProgress()>& progress);

  private:
    static float percentOf(const PlaysAffordable& plays);
    void show(const PanelProgress& progress);
    void runTo(float from, float to, const PanelProgress& after);

    engine::Node* root_ = nullptr;
    engine::RefPtr<engine::Timeline> timeline_;
    engine::Node* badge_ = nullptr;
    engine::ui::Text* progress_ = nullptr;
    engine::ui::LoadingBar* bar_ = nullptr;
    engine::Node* marker_ = nullptr;
    float percent_ = 0;
};
