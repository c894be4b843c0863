// The desktop host: boots the library the way the device does, drives its frames at 60 a second
// and prints what the game did.
#include <cxxabi.h>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <typeinfo>

#include "HostOptions.h"
#include "Script.h"
#include "app/GameApp.h"
#include "app/NativeCallbacks.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/FileUtils.h"
#include "engine/LayoutLoader.h"
#include "engine/Log.h"
#include "engine/SettingsStore.h"
#include "engine/Tap.h"
#include "platform/DesktopJavaHost.h"

namespace {

std::string typeName(const engine::Node* node) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(typeid(*node).name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? name.get() : typeid(*node).name();
}

// Prints scene changes and the popups that appear on the running scene.
class Reporter {
  public:
    void afterFrame(double time) {
        engine::Scene* scene = engine::Director::instance().getRunningScene();
        if (scene != scene_) {
            scene_ = scene;
            children_.clear();
            if (scene)
                std::printf("[%8.2f] scene %s\n", time, typeName(scene).c_str());
        }
        if (!scene)
            return;
        std::set<const engine::Node*> now;
        for (const engine::Node* child : scene->getChildren()) {
            now.insert(child);
            if (!children_.count(child) && !child->getName().empty())
                std::printf("[%8.2f] shows %s (%s)\n", time, child->getName().c_str(),
                            typeName(child).c_str());
        }
        children_ = std::move(now);
    }

  private:
    const engine::Scene* scene_ = nullptr;
    std::set<const engine::Node*> children_;
};

bool runCommand(const ScriptCommand& command, platform::DesktopJavaHost& java, double time) {
    std::printf("[%8.2f] script %s %s\n", time, command.verb.c_str(), command.argument.c_str());
    if (command.verb == "tap") {
        if (!engine::tapNamedWidget(engine::Director::instance().getRunningScene(), command.argument))
            std::printf("[%8.2f] no widget %s to tap\n", time, command.argument.c_str());
    } else if (command.verb == "key") {
        engine::EventDispatcher::instance().keyReleased(std::atoi(command.argument.c_str()));
    } else if (command.verb == "bought") {
        java.fireItemBought(std::atoi(command.argument.c_str()));
    } else if (command.verb == "video") {
        java.fireVideoWatched();
    } else if (command.verb == "background") {
        gameApp()->enterBackground();
    } else if (command.verb == "foreground") {
        gameApp()->enterForeground();
    } else if (command.verb == "quit") {
        return false;
    }
    return true;
}

bool openSave(const HostOptions& options) {
    std::error_code ec;
    std::filesystem::create_directories(options.dataDir, ec);
    engine::FileUtils::instance().setWritablePath(options.dataDir);
    return engine::SettingsStore::open(options.dataDir + "/settings.db");
}

}  // namespace

int main(int argc, char** argv) {
    auto options = parseHostOptions(argc, argv);
    if (!options) {
        printHostUsage();
        return 2;
    }
    std::optional<Script> script;
    if (!options->script.empty() && !(script = Script::load(options->script)))
        return 2;
    if (!openSave(*options))
        std::fprintf(stderr, "fernhollow: the save could not be opened; playing without one\n");
    engine::FileUtils::instance().setResourceRoot(options->resources);
    // Simulated time: the game's clock moves by exactly one frame a frame.
    engine::Clock::setFixedEpoch(static_cast<double>(std::time(nullptr)));

    platform::DesktopJavaConfig config;
    config.screenKind = options->screenKind;
    config.language = options->language;
    config.completePurchases = options->autoBuy;
    platform::DesktopJavaHost java(config, gameNatives());
    platform::JavaBridge::setHost(&java);

    auto& director = engine::Director::instance();
    auto* view = engine::GLView::create("fernhollow");
    view->setFrameSize(options->screenKind == 1 ? engine::Size(2880, 1440) : engine::Size(2560, 1440));
    director.setOpenGLView(view);
    nativeInit(nullptr);
    if (!gameApp()->boot()) {
        std::fprintf(stderr, "fernhollow: start-up failed\n");
        return 1;
    }

    Reporter reporter;
    const float step = director.getAnimationInterval();
    const long frames = static_cast<long>(options->seconds / step + 0.5);
    long frame = 0;
    for (bool running = true; running && frame < frames; ++frame) {
        const double time = frame * static_cast<double>(step);
        while (running && script)
            if (auto command = script->next(time))
                running = runCommand(*command, java, time);
            else
                break;
        engine::Clock::advance(step);
        director.mainLoop(step);
        reporter.afterFrame(time + step);
        if (options->realtime)
            std::this_thread::sleep_for(std::chrono::duration<float>(step));
    }
    std::printf("ran %ld frames (%.2f s)\n", frame, frame * static_cast<double>(step));
    if (options->verbose)
        for (const std::string& name : engine::LayoutLoader::instance().placeholders())
            std::printf("placeholder layout %s\n", name.c_str());
    director.reset();
    platform::JavaBridge::setHost(nullptr);
    engine::SettingsStore::close();
    return 0;
}
