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

// How a panel's progress runs once the level's tickets are credited. Each event gives its own
// figures: when the bar and the marker start, whether the label counts up on the way, how a run
// through a full bar shares its time, and what a credit that leaves the bar where it was shows.
struct PanelTiming {
    // What the panel shows when the bar ends where it started.
    enum class Same {
        Keep,        // nothing moves; the texts keep what they showed before the credit
        ShowAtOnce,  // nothing moves; the texts show the new values at once
        Run,         // the bar and the marker run on the spot, then the texts show the new values
    };
    // The start after the panel is built, seconds.
    float barDelay = 0.5f;
    float markerDelay = 0.5f;
    // Steps of the label's count towards the new figure, 1/21 s apart from the start; 0 keeps the
    // label until the bar arrives.
    int countSteps = 0;
    // A run through a full bar takes 1 s in all, shared by the ways on each side of the wrap; else
    // each side takes its share of a 1 s full bar.
    bool wrapInOneSecond = false;
    // The badge shows the plays bought as the bar wraps, not only when it arrives.
    bool badgeAtWrap = false;
    Same same = Same::Keep;
};

// The figures of the dice boards' panels: a start after 47 frames, a label counting in 20 steps.
inline constexpr float kPanelLateStart = 47.0f / 60;
inline constexpr PanelTiming kDiceBoardCountUp{kPanelLateStart, kPanelLateStart, 20, true};

// The event panel of the level-won dialog that every event shares: a badge with the plays the
// tickets buy, a progress label "left/cost", a bar and a marker along it. It credits the tickets
// gathered in the level to the event once, then runs bar and marker from where the tickets stood to
// where they stand now, through a full bar when a play was completed, as the event's timing says.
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
    bool initPanel(const std::string& layoutFile, int openTo, const Parts& parts,
                   const PanelTiming& timing = {});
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
    void showBadge(const PanelProgress& progress);
    void place(float percent);
    void runTo(float from, float to, const PanelProgress& before, const PanelProgress& after);
    void runBarAndMarker(float from, float to);
    void countUp(const PanelProgress& before, int goal);
    float delayToEnd(float from, float to) const;

    engine::Node* root_ = nullptr;
    engine::RefPtr<engine::Timeline> timeline_;
    engine::Node* badge_ = nullptr;
    engine::ui::Text* progress_ = nullptr;
    engine::ui::LoadingBar* bar_ = nullptr;
    engine::Node* marker_ = nullptr;
    PanelTiming timing_;
    float percent_ = 0;
    int countStep_ = 0;
};
