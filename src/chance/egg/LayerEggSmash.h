#pragma once

#include <array>

#include "chance/egg/EggSmashState.h"
#include "engine/EventDispatcher.h"
#include "engine/Ref.h"
#include "engine/RenderTexture.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/Timeline.h"
#include "flow/LayerGuide.h"

namespace engine::ui {
class Text;
class Widget;
}  // namespace engine::ui

// The egg smash board: ten eggs, the progress bar of the board's ten rewards, the hammers and coins,
// and the buttons to close, read the help, open the shop and pay a set of hammers. A paid set arms
// the eggs; a touch on a whole egg (by its picture's alpha) smashes it. The smash is decided and
// saved on the touch end (see EggSmashState::smash); the hammer, the reward popup and the new-board
// notice then only show it, and the board shows the eggs as they were until the notice closes.
class LayerEggSmash : public engine::Layer, public GuidedScreen {
  public:
    static constexpr int kNameSlot = 1749;
    static constexpr int kGuideSmashTag = 13;
    static constexpr int kGuideEggTag = 14;
    // The egg the guide smashes for the player.
    static constexpr int kGuideEgg = 5;
    static constexpr unsigned char kHitAlpha = 50;

    static LayerEggSmash* create() { return engine::createRef<LayerEggSmash>(); }
    bool init() override;
    ~LayerEggSmash() override;

    void rebuildBoard();
    void refreshDisplay();
    // The reward popup has closed: the smashed egg and its cell show what the smash took.
    void onRewardCollected();
    // The new-board notice has closed: the board the state holds is shown.
    void showNextBoard();
    void updateTicketLabel();
    void continueGuide(int tag) override;

    static GuideStepCounter guideCounter();

    bool isBusy() const { return busy_; }
    int selectedEgg() const { return selected_; }
    // Touch handling of the eggs, as the dim layer's listener calls it (world points).
    bool onTouchBegan(engine::Vec2 world);
    void onTouchEnded();

    engine::Node* root() const { return root_; }
    engine::Node* eggRoot(int egg) const;
    engine::Sprite* eggSprite(int egg) const;
    engine::Node* progressPanel() const { return progress_; }

  private:
    struct Cell {
        engine::Node* holder = nullptr;
        engine::Node* marker = nullptr;
        engine::Timeline* markerTimeline = nullptr;
    };
    struct Egg {
        engine::Node* root = nullptr;
        engine::Node* body = nullptr;
        engine::Node* shell = nullptr;
        engine::Node* glow = nullptr;
        engine::Timeline* bodyTimeline = nullptr;
        engine::Timeline* shellTimeline = nullptr;
        engine::Timeline* glowTimeline = nullptr;
        engine::Sprite* sprite = nullptr;
        engine::Sprite* bodyMark = nullptr;
        engine::Sprite* shellMark = nullptr;
        engine::RefPtr<engine::RenderTexture> hitTexture;
        engine::Node* rewardHolder = nullptr;
    };
    // The board as the screen shows it; it follows the saved board when the show has caught up.
    struct BoardView {
        int board = 1;
        int row = 0;
        std::array<bool, EggSmashState::kEggs> broken{};
        std::array<bool, EggSmashState::kCells> collected{};
    };

    void buildLayout();
    void buildProgress(engine::Node* panel);
    void buildEggs(engine::Node* eggs);
    void listenToEggs(engine::Node* dim);
    void onButton(int tag);
    void close();
    void paySmash();
    void buildCellIcons();
    void colourCells();
    void colourCell(int cell, bool collected);
    void setEggImages();
    void loopWholeEggs();
    bool hitsEgg(int egg, engine::Vec2 world);
    void smash(int egg);
    void showSmash(const EggSmashState::Smash& smash);
    bool offerGuide(EventGuide guide, engine::Node* target);

    engine::Node* root_ = nullptr;
    engine::RefPtr<engine::Timeline> timeline_;
    engine::Node* progress_ = nullptr;
    engine::ui::Text* countdown_ = nullptr;
    engine::ui::Text* hammerLabel_ = nullptr;
    engine::ui::Widget* closeButton_ = nullptr;
    engine::ui::Widget* smashButton_ = nullptr;
    engine::Node* hammer_ = nullptr;
    engine::Timeline* hammerTimeline_ = nullptr;
    engine::RefPtr<engine::EventListenerTouchOneByOne> listener_;
    std::array<Cell, EggSmashState::kCells> cells_{};
    std::array<Egg, EggSmashState::kEggs> eggs_{};
    BoardView view_;
    int iconRow_ = -1;
    int selected_ = -1;
    int lastCode_ = -1;
    bool busy_ = false;
};
