#pragma once

#include "merge/shop/MergeStorePopup.h"

// The merge store of season variant 0: the chest, two packs and the discount pack.
class LayerMergeStoreDiscount : public MergeStorePopup {
  public:
    static LayerMergeStoreDiscount* create() { return engine::createRef<LayerMergeStoreDiscount>(); }
    bool init() override;

    static int secondsLeft() { return discountSecondsLeft(); }
};
