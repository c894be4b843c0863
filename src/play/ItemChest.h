#pragma once

#include <string>

#include "engine/EventDispatcher.h"
#include "play/GameItem.h"
#include "play/HudItem.h"

namespace engine {
class SkeletonAnimation;
namespace ui {
class LoadingBar;
class Text;
}  // namespace ui
}  // namespace engine

// What the level chest and the star chest of the home scene share: a chest that fills, shows its
// progress and a short explanation popup on a tap, and once full opens on a tap through the chest
// popup, which picks and grants the rewards. The requirement, lowered by the chest's perk, is never
// below 1.
class ItemChest : public HudItem {
  public:
    // Layout slot 725: chest button (95), popup (727) with its panel (731) and label (733), skeleton
    // holder (728), perk marker (729), ready marker (88), open button (279) and the progress group
    // (734) with its bar (130) and count label.
    void bindWidget(engine::Node* widget, engine::Node* parent);
    void refreshDisplay() override;
    // Closes the explanation popup when it is open.
    void hidePopup();
    bool isPopupShown() const { return popupShown_; }
    bool isReady() const;

  protected:
    struct Shape {
        std::string nodeName;
        std::string skeleton;  // file without extension: ".skel" and ".atlas"
        int explanationId;     // text of the popup
        int chestType;         // the chest popup's type
        const char* refreshNotification;
        const char* guideKey;
        // The star chest shows its guide hand on every refresh while full (the level chest only as
        // it fills up) and sets its explanation on every touch event (the level chest on release).
        bool eager;
    };
    explicit ItemChest(Shape shape) : shape_(std::move(shape)) {}

    virtual int savedCount() const = 0;
    virtual void storeCount(int count) const = 0;
    // The chest's perk, and the requirement in force recomputed from it (kept in the class's static).
    virtual GameItem perk() const = 0;
    virtual int requirement() const = 0;
    // The bar's fill, in percent.
    virtual float fillPercent(int count, int needed) const = 0;
    // The count left after an opening.
    virtual int countAfterOpening(int count) const = 0;
    virtual void beforePopupOpens() {}

    engine::Node* chestButton() const { return chestButton_; }
    engine::Node* skeletonHolder() const { return holder_; }

  private:
    void onTouch(engine::ui::Widget* button, engine::ui::TouchEventType type) override;
    void togglePopup();
    void openChest();
    void showGuideHand();
    void setExplanation();
    bool touchesOwnButtons(engine::Vec2 worldPoint) const;

    Shape shape_;
    engine::ui::Widget* chestButton_ = nullptr;
    engine::ui::Widget* openButton_ = nullptr;
    engine::Node* popup_ = nullptr;
    engine::Node* panel_ = nullptr;
    engine::ui::Text* popupLabel_ = nullptr;
    engine::Node* holder_ = nullptr;
    engine::Node* perkMarker_ = nullptr;
    engine::Node* readyMarker_ = nullptr;
    engine::Node* progressGroup_ = nullptr;
    engine::ui::LoadingBar* progressBar_ = nullptr;
    engine::ui::Text* countLabel_ = nullptr;
    engine::SkeletonAnimation* chest_ = nullptr;
    engine::RefPtr<engine::EventListenerTouchOneByOne> anyTouch_;
    bool popupShown_ = false;
    bool idle_ = false;
};
