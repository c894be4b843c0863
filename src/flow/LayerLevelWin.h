#pragma once

#include <array>

#include "flow/FlowDialog.h"

namespace engine {
class Sprite;
namespace ui {
class Text;
}  // namespace ui
}  // namespace engine
class LayerGameTable;

// The dialog of a won level. It records the win (the difficulty counters, the level chest, the
// stars and the time), sends the win analytics, grants the level coins, hands each running event its
// share, animates the stars and the coins, and goes on to the next level: at once up to level 4,
// else through the home scene.
class LayerLevelWin : public FlowDialog {
  public:
    static LayerLevelWin* create(LayerGameTable* table) { return engine::createRef<LayerLevelWin>(table); }
    LayerLevelWin();
    ~LayerLevelWin() override;
    using engine::Layer::init;
    bool init(LayerGameTable* table);

    // Shows the win once: the coins granted, the events told, the animation started.
    void refreshDisplay();
    // Hands each running event its share of the win, one panel a row in the fixed order.
    void showRewards(int stars);
    void onButtonTouch(engine::Ref* sender, engine::ui::TouchEventType type) override;
    void flyStar(int row);

    // The coins a won level gives: 100, plus 10 every 95 levels, raised by the win-coins perk.
    static int levelCoins(int level, int perk);
    // 0 before any win.
    static int secondsSinceLastWin();
    static int winStreak();
    static void resetWinStreak();

    // The time of the win before this one (game-config slot 2 as this dialog found it).
    static int lastWinTime;
    // Levels won in this process, counted as each dialog records its win: a panel that credits the
    // level's stars credits them once per win, however often it is built.
    static int winsRecorded;

    int coinsGranted() const { return levelCoins_; }
    int total() const { return total_; }
    engine::ui::Button* continueButton() const { return continue_; }

  private:
    void recordWin();
    void showTexts();
    void startAnimation(int stars);
    void starStep(int index);
    void showDoubleCoins();
    void continueToNextLevel();
    void moveDialog(float shift);

    engine::RefPtr<LayerGameTable> table_;
    int level_ = 0;
    int stars_ = 0;
    int levelCoins_ = 0;
    int total_ = 0;
    bool doubled_ = false;
    bool shown_ = false;
    // The panel of the second layout, where the coins and the stars show.
    engine::Node* winPanel_ = nullptr;
    // The second layout, moved aside while the events' panels show beside it.
    engine::Node* dialog_ = nullptr;
    engine::Node* glow_ = nullptr;
    float glowX_ = 0;
    // The events' rows are made smaller when more run than the column holds.
    float rowScale_ = 1;
    engine::RefPtr<engine::Timeline> panelTimeline_;
    engine::ui::Button* continue_ = nullptr;
    engine::ui::Text* totalText_ = nullptr;
    engine::ui::Text* streakText_ = nullptr;
    engine::ui::Text* levelText_ = nullptr;
    engine::Node* bonusBadge_ = nullptr;
    std::array<engine::Sprite*, 3> starImages_{};
};
