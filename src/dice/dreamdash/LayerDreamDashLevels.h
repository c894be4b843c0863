#pragma once

#include <array>

#include "dice/dreamdash/DreamDashPopups.h"
#include "engine/Ref.h"
#include "engine/Scene.h"
#include "engine/Skeleton.h"
#include "engine/Timeline.h"
#include "engine/ui/Widget.h"

namespace engine::ui {
class Text;
}

// The level map of dream dash: the five boards of the lap as stations, done, current or locked; the
// countdown; the doors to the sale and the help. Tapping the current board opens the dice board. The
// first map after a finished lap pays its 60000 coins in the step that clears the lap's flag, then
// celebrates and shows the checkpoint notice; a completed board unlocks the next with an animation;
// the very first map runs a guide to board 0.
class LayerDreamDashLevels : public engine::Layer {
  public:
    static constexpr int kNameSlot = 1050;
    static constexpr int kBoards = 5;
    enum Tag { Close = 6, Sale = 7, Help = 8, ClaimCongrats = 9, CloseCheckpoint = 10 };

    static LayerDreamDashLevels* create() { return engine::createRef<LayerDreamDashLevels>(); }
    bool init() override;

    void show();
    void close();
    void showCheckpoint();

    engine::Node* boardNode(int board) const { return boards_[static_cast<std::size_t>(board)].node; }
    engine::Timeline* boardTimeline(int board) const {
        return boards_[static_cast<std::size_t>(board)].timeline.get();
    }
    engine::ui::Widget* mainButton(int board) const { return boards_[static_cast<std::size_t>(board)].main; }
    engine::Node* guideOverlay() const { return guide_; }
    engine::Node* topBar() const { return topBar_; }
    engine::Node* hand() const { return hand_; }

  private:
    struct Board {
        engine::Node* node = nullptr;
        engine::ui::Widget* main = nullptr;
        engine::ui::Widget* inner = nullptr;   // "btn"
        engine::ui::Widget* second = nullptr;  // "btn_2"
        engine::RefPtr<engine::Timeline> timeline;
    };
    void bindBoard(int i);
    void wireBoardButton(engine::ui::Widget* button, int board);
    void onBoardTouch(engine::ui::Widget* button, int board, engine::ui::TouchEventType type);
    void onButton(engine::ui::Widget* button, int tag);
    void drawCalendar();
    void startEffect();
    void runGuide();
    void onTick();
    void rest(int board, int frame);
    void showCongratulation();

    engine::Node* root_ = nullptr;
    engine::RefPtr<engine::Timeline> timeline_;
    engine::Node* panel_ = nullptr;
    engine::Node* topBar_ = nullptr;
    engine::Node* guide_ = nullptr;
    engine::Node* effectHolder_ = nullptr;
    engine::ui::Text* countdown_ = nullptr;
    engine::ui::Text* lapBonus_ = nullptr;
    engine::SkeletonAnimation* hand_ = nullptr;
    std::array<Board, kBoards> boards_{};
    bool effectBuilt_ = false;
};

// The celebration of a finished lap: its bonus counts up to 60000 (paid already by the map).
class LayerDreamDashCongrats : public DreamDashPopup {
  public:
    static constexpr const char* kName = "ui_dream_dash_congrats";
    static LayerDreamDashCongrats* create() { return engine::createRef<LayerDreamDashCongrats>(); }
    bool init() override;
    bool isCountDone() const { return countDone_; }

  private:
    void onButton(engine::ui::Widget* widget, int tag) override;
    bool countDone_ = false;
};

// The notice after the celebration: a new lap begins.
class LayerDreamDashCheckpoint : public DreamDashPopup {
  public:
    static constexpr const char* kName = "ui_dream_dash_checkpoint";
    static LayerDreamDashCheckpoint* create() { return engine::createRef<LayerDreamDashCheckpoint>(); }
    bool init() override;

  private:
    void onButton(engine::ui::Widget* widget, int tag) override;
};
