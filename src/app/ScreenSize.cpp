/*
 * Copies the director's visible size into two static ints, which hold 0 until init() runs and
 * return to 0 on a process reset.
 */
#include "app/ScreenSize.h"

#include "app/ProcessState.h"
#include "engine/Director.h"

int ScreenSize::sw = 0;
int ScreenSize::sh = 0;

namespace {
[[maybe_unused]] const bool registered = ProcessState::registerReset([] {
    ScreenSize::sw = 0;
    ScreenSize::sh = 0;
});
}  // namespace

void ScreenSize::init() {
    const engine::Size visible = engine::Director::instance().getVisibleSize();
    sw = static_cast<int>(visible.width);
    sh = static_cast<int>(visible.height);
}
