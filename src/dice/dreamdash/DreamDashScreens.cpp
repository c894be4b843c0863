/*
 * Gives the dream dash screens their names, layout-dependent positions, button wiring and a
 * counting label. The helpers keep no shared state; countUpLabel leaves a scheduled callback on
 * its owner, which removes itself once the target is shown.
 */
#include "dice/dreamdash/DreamDashScreens.h"

#include <memory>

#include "app/LayoutGeometry.h"
#include "app/NameTable.h"
#include "app/PressStyle.h"
#include "app/UiUtilities.h"
#include "engine/ui/Text.h"

namespace dreamdash {
namespace {
constexpr float kCountStep = 0.04f;
constexpr float kTickGap = 0.06f;
}  // namespace

std::string named(int slot) {
    return nameFromTable(slot);
}

std::string numbered(const std::string& prefix, int n) {
    return prefix + std::to_string(n);
}

float wide(float narrow, float wideValue) {
    return isWideLayout() ? wideValue : narrow;
}

float wideShift() {
    return isWideLayout() ? 80.0f : 0.0f;
}

void wireGreyButton(engine::ui::Widget* button, int tag,
                    std::function<void(engine::ui::Widget*, int)> action) {
    // A layout without this button is accepted and simply gets no wiring.
    if (!button)
        return;
    button->setTag(tag);
    button->setTouchEnabled(true);
    button->addTouchEventListener(
        [button, action = std::move(action)](engine::Ref*, engine::ui::TouchEventType type) {
            if (applyPressStyle(button, type, PressFeel::GreyOnly))
                action(button, button->getTag());
        });
}

void countUpLabel(engine::Node* owner, engine::Node* label, int from, int target,
                  std::function<void()> done) {
    struct Count {
        int value;
        float sinceTick;
    };
    // The state is shared because the callback may be copied, and all copies must advance one
    // count. Starting at a full gap makes the first step tick.
    auto count = std::make_shared<Count>(Count{from, kTickGap});
    const std::string key = "dream_dash_count_up";
    owner->schedule(
        [owner, label, target, count, done = std::move(done), key](float dt) {
            const int gap = target - count->value;
            // Counting from 0 to 8 shows 1, 2, 5, 6 and 8. A target below the start is shown at
            // once.
            if (gap >= 7)
                count->value += gap / 6;
            else if (gap >= 3)
                count->value += gap / 2;
            else
                count->value = target;
            count->sinceTick += dt;
            if (count->sinceTick >= kTickGap) {
                count->sinceTick = 0;
                playEffect(kSoundTick);
            }
            if (auto* text = dynamic_cast<engine::ui::Text*>(label))
                text->setString(std::to_string(count->value));
            if (count->value == target) {
                // Unscheduling may destroy this callback with its captures, so `done` is copied to
                // the stack first and called last.
                const std::function<void()> finish = done;
                owner->unschedule(key);
                if (finish)
                    finish();
            }
        },
        kCountStep, key);
}

}  // namespace dreamdash
