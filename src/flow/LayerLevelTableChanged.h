#pragma once

#include "app/LayerPopup.h"

// Tells the player that the level table changed. Its confirm button posts "table_level_changed"
// for whoever answers it; its close button (tag 1) closes it.
class LayerLevelTableChanged : public LayerPopup {
  public:
    static constexpr const char* kLayout = "level_table_changed.csb";

    static LayerLevelTableChanged* create() { return engine::createRef<LayerLevelTableChanged>(); }
    bool init() override;

  private:
    void onButton(int tag) override;
};
