#pragma once

#include "events/EventEntryIcon.h"

// The merge game's entry button on the home scene, named "ItemMergeEntry": the season's time left
// (whole days while more than one is left) and a tap that opens the merge screen over the home scene.
class ItemMergeEntry : public EventEntryIcon {
  public:
    static ItemMergeEntry* create();
    bool init() override;
    void refreshDisplay() override;

  private:
    engine::ui::Text* countdown_ = nullptr;
};
