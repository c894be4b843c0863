/*
 * Paints what LivesManager reports and repaints it once a second from a scheduled callback, so the
 * countdown moves without any event. Both buttons end in close(); the refill button first puts the
 * refill popup on the same parent. The name given to that child is also what prevents a second
 * one.
 */
#include "app/LayerLives.h"

#include <algorithm>
#include <string>

#include "app/GameClock.h"
#include "app/LabelText.h"
#include "app/LayerLivesRefill.h"
#include "app/LivesManager.h"
#include "app/UiUtilities.h"
#include "engine/ui/Text.h"

namespace {
constexpr const char* kLayout = "layer_lives";
constexpr int kTextFull = 9;
constexpr float kInfinityTurn = 90;  // an 8 on its side
}  // namespace

bool LayerLives::init() {
    if (!initPopup(kLayout))
        return false;
    wireButton("btn_close", kClose);
    wireButton("btn_refill", kRefill);
    refreshDisplay();
    schedule([this](float) { refreshDisplay(); }, 1.0f, "refresh");
    return true;
}

void LayerLives::refreshDisplay() {
    auto* count = child<engine::ui::Text>("count");
    auto* time = child<engine::ui::Text>("time");
    const bool unlimited = LivesManager::isUnlimited();
    const int lives = LivesManager::getLives();
    if (count) {
        // The rotation is written in both cases, so the digits stand upright again when unlimited
        // time runs out.
        count->setString(unlimited ? "8" : std::to_string(lives));
        count->setRotation(unlimited ? kInfinityTurn : 0);
    }
    // Unlimited time is tested first, so it hides both the full text and the countdown; a negative
    // wait shows as 0.
    if (unlimited)
        setLabelText(time, formatClockShort(LivesManager::unlimitedSecondsLeft()));
    else if (lives >= LivesManager::kMaxLives)
        setLabelTextById(time, kTextFull);
    else
        setLabelText(time, formatClockShort(std::max(LivesManager::secondsToNextLife(), 0)));
    if (auto* refill = child<engine::ui::Button>("btn_refill"))
        refill->setVisible(!unlimited && LivesManager::getLives() < LivesManager::kMaxLives);
}

void LayerLives::onButton(int action) {
    if (action == kRefill && getParent() && !getParent()->getChildByName("LayerLivesRefill")) {
        playEffect(kSoundButton);
        if (auto* refill = LayerLivesRefill::create())
            getParent()->addChild(refill, getLocalZOrder(), "LayerLivesRefill");
    }
    close();
}
