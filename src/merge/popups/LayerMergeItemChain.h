#pragma once

#include <string>

#include "engine/Ref.h"
#include "engine/Scene.h"
#include "engine/Timeline.h"
#include "engine/ui/Widget.h"
#include "merge/model/MergeItemData.h"

// The chain popup: one merge item's picture, name and level, and a cell per level of its chain,
// discovered levels with their pictures (and what a producer gives), the others locked. The opener
// adds it and then calls showChain; it reads everything then and saves nothing.
class LayerMergeItemChain : public engine::Layer {
  public:
    static constexpr int kLevelCells = 16;
    static constexpr const char* kName = "LayerMergeInfomation";
    static constexpr int kZOrder = 1;

    static LayerMergeItemChain* create() { return engine::createRef<LayerMergeItemChain>(); }
    bool init() override;

    void showChain(MergeItemType kind, int level);
    // Opens the chain of the item on the parent, unless one is open there; the popup, or null.
    static LayerMergeItemChain* open(engine::Node* parent, MergeItemType kind, int level);

    // A chain's display name in the current language, by the season variant.
    static std::string chainName(MergeItemType kind);

  private:
    engine::Node* panel_ = nullptr;
    engine::RefPtr<engine::Timeline> timeline_;
};
