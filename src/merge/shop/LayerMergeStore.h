#pragma once

#include "merge/shop/MergeStorePopup.h"

// The merge store of season variant 1: besides the chest and the two packs it sells three ruby packs.
class LayerMergeStore : public MergeStorePopup {
  public:
    static LayerMergeStore* create() { return engine::createRef<LayerMergeStore>(); }
    bool init() override;

    static int secondsLeft() { return discountSecondsLeft(); }
};
