#pragma once

#include <string>
#include <utility>
#include <vector>

#include "app/ActivityScheduler.h"
#include "app/GameClock.h"
#include "app/NameTable.h"
#include "app/Settings.h"
#include "engine/Director.h"
#include "engine/LayoutLoader.h"
#include "panda/maze/LayerPandaMaze.h"
#include "panda/maze/PandaMazeRegistration.h"
#include "panda/maze/PandaMazeState.h"
#include "store/SceneShopBase.h"
#include "support/GameTest.h"
#include "support/Touch.h"

// A scene that dispatches purchases, as the home scene does.
class MazeTestScene : public SceneShopBase {
  public:
    static MazeTestScene* create() { return engine::createRef<MazeTestScene>(); }
};

// The maze on a running scene over strict layouts, with the event running past its tutorial.
class MazeScreenTest : public GameTest {
  protected:
    using S = PandaMazeState;
    static constexpr const char* kKey = "panda_maze_config";

    void SetUp() override {
        GameTest::SetUp();
        engine::LayoutLoader::instance().setStrict(true);
        registerPandaMaze();
        ActivityScheduler::setEndTime(EActivitiesType::PandaMaze, nowSeconds() + 86400);
        S::reset();
        S::setGuideStep(10);
        startScene();
    }
    void TearDown() override {
        engine::LayoutLoader::instance().setStrict(false);
        GameTest::TearDown();
    }
    void startScene() {
        scene = MazeTestScene::create();
        engine::Director::instance().runWithScene(scene.get());
        stepFrames(1);
    }
    // The app stops and starts again on the same save.
    void restart() {
        relaunch();
        auto* view = engine::GLView::create("fernhollow");
        view->setFrameSize({1280, 720});
        view->setDesignResolutionSize(1280, 720, engine::ResolutionPolicy::ExactFit);
        engine::Director::instance().setOpenGLView(view);
        startScene();
    }
    LayerPandaMaze* open() {
        auto* layer = LayerPandaMaze::create();
        scene->addChild(layer, 0, nameFromTable(LayerPandaMaze::kNameSlot));
        step(0.5);
        return layer;
    }
    LayerPandaMaze* maze() const {
        return scene->getChildByName<LayerPandaMaze>(nameFromTable(LayerPandaMaze::kNameSlot));
    }
    engine::Node* popup(const std::string& name) const { return scene->getChildByName(name); }
    engine::Node* popupOfSlot(int slot) const { return scene->getChildByName(nameFromTable(slot)); }
    void tapCell(MazeCell cell) { tapAt(maze()->cellWorldCentre(cell)); }
    bool tapStart() { return tapWidget(maze()->startPage(), "group/lower_group/play_button"); }
    static std::string saved() { return getStringSetting(kKey, ""); }

    // A saved run on layout 1 (plus `layoutSteps` boards) with the panda and the exit where given,
    // cells in the given states, then a restart so that it is read as saved.
    void savedRun(MazeCell panda, MazeCell exit, std::vector<std::pair<MazeCell, int>> cells,
                  std::vector<std::pair<int, int>> slots = {}) {
        S::reset();
        std::vector<int> v = getWholeIntListSetting(kKey, S::kSlots, 2);
        v[1] = 1;
        v[3] = panda.row;
        v[4] = panda.col;
        v[6] = exit.row;
        v[7] = exit.col;
        v[21] = 10;
        for (auto [cell, state] : cells)
            v[static_cast<size_t>(28 + cell.row * 10 + cell.col)] = state;
        for (auto [slot, value] : slots)
            v[static_cast<size_t>(slot)] = value;
        std::string s;
        for (size_t i = 0; i < v.size(); ++i)
            s += (i ? "*" : "") + std::to_string(v[i]);
        setStringSetting(kKey, s);
        restart();
    }

    engine::RefPtr<MazeTestScene> scene;
};
