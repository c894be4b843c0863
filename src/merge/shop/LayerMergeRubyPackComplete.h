#pragma once

#include "app/FramedPopup.h"

struct Purchase;

// Shown when a ruby pack of the merge store has been delivered: the rubies it brought. It grants
// nothing; the purchase did.
class LayerMergeRubyPackComplete : public FramedPopup {
  public:
    static constexpr const char* kChildName = "LayerMergeStoreCompleteRuby";
    static constexpr int kPopupZ = 3;

    static LayerMergeRubyPackComplete* create() { return engine::createRef<LayerMergeRubyPackComplete>(); }
    bool init() override;

    void setCount(int n);
    int count() const { return count_; }

    // The rubies of products 97, 98 and 99.
    static int packRubies(int product);
    // Products 97, 98 and 99: the rubies are added, whether or not a merge screen is open; then this
    // popup shows them over the scene.
    static void onPackBought(engine::Node* scene, const Purchase& purchase);

  private:
    void onButton(engine::ui::Widget* widget, int tag) override;

    int count_ = 0;
    engine::Node* countLabel_ = nullptr;
};
