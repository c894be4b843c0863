#pragma once

#include <string>

#include "ArcadeTest.h"
#include "app/LocalText.h"
#include "app/NameTable.h"
#include "arcade/magic_pair/LayerMagicPairGame.h"
#include "arcade/magic_pair/LayerMagicPairStart.h"
#include "engine/Timeline.h"

// Magic pair running on the arcade scene, its screens opened as the home scene opens them.
class MagicPairTest : public ArcadeTest {
  protected:
    void SetUp() override {
        ArcadeTest::SetUp();
        loadLocalTexts();
        runActivity(EActivitiesType::MagicPair, 100000);
    }
    LayerMagicPairStart* openStart() {
        auto* start = LayerMagicPairStart::create();
        EXPECT_NE(start, nullptr);
        scene->addChild(start, 0, nameFromTable(LayerMagicPairStart::kNameSlot));
        step(0.5);
        return start;
    }
    LayerMagicPairStart* start() const {
        return dynamic_cast<LayerMagicPairStart*>(scene->getChildByName("LayerMagicPairStart"));
    }
    LayerMagicPairGame* board() const {
        return dynamic_cast<LayerMagicPairGame*>(scene->getChildByName("LayerMagicPairGame"));
    }
    // The first child of the scene of the type.
    template <typename T>
    T* onScene() const {
        for (engine::Node* child : scene->getChildren())
            if (auto* typed = dynamic_cast<T*>(child))
                return typed;
        return nullptr;
    }
    // The timeline a layout runs on the node (its first action without a tag).
    static engine::Timeline* timelineOf(engine::Node* node) {
        return node ? dynamic_cast<engine::Timeline*>(node->getActionByTag(-1)) : nullptr;
    }
    static int frameOf(engine::Node* root, const std::string& name) {
        engine::Timeline* timeline = timelineOf(root ? root->findChild(name) : nullptr);
        return timeline ? timeline->getCurrentFrame() : -1;
    }
};
