#pragma once

#include <vector>

#include "app/FramedPopup.h"
#include "engine/Skeleton.h"
#include "flow/LayerGuide.h"

// What sets one room's build screen apart.
struct BuildRoomSpec {
    int room;
    int layoutSlot;
    int titleRow;
    int items;
    int twoPartItem;  // drawn as an upper and a lower part
    const char* lowerPartName;
    const char* bannerLayout;
    int otherScreenSlot;  // the other room's screen, opened by the room switch
};

// A room's build screen: the room with the items placed in it, its placed count and top reward, and
// the switch to the other room. When a found item waits, opening the screen places it (saved at once)
// and shows it appear; a finished chapter then opens its reward.
class LayerDecorateHomeBuild : public FramedPopup {
  public:
    // Closes; when an item was placed the main layer shows the next item's board.
    void close();
    // The banner of the item on the node at the position, for 3 s.
    void showBuildBanner(engine::Node* node, engine::Vec2 position, int item);

    engine::ui::Widget* switchButton() const { return switch_; }
    engine::ui::Widget* closeButton() const { return close_; }
    // The item's skeleton in the room; null past the room's items.
    engine::SkeletonAnimation* itemSkeleton(int item) const;

  protected:
    bool initRoom(const BuildRoomSpec& spec);
    void showSwitchUnlocked(bool unlocked);
    engine::Node* guideMask() const { return guideMask_; }

  private:
    void onButton(engine::ui::Widget* widget, int tag) override;
    void placeItems(int placed);
    void placeFoundItem();
    void showItemAppear(int item);
    void refreshPlacedCount();

    const BuildRoomSpec* spec_ = nullptr;
    engine::Node* panel_ = nullptr;
    engine::ui::Widget* close_ = nullptr;
    engine::ui::Widget* switch_ = nullptr;
    engine::Node* guideMask_ = nullptr;
    std::vector<engine::SkeletonAnimation*> items_;
    engine::SkeletonAnimation* lowerPart_ = nullptr;
};

// The keting room (room 0): its switch opens once all 21 items are placed.
class LayerDecorateHomeBuildKeting : public LayerDecorateHomeBuild, public GuidedScreen {
  public:
    static constexpr int kNameSlot = 147;
    static LayerDecorateHomeBuildKeting* create() {
        return engine::createRef<LayerDecorateHomeBuildKeting>();
    }
    bool init() override;
    // The finished room: the switch to canting unlocks, with the tutorial's last step on it.
    void showUnlockEffect();
    void showRoomComplete() { showUnlockEffect(); }
    // The tutorial's last step was tapped.
    void endGuide();
    void continueGuide(int tag) override;
};

// The canting room (room 1): its switch back to keting is always open.
class LayerDecorateHomeBuildCanting : public LayerDecorateHomeBuild {
  public:
    static constexpr int kNameSlot = 148;
    static LayerDecorateHomeBuildCanting* create() {
        return engine::createRef<LayerDecorateHomeBuildCanting>();
    }
    bool init() override;
    void closeToBoard() { close(); }
};

// Opens the room's build screen on the parent unless it is open; the screen.
engine::Node* openBuildScreen(engine::Node* parent, int room);
