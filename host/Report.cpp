#include "Report.h"

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>

#include "app/FramedPopup.h"
#include "app/LayerMessageBox.h"
#include "app/LayerPopup.h"
#include "app/LivesManager.h"
#include "engine/Audio.h"
#include "engine/Director.h"
#include "engine/NotificationCenter.h"
#include "play/CoinWallet.h"
#include "play/LevelDataManager.h"

bool isDialog(const engine::Node* node) {
    return dynamic_cast<const LayerMessageBox*>(node) || dynamic_cast<const LayerPopup*>(node) ||
           dynamic_cast<const FramedPopup*>(node);
}

std::string typeName(const engine::Node* node, bool* engineClass) {
    // Demangled once a class: the report and the players ask every frame.
    static std::unordered_map<std::type_index, std::pair<std::string, bool>> known;
    const std::type_index type(typeid(*node));
    auto it = known.find(type);
    if (it == known.end()) {
        const char* mangled = type.name();
        int status = 0;
        std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                    std::free);
        const std::string text = status == 0 && name ? name.get() : mangled;
        const bool ofEngine = text.rfind("engine::", 0) == 0;
        // A class local to its source reads as its own name.
        const bool local = text.rfind("(anonymous namespace)::", 0) == 0;
        it = known
                 .emplace(type,
                          std::pair(ofEngine || local ? text.substr(text.rfind("::") + 2) : text, ofEngine))
                 .first;
    }
    if (engineClass)
        *engineClass = it->second.second;
    return it->second.first;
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
    changed_ = false;
    if (scene)
        collectPopups(scene, 0, now);
    const unsigned long long serial = scene ? scene->serial() : 0;
    if (serial != scene_) {
        // What a scene builds for itself is not a popup; a dialog it opens at once is.
        scene_ = serial;
        changed_ = true;
        shown_.clear();
        for (const auto& entry : now)
            if (!isDialog(entry.second))
                shown_.insert(entry.first);
        if (scene)
            line("scene", opened_.emplace_back(typeName(scene)));
    }
    std::set<unsigned long long> serials;
    for (const auto& [id, popup] : now) {
        serials.insert(id);
        if (!shown_.count(id))
            line("popup", opened_.emplace_back(typeName(popup)));
    }
    changed_ = changed_ || serials != shown_;
    shown_ = std::move(serials);
}

// Popups are the game's layers and dialog forms on the scene or a few levels down (dialogs open over
// the level's root and HUD); the engine's colour layers under them are backdrops.
void Report::collectPopups(const engine::Node* parent, int depth, Popups& out) const {
    constexpr int kDepth = 3;
    for (const engine::Node* child : parent->getChildren()) {
        bool engineClass = false;
        if ((typeName(child, &engineClass).rfind("Layer", 0) == 0 && !engineClass) || isDialog(child))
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
