#pragma once

#include <cstdlib>
#include <filesystem>

#include "app/ProcessState.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"

// What the benchmarks share: the packed resources of this build, a frame of 1/60 s, and a quiet
// 1280 x 720 director on them at a fixed clock with every static state reset.
namespace bench {

// $FERN_RESOURCES, else the resource folder beside bench/.
inline std::filesystem::path packedResources() {
    if (const char* env = std::getenv("FERN_RESOURCES"))
        return env;
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "resources";
}

inline void frame() {
    engine::Clock::advance(1.0 / 60);
    engine::Director::instance().mainLoop(1.0f / 60);
}

inline void prepareDirector() {
    engine::Log::setQuiet(true);
    engine::Clock::setFixed(2026, 1, 2, 12, 0, 0);
    ProcessState::resetAll();
    engine::FileUtils::instance().setResourceRoot(packedResources().string());
    auto* view = engine::GLView::create("fernhollow");
    view->setFrameSize({1280, 720});
    engine::Director::instance().setOpenGLView(view);
}

}  // namespace bench
