#pragma once

#include <functional>
#include <string>

#include "engine/Ref.h"
#include "engine/RenderTexture.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "flow/GuideSteps.h"
#include "play/GameItem.h"
#include "play/TableGuide.h"

namespace engine::ui {
class Text;
}
class LayerGameHud;
class LayerGameTable;
class NodeCard;

// An event screen whose guide steps chain: the tap on one of its steps ends the step and asks the
// screen, found by name beside the guide, to go on (it may show its next step).
class GuidedScreen {
  public:
    virtual ~GuidedScreen() = default;
    // The player tapped through the step that gave the guide's tap area this tag (12..23).
    virtual void continueGuide(int tag) = 0;
};

// What the guide needs of the merge game, filled when the merge game is built. Unset: no season
// runs, the season's variant is 0, the store guides are refused and the taps open nothing.
struct MergeGuideLinks {
    std::function<int()> seasonSecondsLeft;
    std::function<int()> seasonVariant;
    // The merge game's step of its store guides.
    std::function<int()> storeGuideStep;
    std::function<engine::Node*()> createMain;
    std::function<engine::Node*(int variant)> createBuild;
};
MergeGuideLinks& mergeGuideLinks();

// The tutorial overlay of the whole game: it darkens the screen, shows a text bubble, points a
// looping finger at one control, shows a picture of that control bright above the dark mask, and
// waits for the tap on an invisible tap area over it; what the tap does is chosen by the tap area's
// tag. The highlighted controls are never moved: only their picture is drawn. Hidden between steps,
// it lives as long as its host (the home scene, or the level root, whose card table it serves).
class LayerGuide : public engine::Layer, public TableGuide {
  public:
    static constexpr const char* kFingerName = "guide";
    static constexpr const char* kPictureName = "nodeContentNew";
    static constexpr const char* kFingerMoveName = "fingerMove";

    static LayerGuide* create() { return engine::createRef<LayerGuide>(); }
    LayerGuide();
    bool init() override;
    ~LayerGuide() override;
    void onEnter() override;

    // The guide layer built last; null once it is gone.
    static LayerGuide* instance;

    // The common show: the bubble with the text, the finger at the target's anchor plus the
    // offset, the tap area over the anchor (tag 8: the tap passes through), and the picture of the
    // given nodes above the mask. Without a target everything points off screen at (-100, -100).
    void showGuideAt(const std::string& text, int lineCount, int bubbleY, float fingerRotation,
                     engine::Vec2 fingerOffset, engine::Node* target, engine::Node* second = nullptr,
                     engine::Node* third = nullptr);
    // Focuses a copy of the table card, shown by the show type, with the card target over it (tag 0).
    void showCardGuide(NodeCard& card, ShowType showType);
    void onButtonTouch(engine::Ref* sender, engine::ui::TouchEventType type);
    // A tap at the world point through the view, as the player's finger, then "guide_taped".
    void tapAt(engine::Vec2 worldPoint);
    void clearGuideNodes();

    // The steps; each answers whether it showed. A guard that fails changes nothing.
    bool showLevelGuide(LevelGuide guide, NodeCard& card);
    bool showKeyGuide(KeyGuide guide, engine::Node* target, engine::Node* second = nullptr);
    bool showEventGuide(EventGuide guide, const GuideStepCounter& counter, engine::Node* target,
                        engine::Node* second = nullptr);
    // The booster guide of the level-start popup: the owner's booster cell at the world point.
    bool showBoosterGuide(engine::Node* owner, engine::Vec2 point, GameItem booster);
    bool showLevelQuestGuide(engine::Node* questIcon) {
        return showKeyGuide(KeyGuide::LevelQuestGuide, questIcon);
    }
    bool showMonthlyGuide1(engine::Node* icon) { return showKeyGuide(KeyGuide::MonthlyGuide1, icon); }
    bool showTreasureExpressGuide1(engine::Node* icon) {
        return showKeyGuide(KeyGuide::TreasureExpressGuide1, icon);
    }

    // TableGuide
    void showStreakGuide() override;
    void showMissedMoveGuide() override;
    void showFirstMoveGuide(NodeCard& card) override;
    void showStockGuide() override;
    void showMedusaGuide1(NodeCard& first, NodeCard& second) override;
    void showMedusaGuide2(NodeCard& card) override;
    void showLevel61Guide(NodeCard& card) override;
    void showLevel81GuideB(NodeCard& card) override;
    void showSpecialCardGuide(int level, NodeCard& card) override;

    engine::Node* root() const { return root_; }
    engine::ui::Widget* maskPanel() const { return maskPanel_; }
    engine::LayerColor* mask() const { return mask_.get(); }
    engine::Node* bubble() const { return bubble_; }
    engine::Node* cardPanel() const { return cardPanel_; }
    engine::ui::Button* cardTarget() const { return cardTarget_; }
    engine::ui::Button* tapArea() const { return tapArea_; }
    LayerGameTable* table() const { return table_.get(); }
    // The picture of the highlighted nodes made by the last common show.
    engine::RenderTexture* highlight() const { return highlight_.get(); }

  private:
    bool isReady() const;
    void showGuideAtPoint(const std::string& text, int lineCount, int bubbleY, float fingerRotation,
                          engine::Vec2 fingerOffset, engine::Vec2 worldAnchor,
                          std::initializer_list<engine::Node*> highlighted);
    void placeFinger(engine::Node* parent, int z, float scale, engine::Vec2 position, float rotation);
    void drawHighlight(std::initializer_list<engine::Node*> nodes);
    static void blink(engine::Node* node);
    void stopBlinking();
    // Removes the picture and the finger and hides the layer.
    void removeGuideNodes();
    void playGuidedCard();
    void passTapToBooster();
    void passDragThrough(const engine::ui::Widget& area);
    void showQuestPopup();
    void openMergeScreen(int tag);
    bool continueMergeOrderGuide();
    bool continueMergeStorageGuide();
    void continueScreen(int tag);
    GuidePlacement keyPlacement(const KeyGuideRow& row, const engine::Node* target) const;
    void adjustKeyGuide(const KeyGuideRow& row);
    LayerGameHud* hud() const;

    engine::Node* root_ = nullptr;
    engine::ui::Widget* maskPanel_ = nullptr;
    engine::RefPtr<engine::LayerColor> mask_;
    engine::Node* bubble_ = nullptr;
    engine::ui::Text* bubbleText_ = nullptr;
    engine::Node* cardPanel_ = nullptr;
    engine::ui::Button* cardTarget_ = nullptr;
    engine::ui::Button* tapArea_ = nullptr;
    engine::RefPtr<LayerGameTable> table_;
    engine::RefPtr<NodeCard> guidedCard_;
    engine::RefPtr<engine::Node> boosterOwner_;
    engine::Vec2 boosterPoint_;
    engine::RefPtr<engine::RenderTexture> highlight_;
    // Where the layout puts the bubble across; a step may move it for itself.
    float bubbleX_ = 0;
};
