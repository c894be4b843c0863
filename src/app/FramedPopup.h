#pragma once

#include <functional>
#include <string_view>

#include "app/PressStyle.h"
#include "app/UiUtilities.h"
#include "engine/LayoutLoader.h"
#include "engine/Ref.h"
#include "engine/Scene.h"
#include "engine/Timeline.h"
#include "engine/ui/Widget.h"

// Shows or hides a child that the layout may lack; the child, or null.
template <typename T>
T* showIf(T* node, bool visible) {
    if (node)
        node->setVisible(visible);
    return node;
}

// What the store's and the events' popups share: the layout of a name-table slot, shifted on wide screens,
// with its opening frames and sound; a dark backdrop on the layout's child of slot 1 that also keeps
// touches from the screen below; buttons that report their tag through the common press style; and a
// closing that plays the closing frames and sound and removes the popup 1/3 s later.
class FramedPopup : public engine::Layer {
  public:
    // Only the first call counts; buttons do nothing once closing. With postCheck, "check_show_layer"
    // is posted once the popup is gone, so that the next automatic popup finds it removed. The popup
    // goes `seconds` after the call (1/3 s unless its closing frames take longer).
    void closeWith(int from, int to, bool postCheck, float seconds = 1.0f / 3);
    // The same closing with what follows the removal (the popup is gone by then: `then` must not use
    // it).
    void closeWith(int from, int to, float seconds, std::function<void()> then);
    bool isClosing() const { return closing_; }

  protected:
    // False when the layout cannot be made. A null sound: the popup opens silently.
    bool openLayout(int layoutSlot, int openTo, const char* sound = kSoundPopupOpen);
    // The backdrop is as dark as most popups' (150) unless told otherwise.
    void setBackdropOpacity(unsigned char opacity);
    // The closing plays the common closing sound unless told another.
    void setCloseSound(const char* sound) { closeSound_ = sound; }
    engine::Node* root() const { return root_; }
    engine::Timeline* timeline() const { return timeline_.get(); }
    template <typename T>
    T* child(std::string_view pathOrName) const {
        return engine::findChild<T>(root_, pathOrName);
    }
    // Gives the widget the tag and sends its touch end to onButton; the widget, or null.
    engine::ui::Widget* wire(engine::ui::Widget* widget, int tag, PressFeel feel = PressFeel::ShrinkAndGrey);
    virtual void onButton(engine::ui::Widget* widget, int tag) = 0;

  private:
    engine::Node* root_ = nullptr;
    engine::RefPtr<engine::Timeline> timeline_;
    bool closing_ = false;
    const char* closeSound_ = kSoundPopupClose;
};
