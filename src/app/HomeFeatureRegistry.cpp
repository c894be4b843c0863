#include "app/HomeFeatureRegistry.h"

#include <array>
#include <map>
#include <vector>

namespace {

struct Registrations {
    std::array<HomeFeatureRegistry::BindItem, kHomeItemCount> items;
    std::array<HomeFeatureRegistry::AutoPopup, kAutoPopupCount> popups;
    std::vector<HomeFeatureRegistry::LevelWonListener> levelWon;
    std::map<int, HomeFeatureRegistry::VideoReward> videoRewards;
};

Registrations& registrations() {
    static Registrations r;
    return r;
}

template <typename E>
size_t slot(E value) {
    return static_cast<size_t>(value);
}

}  // namespace

void HomeFeatureRegistry::registerItem(EHomeItem item, BindItem bind) {
    if (slot(item) < kHomeItemCount)
        registrations().items[slot(item)] = std::move(bind);
}

engine::Node* HomeFeatureRegistry::bindItem(EHomeItem item, engine::Node* widget, engine::Node* owner) {
    if (slot(item) >= kHomeItemCount || !widget)
        return nullptr;
    const BindItem& bind = registrations().items[slot(item)];
    return bind ? bind(widget, owner) : nullptr;
}

void HomeFeatureRegistry::registerAutoPopup(EAutoPopup popup, AutoPopup hooks) {
    if (slot(popup) < kAutoPopupCount)
        registrations().popups[slot(popup)] = std::move(hooks);
}

bool HomeFeatureRegistry::tryAutoPopup(EAutoPopup popup, engine::Node* home) {
    if (slot(popup) >= kAutoPopupCount)
        return false;
    const AutoPopup& hooks = registrations().popups[slot(popup)];
    if (!hooks.due || !hooks.show || !hooks.due())
        return false;
    hooks.show(home);
    return true;
}

void HomeFeatureRegistry::addLevelWonListener(LevelWonListener listener) {
    if (listener)
        registrations().levelWon.push_back(std::move(listener));
}

void HomeFeatureRegistry::notifyLevelWon(int level) {
    for (const auto& listener : registrations().levelWon)
        listener(level);
}

void HomeFeatureRegistry::registerVideoReward(int videoRequestType, VideoReward reward) {
    registrations().videoRewards[videoRequestType] = std::move(reward);
}

bool HomeFeatureRegistry::handleVideoReward(int videoRequestType, engine::Node* home) {
    auto& rewards = registrations().videoRewards;
    auto it = rewards.find(videoRequestType);
    if (it == rewards.end() || !it->second)
        return false;
    it->second(home);
    return true;
}

void HomeFeatureRegistry::clear() {
    registrations() = Registrations{};
}
