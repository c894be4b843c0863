#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "engine/ui/ListView.h"

namespace engine::ui {

// Pages side by side, each as large as the view. A drag that ends snaps to the nearest page;
// Turning is reported when a scroll to a page arrives.
class PageView : public ListView {
  public:
    enum class EventType { Turning };
    using PageCallback = std::function<void(Ref* sender, EventType type)>;

    static constexpr float kDefaultTurnSeconds = 0.3f;

    static PageView* create() { return createRef<PageView>(); }
    bool init() override;

    void addPage(Node* page) { pushBackCustomItem(page); }
    void insertPage(Node* page, size_t index) { insertCustomItem(page, index); }
    void removePage(Node* page);
    void removePageAtIndex(size_t index) { removeItem(index); }
    void removeAllPages() { removeAllItems(); }
    std::vector<Node*> getPages() const { return getItems(); }

    size_t getCurrentPageIndex() const { return current_; }
    // At once, without Turning.
    void setCurrentPageIndex(size_t index);
    void scrollToPage(size_t index, float seconds = kDefaultTurnSeconds);
    void addPageEventListener(PageCallback callback) { pageCallback_ = std::move(callback); }

    void doLayout() override;

  protected:
    void onAutoScrollArrived() override;
    void onDragEnded() override;

  private:
    size_t clampIndex(size_t index) const;

    size_t current_ = 0;
    PageCallback pageCallback_;
};

}  // namespace engine::ui
