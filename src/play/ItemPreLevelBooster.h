#pragma once

#include "play/GameItem.h"
#include "play/HudItem.h"

namespace engine::ui {
class Text;
}

// One booster cell (boosters 3..6) of the level-start popup: locked until its level, selectable
// while owned, bought with coins when none is owned, and shown selected while its unlimited time
// runs. The choice is the level-start flag of the booster, which the table spends at the start.
class ItemPreLevelBooster : public HudItem {
  public:
    static ItemPreLevelBooster* create(GameItem booster) {
        return engine::createRef<ItemPreLevelBooster>(booster);
    }
    using HudItem::init;
    bool init(GameItem booster);

    // Layout slot 778: button (95), base frame (526), selected frame (781), price tag (694), count
    // badge (783), check mark (784), time tag (785), each tag with its "Text", and the pictures
    // named by slot 153 followed by 1..4.
    void bindWidget(engine::Node* widget, engine::Node* parent);
    void refreshDisplay() override;

    // Spends one of the booster at the level's start, unless its unlimited time runs or none is owned.
    static void useBooster(GameItem booster);
    static bool isSelected(GameItem booster);
    static void setSelected(GameItem booster, bool selected);

    GameItem booster() const { return booster_; }

  private:
    struct Tag {
        engine::Node* node = nullptr;
        engine::ui::Text* text = nullptr;
    };

    void onTouch(engine::ui::Widget* button, engine::ui::TouchEventType type) override;
    void choose();
    void showLocked();
    void showUnlimited();
    void showChoice(bool selected);
    Tag tag(int slot) const;

    GameItem booster_ = GameItem::Light;
    engine::ui::Widget* button_ = nullptr;
    engine::Node* baseFrame_ = nullptr;
    engine::Node* selectedFrame_ = nullptr;
    engine::Node* checkMark_ = nullptr;
    engine::Node* picture_ = nullptr;
    Tag price_, count_, time_;
};
