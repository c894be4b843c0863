#pragma once

#include <vector>

#include "app/FramedPopup.h"
#include "events/LayerEventWinPanel.h"
#include "seasonal/jolly_santa/JollySantaState.h"

struct Purchase;

// The popups around jolly Santa's screen, added beside it; each finds the screen by its name and
// pays nothing when it shows: what they show was granted and saved before.

// A run's end: its bonus coins or a booster, paid as it opens; or, after the third pack, the level
// reward paid with that pack, followed by the closed shop and a new tower.
class LayerJollySantaCongrats : public FramedPopup {
  public:
    static LayerJollySantaCongrats* create() { return engine::createRef<LayerJollySantaCongrats>(); }
    static LayerJollySantaCongrats* create(const SantaPackClaim& levelReward) {
        return engine::createRef<LayerJollySantaCongrats>(levelReward);
    }
    bool init() override;
    using FramedPopup::init;
    bool init(const SantaPackClaim& levelReward);

    const std::vector<ShownReward>& shown() const { return rewards_; }
    bool levelRewardMode() const { return levelReward_; }

  private:
    bool build(int textRow);
    void onButton(engine::ui::Widget* /*widget*/, int /*tag*/) override {}
    void payOut();
    void afterRun();
    void afterLevelReward();

    std::vector<ShownReward> rewards_;
    std::vector<engine::Node*> holders_;
    bool levelReward_ = false;
    int giftsShownBefore_ = 0;
    int gifts_ = 0;
};

// A new gift unlocked a bigger pack.
class LayerJollySantaInfo : public FramedPopup {
  public:
    static LayerJollySantaInfo* create(int giftsShownBefore) {
        return engine::createRef<LayerJollySantaInfo>(giftsShownBefore);
    }
    using FramedPopup::init;
    bool init(int giftsShownBefore);

  private:
    void onButton(engine::ui::Widget* widget, int tag) override;
    int from_ = 0;
};

// The tower is complete: start a new one?
class LayerJollySantaPopup : public FramedPopup {
  public:
    static LayerJollySantaPopup* create() { return engine::createRef<LayerJollySantaPopup>(); }
    bool init() override;

  private:
    void onButton(engine::ui::Widget* widget, int tag) override;
    std::vector<engine::ui::Widget*> buttons_;
};

class LayerJollySantaHelp : public FramedPopup {
  public:
    static LayerJollySantaHelp* create() { return engine::createRef<LayerJollySantaHelp>(); }
    bool init() override;

  private:
    void onButton(engine::ui::Widget* widget, int tag) override;
};

// The event pack bought, paid when the purchase was dispatched; its claim shows the level bar's step.
class LayerJollySantaShopComplete : public FramedPopup {
  public:
    static constexpr const char* kChildName = "LayerJollySantaShopComplete";

    static LayerJollySantaShopComplete* create(const SantaPackClaim& claim) {
        return engine::createRef<LayerJollySantaShopComplete>(claim);
    }
    using FramedPopup::init;
    bool init(const SantaPackClaim& claim);

    // Product 72: the pack is paid and the level bar moved on (with its third-claim rules), whether or
    // not the screen is open; then the popup shows it.
    static void onPackBought(engine::Node* scene, const Purchase& purchase);

  private:
    void onButton(engine::ui::Widget* widget, int tag) override;
    SantaPackClaim claim_;
    std::vector<engine::Node*> holders_;
};

// Jolly Santa's panel in the level-won dialog: credits the level's tickets once and fills its bar
// to where they stand.
class LayerJollySantaWin : public LayerEventWinPanel {
  public:
    static LayerJollySantaWin* create() { return engine::createRef<LayerJollySantaWin>(); }
    bool init() override;
};
