#pragma once

#include "merge/popups/LayerMergeHelp.h"

// The rules of the boss track in three short texts, in the form of the merge help.
class LayerMergeBossHelp : public LayerMergeHelp {
  public:
    static LayerMergeBossHelp* create() { return engine::createRef<LayerMergeBossHelp>(); }
    bool init() override;
};
