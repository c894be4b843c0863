#pragma once

#include <cstddef>
#include <vector>

#include "engine/ui/ScrollView.h"

namespace engine::ui {

// A scroll view that lines its items up in order: from the top down when vertical, from the
// left when horizontal, with the items margin between them, and grows its container to hold
// them. Items are the container's children; children added to the list otherwise join the end.
// The line is laid out again on every change of items, size, margin, gravity or direction, and
// on doLayout (for items resized since).
class ListView : public ScrollView {
  public:
    // Across the line: Left/Right/CenterHorizontal for a vertical list, Top/Bottom/CenterVertical
    // for a horizontal one; any other value centres.
    enum class Gravity { Left, Right, CenterHorizontal, Top, Bottom, CenterVertical };

    static ListView* create() { return createRef<ListView>(); }

    void pushBackCustomItem(Node* item);
    // At the index, or at the end when the index is past it. An item that has a parent is refused.
    void insertCustomItem(Node* item, size_t index);
    void removeItem(size_t index);
    void removeLastItem();
    void removeAllItems();
    // Null past the end.
    Node* getItem(size_t index) const;
    std::vector<Node*> getItems() const;
    // -1 when it is not an item.
    long getIndex(const Node* item) const;

    float getItemsMargin() const { return margin_; }
    void setItemsMargin(float margin);
    Gravity getGravity() const { return gravity_; }
    void setGravity(Gravity gravity);
    void setDirection(Direction direction) override;
    void setContentSize(Size size) override;
    virtual void doLayout();

    // Places the container so that the item's anchor point (in its own size) sits at the ratio of
    // the view (0,0 bottom-left .. 1,1 top-right), within bounds.
    void jumpToItem(size_t index, Vec2 positionRatioInView, Vec2 itemAnchorPoint);
    void scrollToItem(size_t index, Vec2 positionRatioInView, Vec2 itemAnchorPoint, float seconds);

  private:
    // Brings the item list in line with the container's children.
    void syncItems() const;
    bool horizontal() const { return getDirection() == Direction::Horizontal; }
    Vec2 itemTarget(size_t index, Vec2 ratio, Vec2 anchor);

    // Held so that a removed item's address cannot come back as another item before the next sync.
    mutable std::vector<RefPtr<Node>> items_;
    float margin_ = 0;
    Gravity gravity_ = Gravity::CenterVertical;
};

}  // namespace engine::ui
