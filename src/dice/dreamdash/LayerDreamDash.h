#pragma once

#include <array>
#include <optional>
#include <vector>

#include "dice/dreamdash/DreamDashRules.h"
#include "engine/Geometry.h"
#include "engine/Ref.h"
#include "engine/Scene.h"
#include "engine/Timeline.h"
#include "engine/ui/Widget.h"
#include "play/GameItem.h"

namespace engine {
class SkeletonAnimation;
}
namespace engine::ui {
class LoadingBar;
class Text;
}  // namespace engine::ui

// The dice board of dream dash: the current board with its reward cells, the arrow, the money bar
// with its stage marks, the dice and ticket counters and the countdown. A roll is decided and saved
// when the roll button is pressed (DreamDashRules); the dice, the walk, the step coins, the money
// bags, the bar and the popups only show it. A reward that waits for its claim opens again with the
// board.
class LayerDreamDash : public engine::Layer {
  public:
    static constexpr int kNameSlot = 1049;

    enum Tag {
        Close = 1,
        Sale = 2,
        Roll = 3,
        Play = 4,
        ClaimStage = 5,
        CollectPrize = 6,
        Help = 7,
        ClaimDiceGift = 8,
        TutorialTap = 9,
    };

    static LayerDreamDash* create() { return engine::createRef<LayerDreamDash>(); }
    bool init() override;
    ~LayerDreamDash() override;

    // Redraws everything from the saved state, deals the board when needed and offers what waits.
    void show();
    void rollDice();
    void close();
    void onDiceAdded();
    void updateDiceState(bool hasDice);
    void updateGoldStarLabel();
    void showRollHint();
    void showDiceGift();
    void openSale();
    // Opens the popup of a reward that waits for its claim, if one does.
    void offerWaiting();
    // The new stage's mark grows in and the old one fades, after a stage reward.
    void showNewStageMark();

    // Flies goods already paid from a world point to their counter: coins as coins, anything else as
    // its icon; the dice and gold-star counters follow.
    void flyPaidReward(GameItem item, int amount, engine::Vec2 fromWorld);
    // Where the icons of an item fly to, in world space.
    static engine::Vec2 rewardTarget(GameItem item);

    // Where the arrow stands for ring index i, and where the icon of cell c lies, on the board.
    static engine::Vec2 arrowPoint(int board, int index);
    static engine::Vec2 cellPoint(int board, int cell);
    // The points of one board, from the board art's table: ring index i and cell i + 1.
    static const std::array<engine::Vec2, 30>& arrowTable(int board);
    static const std::array<engine::Vec2, 30>& toolTable(int board);

    const DreamDashBoard& boardShown() const { return board_; }
    bool isRolling() const { return rolling_; }
    engine::Node* panel() const { return panel_; }
    engine::Node* arrow() const { return arrow_; }
    engine::Node* slotIcon(int slot) const;
    engine::Node* giftNode() const { return giftNode_; }
    engine::ui::Widget* rollButton() const { return rollButton_; }
    engine::Node* noDicePanel() const { return noDicePanel_; }
    // The money the bar shows: what has arrived of the roll under way.
    int shownMoney() const { return shownMoney_; }

  private:
    void bindChildren();
    void wireButton(engine::ui::Widget* button, int tag);
    void onButton(engine::ui::Widget* button, int tag);
    void resetRunState();
    void setTexts();
    void buildBoardTools();
    void showBoardArt();
    void placeArrow(int index);
    void bobArrow();
    void drawCounters();
    void drawMoneyBar();
    void onTick();
    void showSaleBanner();
    void showTimeGiftNode(float delay);

    // The roll's sequence (LayerDreamDashRoll.cpp).
    void throwDice(const DreamDashRoll& roll);
    void stepArrow();
    void flyStepCoin(int step);
    void onStepCoinArrived(int value);
    void land();
    void flyLandingReward();
    void flyMoneyBag();
    void playBarSparkle();
    void startFirstRollTutorial();
    void endRoll();

    DreamDashBoard board_;
    std::optional<DreamDashRoll> roll_;
    int arrowIndex_ = 0;
    int stepsLeft_ = 0;
    int stepsDone_ = 0;
    int pendingCoins_ = 0;
    int shownMoney_ = 0;
    bool rolling_ = false;
    bool firstRollTutorial_ = false;

    engine::Node* root_ = nullptr;
    engine::RefPtr<engine::Timeline> timeline_;
    engine::Node* panel_ = nullptr;
    engine::Node* boardArea_ = nullptr;
    engine::Node* tools_ = nullptr;
    engine::Node* arrow_ = nullptr;
    std::array<engine::Node*, 12> stepCoins_{};
    std::vector<engine::Node*> slotIcons_;
    engine::Node* giftNode_ = nullptr;
    engine::ui::Widget* rollButton_ = nullptr;
    engine::Node* noDicePanel_ = nullptr;
    engine::ui::Text* diceLabel_ = nullptr;
    engine::ui::LoadingBar* ticketBar_ = nullptr;
    engine::ui::Text* ticketLabel_ = nullptr;
    engine::ui::LoadingBar* moneyBar_ = nullptr;
    engine::Node* moneyIcon_ = nullptr;
    engine::ui::Text* goldStarLabel_ = nullptr;
    engine::Node* goldStarIcon_ = nullptr;
    engine::ui::Text* prizeLabel_ = nullptr;
    engine::ui::Text* countdown_ = nullptr;
    engine::Node* diceIcon_ = nullptr;
    engine::Node* hintBubble_ = nullptr;
    engine::Node* tutorialPanel_ = nullptr;
    engine::ui::Widget* tutorialTap_ = nullptr;
    engine::Node* finger_ = nullptr;
    engine::Node* banner_ = nullptr;
    engine::SkeletonAnimation* plane_ = nullptr;
    std::array<engine::SkeletonAnimation*, 2> dice_{};
};
