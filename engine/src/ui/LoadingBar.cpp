/*
 * Keeps a bar's texture name and its percentage, held within 0 to 100 with NaN taken as 0.
 */
#include "engine/ui/LoadingBar.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

bool LoadingBar::init(const std::string& texture, float percent) {
    texture_ = texture;
    setPercent(percent);
    return true;
}

void LoadingBar::setPercent(float percent) {
    percent_ = std::isnan(percent) ? 0 : std::clamp(percent, 0.0f, 100.0f);
}

}  // namespace engine::ui
