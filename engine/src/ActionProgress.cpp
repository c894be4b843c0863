/*
 * Moves a ProgressTarget's percentage linearly over the action's duration; on a target of another
 * type the cast gives null and updates do nothing.
 */
#include "engine/ActionProgress.h"

#include <cmath>

#include "engine/Node.h"

namespace engine {

bool ProgressFromTo::init(float duration, float fromPercent, float toPercent) {
    from_ = fromPercent;
    to_ = toPercent;
    return ActionInterval::init(duration);
}

void ProgressFromTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    progress_ = dynamic_cast<ProgressTarget*>(target);
}

void ProgressFromTo::update(float t) {
    if (target_ && progress_)
        progress_->setPercent(std::lerp(from_, to_, t));
}

void ProgressTo::startWithTarget(Node* target) {
    ProgressFromTo::startWithTarget(target);
    // Read after the base start has set progress_; the starting percentage given to init is
    // overridden.
    if (progress())
        from_ = progress()->getPercent();
}

}  // namespace engine
