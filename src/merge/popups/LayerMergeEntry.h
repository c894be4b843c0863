#pragma once

#include "app/FramedPopup.h"

// The season's intro, shown once per season among the home scene's automatic popups; its main
// button takes the player into the merge game.
class LayerMergeEntry : public FramedPopup {
  public:
    static constexpr const char* kMergeScreenName = "SceneMerge";

    static LayerMergeEntry* create() { return engine::createRef<LayerMergeEntry>(); }
    bool init() override;

  private:
    void onButton(engine::ui::Widget* widget, int tag) override;
    // The intro's buttons act on release and have no pressed look.
    void wirePlain(engine::ui::Widget* widget, int tag);
};
