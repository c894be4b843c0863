#pragma once

#include <string>

#include "engine/ui/Widget.h"

namespace engine::ui {

// A picture by texture or sprite-frame name. There are no textures to measure, so its size is
// the one it is given.
class ImageView : public Widget {
  public:
    static ImageView* create(const std::string& image = "") { return createRef<ImageView>(image); }
    using Widget::init;
    bool init(const std::string& image) {
        image_ = image;
        return true;
    }

    void loadTexture(std::string image) { image_ = std::move(image); }
    const std::string& getTextureFile() const { return image_; }
    bool isScale9Enabled() const { return scale9_; }
    void setScale9Enabled(bool enabled) { scale9_ = enabled; }
    Rect getCapInsets() const { return capInsets_; }
    void setCapInsets(Rect insets) { capInsets_ = insets; }

  private:
    std::string image_;
    bool scale9_ = false;
    Rect capInsets_;
};

}  // namespace engine::ui
