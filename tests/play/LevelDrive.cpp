/*
 * Turns raw bytes into a dealt level in one call. Each call truncates the same level file and puts
 * a fresh scene in place of a running one, so calls can follow one another. A refused file returns
 * before the scene changes.
 */
#include "LevelDrive.h"

#include <fstream>
#include <vector>

#include "app/Masking.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "play/LayerGameRoot.h"
#include "play/LevelDataManager.h"

bool dealPlainLevel(const std::uint8_t* data, std::size_t size, const std::filesystem::path& folder,
                    double seconds) {
    constexpr int kLevel = 1;
    std::vector<unsigned char> bytes(data, data + size);
    masking::maskLevel(bytes.data(), bytes.size());
    const auto file = folder / LevelDataManager::levelFileName(kLevel);
    std::filesystem::create_directories(file.parent_path());
    // The stream is a temporary, so it is closed at the end of this statement, before the loader
    // reads the file.
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    LevelDataManager::setLevel(kLevel);
    if (!LevelDataManager::loadLevel(kLevel))
        return false;
    auto& director = engine::Director::instance();
    engine::Scene* scene = engine::Scene::create();
    if (director.getRunningScene())
        director.replaceScene(scene);
    else
        director.runWithScene(scene);
    if (LayerGameRoot* root = LayerGameRoot::create())
        scene->addChild(root);
    constexpr float kFrame = 1.0f / 60;
    // Half a second makes 30 frames, a started frame counts as a whole one, and zero seconds step
    // none.
    for (int frame = 0; frame < seconds * 60; ++frame)
        director.mainLoop(kFrame);
    return true;
}
