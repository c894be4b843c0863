#pragma once

#include <string>

#include "engine/Ref.h"
#include "engine/Scene.h"
#include "engine/Timeline.h"

// The small tip the merge stores open over an information button: a text in two lines that shows
// for a few seconds.
class ItemMergeTips : public engine::Node {
  public:
    static ItemMergeTips* create() { return engine::createRef<ItemMergeTips>(); }
    bool init() override;

    // Puts the text in and plays the tip from the start (a new text restarts it).
    void show(const std::string& text);
    const std::string& text() const { return text_; }

  private:
    engine::Node* label_ = nullptr;
    engine::RefPtr<engine::Timeline> timeline_;
    std::string text_;
};
