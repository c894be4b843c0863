#include "app/HomeFeatureRegistry.h"

#include <array>

namespace {

struct Registrations {
    std::array<HomeFeatureRegistry::AutoPopup, kAutoPopupCount> popups;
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

void HomeFeatureRegistry::clear() {
    registrations() = Registrations{};
}
