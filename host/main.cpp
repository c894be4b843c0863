// The desktop host: boots the library the way the device does and drives its frames.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Scene.h"

namespace {

struct Options {
    double seconds = 10;
    bool realtime = false;
    bool verbose = false;
    std::string resources;
};

bool parse(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        if (arg == "--seconds") {
            const char* v = value();
            if (!v)
                return false;
            options.seconds = std::atof(v);
        } else if (arg == "--resources") {
            const char* v = value();
            if (!v)
                return false;
            options.resources = v;
        } else if (arg == "--realtime") {
            options.realtime = true;
        } else if (arg == "--verbose") {
            options.verbose = true;
        } else {
            std::fprintf(stderr, "fernhollow: unknown argument %s\n", arg.c_str());
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!parse(argc, argv, options)) {
        std::fprintf(stderr, "usage: fernhollow [--seconds N] [--resources DIR] [--realtime] [--verbose]\n");
        return 2;
    }
    engine::FileUtils::instance().setResourceRoot(options.resources);
    auto& director = engine::Director::instance();
    director.setOpenGLView(engine::GLView::create("fernhollow"));
    director.runWithScene(engine::Scene::create());
    const float step = director.getAnimationInterval();
    const long frames = static_cast<long>(options.seconds / step + 0.5);
    for (long i = 0; i < frames; ++i) {
        director.mainLoop(step);
        if (options.realtime)
            std::this_thread::sleep_for(std::chrono::duration<float>(step));
    }
    std::printf("ran %ld frames (%.2f s)\n", frames, options.seconds);
    director.reset();
    return 0;
}
