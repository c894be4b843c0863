#pragma once

#include <string>

#include "StoreTest.h"
#include "app/LocalText.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextBMFont.h"
#include "engine/ui/Widget.h"
#include "play/InventoryManager.h"
#include "play/LevelDataManager.h"
#include "store/PassesAndPiggyBank.h"
#include "support/Touch.h"

// The passes and the piggy bank wired as the game wires them, over a running shop scene.
class PassTest : public StoreTest {
  protected:
    void SetUp() override {
        StoreTest::SetUp();
        loadLocalTexts();
        registerPassesAndPiggyBank();
    }

    // Adds the popup to the scene and lets it open.
    template <typename T>
    T* open(T* popup, const std::string& name = "") {
        EXPECT_NE(popup, nullptr);
        if (!popup)
            return nullptr;
        if (name.empty())
            scene_->addChild(popup);
        else
            scene_->addChild(popup, 0, name);
        stepFrames(1);
        return popup;
    }

    // The layout root a popup adds first, from which child paths start.
    static engine::Node* layoutOf(engine::Node* popup) {
        return popup && !popup->getChildren().empty() ? popup->getChildren().front() : nullptr;
    }
    static engine::Node* find(engine::Node* root, const std::string& path) {
        engine::Node* node = root ? root->findChild(path) : nullptr;
        EXPECT_NE(node, nullptr) << path;
        return node;
    }
    static bool shown(engine::Node* root, const std::string& path) {
        engine::Node* node = find(root, path);
        return node && node->isVisible();
    }
    static std::string text(engine::Node* root, const std::string& path) {
        engine::Node* node = find(root, path);
        if (auto* label = dynamic_cast<engine::ui::Text*>(node))
            return label->getString();
        auto* bitmap = dynamic_cast<engine::ui::TextBMFont*>(node);
        return bitmap ? bitmap->getString() : "<missing>";
    }
    static bool enabled(engine::Node* root, const std::string& path) {
        auto* widget = dynamic_cast<engine::ui::Widget*>(find(root, path));
        return widget && widget->isEnabled();
    }
    // The scene's first child of the kind, or null.
    template <typename T>
    T* findLayer() const {
        for (engine::Node* child : scene_->getChildren())
            if (auto* layer = dynamic_cast<T*>(child))
                return layer;
        return nullptr;
    }
    static int count(GameItem item) { return InventoryManager::itemCount(item); }
};
