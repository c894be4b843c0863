/*
 * Draws the jigsaw board and plays its rolls, while JigsawState holds the progress. A press on the
 * roll button goes to roll(), which has the state decide the face, then through the die's turn to
 * showResult(), which opens the popup that fits. During that stretch rolling_ refuses another
 * press and keeps refresh() away from the button's and the dice area's timelines. The die changes
 * between its 3D and its flat form through two notifications, which the board observes until it is
 * destroyed.
 */
#include "dice/jigsaw/LayerJigsawBoard.h"

#include <string>

#include "app/LabelText.h"
#include "app/LayerChestReward3.h"
#include "app/LocalText.h"
#include "app/NameTable.h"
#include "app/Popup.h"
#include "dice/jigsaw/JigsawPopups.h"
#include "engine/Actions.h"
#include "engine/NotificationCenter.h"
#include "engine/Sprite3D.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "events/NodeEventCountdown.h"
#include "flow/LayerGuide.h"
#include "flow/SceneHome.h"
#include "play/HudItem.h"

namespace {
using State = JigsawState;

constexpr int kLayoutSlot = 2693;
constexpr int kRollTimelineSlot = 2694;
constexpr int kDiceTimelineSlot = 2695;
constexpr int kDiceAreaSlot = 2696;
constexpr int kHolderSlot = 2697;
constexpr int kChestTimelineSlot = 2698;
constexpr int kNoteSlot = 2699;
constexpr int kPiecesSlot = 2700;
constexpr int kPieceSlot = 2159;
constexpr int kMarksSlot = 2703;
constexpr int kChestSlot = 2707;
constexpr int kCloseSlot = 12;
constexpr int kHelpSlot = 111;
constexpr int kShopSlot = 122;
constexpr int kPlaySlot = 1043;
constexpr int kInfoSlot = 45;
constexpr int kBubbleSlot = 1854;
constexpr int kRollSlot = 1431;
constexpr int kDiceLabelSlot = 1571;
constexpr int kTicketBarSlot = 1572;
constexpr int kTicketLabelSlot = 3326;
constexpr int kFlatDieSlot = 1830;

constexpr int kNoteRow = 23;
constexpr int kDiceInfoRow = 22;
constexpr int kPlayRow = 18;

constexpr const char* kDieModel = "drive/everyonebl_giv_drive.c3b";
constexpr const char* kDieTexture = "drive/everyonebl_hea_museum.png";
constexpr const char* kFlatFaces[] = {
    "loop/rubbish/pronounce/comp_town.png",     "loop/rubbish/pronounce/comp_battery.png",
    "loop/rubbish/pronounce/comp_homework.png", "loop/rubbish/pronounce/comp_where.png",
    "loop/rubbish/pronounce/comp_cairo.png",    "loop/rubbish/pronounce/comp_array.png",
};
constexpr engine::Vec3 kDiePosition{290, 60, 40};
constexpr float kDieScale = 50;
// Equals the two jumps in roll(), 1 + 0.4 seconds, so the die lands as its turn ends; these times
// have to change together.
constexpr float kTurnSeconds = 1.4f;
constexpr float kGuideDelay = 0.5f;
constexpr float kPieceGrowSeconds = 0.8f;

// The chests open at these piece counts.
constexpr int kChestAt[LayerJigsawBoard::kChests] = {5, 11, 16};
constexpr int kChestOpenFrame = 240;
// Below its count a chest rests closed; the three chests share that frame.
constexpr int kChestClosedFrame = 105;

void post(const char* name) {
    engine::NotificationCenter::instance().postNotification(name);
}

// The popups of the board lie beside it, on its parent.
template <typename Popup>
void openBeside(engine::Node* board, const std::string& name) {
    addNamedPopup(board->getParent() ? board->getParent() : board, name, [] { return Popup::create(); });
}

std::string text(int row) {
    return LocalText::getCell(kJigsawTable, row);
}

// The search starts at the given parent, which matters for names used more than once: the info
// button and the bubble exist under every chest and under the dice area.
template <typename T>
T* find(engine::Node* parent, int slot) {
    return engine::findChild<T>(parent, nameFromTable(slot));
}
}  // namespace

// Degrees about x, y and z, indexed by face 0 to 5. A roll starts from one entry and ends on
// another, so each must be a resting pose.
const std::array<engine::Vec3, 6> LayerJigsawBoard::endRotations = {{
    {0, 0, 0},
    {0, 90, 0},
    {0, 180, 0},
    {0, 270, 0},
    {0, 0, 270},
    {0, 0, 90},
}};

// Null also when the child of that name is not a jigsaw board.
LayerJigsawBoard* LayerJigsawBoard::openOn(engine::Node* parent) {
    return parent ? dynamic_cast<LayerJigsawBoard*>(parent->getChildByName(nameFromTable(kNameSlot)))
                  : nullptr;
}

// Static, so that a popup beside the board can bring the 3D die back without holding a pointer to
// the board.
void LayerJigsawBoard::show3dDice() {
    post("show_3d_dice");
}

void LayerJigsawBoard::show2dDice() {
    post("show_2d_dice");
}

GuideStepCounter LayerJigsawBoard::guideCounter() {
    return {[] { return State::guideStep(); }, [](int step) { State::setGuideStep(step); }};
}

bool LayerJigsawBoard::init() {
    // The tickets are dice before anything is drawn.
    State::convertTickets();
    if (!openLayout(kLayoutSlot, 35))
        return false;
    setBackdropOpacity(255);
    setLabelTextWrapped(find<engine::ui::Text>(root(), kNoteSlot), text(kNoteRow), 2);
    wire(find<engine::ui::Widget>(root(), kCloseSlot), kCloseTag);
    wire(find<engine::ui::Widget>(root(), kHelpSlot), kHelpTag);
    wire(find<engine::ui::Widget>(root(), kShopSlot), kShopTag);
    auto* play = wire(find<engine::ui::Widget>(root(), kPlaySlot), kPlayTag);
    setLabelText(engine::findChild<engine::ui::Text>(play, "Text"), text(kPlayRow));
    pieces_ = find<engine::Node>(root(), kPiecesSlot);
    marks_ = find<engine::Node>(root(), kMarksSlot);
    for (int i = 0; i < kChests; ++i) {
        engine::Node* box = chest(i);
        // The range 0 to 0 holds the chest still; refresh() later puts it on its open or closed
        // frame.
        chestTimelines_[static_cast<std::size_t>(i)] =
            playLayoutTimeline(box, nameFromTable(kChestTimelineSlot), 0, 0, false);
        // The chests take tags 5, 6 and 7, directly below kPlayTag at 8, so a fourth chest would
        // collide with the play button.
        wire(find<engine::ui::Widget>(box, kInfoSlot), kFirstChestTag + i);
        // At scale 0 the bubble is out of sight until popBubble() grows it.
        find<engine::Node>(box, kBubbleSlot)->setScale(0);
    }
    ticketBar_ = find<engine::ui::LoadingBar>(root(), kTicketBarSlot);
    ticketLabel_ = find<engine::ui::Text>(root(), kTicketLabelSlot);
    diceArea_ = find<engine::Node>(root(), kDiceAreaSlot);
    diceTimeline_ = playLayoutTimeline(diceArea_, nameFromTable(kDiceTimelineSlot), 0, 0, false);
    diceLabel_ = find<engine::ui::Text>(diceArea_, kDiceLabelSlot);
    wire(find<engine::ui::Widget>(diceArea_, kInfoSlot), kDiceInfoTag);
    engine::Node* bubble = find<engine::Node>(diceArea_, kBubbleSlot);
    bubble->setScale(0);
    setLabelTextWrapped(engine::findChild<engine::ui::Text>(bubble, "Text"), text(kDiceInfoRow), 2);
    rollButton_ = wire(find<engine::ui::Widget>(diceArea_, kRollSlot), kRollTag);
    rollTimeline_ = playLayoutTimeline(rollButton_, nameFromTable(kRollTimelineSlot), 0, 0, false);
    holder_ = find<engine::Node>(diceArea_, kHolderSlot);
    flatDie_ = find<engine::Node>(holder_, kFlatDieSlot);
    // The 3D die joins the flat one in the same holder, so the wobble that ends a roll, which runs
    // on the holder, moves whichever of them is visible.
    die_ = engine::Sprite3D::create(kDieModel);
    die_->setTexture(kDieTexture);
    die_->setScale(kDieScale);
    die_->setPosition3D(kDiePosition);
    // The last face is saved, so the die reopens the way it was left.
    die_->setRotation3D(endRotations[static_cast<std::size_t>(State::lastFace())]);
    holder_->addChild(die_);
    NodeEventCountdown::attachTo(this, root(), [] { return State::secondsLeft(); });
    // Uses the labels, timelines and nodes found above, so it has to come after them.
    refresh();
    auto& center = engine::NotificationCenter::instance();
    // Both observers are registered before show3dDice() is called below, because that notification
    // is what first shows the 3D die and hides the flat one.
    center.addObserver(this, "show_3d_dice", [this](engine::Ref*) {
        // A reward waiting for its claim is offered first: the guide would lie over its button.
        if (State::dice() > 0 && !State::pendingReward() && LayerGuide::instance)
            LayerGuide::instance->showEventGuide(EventGuide::JigsawGuide2, guideCounter(), rollButton_);
        showDie(true);
    });
    center.addObserver(this, "show_2d_dice", [this](engine::Ref*) { showDie(false); });
    show3dDice();
    // During init the board has no parent yet, so a popup opened now would land on the board
    // itself instead of beside it. The wait also lets the board appear before the guide points at
    // the button.
    callAfterDelay(
        this,
        [this] {
            // A reward still waiting from an earlier visit is offered before anything else.
            if (State::pendingReward())
                return offerPending();
            if (State::dice() > 0 && LayerGuide::instance)
                LayerGuide::instance->showEventGuide(EventGuide::JigsawGuide1, guideCounter(), rollButton_);
        },
        kGuideDelay);
    return true;
}

LayerJigsawBoard::~LayerJigsawBoard() {
    // The observers captured this pointer; a notification posted after the board is gone would
    // otherwise call into a destroyed object.
    engine::NotificationCenter::instance().removeAllObservers(this);
}

engine::Node* LayerJigsawBoard::piece(int i) const {
    return engine::findChild<engine::Node>(pieces_, nameFromTable(kPieceSlot) + std::to_string(i));
}

engine::Node* LayerJigsawBoard::chest(int i) const {
    return engine::findChild<engine::Node>(root(), nameFromTable(kChestSlot) + std::to_string(i));
}

void LayerJigsawBoard::refresh() {
    for (int i = 0; i < State::kPieces; ++i)
        showIf(piece(i), State::hasPiece(i));
    const int dice = State::dice();
    setLabelText(diceLabel_, std::to_string(dice));
    // During a roll these two timelines belong to roll(), which may be playing the last die's
    // animation on them; the rest of the board is still redrawn.
    if (!rolling_) {
        if (dice < 1) {
            // Frames 370 and 20 are where roll() ends its runs of 350 to 370 and 0 to 20 after the
            // last die, so the redraw that follows the roll causes no jump.
            rollTimeline_->gotoFrameAndPause(370);
            diceTimeline_->gotoFrameAndPause(20);
        } else {
            rollTimeline_->gotoFrameAndPlay(30, 310, true);
            diceTimeline_->gotoFrameAndPause(70);
        }
    }
    const int n = State::pieceCount();
    for (int i = 0; i < kChests; ++i)
        chestTimelines_[static_cast<std::size_t>(i)]->gotoFrameAndPause(n >= kChestAt[i] ? kChestOpenFrame
                                                                                         : kChestClosedFrame);
    // The marks follow the number of pieces, not which ones: with pieces 2, 7 and 9 collected, the
    // first three marks show.
    for (int i = 0; i < State::kPieces; ++i)
        showIf(engine::findChild<engine::Node>(marks_, nameFromTable(kPieceSlot) + std::to_string(i)), n > i);
    const int tickets = State::tickets();
    // The conversion at opening leaves 0 to 9 tickets; 7 of them fill the bar to 70 percent.
    ticketBar_->setPercent(static_cast<float>(tickets) / State::kTicketsPerSet * 100);
    setLabelText(ticketLabel_, std::to_string(tickets) + "/" + std::to_string(State::kTicketsPerSet));
}

void LayerJigsawBoard::onButton(engine::ui::Widget*, int tag) {
    switch (tag) {
        case kCloseTag:
            // Frames 92 to 120 are 28 frames, and the time given is their length at 60 a second.
            closeWith(92, 120, 28.0f / 60, nullptr);
            break;
        case kHelpTag:
            show2dDice();
            openBeside<LayerJigsawHelp>(this, LayerJigsawHelp::kName);
            break;
        case kShopTag:
            show2dDice();
            LayerJigsawShop::open(getParent());
            break;
        case kDiceInfoTag:
            playEffect(kSoundButton);
            popBubble(find<engine::Node>(diceArea_, kBubbleSlot));
            break;
        case kRollTag:
            roll();
            break;
        case kPlayTag:
            show2dDice();
            SceneHome::openLayer(ELayers::LevelStart);
            break;
        default:
            // The tag gives the chest's index: tag 6 opens the bubble of chest 1, the one for 11
            // pieces.
            if (tag >= kFirstChestTag && tag < kFirstChestTag + kChests) {
                playEffect(kSoundButton);
                popBubble(find<engine::Node>(chest(tag - kFirstChestTag), kBubbleSlot));
            }
            break;
    }
}

void LayerJigsawBoard::popBubble(engine::Node* bubble) {
    if (!bubble)
        return;
    // A second tap starts the bubble over. If the first run kept going, its closing step would
    // shrink the bubble too early.
    bubble->stopAllActions();
    bubble->setScale(0);
    bubble->runAction(engine::Sequence::create(
        {engine::ScaleTo::create(0.2f, 1), engine::DelayTime::create(2), engine::ScaleTo::create(0.2f, 0)}));
}

void LayerJigsawBoard::roll() {
    if (rolling_)
        return;
    // Read before State::roll(), which overwrites the last face with the new one; the die needs
    // the old face to start from.
    const int face = State::lastFace();
    // Empty without dice or while a reward still waits. Nothing on the screen has changed at that
    // point, so returning is enough.
    const std::optional<State::Roll> decided = State::roll();
    if (!decided)
        return;
    // Set before refresh(), which then updates the dice count but leaves the two timelines free
    // for the animation below.
    rolling_ = true;
    rewardIndex_ = decided->face;
    rollButton_->setEnabled(false);
    refresh();
    // The die was already taken by State::roll(), so 0 here means this roll used the last one.
    if (State::dice() == 0) {
        rollTimeline_->gotoFrameAndPlay(350, 370, false);
        diceTimeline_->gotoFrameAndPlay(0, 20, false);
    }
    playEffect("everyonebl_enc_palace");
    // The die starts from the face it showed, so each roll spins the whole turn.
    die_->stopAllActions();
    die_->setRotation3D(endRotations[static_cast<std::size_t>(face)]);
    die_->setPosition3D(kDiePosition);
    // The added spins are whole turns, 2160 = 6 x 360 and 1440 = 4 x 360, so the die stops in the
    // pose of the decided face. Face 1 turns to {2160, 1530, 1440}, which looks the same as {0,
    // 90, 0}.
    const engine::Vec3 target = kRollTurn + endRotations[static_cast<std::size_t>(decided->face)];
    die_->runAction(engine::EaseSineOut::create(engine::RotateTo3D::create(kTurnSeconds, target)));
    // Both jumps move by {0, 0}, so the die rises 300, then 70, and lands where it started. They
    // run alongside the turn.
    die_->runAction(engine::Sequence::create(
        {engine::JumpBy::create(1, {0, 0}, 300, 1), engine::JumpBy::create(0.4f, {0, 0}, 70, 1)}));
    // A copy, since the callback below runs after this function has returned.
    const State::Roll shown = *decided;
    // The wobble turns by -10, +20 and -10 degrees, which adds up to 0 and leaves the holder
    // straight for the next roll. It takes 27/60 seconds, so the result shows about 1.85 seconds
    // after the press.
    holder_->runAction(engine::Sequence::create({
        engine::DelayTime::create(kTurnSeconds),
        engine::RotateBy3D::create(8.0f / 60, {0, -10, 0}),
        engine::RotateBy3D::create(11.0f / 60, {0, 20, 0}),
        engine::RotateBy3D::create(8.0f / 60, {0, -10, 0}),
        engine::CallFunc::create([this, shown] { showResult(shown); }),
    }));
}

void LayerJigsawBoard::showResult(const JigsawState::Roll& roll) {
    // Cleared before the refresh() at the end, which may then set the button and the dice area
    // again.
    rolling_ = false;
    rollButton_->setEnabled(true);
    // The notice pays nothing. The coins of this roll stay pending in the state and are offered as
    // a waiting reward afterwards.
    if (roll.notice) {
        show2dDice();
        openBeside<LayerJigsawConvert>(this, LayerJigsawConvert::kName);
    } else {
        // A piece face with every piece in pays coins, and the flat die shows the coins' face.
        if (roll.item == GameItem::Coins)
            rewardIndex_ = 1;
        offerPending();
    }
    refresh();
}

// Serves both a roll that has just ended and a reward left from an earlier visit, since either way
// the reward is read from the state.
void LayerJigsawBoard::offerPending() {
    show2dDice();
    openBeside<LayerJigsawReward>(this, LayerJigsawReward::kName);
}

void LayerJigsawBoard::showDie(bool threeD) {
    die_->setVisible(threeD);
    flatDie_->setVisible(!threeD);
    // Before the first roll on this screen the index is -1 and the flat die keeps the picture it
    // has.
    if (!threeD && rewardIndex_ >= 0)
        if (auto* picture = dynamic_cast<engine::ui::ImageView*>(flatDie_))
            picture->loadTexture(kFlatFaces[rewardIndex_]);
}

void LayerJigsawBoard::showNewPiece(int index) {
    engine::Node* node = piece(index);
    if (!node)
        return refresh();
    // The state already holds the piece, but its node may still be hidden, so it is shown here at
    // scale 0 and raised to order 10, above its neighbours, while it grows. The tilt starts after
    // 0.4 seconds and is over at 0.7, within the 0.8 seconds of growth.
    node->stopAllActions();
    node->setVisible(true);
    node->setScale(0);
    node->setRotation(0);
    node->setLocalZOrder(10);
    node->runAction(engine::Spawn::create({
        engine::ScaleTo::create(kPieceGrowSeconds, 1.05f),
        engine::Sequence::create({engine::DelayTime::create(0.4f), engine::RotateTo::create(0.2f, -10),
                                  engine::RotateTo::create(0.1f, 0)}),
    }));
    // Runs on the board rather than on the piece, and waits for the growth to end, so the
    // counters, the chest and its popup change only once the piece is in place.
    runAction(engine::Sequence::create(
        {engine::DelayTime::create(kPieceGrowSeconds), engine::CallFunc::create([this] {
             playEffect("everyonebl_chu_directory");
             refresh();
             showMilestone(State::pieceCount());
         })}));
}

// The chest was paid with the piece that reached it; the popup only shows what it gave.
void LayerJigsawBoard::showMilestone(int pieces) {
    // Looks up the exact count, so the popup comes with the piece that reached a chest: at 5
    // pieces it opens, at 6 nothing is found.
    const auto chest = State::milestone(pieces);
    if (!chest)
        return;
    // The first chest holds two rewards and gets the two-reward popup; the others hold three. The
    // cast gives both branches the same pointer type.
    LayerChestReward2* popup = pieces == kChestAt[0]
                                   ? LayerChestReward2::create()
                                   : static_cast<LayerChestReward2*>(LayerChestReward3::create());
    if (!popup)
        return;
    for (const State::ChestReward& reward : *chest)
        if (reward.item != GameItem::None)
            popup->addGrantedReward(reward.item, reward.count);
    (getParent() ? getParent() : this)->addChild(popup, 1);
}
