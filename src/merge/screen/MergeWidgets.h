#pragma once

#include <string>

#include "engine/Node.h"
#include "engine/Timeline.h"
#include "play/HudItem.h"

class LayerMergeBoard;
class NodeMergeItem;
namespace engine::ui {
class LoadingBar;
class Text;
}  // namespace engine::ui

// The small widgets of the merge screen, each bound to a node of the screen's layout.

// The rubies the player owns (season variant 1); the counter only greys when pressed.
class ItemMergeRuby : public HudItem {
  public:
    static ItemMergeRuby* create() { return engine::createRef<ItemMergeRuby>(); }
    void bindNode(engine::Node* node, engine::Node* parent);
    void refreshDisplay() override;

  private:
    void onTouch(engine::ui::Widget* button, engine::ui::TouchEventType type) override;
    engine::ui::Text* label_ = nullptr;
};

// The ruby market's button (season variant 1).
class ItemMergeButtonRubyMarket : public HudItem {
  public:
    static ItemMergeButtonRubyMarket* create() { return engine::createRef<ItemMergeButtonRubyMarket>(); }
    void bindNode(engine::Node* node, engine::Node* parent);

  private:
    void onTouch(engine::ui::Widget* button, engine::ui::TouchEventType type) override;
};

// Shown while more items wait for the board than it has free cells: the picture of the next one
// that does not fit. It moves the build icon aside while it shows.
class MergBuildPlateToAddItem : public HudItem {
  public:
    static MergBuildPlateToAddItem* create() { return engine::createRef<MergBuildPlateToAddItem>(); }
    void bindNode(engine::Node* node, engine::Node* parent, engine::Node* buildIcon, LayerMergeBoard* board);
    void refreshDisplay() override;

  private:
    void onTouch(engine::ui::Widget* button, engine::ui::TouchEventType type) override;
    engine::Node* buildIcon_ = nullptr;
    engine::Node* picture_ = nullptr;
    LayerMergeBoard* board_ = nullptr;
};

// The tips bubble of the merge screen; anything may show a short message in it.
class ItemMergeShowTips : public HudItem {
  public:
    static ItemMergeShowTips* create() { return engine::createRef<ItemMergeShowTips>(); }
    // The text the bubble shows next.
    static std::string contentString;
    // Shows the text in the bound bubble, if one is bound ("show_tips").
    static void show(const std::string& text);
    void bindNode(engine::Node* node, engine::Node* parent);

  private:
    engine::Node* label_ = nullptr;
};

// The tips cell the merge stores put over their information buttons.
class ItemMergeTips : public engine::Node {
  public:
    static ItemMergeTips* create() { return engine::createRef<ItemMergeTips>(); }
    bool init() override;
    void show(const std::string& text);
    const std::string& text() const { return text_; }

  private:
    engine::RefPtr<engine::Timeline> timeline_;
    engine::Node* label_ = nullptr;
    std::string text_;
};

// An item's put-in progress, shown on the item until every ingredient is in.
class ItemMergePutIn : public engine::Node {
  public:
    static ItemMergePutIn* create() { return engine::createRef<ItemMergePutIn>(); }
    bool init() override;
    void setItemNode(NodeMergeItem* item);
    void refresh();
    int lastPercent() const { return lastPercent_; }

  private:
    engine::RefPtr<engine::Timeline> timeline_;
    engine::ui::LoadingBar* bar_ = nullptr;
    NodeMergeItem* item_ = nullptr;
    int lastPercent_ = -1;
};
