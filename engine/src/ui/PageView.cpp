/*
 * A horizontal list whose pages are each given the size of the view. Scrolling to a page is timed
 * and ends in a Turning event, while setCurrentPageIndex jumps there without one. When a drag
 * ends, the view scrolls to the nearest page.
 */
#include "engine/ui/PageView.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

bool PageView::init() {
    if (!ListView::init())
        return false;
    setDirection(Direction::Horizontal);
    setScrollBarEnabled(false);
    return true;
}

// An index past the end becomes the last page, and an empty view gives 0.
size_t PageView::clampIndex(size_t index) const {
    const size_t count = getItems().size();
    return count == 0 ? 0 : std::min(index, count - 1);
}

void PageView::doLayout() {
    // Pages are sized first because the list layout measures them to place them.
    for (Node* page : getItems())
        page->setContentSize(getContentSize());
    ListView::doLayout();
}

void PageView::removePage(Node* page) {
    const long index = getIndex(page);
    if (index >= 0)
        removeItem(static_cast<size_t>(index));
}

void PageView::setCurrentPageIndex(size_t index) {
    current_ = clampIndex(index);
    jumpToItem(current_, {0, 0}, {0, 0});
}

void PageView::scrollToPage(size_t index, float seconds) {
    current_ = clampIndex(index);
    scrollToItem(current_, {0, 0}, {0, 0}, seconds);
}

void PageView::onAutoScrollArrived() {
    if (!pageCallback_)
        return;
    PageCallback callback = pageCallback_;
    callback(this, EventType::Turning);
}

void PageView::onDragEnded() {
    const float width = getContentSize().width;
    if (width <= 0)
        return;
    // Rounds to the nearest page: with a width of 300 and the container at x -460, 1.53 becomes
    // page 2.
    scrollToPage(static_cast<size_t>(std::lround(std::max(0.0f, -getInnerContainerPosition().x) / width)));
}

}  // namespace engine::ui
