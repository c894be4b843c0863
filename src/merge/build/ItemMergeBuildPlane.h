#pragma once

#include "engine/Node.h"
#include "engine/Timeline.h"

class LayerMergeBuildV2;
namespace engine::ui {
class ProgressTimer;
}

// The plane over a built upgrade piece: a tap pays plane points (100 the first time, then 10 each
// time it has cooled down for 4 hours); a ring shows the cooling.
class ItemMergeBuildPlane : public engine::Node {
  public:
    static constexpr const char* kName = "ItemMergeBuildPlane";

    static ItemMergeBuildPlane* create(LayerMergeBuildV2* screen, int stage, int index) {
        return engine::createRef<ItemMergeBuildPlane>(screen, stage, index);
    }
    using engine::Node::init;
    bool init(LayerMergeBuildV2* screen, int stage, int index);
    ~ItemMergeBuildPlane() override;

    void refresh();
    int stage() const { return stage_; }
    int index() const { return index_; }

  private:
    void tap();
    void showChanged();
    void loopWhenIdle();

    LayerMergeBuildV2* screen_ = nullptr;
    engine::Node* root_ = nullptr;
    engine::Timeline* timeline_ = nullptr;
    engine::ui::ProgressTimer* ring_ = nullptr;
    int stage_ = 0;
    int index_ = 0;
};
