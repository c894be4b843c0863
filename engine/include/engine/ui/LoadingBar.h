#pragma once

#include <string>

#include "engine/ActionProgress.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

// A bar filled to a percentage, from the left or from the right; progress actions drive it.
class LoadingBar : public Widget, public ProgressTarget {
  public:
    enum class Direction { Left, Right };

    static LoadingBar* create(const std::string& texture = "", float percent = 0) {
        return createRef<LoadingBar>(texture, percent);
    }
    using Widget::init;
    bool init(const std::string& texture, float percent);

    float getPercent() const override { return percent_; }
    // Clamped to 0..100; a value that is not a number counts as 0.
    void setPercent(float percent) override;
    Direction getDirection() const { return direction_; }
    void setDirection(Direction direction) { direction_ = direction; }
    const std::string& getTextureFile() const { return texture_; }
    void loadTexture(std::string texture) { texture_ = std::move(texture); }

  private:
    std::string texture_;
    float percent_ = 0;
    Direction direction_ = Direction::Left;
};

}  // namespace engine::ui
