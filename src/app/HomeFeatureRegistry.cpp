/*
 * Keeps one process-wide set of callbacks and runs them when the home scene or the level flow
 * asks. Registering replaces what stood in the same place. Asking tests a callback before calling
 * it, because calling an empty std::function throws, and falls back to false, null or 0.
 */
#include "app/HomeFeatureRegistry.h"

#include <array>
#include <map>

namespace {

constexpr int kVillas = 5;

struct Registrations {
    std::array<HomeFeatureRegistry::AutoPopup, kAutoPopupCount> popups;
    std::map<int, HomeFeatureRegistry::VideoReward> videos;
    HomeFeatureRegistry::MergeHooks merge;
    HomeFeatureRegistry::VillaHooks villa;
};

// Built on first use, so registering also works from the static initialisers of other files.
Registrations& registrations() {
    static Registrations r;
    return r;
}

// A negative value becomes a huge size_t, so one check against kAutoPopupCount rejects both ends
// of the range.
template <typename E>
size_t slot(E value) {
    return static_cast<size_t>(value);
}

engine::Node* make(const std::function<engine::Node*()>& factory) {
    return factory ? factory() : nullptr;
}

}  // namespace

void HomeFeatureRegistry::registerAutoPopup(EAutoPopup popup, AutoPopup hooks) {
    if (slot(popup) < kAutoPopupCount)
        registrations().popups[slot(popup)] = std::move(hooks);
}

bool HomeFeatureRegistry::tryAutoPopup(EAutoPopup popup, engine::Node* home) {
    if (slot(popup) >= kAutoPopupCount)
        return false;
    const AutoPopup& hooks = registrations().popups[slot(popup)];
    // The order matters: show runs only after due has said yes, and its own answer becomes the
    // result.
    return hooks.due && hooks.show && hooks.due() && hooks.show(home);
}

void HomeFeatureRegistry::registerVideoReward(int videoRequestType, VideoReward reward) {
    registrations().videos[videoRequestType] = std::move(reward);
}

bool HomeFeatureRegistry::grantVideoReward(int videoRequestType, engine::Node* home) {
    const auto& videos = registrations().videos;
    const auto it = videos.find(videoRequestType);
    // A type registered with an empty function counts as having no reward.
    if (it == videos.end() || !it->second)
        return false;
    it->second(home);
    return true;
}

void HomeFeatureRegistry::registerMerge(MergeHooks hooks) {
    registrations().merge = std::move(hooks);
}

engine::Node* HomeFeatureRegistry::createMergeEntry() {
    return make(registrations().merge.createHomeEntry);
}

engine::Node* HomeFeatureRegistry::createMergeWinPanel() {
    return make(registrations().merge.createWinPanel);
}

void HomeFeatureRegistry::registerVilla(VillaHooks hooks) {
    registrations().villa = std::move(hooks);
}

engine::Node* HomeFeatureRegistry::createVillaView() {
    return make(registrations().villa.createView);
}

int HomeFeatureRegistry::villaOnDisplay() {
    const auto& onDisplay = registrations().villa.villaOnDisplay;
    const int villa = onDisplay ? onDisplay() : 0;
    // A hook that answers 5 or -1 gives 0, so the result can index five villas.
    return villa >= 0 && villa < kVillas ? villa : 0;
}

void HomeFeatureRegistry::clear() {
    registrations() = Registrations{};
}
