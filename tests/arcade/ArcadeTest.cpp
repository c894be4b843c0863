/*
 * Puts a fresh, strictly laid out scene on the director, both at set-up and again after a
 * relaunch.
 */
#include "ArcadeTest.h"

#include "app/Subsystems.h"
#include "engine/LayoutLoader.h"
#include "engine/ui/Text.h"

void ArcadeTest::SetUp() {
    GameTest::SetUp();
    runScene();
}

void ArcadeTest::runScene() {
    installSubsystems();
    engine::LayoutLoader::instance().setStrict(true);
    scene = engine::Scene::create();
    engine::Director::instance().runWithScene(scene);
    stepFrames(1);
}

std::string ArcadeTest::textAt(engine::Node* root, const std::string& path) {
    auto* text = root ? dynamic_cast<engine::ui::Text*>(root->findChild(path)) : nullptr;
    // A null root, a missing child and a child of another type all give "".
    return text ? text->getString() : "";
}

void ArcadeTest::relaunchOnScene() {
    relaunch();
    runScene();
}
