/*
 * Wires the merge game over the shop scene and gives its tests short ways to add a popup, find a
 * layer, and read or tap a node by path. The readers go through at(), which records a failure
 * naming a path that leads nowhere; they then return false or a marker text, so the test can go on
 * to its next check.
 */
#pragma once

#include <string>

#include "app/LocalText.h"
#include "app/NameTable.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "merge/MergeRegistration.h"
#include "merge/model/MergeConfigManager.h"
#include "merge/screen/LayerMergeMain.h"
#include "play/LevelDataManager.h"
#include "store/NodePath.h"
#include "store/StoreTest.h"
#include "support/Touch.h"

// The merge game wired as the game wires it, in a running season, over a shop scene that runs the
// purchase road.
class MergeScreenTest : public StoreTest {
  protected:
    void SetUp() override {
        StoreTest::SetUp();
        loadLocalTexts();
        registerMerge();
        LevelDataManager::setLevel(23);
        LayerMergeMain::secondsLeft();
    }

    template <typename T>
    T* open(T* popup, const std::string& name) {
        // A null popup is recorded as a failure and handed back, so the caller must still be ready
        // for null.
        EXPECT_NE(popup, nullptr);
        if (popup)
            scene_->addChild(popup, 0, name);
        stepFrames(1);
        return popup;
    }
    template <typename T>
    T* findLayer() const {
        // Looks at the scene's direct children only and returns the first of the type; a layer
        // nested deeper is not found.
        for (engine::Node* child : scene_->getChildren())
            if (auto* layer = dynamic_cast<T*>(child))
                return layer;
        return nullptr;
    }
    static engine::Node* at(engine::Node* root, const std::string& path) {
        engine::Node* node = nodeAt(root, path);
        EXPECT_NE(node, nullptr) << path;
        return node;
    }
    // The widget at the path (its first name anywhere below root), tapped through the dispatcher.
    static bool tapAtPath(engine::Node* root, const std::string& path) {
        // Splits at the last slash: "popup/buy_vip_button" finds popup through at() and taps
        // buy_vip_button under it.
        const size_t slash = path.rfind('/');
        return slash == std::string::npos
                   ? tapWidget(root, path)
                   : tapWidget(at(root, path.substr(0, slash)), path.substr(slash + 1));
    }
    static bool shown(engine::Node* root, const std::string& path) {
        engine::Node* node = at(root, path);
        return node && node->isVisible();
    }
    static std::string text(engine::Node* root, const std::string& path) {
        auto* label = dynamic_cast<engine::ui::Text*>(at(root, path));
        return label ? label->getString() : "<missing>";
    }
    static bool enabled(engine::Node* root, const std::string& path) {
        auto* widget = dynamic_cast<engine::ui::Widget*>(at(root, path));
        // A node that exists but is no widget also reads as disabled, with no failure recorded.
        return widget && widget->isEnabled();
    }
    static int slot(EMergeConfig s) { return MergeConfigManager::get(s); }
};
