#pragma once

#include <functional>

#include "app/FramedPopup.h"
#include "app/VideoAdManager.h"
#include "merge/model/MergeItemData.h"

// The rewarded-video offer of the merge screen, for a board item in a bubble (video 7 frees it) or,
// without an item, for the daily chest (video 8 adds a waiting kind-0 chest). It only asks for the
// video: the home scene grants it when the video was watched, and then this popup goes. Its openers
// add it to the merge screen under the name of slot 1072.
class LayerMergeItemReward : public FramedPopup {
  public:
    static constexpr int kNameSlot = 1072;

    static LayerMergeItemReward* create() { return engine::createRef<LayerMergeItemReward>(); }
    bool init() override;

    // Opens the offer on the merge screen (the one open stays); the offer, or null when none could open.
    static LayerMergeItemReward* open(engine::Node* mergeScreen, MergeItemData item = {},
                                      std::function<void()> popBubble = nullptr);

    // The item the offer is for, with what frees its board node from the bubble; none for the daily
    // chest.
    void setItem(MergeItemData item, std::function<void()> popBubble);
    bool hasItem() const { return !item_.none(); }

    // The end of a watched merge video on the home scene, after its count was saved: the offer open on
    // the merge screen frees its item (video 7) or, for the daily chest, hands the waiting chests on
    // through the plate-add popup (video 8), and goes.
    static void finishWatchedVideo(engine::Node* home, VideoRequestType type);

  private:
    void onButton(engine::ui::Widget* widget, int tag) override;

    MergeItemData item_;
    std::function<void()> popBubble_;
};
