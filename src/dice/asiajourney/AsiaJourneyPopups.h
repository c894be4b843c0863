#pragma once

#include "app/FramedPopup.h"
#include "dice/asiajourney/AsiaJourneyManager.h"

namespace engine::ui {
class Text;
}

// The home scene's icon of the Asia journey: its time left, a badge with the dice the player has and
// the tickets are worth, and a tap that opens the main layer.
engine::Node* createAsiaJourneyIcon();

// The rules, of the map or of the building screen.
class LayerAsiaJourneyHelp : public FramedPopup {
  public:
    static constexpr const char* kName = "LayerAsiaJourneyHelp";
    static constexpr const char* kBuildName = "LayerAsiaJourneyBuildHelp";

    static LayerAsiaJourneyHelp* create(bool building) {
        return engine::createRef<LayerAsiaJourneyHelp>(building);
    }
    using engine::Layer::init;
    bool init(bool building);

  private:
    void onButton(engine::ui::Widget* widget, int tag) override;
};

// A chest cell's chest: it shows the reward the roll drew and paid. The balloon, whose move is saved
// too, flies the traveller when the player taps it through (the first time with the balloon
// tutorial) or when the chest has shown it.
class LayerAsiaJourneyChest : public FramedPopup {
  public:
    static constexpr const char* kName = "LayerAsiaJourneyChestOpen";

    static LayerAsiaJourneyChest* create(const AsiaJourneyManager::ChestOpening& opening) {
        return engine::createRef<LayerAsiaJourneyChest>(opening);
    }
    using engine::Layer::init;
    bool init(const AsiaJourneyManager::ChestOpening& opening);

    const AsiaJourneyManager::ChestOpening& opening() const { return opening_; }
    engine::Node* openButton() const { return button_; }

  private:
    void onButton(engine::ui::Widget* widget, int tag) override;
    void collect();
    void flyBalloon();
    void removeAfter(float seconds);

    AsiaJourneyManager::ChestOpening opening_;
    engine::Node* reward_ = nullptr;
    engine::ui::Widget* button_ = nullptr;
    bool collected_ = false;
};

// The end of the map: the big win's coins, paid with the roll that finished it, counted up and flown
// to the coin counter; then the restart popup.
class LayerAsiaJourneyBigWin : public FramedPopup {
  public:
    static constexpr int kNameSlot = 1864;
    static constexpr int kSteps = 100;

    static LayerAsiaJourneyBigWin* create(int coins) {
        return engine::createRef<LayerAsiaJourneyBigWin>(coins);
    }
    using engine::Layer::init;
    bool init(int coins);

  private:
    void onButton(engine::ui::Widget* widget, int tag) override;
    void countStep();

    int coins_ = 0;
    int counter_ = 0;
    engine::ui::Text* number_ = nullptr;
};

// Tells that the journey starts again; the new run was saved with the big win, so the popup only
// brings the map back to its start.
class LayerAsiaJourneyRestart : public FramedPopup {
  public:
    static constexpr const char* kName = "LayerAsiaJourneyRestart";

    static LayerAsiaJourneyRestart* create() { return engine::createRef<LayerAsiaJourneyRestart>(); }
    bool init() override;

  private:
    void onButton(engine::ui::Widget* widget, int tag) override;
};
