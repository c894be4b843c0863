/*
 * Builds the map from its layout, binds the five boards and starts itself: init ends in show,
 * which starts the one-second tick, fills the texts, draws the boards and may run the guide.
 * State::board() says which board is current, and two settings flags tell drawCalendar whether to
 * pay the lap bonus or animate an unlock; both are cleared before their step runs. Leaving goes
 * through close, which stops the tick and removes the map after its closing frames. The
 * celebration popup, once claimed, asks the map that holds it for the checkpoint notice.
 */
#include "dice/dreamdash/LayerDreamDashLevels.h"

#include <algorithm>
#include <string>

#include "app/GameClock.h"
#include "app/LabelText.h"
#include "app/LayerRegistry.h"
#include "app/LocalText.h"
#include "app/Popup.h"
#include "app/Settings.h"
#include "app/UiUtilities.h"
#include "dice/dreamdash/DreamDashScreens.h"
#include "dice/dreamdash/DreamDashState.h"
#include "dice/dreamdash/LayerDreamDashSale.h"
#include "engine/Actions.h"
#include "engine/LayoutLoader.h"
#include "engine/ParticleSystem.h"
#include "engine/Skeleton.h"
#include "engine/ui/Text.h"
#include "play/GameItem.h"
#include "play/InventoryManager.h"

namespace {
using State = DreamDashState;
using namespace dreamdash;

// Slot numbers become layout names through named(), so each has to match the node it addresses.
// Some, such as kPanelSlot, serve both the map and the two popups at the end.
constexpr int kRootSlot = 1341;
constexpr int kBoardTimelineSlot = 1342;
constexpr int kPanelSlot = 1078;
constexpr int kTextGroupSlot = 1345;
constexpr int kTitleSlot = 1346;
constexpr int kLapTextSlot = 1347;
constexpr int kLapBonusSlot = 1348;
constexpr int kCountdownGroupSlot = 1349;
constexpr int kCountdownSlot = 1350;
constexpr int kTopBarSlot = 1351;
constexpr int kCloseSlot = 1352;
constexpr int kMainButtonSlot = 1353;
// Each board hides its node in this slot, while both popups look up the same slot for their
// message text.
constexpr int kHiddenNoteSlot = 1247;
constexpr int kSaleSlot = 1357;
constexpr int kSaleTextSlot = 1358;
constexpr int kHelpSlot = 1359;
constexpr int kEffectHolderSlot = 1360;
constexpr int kGuideSlot = 1361;
constexpr int kGuidePanelSlot = 1278;
constexpr int kGuideBoxSlot = 1363;
constexpr int kGuideTextSlot1 = 1367;
constexpr int kGuideTextSlot2 = 1370;
constexpr int kEffectLayoutSlot = 1371;
constexpr int kBurstGroupSlot = 1373;
constexpr int kFirstBurstSlot = 1374;
constexpr int kCongratsLayoutSlot = 1379;
constexpr int kCheckpointLayoutSlot = 1390;
constexpr int kNumberHolderSlot = 1383;
constexpr int kNumberSlot = 1384;
constexpr int kClaimSlot = 1385;
constexpr int kTitlePictureSlot = 1386;
constexpr int kTitleTextSlot = 1122;
constexpr int kClaimTextSlot = 1389;

constexpr const char* kTickKey = "dream_dash_map_tick";
// Frames of a board's own timeline: 0 rests locked, 60 to 110 turns a board to done, 120 to 195
// unlocks it, and 110 and 195 double as the resting frames for done and current. At 60 frames a
// second the two runs last 50/60 s and 1.25 s, the delays used in drawCalendar.
constexpr int kFrameLocked = 0;
constexpr int kFrameDoneFrom = 60;
constexpr int kFrameDone = 110;
constexpr int kFrameUnlockFrom = 120;
constexpr int kFrameCurrent = 195;
// show gives guide_ the higher order and board 0 the lower one; runGuide swaps them to lift board
// 0 above the guide.
constexpr int kGuideZ = 15;
constexpr int kBelowGuideZ = 14;
constexpr int kHandZ = 100;

void setShown(engine::Node* node, bool visible) {
    if (node)
        node->setVisible(visible);
}

void setEnabled(engine::ui::Widget* button, bool enabled) {
    if (button)
        button->setEnabled(enabled);
}
}  // namespace

// Returns false when the base layer or the root layout can't be made; a missing timeline, sale
// button, help button or top bar is simply left out.
bool LayerDreamDashLevels::init() {
    if (!engine::Layer::init())
        return false;
    ::playEffect(kSoundOpen);
    auto& loader = engine::LayoutLoader::instance();
    root_ = loader.createNode(named(kRootSlot));
    if (!root_)
        return false;
    addChild(root_);
    root_->setPositionX(root_->getPositionX() + wideShift());
    timeline_ = loader.createTimeline(named(kRootSlot));
    if (timeline_) {
        // The timeline runs as an action on root_ and waits at frame 0 until show plays the
        // opening.
        root_->runAction(timeline_.get());
        timeline_->gotoFrameAndPause(0);
    }
    panel_ = engine::findChild<engine::Node>(root_, named(kPanelSlot));
    coverScreen(engine::findChild<engine::Node>(panel_, "map_bg"));
    countdown_ = slotChild<engine::ui::Text>(panel_, {kCountdownGroupSlot, kCountdownSlot});
    if (engine::Node* group = slotChild<engine::Node>(panel_, {kCountdownGroupSlot}))
        group->setPositionX(wide(-489.67f, -569.67f));
    lapBonus_ = slotChild<engine::ui::Text>(panel_, {kTextGroupSlot, kLapBonusSlot});
    for (int i = 0; i < kBoards; ++i)
        bindBoard(i);
    const auto wireTag = [this](engine::ui::Widget* button, int tag) {
        wireGreyButton(button, tag,
                       [this](engine::ui::Widget* widget, int action) { onButton(widget, action); });
    };
    if (auto* sale = slotChild<engine::ui::Widget>(panel_, {kSaleSlot})) {
        wireTag(sale, Sale);
        // root_ was moved by wideShift() above, so taking the same amount off here cancels that
        // move for the sale button.
        sale->setPositionX(sale->getPositionX() - wideShift());
        // The turns add up to zero, 15 - 30 + 25 - 10, so the button ends each round at its
        // starting angle and doesn't drift however often the wiggle repeats. With the 3 s pause a
        // round takes 3.53 s.
        sale->runAction(engine::RepeatForever::create(engine::Sequence::create(
            {engine::DelayTime::create(3), engine::RotateBy::create(0.1f, 15),
             engine::RotateBy::create(0.2f, -30), engine::RotateBy::create(0.16f, 25),
             engine::RotateBy::create(0.07f, -10)})));
    }
    if (auto* help = slotChild<engine::ui::Widget>(panel_, {kHelpSlot})) {
        wireTag(help, Help);
        help->setPositionX(wide(500, 580));
    }
    effectHolder_ = slotChild<engine::Node>(panel_, {kEffectHolderSlot});
    guide_ = slotChild<engine::Node>(panel_, {kGuideSlot});
    setShown(guide_, false);
    topBar_ = engine::findChild<engine::Node>(root_, named(kTopBarSlot));
    if (topBar_) {
        topBar_->setPositionX(wide(-30, 50));
        wireTag(slotChild<engine::ui::Widget>(topBar_, {kCloseSlot}), Close);
    }
    const std::pair<const char*, engine::Vec2> balloons[] = {{"animation1", {-480, -68}},
                                                             {"animation2", {490, -134}}};
    for (const auto& [animation, place] : balloons) {
        auto* balloon = engine::SkeletonAnimation::create("wor_corner/wor_hierarchical/balloon.skel",
                                                          "wor_corner/wor_hierarchical/balloon.atlas", 1);
        balloon->setPosition(place);
        balloon->setAnimation(0, animation, true);
        if (panel_)
            panel_->addChild(balloon);
    }
    hand_ = engine::SkeletonAnimation::create("wor_corner/wor_view/dq_doily_beenies.skel",
                                              "wor_corner/wor_view/dq_doily_beenies.atlas", 1.2f);
    hand_->setAnimation(0, "animation", true);
    hand_->setPosition({490, 436});
    hand_->setRotation(90);
    // The hand waits hidden for runGuide; show and a tap on the current board hide it again.
    hand_->setVisible(false);
    root_->addChild(hand_, kHandZ);
    setVisible(false);
    // Has to come last, since show uses the nodes, boards and timeline bound above.
    show();
    return true;
}

// Binds board i, counted from 0, to layout names counted from 1, so board 0 takes number 1. The
// board's timeline is started on its node and held at the locked frame until drawCalendar sets the
// real state.
void LayerDreamDashLevels::bindBoard(int i) {
    Board& board = boards_[static_cast<std::size_t>(i)];
    const int n = i + 1;
    board.node = engine::findChild<engine::Node>(panel_, numbered("btn_level_", n));
    board.main = slotChild<engine::ui::Widget>(board.node, {kMainButtonSlot});
    board.inner = engine::findChild<engine::ui::Widget>(board.main, "btn");
    board.second = engine::findChild<engine::ui::Widget>(board.main, "btn_2");
    setEnabled(board.main, true);
    // The three widgets of a board are wired alike, so a touch on one of them acts for the whole
    // board.
    for (engine::ui::Widget* button : {board.main, board.inner, board.second})
        wireBoardButton(button, i);
    setShown(engine::findChild<engine::Node>(board.main, numbered("icon_", n)), true);
    setShown(slotChild<engine::Node>(board.main, {kHiddenNoteSlot}), false);
    if (board.node) {
        board.timeline = engine::LayoutLoader::instance().createTimeline(named(kBoardTimelineSlot));
        if (board.timeline) {
            board.node->runAction(board.timeline.get());
            board.timeline->gotoFrameAndPause(kFrameLocked);
        }
    }
}

void LayerDreamDashLevels::wireBoardButton(engine::ui::Widget* button, int board) {
    if (!button)
        return;
    button->setTag(board + 1);
    button->setTouchEnabled(true);
    // The listener carries the board index itself, counted from 0; the tag set above is one
    // higher.
    button->addTouchEventListener([this, button, board](engine::Ref*, engine::ui::TouchEventType type) {
        onBoardTouch(button, board, type);
    });
}

// Shows the press and, on release, opens the dice board if this is the current one. The scale goes
// to the main button whichever of the three was touched, the grey to the touched one.
void LayerDreamDashLevels::onBoardTouch(engine::ui::Widget* button, int board,
                                        engine::ui::TouchEventType type) {
    engine::ui::Widget* main = boards_[static_cast<std::size_t>(board)].main;
    switch (type) {
        case engine::ui::TouchEventType::Began:
            if (main)
                main->setScale(0.9f);
            button->setColor({180, 180, 180});
            return;
        case engine::ui::TouchEventType::Moved:
            return;
        // Canceled shares the reset with Ended, so a finger dragged off doesn't leave the board
        // small and grey. The test after the switch then keeps it from counting as a tap.
        case engine::ui::TouchEventType::Canceled:
        case engine::ui::TouchEventType::Ended:
            if (main)
                main->setScale(1);
            button->setColor({255, 255, 255});
            break;
    }
    if (type != engine::ui::TouchEventType::Ended)
        return;
    ::playEffect(kSoundButton);
    // Other boards click but go no further. Done boards keep their inner button enabled after a
    // plain draw, so this test is what holds them back.
    if (board != State::board())
        return;
    setShown(guide_, false);
    setShown(hand_, false);
    setShown(topBar_, true);
    close();
    LayerRegistry::requestOpen(ELayers::DreamDash);
}

void LayerDreamDashLevels::onButton(engine::ui::Widget*, int tag) {
    ::playEffect(kSoundButton);
    switch (tag) {
        case Close:
            close();
            return;
        case Sale:
            // The sale is a child of the map and goes away with it, while the help below is added
            // to the parent and isn't removed when the map is.
            addChild(LayerDreamDashSale::create(), 2, LayerDreamDashSale::kName);
            return;
        case Help:
            if (getParent())
                getParent()->addChild(LayerDreamDashHelp::create(), 2);
            return;
        default:
            return;
    }
}

void LayerDreamDashLevels::show() {
    ::playEffect(kSoundOpen);
    setVisible(true);
    if (timeline_)
        timeline_->gotoFrameAndPlay(0, 70, false);
    // Records the time of the first showing only; later maps find a value other than 0 and leave
    // it alone.
    if (getIntSetting("dream_showtime", 0) == 0)
        setIntSetting("dream_showtime", nowSeconds());
    // Called once directly because the schedule first fires after a second, and the countdown
    // would show the layout's own text until then.
    onTick();
    schedule([this](float) { onTick(); }, 1, kTickKey);
    setLabelTextById(slotChild<engine::ui::Text>(panel_, {kTextGroupSlot, kTitleSlot}), 553);
    setLabelTextById(slotChild<engine::ui::Text>(panel_, {kTextGroupSlot, kLapTextSlot}), 562);
    setLabelTextById(slotChild<engine::ui::Text>(panel_, {kSaleSlot, kSaleTextSlot}), 550);
    engine::Node* box = slotChild<engine::Node>(guide_, {kGuidePanelSlot, kGuideBoxSlot});
    setLabelTextById(slotChild<engine::ui::Text>(box, {kGuideTextSlot1}), 563);
    setLabelTextById(slotChild<engine::ui::Text>(box, {kGuideTextSlot2}), 564);
    drawCalendar();
    startEffect();
    setShown(guide_, false);
    setShown(hand_, false);
    setShown(topBar_, true);
    // Puts back the order that runGuide swaps, so a repeated show starts with the guide above
    // board 0.
    if (boards_[0].node)
        boards_[0].node->setLocalZOrder(kBelowGuideZ);
    if (guide_)
        guide_->setLocalZOrder(kGuideZ);
    if (!getBoolSetting("showDreamDashLevelGuide", false))
        runGuide();
}

void LayerDreamDashLevels::onTick() {
    // Once the time has run out the label stays at zero instead of going negative.
    setLabelText(countdown_, formatCountdownLong(std::max(0, State::secondsLeft())));
}

void LayerDreamDashLevels::rest(int board, int frame) {
    if (engine::Timeline* timeline = boardTimeline(board))
        timeline->gotoFrameAndPause(frame);
}

// Sets the boards from the current index g, either at once or, when the animation flag is set, by
// playing the old board to done and then unlocking g.
void LayerDreamDashLevels::drawCalendar() {
    const int g = State::board();
    setLabelText(lapBonus_, "60000");
    if (getBoolSetting("bCompleteAllBoards", false)) {
        // The bonus is paid in the step that clears the flag: a map closed before the celebration
        // loses nothing, and a second map pays nothing more.
        setBoolSetting("bCompleteAllBoards", false);
        InventoryManager::addItem(GameItem::Coins, State::kLapBonus);
        callAfterDelay(
            this, [this] { showCongratulation(); }, 0.3f);
    }
    if (getBoolSetting("showDiceLevelAni", false)) {
        // Cleared first, so the animation isn't repeated by the next map even if this one is
        // closed halfway through.
        setBoolSetting("showDiceLevelAni", false);
        Board& current = boards_[static_cast<std::size_t>(g)];
        setEnabled(current.main, false);
        if (engine::Timeline* old = boardTimeline(State::oldBoard()))
            old->gotoFrameAndPlay(kFrameDoneFrom, kFrameDone, false);
        // With g = 3, boards 3 and 4 rest locked, 0 and 1 rest done, and 2 is left to the done
        // animation started above. With g = 0 the first branch takes all five, so the old board is
        // set to locked as well.
        for (int i = 0; i < kBoards; ++i) {
            if (i >= g) {
                setEnabled(boards_[static_cast<std::size_t>(i)].inner, false);
                rest(i, kFrameLocked);
            } else if (i < g - 1) {
                rest(i, kFrameDone);
            }
        }
        // Waits for the old board's 50 frames, then unlocks g over 75 frames; its main and inner
        // buttons are enabled again only after those 1.25 s. g is captured by value, so both steps
        // keep to the board drawn here.
        callAfterDelay(
            this,
            [this, g] {
                if (engine::Timeline* timeline = boardTimeline(g))
                    timeline->gotoFrameAndPlay(kFrameUnlockFrom, kFrameCurrent, false);
                callAfterDelay(
                    this,
                    [this, g] {
                        setEnabled(boards_[static_cast<std::size_t>(g)].inner, true);
                        setEnabled(boards_[static_cast<std::size_t>(g)].main, true);
                    },
                    1.25f);
            },
            50.0f / 60);
        return;
    }
    // Plain draw: with g = 2, boards 0 to 2 go to the current frame and 3 and 4 to locked, then
    // the second loop moves 0 and 1 to done. Run the other way round, the first loop would
    // overwrite the done boards.
    for (int i = 0; i < kBoards; ++i) {
        setEnabled(boards_[static_cast<std::size_t>(i)].inner, i <= g);
        rest(i, i <= g ? kFrameCurrent : kFrameLocked);
    }
    for (int i = 0; i < g; ++i)
        rest(i, kFrameDone);
}

void LayerDreamDashLevels::startEffect() {
    if (!effectBuilt_ && effectHolder_) {
        // Set before the layout is loaded, so a failed load isn't tried again, while a missing
        // holder leaves the flag unset and a later show may still build the effect.
        effectBuilt_ = true;
        if (engine::Node* effect = engine::LayoutLoader::instance().createNode(named(kEffectLayoutSlot))) {
            effectHolder_->addChild(effect);
            playLayoutTimeline(effect, named(kEffectLayoutSlot), 0, 155, false);
        }
    }
    engine::Node* bursts = engine::findChild<engine::Node>(root_, named(kBurstGroupSlot));
    // The emitters sit in consecutive slots, 1374 to 1378; the ones found are limited to a
    // duration of 3.
    for (int k = 0; k < 5; ++k)
        if (auto* particle = engine::findChild<engine::ParticleSystem>(bursts, named(kFirstBurstSlot + k)))
            particle->setDuration(3);
}

void LayerDreamDashLevels::runGuide() {
    // Saved before the guide is shown, so a map left halfway through it doesn't start it again
    // next time.
    setBoolSetting("showDreamDashLevelGuide", true);
    setShown(guide_, true);
    // The close button goes with the top bar; a tap on the current board brings the bar back.
    setShown(topBar_, false);
    callAfterDelay(
        this,
        [this] {
            if (timeline_)
                timeline_->gotoFrameAndPlay(100, 110, false);
            // Frames 100 to 110 last 1/6 s, so the swap that lifts board 0 over the guide falls
            // between the two timeline runs, and the hand appears as the second begins.
            callAfterDelay(
                this,
                [this] {
                    if (guide_)
                        guide_->setLocalZOrder(kBelowGuideZ);
                    if (boards_[0].node)
                        boards_[0].node->setLocalZOrder(kGuideZ);
                    if (timeline_)
                        timeline_->gotoFrameAndPlay(110, 160, false);
                    setShown(hand_, true);
                },
                1.0f / 6);
        },
        2.2f);
}

void LayerDreamDashLevels::close() {
    // A map on its way out no longer holds the name, so that the next one can open at once.
    setName("");
    ::playEffect(kSoundOpen);
    // Ends the countdown now, though the map stays on screen for its closing frames.
    unschedule(kTickKey);
    if (timeline_)
        timeline_->gotoFrameAndPlay(335, 360, false);
    // Frames 335 to 360 take 25/60 s, so the map is removed just as they end.
    removeNodeAfter(this, 25.0f / 60);
}

void LayerDreamDashLevels::showCongratulation() {
    addNamedPopup(
        this, LayerDreamDashCongrats::kName, [] { return LayerDreamDashCongrats::create(); }, 5);
}

void LayerDreamDashLevels::showCheckpoint() {
    addNamedPopup(
        this, LayerDreamDashCheckpoint::kName, [] { return LayerDreamDashCheckpoint::create(); }, 5);
}

// --- Congratulation and checkpoint ---------------------------------------------------------------

bool LayerDreamDashCongrats::init() {
    if (!openOver(nullptr, kCongratsLayoutSlot, 47, kSoundFanfare))
        return false;
    engine::Node* panel = child<engine::Node>(named(kPanelSlot));
    auto* number = slotChild<engine::ui::Text>(panel, {kNumberHolderSlot, kNumberSlot});
    setLabelText(number, "0");
    auto* claim = claimButton(LayerDreamDashLevels::ClaimCongrats);
    // The claim button stays hidden until the count below has reached the full bonus.
    showIf(claim, false);
    showTitle(kTitlePictureSlot, kTitleTextSlot, 312);
    setLabelTextByIdWrapped(slotChild<engine::ui::Text>(panel, {kHiddenNoteSlot}), 313, 2);
    // The wait of 47/60 s is the length of the 47 opening frames, after which frames 47 to 346
    // take over.
    loopAfterOpening(47, 346, 47.0f / 60);
    addParticle(slotChild<engine::Node>(panel, {kNumberHolderSlot}), "frustrated/everyonebl_moi_you.plist",
                {160, -70}, {0.5f, 0.5f}, 1);
    // Only the label counts here. countDone_ is set before the button is checked, so isCountDone()
    // turns true even when the layout has no claim button.
    countUpLabel(this, number, 0, State::kLapBonus, [this, claim] {
        countDone_ = true;
        if (!claim)
            return;
        // Grows from a tenth past full size to 1.1 and settles at 1, in 0.4 s altogether.
        claim->setScale(0.1f);
        claim->setVisible(true);
        claim->runAction(engine::Sequence::create(
            {engine::ScaleTo::create(0.3f, 1.1f), engine::ScaleTo::create(0.1f, 1)}));
    });
    return true;
}

void LayerDreamDashCongrats::onButton(engine::ui::Widget* widget, int tag) {
    if (tag != LayerDreamDashLevels::ClaimCongrats)
        return;
    ::playEffect(kSoundButton);
    ::playEffect(kSoundOpen);
    // Disabled at once, so a second tap during the closing frames can't ask for the checkpoint
    // notice twice.
    widget->setTouchEnabled(false);
    widget->setEnabled(false);
    if (timeline())
        timeline()->gotoFrameAndPlay(346, 368, false);
    // The map is reached through getParent(), so the notice has to be requested before RemoveSelf
    // detaches the popup. If the parent isn't a map, the popup just goes away.
    runAction(engine::Sequence::create({engine::DelayTime::create(1.0f / 3), engine::CallFunc::create([this] {
                                            if (auto* map = dynamic_cast<LayerDreamDashLevels*>(getParent()))
                                                map->showCheckpoint();
                                        }),
                                        engine::RemoveSelf::create()}));
}

bool LayerDreamDashCheckpoint::init() {
    if (!openOver(nullptr, kCheckpointLayoutSlot, 36, kSoundOpen))
        return false;
    engine::Node* panel = child<engine::Node>(named(kPanelSlot));
    auto* close = wire(slotChild<engine::ui::Widget>(panel, {kClaimSlot}),
                       LayerDreamDashLevels::CloseCheckpoint, PressFeel::GreyOnly);
    setLabelTextById(slotChild<engine::ui::Text>(close, {kClaimTextSlot}), 561);
    showTitle(kTitlePictureSlot, kTitleTextSlot, 553);
    setLabelTextByIdWrapped(slotChild<engine::ui::Text>(panel, {kHiddenNoteSlot}), 565, 3);
    // Again the wait matches the opening: 36 frames at 60 a second are 0.6 s.
    loopAfterOpening(36, 335, 0.6f);
    return true;
}

void LayerDreamDashCheckpoint::onButton(engine::ui::Widget* widget, int tag) {
    if (tag != LayerDreamDashLevels::CloseCheckpoint)
        return;
    // As in the celebration, the button takes a single tap, since the popup stays up while its
    // closing frames play.
    widget->setTouchEnabled(false);
    widget->setEnabled(false);
    ::playEffect(kSoundButton);
    ::playEffect(kSoundOpen);
    closeAfter(335, 357, 0.5f);
}
