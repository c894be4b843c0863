#include "Report.h"

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/Audio.h"
#include "engine/Director.h"
#include "engine/NotificationCenter.h"

std::string typeName(const engine::Node* node) {
    const char* mangled = typeid(*node).name();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                std::free);
    std::string text = status == 0 && name ? name.get() : mangled;
    if (text.rfind("engine::", 0) == 0)
        text = text.substr(8);
    return text;
}

void Report::line(const std::string& kind, const std::string& details) const {
    std::printf("%.3f %s %s\n", time_, kind.c_str(), details.c_str());
}

void Report::afterFrame() {
    reportScene();
    reportSounds();
    reportNotifications();
}

void Report::reportScene() {
    const engine::Scene* scene = engine::Director::instance().getRunningScene();
    if (scene != scene_) {
        scene_ = scene;
        children_.clear();
        if (scene)
            line("scene", typeName(scene));
    }
    if (!scene)
        return;
    std::set<const engine::Node*> now;
    for (const engine::Node* child : scene->getChildren()) {
        now.insert(child);
        if (!children_.count(child) && !child->getName().empty())
            line("popup", child->getName());
    }
    children_ = std::move(now);
}

void Report::reportSounds() {
    auto& audio = engine::Audio::instance();
    if (verbose_)
        for (const auto& r : audio.record())
            if (r.kind == engine::AudioRecord::Kind::PlayEffect)
                line("sound", r.file);
    audio.clearRecord();
}

void Report::reportNotifications() {
    auto& center = engine::NotificationCenter::instance();
    if (verbose_)
        for (const std::string& name : center.posted())
            line("notify", name);
    center.clearPosted();
}
