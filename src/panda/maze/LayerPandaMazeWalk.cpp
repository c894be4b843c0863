// The board page of the maze screen: its nodes, the touches and the showing of a decided move.
#include <algorithm>

#include "app/FramedPopup.h"
#include "app/LabelText.h"
#include "app/NameTable.h"
#include "app/Popup.h"
#include "app/UiUtilities.h"
#include "app/Utilities.h"
#include "engine/Actions.h"
#include "engine/LayoutLoader.h"
#include "engine/Sprite.h"
#include "engine/ui/Text.h"
#include "panda/maze/LayerPandaMaze.h"
#include "panda/maze/LayerPandaMazeBuild.h"
#include "panda/maze/LayerPandaMazeRunPopups.h"
#include "panda/maze/LayerPandaMazeShops.h"
#include "panda/maze/MazeFlights.h"
#include "play/RewardIcons.h"

namespace {
using S = PandaMazeState;
using B = PandaMazeBoard;
constexpr const char* kPandaSkeleton = "wor_corner/wor_readonly/panda_maze2.skel";
constexpr const char* kPandaAtlas = "wor_corner/wor_readonly/panda_maze2.atlas";
constexpr const char* kStepEffect = "loop/record/pool_diningroom.csb";
// Cell pitch in board units. The touch box in cellAt repeats half of each as literals, so a change
// here must be made there too.
constexpr float kCellWidth = 63.2f;
constexpr float kCellHeight = 65;
constexpr float kPandaScale = 0.65f;
// Wait between the start of a flight and the showing of its landing; the reward holders, the lives
// label and the exit reward all use it.
constexpr float kLandSeconds = 1.8666668f;
constexpr int kWallTag = 100;
constexpr int kPandaTag = 107;
constexpr int kExitItem = 59;
// Tags 100 to 107 mark the nodes that a rebuild throws away: walls, items, exit, glow and panda.
// The fog and fade sprites carry no tag and therefore survive it.
constexpr int kFirstTag = 100;
constexpr int kLastTag = 107;

struct ItemNode {
    int slot;
    int tag;
};
// Gives the layout's name slot and the board tag for an item. Pumpkins take the default case.
ItemNode itemNode(int kind) {
    switch (kind) {
        case B::Coin:
            return {3198, 101};
        case B::Card:
            return {3200, 102};
        case B::Lives:
            return {3202, 103};
        default:
            return {3204, 104};
    }
}
const char* wallImage(int kind) {
    switch (kind) {
        case B::WallA:
            return "loop/record/mangled/pane_thing.png";
        case B::WallB:
            return "loop/record/mangled/pane_different.png";
        default:
            return "loop/record/mangled/pane_history.png";
    }
}
// Maps a move type to an animation name: 0 to 3 walk, 4 to 7 die, 8 and up idle, in the order
// left, right, up, down. Type 2 gives "up_walk" once, with "up_idle" in then to follow it; type 6
// gives "up_die" once with nothing after. The caller gets loop and then as outputs.
const char* pandaAnimation(int type, bool& loop, const char*& then) {
    static constexpr const char* kDirections[] = {"left", "right", "up", "down"};
    // Static so that the returned c_str() pointers outlive the call; the names are built on first
    // use.
    static std::string names[3][4];
    if (names[0][0].empty())
        for (int d = 0; d < 4; ++d) {
            names[0][d] = std::string(kDirections[d]) + "_walk";
            names[1][d] = std::string(kDirections[d]) + "_die";
            names[2][d] = std::string(kDirections[d]) + "_idle";
        }
    then = nullptr;
    if (type >= 0 && type <= 3) {
        loop = false;
        then = names[2][type].c_str();
        return names[0][type].c_str();
    }
    if (type >= 4 && type <= 7) {
        loop = false;
        return names[1][type - 4].c_str();
    }
    loop = true;
    // Types 8, 9 and 10 idle left, right and up. Everything else, 11 and unexpected values
    // included, idles facing down.
    return names[2][type >= 8 && type <= 10 ? type - 8 : 3].c_str();
}
// The run slot that holds the item, as the state filled it.
int slotHolding(int item) {
    // The first match wins, and -1 means that no slot holds the item, which flyStageReward takes
    // as nothing to show.
    for (int i = 0; i < S::kRewardSlots; ++i)
        if (S::rewardKind(i) == item)
            return i;
    return -1;
}
// Row by row index, shared by itemTimelines_, fade_ and fog_.
int index(MazeCell cell) {
    return cell.row * S::kCols + cell.col;
}
// Accepts a null timeline, which is what cells without an animated node have.
void play(engine::Timeline* timeline, int from, int to, bool loop = false) {
    if (timeline)
        timeline->gotoFrameAndPlay(from, to, loop);
}
engine::Vec2 worldOf(engine::Node* node) {
    return node ? node->convertToWorldSpace({}) : engine::Vec2{};
}
}  // namespace

engine::Vec2 LayerPandaMaze::cellCentre(MazeCell cell) {
    return {(static_cast<float>(cell.col) + 0.5f) * kCellWidth,
            (6 - static_cast<float>(cell.row) + 0.5f) * kCellHeight - 1};
}

// The same column centre, but one unit higher than cellCentre.
engine::Vec2 LayerPandaMaze::pandaPosition(MazeCell cell) const {
    return {cellCentre(cell).x, (6.5f - static_cast<float>(cell.row)) * kCellHeight};
}

engine::Vec2 LayerPandaMaze::cellWorldCentre(MazeCell cell) const {
    return boardNode_ ? boardNode_->convertToWorldSpace(cellCentre(cell)) : engine::Vec2{};
}

// Lays out the board from the state. A fresh build creates the fog and fade sprites and opens the
// screen's pages; a later one replaces the tagged nodes and reuses those sprites. The model has to
// be built first, as the nodes are read from it.
void LayerPandaMaze::buildBoard(bool fresh) {
    S::s_pumpkinStashCount = 0;
    busy_ = false;
    hintSuppressed_ = false;
    hintCount_ = 0;
    board_.build(fresh);
    if (exitRewardTimeline_)
        exitRewardTimeline_->gotoFrameAndPause(0);
    showIf(exitReward_, false);
    updateLivesLabel();
    showRewardHolders(fresh);
    for (int k = 0; k < 3; ++k) {
        showIf(phaseMarkers_[k], S::phase() == k);
        showIf(prizeLights_[k], S::phase() == k);
    }
    if (!boardNode_)
        return;
    // getChildByTag yields one child at a time and many cells share a tag, so each tag is repeated
    // until none is left.
    if (!fresh)
        for (int tag = kFirstTag; tag <= kLastTag; ++tag)
            while (boardNode_->getChildByTag(tag))
                boardNode_->removeChildByTag(tag);
    // The exit it belonged to has just been removed; createCellNodes sets it again when it meets
    // the exit cell.
    exitTimeline_ = nullptr;
    for (int r = 0; r < S::kRows; ++r)
        for (int c = 0; c < S::kCols; ++c) {
            const MazeCell cell{r, c};
            createCellNodes(cell);
            const bool even = (r + c) % 2 == 0;
            if (fresh) {
                auto* fade = engine::Sprite::create(even ? "loop/record/missing/inte_can.png"
                                                         : "loop/record/missing/inte_writingbrush.png");
                fade->setPosition(cellCentre(cell));
                fade->setVisible(false);
                boardNode_->addChild(fade, 1);
                fade_[index(cell)] = fade;
                auto* fog = engine::Sprite::create(even ? "loop/record/missing/inte_visit.png"
                                                        : "loop/record/missing/inte_to.png");
                fog->setPosition(cellCentre(cell));
                boardNode_->addChild(fog, 1);
                fog_[index(cell)] = fog;
            } else {
                // The last reveal left the fade sprites faded out, so their opacity is restored
                // along with the fog for the new board.
                fade_[index(cell)]->setVisible(false);
                fade_[index(cell)]->setOpacity(255);
                fog_[index(cell)]->setVisible(true);
            }
        }
    panda_ = engine::SkeletonAnimation::create(kPandaSkeleton, kPandaAtlas, kPandaScale);
    panda_->setPosition(pandaPosition(board_.panda()));
    boardNode_->addChild(panda_, 10, kPandaTag);
    playPandaMove(S::pandaFacing());
    const bool started = S::runStarted();
    if (fresh) {
        // Touches stay blocked while the pages open, until the second callback below, about 0.44 s
        // later.
        busy_ = true;
        showPages(started);
        callAfterDelay(
            this,
            [this, started] {
                // Runs just after the pages are chosen: a started run opens the board page with
                // frames 50 to 66, otherwise the start page plays 0 to 20.
                play(back_.timeline.get(), 0, 20);
                play(started ? boardPage_.timeline.get() : start_.timeline.get(), started ? 50 : 0,
                     started ? 66 : 20);
            },
            0.02f);
        callAfterDelay(
            this,
            [this] {
                showGuide(EventGuide::PandaMazeGuide1, buildButton_);
                busy_ = false;
                // A board reopened at its reached exit offers the congratulation again.
                if (board_.atReachedExit()) {
                    // Locked again, since the run can go on only through the congratulation.
                    busy_ = true;
                    openCongrats(0);
                }
            },
            0.02f + 0.41666666f);
    }
    // A run saved with no lives left asks for more after a second. A reached exit takes
    // precedence, because there the rewards can still be collected.
    if (started && S::lives() == 0 && !board_.atReachedExit())
        openLivesPopup(1);
    refreshDisplay();
}

// Creates what one cell shows, and expects boardNode_ to exist. Walls and items sit at depth 0,
// under the fog at 1, while the exit and its glow sit at 2, above it.
void LayerPandaMaze::createCellNodes(MazeCell cell) {
    const int kind = board_.kind(cell);
    const int state = S::cellState(cell.row, cell.col);
    const engine::Vec2 centre = cellCentre(cell);
    // Cleared first so that a wall, a collected item or a layout that fails to load leaves no
    // timeline of the previous board behind.
    itemTimelines_[index(cell)] = nullptr;
    if (B::isWall(kind)) {
        auto* wall = engine::Sprite::create(wallImage(kind));
        wall->setPosition(kind == B::WallA ? centre - engine::Vec2{0, 2} : centre);
        boardNode_->addChild(wall, 0, kWallTag);
        return;
    }
    auto& loader = engine::LayoutLoader::instance();
    if (B::isItem(kind)) {
        if (state == S::Collected)
            return;
        const ItemNode item = itemNode(kind);
        const std::string file = nameFromTable(item.slot);
        engine::Node* node = loader.createNode(file);
        if (!node)
            return;
        node->setPosition(centre);
        boardNode_->addChild(node, 0, item.tag);
        engine::Timeline* timeline = playLayoutTimeline(node, file, 0, 0, false);
        itemTimelines_[index(cell)] = timeline;
        if (kind != B::Pumpkin && state == S::Shown) {
            // A random start between 0 and 0.99 s keeps visible items from moving in step.
            // Pumpkins and items still under fog stay on frame 0.
            const float wait = static_cast<float>(randomInt() % 100) * 0.01f;
            callAfterDelay(
                node, [this, cell] { playItem(cell, 0, 60, true); }, wait);
        }
        return;
    }
    if (kind != B::Exit)
        return;
    const std::string file = nameFromTable(3206);
    if (engine::Node* exit = loader.createNode(file)) {
        exit->setPosition(centre);
        boardNode_->addChild(exit, 2, 105);
        // An exit already shown loops frames 10 to 130; a hidden one rests at frame 0 until
        // onArrival reveals it.
        exitTimeline_ =
            playLayoutTimeline(exit, file, state == S::Shown ? 10 : 0, state == S::Shown ? 130 : 0, true);
    }
    const std::string glowFile = nameFromTable(3208);
    if (engine::Node* glow = loader.createNode(glowFile)) {
        glow->setPosition(centre);
        boardNode_->addChild(glow, 2, 106);
        playLayoutTimeline(glow, glowFile, 0, 666, true);
    }
}

void LayerPandaMaze::showRewardHolders(bool fresh) {
    const bool started = S::runStarted();
    for (int i = 0; i < S::kRewardSlots; ++i) {
        if (!holders_[i])
            continue;
        // Without a run the icons of the last one are dropped. setHolder reuses any icon it finds,
        // so a leftover would show the wrong item in the next run.
        if (!started)
            holders_[i]->removeChildByName(nameFromTable(3197));
        if (started && (fresh || S::rewardKind(i) != -1))
            setHolder(i);
        // flyStageReward hides a holder during its flight, so each is made visible again here.
        holders_[i]->setVisible(true);
    }
}

void LayerPandaMaze::setHolder(int slot) {
    engine::Node* holder = slot >= 0 && slot < S::kRewardSlots ? holders_[slot] : nullptr;
    const int kind = S::rewardKind(slot);
    if (!holder || kind == -1)
        return;
    const int amount = S::rewardAmount(slot);
    auto* icon = holder->getChildByName(nameFromTable(3197));
    // An existing icon only gets a new amount. This relies on a slot keeping its item kind for as
    // long as the icon lives.
    if (!icon) {
        icon = RewardIcons::createItemIcon(static_cast<GameItem>(kind), amount, 15, false);
        if (!icon)
            return;
        icon->setScale(0.5f);
        holder->addChild(icon, 0, nameFromTable(3197));
    }
    if (auto* text = engine::findChild<engine::ui::Text>(icon, "Text")) {
        text->setScale(1.2f);
        setLabelText(text, mazeAmountText(kind, amount));
    }
}

// Finds the reachable cell under a touch. Cells the panda cannot move to are skipped, so a touch
// on them gives the same default cell as one beside the board.
MazeCell LayerPandaMaze::cellAt(engine::Vec2 world) const {
    for (int r = 0; r < S::kRows; ++r)
        for (int c = 0; c < S::kCols; ++c) {
            const MazeCell cell{r, c};
            if (!board_.canMoveTo(cell))
                continue;
            // The box reaches from 30.6 left to 33.6 right of the centre and from 31.5 below to
            // 34.5 above. It is one unit larger than a cell each way, so neighbours overlap
            // slightly and the first in row order wins.
            const engine::Vec2 corner = cellWorldCentre(cell) + engine::Vec2{-31.6f + 1, -32.5f + 1};
            if (world.x >= corner.x && world.x <= corner.x + 64.2f && world.y >= corner.y &&
                world.y <= corner.y + 66)
                return cell;
        }
    return {};
}

bool LayerPandaMaze::onTouchBegan(engine::Touch* touch) {
    if (busy_ || S::lives() == 0 || onStart_)
        return false;
    // The target is fixed where the touch begins; where it ends is not looked at. The touch is
    // taken even when no cell was hit.
    touched_ = cellAt(touch->getLocation());
    return true;
}

void LayerPandaMaze::onTouchEnded(engine::Touch* /*touch*/) {
    const MazeCell target = touched_;
    touched_ = {};
    // Checked again because the lock or the lives may have changed between the start and the end
    // of the touch.
    if (busy_ || S::lives() == 0 || !target.valid())
        return;
    showMove(board_.move(target));
}

// Shows a move the board has already decided and stored. Touches are locked from here until
// onArrival, which runs at the end of the walk.
void LayerPandaMaze::showMove(const MazeMove& move) {
    showEffectAt(boardNode_, cellCentre(move.from), kStepEffect, 26);
    updateLivesLabel();
    busy_ = true;
    // Kept for checkOutOfLives, which picks the death animation by the direction of the last walk.
    lastWalk_ = move.direction;
    // The fog lifts only when the panda arrives.
    if (move.paidTickets)
        updateTicketLabel();
    playPandaMove(static_cast<int>(move.direction));
    playEffect("everyonebl_ins_top");
    // Waits, walks, then reports the arrival. The move is captured by value because the caller's
    // object is gone by then.
    panda_->runAction(engine::Sequence::create(
        {engine::DelayTime::create(kWalkDelay), engine::MoveTo::create(kWalkSeconds, pandaPosition(move.to)),
         engine::CallFunc::create([this, move] { onArrival(move); })}));
}

void LayerPandaMaze::onArrival(const MazeMove& move) {
    // Released before landReward, not after it: reaching the exit sets the lock again, and a later
    // release would undo that.
    busy_ = false;
    using A = MazeMove::Arrival;
    const MazeCell at = move.to;
    switch (move.arrival) {
        case A::Coin:
            playItem(at, 100, 109, false);
            showEffectAt(boardNode_, cellCentre(at), nameFromTable(3210), 8);
            playEffect("everyonebl_cli_beach");
            break;
        case A::Card:
            playItem(at, 100, 108, false);
            playEffect("everyonebl_cre_mechanism");
            break;
        case A::Lives:
            playItem(at, 100, 108, false);
            playEffect("everyonebl_exc_ordinary");
            break;
        case A::Pumpkin:
            playEffect("everyonebl_cla_checkpoint");
            playItem(at, 100, 108, false);
            break;
        case A::Exit:
            play(exitTimeline_.get(), 150, 158);
            playEffect("everyonebl_by_background");
            break;
        case A::Nothing:
            break;
    }
    refreshDisplay();
    // Each newly revealed cell gets a cover that fades out over a second, while its exit or item
    // starts its idle loop. Pumpkins have no such loop.
    for (MazeCell cell : move.revealed) {
        if (engine::Sprite* fade = fade_[index(cell)]) {
            fade->setVisible(true);
            fade->setOpacity(255);
            fade->runAction(engine::FadeOut::create(1));
        }
        const int kind = board_.kind(cell);
        if (kind == B::Exit)
            play(exitTimeline_.get(), 10, 130, true);
        else if (B::isItem(kind) && kind != B::Pumpkin)
            playItem(cell, 0, 60, true);
    }
    landReward(move);
}

// Starts the showing of the reward and decides when the lives are checked. The amounts are already
// in the state, so this adds nothing to them.
void LayerPandaMaze::landReward(const MazeMove& move) {
    using A = MazeMove::Arrival;
    switch (move.arrival) {
        case A::Coin:
        case A::Pumpkin:
            flyStageReward(move.reward, move.rewardSlot, cellWorldCentre(move.to),
                           move.arrival == A::Coin ? 0.45f : 0.52f);
            checkOutOfLives(kCheckDelay);
            return;
        case A::Card:
            callAfterDelay(
                this,
                [this, reward = move.reward] {
                    if (engine::Node* parent = getParent())
                        addNamedPopup(parent, LayerPandaMazeBlockCardAni::kChildName,
                                      [reward] { return LayerPandaMazeBlockCardAni::create(reward); });
                },
                1.0f / 3);
            // No lives check here: showCardReward makes it once the card's reward is shown.
            return;
        case A::Lives:
            playItem(move.to, 100, 108, false);
            flyLivesFromCell(move.to, move.reward.count);
            return;
        case A::Exit:
            // The bonus joins a slot that holds item 11, whose label is redrawn without a flight.
            if (move.exitBonus > 0)
                setHolder(slotHolding(11));
            showExitReached();
            return;
        case A::Nothing:
            checkOutOfLives(0);
            return;
    }
}

// Item 57 stands for lives and flies to the lives label. Other items fly to the slot the state put
// them in, found by item because the reward carries no slot. The panda still stands on the card's
// cell, so that is the starting point.
void LayerPandaMaze::showCardReward(MazeReward reward) {
    if (reward.item == 57) {
        flyLivesFromCell(board_.panda(), reward.count);
        return;
    }
    flyStageReward(reward, slotHolding(reward.item), cellWorldCentre(board_.panda()), 0.45f);
    checkOutOfLives(kCheckDelay);
}

void LayerPandaMaze::flyStageReward(MazeReward reward, int slot, engine::Vec2 fromWorld, float scale) {
    engine::Node* holder = slot >= 0 && slot < S::kRewardSlots ? holders_[slot] : nullptr;
    if (!holder)
        return;
    // Hidden during the flight, then shown with its new amount when the icon lands. A slot of -1
    // has returned above without any flight.
    holder->setVisible(false);
    flyMazeIcon(this, reward, fromWorld, worldOf(holder), scale, true, 0.2f);
    callAfterDelay(
        this,
        [this, slot, holder] {
            holder->setVisible(true);
            setHolder(slot);
            // Values 96 to 99 pass, so about 4 landings in 100 bring up the guide.
            if (!hintSuppressed_ && randomInt() % 100 > 95)
                showGuideAfterDelay(0);
            // The suppression lasts for one landing only; showPhasePrize sets it for the prize's
            // flight.
            hintSuppressed_ = false;
        },
        kLandSeconds);
}

void LayerPandaMaze::flyLivesFromCell(MazeCell cell, int n) {
    flyMazeIcon(this, {57, n}, cellWorldCentre(cell), worldOf(livesLabel_) + engine::Vec2{-5, 15}, 0.45f,
                true, 0);
    callAfterDelay(
        this, [this] { updateLivesLabel(); }, kLandSeconds);
}

void LayerPandaMaze::checkOutOfLives(float delay) {
    // Tested now and not when the delay ends, so the delay only postpones the showing.
    if (S::lives() > 0)
        return;
    callAfterDelay(
        this,
        [this] {
            // Walk directions count from 0, and adding DieLeft moves them into the die range of
            // pandaAnimation. DieLeft therefore has to match the 4 where that range begins.
            playPandaMove(static_cast<int>(lastWalk_) + static_cast<int>(NPCMoveType::DieLeft));
            openLivesPopup(kDieToPopup);
        },
        delay);
}

void LayerPandaMaze::showExitReached() {
    // Stays locked after this sequence ends, so the panda cannot walk on while the congratulation
    // is due.
    busy_ = true;
    flyMazeIcon(this, {kExitItem, 0}, cellWorldCentre(board_.exit()), worldOf(exitReward_), 0.6f, false,
                0.2f);
    callAfterDelay(
        this,
        [this] {
            showIf(exitReward_, true);
            play(exitRewardTimeline_.get(), 5, 28);
            // 0.3833 s is 23 frames at 60 per second, exactly the run from frame 5 to 28, so the
            // popup opens as that animation ends.
            openCongrats(0.38333333f);
        },
        kLandSeconds);
}

// Flies the prize into its run slot, then swaps in the next board. The prize must already be in
// the state, or slotHolding finds no slot and the flight is skipped.
void LayerPandaMaze::showPhasePrize(MazeReward prize, int phase) {
    busy_ = true;
    hintSuppressed_ = true;
    flyStageReward(prize, slotHolding(prize.item), worldOf(prizeHolders_[std::clamp(phase, 0, 2)]), 0.55f);
    callAfterDelay(
        this,
        [this] {
            busy_ = true;
            play(boardPage_.timeline.get(), 70, 90);
            // A sixth of a second is 10 frames, so the board is rebuilt halfway through frames 70
            // to 90 and unlocked at their end.
            callAfterDelay(
                this,
                [this] {
                    buildBoard(false);
                    refreshDisplay();
                    // buildBoard has just cleared the lock, so it is set again for the rest of the
                    // transition.
                    busy_ = true;
                    callAfterDelay(
                        this, [this] { busy_ = false; }, 1.0f / 6);
                },
                1.0f / 6);
        },
        kCheckDelay);
}

// Replaces the death pose, which has no animation queued after it, with the one for the stored
// facing.
void LayerPandaMaze::showLivesBought() {
    playPandaMove(S::pandaFacing());
    updateLivesLabel();
}

void LayerPandaMaze::playPandaMove(int type) {
    if (!panda_)
        return;
    bool loop = false;
    const char* then = nullptr;
    panda_->setAnimation(0, pandaAnimation(type, loop, then), loop);
    // Queued on the same track, so the idle begins when the walk has played through.
    if (then)
        panda_->addAnimation(0, then, true);
}

void LayerPandaMaze::playItem(MazeCell cell, int from, int to, bool loop) {
    play(itemTimelines_[index(cell)].get(), from, to, loop);
}

// Plays a layout once at the given place and removes it. The timeline is set to loop, but the node
// is removed after frames / 60 seconds, one pass: 26 frames last about 0.43 s.
void LayerPandaMaze::showEffectAt(engine::Node* parent, engine::Vec2 position, const std::string& file,
                                  int frames) {
    if (!parent)
        return;
    engine::Node* effect = engine::LayoutLoader::instance().createNode(file);
    if (!effect)
        return;
    effect->setPosition(position);
    parent->addChild(effect, 11);
    playLayoutTimeline(effect, file, 0, frames, true);
    removeNodeAfter(effect, static_cast<float>(frames) / 60);
}

// Does not set busy_, as the touch handlers already refuse input while no lives are left. The
// parent is fetched when the delay ends, and without one nothing opens.
void LayerPandaMaze::openLivesPopup(float delay) {
    callAfterDelay(
        this,
        [this] {
            // The shop code finds this popup by the same slot to refresh its tickets, so the name
            // must match there.
            if (engine::Node* parent = getParent())
                addNamedPopup(parent, nameFromTable(3257), [] { return LayerPandaMazeLives::create(); });
        },
        delay);
}

void LayerPandaMaze::openCongrats(float delay) {
    callAfterDelay(
        this,
        [this] {
            if (engine::Node* parent = getParent())
                addNamedPopup(parent, nameFromTable(3212), [] { return LayerPandaMazeCongrats::create(); });
        },
        delay);
}
