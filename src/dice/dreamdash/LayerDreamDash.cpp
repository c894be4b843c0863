/*
 * Loads the board layout, keeps pointers to its nodes and draws the saved state of DreamDashState
 * onto them. init() binds the children, subscribes to two notifications, resets the run state and
 * calls show(), which loads board_ and fills the board, bars, counters and hints from it. After
 * that, control comes from three places: button presses through onButton(), a one-second tick for
 * the countdowns, and the notifications. The drawing methods share board_, so it has to be loaded
 * before they run. arrowIndex_ and shownMoney_ are the view's own copies of the saved position and
 * money, taken in resetRunState().
 */
#include "dice/dreamdash/LayerDreamDash.h"

#include <cjson/cJSON.h>
#include <algorithm>

#include "app/GameClock.h"
#include "app/LabelText.h"
#include "app/LayerRegistry.h"
#include "app/LayoutGeometry.h"
#include "app/Popup.h"
#include "app/Settings.h"
#include "app/UiUtilities.h"
#include "dice/dreamdash/DreamDashPopups.h"
#include "dice/dreamdash/DreamDashScreens.h"
#include "dice/dreamdash/DreamDashState.h"
#include "dice/dreamdash/LayerDreamDashSale.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/NotificationCenter.h"
#include "engine/ParticleSystem.h"
#include "engine/Skeleton.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "play/RewardIcons.h"

namespace {
using State = DreamDashState;
using namespace dreamdash;

// The slot numbers are turned into node and layout names by named(). They have to match the
// layout: bindChildren() and the methods below tolerate most absent nodes, so a wrong number tends
// to show up as a dead button or an empty label instead of an error.
constexpr int kLayoutSlot = 1556;
constexpr int kGiftLayoutSlot = 638;
constexpr int kPanelSlot = 1078;
constexpr int kTopBarSlot = 1351;
constexpr int kCloseSlot = 1352;
constexpr int kCountdownGroupSlot = 1349;
constexpr int kCountdownSlot = 1350;
constexpr int kSaleSlot = 1357;
constexpr int kSaleTextSlot = 1358;
constexpr int kHelpSlot = 1359;
constexpr int kRollSlot = 1562;
constexpr int kNoDiceSlot = 1563;
constexpr int kPlaySlot = 1570;
constexpr int kDiceLabelSlot = 1571;
constexpr int kTicketBarSlot = 1572;
constexpr int kTicketLabelSlot = 1574;
constexpr int kMoneyBarSlot = 1575;
constexpr int kGoldStarLabelSlot = 1576;
constexpr int kGoldStarIconSlot = 1577;
constexpr int kPrizeLabelSlot = 1578;
constexpr int kArrowSlot = 1579;
constexpr int kMoneyIconSlot = 1580;
constexpr int kDiceIconSlot = 1581;
constexpr int kHintTextSlot = 1583;
constexpr int kNoDiceTextSlot = 1585;
constexpr int kPlayTextSlot = 1586;
constexpr int kTutorialTextSlot = 1587;
constexpr int kRollTextSlot = 1588;
constexpr int kPrizeCaptionSlot = 1589;
constexpr int kBannerTextSlot = 1590;
constexpr int kHintSlot = 1594;
constexpr int kTutorialSlot = 1597;
constexpr int kTutorialTapSlot = 1598;
constexpr int kFingerSlot = 1603;
constexpr int kBannerSlot = 1604;
constexpr int kBoardAreaSlot = 1605;

constexpr const char* kPointsFile = "dice/dreamdash_points.json";
constexpr const char* kTickKey = "dream_dash_tick";
// Timeline frames: opening plays 0 to 70, and closing plays 335 to 360. The close animation spans
// 25 frames, which last 0.4167 seconds at 60 frames per second, so kCloseSeconds must grow if the
// range does.
constexpr int kOpenTo = 70;
constexpr int kCloseFrom = 335;
constexpr int kCloseTo = 360;
constexpr float kCloseSeconds = 0.4167f;
constexpr int kGuideFrom = 100;
constexpr int kGuideTo = 160;
constexpr int kTutorialPanelFrom = 83;
constexpr int kTutorialPanelTo = 92;
constexpr float kSixth = 1.0f / 6;
constexpr float kIconScale = 0.5f;
constexpr float kBobSeconds = 0.33f;
// Size the background is measured against; showBoardArt() enlarges it when the visible area
// exceeds either side.
constexpr float kBackgroundWidth = 1356;
constexpr float kBackgroundHeight = 768;
const engine::Vec2 kArrowLift{0, 46};
const engine::Vec2 kIconLift{0, 10};
// Resting places for the roll button and the no-dice panel. wide() is given this x and one 80
// units further right, so show() and updateDiceState() must build the place in the same way or the
// nodes jump between them.
const engine::Vec2 kRollNarrow{512.9f, -324.4f};
const engine::Vec2 kNoDiceNarrow{474.99f, -218.76f};

using Table = std::array<engine::Vec2, State::kCells>;
// One table per board for the arrow and one for the reward icons. Both are filled once by points()
// and only read afterwards.
struct Points {
    std::array<Table, State::kBoards> arrow{};
    std::array<Table, State::kBoards> tool{};
};

// Expects name to hold an array of boards, each an array of [x, y] pairs. cJSON returns null for a
// missing item and accepts null in the next lookup, so a short or absent table needs no checks
// here: the points concerned keep their default value.
void readTables(const cJSON* json, const char* name, std::array<Table, State::kBoards>& tables) {
    const cJSON* boards = cJSON_GetObjectItemCaseSensitive(json, name);
    for (int b = 0; b < State::kBoards; ++b) {
        const cJSON* points = cJSON_GetArrayItem(boards, b);
        for (int i = 0; i < State::kCells; ++i) {
            const cJSON* point = cJSON_GetArrayItem(points, i);
            const cJSON* x = cJSON_GetArrayItem(point, 0);
            const cJSON* y = cJSON_GetArrayItem(point, 1);
            if (cJSON_IsNumber(x) && cJSON_IsNumber(y))
                tables[static_cast<std::size_t>(b)][static_cast<std::size_t>(i)] = {
                    static_cast<float>(x->valuedouble), static_cast<float>(y->valuedouble)};
        }
    }
}

// The board art's points, read once from the authored table.
const Points& points() {
    // A function-local static, so the first caller pays for the read and later ones get the same
    // object. A failed read is kept as well and is not tried again while the program runs.
    static const Points loaded = [] {
        Points result;
        const std::string text = engine::FileUtils::instance().readText(kPointsFile);
        cJSON* json = cJSON_Parse(text.c_str());
        // The failure is only logged. The calls below accept a null document and leave the tables
        // at their defaults.
        if (!json)
            engine::log("dreamdash", "no board points in %s", kPointsFile);
        readTables(json, "m_arrowPos", result.arrow);
        readTables(json, "dash_tool_item_pos", result.tool);
        cJSON_Delete(json);
        return result;
    }();
    return loaded;
}

// The amount the icon of a cell kind shows.
int iconAmount(int kind) {
    // The named kinds carry a fixed amount; a kind not listed here is shown as a single item.
    switch (kind) {
        case toInt(GameItem::Coins):
            return 4000;
        case State::GoldStars:
            return State::kStageGoldStars;
        case State::Coins2000:
            return 2000;
        case State::MoneyBag200:
            return 200;
        case State::MoneyBag400:
            return 400;
        default:
            return 1;
    }
}

engine::Node* find(engine::Node* root, int slot) {
    return engine::findChild<engine::Node>(root, named(slot));
}

// Accepts null, so callers can pass the result of a lookup straight in.
void setShown(engine::Node* node, bool visible) {
    if (node)
        node->setVisible(visible);
}
}  // namespace

// The board number is clamped, so an out-of-range one gives the nearest board's table. The
// reference points into the static tables and stays valid after the call.
const std::array<engine::Vec2, 30>& LayerDreamDash::arrowTable(int board) {
    return points().arrow[static_cast<std::size_t>(std::clamp(board, 0, State::kBoards - 1))];
}

const std::array<engine::Vec2, 30>& LayerDreamDash::toolTable(int board) {
    return points().tool[static_cast<std::size_t>(std::clamp(board, 0, State::kBoards - 1))];
}

// Ring indices count from 0 and are clamped to the last one. The result is lifted 46 units above
// the table's point.
engine::Vec2 LayerDreamDash::arrowPoint(int board, int index) {
    return arrowTable(board)[static_cast<std::size_t>(std::clamp(index, 0, State::kCells - 1))] + kArrowLift;
}

// Cells count from 1, unlike ring indices, hence the subtraction: cell 5 reads entry 4. Cell 0 is
// clamped to 1 and reads entry 0. The result is lifted 10 units above the table's point.
engine::Vec2 LayerDreamDash::cellPoint(int board, int cell) {
    return toolTable(board)[static_cast<std::size_t>(std::clamp(cell, 1, State::kCells) - 1)] + kIconLift;
}

bool LayerDreamDash::init() {
    if (!engine::Layer::init())
        return false;
    setIntSetting("dream_showtime", nowSeconds());
    // Has to run before show(), which reads the dice and ticket counts for the counters and for
    // the choice between roll button and no-dice panel.
    State::convertTickets();
    auto& loader = engine::LayoutLoader::instance();
    root_ = loader.createNode(named(kLayoutSlot));
    if (!root_)
        return false;
    addChild(root_);
    root_->setPositionX(root_->getPositionX() + wideShift());
    timeline_ = loader.createTimeline(named(kLayoutSlot));
    if (timeline_) {
        root_->runAction(timeline_.get());
        timeline_->gotoFrameAndPause(0);
    }
    bindChildren();
    auto& center = engine::NotificationCenter::instance();
    // Both callbacks hold a raw this, which is why the destructor has to remove them.
    center.addObserver(this, "add_dice_num", [this](engine::Ref*) { onDiceAdded(); });
    center.addObserver(this, "dream_dash_first_gift", [this](engine::Ref*) { showDiceGift(); });
    setVisible(false);
    // Must come before show(), which places the arrow from arrowIndex_ and fills the bar from
    // shownMoney_.
    resetRunState();
    show();
    return true;
}

LayerDreamDash::~LayerDreamDash() {
    // Without this, a notification posted later would call into a destroyed layer.
    engine::NotificationCenter::instance().removeAllObservers(this);
}

// Resolves the nodes once and stores plain pointers to them. The order matters: the panel comes
// first, then the board area inside it, then the arrow inside that, and the step coins are taken
// out of the arrow.
void LayerDreamDash::bindChildren() {
    panel_ = find(root_, kPanelSlot);
    if (engine::Node* top = find(panel_, kTopBarSlot)) {
        wireButton(engine::findChild<engine::ui::Widget>(top, named(kCloseSlot)), Close);
        wireButton(engine::findChild<engine::ui::Widget>(top, named(kSaleSlot)), Sale);
        wireButton(engine::findChild<engine::ui::Widget>(top, named(kHelpSlot)), Help);
        countdown_ = slotChild<engine::ui::Text>(top, {kCountdownGroupSlot, kCountdownSlot});
    }
    boardArea_ = find(panel_, kBoardAreaSlot);
    arrow_ = find(boardArea_, kArrowSlot);
    // A container for the reward icons and the gift, so buildBoardTools() can clear them together.
    // In the board area the order is icons at 1, arrow at 2 and step coins at 3.
    tools_ = engine::Node::create();
    if (boardArea_)
        boardArea_->addChild(tools_, 1);
    if (arrow_) {
        arrow_->setLocalZOrder(2);
        // The step coins fly over the board, not with the arrow.
        for (int k = 0; k < 12; ++k) {
            // The art numbers the coins 1 to 12 and the array 0 to 11. A coin missing from the
            // layout leaves a null entry.
            engine::Node* coin = engine::findChild<engine::Node>(arrow_, numbered("img_money_", k + 1));
            stepCoins_[static_cast<std::size_t>(k)] = coin ? reparentNode(coin, boardArea_) : nullptr;
            if (coin)
                coin->setLocalZOrder(3);
        }
    }
    rollButton_ = engine::findChild<engine::ui::Widget>(panel_, named(kRollSlot));
    wireButton(rollButton_, Roll);
    noDicePanel_ = find(panel_, kNoDiceSlot);
    wireButton(engine::findChild<engine::ui::Widget>(noDicePanel_, named(kPlaySlot)), Play);
    diceLabel_ = engine::findChild<engine::ui::Text>(panel_, named(kDiceLabelSlot));
    diceIcon_ = find(panel_, kDiceIconSlot);
    ticketBar_ = engine::findChild<engine::ui::LoadingBar>(panel_, named(kTicketBarSlot));
    ticketLabel_ = engine::findChild<engine::ui::Text>(panel_, named(kTicketLabelSlot));
    moneyBar_ = engine::findChild<engine::ui::LoadingBar>(panel_, named(kMoneyBarSlot));
    moneyIcon_ = find(panel_, kMoneyIconSlot);
    goldStarLabel_ = engine::findChild<engine::ui::Text>(panel_, named(kGoldStarLabelSlot));
    goldStarIcon_ = find(panel_, kGoldStarIconSlot);
    prizeLabel_ = engine::findChild<engine::ui::Text>(panel_, named(kPrizeLabelSlot));
    hintBubble_ = find(panel_, kHintSlot);
    tutorialPanel_ = find(panel_, kTutorialSlot);
    tutorialTap_ = engine::findChild<engine::ui::Widget>(panel_, named(kTutorialTapSlot));
    wireButton(tutorialTap_, TutorialTap);
    banner_ = find(panel_, kBannerSlot);
    if (engine::Node* holder = find(panel_, kFingerSlot)) {
        auto* finger = engine::SkeletonAnimation::create("wor_corner/wor_view/dq_doily_beenies.skel",
                                                         "wor_corner/wor_view/dq_doily_beenies.atlas");
        finger->setAnimation(0, "animation", true);
        holder->addChild(finger);
        // The holder is kept, not the skeleton, so showing or hiding it takes the animation along.
        // It stays null if the layout has no holder, and the skeleton is then not created.
        finger_ = holder;
    }
    if (banner_) {
        plane_ = engine::SkeletonAnimation::create("wor_corner/wor_forwarding/airplane.skel",
                                                   "wor_corner/wor_forwarding/airplane.atlas");
        banner_->addChild(plane_, -1);
    }
    const engine::Vec2 dicePlaces[] = {{-100, -35}, {20, -45}};
    // The two dice start hidden, above the panel's lower-ordered children.
    for (std::size_t d = 0; d < dice_.size(); ++d) {
        dice_[d] = engine::SkeletonAnimation::create("wor_corner/wor_factoring/dice_white.skel",
                                                     "wor_corner/wor_factoring/dice_white.atlas");
        dice_[d]->setPosition(dicePlaces[d]);
        dice_[d]->setVisible(false);
        if (panel_)
            panel_->addChild(dice_[d], 4);
    }
}

void LayerDreamDash::wireButton(engine::ui::Widget* button, int tag) {
    wireGreyButton(button, tag, [this](engine::ui::Widget* widget, int action) { onButton(widget, action); });
}

void LayerDreamDash::onButton(engine::ui::Widget* button, int tag) {
    // While a roll is running, presses are dropped for all tags, Close included, so none of these
    // buttons can start a second roll or take the board away under the animation.
    if (rolling_)
        return;
    // Roll plays its own sound below and TutorialTap plays none.
    if (tag == Close || tag == Sale || tag == Play || tag == Help)
        playEffect(kSoundButton);
    switch (tag) {
        case Close:
            close();
            return;
        case Sale:
            openSale();
            return;
        case Roll:
            // Counts roll presses. showRollHint() reads the count and stops offering the bubble
            // once it is above 2, that is, from the third press on.
            setIntSetting("showDiceGuideTimes", getIntSetting("showDiceGuideTimes", 0) + 1);
            setShown(finger_, false);
            // The guide frames play on the first roll press only. The same setting keeps the
            // pointing finger from returning in showRollHint().
            if (!getBoolSetting("showDreamDashGuide", false)) {
                if (timeline_)
                    timeline_->gotoFrameAndPlay(kGuideFrom, kGuideTo, false);
                setBoolSetting("showDreamDashGuide", true);
            }
            playEffect("everyonebl_han_pole");
            rollDice();
            return;
        case Play:
            LayerRegistry::requestOpen(ELayers::LevelStart);
            return;
        case Help:
            // Help becomes a sibling of the board instead of a child, so without a parent nothing
            // opens.
            if (getParent())
                getParent()->addChild(LayerDreamDashHelp::create(), 2);
            return;
        case TutorialTap:
            // Touch is switched off at once, so a second tap during the delay cannot start the
            // frames again; the button itself disappears a sixth of a second later.
            button->setTouchEnabled(false);
            callAfterDelay(
                this, [button] { button->setVisible(false); }, kSixth);
            if (timeline_)
                timeline_->gotoFrameAndPlay(kTutorialPanelFrom, kTutorialPanelTo, false);
            callAfterDelay(
                this, [this] { setShown(tutorialPanel_, false); }, kSixth);
            return;
        default:
            return;
    }
}

// Drops whatever roll was in progress and copies arrow position and money from the saved state, so
// the view starts level with it.
void LayerDreamDash::resetRunState() {
    stepsLeft_ = stepsDone_ = pendingCoins_ = 0;
    rolling_ = firstRollTutorial_ = false;
    roll_.reset();
    arrowIndex_ = State::arrowIndex();
    shownMoney_ = State::money();
}

void LayerDreamDash::setTexts() {
    // The numbers at the end of the plain calls are text ids. A slot list is a path walked
    // downwards: the sale text is looked up in the sale button, which lies in the top bar of the
    // panel.
    setLabelTextById(slotChild<engine::ui::Text>(hintBubble_, {kHintTextSlot}), 566);
    setLabelTextById(slotChild<engine::ui::Text>(panel_, {kTopBarSlot, kSaleSlot, kSaleTextSlot}), 550);
    setLabelTextByIdWrapped(slotChild<engine::ui::Text>(noDicePanel_, {kNoDiceTextSlot}), 301, 3);
    setLabelTextById(slotChild<engine::ui::Text>(noDicePanel_, {kPlaySlot, kPlayTextSlot}), 302);
    setLabelTextByIdWrapped(slotChild<engine::ui::Text>(tutorialPanel_, {kTutorialTextSlot}), 551, 2);
    setLabelTextById(slotChild<engine::ui::Text>(rollButton_, {kRollTextSlot}), 300);
    setLabelTextByIdWrapped(slotChild<engine::ui::Text>(panel_, {kPrizeCaptionSlot}), 552, 2);
    setLabelTextById(slotChild<engine::ui::Text>(banner_, {kBannerTextSlot}), 568);
}

void LayerDreamDash::show() {
    setTexts();
    setVisible(true);
    if (rollButton_)
        rollButton_->setEnabled(true);
    // These four start hidden on each show(). The finger and the banner may come back further down
    // through showRollHint() and showSaleBanner().
    setShown(tutorialPanel_, false);
    setShown(tutorialTap_, false);
    setShown(finger_, false);
    setShown(banner_, false);
    playEffect(kSoundOpen);
    if (timeline_)
        timeline_->gotoFrameAndPlay(0, kOpenTo, false);
    // Loads board_, so it must precede the art, the arrow, the money bar and the counters, which
    // all index by board_.board.
    buildBoardTools();
    showBoardArt();
    placeArrow(arrowIndex_);
    drawMoneyBar();
    // Exactly one of the roll button and the no-dice panel is meant to be visible, decided by
    // whether at least one die is left.
    const bool hasDice = State::diceCount() >= 1;
    if (rollButton_) {
        rollButton_->setPosition({wide(kRollNarrow.x, kRollNarrow.x + 80), kRollNarrow.y});
        rollButton_->setVisible(hasDice);
    }
    if (noDicePanel_) {
        noDicePanel_->setPosition({wide(kNoDiceNarrow.x, kNoDiceNarrow.x + 80), kNoDiceNarrow.y});
        noDicePanel_->setVisible(!hasDice);
    }
    drawCounters();
    if (getIntSetting("dream_showtime", 0) == 0)
        setIntSetting("dream_showtime", nowSeconds());
    // Called once directly so the countdown is filled at once, not a second later when the
    // schedule first fires.
    onTick();
    schedule([this](float) { onTick(); }, 1, kTickKey);
    showRollHint();
    // The popup opens by a detour: after 0.6 seconds the notification is posted, and the observer
    // registered in init() calls showDiceGift().
    if (State::takeTwoDayGift())
        callAfterDelay(
            this, [] { engine::NotificationCenter::instance().postNotification("dream_dash_first_gift"); },
            0.6f);
    showSaleBanner();
    offerWaiting();
}

// Deals the board's reward icons anew. Removing the children takes the old icons and the gift node
// with them, so the stored pointers are dropped in the same step.
void LayerDreamDash::buildBoardTools() {
    board_ = DreamDashBoard::load();
    if (tools_)
        tools_->removeAllChildren();
    slotIcons_.clear();
    giftNode_ = nullptr;
    for (const DashSlot& slot : board_.slots) {
        engine::Node* icon =
            RewardIcons::createItemIcon(static_cast<GameItem>(slot.kind), iconAmount(slot.kind), 0, false);
        if (icon && tools_) {
            icon->setPosition(cellPoint(board_.board, slot.cell));
            icon->setScale(kIconScale);
            tools_->addChild(icon);
        }
        // Null is stored too when no icon could be made. The list has to stay parallel to
        // board_.slots, because slotIcon() looks icons up by slot index.
        slotIcons_.push_back(icon);
    }
    // The timed gift returns only if it has been shown, has not been collected, and its remaining
    // time differs from the full span.
    if (getBoolSetting("showGiftTime", false) && !getBoolSetting("getGiftTime", false) &&
        State::giftSecondsLeft() != State::kGiftSeconds) {
        board_.placeTimeGift();
        showTimeGiftNode(1);
    }
}

// The gift has an index of its own outside the list. Other indices out of range give null, and so
// can a valid slot whose icon could not be created, so callers must check.
engine::Node* LayerDreamDash::slotIcon(int slot) const {
    if (slot == DreamDashBoard::kSlotGift)
        return giftNode_;
    return slot >= 0 && slot < static_cast<int>(slotIcons_.size())
               ? slotIcons_[static_cast<std::size_t>(slot)]
               : nullptr;
}

void LayerDreamDash::showTimeGiftNode(float delay) {
    // Cells count from 1, so a gift cell of 0 means that no gift lies on the board.
    if (!tools_ || board_.giftCell == 0)
        return;
    if (!giftNode_) {
        giftNode_ = engine::LayoutLoader::instance().createNode(named(kGiftLayoutSlot));
        if (!giftNode_)
            return;
        tools_->addChild(giftNode_);
    }
    giftNode_->setPosition(cellPoint(board_.board, board_.giftCell));
    giftNode_->setScale(kIconScale);
    // The node is placed hidden and appears after the delay. An existing node is reused and moved,
    // so repeated calls do not stack gifts.
    giftNode_->setVisible(false);
    engine::Node* gift = giftNode_;
    callAfterDelay(
        this, [gift] { gift->setVisible(true); }, delay);
}

void LayerDreamDash::showBoardArt() {
    // Art names count from 1 while board_.board and the stage count from 0. On board 0 at stage 2,
    // bg_1, map_1 and node_bg_1 are shown, and of its marks only tree_3.
    for (int n = 1; n <= State::kBoards; ++n) {
        const bool current = n == board_.board + 1;
        for (const char* prefix : {"bg_", "map_", "node_bg_"})
            setShown(engine::findChild<engine::Node>(boardArea_, numbered(prefix, n)), current);
        engine::Node* marks = engine::findChild<engine::Node>(boardArea_, numbered("node_bg_", n));
        for (int m = 1; m <= 4; ++m)
            setShown(engine::findChild<engine::Node>(marks, numbered("tree_", m)),
                     current && m == State::stage() + 1);
    }
    const engine::Size visible = engine::Director::instance().getVisibleSize();
    if (visible.width > kBackgroundWidth || visible.height > kBackgroundHeight) {
        // The larger ratio is used so the background covers both directions. A visible area of
        // 2034 by 1024 gives 1.5 and about 1.33, so the scale is 1.5 and the excess height runs
        // off the screen.
        const float scale = std::max(visible.width / kBackgroundWidth, visible.height / kBackgroundHeight);
        for (int n = 1; n <= State::kBoards; ++n)
            if (engine::Node* bg = engine::findChild<engine::Node>(boardArea_, numbered("bg_", n)))
                bg->setScale(scale);
    }
    for (engine::Node* coin : stepCoins_)
        setShown(coin, false);
    engine::Node* money = moneyIcon_;
    // The three labels are multiples of one per-stage sum: with 500 they read 500, 1000 and 1500.
    // drawMoneyBar() treats the third as full, so both must use the same factor.
    const int perStage = State::moneyData[static_cast<std::size_t>(board_.board)];
    for (int k = 1; k <= 3; ++k)
        setLabelText(engine::findChild<engine::ui::Text>(money, numbered("gold_item_", k) + "/Text"),
                     std::to_string(perStage * k));
}

void LayerDreamDash::placeArrow(int index) {
    if (!arrow_)
        return;
    // The endless bob has to stop first, or it would go on moving the arrow and a second one would
    // be added on top.
    arrow_->stopAllActions();
    arrow_->setPosition(arrowPoint(board_.board, index));
    bobArrow();
}

void LayerDreamDash::bobArrow() {
    // Up 10 and down 10 cancel out, so the arrow does not drift. Stopped halfway it is off its
    // point, and placeArrow() therefore sets the position afresh.
    if (arrow_)
        arrow_->runAction(engine::RepeatForever::create(engine::Sequence::create(
            {engine::MoveBy::create(kBobSeconds, {0, 10}), engine::MoveBy::create(kBobSeconds, {0, -10})})));
}

void LayerDreamDash::drawMoneyBar() {
    if (!moneyBar_)
        return;
    const int full = 3 * State::moneyData[static_cast<std::size_t>(board_.board)];
    // Draws shownMoney_, not the saved money. With 500 per stage the bar is full at 1500, so 750
    // gives 50 percent; more than 1500 is held at 100.
    moneyBar_->setPercent(std::min(100.0f, static_cast<float>(shownMoney_) * 100 / static_cast<float>(full)));
}

void LayerDreamDash::drawCounters() {
    const int tickets = State::tickets();
    // The bar is capped at one set, while the label shows the real count and may read more than
    // 12. The 12 in the label is a literal and does not follow kTicketsPerSet.
    if (ticketBar_)
        ticketBar_->setPercent(static_cast<float>(std::min(tickets, State::kTicketsPerSet)) * 100 /
                               State::kTicketsPerSet);
    setLabelText(ticketLabel_, std::to_string(tickets) + "/12");
    setLabelText(diceLabel_, std::to_string(State::diceCount()));
    setLabelText(goldStarLabel_,
                 RewardIcons::amountText(GameItem::CoinsShown, State::goldStars(board_.board)));
    setLabelText(prizeLabel_, std::to_string(State::moneyTotalData[static_cast<std::size_t>(board_.board)]));
}

// Runs once a second and from show(). The main countdown stops at zero without closing the board;
// the gift part is skipped when no gift is active.
void LayerDreamDash::onTick() {
    setLabelText(countdown_, formatCountdownLong(std::max(0, State::secondsLeft())));
    if (!board_.giftActive)
        return;
    const int left = State::giftSecondsLeft();
    // At exactly 0 the gift is still shown; it is hidden one tick later, when the time turns
    // negative. Clearing the flag ends the gift part of later ticks.
    if (left < 0) {
        setShown(giftNode_, false);
        board_.giftActive = false;
        return;
    }
    setLabelText(engine::findChild<engine::ui::Text>(giftNode_, "Text"), formatClockShort(left));
}

void LayerDreamDash::onDiceAdded() {
    setLabelText(diceLabel_, std::to_string(State::diceCount()));
    // A hidden roll button means the no-dice panel is up. The button then slides in, and that
    // replaces the label's pulse and the sparkle.
    if (rollButton_ && !rollButton_->isVisible()) {
        if (State::diceCount() >= 1)
            updateDiceState(true);
        return;
    }
    if (diceLabel_) {
        // Stopping the old pulse and resetting to 1.5, the label's resting scale, keeps dice added
        // in quick succession from leaving it at an in-between size.
        diceLabel_->stopAllActions();
        diceLabel_->setScale(1.5f);
        diceLabel_->runAction(
            engine::Sequence::create({engine::ScaleTo::create(0.18f, 2.3f), engine::DelayTime::create(0.02f),
                                      engine::ScaleTo::create(0.18f, 1.5f)}));
    }
    for (const char* file :
         {"frustrated/everyonebl_hon_composite.plist", "frustrated/everyonebl_ban_architecture.plist"})
        addParticle(rollButton_, file, {206.04f, 37.33f}, {0.5f, 0.5f}, 1);
}

// Swaps the roll button and the no-dice panel with an animation, whereas show() sets them
// directly. Both nodes are needed, so nothing happens if either is absent.
void LayerDreamDash::updateDiceState(bool hasDice) {
    if (!rollButton_ || !noDicePanel_)
        return;
    const engine::Vec2 rollPlace{wide(kRollNarrow.x, kRollNarrow.x + 80), kRollNarrow.y};
    const engine::Vec2 panelPlace{wide(kNoDiceNarrow.x, kNoDiceNarrow.x + 80), kNoDiceNarrow.y};
    // Cancels a swap still under way. Otherwise the Hide at the end of the leaving sequence could
    // hide a button that has just been brought back.
    rollButton_->stopAllActions();
    noDicePanel_->stopAllActions();
    if (hasDice) {
        noDicePanel_->setVisible(false);
        // Undoes what the leaving animation left behind: grey tint, scale 1.1 and a position 250
        // units below rest, from 50 up and 300 down. The button then starts 300 below its place
        // and slides up.
        rollButton_->setColor({255, 255, 255});
        rollButton_->setScale(1);
        rollButton_->setPosition(rollPlace + engine::Vec2(0, -300));
        rollButton_->setVisible(true);
        rollButton_->runAction(engine::Sequence::create(
            {engine::DelayTime::create(0.1f), engine::MoveTo::create(0.25f, rollPlace)}));
        return;
    }
    rollButton_->setColor({160, 160, 160});
    // The button dips, hops and drops out of view, and only then is hidden, half a second after
    // the start.
    rollButton_->runAction(
        engine::Sequence::create({engine::ScaleTo::create(0.1f, 0.8f), engine::ScaleTo::create(0.1f, 1),
                                  engine::MoveBy::create(0.1f, {0, 50}),
                                  engine::Spawn::create({engine::MoveBy::create(0.2f, {0, -300}),
                                                         engine::ScaleTo::create(0.2f, 1.1f)}),
                                  engine::Hide::create()}));
    noDicePanel_->setPosition(panelPlace + engine::Vec2(0, -300));
    noDicePanel_->setVisible(true);
    noDicePanel_->runAction(engine::Sequence::create(
        {engine::DelayTime::create(0.1f), engine::MoveTo::create(0.25f, panelPlace)}));
}

void LayerDreamDash::updateGoldStarLabel() {
    setLabelText(goldStarLabel_,
                 RewardIcons::amountText(GameItem::CoinsShown, State::goldStars(board_.board)));
    if (goldStarIcon_) {
        // As with the dice label, a pulse still running is cut off and the scale reset, so the
        // icon returns to 1.
        goldStarIcon_->stopAllActions();
        goldStarIcon_->setScale(1);
        goldStarIcon_->runAction(
            engine::Sequence::create({engine::ScaleTo::create(0.15f, 1.4f), engine::DelayTime::create(0.105f),
                                      engine::ScaleTo::create(0.15f, 1)}));
    }
}

void LayerDreamDash::showRollHint() {
    setShown(finger_, false);
    // The bubble appears while the roll count is 0, 1 or 2, and only beside a visible roll button.
    if (getIntSetting("showDiceGuideTimes", 0) > 2 || !rollButton_ || !rollButton_->isVisible() ||
        !hintBubble_)
        return;
    hintBubble_->stopAllActions();
    hintBubble_->setScale(0.01f);
    hintBubble_->setVisible(true);
    hintBubble_->runAction(
        engine::Sequence::create({engine::DelayTime::create(0.9167f), engine::ScaleTo::create(0.2f, 1),
                                  engine::CallFunc::create([this] {
                                      // Checked when the bubble has finished growing, about 1.1
                                      // seconds later, not when the method is called. A first roll
                                      // made in the meantime has set the guide flag, and the
                                      // finger then stays hidden.
                                      if (!getBoolSetting("showDreamDashGuide", false))
                                          setShown(finger_, true);
                                  })}));
}

void LayerDreamDash::showDiceGift() {
    addNamedPopup(
        this, LayerDreamDashDiceGift::kName, [this] { return LayerDreamDashDiceGift::create(this); }, 5);
}

void LayerDreamDash::openSale() {
    // Unlike help, the sale layer is a child of the board and goes away with it.
    addChild(LayerDreamDashSale::create(), 2, LayerDreamDashSale::kName);
}

void LayerDreamDash::showSaleBanner() {
    if (!banner_ || !State::bannerDue())
        return;
    // Marked before the delay, so the showing counts even if the board closes before the banner
    // appears.
    State::markBannerShown();
    banner_->setVisible(false);
    callAfterDelay(
        this,
        [this] {
            if (plane_)
                plane_->setAnimation(0, "airplane_fly1", false);
            playEffect("everyonebl_lig_party");
            if (auto* text = slotChild<engine::Node>(banner_, {kBannerTextSlot}))
                text->setPosition({80, 45});
            banner_->setPosition({400, 0});
            banner_->setOpacity(0);
            banner_->setVisible(true);
            // The banner slides in from 400 on the right, rests 2 seconds and leaves to the left,
            // 4.4 seconds in all. It fades in during the first half of its entry and out during
            // the second half of its exit.
            banner_->runAction(engine::Sequence::create(
                {engine::Spawn::create({engine::FadeIn::create(0.6f), engine::MoveTo::create(1.2f, {0, 0})}),
                 engine::DelayTime::create(2),
                 engine::CallFunc::create([] { playEffect("everyonebl_tem_shepherd"); }),
                 engine::Spawn::create({engine::MoveTo::create(1.2f, {-400, 0}),
                                        engine::Sequence::create({engine::DelayTime::create(0.6f),
                                                                  engine::FadeOut::create(0.6f)})}),
                 engine::Hide::create()}));
        },
        0.6f);
}

void LayerDreamDash::offerWaiting() {
    const DashPending waiting = DreamDashRules::pending();
    // At most one popup opens per call, and a stage reward goes before the board prize. If both
    // wait, the prize is left for a later call.
    if (waiting.hasStageReward())
        addNamedPopup(
            this, LayerDreamDashStageReward::kName,
            [this] { return LayerDreamDashStageReward::create(this); }, 5);
    else if (waiting.hasPrize())
        addNamedPopup(
            this, LayerDreamDashBoardComplete::kName,
            [this] { return LayerDreamDashBoardComplete::create(this); }, 5);
}

void LayerDreamDash::close() {
    // A board on its way out no longer holds the name, so that the next one can open at once.
    setName("");
    playEffect(kSoundOpen);
    // The layer lives on for the closing animation, so the tick is stopped here instead of running
    // until removal.
    unschedule(kTickKey);
    LayerRegistry::requestOpen(ELayers::DreamDashLevels);
    if (timeline_)
        timeline_->gotoFrameAndPlay(kCloseFrom, kCloseTo, false);
    removeNodeAfter(this, kCloseSeconds);
}

// Expects the saved stage to have advanced already. At stage 2 the new mark is tree_3 and the old
// one tree_2, following the numbering in showBoardArt().
void LayerDreamDash::showNewStageMark() {
    engine::Node* marks = engine::findChild<engine::Node>(boardArea_, numbered("node_bg_", board_.board + 1));
    const int stage = State::stage();
    engine::Node* mark = engine::findChild<engine::Node>(marks, numbered("tree_", stage + 1));
    engine::Node* old = engine::findChild<engine::Node>(marks, numbered("tree_", stage));
    if (mark) {
        mark->setVisible(true);
        mark->setScale(1);
        mark->runAction(engine::Sequence::create(
            {engine::ScaleTo::create(0.3f, 1.3f), engine::ScaleTo::create(0.1f, 1)}));
    }
    // The 0.4 second wait matches the new mark's growth of 0.3 plus 0.1, so the old mark starts to
    // fade once the new one has settled.
    if (old && old != mark)
        old->runAction(engine::Sequence::create(
            {engine::DelayTime::create(0.4f), engine::FadeOut::create(0.3f), engine::Hide::create()}));
}
