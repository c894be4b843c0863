#pragma once

#include <string>

#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

// A push button from up to three image names. It is touch-enabled from the start. The title is
// a Text child named "title", made on first use and kept centred. Its size is the one it is
// given (there are no textures to measure).
class Button : public Widget {
  public:
    static constexpr float kDefaultZoomScale = 0.1f;

    static Button* create(const std::string& normal = "", const std::string& pressed = "",
                          const std::string& disabled = "") {
        return createRef<Button>(normal, pressed, disabled);
    }
    using Widget::init;
    bool init(const std::string& normal, const std::string& pressed, const std::string& disabled);

    void loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled);
    const std::string& getNormalImage() const { return normal_; }
    const std::string& getPressedImage() const { return pressed_; }
    const std::string& getDisabledImage() const { return disabled_; }
    // The picture showing now: pressed while highlighted, disabled when not enabled or not bright
    // (each only where given), else normal.
    const std::string& getDisplayedImage() const;

    std::string getTitleText() const;
    void setTitleText(const std::string& text) { getTitleRenderer()->setString(text); }
    float getTitleFontSize() const;
    void setTitleFontSize(float size) { getTitleRenderer()->setFontSize(size); }
    void setTitleFontName(const std::string& name) { getTitleRenderer()->setFontName(name); }
    void setTitleColor(Color3B color) { getTitleRenderer()->setTextColor(color); }
    // The title child, made (centred, empty) when there is none.
    Text* getTitleRenderer();

    // The engine's own press zoom; kept for the game to read, the game scales buttons itself.
    bool isPressedActionEnabled() const { return pressedAction_; }
    void setPressedActionEnabled(bool enabled) { pressedAction_ = enabled; }
    float getZoomScale() const { return zoomScale_; }
    void setZoomScale(float scale) { zoomScale_ = scale; }

    void setContentSize(Size size) override;

  private:
    // Looked up each time: the game may remove the child.
    Text* findTitle() const;
    void centre(Text* title) const;

    std::string normal_, pressed_, disabled_;
    bool pressedAction_ = false;
    float zoomScale_ = kDefaultZoomScale;
};

}  // namespace engine::ui
