#pragma once

#include "play/HudItem.h"

namespace engine::ui {
class TextBMFont;
}

// The desk-key counter of a level with several desks: how many keys are still to collect on the
// current desk, or the plain frame on the last desk. Shown only while the level has more than one
// desk.
class ItemDeskKeys : public HudItem {
  public:
    static ItemDeskKeys* create() { return engine::createRef<ItemDeskKeys>(); }

    // The holder (slot 507) with the frame (798), the key picture (799) and the bitmap label (194).
    void bindWidget(engine::Node* widget, engine::Node* parent);
    void refreshDisplay() override;
    // Keeps the count and shows "x<n>".
    void setKeyCount(int count);
    // true: the key picture and its label; false (the last desk): the frame alone.
    void showKeys(bool keysLeft);
    // Where collected keys fly: the key picture, in world space.
    engine::Vec2 keyTargetPosition() const;
    int keyCount() const { return keys_; }

  private:
    engine::Node* frame_ = nullptr;
    engine::Node* picture_ = nullptr;
    engine::ui::TextBMFont* label_ = nullptr;
    int keys_ = 0;
};
