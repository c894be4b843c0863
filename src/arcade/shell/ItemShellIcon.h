#pragma once

#include "engine/Ref.h"
#include "engine/Scene.h"
#include "engine/Timeline.h"
#include "engine/ui/Widget.h"

namespace engine::ui {
class Text;
}

// The shell game's icon in the home scene's column: the time left, a badge once a full set of
// tickets is held, and a tap that opens the game.
class ItemShellIcon : public engine::Layer {
  public:
    static ItemShellIcon* create() { return engine::createRef<ItemShellIcon>(); }
    bool init() override;
    ~ItemShellIcon() override;

    // The home scene places the icon itself.
    void bindWidget(engine::Node* /*node*/, engine::Node* /*parent*/) {}
    void refreshDisplay();
    // The scene the game opens on.
    void setScene(engine::Node* scene) { scene_ = scene; }

    engine::Node* iconNode() const { return iconNode_; }

  private:
    void countdownTick(float dt);
    void onTouch(engine::ui::TouchEventType type);

    engine::Node* iconNode_ = nullptr;
    engine::RefPtr<engine::Timeline> timeline_;
    engine::ui::Widget* button_ = nullptr;
    engine::ui::Text* countdown_ = nullptr;
    engine::Node* badge_ = nullptr;
    engine::Node* scene_ = nullptr;
};

// The ticket popup of the level-won dialog: the bar fills from the tickets held before the won level
// to the ticket it earned.
class LayerShellWin : public engine::Layer {
  public:
    static LayerShellWin* create() { return engine::createRef<LayerShellWin>(); }
    bool init() override;
    void update(float dt) override;
    void refreshDisplay();
    void show();

  private:
    void showProgress(float progress);

    engine::Node* root_ = nullptr;
    engine::RefPtr<engine::Timeline> timeline_;
    engine::Node* group_ = nullptr;
    float progress_ = 0;
};
