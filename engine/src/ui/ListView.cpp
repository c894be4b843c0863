/*
 * Arranges the children of a scroll container in a row or a column, in the order of its own list,
 * items_. Children can also come and go through the node interface, so methods that read the list
 * bring it in line first. Operations that change items, spacing or size end in doLayout, which
 * sizes the container and then places each item.
 */
#include "engine/ui/ListView.h"

#include <algorithm>
#include <cstdint>

namespace engine::ui {

// Drops items that are no longer children and appends unknown children at the end, keeping the
// order of the rest. It runs from const getters too, so items_ has to be mutable. Each check is a
// linear search, so the cost grows with the square of the item count.
void ListView::syncItems() const {
    const auto& children = getInnerContainer()->getChildren();
    const auto isChild = [&](const Node* n) {
        return std::find(children.begin(), children.end(), n) != children.end();
    };
    std::erase_if(items_, [&](const RefPtr<Node>& item) { return !isChild(item.get()); });
    for (Node* child : children)
        if (std::find(items_.begin(), items_.end(), child) == items_.end())
            items_.emplace_back(child);
}

std::vector<Node*> ListView::getItems() const {
    syncItems();
    std::vector<Node*> items;
    for (const auto& item : items_)
        items.push_back(item.get());
    return items;
}

Node* ListView::getItem(size_t index) const {
    syncItems();
    return index < items_.size() ? items_[index].get() : nullptr;
}

long ListView::getIndex(const Node* item) const {
    syncItems();
    auto it =
        std::find_if(items_.begin(), items_.end(), [&](const RefPtr<Node>& n) { return n.get() == item; });
    return it == items_.end() ? -1 : static_cast<long>(it - items_.begin());
}

void ListView::pushBackCustomItem(Node* item) {
    // The largest index is cut down to the item count by insertCustomItem, which makes this an
    // append.
    insertCustomItem(item, SIZE_MAX);
}

void ListView::insertCustomItem(Node* item, size_t index) {
    // A null item, or one that already has a parent, is ignored.
    if (!item || item->getParent())
        return;
    // Must come before addChild: a sync after it would append the new child, and the insert below
    // would then list it twice.
    syncItems();
    addChild(item);
    items_.insert(items_.begin() + static_cast<long>(std::min(index, items_.size())), RefPtr<Node>(item));
    doLayout();
}

void ListView::removeItem(size_t index) {
    syncItems();
    if (index >= items_.size())
        return;
    // Holds the item, since erasing it from the list and detaching it may drop the last other
    // references.
    RefPtr<Node> item = items_[index];
    items_.erase(items_.begin() + static_cast<long>(index));
    item->removeFromParent();
    doLayout();
}

void ListView::removeLastItem() {
    syncItems();
    if (!items_.empty())
        removeItem(items_.size() - 1);
}

void ListView::removeAllItems() {
    items_.clear();
    removeAllChildren();
    doLayout();
}

void ListView::setItemsMargin(float margin) {
    margin_ = margin;
    doLayout();
}

void ListView::setGravity(Gravity gravity) {
    gravity_ = gravity;
    doLayout();
}

void ListView::setDirection(Direction direction) {
    ScrollView::setDirection(direction);
    doLayout();
}

void ListView::setContentSize(Size size) {
    ScrollView::setContentSize(size);
    doLayout();
}

void ListView::doLayout() {
    syncItems();
    const Size view = getContentSize();
    float length = 0;
    for (const auto& item : items_) {
        const Size s = item->getBoundingBox().size;
        length += horizontal() ? s.width : s.height;
    }
    // Margins lie only between items: three items 50 high with a margin of 10 need 170.
    if (!items_.empty())
        length += margin_ * static_cast<float>(items_.size() - 1);
    setInnerContainerSize(horizontal() ? Size(length, view.height) : Size(view.width, length));
    // Read back because the container is never made smaller than the view. In a view 200 high the
    // three items above start from 200, not 170, and get their origins at 150, 90 and 30.
    const Size inner = getInnerContainerSize();
    float cursor = horizontal() ? 0 : inner.height;
    for (const auto& item : items_) {
        const Rect box = item->getBoundingBox();
        Vec2 origin;
        if (horizontal()) {
            const float free = inner.height - box.size.height;
            // Gravity acts across the list's direction, and a value that does not belong to that
            // axis centres the item.
            origin = {cursor, gravity_ == Gravity::Top ? free : gravity_ == Gravity::Bottom ? 0 : free / 2};
            cursor += box.size.width + margin_;
        } else {
            const float free = inner.width - box.size.width;
            cursor -= box.size.height;
            origin = {gravity_ == Gravity::Left ? 0 : gravity_ == Gravity::Right ? free : free / 2, cursor};
            cursor -= margin_;
        }
        // Moves the item by the distance between its present box and the wanted one, so its anchor
        // point needs no separate handling.
        item->setPosition(item->getPosition() + (origin - box.origin));
    }
}

// Finds the container position that brings a point of the item onto a point of the view. With a
// view 200 high, an item at y 300 that is 50 high, and both ratios 0.5, y is 100 - 325 = -225. The
// result may lie outside the scroll range, as jumpTo and startAutoScroll clamp it.
Vec2 ListView::itemTarget(size_t index, Vec2 ratio, Vec2 anchor) {
    doLayout();
    const Node* item = getItem(index);
    // With no such item the target is the present position, so the view stays where it is.
    if (!item)
        return getInnerContainerPosition();
    const Rect box = item->getBoundingBox();
    const Vec2 point = box.origin + Vec2(anchor.x * box.size.width, anchor.y * box.size.height);
    const Size view = getContentSize();
    return Vec2(ratio.x * view.width, ratio.y * view.height) - point;
}

void ListView::jumpToItem(size_t index, Vec2 positionRatioInView, Vec2 itemAnchorPoint) {
    jumpTo(itemTarget(index, positionRatioInView, itemAnchorPoint));
}

void ListView::scrollToItem(size_t index, Vec2 positionRatioInView, Vec2 itemAnchorPoint, float seconds) {
    startAutoScroll(itemTarget(index, positionRatioInView, itemAnchorPoint), seconds, true);
}

}  // namespace engine::ui
