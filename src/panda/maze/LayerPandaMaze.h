#pragma once

#include <array>
#include <vector>

#include "engine/EventDispatcher.h"
#include "engine/Ref.h"
#include "engine/Scene.h"
#include "engine/Skeleton.h"
#include "engine/Timeline.h"
#include "engine/ui/Widget.h"
#include "flow/GuideSteps.h"
#include "flow/LayerGuide.h"
#include "panda/maze/PandaMazeBoard.h"

namespace engine {
class Sprite;
}
namespace engine::ui {
class Text;
}

// The panda maze's screen: a background page, the start page with the event's counters, shops and
// the start button, and the board page with the fogged board, the lives and the run's rewards. A move
// on the board is decided and saved as the finger lifts; the walk, the reveals and the flights then
// only show it. Popups of the event are added beside the screen and find it by its name.
class LayerPandaMaze : public engine::Layer, public GuidedScreen {
  public:
    static constexpr int kNameSlot = 1198;
    static constexpr float kWalkDelay = 0.1f;
    static constexpr float kWalkSeconds = 0.5f;
    static constexpr float kCheckDelay = 1.6666667f;
    static constexpr float kDieToPopup = 1;

    static LayerPandaMaze* create() { return engine::createRef<LayerPandaMaze>(); }
    // The open maze beside a popup (a child of the popup's parent), or null.
    static LayerPandaMaze* find(engine::Node* sibling);
    bool init() override;

    void refreshDisplay();
    void enterBoard();
    void leaveBoard();
    void showGuideAfterDelay(float delay);
    void updateLivesLabel();
    void updateBuildPointsLabel();
    void updateTicketLabel();
    void continueGuide(int tag) override;
    // The maze's tutorial step on the target, when the guide is up and the step is the guide's.
    static bool showGuide(EventGuide guide, engine::Node* target);

    // The continue of the congratulation has moved the run on (prize saved, next board saved): the
    // prize flies into the run's coins and the next board comes in.
    void showPhasePrize(MazeReward prize, int phase);
    // The card popup has shown its draw (already in the state): the reward lands.
    void showCardReward(MazeReward reward);
    // Paid lives: the panda stands up again.
    void showLivesBought();
    // The tutorial's pumpkin step, pointing at the stash.
    void showStashGuide() { showGuide(EventGuide::PandaMazeGuide7, stashButton_); }

    bool isBusy() const { return busy_; }
    const PandaMazeBoard& board() const { return board_; }
    engine::Node* boardNode() const { return boardNode_; }
    engine::Vec2 cellWorldCentre(MazeCell cell) const;
    engine::SkeletonAnimation* panda() const { return panda_; }
    bool onStartPage() const { return onStart_; }
    engine::Node* startPage() const { return start_.root; }
    engine::Node* boardPage() const { return boardPage_.root; }

  private:
    struct Page {
        engine::Node* root = nullptr;
        engine::RefPtr<engine::Timeline> timeline;
    };
    Page addPage(int slot, const char* pageName);
    void findNodes();
    void wire(engine::ui::Widget* button, int tag, bool greyOnly = false);
    void onButton(engine::ui::Widget* button, int tag);
    bool showTutorial(int step);
    void closeLayer();
    void openPopup(const std::string& name, engine::Node* (*make)());
    void openPumpkins();
    void flyStash();
    void showPages(bool board);

    // Board (LayerPandaMazeWalk.cpp)
    void buildBoard(bool fresh);
    void createCellNodes(MazeCell cell);
    void showRewardHolders(bool fresh);
    void setHolder(int slot);
    bool onTouchBegan(engine::Touch* touch);
    void onTouchEnded(engine::Touch* touch);
    MazeCell cellAt(engine::Vec2 world) const;
    void showMove(const MazeMove& move);
    void onArrival(const MazeMove& move);
    void landReward(const MazeMove& move);
    void flyStageReward(MazeReward reward, int slot, engine::Vec2 fromWorld, float scale);
    void flyLivesFromCell(MazeCell cell, int n);
    void checkOutOfLives(float delay);
    void showExitReached();
    void playPandaMove(int type);
    void playItem(MazeCell cell, int from, int to, bool loop);
    void showEffectAt(engine::Node* parent, engine::Vec2 position, const std::string& file, int frames);
    void openLivesPopup(float delay);
    void openCongrats(float delay);
    engine::Vec2 pandaPosition(MazeCell cell) const;
    static engine::Vec2 cellCentre(MazeCell cell);

    PandaMazeBoard board_;
    Page back_;
    Page start_;
    Page boardPage_;
    engine::Node* startPanel_ = nullptr;
    engine::Node* boardPanel_ = nullptr;
    engine::ui::Widget* blocker_ = nullptr;
    std::array<engine::Node*, 3> tutorialPictures_{};
    engine::ui::Widget* closeStart_ = nullptr;
    engine::ui::Widget* startButton_ = nullptr;
    engine::ui::Widget* stashButton_ = nullptr;
    engine::ui::Widget* pumpkinButton_ = nullptr;
    engine::ui::Widget* buildButton_ = nullptr;
    engine::ui::Text* ticketLabel_ = nullptr;
    engine::ui::Text* pumpkinLabel_ = nullptr;
    engine::ui::Text* buildsLabel_ = nullptr;
    engine::ui::Text* buildPointsLabel_ = nullptr;
    engine::Node* stashGlow_ = nullptr;
    engine::Node* pumpkinGlow_ = nullptr;
    engine::Node* buildGlow_ = nullptr;
    engine::Node* particleHolder_ = nullptr;
    engine::RefPtr<engine::Timeline> pumpkinTimeline_;
    std::array<engine::Node*, 3> phaseMarkers_{};
    engine::ui::Text* livesLabel_ = nullptr;
    engine::Node* exitReward_ = nullptr;
    engine::RefPtr<engine::Timeline> exitRewardTimeline_;
    std::array<engine::Node*, PandaMazeState::kRewardSlots> holders_{};
    std::array<engine::Node*, 3> prizeHolders_{};
    std::array<engine::Node*, 3> prizeLights_{};
    engine::Node* boardNode_ = nullptr;
    engine::Node* hint_ = nullptr;
    engine::RefPtr<engine::Timeline> hintTimeline_;
    engine::RefPtr<engine::EventListenerTouchOneByOne> touches_;

    std::array<engine::Sprite*, PandaMazeBoard::kCellCount> fog_{};
    std::array<engine::Sprite*, PandaMazeBoard::kCellCount> fade_{};
    std::array<engine::RefPtr<engine::Timeline>, PandaMazeBoard::kCellCount> itemTimelines_{};
    engine::RefPtr<engine::Timeline> exitTimeline_;
    engine::SkeletonAnimation* panda_ = nullptr;
    MazeCell touched_;
    NPCMoveType lastWalk_ = NPCMoveType::WalkDown;
    bool busy_ = true;
    bool onStart_ = true;
    int hintCount_ = 0;
    bool hintSuppressed_ = false;
};
