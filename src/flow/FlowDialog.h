#pragma once

#include <functional>
#include <string>

#include "app/Popup.h"
#include "engine/Ref.h"
#include "engine/Scene.h"
#include "engine/Timeline.h"
#include "engine/ui/Button.h"

// What the level-flow dialogs share beyond the common popup plumbing: the layout opened over a
// backdrop that takes the touches beside the panel, tagged buttons sent to the dialog's one handler,
// and a closing, done once, that runs a step of the dialog when its closing frames have played.
class FlowDialog : public engine::Layer {
  public:
    virtual void onButtonTouch(engine::Ref* sender, engine::ui::TouchEventType type) = 0;

  protected:
    // Adds the layout with its opening frames 0..openTo and the dark backdrop on its child slot 1,
    // and finds the panel (child slot 4 of child slot 3) unless the dialog's panels come from
    // layouts of their own. False when the layout cannot be made.
    enum class Panel { InLayout, Separate };
    bool openDialog(const std::string& file, int openTo, Panel panel = Panel::InLayout);
    engine::Node* root() const { return root_; }
    engine::Node* panel() const { return panel_; }
    engine::Timeline* timeline() const { return timeline_.get(); }

    // The button at the path below the parent, given the tag and sent to onButtonTouch; null when
    // there is none.
    engine::ui::Button* wireButton(engine::Node* parent, const std::string& path, int tag);
    // Applies the press style; the button when it is released while the dialog takes taps, else null.
    engine::Node* releasedButton(engine::Ref* sender, engine::ui::TouchEventType type) const;

    // From now on the dialog takes no more taps: it is closing, or what it opens replaces it.
    void leave() { leaving_ = true; }
    bool isLeaving() const { return leaving_; }
    // Once only: plays the frames from..to, and 1/3 s later runs `then` (when given) and removes the
    // dialog. The dialog takes no more taps.
    void closeDialog(int from, int to, std::function<void()> then = nullptr);

  private:
    engine::Node* root_ = nullptr;
    engine::Node* panel_ = nullptr;
    engine::RefPtr<engine::Timeline> timeline_;
    bool leaving_ = false;
    bool closed_ = false;
};

// The text of the id on the label at the path below the parent, when there is one.
void setTextAt(engine::Node* parent, const std::string& path, int textId);

