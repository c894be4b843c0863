/*
 * Shows the race on the home scene by adding a place label and a car effect to the common event
 * icon. init() hands the base its layout, time source and tap action, then looks up the two extra
 * nodes, which may be missing and are checked before use. The place is read from LayerCarRace at
 * each refresh.
 */
#include "seasonal/car_race/ItemCarRaceIcon.h"

#include <string>

#include "app/NameTable.h"
#include "app/UiUtilities.h"
#include "engine/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "flow/SceneHome.h"
#include "seasonal/car_race/LayerCarRace.h"

namespace {
constexpr int kLayoutSlot = 4488;
constexpr int kEffectSlot = 4492;
constexpr int kPlaceSlot = 4493;
constexpr float kEffectDelay = 0.7f;
constexpr float kParticleDelay = 1.0f / 3;
constexpr int kEffectFrom = 1;
constexpr int kEffectTo = 21;
constexpr const char* kEffectSound = "car_race_add";
}  // namespace

bool ItemCarRaceIcon::init() {
    if (!EventEntryIcon::init({kLayoutSlot, false, [] { return LayerCarRace::secondsLeft(); }, nullptr,
                               [] {
                                   playEffect(kSoundButton);
                                   SceneHome::openLayer(ELayers::CarRace);
                               },
                               "ItemCarRaceIcon"}))
        return false;
    // The particles stay hidden until playCarEffect() shows them.
    effect_ = engine::findChild<engine::ParticleSystem>(button(), nameFromTable(kEffectSlot));
    if (effect_)
        effect_->setVisible(false);
    place_ = engine::findChild<engine::ui::Text>(button(), nameFromTable(kPlaceSlot) + "/Text");
    refreshDisplay();
    return true;
}

void ItemCarRaceIcon::refreshDisplay() {
    EventEntryIcon::refreshDisplay();
    if (!place_)
        return;
    // playerPlace() also gives 0 before the first move, so the position decides whether there is a
    // place to show. Place 2 after a move reads "3"; without a move the value is 0 and the label's
    // parent is hidden.
    const int place = LayerCarRace::playerPosition() >= 1 ? LayerCarRace::playerPlace() + 1 : 0;
    if (place_->getParent())
        place_->getParent()->setVisible(place > 0);
    place_->setString(std::to_string(place));
}

void ItemCarRaceIcon::playCarEffect() {
    // Two nested waits: the car frames start after 0.7 s, the particles and sound a third of a
    // second later, about 1.03 s after the call.
    callAfterDelay(
        this,
        [this] {
            if (timeline())
                timeline()->gotoFrameAndPlay(kEffectFrom, kEffectTo, false);
            callAfterDelay(
                this,
                [this] {
                    if (!effect_)
                        return;
                    effect_->setVisible(true);
                    effect_->resetSystem();
                    playEffect(kEffectSound);
                },
                kParticleDelay);
        },
        kEffectDelay);
}
