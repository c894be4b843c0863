/*
 * Builds the hub scene from its layout in init, then runs on delayed actions, touch callbacks and
 * notifications. The star count in ItemLevelScore picks the route: with none, showAutoPopups runs
 * after a short delay; otherwise flyStars leads to showWonLevel, which zeroes the count, raises
 * the level label and starts the popups. The scene begins with its touch shield up, and
 * showAutoPopups takes it down unless a quest reward is pending. Icon positions depend on which
 * neighbours are visible, so they have to be worked out again when that changes. The static
 * fromType carries the reason of entry into the next scene.
 */
#include "flow/SceneHome.h"

#include <algorithm>
#include <string>

#include "app/ActivityScheduler.h"
#include "app/HomeFeatureRegistry.h"
#include "app/LabelText.h"
#include "app/LayerInventoryOverview.h"
#include "app/LayerMessageBox.h"
#include "app/LayerSettings.h"
#include "app/LayoutGeometry.h"
#include "app/NameTable.h"
#include "app/PressStyle.h"
#include "app/ProcessState.h"
#include "app/UiUtilities.h"
#include "app/VideoAdManager.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/LayoutLoader.h"
#include "engine/NotificationCenter.h"
#include "engine/ParticleSystem.h"
#include "engine/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "flow/LayerGuide.h"
#include "flow/LayerLevelStart.h"
#include "play/CoinCounter.h"
#include "play/EventTickets.h"
#include "play/ItemLevelChest.h"
#include "play/ItemLevelCoin100Per.h"
#include "play/ItemLevelScore.h"
#include "play/ItemLivesIcon.h"
#include "play/ItemQuest.h"
#include "play/ItemSettingsButton.h"
#include "play/ItemStarChest.h"
#include "play/ItemVillaBar.h"
#include "play/ItemVillaStar.h"
#include "play/ItemVillaView.h"
#include "play/LevelDataManager.h"
#include "play/NodePokerCard.h"
#include "store/FarmPassIcon.h"
#include "store/LayerFreeCoinsReward.h"
#include "store/MonthlyVipIcon.h"
#include "store/NodeFreeCoinsIcon.h"
#include "store/PiggyBankIcon.h"
#include "store/SalesIcon.h"

SceneHome* SceneHome::instance = nullptr;
EnterLevelFromType SceneHome::fromType = EnterLevelFromType::StartUp;
int SceneHome::showLayerTimes = 0;
std::function<bool(SceneHome&)> SceneHome::openDueAutoPopup;

namespace {
constexpr float kFadeSeconds = 0.6f;
constexpr float kWideShift = 80;
constexpr int kRootSlot = 1021;
constexpr int kBackgroundSlot = 1023;
constexpr float kBackgroundWidth = 1386;
constexpr float kBackgroundHeight = 768;
constexpr int kTopPanelSlot = 104;
constexpr int kThirdPanelSlot = 105;
constexpr int kBottomPanelSlot = 106;
constexpr int kPlayGroupSlot = 1042;
constexpr int kPlayButtonSlot = 1043;
constexpr int kPlayTimelineSlot = 1044;
constexpr int kTouchShieldSlot = 1045;
constexpr int kStarSlot = 462;
constexpr int kStars = 3;
constexpr const char* kLevelLabelName = "level";
constexpr int kPlayTag = 0;
constexpr int kShieldTag = 1;
constexpr int kShieldZ = 1;
constexpr int kGuideZ = 1;
constexpr int kVillaZ = -2;
constexpr int kMaxAutoPopups = 2;  // shown while fewer than three have been
constexpr int kInventoryKey = 124;
constexpr const char* kInventoryName = "LayerInventoryOverview";
constexpr int kOverlayZ = 100;
constexpr int kMessageZ = 10;
constexpr int kUnavailableTitleId = 745;
constexpr int kUnavailableMessageId = 746;
constexpr int kNoMoreLevelsMessageId = 749;
constexpr int kOkId = 3;
constexpr const char* kUnavailableLayout = "level_load_failed.csb";

constexpr float kAutoPopupsDelay = 0.5f;
constexpr float kStarStep = 0.5f;
constexpr float kStarFlight = 0.5f;
constexpr float kStarEndScale = 0.25f;
constexpr float kStarTurn = 180;
constexpr float kLabelDelay = 0.25f;
constexpr float kAfterLabel = 0.41666666f;
constexpr const char* kLabelBurst = "frustrated/everyonebl_rou_cryptography.plist";
constexpr int kBurstZ = 100;

// The name under which each ELayers value's popup is added, by value.
constexpr int kLayerNameSlots[kLayerCount] = {991,  1049, 1050, 1051, 1052, 1074, 1053, 1054,
                                              1055, 1057, 1058, 1059, 1060, 1061, 537,  1063,
                                              1064, 1065, 1066, 1067, 1068, 1056, 1069};

// The left columns' order: the tournament and the jackpot drop, then the others.
constexpr EActivitiesType kLeftIconOrder[] = {
    EActivitiesType::Tournament,      EActivitiesType::JackpotDrop,   EActivitiesType::ShellGame,
    EActivitiesType::MonopolyBoard,   EActivitiesType::MagicPair,     EActivitiesType::MonkeyRun,
    EActivitiesType::DreamDash,       EActivitiesType::TreasureWheel, EActivitiesType::WishWheel,
    EActivitiesType::TreasureExpress, EActivitiesType::FlowerSale,    EActivitiesType::MagicalContract,
    EActivitiesType::JigsawBoard,     EActivitiesType::AsiaJourney,   EActivitiesType::WonderDeals,
    EActivitiesType::CarRace,         EActivitiesType::SnowmanRider,  EActivitiesType::PandaHome,
    EActivitiesType::EggSmash,        EActivitiesType::PandaMaze,     EActivitiesType::DecorateHome,
    EActivitiesType::JollySanta,      EActivitiesType::PandaBingo,    EActivitiesType::SuperRoulette,
};

// The variable exists so that the registration runs during static initialisation; its value is not
// read.
[[maybe_unused]] const bool registered = ProcessState::registerReset([] {
    SceneHome::fromType = EnterLevelFromType::StartUp;
    SceneHome::showLayerTimes = 0;
});

// A null item, an item without a widget and a hidden widget all count as not shown, so the icon
// rows close up over them.
bool isShown(const HudItem* item) {
    return item && item->getWidget() && item->getWidget()->isVisible();
}

void placeWidget(const HudItem* item, engine::Vec2 position) {
    if (item && item->getWidget())
        item->getWidget()->setPosition(position);
}

// The item bound to the panel's child of that slot, owned by the scene; null without the child.
template <typename Item, typename... Extra>
engine::RefPtr<Item> bindItem(engine::Node* panel, int slot, engine::Node* scene, Extra... extra) {
    engine::Node* widget = engine::findChild<engine::Node>(panel, nameFromTable(slot));
    if (!widget)
        return {};
    engine::RefPtr<Item> item(Item::create());
    item->bindWidget(widget, extra..., scene);
    // An item that bindWidget left without a parent is dropped and the member stays null, which
    // later null checks read as absent.
    return item->getParent() ? item : engine::RefPtr<Item>();
}

struct LabelPlace {
    engine::Vec2 position;
    engine::Size box;
};

// Where the level number sits on the Play button and the box it is fitted into, by its digits.
LabelPlace levelLabelPlace(int shown) {
    const std::string digits = std::to_string(shown);
    const bool endsInOne = shown % 10 == 1;
    switch (digits.size()) {
        case 1:
            return {{58.25f - (endsInOne ? 4.0f : 0.0f), 75.7f}, {40, 79}};
        case 2: {
            // k counts two reasons to move left by 3: a last digit of 1 and a tens digit of 1. 11
            // has both, so x is 55; 15 and 21 have one, x 58; 45 has none, x 61. The unsigned cast
            // turns values below 10 into huge ones, so one comparison tests for 10 to 19.
            const int k = (endsInOne ? 1 : 0) + (static_cast<unsigned>(shown - 10) < 10u ? 1 : 0);
            return {{61.0f - 3.0f * static_cast<float>(k), 76}, {74, 75}};
        }
        case 3:
            return {{58.94f, 75.42f}, {89, 61}};
        default:
            return {{60.63f, 77.39f}, {99, 51}};
    }
}
}  // namespace

SceneHome::SceneHome() = default;

bool SceneHome::init() {
    if (!SceneShopBase::init())
        return false;
    instance = this;
    LayerSettings::playBackgroundMusic();
    // Read once: the label works from this number until a new home scene is built, even if the
    // saved level moves on.
    level_ = LevelDataManager::level();
    auto& loader = engine::LayoutLoader::instance();
    root_ = loader.createNode(nameFromTable(kRootSlot));
    if (!root_)
        return false;
    addChild(root_);
    // On wide layouts the root moves right by 80. bindHudItems then moves the bottom panel 80
    // more, 160 in all, and the top panel 80 back, so that one keeps its place on the screen.
    if (isWideLayout())
        root_->setPositionX(root_->getPositionX() + kWideShift);
    rootTimeline_ = loader.createTimeline(nameFromTable(kRootSlot));
    if (rootTimeline_) {
        root_->runAction(rootTimeline_.get());
        rootTimeline_->gotoFrameAndPlay(0, false);
    }
    ActivityScheduler::init();
    if (auto* background = engine::findChild<engine::Node>(root_, nameFromTable(kBackgroundSlot))) {
        const engine::Size visible = engine::Director::instance().getVisibleSize();
        // The larger ratio covers the screen both ways: at 1600 x 768 the factors are 1.154 and 1,
        // so 1.154 is used. A screen within 1386 x 768 keeps the layout's scale.
        if (visible.width > kBackgroundWidth || visible.height > kBackgroundHeight)
            background->setScale(
                std::max(visible.width / kBackgroundWidth, visible.height / kBackgroundHeight));
    }
    bindHudItems();
    guide_ = LayerGuide::create();
    if (guide_)
        addChild(guide_.get(), kGuideZ);
    bindPlayButton();
    auto& center = engine::NotificationCenter::instance();
    center.addObserver(this, "show_layer", [this](engine::Ref*) { onShowLayer(); });
    center.addObserver(this, "msg_video_watched", [this](engine::Ref*) { onVideoWatched(); });
    center.addObserver(this, "check_show_layer", [this](engine::Ref*) { onCheckShowLayer(); });
    bindTouchShield();
    // Reset before flyStars, which can reach showAutoPopups within init and count a popup.
    showLayerTimes = 0;
    // Tested before flyStars, which may zero the count at once. After a won level there is no
    // delayed call here, because showWonLevel starts the popups itself.
    if (ItemLevelScore::stars() < 1) {
        center.postNotification("msg_item_bought");
        callAfterDelay(
            this, [this] { showAutoPopups(); }, kAutoPopupsDelay);
    } else {
        playIconEffectsAfterWin();
    }
    updateRightIcons();
    updateBottomIcons();
    flyStars();
    listenToTouches();
    listenToKeys();
    return true;
}

SceneHome::~SceneHome() {
    // enterHome builds the new scene while the old one still lives, so instance may already point
    // at the successor; clearing it unconditionally would lose that one.
    if (instance == this)
        instance = nullptr;
    // The observers capture this; left registered, they would be called on a destroyed scene.
    engine::NotificationCenter::instance().removeAllObservers(this);
}

void SceneHome::enterHome(EnterLevelFromType from) {
    // Stored before create(), since init can already reach showAutoPopups, which reads it. If
    // create() gives null, the running scene stays but the new value is kept.
    fromType = from;
    if (SceneHome* home = create())
        engine::Director::instance().replaceSceneWithFade(home, kFadeSeconds);
}

bool SceneHome::openLayer(ELayers layer) {
    return LayerRegistry::requestOpen(layer);
}

void SceneHome::bindHudItems() {
    topPanel_ = engine::findChild<engine::Node>(root_, nameFromTable(kTopPanelSlot));
    bottomPanel_ = engine::findChild<engine::Node>(root_, nameFromTable(kBottomPanelSlot));
    engine::Node* thirdPanel = engine::findChild<engine::Node>(root_, nameFromTable(kThirdPanelSlot));
    const float shift = isWideLayout() ? kWideShift : 0;
    if (bottomPanel_)
        bottomPanel_->setPositionX(bottomPanel_->getPositionX() + shift);
    if (topPanel_)
        topPanel_->setPositionX(topPanel_->getPositionX() - shift);
    coins_ = bindItem<CoinCounter>(topPanel_, 1027, this);
    lives_ = bindItem<ItemLivesIcon>(topPanel_, 1028, this);
    villaStar_ = bindItem<ItemVillaStar>(topPanel_, 1029, this);
    villaView_ = bindItem<ItemVillaView>(topPanel_, 1030, this);
    // Needs topPanel_, and must precede playIconEffectsAfterWin in init, which reads the icons
    // made here.
    updateLeftIcons();
    addMergeEntry();
    quest_ = bindItem<ItemQuest>(topPanel_, 1031, this);
    freeCoins_ = bindItem<NodeFreeCoinsIcon>(topPanel_, 1032, this);
    monthlyVip_ = bindItem<MonthlyVipIcon>(topPanel_, 1033, this);
    showVilla();
    villaBar_ = bindItem<ItemVillaBar>(thirdPanel, 1034, this, HomeFeatureRegistry::villaOnDisplay());
    settings_ = bindItem<ItemSettingsButton>(bottomPanel_, 1035, this);
    starChest_ = bindItem<ItemStarChest>(bottomPanel_, 1036, this);
    levelChest_ = bindItem<ItemLevelChest>(bottomPanel_, 1037, this);
    levelCoin_ = bindItem<ItemLevelCoin100Per>(bottomPanel_, 1038, this);
    farmPass_ = bindItem<FarmPassIcon>(bottomPanel_, 1039, this);
    piggyBank_ = bindItem<PiggyBankIcon>(bottomPanel_, 1040, this);
    sales_ = bindItem<SalesIcon>(bottomPanel_, 1041, this);
}

void SceneHome::addMergeEntry() {
    // Without time left mergeEntry_ stays null. The entry's position is set later by
    // updateBottomIcons, since it depends on the icons before it.
    if (!topPanel_ || eventSecondsLeft(EventTicket::Merge) <= 0)
        return;
    mergeEntry_ = HomeFeatureRegistry::createMergeEntry();
    if (mergeEntry_)
        topPanel_->addChild(mergeEntry_.get());
}

void SceneHome::showVilla() {
    villa_ = HomeFeatureRegistry::createVillaView();
    if (!villa_)
        return;
    // The layout's background lies in front of the villa's order of -2 and would cover it. Without
    // a villa view it stays visible.
    if (auto* background = engine::findChild<engine::Node>(root_, nameFromTable(kBackgroundSlot)))
        background->setVisible(false);
    addChild(villa_.get(), kVillaZ);
}

void SceneHome::playIconEffectsAfterWin() {
    for (int type = 0; type < kActivityCount; ++type)
        ActivityRegistry::playIconEffectAfterWin(static_cast<EActivitiesType>(type),
                                                 leftIcons_[static_cast<size_t>(type)].get());
}

void SceneHome::bindPlayButton() {
    engine::Node* group = engine::findChild<engine::Node>(bottomPanel_, nameFromTable(kPlayGroupSlot));
    playButton_ = wireButton(engine::findChild<engine::ui::Button>(group, nameFromTable(kPlayButtonSlot)));
    if (!playButton_)
        return;
    playButton_->setTag(kPlayTag);
    playTimeline_ = engine::LayoutLoader::instance().createTimeline(nameFromTable(kPlayTimelineSlot));
    if (playTimeline_) {
        group->runAction(playTimeline_.get());
        playTimeline_->gotoFrameAndPlay(0, false);
    }
    levelLabel_ = engine::findChild<engine::ui::Text>(playButton_, kLevelLabelName);
    updateLevelLabel();
}

engine::ui::Button* SceneHome::wireButton(engine::ui::Button* button) {
    if (button)
        button->addTouchEventListener(
            [this](engine::Ref* sender, engine::ui::TouchEventType type) { onButtonTouch(sender, type); });
    return button;
}

void SceneHome::bindTouchShield() {
    touchShield_ = engine::findChild<engine::ui::Widget>(root_, nameFromTable(kTouchShieldSlot));
    if (!touchShield_)
        return;
    // Moved out of the layout to the scene itself at order 1, so it lies over the popups, which
    // are added at 0.
    touchShield_->reparent(this, kShieldZ);
    touchShield_->setTag(kShieldTag);
    touchShield_->addTouchEventListener(
        [this](engine::Ref* sender, engine::ui::TouchEventType type) { onButtonTouch(sender, type); });
    touchShield_->setTouchEnabled(true);
    setInputOpen(false);
}

// Touches no widget took go to the villa view; the scene claims every one it is offered.
void SceneHome::listenToTouches() {
    auto* touches = engine::EventListenerTouchOneByOne::create();
    // Looked up again at each touch, so with no villa view, or one that is no HomeTouchTarget, the
    // touch just does nothing.
    const auto target = [this] { return dynamic_cast<HomeTouchTarget*>(villa_.get()); };
    touches->onTouchBegan = [target](engine::Touch* touch) {
        if (HomeTouchTarget* view = target())
            view->onTouchBegin(touch->getLocation());
        // Claimed even with no villa view; moved and ended reach a one-by-one listener only for
        // touches it claimed.
        return true;
    };
    touches->onTouchMoved = [target](engine::Touch* touch) {
        if (HomeTouchTarget* view = target())
            view->onTouchMove(*touch);
    };
    touches->onTouchEnded = [target](engine::Touch* touch) {
        if (HomeTouchTarget* view = target())
            view->onTouchEnd(touch->getLocation());
    };
    engine::EventDispatcher::instance().addEventListenerWithSceneGraphPriority(touches, this);
}

void SceneHome::listenToKeys() {
    auto* keys = engine::EventListenerKeyboard::create();
    keys->onKeyReleased = [this](int code) {
        if (code == kInventoryKey && !getChildByName(kInventoryName))
            if (auto* overview = LayerInventoryOverview::create())
                addChild(overview, kOverlayZ, kInventoryName);
    };
    engine::EventDispatcher::instance().addEventListenerWithSceneGraphPriority(keys, this);
}

void SceneHome::setInputOpen(bool open) {
    // Inverted: an enabled shield means closed input. Without a shield in the layout the input
    // cannot be closed, and isInputOpen reports true.
    if (touchShield_)
        touchShield_->setEnabled(!open);
}

bool SceneHome::isInputOpen() const {
    return !touchShield_ || !touchShield_->isEnabled();
}

LayerLevelStart* SceneHome::showLevelStartLayer() {
    const std::string name = nameFromTable(kLevelStartNameSlot);
    // The Play button, the route after a win and onShowLayer all come here, so an open popup is
    // returned instead of a second one being added.
    if (auto* open = dynamic_cast<LayerLevelStart*>(getChildByName(name)))
        return open;
    LayerLevelStart* popup = LayerLevelStart::create(false);
    if (!popup) {
        showLevelUnavailable();
        return nullptr;
    }
    popup->setGuide(guide_.get());
    addChild(popup, 0, name);
    return popup;
}

void SceneHome::showLevelUnavailable() {
    if (getChildByName(kLevelUnavailableName))
        return;
    // Past the last shipped level there is no file at all: no more levels yet, rather than a fault.
    const int message = LevelDataManager::hasLevelFile(LevelDataManager::level()) ? kUnavailableMessageId
                                                                                  : kNoMoreLevelsMessageId;
    if (auto* box = LayerMessageBox::create(kUnavailableLayout, kUnavailableTitleId, message, kOkId, 2))
        addChild(box, kMessageZ, kLevelUnavailableName);
}

void SceneHome::updateLeftIcons() {
    for (auto& icon : leftIcons_) {
        // The panel holds the icon as a child and leftIcons_ holds a reference; both must go, or
        // an icon that is not made again would linger.
        if (icon)
            icon->removeFromParent();
        icon = nullptr;
    }
    int c = 0;
    for (EActivitiesType type : kLeftIconOrder) {
        // Only a negative time rules an activity out; one with exactly 0 seconds left can still
        // get its icon.
        if (!topPanel_ || ActivityRegistry::secondsLeft(type) < 0)
            continue;
        engine::Node* icon = ActivityRegistry::createHomeIcon(type);
        if (!icon)
            continue;
        // Stored by type so that leftIcon() finds it, while c counts the icons actually made;
        // skipped activities leave no gap.
        leftIcons_[static_cast<size_t>(toInt(type))] = icon;
        topPanel_->addChild(icon);
        placeLeftIcon(icon, c++);
    }
}

void SceneHome::placeLeftIcon(engine::Node* icon, int c) {
    // Whole-number division gives the column and the remainder the row: c = 5 is column 1, row 1,
    // at (200, 298).
    if (icon)
        icon->setPosition(static_cast<float>(c / 4 * 120 + 80), static_cast<float>(c % 4 * 108 + 190));
}

// Places go down from y 527 in steps of 108. With farm pass and piggy bank both shown, sales sits
// at 527 - 216 = 311; with one of them, at 419. Hidden items are positioned too but take up no
// place.
void SceneHome::updateRightIcons() {
    placeWidget(farmPass_.get(), {1197, 527});
    placeWidget(piggyBank_.get(), {1197, isShown(farmPass_.get()) ? 419.0f : 527.0f});
    const int shown = (isShown(farmPass_.get()) ? 1 : 0) + (isShown(piggyBank_.get()) ? 1 : 0);
    placeWidget(sales_.get(), {1197, static_cast<float>(527 - 108 * shown)});
}

// Places run right from x 200 in steps of 120, hidden icons taking none. With the quest hidden and
// the next two shown, free coins stands at 200, monthly VIP at 320 and the merge entry at 440.
void SceneHome::updateBottomIcons() {
    placeWidget(quest_.get(), {200, 75});
    placeWidget(freeCoins_.get(), {isShown(quest_.get()) ? 320.0f : 200.0f, 75});
    const int shown = (isShown(quest_.get()) ? 1 : 0) + (isShown(freeCoins_.get()) ? 1 : 0);
    placeWidget(monthlyVip_.get(), {static_cast<float>(200 + 120 * shown), 75});
    if (mergeEntry_)
        mergeEntry_->setPosition(
            static_cast<float>(200 + 120 * (shown + (isShown(monthlyVip_.get()) ? 1 : 0))), 75);
}

void SceneHome::updateLevelLabel() {
    if (!levelLabel_)
        return;
    // Until the last star has landed, the level just won is not counted yet.
    const int shown = ItemLevelScore::stars() > 0 ? level_ - 1 : level_;
    // With level_ 10 and stars still to land this shows 9; showWonLevel zeroes the stars and calls
    // again, which shows 10. Position and box follow the shown number, so both change with the
    // extra digit.
    setLabelText(levelLabel_, std::to_string(shown));
    const LabelPlace place = levelLabelPlace(shown);
    levelLabel_->setPosition(place.position);
    fitLabelToBox(levelLabel_, place.box.width, place.box.height);
}

void SceneHome::flyStars() {
    const int won = ItemLevelScore::stars();
    engine::Node* chest = starChest_ ? starChest_->getWidget() : nullptr;
    for (int i = 0; i < kStars; ++i) {
        auto* star =
            engine::findChild<engine::Sprite>(root_, nameFromTable(kStarSlot) + std::to_string(i + 1));
        if (!star)
            continue;
        star->setVisible(i < won && chest);
        if (i >= won || !chest)
            continue;
        const engine::Vec2 from = star->getPosition();
        const engine::Vec2 to = star->getParent()->convertToNodeSpace(chest->convertToWorldSpaceAR({}));
        const engine::Vec2 control = ItemStarChest::arcControlPoint(from, to);
        // The delays fall as i grows: three stars leave at 0.5 s (i = 2), 1 s (i = 1) and 1.5 s (i
        // = 0). A flight lasts 0.5 s, so each leaves as the one before lands, and star 0 lands
        // last, at 2 s.
        star->runAction(engine::Sequence::create(
            {engine::DelayTime::create(static_cast<float>(won - i) * kStarStep),
             engine::Spawn::create({engine::BezierTo::create(kStarFlight, {control, control, to}),
                                    engine::ScaleTo::create(kStarFlight, kStarEndScale),
                                    engine::RotateBy::create(kStarFlight, kStarTurn)}),
             engine::Hide::create(), engine::CallFunc::create([this, i] { onStarArrived(i); })}));
    }
    // Stars of a won level with no chest to fly to: the level is counted at once.
    if (won > 0 && !chest)
        showWonLevel();
}

void SceneHome::onStarArrived(int index) {
    playEffect("everyonebl_dis_watchtower");
    // The stars were put into the chest with the win; the chest now shows them.
    if (starChest_)
        starChest_->refreshDisplay();
    // Star 0 waits longest in flyStars, so its landing ends the flight of all the stars.
    if (index == 0)
        showWonLevel();
}

void SceneHome::showWonLevel() {
    // Zeroed before the label is redrawn, because updateLevelLabel shows level_ - 1 while stars
    // remain.
    ItemLevelScore::starsCount = 0;
    // With a label the popups wait 0.25 s for the number to change and about 0.42 s more after the
    // burst starts; without one they start at once.
    if (levelLabel_)
        levelLabel_->runAction(engine::Sequence::create(
            {engine::DelayTime::create(kLabelDelay), engine::CallFunc::create([this] {
                 updateLevelLabel();
                 if (auto* burst = addParticle(playButton_, kLabelBurst, {60, 75}, {0.5f, 0.5f}, 0.5f))
                     burst->setLocalZOrder(kBurstZ);
                 playEffect("everyonebl_rus_moist");
             }),
             engine::DelayTime::create(kAfterLabel), engine::CallFunc::create([this] {
                 showAutoPopups();
                 engine::NotificationCenter::instance().postNotification("msg_item_bought");
                 // showAutoPopups returns with the shield still up when a quest reward is pending;
                 // here it is lowered in any case.
                 setInputOpen(true);
             })}));
    else
        showAutoPopups();
    if (playTimeline_)
        playTimeline_->gotoFrameAndPlay(10, 41, false);
}

void SceneHome::showAutoPopups() {
    // A pending quest reward holds the popups back; staying armed lets a later "check_show_layer"
    // try again.
    if (ItemQuest::hasPendingReward()) {
        autoPopupsArmed = true;
        return;
    }
    setInputOpen(true);
    // Armed before the search because openDueAutoPopup can clear the flag through the scene it is
    // given, and a cleared flag keeps the popup out of the count below.
    autoPopupsArmed = true;
    // Counts 0, 1 and 2 pass; at 3 the search is not run. An unset search means nothing is due.
    const bool fired = showLayerTimes <= kMaxAutoPopups && openDueAutoPopup && openDueAutoPopup(*this);
    if (!fired) {
        autoPopupsArmed = false;
        // The level-start popup is not counted, and with the flag already off a later
        // "check_show_layer" does nothing.
        if (fromType == EnterLevelFromType::LevelWon && !(guide_ && guide_->isVisible()))
            showLevelStartLayer();
        return;
    }
    // After an event one popup opens and the flag drops, so "check_show_layer" brings no
    // follow-up.
    if (fromType == EnterLevelFromType::EventClosed)
        autoPopupsArmed = false;
    else if (autoPopupsArmed)
        ++showLayerTimes;
}

void SceneHome::onCheckShowLayer() {
    if (autoPopupsArmed)
        showAutoPopups();
}

void SceneHome::onButtonTouch(engine::Ref* sender, engine::ui::TouchEventType type) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    // The shield is turned away before applyPressStyle, so it gets no pressed look.
    if (!button || button->getTag() == kShieldTag || !applyPressStyle(button, type))
        return;
    if (button->getTag() != kPlayTag || ItemQuest::hasPendingReward())
        return;
    playEffect(kSoundButton);
    showLevelStartLayer();
}

void SceneHome::onShowLayer() {
    const std::optional<ELayers> layer = LayerRegistry::takeRequest();
    if (!layer)
        return;
    // Goes round the creator registered for this layer, so that the popup gets the guide and a
    // failure shows the message box.
    if (*layer == ELayers::LevelStart) {
        if (showLevelStartLayer())
            LayerRegistry::reportOpened();
        return;
    }
    const std::string name = nameFromTable(kLayerNameSlots[static_cast<int>(*layer)]);
    if (!getChildByName(name))
        if (engine::Node* popup = LayerRegistry::create(*layer))
            addChild(popup, 0, name);
    // Looked up again so that a new popup and one already open both report success, while a failed
    // creation reports nothing.
    if (getChildByName(name))
        LayerRegistry::reportOpened();
}

void SceneHome::onVideoWatched() {
    if (VideoAdManager::watchedFor(kVideoFreeCoins))
        LayerFreeCoinsReward::showForWatchedVideo(this);
    else
        HomeFeatureRegistry::grantVideoReward(VideoAdManager::type, this);
}
