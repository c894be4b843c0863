#pragma once

#include <array>

#include "engine/Node.h"
#include "engine/Ref.h"
#include "engine/Timeline.h"
#include "engine/ui/LoadingBar.h"

// The score of the level in play and its stars (0..3), drawn as the HUD's score bar: a bar that
// fills towards the score, three star marks at the level's thresholds and a marker at the bar's
// head. The counts are class-wide: they outlive the HUD, so the screens after a level read them.
class ItemLevelScore : public engine::Node {
  public:
    static ItemLevelScore* create() { return engine::createRef<ItemLevelScore>(); }
    ~ItemLevelScore() override;

    // The bound score bar, or null when none is shown.
    static ItemLevelScore* getInstance();

    static void addScore(int points);
    static int stars() { return starsCount; }
    // Stars by the score reached (3, 2 or 1); below the first threshold the stars the bar gave stay.
    static void updateStars();

    // Binds the widget (the score-bar layout) and adds this node to the parent; starts at 0.
    void bindWidget(engine::Node* widget, engine::Node* parent);
    // For a restart: score and stars 0, the bar empty and its lights off.
    void resetDisplay();

    void update(float dt) override;

    static int score;
    static int starsCount;
    // Stock cards left when the level was won, and table cards left, for the analytics.
    static int leftCardsCount;
    static int tableLeft;

  private:
    engine::RefPtr<engine::Node> widget_;
    engine::RefPtr<engine::Timeline> timeline_;
    engine::RefPtr<engine::ui::LoadingBar> bar_;
    engine::RefPtr<engine::Node> marker_;
    std::array<engine::RefPtr<engine::Node>, 3> starMarks_;
};
