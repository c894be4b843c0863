/*
 * Starts the game on the home scene and plays its villa through touches, while the villa's
 * progress is written and read directly as settings. A test saves its starting keys first, then
 * calls boot, and from then on reaches the scene and its villa view through home and view, which
 * give null while there is none.
 */
#include "VillaTest.h"

#include "app/GameApp.h"
#include "app/JavaCalls.h"
#include "app/Settings.h"
#include "decorate/villa/GameVillaView.h"
#include "decorate/villa/VillaTables.h"
#include "engine/Director.h"
#include "engine/Tap.h"
#include "engine/ui/Text.h"
#include "flow/SceneHome.h"
#include "play/LevelDataManager.h"

void VillaTest::TearDown() {
    // The hook is static and would otherwise carry over into the next test.
    SceneHome::openDueAutoPopup = nullptr;
    GameTest::TearDown();
}

void VillaTest::boot() {
    LevelDataManager::setLevel(2);
    java.setValue(kValueScreenKind, wide ? 1 : 0);
    nativeInit(nullptr);
    if (!withAutoPopups)
        SceneHome::openDueAutoPopup = nullptr;
    // A failed assertion here leaves only boot; the calling test goes on unless it checks for the
    // failure.
    ASSERT_TRUE(gameApp()->boot());
    ASSERT_TRUE(stepUntil([this] { return home() && home()->isInputOpen(); }));
}

void VillaTest::relaunchHome() {
    relaunch();
    boot();
}

SceneHome* VillaTest::home() const {
    auto& director = engine::Director::instance();
    // A transition counts as no home scene, so boot keeps stepping until it has ended.
    return director.isInTransition() ? nullptr : dynamic_cast<SceneHome*>(director.getRunningScene());
}

GameVillaView* VillaTest::view() const {
    return home() ? dynamic_cast<GameVillaView*>(home()->villa()) : nullptr;
}

bool VillaTest::tap(engine::Node* root, const std::string& path) {
    if (!engine::tapNamedWidget(root, path))
        return false;
    stepFrames(1);
    return true;
}

std::string VillaTest::textAt(engine::Node* root, const std::string& path) {
    auto* text = root ? dynamic_cast<engine::ui::Text*>(root->findChild(path)) : nullptr;
    return text ? text->getString() : "";
}

bool VillaTest::tapMarker() {
    return tap(view(), "villa_root/main_panel/villa_marker/villa_marker");
}

bool VillaTest::tapBuy() {
    return tap(view(), "villa_root/main_panel/villa_panel/villa_buy_button");
}

void VillaTest::setStars(int count) {
    setIntSetting("top_star_num", count);
}

int VillaTest::stars() {
    return getIntSetting("top_star_num", 0);
}

void VillaTest::setPlaced(int villa, int count) {
    setIntSetting("furnitureIndex_" + std::to_string(villa), count);
}

int VillaTest::placed(int villa) {
    return getIntSetting("furnitureIndex_" + std::to_string(villa), 0);
}

// With newest 1, villa 0 gets all its pieces and one collected gift, villa 1 is unlocked but
// empty, and later ones are locked. It overwrites every villa's count, so call setPlaced after it.
void VillaTest::reachVilla(int newest) {
    for (int v = 0; v < villa::kVillas; ++v) {
        setPlaced(v, v < newest ? villa::shape(v).pieces : 0);
        setBoolSetting("unlock_pet_" + std::to_string(v), v <= newest);
        setBoolSetting("complete_pet_" + std::to_string(v), v < newest);
        setIntSetting("villaCollectTimes_" + std::to_string(v), v < newest ? 1 : 0);
    }
    setIntSetting("maxPetIndex", newest);
}
