#pragma once

#include <string>

#include "engine/TextMetric.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

// Text in a bitmap font, measured by the text metric at text_metric::kBitmapFontSize.
class TextBMFont : public Widget {
  public:
    static TextBMFont* create() { return createRef<TextBMFont>(std::string(), std::string()); }
    static TextBMFont* create(const std::string& text, const std::string& fntFile) {
        return createRef<TextBMFont>(text, fntFile);
    }
    using Widget::init;
    bool init(const std::string& text, const std::string& fntFile);

    const std::string& getString() const { return text_; }
    void setString(std::string text);
    const std::string& getFntFile() const { return fntFile_; }
    void setFntFile(std::string file) { fntFile_ = std::move(file); }

    // The size follows the text (see Text).
    void setContentSize(Size) override {}

  private:
    void updateSize() { Widget::setContentSize(text_metric::measure(text_, text_metric::kBitmapFontSize)); }

    std::string text_;
    std::string fntFile_;
};

}  // namespace engine::ui
