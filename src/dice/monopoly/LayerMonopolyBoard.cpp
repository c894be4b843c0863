/*
 * Shows the building board and plays out what MonopolyState has already decided. A roll goes from
 * roll() through throwDice() and repeated stepToken() calls to stop(); a purchase goes from
 * build() through construct() to raiseBuilding(). Meanwhile shownCash_, shownSquare_ and
 * shownBuilt_ hold what the screen shows, which may trail the state until the animation catches
 * up. rolling_ and building_ keep a roll and a purchase from overlapping. Both end in
 * showPending(), which opens a waiting reward, and afterPopup() brings the screen level with the
 * state and looks for the next one.
 */
#include "dice/monopoly/LayerMonopolyBoard.h"

#include <string>

#include "app/LabelText.h"
#include "app/LayerRegistry.h"
#include "app/LayoutGeometry.h"
#include "app/NameTable.h"
#include "app/UiUtilities.h"
#include "dice/monopoly/MonopolyPopups.h"
#include "engine/Actions.h"
#include "engine/Skeleton.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "events/NodeEventCountdown.h"
#include "flow/SceneHome.h"
#include "play/CoinCounter.h"
#include "play/HudItem.h"
#include "store/GrantedRewardFlight.h"

namespace {
using State = MonopolyState;

constexpr int kLayoutSlot = 1399;
constexpr int kTopGroupSlot = 1424;
constexpr int kTitleSlot = 243;
constexpr int kExtraCoinSlot = 1427;
constexpr int kCashGroupSlot = 1428;
constexpr int kRollGroupSlot = 1430;
constexpr int kRollButtonSlot = 1431;
constexpr int kRollTimelineSlot = 1432;
constexpr int kRollCaptionSlot = 1433;
constexpr int kDiceHolderSlot = 821;
constexpr int kDiceLabelSlot = 10;
constexpr int kNoDiceGroupSlot = 1436;
constexpr int kNoDicePanelSlot = 1437;
constexpr int kNoDiceTimelineSlot = 1438;
constexpr int kTicketLabelSlot = 459;
constexpr int kPlayButtonSlot = 1440;
constexpr int kTicketBarSlot = 1441;
constexpr int kCloseGroupSlot = 1420;
constexpr int kCloseSlot = 12;
constexpr int kBuildingLayerSlot = 1407;
constexpr int kBuildingSlot = 1414;
constexpr int kSiteSlot = 98;
constexpr int kTokenSlot = 1443;
constexpr int kMarkerSlot = 1445;
constexpr int kMarkerTimelineSlot = 1446;
constexpr int kMarkerTextSlot = 853;
constexpr int kMarkerCaptionSlot = 1449;
constexpr int kBuildButtonSlot = 1452;
constexpr int kGlowSlot = 1453;
constexpr int kConstructionSlot = 1455;
constexpr int kBubbleSlot = 1458;
constexpr int kBubbleTextSlot = 507;
constexpr int kStartEffectSlot = 1461;
constexpr int kFlightSlot = 1463;
constexpr int kPriceSlot = 34;
constexpr int kTokenTimelineSlot = 1444;
constexpr int kBackdropSlot = 1;
constexpr int kCountdownSlot = 474;
// The node holding the 24 squares, the token and the dice.
constexpr const char* kSquares = "squares";
constexpr int kTokenIdleTo = 80;

constexpr int kTitleId = 299;
constexpr int kRollId = 300;
constexpr int kNoDiceId = 301;
constexpr int kPlayId = 302;
constexpr int kBuildCaptionId = 304;

constexpr float kOpenDelay = 0.1f;
constexpr float kJumpSeconds = 0.23f;
constexpr float kJumpHeight = 25;
constexpr float kBubbleRise = 25;
constexpr float kBubbleSeconds = 1;
// 60 frames fill the one second of kBubbleSeconds, after which the bubble is removed.
constexpr int kBubbleFrames = 60;
constexpr int kStartEffectFrames = 75;
constexpr int kFlightFrames = 131;
// Together with kFlightRest this makes about 2.183 seconds, the length of the 131 flight frames at
// 60 a second, so the token walks on as the effect ends.
constexpr float kFlightSoundAt = 1.5667f;
constexpr float kFlightRest = 0.61667f;
// The 47 frames from 200 to 247 that closing plays, at 60 a second.
constexpr float kCloseSeconds = 0.78333f;
constexpr float kBuildDelay = 0.25f;
constexpr float kConstructionSeconds = 1.8333f;
constexpr int kConstructionFrames = 210;
constexpr float kRewardAfterBuilding = 1.8333f;

constexpr const char* kDiceSkeleton = "wor_corner/wor_factoring/dice_white.skel";
constexpr const char* kDiceAtlas = "wor_corner/wor_factoring/dice_white.atlas";
constexpr const char* kGlowSkeleton = "wor_corner/wor_view/dq_doily_beenies.skel";
constexpr const char* kGlowAtlas = "wor_corner/wor_view/dq_doily_beenies.atlas";
const engine::Vec2 kGlowAt{60, 139};

// A spent die bursts from the roll button, about where its count stands.
constexpr const char* kPressParticles[] = {"frustrated/everyonebl_hon_composite.plist",
                                           "frustrated/everyonebl_ban_architecture.plist"};
const engine::Vec2 kPressParticleAt{244.36f, 16.07f};
constexpr float kDiceHolderScale = 1.5f;

// On wide screens the frame brings the root 80 to the right, centring the ring; the roll button and
// the out-of-dice panel move on beside it, the cash and the close button keep to the screen's edges,
// the countdown keeps its place on the screen, and the backdrop is made taller.
struct WideShift {
    int slot;
    float x;
};
// These add to the root's own 80. The roll group ends up 80 + 160 = 240 to the right and the close
// button 160, while the cash and the countdown, at 80 - 80 = 0, stay where they were.
constexpr WideShift kWideShifts[] = {{kRollGroupSlot, 160},
                                     {kNoDiceGroupSlot, 160},
                                     {kCashGroupSlot, -80},
                                     {kCloseGroupSlot, 80},
                                     {kCountdownSlot, -80}};
constexpr float kWideBackdropGrowth = 113.47518f;

// The three parts' timelines (see BuildCashAnimator::Frames).
constexpr BuildCashAnimator::Frames kRollFrames{25, 75, 100, 155, 430, true};
// The idle range 20 to 20 has no length, so the panel stands still on the frame where its entry
// ends.
constexpr BuildCashAnimator::Frames kNoDiceFrames{20, 50, 70, 20, 20, false};
// The marker leaves from frame 15, the same frame it rests on, so its way out starts without a
// jump.
constexpr BuildCashAnimator::Frames kMarkerFrames{15, 15, 30, 15, 15, false};

// The layout numbers its nodes from 1, so callers pass their index plus 1.
std::string numbered(int slot, int number) {
    return nameFromTable(slot) + std::to_string(number);
}

void setText(engine::ui::Text* label, const std::string& text) {
    if (label)
        setLabelText(label, text);
}
}  // namespace

bool LayerMonopolyBoard::init() {
    // The tickets are dice before anything is drawn.
    State::convertTickets();
    if (!openLayout(kLayoutSlot, 0, "everyonebl_din_communication"))
        return false;
    engine::Node* top = child<engine::Node>(nameFromTable(kTopGroupSlot));
    setLabelTextById(engine::findChild<engine::Node>(top, nameFromTable(kTitleSlot)), kTitleId);
    extraLabel_ = engine::findChild<engine::ui::Text>(top, nameFromTable(kExtraCoinSlot));
    cashLabel_ = child<engine::ui::Text>(nameFromTable(kCashGroupSlot) + "/Text");
    rollButton_ = wire(child<engine::ui::Widget>(slotPath({kRollGroupSlot, kRollButtonSlot})), kRollTag);
    // Attaching hides the button; refreshButtons() brings it in once the board has opened.
    rollPart_.attach(rollButton_, nameFromTable(kRollTimelineSlot), kRollFrames);
    diceHolder_ = engine::findChild<engine::Node>(rollButton_, nameFromTable(kDiceHolderSlot));
    diceLabel_ = engine::findChild<engine::ui::Text>(diceHolder_, nameFromTable(kDiceLabelSlot));
    rollCaption_ = engine::findChild<engine::Node>(rollButton_, nameFromTable(kRollCaptionSlot) + "/Text");
    setLabelTextById(rollCaption_, kRollId);
    noDicePanel_ = child<engine::Node>(slotPath({kNoDiceGroupSlot, kNoDicePanelSlot}));
    noDicePart_.attach(noDicePanel_, nameFromTable(kNoDiceTimelineSlot), kNoDiceFrames);
    setLabelTextByIdWrapped(engine::findChild<engine::Node>(noDicePanel_, nameFromTable(kTitleSlot)),
                            kNoDiceId, 3);
    auto* play =
        wire(engine::findChild<engine::ui::Widget>(noDicePanel_, nameFromTable(kPlayButtonSlot)), kPlayTag);
    setLabelTextById(engine::findChild<engine::Node>(play, "Text"), kPlayId);
    wire(child<engine::ui::Widget>(slotPath({kCloseGroupSlot, kCloseSlot})), kCloseTag);
    squares_ = child<engine::Node>(kSquares);
    token_ = engine::findChild<engine::Node>(squares_, nameFromTable(kTokenSlot));
    // The timeline is created only when there is a token to run it on. placeToken() checks for the
    // two separately, so either may be missing.
    if (token_ &&
        (tokenTimeline_ = engine::LayoutLoader::instance().createTimeline(nameFromTable(kTokenTimelineSlot))))
        token_->runAction(tokenTimeline_.get());
    buildingLayer_ = child<engine::Node>(nameFromTable(kBuildingLayerSlot));
    engine::Node* marker = engine::findChild<engine::Node>(buildingLayer_, nameFromTable(kMarkerSlot));
    markerPart_.attach(marker, nameFromTable(kMarkerTimelineSlot), kMarkerFrames);
    setLabelTextById(engine::findChild<engine::Node>(marker, slotPath({kMarkerTextSlot, kMarkerCaptionSlot})),
                     kBuildCaptionId);
    buildButton_ =
        wire(engine::findChild<engine::ui::Widget>(marker, nameFromTable(kBuildButtonSlot)), kBuildTag);
    // Without the squares node both dice stay null, and throwDice() then starts the walk without a
    // throw. Order 10 puts them below the cash bubbles, which are added at 20.
    for (int i = 0; i < 2 && squares_; ++i) {
        dice_[i] = engine::SkeletonAnimation::create(kDiceSkeleton, kDiceAtlas, 1);
        dice_[i]->setAnchorPoint({0.5f, 0.5f});
        dice_[i]->setVisible(false);
        squares_->addChild(dice_[i], 10, kDiceNames[i]);
    }
    NodeEventCountdown::attachTo(this, root(), [] { return State::secondsLeft(); });
    // The shifts are added to the current positions, so they must be applied just once per board.
    if (isWideLayout())
        fitWideScreen();
    // Taken after the conversion and before the first drawing, which uses these copies and not the
    // state.
    shownSquare_ = State::position();
    shownCash_ = State::cash();
    shownBuilt_ = State::finishCount();
    refreshDisplay();
    refreshBuildSite(BuildCashBoardStatus::Enter);
    // Until this step runs, the roll button and the out-of-dice panel are hidden. refreshButtons()
    // brings in the one that applies, and showPending() then opens a reward left over from an
    // earlier visit.
    runAction(
        engine::Sequence::create({engine::DelayTime::create(kOpenDelay), engine::CallFunc::create([this] {
                                      if (timeline())
                                          timeline()->gotoFrameAndPlay(0, 75, false);
                                      refreshButtons();
                                      showPending();
                                  })}));
    return true;
}

void LayerMonopolyBoard::fitWideScreen() {
    for (const WideShift& shift : kWideShifts)
        if (engine::Node* group = child<engine::Node>(nameFromTable(shift.slot)))
            group->setPositionX(group->getPositionX() + shift.x);
    if (engine::Node* backdrop = child<engine::Node>(nameFromTable(kBackdropSlot))) {
        const engine::Size size = backdrop->getContentSize();
        backdrop->setContentSize({size.width, size.height + kWideBackdropGrowth});
    }
}

// Squares count from 0 in the code and from 1 in the layout: index 0 is Node_1 and index 23 is
// Node_24.
engine::Node* LayerMonopolyBoard::square(int index) const {
    return engine::findChild<engine::Node>(squares_, "Node_" + std::to_string(index + 1));
}

// The token on its square, idling or, about to jump, standing at its first frame.
void LayerMonopolyBoard::placeToken(int index, bool idle) {
    if (engine::Node* at = square(index); at && token_)
        token_->setPosition(at->getPosition());
    if (!tokenTimeline_)
        return;
    if (idle)
        tokenTimeline_->gotoFrameAndPlay(0, kTokenIdleTo, true);
    else
        tokenTimeline_->gotoFrameAndPause(0);
}

void LayerMonopolyBoard::refreshDice() {
    if (!diceLabel_)
        return;
    const int dice = State::diceCount();
    setLabelText(diceLabel_, std::to_string(dice));
    // A count of two digits is drawn smaller.
    diceLabel_->setScale(dice > 9 ? 0.7f : 0.8f);
}

// Cash, square and buildings are drawn from the shown copies, so a redraw does not give away a
// result the animation has yet to reach. Dice, tickets and extra coins come straight from the
// state.
void LayerMonopolyBoard::refreshDisplay() {
    refreshDice();
    setText(extraLabel_, "+" + std::to_string(State::extraCoins()));
    setText(cashLabel_, std::to_string(shownCash_));
    // Full sets are left out, as they count as dice. With sets of 12, 7 tickets read 7/12 and the
    // whole-number division fills the bar to 58 percent.
    const int tickets = State::tickets() % State::kTicketsPerSet;
    setText(engine::findChild<engine::ui::Text>(noDicePanel_, nameFromTable(kTicketLabelSlot)),
            std::to_string(tickets) + "/12");
    if (auto* bar = engine::findChild<engine::ui::LoadingBar>(noDicePanel_, nameFromTable(kTicketBarSlot)))
        bar->setPercent(static_cast<float>(tickets * 100 / State::kTicketsPerSet));
    // Every place shows either its building or its empty site: with shownBuilt_ at 3, buildings 1
    // to 3 are visible and sites from 4 on.
    for (int i = 0; i < State::kBuildings; ++i) {
        showIf(engine::findChild<engine::Node>(buildingLayer_, numbered(kBuildingSlot, i + 1)),
               i < shownBuilt_);
        showIf(engine::findChild<engine::Node>(buildingLayer_, numbered(kSiteSlot, i + 1)), i >= shownBuilt_);
    }
    placeToken(shownSquare_, true);
}

// Puts the build marker on the next free site with its price, or sends it away. The status is what
// the marker plays when there is something left to build.
void LayerMonopolyBoard::refreshBuildSite(BuildCashBoardStatus status) {
    engine::Node* marker = markerPart_.node();
    if (!marker || !buildButton_)
        return;
    const std::string glowName = nameFromTable(kGlowSlot);
    const std::optional<int> price = State::nextPrice();
    // Going out, or with all 12 standing (no next site, no price), the marker only leaves.
    if (status == BuildCashBoardStatus::Leave || !price) {
        buildButton_->setEnabled(false);
        showIf(marker->getChildByName(glowName), false);
        // A marker that is already out, or on its way out, is not sent out a second time.
        if (markerPart_.shown())
            markerPart_.play(BuildCashBoardStatus::Leave);
        return;
    }
    // With 3 buildings finished the next site is number 4; the marker stands 20 above it.
    if (engine::Node* site =
            engine::findChild<engine::Node>(buildingLayer_, numbered(kSiteSlot, State::finishCount() + 1)))
        marker->setPosition(site->getPosition() + engine::Vec2(0, 20));
    auto* priceLabel = engine::findChild<engine::ui::Text>(marker, nameFromTable(kPriceSlot));
    setText(priceLabel, std::to_string(*price));
    const bool affordable = State::cash() >= *price;
    if (priceLabel)
        priceLabel->setTextColor(affordable ? engine::Color3B{194, 114, 218} : engine::Color3B{255, 0, 0});
    engine::Node* glow = marker->getChildByName(glowName);
    // The glow exists only while the cash covers the price. It is kept under a fixed name, so a
    // later refresh finds the one already there instead of adding another on top.
    if (!affordable && glow) {
        glow->removeFromParent();
        glow = nullptr;
    } else if (affordable && !glow) {
        auto* ready = engine::SkeletonAnimation::create(kGlowSkeleton, kGlowAtlas);
        ready->setAnimation(0, "animation", true);
        ready->setPosition(kGlowAt);
        marker->addChild(ready, 0, glowName);
        glow = ready;
    }
    // Shows again a glow that an earlier way out had hidden. When the price is out of reach there
    // is no glow and the pointer is null.
    showIf(glow, true);
    markerPart_.play(status);
    // Depends on the price alone; a press during a roll or a construction is turned down in
    // build().
    buildButton_->setEnabled(affordable);
}

// Decides which of the two parts is on the screen, the roll button or the out-of-dice panel, and
// whether the button can be pressed. Anything that changes rolling_, building_, the dice or the
// waiting rewards has to be followed by a call to it.
void LayerMonopolyBoard::refreshButtons() {
    const bool busy = rolling_ || building_ || State::hasPendingReward() || State::isComplete();
    const bool noDice = State::diceCount() < 1 && !busy;
    // A roll in progress keeps its button even when it spent the last die. The out-of-dice panel
    // waits until the token has stopped, because busy covers rolling_.
    const bool roll = rolling_ || (!busy && State::rollOffered());
    // Played only when the part has to change sides. Enter starts from frame 0, so playing it on
    // every refresh would make a part that is already in come in again.
    if (noDice != noDicePart_.shown())
        noDicePart_.play(noDice ? BuildCashBoardStatus::Enter : BuildCashBoardStatus::Leave);
    if (roll != rollPart_.shown())
        rollPart_.play(roll ? BuildCashBoardStatus::Enter : BuildCashBoardStatus::Leave);
    const bool pressable = roll && !rolling_;
    if (rollButton_)
        rollButton_->setEnabled(pressable);
    // The caption a press shrank away is back whenever the button can be pressed again.
    if (pressable && rollCaption_) {
        rollCaption_->stopAllActions();
        rollCaption_->setScale(1);
        rollCaption_->setVisible(true);
    }
}

void LayerMonopolyBoard::onButton(engine::ui::Widget*, int tag) {
    playEffect(kSoundButton);
    switch (tag) {
        case kCloseTag:
            // The two parts have timelines of their own, so they are sent out here beside the
            // closing animation of the board.
            for (BuildCashAnimator* part : {&noDicePart_, &rollPart_})
                if (part->shown())
                    part->play(BuildCashBoardStatus::Leave);
            closeWith(200, 247, true, kCloseSeconds);
            break;
        case kRollTag:
            roll();
            break;
        case kPlayTag:
            SceneHome::openLayer(ELayers::LevelStart);
            break;
        case kBuildTag:
            build();
            break;
        default:
            break;
    }
}

void LayerMonopolyBoard::roll() {
    if (rolling_ || building_)
        return;
    // The state settles the whole roll now: both faces, the cash of each step and the reward.
    // roll_ keeps that result for the animation until stop() clears it. When no roll is given,
    // nothing on the screen has changed yet.
    roll_ = State::roll();
    if (!roll_)
        return;
    rolling_ = true;
    refreshDice();
    playEffect("everyonebl_han_pole");
    // The marker goes out for the length of the walk, and stop() brings it back for the cash then
    // held.
    refreshBuildSite(BuildCashBoardStatus::Leave);
    pressRollButton();
    throwDice();
}

// The button gives under the press and idles, disabled, until the token stops.
void LayerMonopolyBoard::pressRollButton() {
    if (!rollButton_)
        return;
    // Rest also drops an idle loop still waiting from the button's entry, which would otherwise
    // start in the middle of the press.
    rollPart_.play(BuildCashBoardStatus::Rest);
    rollButton_->setEnabled(false);
    rollButton_->setScale(1);
    rollButton_->setColor({160, 160, 160});
    engine::ui::Widget* button = rollButton_;
    // This sequence does not carry the tag that the part uses for its delayed step, so a state
    // played on the part meanwhile leaves it running.
    rollButton_->runAction(engine::Sequence::create(
        {engine::ScaleTo::create(0.1f, 0.8f), engine::CallFunc::create([button] {
             button->setColor({255, 255, 255});
         }),
         engine::ScaleTo::create(0.1f, 1), engine::CallFunc::create([this] { showDieSpent(); }),
         engine::DelayTime::create(0.5f), engine::CallFunc::create([this] {
             // Comes 0.7 seconds after the press. If there were no dice to throw, a short walk may
             // be over by then and the button on its way out; playing Idle would cancel the step
             // that hides it.
             if (rolling_)
                 rollPart_.play(BuildCashBoardStatus::Idle);
         })}));
}

// The dice count pulses, the caption shrinks away and the spent die bursts from the button.
void LayerMonopolyBoard::showDieSpent() {
    if (diceHolder_) {
        // A pulse still running is stopped and the scale put back to 1.5, so quick rolls cannot
        // leave the count at a size in between. It then grows to 1.9 and returns.
        diceHolder_->stopAllActions();
        diceHolder_->setScale(kDiceHolderScale);
        diceHolder_->runAction(
            engine::Sequence::create({engine::ScaleTo::create(0.18f, 1.9f), engine::DelayTime::create(0.02f),
                                      engine::ScaleTo::create(0.18f, kDiceHolderScale)}));
    }
    // Ends with the caption tiny and hidden; refreshButtons() restores its scale and visibility
    // when the button can be pressed again.
    if (rollCaption_ && rollPart_.shown()) {
        rollCaption_->stopAllActions();
        rollCaption_->setScale(1);
        rollCaption_->runAction(
            engine::Sequence::create({engine::ScaleTo::create(0.18f, 1.22f),
                                      engine::ScaleTo::create(0.2f, 0.1f), engine::Hide::create()}));
    }
    for (const char* file : kPressParticles)
        addParticle(rollButton_, file, kPressParticleAt, {0.5f, 0.5f}, 1);
}

// Each die shows the face the roll drew, beside the middle of the ring; the token sets off once the
// second die has shown its face.
void LayerMonopolyBoard::throwDice() {
    // The walk still has to run without the dice, because it is stop() at its end that clears
    // rolling_ and shows the reward.
    if (!dice_[0] || !dice_[1]) {
        stepToken(0);
        return;
    }
    const engine::Size area = squares_->getContentSize();
    const engine::Vec2 middle{area.width / 2, area.height / 2};
    const int faces[2] = {roll_->die1, roll_->die2};
    for (int i = 0; i < 2; ++i) {
        const float side = i == 0 ? -1.0f : 1.0f;
        // The first die lies left of the middle and the second right: an offset of 10 puts them 55
        // to either side.
        const float x = side * static_cast<float>(45 + roll_->diceOut[i]);
        const float y = static_cast<float>(roll_->diceHeight[i]);
        // Dice from the last throw may still be fading. They are gone about 2.8 seconds after a
        // throw, while a walk of two steps ends after about 1.8, so a new roll can come first.
        dice_[i]->stopAllActions();
        dice_[i]->setVisible(false);
        dice_[i]->setOpacity(0);
        dice_[i]->setPosition(middle + engine::Vec2(x, y));
    }
    const std::string throw1 = "dice_throw" + std::to_string(faces[0]);
    const std::string throw2 = "dice_throw" + std::to_string(faces[1]);
    dice_[0]->setAnimation(0, throw1, false);
    dice_[0]->runAction(engine::Sequence::create({engine::Show::create(), engine::FadeIn::create(0.01f),
                                                  engine::DelayTime::create(2.3f),
                                                  engine::FadeOut::create(0.5f), engine::Hide::create()}));
    engine::SkeletonAnimation* second = dice_[1];
    // The token sets off 0.04 + 0.01 + 1.3 = 1.35 seconds after the throw, and the dice fade while
    // it is already walking. The second throw animation is started in the sequence, so that it
    // begins when its die appears.
    second->runAction(engine::Sequence::create(
        {engine::DelayTime::create(0.04f), engine::Show::create(), engine::FadeIn::create(0.01f),
         engine::CallFunc::create([second, throw2] { second->setAnimation(0, throw2, false); }),
         engine::DelayTime::create(1.3f), engine::CallFunc::create([this] { stepToken(0); }),
         engine::DelayTime::create(1.0f), engine::FadeOut::create(0.5f), engine::Hide::create()}));
}

// Runs one step and is called again with the next number until the cash list is used up. With a
// flight, step number walk is the flight itself, which has no cash entry, so later steps read one
// entry back. For dice 2 and 4 with 18 entries, steps 0 to 5 read entries 0 to 5, step 6 flies,
// steps 7 to 18 read entries 6 to 17, and step 19 stops.
void LayerMonopolyBoard::stepToken(std::size_t step) {
    const std::size_t walk = static_cast<std::size_t>(roll_->die1 + roll_->die2);
    // Checked before the list's end, so the flight is played exactly once, right after the squares
    // of the dice.
    if (step == walk && roll_->flight) {
        playFlight(step);
        return;
    }
    const std::size_t index = step > walk ? step - 1 : step;
    if (index >= roll_->stepCash.size()) {
        stop();
        return;
    }
    // Puts the token exactly on the square it leaves and halts its idle movement for the jump.
    placeToken(shownSquare_, false);
    // The ring closes here: after square 23 comes square 0.
    shownSquare_ = (shownSquare_ + 1) % State::kSquares;
    const int landing = shownSquare_;
    const int cash = roll_->stepCash[index];
    engine::Node* target = square(landing);
    playEffect("everyonebl_put_cat");
    // The next step (or the stop) follows at once; the step's cash shows after it.
    auto* next = engine::CallFunc::create([this, step, landing, cash] {
        shownCash_ += cash;
        // This call can start the next step and move shownSquare_ on, which is why the bubble uses
        // the captured landing. After the last step it reaches stop(), which sets shownCash_ to
        // the state's total, so the label written below shows the final sum.
        stepToken(step + 1);
        showStepBubble(landing, cash);
        setText(cashLabel_, std::to_string(shownCash_));
    });
    // Without a token or a square to jump to, the board waits the same time and goes on, so the
    // walk still reaches its end.
    if (token_ && target)
        token_->runAction(engine::Sequence::create(
            {engine::JumpTo::create(kJumpSeconds, target->getPosition(), kJumpHeight, 1), next}));
    else
        runAction(engine::Sequence::create({engine::DelayTime::create(kJumpSeconds), next}));
}

void LayerMonopolyBoard::showStepBubble(int index, int cash) {
    engine::Node* at = square(index);
    const std::string file = nameFromTable(kBubbleSlot);
    // A missing square gives no bubble, so the position read below always has a square behind it.
    engine::Node* bubble = at ? engine::LayoutLoader::instance().createNode(file) : nullptr;
    if (!bubble)
        return;
    setText(engine::findChild<engine::ui::Text>(bubble, nameFromTable(kBubbleTextSlot) + "/Text"),
            "+" + std::to_string(cash));
    bubble->setPosition(at->getPosition() + engine::Vec2(0, kBubbleRise));
    // Order 20 keeps the cash above the dice, which lie at 10 and may still be visible.
    squares_->addChild(bubble, 20);
    playLayoutTimeline(bubble, file, 0, kBubbleFrames, false);
    removeNodeAfter(bubble, kBubbleSeconds);
}

// Square 6: the token flies on 12 squares once the flight has played.
void LayerMonopolyBoard::playFlight(std::size_t step) {
    playEffect("everyonebl_lig_party");
    // The wide layout's centre lies 80 further right, 640 + 80 = 720.
    playLayoutEffectOnce(this, nameFromTable(kFlightSlot), {isWideLayout() ? 720.0f : 640.0f, 360},
                         kFlightFrames, 0);
    // The walk resumes with the step after the flight, whose number stepToken() maps back to the
    // next cash entry.
    runAction(
        engine::Sequence::create({engine::DelayTime::create(kFlightSoundAt),
                                  engine::CallFunc::create([] { playEffect("everyonebl_tem_shepherd"); }),
                                  engine::DelayTime::create(kFlightRest),
                                  engine::CallFunc::create([this, step] { stepToken(step + 1); })}));
}

// Ends the roll: takes over the final cash, shows what the last square gave and brings the marker
// and buttons back. The rewards themselves were settled by the state at the press, so this part
// only displays them.
void LayerMonopolyBoard::stop() {
    rolling_ = false;
    shownCash_ = State::cash();
    // Copied because roll_ is emptied on the next line, while the rest of the function still needs
    // the result.
    const State::Roll roll = *roll_;
    roll_.reset();
    // Reward flights are placed on the board's parent when there is one, so they are not removed
    // together with the board.
    engine::Node* host = getParent() ? getParent() : this;
    engine::Node* at = square(roll.stop);
    const engine::Vec2 from = at ? at->convertToWorldSpace({0, 0}) : engine::Vec2(640, 360);
    if (roll.stopCash > 0 && at)
        playLayoutEffectOnce(squares_, nameFromTable(kStartEffectSlot), at->getPosition(), kStartEffectFrames,
                             0);
    // The coin effect takes positions in the host's own space, so both ends are converted; the
    // flight of other items is given the world position.
    if (roll.stopReward.item == GameItem::Coins) {
        CoinCounter::showPaidCoinsEffect(host, host->convertToNodeSpace(from),
                                         host->convertToNodeSpace(CoinCounter::endPos()),
                                         roll.stopReward.count);
    } else if (roll.stopReward.item != GameItem::None) {
        playEffect("everyonebl_str_lifetime");
        flyGrantedReward(host, roll.stopReward.item, roll.stopReward.count, from, 0.6f);
    }
    // A board on its way out opens nothing more: what the roll won is saved already.
    if (roll.outcome >= 0 && !isClosing())
        addChild(LayerMonopolyRandReward::create(roll.outcome), 5, "ui_monopoly_rand_reward");
    showPending();
    refreshDisplay();
    refreshBuildSite(BuildCashBoardStatus::Enter);
    refreshButtons();
}

void LayerMonopolyBoard::build() {
    if (rolling_ || building_)
        return;
    // Read before the purchase, which raises the count. With 3 buildings finished, site is 3 and
    // the new building is number 4.
    const int site = State::finishCount();
    // A refused purchase leaves the screen and building_ untouched.
    if (!State::build())
        return;
    building_ = true;
    refreshBuildSite(BuildCashBoardStatus::Leave);
    if (engine::Node* marker = markerPart_.node())
        if (engine::Node* glow = marker->getChildByName(nameFromTable(kGlowSlot)))
            glow->removeFromParent();
    // The price leaves the cash label at once, while shownBuilt_ stays behind until
    // raiseBuilding(), so a redraw in between does not show the new building early.
    shownCash_ = State::cash();
    setText(cashLabel_, std::to_string(shownCash_));
    refreshButtons();
    // Construction starts at 0.25 seconds, the building rises at about 2.08 and the reward is
    // offered at about 3.92. building_ stays set throughout, which blocks rolls and further
    // purchases.
    runAction(engine::Sequence::create(
        {engine::DelayTime::create(kBuildDelay), engine::CallFunc::create([this, site] { construct(site); }),
         engine::DelayTime::create(kConstructionSeconds),
         engine::CallFunc::create([this, site] { raiseBuilding(site); }),
         engine::DelayTime::create(kRewardAfterBuilding), engine::CallFunc::create([this] {
             // Cleared before showPending(), whose refreshButtons() would otherwise still count
             // the board as busy.
             building_ = false;
             showPending();
         })}));
}

// The site gives way to the construction effect.
void LayerMonopolyBoard::construct(int site) {
    playEffect("everyonebl_ani_tall");
    engine::Node* spot = engine::findChild<engine::Node>(buildingLayer_, numbered(kSiteSlot, site + 1));
    showIf(spot, false);
    const std::string file = nameFromTable(kConstructionSlot);
    engine::Node* effect = engine::LayoutLoader::instance().createNode(file);
    if (!effect || !buildingLayer_)
        return;
    // Without its site node the effect is still shown, at the position it was created with.
    if (spot)
        effect->setPosition(spot->getPosition());
    // Added under a fixed name, by which raiseBuilding() finds and removes it.
    buildingLayer_->addChild(effect, 0, kConstructionName);
    playLayoutTimeline(effect, file, 0, kConstructionFrames, false);
}

// The construction gives way to the building, which fades in with a bounce.
void LayerMonopolyBoard::raiseBuilding(int site) {
    if (engine::Node* effect = buildingLayer_ ? buildingLayer_->getChildByName(kConstructionName) : nullptr)
        effect->removeFromParent();
    // Never lowered: the state already counts this building, so a redraw from the state may have
    // raised the number before.
    shownBuilt_ = std::max(shownBuilt_, site + 1);
    playEffect("everyonebl_unu_yours");
    engine::Node* building =
        engine::findChild<engine::Node>(buildingLayer_, numbered(kBuildingSlot, site + 1));
    if (!building)
        return;
    // refreshDisplay() had kept this building hidden, as it was not among the shown ones yet.
    building->setVisible(true);
    building->setOpacity(0);
    building->setScale(1);
    // The stretches take 0.3 + 0.2 + 0.1 + 0.1 = 0.7 seconds and end at scale 1, while the fade
    // runs beside them for 0.5.
    building->runAction(engine::Spawn::create(
        {engine::FadeIn::create(0.5f),
         engine::Sequence::create(
             {engine::ScaleTo::create(0.3f, 1, 1.5f), engine::ScaleTo::create(0.2f, 1.1f, 0.8f),
              engine::ScaleTo::create(0.1f, 1, 1.05f), engine::ScaleTo::create(0.1f, 1, 1)})}));
}

// Rewards earned but not collected, then the completion, each once over the board.
void LayerMonopolyBoard::showPending() {
    // With one of the three popups open nothing more is added; the next reward waits for the call
    // from afterPopup(). A closing board opens none of them.
    if (isClosing() || getChildByName(LayerMonopolyBox::kName) || getChildByName(LayerMonopolyItems::kName) ||
        getChildByName(LayerMonopolyComplete::kName))
        return;
    // One popup per call, the box before the building reward. The completion comes last, so it is
    // not shown while either of them waits.
    if (State::pendingBox())
        addChild(LayerMonopolyBox::create(), 1, LayerMonopolyBox::kName);
    else if (State::pendingBuildingReward())
        addChild(LayerMonopolyItems::create(), 1, LayerMonopolyItems::kName);
    else if (State::isComplete())
        showCompletion();
    // A waiting reward or a finished board counts as busy, so the roll button and the out-of-dice
    // panel may have to leave now.
    refreshButtons();
}

void LayerMonopolyBoard::showCompletion() {
    playEffect("everyonebl_pri_fridge");
    addChild(LayerMonopolyComplete::create(), 5, LayerMonopolyComplete::kName);
}

// To be called once a popup has changed the state. The shown copies are brought level first,
// because refreshDisplay() draws from them, and the marker is placed again as the cash may now
// cover the next price.
void LayerMonopolyBoard::afterPopup() {
    shownCash_ = State::cash();
    shownSquare_ = State::position();
    shownBuilt_ = State::finishCount();
    // Asks again, so rewards that wait together come one after another and end with the
    // completion.
    showPending();
    refreshDisplay();
    refreshBuildSite(BuildCashBoardStatus::Enter);
    refreshButtons();
}
