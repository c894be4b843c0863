/*
 * Runs a reward popup on a timer: onShown() queues a sequence that plays the reveal, turns the
 * light on, then flies the icons off and closes.
 */
#include "app/LayerRewardSmall.h"

#include "app/UiUtilities.h"
#include "engine/Actions.h"

namespace {
constexpr const char* kLayout = "layer_reward_small";
constexpr const char* kSoundReveal = "everyonebl_aa_linker";
constexpr float kRevealAfter = 2.0833333f;
constexpr int kRevealFrom = 200;
constexpr int kRevealTo = 255;
constexpr float kLightAfter = 0.26666668f;
constexpr float kFlyAfter = 2.0f;
}  // namespace

bool LayerRewardSmall::init() {
    return initPopup(kLayout);
}

void LayerRewardSmall::onShown() {
    if (auto* light = child<engine::Node>("light"))
        light->setVisible(false);
    // Counted from showing, the reveal frames start at 2.08 s, the light and sound come at 2.35 s,
    // and the flight and closing at 4.35 s. The call only queues these steps, so the rewards are
    // granted right after it, not at the end.
    runAction(engine::Sequence::create({
        engine::DelayTime::create(kRevealAfter),
        engine::CallFunc::create([this] {
            if (timeline())
                timeline()->gotoFrameAndPlay(kRevealFrom, kRevealTo, false);
        }),
        engine::DelayTime::create(kLightAfter),
        engine::CallFunc::create([this] {
            if (auto* light = child<engine::Node>("light"))
                light->setVisible(true);
            playEffect(kSoundReveal);
        }),
        engine::DelayTime::create(kFlyAfter),
        engine::CallFunc::create([this] {
            flyIconsToTarget();
            close();
        }),
    }));
}
