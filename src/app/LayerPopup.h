#pragma once

#include <string>
#include <string_view>

#include "engine/LayoutLoader.h"
#include "engine/Ref.h"
#include "engine/Scene.h"
#include "engine/Timeline.h"
#include "engine/ui/Button.h"

// What every popup of the game repeats, written once: its layout shifted on wide screens with the
// opening frames and sound, the dark backdrop (the layout's "mask" panel) that also keeps touches
// from what lies below, buttons wired through the shared press style, and the closing: frames
// 80..100, the closing sound, removal 1/3 s later and then "check_show_layer".
class LayerPopup : public engine::Layer {
  public:
    static constexpr int kOpenTo = 40;

    // Only the first call counts; buttons do nothing once closing.
    void close();
    bool isClosing() const { return closing_; }

  protected:
    // False when the layout cannot be made.
    bool initPopup(const std::string& layoutFile);

    engine::Node* layoutRoot() const { return root_; }
    engine::Timeline* timeline() const { return timeline_.get(); }
    template <typename T>
    T* child(std::string_view pathOrName) const {
        return engine::findChild<T>(root_, pathOrName);
    }
    // Wires the button of that name to onButton(action); null when the layout has none.
    engine::ui::Button* wireButton(std::string_view name, int action);
    virtual void onButton(int action) = 0;

  private:
    engine::Node* root_ = nullptr;
    engine::RefPtr<engine::Timeline> timeline_;
    bool closing_ = false;
};
