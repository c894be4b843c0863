#pragma once

#include <array>
#include <vector>

#include "app/HomeFeatureRegistry.h"
#include "decorate/villa/VillaPet.h"
#include "engine/Ref.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/Timeline.h"
#include "engine/ui/Widget.h"

class ItemVillaStar;
class SceneHome;

// The villa behind the home scene's interface: the villa on display with its placed furniture, the
// marker of the next piece and its panel, where stars buy that piece. A purchase is saved in the tap
// that makes it; the stars' flight, the reveal of the piece and, for the last piece, the completion
// of the villa follow. The pet can be dragged and the map panned with the scene's own touches.
class GameVillaView : public engine::Layer, public HomeTouchTarget {
  public:
    // The view is to be built and shown; the villa on display.
    static bool isShow;
    static int m_petIndex;

    // Decides isShow and m_petIndex for the home scene being built.
    static void loadState();
    static int topStarCount();
    static void setTopStarCount(int count);
    // The purchase guide is due: the view shows, the player holds 3 stars or more, and it never ran.
    static bool needsFirstClearGuide();

    static GameVillaView* create() { return engine::createRef<GameVillaView>(); }
    bool init() override;
    ~GameVillaView() override;
    void show();

    void onTouchBegin(engine::Vec2 world) override;
    void onTouchMove(const engine::Touch& touch) override;
    void onTouchEnd(engine::Vec2 world) override;
    void onVillaTouch(engine::Ref* sender, engine::ui::TouchEventType type);
    void tick(float dt);

    // Buys the next piece and flies its stars; false, with nothing saved, when refused.
    bool buyNextPiece();
    // Shows a purchase already saved: `cost` stars fly (six at most), the piece is revealed, and a
    // finished villa is completed.
    void playStarFlight(int cost);

    int villa() const { return villa_; }
    int furnitureIndex() const { return index_; }
    int pieceCount() const { return count_; }
    bool isPanelOpen() const { return panelOpen_; }
    void openPanel();
    void closePanel();
    void setDescription(int textId);
    void stopMarkerAnimation();

    engine::Node* map() const { return map_; }
    engine::Node* marker() const { return marker_; }
    engine::ui::Widget* markerButton() const { return markerButton_; }
    engine::Node* panel() const { return panel_; }
    engine::Node* notice() const { return notice_; }
    engine::Node* hint() const { return hint_; }
    engine::Node* piece(int index) const;
    const VillaPet& pet() const { return pet_; }
    bool isDragging() const { return dragging_; }

  private:
    enum class FocusMode { Immediate, Moving };

    bool buildLayout();
    void buildMarkerAndPanel();
    void buildPieces();
    void buildNotice();
    engine::ui::Widget* wire(engine::ui::Widget* button, int tag);
    void focus(FocusMode mode);
    void refreshMarker();
    void refuse();
    void onTouchBegan(engine::ui::Widget* button);
    void onTouchEnded(engine::ui::Widget* button);
    bool isBuyGesture(int tag) const;
    void pressTint(engine::ui::Widget* button, bool pressed);
    void restoreTints();
    void bounce(engine::Node* piece);
    void makeStars();
    void flyStar(int k, engine::Vec2 from, engine::Vec2 to);
    void onStarArrived(engine::Vec2 at);
    void revealPlacedPiece();
    void appear(engine::Node* node, bool pops, float delay, bool isPart);
    void completeVilla();
    SceneHome* home() const;
    // The home scene's star counter, where the stars fly from.
    ItemVillaStar* starItem() const;
    bool inputOpen() const;
    void setInputOpen(bool open) const;
    std::vector<engine::Node*> partsOf(int piece) const;

    int villa_ = 0;
    int count_ = 0;
    int index_ = 0;
    bool panelOpen_ = false;
    bool dragging_ = false;
    bool firstFocus_ = true;
    bool firstArrived_ = false;

    engine::Node* layout_ = nullptr;
    engine::Node* map_ = nullptr;
    engine::Node* marker_ = nullptr;
    engine::ui::Widget* markerButton_ = nullptr;
    engine::RefPtr<engine::Timeline> markerTimeline_;
    engine::Node* hint_ = nullptr;
    engine::Node* panel_ = nullptr;
    engine::RefPtr<engine::Timeline> panelTimeline_;
    engine::Node* description_ = nullptr;
    engine::Node* notice_ = nullptr;
    engine::RefPtr<engine::Timeline> noticeTimeline_;
    engine::Node* noticeLabel_ = nullptr;
    std::vector<engine::Node*> pieces_;
    std::vector<engine::Node*> oldPieces_;
    std::vector<engine::Node*> parts_;
    std::vector<engine::ui::Widget*> tinted_;
    std::array<engine::RefPtr<engine::Sprite>, 15> stars_;
    VillaPet pet_;
};
