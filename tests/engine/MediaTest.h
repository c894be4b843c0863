#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Scene.h"
#include "support/GameTest.h"

// A running scene and a resource root of the test's own, where a test writes the side files
// (sheets, particle and skeleton descriptions) it needs.
class MediaTest : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        root_ = tempDir() / "resources";
        std::filesystem::create_directories(root_);
        engine::FileUtils::instance().setResourceRoot(root_.string());
        scene = engine::Scene::create();
        engine::Director::instance().runWithScene(scene);
    }

    void writeResource(const std::string& name, const std::string& text) const {
        const auto path = root_ / name;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }

    engine::Scene* scene = nullptr;

  private:
    std::filesystem::path root_;
};
