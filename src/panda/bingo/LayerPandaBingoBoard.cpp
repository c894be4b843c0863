/*
 * Runs the bingo board: cards, drawn balls, single and automatic draws, and the end of a stage.
 * startDraw() lets PandaBingoRules decide the result, and its DrawOutcome is then passed by value
 * through addDrawnBall(), markDrawnNumber(), placeMarker() and, at the end of a stage, endStage(),
 * each started by the one before, mostly after a delay. Those steps show the result and do not
 * decide it. busy_ covers the running animation, autoDraw_ lets scheduleNextDraw() start another
 * round, and complete_ records the finished cards.
 */
#include "panda/bingo/LayerPandaBingoBoard.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/LabelText.h"
#include "app/LayoutGeometry.h"
#include "app/LocalText.h"
#include "app/NameTable.h"
#include "app/Popup.h"
#include "app/UiUtilities.h"
#include "engine/Actions.h"
#include "engine/LayoutLoader.h"
#include "engine/ParticleSystem.h"
#include "engine/Skeleton.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/ui/Text.h"
#include "panda/PandaScreens.h"
#include "panda/bingo/LayerPandaBingo.h"
#include "panda/bingo/PandaBingoPopups.h"
#include "panda/bingo/PandaBingoState.h"
#include "play/HudItem.h"
#include "play/RewardIcons.h"

namespace {
using State = PandaBingoState;

constexpr int kLayoutSlot = 3498;
constexpr int kBallLayoutSlot = 3495;
constexpr int kCellSlot = 3527;
constexpr int kMarkedCellSlot = 3523;
constexpr int kFreeCellSlot = 3531;
constexpr int kLineGlowSlot = 3543;
constexpr int kMachineTimelineSlot = 3533;
// The last frame of the marking animation: a new marker plays up to it, and one rebuilt on opening
// is parked there.
constexpr int kMarkedFrame = 60;
constexpr const char* kBallPictures[] = {
    "loop/plan/hurry/taxi_walnut.png", "loop/plan/hurry/taxi_grab.png", "loop/plan/hurry/taxi_roof.png",
    "loop/plan/hurry/taxi_translate.png", "loop/plan/hurry/taxi_beginning.png"};
constexpr const char* kSheet = "loop/plan/ear/panda_bingo_zimu.plist";
constexpr const char* kFlightParticle = "loop/plan/pound/cont_onto.plist";
constexpr const char* kHitParticle = "loop/plan/pound/cont_boss.plist";
constexpr int kStatusRow = 118;
constexpr int kAutoRow = 119;
constexpr int kDrawNoteRow = 120;
// The machine plays 180 frames, 3 s at 60 a second, so with 3.3 s the ball appears after it has
// come to rest.
constexpr float kMachineSeconds = 2.8f + 0.5f;
constexpr float kBallMoveSeconds = 0.5f;
// Longer than the 1.6 s after which a completed card shows its banner, so the banner is seen
// before the board hands over.
constexpr float kStageEndSeconds = 4.2f;
constexpr float kHandOverSeconds = 0.6666667f;
constexpr float kAutoAfterMark = 1;
constexpr float kAutoOffCards = 0.5f;

enum Tag { Close = 0, Help = 1, Draw = 2 };

// Where the particle of a marked number starts on the card's panel.
engine::Vec2 ballSpot(int cardCount, int card) {
    // The point is in the card panel's own space. With two cards the panels stand at -220 and 220,
    // so 5 and -435 both come to -215 outside them: both sparks start from the same spot, the one
    // used for a single card.
    const float wide = isWideLayout() ? 80 : 0;
    if (cardCount == 1)
        return {-215 - wide, -91};
    return {(card == 0 ? 5.0f : -435.0f) - wide, -91};
}
}  // namespace

const char* NodePandaBingoBall::pictureOf(int number) {
    // Splits the numbers into five bands of kBandSize: 1 to kBandSize give the first picture, the
    // next number the second. Numbers past the last band keep the fifth picture, and 0 or less
    // takes the first.
    const int band = std::clamp((number - 1) / State::kBandSize, 0, 4);
    return kBallPictures[number <= 0 ? 0 : band];
}

// Fails without its layout, so callers of create() test for null before they place the ball.
bool NodePandaBingoBall::init(int number) {
    if (!engine::Layer::init())
        return false;
    number_ = number;
    engine::Node* layout = engine::LayoutLoader::instance().createNode(nameFromTable(kBallLayoutSlot));
    if (!layout)
        return false;
    addChild(layout);
    showIf(engine::findChild<engine::Node>(layout, "ball"), false);
    if (auto* holder = engine::findChild<engine::Node>(layout, nameFromTable(3496)))
        if (engine::Sprite* picture = engine::Sprite::createWithSpriteFrameName(pictureOf(number)))
            holder->addChild(picture, 1);
    setLabelText(engine::findChild<engine::ui::Text>(layout, nameFromTable(3497)), std::to_string(number));
    return true;
}

// Cells run row by row from the top left, five to a row. Cell 0 is at (42.8, 332.5); cell 7 is row
// 1, column 2, at (186.8, 260.6). y grows upwards, hence the subtraction.
engine::Vec2 LayerPandaBingoBoard::cellPosition(int cell) {
    const int row = cell / 5;
    const int column = cell % 5;
    return {column * 72.0f + 42.8f, 332.5f - row * 71.9f};
}

bool LayerPandaBingoBoard::init() {
    if (!openLayout(kLayoutSlot, 0))
        return false;
    complete_[0] = complete_[1] = false;
    timeline()->gotoFrameAndPause(0);
    scaleBackgroundToScreen(root());
    engine::SpriteFrameCache::instance().addSpriteFramesWithFile(kSheet);
    const std::string group = nameFromTable(3) + "/";
    bindCoinCounter(this, child<engine::Node>(group + slotPath({104, 1027})));
    tickets_ = child<engine::ui::Text>(group + slotPath({104, 3161, 3326}));
    wire(child<engine::ui::Widget>(group + slotPath({2540, 12})), Close);
    wire(child<engine::ui::Widget>(group + slotPath({2540, 111})), Help);
    drawButton_ = child<engine::ui::Widget>(group + slotPath({208, 3512, 3513}));
    // Not wired like the two buttons above, because a long press has to be told from a tap: the
    // listener receives the touch events themselves.
    if (drawButton_) {
        drawButton_->setTag(Draw);
        drawButton_->setTouchEnabled(true);
        drawButton_->addTouchEventListener(
            [this](engine::Ref*, engine::ui::TouchEventType type) { onDrawTouch(type); });
    }
    status_ = engine::findChild<engine::ui::Text>(drawButton_, nameFromTable(3514));
    setLabelText(status_, LocalText::getCell(kPandaTextTable, kStatusRow));
    setLabelText(child<engine::ui::Text>(group + slotPath({208, 3512, 243})),
                 LocalText::getCell(kPandaTextTable, kDrawNoteRow));
    showIf(engine::findChild<engine::Node>(drawButton_, nameFromTable(3518)), false);
    if (engine::Node* machine = child<engine::Node>(group + slotPath({104, 3532}))) {
        machine_ = playLayoutTimeline(machine, nameFromTable(kMachineTimelineSlot), 0, 0, false);
        ballStrip_ = engine::findChild<engine::Node>(machine, "Node/" + slotPath({21, 3521}));
    }

    // Set once, for as long as the popup lives; the draws bring their own card count in the
    // outcome.
    cardCount_ = State::cardCount(State::stage());
    for (int card = 0; card < 2; ++card) {
        engine::Node* panel = cardPanel(card);
        if (!panel)
            continue;
        panel->setVisible(card < cardCount_);
        if (cardCount_ == 2)
            panel->setPositionX(card == 0 ? -220 : 220);
        if (card >= cardCount_)
            continue;
        // Comes before buildCells() and isCardComplete(), so that both work on the card it has
        // built.
        PandaBingoRules::buildCard(card);
        buildCells(card);
        complete_[card] = PandaBingoRules::isCardComplete(card);
        showIf(engine::findChild<engine::Node>(panel, nameFromTable(3521)), complete_[card]);
    }
    // The newest ball first, each older one a step further along the strip.
    for (int i = State::calledCount() - 1; i >= 0; --i) {
        NodePandaBingoBall* ball = NodePandaBingoBall::create(State::calledNumber(i));
        if (!ball || !ballStrip_)
            continue;
        // Placed by the number of balls kept so far and not by i, so a ball that could not be made
        // leaves no gap. Balls past the first kShownBalls are kept but hidden.
        ball->setPositionX(kBallStep * static_cast<float>(balls_.size()));
        ball->setVisible(balls_.size() < static_cast<std::size_t>(kShownBalls));
        ballStrip_->addChild(ball, 2);
        balls_.emplace_back(ball);
    }
    showIf(child<engine::Node>(group + nameFromTable(142)), false);
    showIf(child<engine::Node>(group + nameFromTable(3484)), false);
    refreshDisplay();
    // Runs each frame to measure how long the draw button is held.
    schedule([this](float dt) { tick(dt); }, "tick");
    // Blocks draws and buttons until the opening has played: 0.05 s of waiting and 0.83 s for the
    // 45 frames and a little more.
    busy_ = true;
    callAfterDelay(
        this, [this] { timeline()->gotoFrameAndPlay(0, 45, false); }, 0.05f);
    callAfterDelay(
        this,
        [this] {
            busy_ = false;
            if (State::guideStep() != 3)
                return;
            const std::string group = nameFromTable(3) + "/";
            engine::Node* target = showIf(child<engine::Node>(group + nameFromTable(142)), true);
            showIf(child<engine::Node>(group + nameFromTable(3484)), true);
            showPandaGuide(EventGuide::PandaBingoGuide3, LayerPandaBingo::guideCounter(), target);
        },
        0.05f + 0.8333333f);
    return true;
}

LayerPandaBingoBoard::~LayerPandaBingoBoard() {
    // The listener captures this, so it is taken off before the popup goes, in case something else
    // still holds the button.
    if (drawButton_)
        drawButton_->addTouchEventListener(nullptr);
}

engine::Node* LayerPandaBingoBoard::cardPanel(int card) const {
    return child<engine::Node>(nameFromTable(3) + "/" + slotPath({105, card == 1 ? 3520 : 3519}));
}

// The node is named after its cell, which is how placeMarker() finds it again to replace it. A
// boxSlot of 0 means there is no number to write, as for the centre.
engine::Node* LayerPandaBingoBoard::addCellNode(int card, int cell, int layoutSlot, int boxSlot, int number) {
    engine::Node* panel = cardPanel(card);
    engine::Node* node =
        panel ? engine::LayoutLoader::instance().createNode(nameFromTable(layoutSlot)) : nullptr;
    if (!node)
        return nullptr;
    node->setPosition(cellPosition(cell));
    panel->addChild(node, 1, "cell_" + std::to_string(cell));
    if (boxSlot != 0)
        setLabelText(engine::findChild<engine::ui::Text>(node, slotPath({boxSlot, 3525})),
                     std::to_string(number));
    return node;
}

void LayerPandaBingoBoard::buildCells(int card) {
    for (int cell = 0; cell < State::kCells; ++cell) {
        if (cell == State::kCentre) {
            addCellNode(card, cell, kFreeCellSlot, 0, 0);
            continue;
        }
        // Marks made before the popup was opened are drawn in their final state, parked on the
        // last frame instead of playing again.
        const bool marked = State::cellMarked(card, cell);
        engine::Node* node = addCellNode(card, cell, marked ? kMarkedCellSlot : kCellSlot,
                                         marked ? 3524 : 3528, State::cellNumber(card, cell));
        if (node && marked)
            playLayoutTimeline(node, nameFromTable(kMarkedCellSlot), kMarkedFrame, kMarkedFrame, false);
    }
}

void LayerPandaBingoBoard::refreshDisplay() {
    setLabelText(tickets_, std::to_string(State::tickets()));
}

void LayerPandaBingoBoard::onDrawTouch(engine::ui::TouchEventType type) {
    // The first touch event while the board is idle starts the hold. In automatic mode it does
    // not, and that difference decides what the release means below.
    if (!autoDraw_ && !holding_ && !busy_) {
        holdTime_ = 0;
        holding_ = true;
    }
    if (!applyPressStyle(drawButton_, type))
        return;
    // A tap draws once. A long press has already been turned into automatic mode by tick() with
    // holding_ still set, so its release passes this test and starts the first draw. On the next
    // press holding_ stays false, and the release switches the mode off.
    if (autoDraw_ && !holding_) {
        setAutoDraw(false);
        return;
    }
    holding_ = false;
    if (busy_)
        return;
    // Stays disabled until the machine has finished, or until startDraw() finds that nothing can
    // be drawn.
    drawButton_->setEnabled(false);
    startDraw();
}

void LayerPandaBingoBoard::tick(float seconds) {
    if (!holding_)
        return;
    holdTime_ += seconds;
    // Fires once per hold, because autoDraw_ is set by then. It changes the mode but starts no
    // draw; the release does that.
    if (holdTime_ > kHoldSeconds && !autoDraw_) {
        drawButton_->setEnabled(true);
        setAutoDraw(true);
    }
}

// Changes the flag and the look of the button; the draws themselves come from onDrawTouch() and
// scheduleNextDraw().
void LayerPandaBingoBoard::setAutoDraw(bool on) {
    autoDraw_ = on;
    showIf(engine::findChild<engine::Node>(drawButton_, nameFromTable(3480)), !on);
    showIf(engine::findChild<engine::Node>(drawButton_, nameFromTable(3518)), on);
    setLabelText(status_, LocalText::getCell(kPandaTextTable, on ? kAutoRow : kStatusRow));
}

void LayerPandaBingoBoard::onButton(engine::ui::Widget* widget, int tag) {
    if (busy_)
        return;
    if (tag == Help) {
        playEffect(kSoundButton);
        openPandaBingoHelp(getParent());
        return;
    }
    widget->setEnabled(false);
    // Draws made here changed the tickets and the called numbers, so the screen behind is brought
    // up to date before it is seen again.
    if (auto* main = dynamic_cast<LayerPandaBingo*>(
            getParent()->getChildByName(nameFromTable(LayerPandaBingo::kNameSlot))))
        main->refreshDisplay();
    closeWith(100, 130, false);
}

void LayerPandaBingoBoard::startDraw() {
    // The result is settled here, before anything moves; what follows is its presentation.
    PandaBingoRules::DrawOutcome outcome = PandaBingoRules::decideDraw();
    if (!outcome.drawn) {
        if (drawButton_)
            drawButton_->setEnabled(true);
        // Without tickets automatic mode has to end, and the shop opens. If nothing was drawn for
        // another reason, the button is simply given back.
        if (!State::hasTicketsForDraw()) {
            setAutoDraw(false);
            openPandaBingoShop(getParent());
        }
        return;
    }
    playEffect("everyonebl_dht_composition");
    refreshDisplay();
    busy_ = true;
    if (machine_)
        machine_->gotoFrameAndPlay(0, 180, false);
    // The outcome is captured by value, as in the later steps, because the local one is gone when
    // the callback runs.
    callAfterDelay(
        this,
        [this, outcome] {
            if (drawButton_)
                drawButton_->setEnabled(true);
            addDrawnBall(outcome);
        },
        kMachineSeconds);
}

void LayerPandaBingoBoard::addDrawnBall(const PandaBingoRules::DrawOutcome& outcome) {
    NodePandaBingoBall* ball = ballStrip_ ? NodePandaBingoBall::create(outcome.number) : nullptr;
    if (ball) {
        // The new ball starts one step left of the strip and slides to 0 while the visible ones
        // move one step right. Hidden older balls are not moved.
        ball->setPosition({-kBallStep, 0});
        ballStrip_->addChild(ball, 2);
        for (std::size_t i = 0; i < balls_.size() && i < static_cast<std::size_t>(kShownBalls); ++i)
            balls_[i]->runAction(engine::MoveBy::create(kBallMoveSeconds, {kBallStep, 0}));
        ball->runAction(engine::MoveBy::create(kBallMoveSeconds, {kBallStep, 0}));
    }
    callAfterDelay(
        this,
        [this, ball, outcome] {
            // Must come before the insertion: the ball that slid out of view is at kShownBalls - 1
            // now and would be one place further afterwards.
            if (balls_.size() >= static_cast<std::size_t>(kShownBalls))
                balls_[kShownBalls - 1]->setVisible(false);
            // The strip has held the ball as its child since it was added, so the plain pointer is
            // still good here; balls_ now holds it too.
            if (ball)
                balls_.insert(balls_.begin(), engine::RefPtr<NodePandaBingoBall>(ball));
            // Cleared before the marking step, which sets it again if the number is on a card. A
            // miss therefore leaves the board free at once.
            busy_ = false;
            markDrawnNumber(outcome);
        },
        kBallMoveSeconds);
}

void LayerPandaBingoBoard::markDrawnNumber(const PandaBingoRules::DrawOutcome& outcome) {
    // Stays at -1 if no card has the number, which is how a miss is told from a hit below.
    float longest = -1;
    for (int card = 0; card < outcome.cardCount; ++card) {
        const int cell = outcome.cells[card];
        engine::Node* panel = cardPanel(card);
        if (cell < 0 || !panel)
            continue;
        busy_ = true;
        playEffect("everyonebl_lou_walnut");
        const engine::Vec2 from = ballSpot(outcome.cardCount, card);
        const engine::Vec2 to = cellPosition(cell);
        // Sparks fly 1200 units a second after growing for 0.2 s. Over 600 units that is a hit at
        // 0.7 s, and the marker follows 0.2 s later.
        const float flight = from.distance(to) / 1200;
        longest = std::max(longest, 0.2f + flight);
        engine::Node* spark = addParticle(panel, kFlightParticle, from, {0.5f, 0.5f}, 0.1f);
        if (spark)
            spark->runAction(engine::Sequence::create(
                {engine::ScaleTo::create(0.2f, 1),
                 engine::BezierTo::create(flight, {RewardIcons::arcControlPoint(from, to),
                                                   RewardIcons::arcControlPoint(from, to), to}),
                 engine::Hide::create()}));
        callAfterDelay(
            this,
            [this, panel, to, card, outcome] {
                addParticle(panel, kHitParticle, to, {0.5f, 0.5f}, 1);
                callAfterDelay(
                    this, [this, card, outcome] { placeMarker(outcome, card); }, 0.2f);
            },
            0.2f + flight);
    }
    // With nothing to mark, automatic mode goes on after half a second.
    if (longest < 0) {
        if (!outcome.stageEnded)
            scheduleNextDraw(kAutoOffCards);
        return;
    }
    // With two cards the next draw is scheduled once here, for both; placeMarker() runs per card
    // and would otherwise start two. It waits for the longer flight: 0.7 s gives 0.7 + 0.17 + 1,
    // about 1.87 s. With one card placeMarker() does the scheduling.
    if (outcome.cardCount == 2 && !outcome.stageEnded)
        scheduleNextDraw(longest + 1.0f / 6 + kAutoAfterMark);
}

void LayerPandaBingoBoard::placeMarker(const PandaBingoRules::DrawOutcome& outcome, int card) {
    const int cell = outcome.cells[card];
    // The plain cell goes first, because its marker is added under the same name.
    if (engine::Node* panel = cardPanel(card))
        panel->removeChildByName("cell_" + std::to_string(cell));
    // The number comes from the outcome and not from State, so it fits this draw even if the state
    // has changed since.
    engine::Node* marker =
        addCellNode(card, cell, kMarkedCellSlot, 3524, outcome.numbers[card][static_cast<std::size_t>(cell)]);
    engine::Timeline* markTimeline =
        marker ? playLayoutTimeline(marker, nameFromTable(kMarkedCellSlot), 0, kMarkedFrame, false) : nullptr;
    if (!outcome.cardCompleted[card]) {
        busy_ = false;
        if (outcome.cardCount == 1)
            scheduleNextDraw(kAutoAfterMark);
        return;
    }
    complete_[card] = true;
    // A card that is complete shows its last marker finished at once, since the line effects below
    // start now.
    if (markTimeline)
        markTimeline->gotoFrameAndPause(kMarkedFrame);
    // Lights the cells that the outcome lists as part of a completed line.
    for (int c = 0; c < State::kCells; ++c) {
        if (outcome.lines[card][static_cast<std::size_t>(c)])
            playLayoutEffectOnce(cardPanel(card), nameFromTable(kLineGlowSlot), cellPosition(c), 32, 0.05f);
    }
    // With two cards the stage ends at the marker of the last one. If one draw completes both, the
    // first marker finds the other card still open and the second finds both done, so endStage()
    // runs once.
    const bool stageEnds = outcome.stageEnded && (outcome.cardCount == 1 || (complete_[0] && complete_[1]));
    if (stageEnds)
        endStage(outcome);
    engine::Node* banner = engine::findChild<engine::Node>(cardPanel(card), nameFromTable(3521));
    callAfterDelay(
        this, [] { playEffect("everyonebl_boo_beatles"); }, 0.3f);
    callAfterDelay(
        this,
        [banner] {
            if (!banner)
                return;
            banner->setVisible(true);
            if (auto* skeleton = engine::findChild<engine::SkeletonAnimation>(banner, "win"))
                skeleton->setAnimation(0, "win", false);
        },
        1.6f);
    // Gives the board back after the win animation. At the end of a stage busy_ stays set, because
    // endStage() keeps it until the board closes.
    callAfterDelay(
        this,
        [this, stageEnds, outcome] {
            if (stageEnds)
                return;
            busy_ = false;
            if (outcome.cardCount == 1)
                scheduleNextDraw(kAutoAfterMark);
        },
        3.9f);
}

// Waits 4.2 s, plays the closing frames 100 to 130, and 0.67 s later hands the payout to the path
// screen, about 4.87 s after the last marker. The popup is removed shortly after that.
void LayerPandaBingoBoard::endStage(const PandaBingoRules::DrawOutcome& outcome) {
    busy_ = true;
    callAfterDelay(
        this,
        [this, outcome] {
            // Set before the call to scrollToCurrentStation(), which refreshes the play button and
            // reads this flag.
            LayerPandaBingo::s_isComplete = true;
            timeline()->gotoFrameAndPlay(100, 130, false);
            auto* main = dynamic_cast<LayerPandaBingo*>(
                getParent()->getChildByName(nameFromTable(LayerPandaBingo::kNameSlot)));
            if (main)
                main->scrollToCurrentStation();
            callAfterDelay(
                this,
                [this, outcome] {
                    // Looked up again instead of reusing main, since the screen may have gone
                    // during the delay. Without it the payout is not shown, but the grand prize
                    // still gets its popup.
                    auto* screen = dynamic_cast<LayerPandaBingo*>(
                        getParent()->getChildByName(nameFromTable(LayerPandaBingo::kNameSlot)));
                    if (screen)
                        screen->collectStageReward(outcome);
                    else if (outcome.grandPrize)
                        openPandaBingoCongrats(getParent());
                    busy_ = false;
                    removeNodeAfter(this, 0.083333336f);
                },
                kHandOverSeconds);
        },
        kStageEndSeconds);
}

void LayerPandaBingoBoard::scheduleNextDraw(float delay) {
    if (!autoDraw_)
        return;
    callAfterDelay(
        this,
        [this] {
            // Checked when the delay ends and not when it starts, as a card may be completed in
            // between. With two cards a single open one is enough to go on.
            if (!complete_[0] || (cardCount_ == 2 && !complete_[1]))
                startDraw();
        },
        delay);
}

// Removes the hints of the third step, then points the guide at the draw button through the
// counter shared with the path screen.
void LayerPandaBingoBoard::tryShowGuide() {
    const std::string group = nameFromTable(3) + "/";
    showIf(child<engine::Node>(group + nameFromTable(142)), false);
    showIf(child<engine::Node>(group + nameFromTable(3484)), false);
    showPandaGuide(EventGuide::PandaBingoGuide4, LayerPandaBingo::guideCounter(), drawButton_);
}

void LayerPandaBingoBoard::continueGuide(int) {
    tryShowGuide();
}
