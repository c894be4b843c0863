/*
 * Gives HUD tests a running scene over a resource root in the temp directory, where the shipped
 * folders are links and levels are written by the test. SetUp has to run first, because loadLevel
 * writes into a folder that it makes. loadLevel builds the JSON, masks it and loads it as the
 * current level. itemWidget puts a layout on the scene, and tap and textOf then drive and read it
 * by child name.
 */
#include "HudTest.h"

#include <filesystem>
#include <fstream>

#include "app/Masking.h"
#include "app/NameTable.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/LayoutLoader.h"
#include "engine/Scene.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextBMFont.h"
#include "play/LevelDataManager.h"
#include "support/Touch.h"

namespace fs = std::filesystem;

void HudTest::SetUp() {
    GameTest::SetUp();
    auto& files = engine::FileUtils::instance();
    const fs::path packed = files.resourceRoot();
    const fs::path root = tempDir() / "res";
    fs::create_directories(root / "written" / "take");
    // The links keep the shipped files reachable below the new root, while a level the test writes
    // goes to "written" and stays out of the shipped folders.
    for (const char* folder : {"layouts", "take", "inspector"})
        fs::create_directory_symlink(packed / folder, root / folder);
    files.setResourceRoot(root.string());
    files.addSearchPath("written");
    scene = engine::Scene::create();
    engine::Director::instance().runWithScene(scene.get());
    stepFrames(1);
}

void HudTest::TearDown() {
    scene.reset();
    GameTest::TearDown();
}

void HudTest::loadLevel(int level, const std::string& addFiveCosts, const std::string& undoCosts,
                        int deskCount) {
    std::string spare;
    // The first desk is the top-level "desk" and the others go into "spare". With a deskCount of 3
    // the loop adds cards 101 and 102, so no id repeats the 1 of the first desk.
    if (deskCount > 1) {
        spare = R"("spare":{"desks":[)";
        for (int d = 1; d < deskCount; ++d)
            spare += std::string(d > 1 ? "," : "") + R"({"desk":[{"id":)" + std::to_string(100 + d) +
                     R"(,"x":0,"y":0}]})";
        spare += "]},";
    }
    const std::string text =
        R"({"bottomNum":10,"cancelCost":)" + undoCosts + R"(,"bottomCardCost":)" + addFiveCosts +
        R"(,"boosterCost":[],"wildCost":[1500],"continuousRewardCoins":[10],)"
        R"("continuousRewardScores":[100],"bottomCardRewardCoins":[10],)"
        R"("bottomCardRewardScores":[500],"starScores":[1000,2000,3000],"passRate":90,)"
        R"("sendCardPosY":-247,"cardSendInterval":100,"cardFlyInterval":120,"boosterType":[],)" +
        spare + R"("desk":[{"id":1,"x":0,"y":0}]})";
    std::vector<unsigned char> bytes(text.begin(), text.end());
    masking::maskLevel(bytes.data(), bytes.size());
    const fs::path file = tempDir() / "res" / "written" / LevelDataManager::levelFileName(level);
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the bytes. The load below runs while the stream is still in scope and could
    // otherwise find the file short.
    out.close();
    LevelDataManager::setLevel(level);
    ASSERT_TRUE(LevelDataManager::loadLevel(level));
}

engine::Node* HudTest::itemWidget(int layoutSlot, engine::Vec2 position) {
    engine::Node* widget = engine::LayoutLoader::instance().createNode(nameFromTable(layoutSlot));
    EXPECT_NE(widget, nullptr) << nameFromTable(layoutSlot);
    // EXPECT_NE records the failure and goes on, so a null widget has to be turned away before it
    // is used.
    if (!widget)
        return nullptr;
    widget->setPosition(position);
    scene->addChild(widget);
    return widget;
}

void HudTest::tap(engine::Node* root, const std::string& name) {
    // A failed assertion leaves this helper but not the test that called it.
    ASSERT_TRUE(tapWidget(root, name)) << name;
    stepFrames(1);
}

std::string HudTest::textOf(engine::Node* root, const std::string& path) {
    engine::Node* node = root ? root->findChild(path) : nullptr;
    if (auto* text = dynamic_cast<engine::ui::Text*>(node))
        return text->getString();
    if (auto* bitmap = dynamic_cast<engine::ui::TextBMFont*>(node))
        return bitmap->getString();
    // A null root, a missing child and a node of another class all end here, and the path in the
    // result lets a failed comparison name the widget.
    return "<missing " + path + ">";
}
