#pragma once

#include <string>

#include "engine/ui/Widget.h"

namespace engine::ui {

// A panel: a widget that holds others, with an optional background and clipping. Its layout
// type is kept for the game to read; children stay where they are put.
class Layout : public Widget {
  public:
    enum class Type { Absolute, Vertical, Horizontal, Relative };
    enum class BackGroundColorType { None, Solid, Gradient };

    // A panel (and so a scroll, list or page view) is a frame for its children, placed by its
    // bottom left like a plain node.
    Layout() { setAnchorPoint({}); }
    static Layout* create() { return createRef<Layout>(); }

    Type getLayoutType() const { return type_; }
    void setLayoutType(Type type) { type_ = type; }
    BackGroundColorType getBackGroundColorType() const { return colorType_; }
    void setBackGroundColorType(BackGroundColorType type) { colorType_ = type; }
    Color3B getBackGroundColor() const { return backColor_; }
    void setBackGroundColor(Color3B color) { backColor_ = color; }
    unsigned char getBackGroundColorOpacity() const { return backOpacity_; }
    void setBackGroundColorOpacity(unsigned char opacity) { backOpacity_ = opacity; }
    const std::string& getBackGroundImage() const { return backImage_; }
    void setBackGroundImage(std::string image) { backImage_ = std::move(image); }
    bool isClippingEnabled() const { return clipping_; }
    void setClippingEnabled(bool clipping) { clipping_ = clipping; }
    bool isClippingChildren() const override { return clipping_; }

  private:
    Type type_ = Type::Absolute;
    BackGroundColorType colorType_ = BackGroundColorType::None;
    Color3B backColor_;
    unsigned char backOpacity_ = 255;
    std::string backImage_;
    bool clipping_ = false;
};

}  // namespace engine::ui
