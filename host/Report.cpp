#include "Report.h"

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "app/LivesManager.h"
#include "engine/Audio.h"
#include "engine/Director.h"
#include "engine/NotificationCenter.h"
#include "play/CoinWallet.h"
#include "play/LevelDataManager.h"

std::string typeName(const engine::Node* node, bool* engineClass) {
    const char* mangled = typeid(*node).name();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                std::free);
    std::string text = status == 0 && name ? name.get() : mangled;
    const bool ofEngine = text.rfind("engine::", 0) == 0;
    if (engineClass)
        *engineClass = ofEngine;
    return ofEngine ? text.substr(text.rfind("::") + 2) : text;
}

void Report::line(const std::string& kind, const std::string& details) const {
    std::printf("%.3f %s %s\n", time_, kind.c_str(), details.c_str());
}

void Report::afterFrame() {
    reportScene();
    reportValues();
    reportSounds();
    reportNotifications();
}

void Report::reportScene() {
    const engine::Scene* scene = engine::Director::instance().getRunningScene();
    Popups now;
    opened_.clear();
    if (scene)
        collectPopups(scene, 0, now);
    const unsigned long long serial = scene ? scene->serial() : 0;
    if (serial != scene_) {
        // What a scene builds for itself is not a popup.
        scene_ = serial;
        shown_.clear();
        for (const auto& entry : now)
            shown_.insert(entry.first);
        if (scene)
            line("scene", opened_.emplace_back(typeName(scene)));
        return;
    }
    std::set<unsigned long long> serials;
    for (const auto& [id, popup] : now) {
        serials.insert(id);
        if (!shown_.count(id))
            line("popup", opened_.emplace_back(typeName(popup)));
    }
    shown_ = std::move(serials);
}

// Popups are the game's layers on the scene or a few levels down (dialogs open over the level's root
// and HUD); the engine's colour layers under them are backdrops.
void Report::collectPopups(const engine::Node* parent, int depth, Popups& out) const {
    constexpr int kDepth = 3;
    for (const engine::Node* child : parent->getChildren()) {
        bool engineClass = false;
        if (typeName(child, &engineClass).rfind("Layer", 0) == 0 && !engineClass)
            out.emplace(child->serial(), child);
        if (depth + 1 < kDepth)
            collectPopups(child, depth + 1, out);
    }
}

void Report::reportValues() {
    reportChange("coins", coins_, CoinWallet::coins());
    reportChange("lives", lives_, LivesManager::getLives());
    reportChange("level", level_, LevelDataManager::level());
}

// The first frame's value is where the run starts, not a change.
void Report::reportChange(const char* kind, std::optional<int>& last, int now) {
    if (last && *last != now)
        line(kind, std::to_string(*last) + " -> " + std::to_string(now));
    last = now;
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
