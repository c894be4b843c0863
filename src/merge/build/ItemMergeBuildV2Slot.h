#pragma once

#include <string>

#include "engine/Node.h"
#include "engine/Timeline.h"

class LayerMergeBuildV2;
struct MergeBuildItem;
struct MergeBuildUpgrageItem;

// The build slot over an unbuilt piece of the island map: the piece's items with the player's
// holdings, and a build button that opens once they are all held. Tapping the slot opens its panel.
class ItemMergeBuildV2Slot : public engine::Node {
  public:
    static constexpr int kNoneShown = -1;
    // The slot whose panel is open.
    static int currentShowId;

    static ItemMergeBuildV2Slot* create(LayerMergeBuildV2* screen, int index) {
        return engine::createRef<ItemMergeBuildV2Slot>(screen, index);
    }
    using engine::Node::init;
    bool init(LayerMergeBuildV2* screen, int index);
    ~ItemMergeBuildV2Slot() override;

    void setBuildItem(MergeBuildItem* item, int stage);
    void setUpgradeItem(MergeBuildUpgrageItem* item, int stage);
    MergeBuildItem* buildItem() const { return build_; }
    MergeBuildUpgrageItem* upgradeItem() const { return upgrade_; }
    int stage() const { return stage_; }
    int index() const { return index_; }
    void refresh();
    // The picture of a piece of the map.
    static std::string piecePicture(int stage, const std::string& name);

  private:
    void onButton(int tag);
    void onCurrentChange();
    bool refreshBuild();
    bool refreshUpgrade();
    void showButtonState(bool enabled);

    LayerMergeBuildV2* screen_ = nullptr;
    engine::Node* root_ = nullptr;
    engine::Timeline* timeline_ = nullptr;
    MergeBuildItem* build_ = nullptr;
    MergeBuildUpgrageItem* upgrade_ = nullptr;
    int stage_ = 0;
    int index_ = 0;
};
