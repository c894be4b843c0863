#pragma once

#include <string>
#include <vector>

#include "app/LocalText.h"
#include "engine/Director.h"
#include "engine/LayoutLoader.h"
#include "engine/Ref.h"
#include "engine/Scene.h"
#include "engine/ui/Text.h"
#include "seasonal/SeasonalContests.h"
#include "support/GameTest.h"

// The contests registered over a plain running scene, on strict layouts, so a child the code looks
// up must be in its layout file.
class SeasonalTest : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        engine::LayoutLoader::instance().setStrict(true);
        startScene();
    }
    // Texts, the contests and a running scene, as at start-up (again after a relaunch).
    void startScene() {
        loadLocalTexts();
        registerSeasonalContests();
        scene = engine::Scene::create();
        engine::Director::instance().runWithScene(scene.get());
        stepFrames(1);
    }
    void TearDown() override {
        scene = nullptr;
        engine::LayoutLoader::instance().setStrict(false);
        GameTest::TearDown();
    }

    template <typename T>
    T* add(T* node) {
        if (node)
            scene->addChild(node);
        stepFrames(1);
        return node;
    }
    static std::string text(engine::Node* root, const std::string& path) {
        auto* label = engine::findChild<engine::ui::Text>(root, path);
        return label ? label->getString() : "<none>";
    }
    // The text at the path below the first node of that name under root.
    static std::string text(engine::Node* root, const std::string& name, const std::string& path) {
        return text(engine::findChild<engine::Node>(root, name), path);
    }
    static bool shown(engine::Node* root, const std::string& path) {
        engine::Node* node = engine::findChild<engine::Node>(root, path);
        return node && node->isVisible();
    }
    // Drags a finger from the world point by the offset, as a player scrolls.
    static void drag(engine::Vec2 from, engine::Vec2 by);

    engine::RefPtr<engine::Scene> scene;
};
