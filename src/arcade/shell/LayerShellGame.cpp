/*
 * Draws the shell game's screen and turns taps into moves of a run. init loads the layout,
 * findNodes keeps its nodes and hooks the buttons, and refreshDisplay picks the start view for a
 * floor below 0, the shells or the treat panel up to floor 28 and the top view above that. A tap
 * on a shell settles the pick at once; runPick, landReward and endPick then only animate towards
 * the counts and floor already reached. The buttons stay disabled meanwhile so that picks cannot
 * overlap. A ghost leads to the treat panel, where the run is continued or given up.
 */
#include "arcade/shell/LayerShellGame.h"

#include <cmath>
#include <string>

#include "app/LabelText.h"
#include "app/LayoutGeometry.h"
#include "app/NameTable.h"
#include "app/Popup.h"
#include "app/PressStyle.h"
#include "app/Settings.h"
#include "app/UiUtilities.h"
#include "engine/Actions.h"
#include "engine/LayoutLoader.h"
#include "engine/NotificationCenter.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

namespace {
constexpr int kScreenSlot = 1075;
constexpr int kMainPanelSlot = 1078;
constexpr int kAmbientSlot = 1079;
constexpr int kAmbientLayoutSlot = 1080;
constexpr int kStartPanelSlot = 1081;
constexpr int kStartTextSlots[] = {1082, 1083, 1084};
constexpr int kGamePanelSlot = 1085;
constexpr int kShellAreaSlot = 1086;
constexpr int kShellSlot = 1087;
constexpr int kShellIdleSlot = 1089;
constexpr int kShellHolderSlot = 1090;
constexpr int kShellLayoutSlot = 1091;
constexpr int kShellBodySlot = 1093;
constexpr int kContentSlot = 1094;
constexpr int kPictureSlot = 1096;
constexpr int kMarkerSlot = 600;
constexpr int kTreatPanelSlot = 1098;
constexpr int kTreatTextSlot = 1083;
constexpr int kTreatButtonSlot = 1100;
constexpr int kTreatLabelSlot = 1101;
constexpr int kPriceIconSlot = 247;
constexpr int kPriceTextSlot = 1148;
constexpr int kGiveUpSlot = 1102;
constexpr int kGiveUpLabelSlot = 1103;
constexpr int kTopPanelSlot = 1104;
constexpr int kTopLightPath[] = {507, 692};
constexpr int kBottomBarSlot = 455;
constexpr int kCloseSlot = 12;
constexpr int kMainButtonSlot = 95;
constexpr int kStartLabelSlot = 1110;
constexpr int kCollectLabelSlot = 251;
constexpr int kWaitingLabelSlot = 1112;
constexpr int kPriceGroupSlot = 1113;
constexpr int kTicketGroupSlot = 1114;
constexpr int kFloorScrollSlot = 1115;
constexpr int kFloorMarkerSlot = 1116;
constexpr int kHighlightSlot = 1117;
constexpr int kRewardItemSlot = 1149;
constexpr int kAmountSlot = 1135;
constexpr int kFloorEffectSlot = 1143;
constexpr int kBarEffectSlot = 1145;

// Marks the one node that makeRewardItem keeps in an item, so that its amount text can be found
// whatever the kind.
constexpr int kItemTag = 100;
constexpr const char* kShowMainButton = "show_main_button";
constexpr float kWideShift = 80;

// Shell timeline ranges.
constexpr int kAppearTo = 28;
// A shell appears over frames 0 to 28, loops over 28 to 188 while idle, opens over 188 to 405 and
// shuts over 425 to 430.
constexpr int kIdleTo = 188;
constexpr int kOpenTo = 405;
constexpr int kCloseFrom = 425;
constexpr int kCloseTo = 430;

// The wait before the reward leaves the opened shell; the flight itself takes another 0.5 seconds.
constexpr float kPickFlight = 1.1166667f;
constexpr float kStageTwo = 2;
// The five shutting frames, 425 to 430, at 60 frames a second.
constexpr float kStageThree = 0.083333336f;

const engine::Color3B kWhite{255, 255, 255};
const engine::Color3B kDimmed{127, 127, 127};

template <typename T = engine::Node>
T* under(engine::Node* parent, int slot) {
    return engine::findChild<T>(parent, nameFromTable(slot));
}

// Floors count from 0 and the layout's names from 1, so floor 28 is Item29.
std::string floorItemName(int floor) {
    return "Item" + std::to_string(floor + 1);
}

void showNode(engine::Node* node, bool visible) {
    if (node)
        node->setVisible(visible);
}

void enable(engine::ui::Widget* widget, bool enabled) {
    if (widget)
        widget->setEnabled(enabled);
}
}  // namespace

bool LayerShellGame::init() {
    if (!engine::Layer::init())
        return false;
    auto& loader = engine::LayoutLoader::instance();
    screen_ = loader.createNode(nameFromTable(kScreenSlot));
    if (!screen_)
        return false;
    addChild(screen_);
    screen_->setPositionX(isWideLayout() ? kWideShift : 0);
    screenTimeline_ = loader.createTimeline(nameFromTable(kScreenSlot));
    if (screenTimeline_) {
        screen_->runAction(screenTimeline_.get());
        screenTimeline_->gotoFrameAndPause(0);
        // The opening frames bring the main button into view. The treat loop plays the same frames:
        // there the button stays hidden under the treat panel.
        screenTimeline_->setFrameEventCallFunc([this](const engine::FrameEvent& event) {
            if (event.name == kShowMainButton && !(treatPanel_ && treatPanel_->isVisible()))
                showNode(mainButton_, true);
        });
    }
    callAfterDelay(
        this, [this] { screenTimeline_ ? (void)screenTimeline_->gotoFrameAndPlay(0, 75, false) : (void)0; },
        0.2f);
    addBlockingBackdrop(screen_, nameFromTable(1));
    findNodes();
    // The counts have to be loaded before refreshDisplay, which draws the reward bar of a run in
    // progress from them.
    rewardCounts_ = loadRewards();
    playEffect("everyonebl_exp_ancient");
    refreshDisplay();
    // refreshDisplay has just shown the button; it is hidden again so that the frame event of the
    // opening brings it in.
    showNode(mainButton_, false);
    return true;
}

// Looks up the nodes once and keeps plain pointers to them. The order matters, since later lookups
// start from earlier results: the main panel leads to the game panel, and that one to the shell
// area, the treat panel and the bottom bar.
void LayerShellGame::findNodes() {
    mainPanel_ = under(screen_, kMainPanelSlot);
    playLayoutTimeline(under(mainPanel_, kAmbientSlot), nameFromTable(kAmbientLayoutSlot), 0, 120, true);
    startPanel_ = under(mainPanel_, kStartPanelSlot);
    gamePanel_ = under(mainPanel_, kGamePanelSlot);
    shellArea_ = under(gamePanel_, kShellAreaSlot);
    treatPanel_ = under(gamePanel_, kTreatPanelSlot);
    topPanel_ = under(gamePanel_, kTopPanelSlot);
    bottomBar_ = under(gamePanel_, kBottomBarSlot);
    if (auto* light = engine::findChild<engine::Node>(
            topPanel_, nameFromTable(kTopLightPath[0]) + "/" + nameFromTable(kTopLightPath[1])))
        light->runAction(engine::RepeatForever::create(engine::RotateBy::create(2, 360)));

    auto& loader = engine::LayoutLoader::instance();
    for (int k = 0; k < kShells; ++k) {
        Shell& shell = shells_[static_cast<size_t>(k)];
        // The layout numbers its shells from 1, while the tag set below counts from 0, because
        // onShellTouch uses the tag as an index into shells_.
        engine::Node* node =
            engine::findChild<engine::Node>(shellArea_, nameFromTable(kShellSlot) + std::to_string(k + 1));
        shell.button = under<engine::ui::Widget>(node, kMainButtonSlot);
        if (shell.button)
            shell.button->setTag(k);
        hookButton(shell.button, &LayerShellGame::onShellTouch);
        showNode(under(node, kShellIdleSlot), false);
        shell.holder = under(node, kShellHolderSlot);
        // Each shell gets a layout and a timeline of its own, so that the touched one can open
        // while the others stay idle.
        shell.layout = loader.createNode(nameFromTable(kShellLayoutSlot));
        if (shell.holder && shell.layout) {
            shell.holder->addChild(shell.layout);
            shell.timeline = loader.createTimeline(nameFromTable(kShellLayoutSlot));
            if (shell.timeline) {
                shell.layout->runAction(shell.timeline.get());
                shell.timeline->gotoFrameAndPause(0);
            }
        }
        shell.marker = under(shell.layout, kMarkerSlot);
        engine::Node* body = under(shell.layout, kShellBodySlot);
        shell.content = under(body, kContentSlot);
        shell.picture = under(body, kPictureSlot);
    }

    treatButton_ = under<engine::ui::Widget>(treatPanel_, kTreatButtonSlot);
    hookButton(treatButton_, &LayerShellGame::onTreatTouch, true);
    giveUpButton_ = under<engine::ui::Widget>(treatPanel_, kGiveUpSlot);
    hookButton(giveUpButton_, &LayerShellGame::onGiveUpTouch);
    closeButton_ = engine::findChild<engine::ui::Widget>(mainPanel_, nameFromTable(kCloseSlot));
    hookButton(closeButton_, &LayerShellGame::onCloseTouch);
    mainButton_ = engine::findChild<engine::ui::Widget>(mainPanel_, nameFromTable(kMainButtonSlot));
    hookButton(mainButton_, &LayerShellGame::onMainButtonTouch);

    for (int k = 0; k < kKinds; ++k) {
        // One item of each kind is made here and kept hidden; showRewardBar later only moves,
        // labels and shows them.
        engine::Node* item = makeRewardItem(k);
        barItems_[static_cast<size_t>(k)] = item;
        if (!item || !bottomBar_)
            continue;
        item->setScale(0.8f);
        item->setVisible(false);
        bottomBar_->addChild(item);
    }
    floorScroll_ = under<engine::ui::ScrollView>(mainPanel_, kFloorScrollSlot);
    if (floorScroll_)
        floorScroll_->setScrollBarWidth(0);
    floorMarker_ = under(floorScroll_, kFloorMarkerSlot);
}

// Makes a button call a member of this layer when applyPressStyle accepts the touch. A null button
// is passed over, so findNodes can hand in whatever its lookups return.
void LayerShellGame::hookButton(engine::ui::Widget* button,
                                void (LayerShellGame::*action)(engine::ui::Widget*), bool greyOnly) {
    if (!button)
        return;
    button->setTouchEnabled(true);
    const PressFeel feel = greyOnly ? PressFeel::GreyOnly : PressFeel::ShrinkAndGrey;
    button->addTouchEventListener(
        [this, button, action, feel](engine::Ref*, engine::ui::TouchEventType type) {
            if (applyPressStyle(button, type, feel))
                (this->*action)(button);
        });
}

// The layout holds one node for each kind up to and including the ghost. The wanted one is kept
// and tagged and the others are removed, so kind 2 leaves just Node3. The item comes back without
// a parent, and the caller places it.
engine::Node* LayerShellGame::makeRewardItem(int kind) const {
    engine::Node* item = engine::LayoutLoader::instance().createNode(nameFromTable(kRewardItemSlot));
    if (!item)
        return nullptr;
    for (int k = 0; k <= kGhost; ++k) {
        auto* node = item->getChildByName("Node" + std::to_string(k + 1));
        if (!node)
            continue;
        if (k == kind)
            node->setTag(kItemTag);
        else
            node->removeFromParentAndCleanup(true);
    }
    return item;
}

void LayerShellGame::show() {
    setVisible(true);
    if (screenTimeline_)
        screenTimeline_->gotoFrameAndPlay(0, 40, false);
}

void LayerShellGame::setLabels() {
    for (size_t i = 0; i < 3; ++i) {
        auto* text = under<engine::ui::Text>(startPanel_, kStartTextSlots[i]);
        setLabelTextByIdWrapped(text, 241 + static_cast<int>(i), i == 1 ? 3 : 2);
    }
    setLabelTextByIdWrapped(under<engine::ui::Text>(treatPanel_, kTreatTextSlot), 244, 3);
    setLabelTextById(under<engine::ui::Text>(treatButton_, kTreatLabelSlot), 246);
    setLabelTextById(under<engine::ui::Text>(giveUpButton_, kGiveUpLabelSlot), 245);
    setLabelTextById(under<engine::ui::Text>(mainButton_, kStartLabelSlot), 247);
    setLabelTextById(under<engine::ui::Text>(mainButton_, kCollectLabelSlot), 248);
    setLabelTextById(under<engine::ui::Text>(mainButton_, kWaitingLabelSlot), 248);
}

void LayerShellGame::refreshDisplay() {
    setLabels();
    // A floor below 0 means that no run is open. The floor is read afresh at each call, so
    // starting, giving up or finishing a run needs no more than another refresh.
    const int floor = currentFloor();
    if (floor < 0)
        showNoRun();
    else
        showRun(floor);
}

void LayerShellGame::showNoRun() {
    if (startPanel_) {
        startPanel_->setVisible(false);
        std::vector<engine::FiniteTimeAction*> steps{engine::DelayTime::create(0.5f)};
        for (int slot : kStartTextSlots)
            if (auto* text = under(startPanel_, slot)) {
                text->setScale(0);
                // The sequence runs on the panel, so each text's growth has to be aimed at the
                // text itself; the texts grow one after the other, 0.2 seconds each.
                steps.push_back(engine::TargetedAction::create(text, engine::ScaleTo::create(0.2f, 1)));
            }
        steps.push_back(engine::Show::create());
        startPanel_->runAction(engine::Sequence::create(steps));
    }
    showNode(gamePanel_, false);
    showNode(mainButton_, true);
    enable(mainButton_, true);
    showNode(under(mainButton_, kTicketGroupSlot), true);
    showNode(under(mainButton_, kCollectLabelSlot), false);
    showNode(under(mainButton_, kWaitingLabelSlot), false);
    // With no run open the list shows the goal: the top floor is lit and the list stands at the
    // offset scrollToFloor uses for the highest floors.
    showFloor(kTopFloor);
    if (floorScroll_)
        floorScroll_->setInnerContainerPosition({0, -850});

    const int stored = getIntSetting("shell_ticket", kTicketsPerRun);
    auto* priceGroup = under(mainButton_, kPriceGroupSlot);
    auto* ticketGroup = under(mainButton_, kTicketGroupSlot);
    auto* ticketText = engine::findChild<engine::ui::Text>(ticketGroup, "Text");
    // From ten tickets on the price is hidden and the text reads 10, however many are stored.
    // Below that the price covers only the missing tickets: with 4 held it is (kTicketsPerRun - 4)
    // * kTicketPrice.
    if (stored > 9) {
        showNode(priceGroup, false);
        if (ticketGroup)
            ticketGroup->setPositionX(187.09f);
        setLabelText(ticketText, "10");
        showNode(under(mainButton_, kStartLabelSlot), false);
    } else {
        // A negative count is taken as none, which keeps the price from rising above that of a
        // full set.
        const int held = std::max(0, stored);
        showNode(priceGroup, true);
        if (ticketGroup)
            ticketGroup->setPositionX(100);
        setLabelText(ticketText, std::to_string(held));
        setLabelText(engine::findChild<engine::ui::Text>(priceGroup, "text"),
                     std::to_string((kTicketsPerRun - held) * kTicketPrice));
        showNode(under(mainButton_, kStartLabelSlot), true);
    }
}

void LayerShellGame::showRun(int floor) {
    showNode(startPanel_, false);
    showNode(gamePanel_, true);
    showNode(mainButton_, true);
    // On floor 0 nothing has been won yet, so the button is disabled and carries its waiting
    // label.
    setMainButtonCollect(floor != 0);
    showNode(under(mainButton_, kStartLabelSlot), false);
    showNode(under(mainButton_, kPriceGroupSlot), false);
    showNode(under(mainButton_, kTicketGroupSlot), false);
    showFloor(floor);
    scrollToFloor(floor);
    for (int k = 0; k < kShells; ++k) {
        Shell& shell = shells_[static_cast<size_t>(k)];
        if (!shell.holder)
            continue;
        // The shells stay out of sight for half a second and then appear together.
        shell.holder->setVisible(false);
        callAfterDelay(
            shell.holder,
            [this, k] {
                shells_[static_cast<size_t>(k)].holder->setVisible(true);
                playShell(k, 0, kAppearTo, false);
                // The 28 frames of the appearance last 0.46666667 seconds at 60 frames a second,
                // so the idle loop takes over just as they end.
                callAfterDelay(
                    shells_[static_cast<size_t>(k)].holder,
                    [this, k] { playShell(k, kAppearTo, kIdleTo, true); }, 0.46666667f);
            },
            0.5f);
    }
    setShellButtonsEnabled(true);
    // Floor 28 is the last one with shells to pick from, and onShellTouch refuses picks above it.
    if (floor <= 28) {
        showNode(shellArea_, true);
        showNode(treatPanel_, false);
        showNode(topPanel_, false);
        // During the climb the bar shows the plain winnings; the bonus is counted in only at the
        // top.
        showRewardBar(false);
        // A ghost that has not been dealt with outlasts a redraw: the treat panel comes back in
        // place of the shells.
        if (ghostWaits())
            showTreatPanel();
        return;
    }
    showNode(shellArea_, false);
    showNode(treatPanel_, false);
    showNode(topPanel_, true);
    if (screenTimeline_)
        screenTimeline_->gotoFrameAndPlay(130, 209, false);
    playEffect("everyonebl_win_trace");
    showNode(mainButton_, false);
    // The bar with the bonus and the button to collect it are held back while the first part of
    // the top animation plays.
    callAfterDelay(
        this,
        [this] {
            showRewardBar(true);
            showNode(mainButton_, true);
            enable(mainButton_, true);
        },
        0.9166667f);
}

void LayerShellGame::setMainButtonCollect(bool collect) {
    enable(mainButton_, collect);
    showNode(under(mainButton_, kCollectLabelSlot), collect);
    showNode(under(mainButton_, kWaitingLabelSlot), !collect);
}

// Gives the height of a floor's entry in the list, cut to a whole number, so 412.7 becomes 412. It
// is 0 when the list or the entry is missing.
float LayerShellGame::floorY(int floor) const {
    auto* item =
        floorScroll_ ? floorScroll_->getInnerContainer()->getChildByName(floorItemName(floor)) : nullptr;
    return item ? std::trunc(item->getPositionY()) : 0;
}

// Lights one floor and puts the marker there at once; landReward is the animated way to the same
// state.
void LayerShellGame::showFloor(int floor) {
    if (!floorScroll_)
        return;
    for (int f = 0; f < kFloors; ++f)
        if (auto* item = floorScroll_->getInnerContainer()->getChildByName(floorItemName(f)))
            showNode(under(item, kHighlightSlot), f == floor);
    if (floorMarker_)
        floorMarker_->setPositionY(floorY(floor));
}

void LayerShellGame::scrollToFloor(int floor) {
    if (!floorScroll_)
        return;
    // Floors 0 to 4 stay at 0, floors 5 to 23 move 35 a floor and higher ones stay at -850. Floor
    // 5 gives 70 - 175 = -105, floor 23 gives -735 and floor 24 is already at the end.
    float y = -850;
    if (floor <= 4)
        y = 0;
    else if (floor <= 23)
        y = static_cast<float>(70 - 35 * floor);
    floorScroll_->setInnerContainerPosition({0, y});
}

void LayerShellGame::playShell(int k, int from, int to, bool loop) {
    // A shell whose layout could not be loaded has no timeline and is left out.
    if (auto& timeline = shells_[static_cast<size_t>(k)].timeline)
        timeline->gotoFrameAndPlay(from, to, loop);
}

void LayerShellGame::setShellButtonsEnabled(bool enabled) {
    for (Shell& shell : shells_)
        enable(shell.button, enabled);
}

// Packs the kinds that were won into a row without gaps: i advances only for visible items, and f,
// the number of kinds shown, tells rewardItemPos how many share the row. runPick works out its
// landing place by the same rule, so the two must change together.
void LayerShellGame::showRewardBar(bool withBonus) {
    const Counts shown = shownCounts(rewardCounts_, withBonus);
    const int f = shownKinds(shown);
    int i = 0;
    for (int k = 0; k < kKinds; ++k) {
        engine::Node* item = barItems_[static_cast<size_t>(k)];
        if (!item)
            continue;
        if (shown[static_cast<size_t>(k)] < 1) {
            item->setVisible(false);
            continue;
        }
        item->setVisible(true);
        item->setPosition(rewardItemPos(i++, 85, 0, f));
        setLabelText(
            engine::findChild<engine::ui::Text>(item->getChildByTag(kItemTag), nameFromTable(kAmountSlot)),
            amountText(k, rewardCounts_, withBonus));
    }
}

void LayerShellGame::onShellTouch(engine::ui::Widget* button) {
    const int touched = button->getTag();
    // Picks are refused outside a run, at the top and while a ghost waits, even if a button is
    // still enabled.
    if (touched < 0 || touched >= kShells || currentFloor() < 0 || currentFloor() > 28 || ghostWaits())
        return;
    playEffect("everyonebl_lev_tonight");
    // Read before the pick, because pickShell can already move the run to the next floor. The old
    // floor is needed below to keep the marker in place until the reward flies.
    const int floorBefore = currentFloor();
    // The result is final here and rewardCounts_ already includes the prize; all that follows just
    // shows it.
    const Pick pick = pickShell(touched, rewardCounts_);
    shellContents_ = pick.contents;
    ghostShell_ = pick.ghostShell;
    const int prize = pick.prize();
    enable(mainButton_, false);
    showNode(under(mainButton_, kCollectLabelSlot), false);
    showNode(under(mainButton_, kWaitingLabelSlot), true);
    // Every shell is filled, not just the touched one, because runPick opens the others later to
    // show what they held.
    for (int k = 0; k < kShells; ++k) {
        Shell& shell = shells_[static_cast<size_t>(k)];
        if (shell.content) {
            shell.content->removeAllChildren();
            if (engine::Node* item = makeRewardItem(shellContents_[static_cast<size_t>(k)])) {
                item->setPosition({0, 30});
                item->setScale(0.7f);
                shell.content->addChild(item);
            }
        }
        if (shell.picture)
            shell.picture->setColor(kWhite);
        // Only the touched shell can carry the marker, and not when it held the ghost.
        showNode(shell.marker, k == touched && prize != kGhost);
    }
    playShell(touched, kIdleTo, kOpenTo, false);
    setShellButtonsEnabled(false);
    // Like the shells and the main button, closing is locked until endPick, so no dialog can cut
    // into the animation.
    enable(closeButton_, false);
    showFloor(floorBefore);
    runPick(touched, prize);
}

// Plays the steps of a pick in one sequence on the flying item: a wait of about 1.12 seconds, the
// flight of 0.5, the opening of the other shells, 2 seconds to look at them, then the shutting and
// endPick, some 3.7 seconds in all. For a ghost the same sequence runs with the item hidden and
// serves as a clock.
void LayerShellGame::runPick(int touched, int prize) {
    Counts before = rewardCounts_;
    if (prize != kGhost)
        before[static_cast<size_t>(prize)] -= 1;
    // n is the prize's place in the bar, the number of kinds held that come before it. With kinds
    // 0, 2 and 5 held after a prize of kind 2, n is 1, the middle of three places.
    int n = 0;
    for (int k = 0; k < kKinds; ++k)
        if (before[static_cast<size_t>(k)] >= 1 && (prize == kGhost || k < prize))
            ++n;
    const engine::Vec2 target = rewardItemPos(n, 85, 0, shownKinds(rewardCounts_));

    engine::Node* flying = makeRewardItem(prize);
    // Without an item or a place to fly between, the animation is skipped; endPick must still run,
    // since it enables the buttons that onShellTouch disabled.
    if (!flying || !shellArea_ || !bottomBar_)
        return endPick(prize);
    const engine::Node* shellNode = shells_[static_cast<size_t>(touched)].holder;
    // The shell and the bar have different parents, so both ends of the flight go through world
    // coordinates into the space of the shell area, where the item lives.
    flying->setPosition(shellNode ? shellArea_->convertToNodeSpace(shellNode->convertToWorldSpace({0, 0}))
                                  : engine::Vec2{});
    // Hidden until the shell has opened; a ghost's item is never shown.
    flying->setVisible(false);
    shellArea_->addChild(flying, 10);
    const engine::Vec2 flyTo = shellArea_->convertToNodeSpace(bottomBar_->convertToWorldSpace(target));
    flying->runAction(engine::Sequence::create({
        engine::DelayTime::create(kPickFlight),
        engine::CallFunc::create([this, prize, flying] {
            if (prize == kGhost) {
                playEffect("everyonebl_bee_mainland");
                return;
            }
            flying->setVisible(true);
            // The marker starts to climb as the reward takes off, so both move during the same
            // half second.
            landReward();
        }),
        engine::MoveTo::create(0.5f, flyTo),
        engine::Hide::create(),
        engine::CallFunc::create([this, prize, target, touched] {
            if (prize != kGhost) {
                playEffect("everyonebl_sur_compiler");
                playLayoutEffectOnce(bottomBar_, nameFromTable(kBarEffectSlot), target + engine::Vec2{2, -15},
                                     56, 0.93333334f - 56.0f / 60);
            }
            // The prize was counted at the touch, but the bar keeps its old amounts until the item
            // has arrived.
            showRewardBar(false);
            for (int k = 0; k < kShells; ++k) {
                if (k == touched)
                    continue;
                playShell(k, kIdleTo, kOpenTo, false);
                // Dimming sets the shells that were not picked apart from the one that was; a
                // prize restores the colour when the shells shut, and the next pick resets it in
                // any case.
                if (auto* picture = shells_[static_cast<size_t>(k)].picture)
                    picture->setColor(kDimmed);
            }
        }),
        engine::DelayTime::create(kStageTwo),
        engine::CallFunc::create([this, prize] {
            // The sequence goes on after this, so endPick runs for a ghost too, with the treat
            // panel already up.
            if (prize == kGhost)
                return showTreatPanel();
            for (int k = 0; k < kShells; ++k) {
                playShell(k, kCloseFrom, kCloseTo, false);
                if (auto* picture = shells_[static_cast<size_t>(k)].picture)
                    picture->setColor(kWhite);
            }
        }),
        engine::DelayTime::create(kStageThree),
        engine::CallFunc::create([this, prize] { endPick(prize); }),
        engine::RemoveSelf::create(),
    }));
}

// The floor was climbed in the touch; the marker only catches up.
void LayerShellGame::landReward() {
    const int floor = currentFloor();
    if (!floorScroll_)
        return;
    // The light jumps to the new floor at once, while the marker takes half a second to get there.
    for (int f = 0; f < kFloors; ++f)
        if (auto* item = floorScroll_->getInnerContainer()->getChildByName(floorItemName(f)))
            showNode(under(item, kHighlightSlot), f == floor);
    if (!floorMarker_)
        return;
    auto* item = floorScroll_->getInnerContainer()->getChildByName(floorItemName(floor));
    floorMarker_->runAction(engine::Sequence::create({
        engine::MoveTo::create(0.5f, {floorMarker_->getPositionX(), floorY(floor)}),
        engine::CallFunc::create([item] {
            if (item)
                playLayoutEffectOnce(item, nameFromTable(kFloorEffectSlot), {36, 15}, 40,
                                     0.6666667f - 40.0f / 60);
        }),
        engine::DelayTime::create(0.7f),
        engine::CallFunc::create([this, floor] {
            // The list scrolls only 1.2 seconds after the start, once the marker has arrived and
            // the effect has had its time; scrolling earlier would shift the list under the moving
            // marker.
            showFloor(floor);
            scrollToFloor(floor);
        }),
    }));
}

void LayerShellGame::showTreatPanel() {
    showNode(shellArea_, false);
    showNode(treatPanel_, true);
    showNode(topPanel_, false);
    showNode(mainButton_, false);
    if (screenTimeline_) {
        // Frames 50 to 115 play once as the way in, then 55 to 115 repeat. The 65 frames of the
        // first pass last 1.0833334 seconds at 60 frames a second, which is the delay before the
        // loop begins.
        screenTimeline_->gotoFrameAndPlay(50, 115, false);
        callAfterDelay(
            treatPanel_, [this] { screenTimeline_->gotoFrameAndPlay(55, 115, true); }, 1.0833334f);
    }
    const int price = treatPrice();
    auto* icon = under(treatButton_, kPriceIconSlot);
    auto* text = under<engine::ui::Text>(treatButton_, kPriceTextSlot);
    setLabelText(text, std::to_string(price));
    // A price of 0 has its own places for the icon and the text, both further right than for other
    // prices.
    if (icon)
        icon->setPositionX(price == 0 ? 90.5f : 50.8f);
    if (text)
        text->setPositionX(price == 0 ? 130.52f : 80.22f);
}

// Returns the shells to their idle loop and lifts the locks set at the touch. After a ghost it
// stops there: the main button stays hidden under the treat panel, and onShellTouch goes on
// refusing picks while the ghost waits.
void LayerShellGame::endPick(int prize) {
    for (int k = 0; k < kShells; ++k)
        playShell(k, kAppearTo, kIdleTo, true);
    setShellButtonsEnabled(true);
    enable(closeButton_, true);
    if (prize == kGhost)
        return;
    showNode(mainButton_, true);
    showNode(under(mainButton_, kStartLabelSlot), false);
    setMainButtonCollect(true);
    // The pick may have been the last one; a full refresh then changes from the shells to the top
    // view.
    if (topReached())
        refreshDisplay();
}

// One button does three jobs, chosen by the stored floor: -1 starts a run, above 28 opens the
// winnings, and in between it offers the cash-out.
void LayerShellGame::onMainButtonTouch(engine::ui::Widget*) {
    playEffect("everyonebl_rub_thanksgiving");
    const int floor = storedFloor();
    if (floor == -1) {
        startRun();
        refreshDisplay();
    } else if (floor > 28) {
        // The collect label doubles as the state of the button: while the waiting label shows
        // instead, on floor 0 or during a pick, there is nothing to cash out.
        showRewardPopup();
    } else if (auto* collect = under(mainButton_, kCollectLabelSlot); collect && collect->isVisible()) {
        showCashOutDialog();
    }
}

void LayerShellGame::onTreatTouch(engine::ui::Widget*) {
    playEffect("everyonebl_rub_thanksgiving");
    // If the purchase does not go through, the panel stays up and the ghost still waits.
    if (!buyTreat())
        return;
    showNode(shellArea_, true);
    showNode(treatPanel_, false);
    showNode(mainButton_, true);
    showNode(topPanel_, false);
    // showTreatPanel hangs the delayed start of its loop on this panel; stopping its actions keeps
    // the loop from starting after the panel is gone.
    if (treatPanel_)
        treatPanel_->stopAllActions();
    refreshDisplay();
}

void LayerShellGame::onGiveUpTouch(engine::ui::Widget*) {
    playEffect("everyonebl_rub_thanksgiving");
    showGiveUpDialog();
}

void LayerShellGame::onCloseTouch(engine::ui::Widget*) {
    playEffect(kSoundButton);
    // With no run open there is nothing to lose, so the screen closes without asking. Otherwise
    // the dialog depends on the view: giving up from the treat panel, cashing out from the shells
    // or the top.
    if (storedFloor() == -1)
        return closeScreen();
    if (treatPanel_ && treatPanel_->isVisible())
        showGiveUpDialog();
    else
        showCashOutDialog();
}

void LayerShellGame::closeScreen() {
    // A second tap during the closing frames would otherwise schedule the removal twice.
    enable(closeButton_, false);
    if (screenTimeline_)
        screenTimeline_->gotoFrameAndPlay(520, 535, false);
    callAfterDelay(
        this,
        [this] {
            // The layer leaves its parent first, so whoever hears the notification finds the scene
            // without it. The removal may free the layer, so nothing after it may use a member.
            removeFromParentAndCleanup(true);
            engine::NotificationCenter::instance().postNotification("check_show_layer");
        },
        0.3333333f);
}
