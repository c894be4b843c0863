#pragma once

#include <array>
#include <functional>

#include "app/ActivityRegistry.h"
#include "app/LayerRegistry.h"
#include "engine/Ref.h"
#include "engine/Timeline.h"
#include "engine/ui/Widget.h"
#include "store/SceneShopBase.h"

namespace engine {
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace engine
class CoinCounter;
class FarmPassIcon;
class HudItem;
class ItemLevelChest;
class ItemLevelCoin100Per;
class ItemLivesIcon;
class ItemQuest;
class ItemSettingsButton;
class ItemStarChest;
class ItemVillaBar;
class ItemVillaStar;
class ItemVillaView;
class LayerGuide;
class LayerLevelStart;
class MonthlyVipIcon;
class NodeFreeCoinsIcon;
class PiggyBankIcon;
class SalesIcon;

// How the player came to the home scene.
enum class EnterLevelFromType : int {
    StartUp = 0,
    LevelWon = 1,
    LevelLeft = 2,  // after quitting or retrying a level
    EventClosed = 3,
};

// The hub scene: the Play button with the player's level, the icons of the running activities, the
// HUD items of the top bar, the bottom row and the right column, and the one place that opens popups
// by their ELayers value. It flies the stars of the level just won into the star chest, then hands
// over to the automatic popups. The merge game's entry and the villa view behind the interface come
// from the home feature registry; touches no widget takes go to the villa view. A new home scene is
// built on every entry.
class SceneHome : public SceneShopBase {
  public:
    static constexpr int kLevelStartNameSlot = 1074;
    static constexpr const char* kLevelUnavailableName = "LayerLevelUnavailable";

    static SceneHome* create() { return engine::createRef<SceneHome>(); }
    SceneHome();
    bool init() override;
    ~SceneHome() override;

    // Stores how the home scene is entered and fades (0.6 s) into a new one.
    static void enterHome(EnterLevelFromType from);
    // Asks the home scene to open the popup; its "show_layer" handler runs at once. True when the
    // popup is open afterwards.
    static bool openLayer(ELayers layer);

    // The level-start popup over the home scene, made unless it is open.
    LayerLevelStart* showLevelStartLayer();
    // Tells the player the level could not be loaded.
    void showLevelUnavailable();

    // While closed, the touch shield over the scene keeps every touch from the screen.
    void setInputOpen(bool open);
    bool isInputOpen() const;

    void updateLeftIcons();
    void updateRightIcons();
    void updateBottomIcons();
    void updateLevelLabel();
    // One icon of the left columns at place c: four a column, from (80, 190) up and to the right.
    static void placeLeftIcon(engine::Node* icon, int c);

    // Opens at most one automatic popup (the due one, or after a won level the level-start popup),
    // at most three a home scene; "check_show_layer" asks again while armed.
    void showAutoPopups();
    void onCheckShowLayer();

    void onButtonTouch(engine::Ref* sender, engine::ui::TouchEventType type);
    void onShowLayer();
    // The free coins' video is the store's; the other kinds go to whoever registered them.
    void onVideoWatched();

    engine::Node* leftIcon(EActivitiesType type) const {
        return leftIcons_[static_cast<size_t>(toInt(type))].get();
    }
    // The merge game's entry button, made while its season runs; null otherwise.
    engine::Node* mergeEntry() const { return mergeEntry_.get(); }
    // The villa view behind the interface; null when the villa is not on display.
    engine::Node* villa() const { return villa_.get(); }
    engine::ui::Button* playButton() const { return playButton_; }
    LayerGuide* guide() const { return guide_.get(); }
    ItemQuest* quest() const { return quest_.get(); }
    MonthlyVipIcon* monthlyVip() const { return monthlyVip_.get(); }
    engine::ui::Text* levelLabel() const { return levelLabel_; }
    int level() const { return level_; }

    // The live home scene, null when there is none.
    static SceneHome* instance;
    static EnterLevelFromType fromType;
    // Automatic popups this home scene has opened.
    static int showLayerTimes;
    // The search of automatic popups in their fixed order: it opens the first that is due and says
    // whether one was. Set by the chooser of automatic popups; unset, nothing is due.
    static std::function<bool(SceneHome& home)> openDueAutoPopup;

    bool autoPopupsArmed = false;

  private:
    void bindHudItems();
    void bindPlayButton();
    void bindTouchShield();
    engine::ui::Button* wireButton(engine::ui::Button* button);
    void listenToKeys();
    void listenToTouches();
    void addMergeEntry();
    void showVilla();
    void playIconEffectsAfterWin();
    void flyStars();
    void onStarArrived(int index);
    void showWonLevel();

    engine::Node* root_ = nullptr;
    engine::RefPtr<engine::Timeline> rootTimeline_;
    int level_ = 0;
    engine::Node* topPanel_ = nullptr;
    engine::Node* bottomPanel_ = nullptr;
    engine::ui::Button* playButton_ = nullptr;
    engine::RefPtr<engine::Timeline> playTimeline_;
    engine::ui::Text* levelLabel_ = nullptr;
    engine::RefPtr<engine::ui::Widget> touchShield_;

    engine::RefPtr<CoinCounter> coins_;
    engine::RefPtr<ItemLivesIcon> lives_;
    engine::RefPtr<ItemVillaStar> villaStar_;
    engine::RefPtr<ItemVillaView> villaView_;
    engine::RefPtr<ItemQuest> quest_;
    engine::RefPtr<NodeFreeCoinsIcon> freeCoins_;
    engine::RefPtr<MonthlyVipIcon> monthlyVip_;
    engine::RefPtr<ItemVillaBar> villaBar_;
    engine::RefPtr<ItemSettingsButton> settings_;
    engine::RefPtr<ItemStarChest> starChest_;
    engine::RefPtr<ItemLevelChest> levelChest_;
    engine::RefPtr<ItemLevelCoin100Per> levelCoin_;
    engine::RefPtr<FarmPassIcon> farmPass_;
    engine::RefPtr<PiggyBankIcon> piggyBank_;
    engine::RefPtr<SalesIcon> sales_;
    std::array<engine::RefPtr<engine::Node>, kActivityCount> leftIcons_;
    engine::RefPtr<engine::Node> mergeEntry_;
    engine::RefPtr<engine::Node> villa_;
    engine::RefPtr<LayerGuide> guide_;
};
