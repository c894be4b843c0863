/*
 * Runs the popups that interrupt or end a maze run: buying more lives, taking or risking the
 * rewards, showing a card's reward, and drawing from pumpkins. The taps first settle the matter
 * through PandaMazeRewards, then show flights to the counters and close the popup. What the board
 * must do next is scheduled on the LayerPandaMaze found beside the popup, because delays on the
 * popup would end with it. Rewards shown in a row keep their holder nodes in the same order, so a
 * later flight can start from the matching icon.
 */
#include "panda/maze/LayerPandaMazeRunPopups.h"

#include "app/LabelText.h"
#include "app/LayoutGeometry.h"
#include "app/LocalText.h"
#include "app/NameTable.h"
#include "app/Popup.h"
#include "app/UiUtilities.h"
#include "engine/Actions.h"
#include "engine/Skeleton.h"
#include "engine/ui/Text.h"
#include "panda/PandaScreens.h"
#include "panda/maze/LayerPandaMaze.h"
#include "panda/maze/LayerPandaMazeShops.h"
#include "panda/maze/MazeFlights.h"
#include "panda/maze/PandaMazeRewards.h"
#include "play/HudItem.h"
#include "play/RewardIcons.h"

namespace {
using S = PandaMazeState;
constexpr const char* kPanda = "wor_corner/wor_readonly/panda_maze.skel";
constexpr const char* kPandaAtlas = "wor_corner/wor_readonly/panda_maze.atlas";
constexpr unsigned char kShade = 200;
constexpr engine::Vec2 kCounterCorner{50, 680};
// Separate landing point for build points; the other rewards fly to kCounterCorner.
constexpr engine::Vec2 kBuildPointsCorner{50, 550};
constexpr float kCollectSeconds = 1.4f;
constexpr float kAfterClose = 0.41666666f;
constexpr int kCoins = 11;
constexpr int kBuildPoints = 60;

std::string name(int slot) {
    return nameFromTable(slot);
}
std::string numbered(int slot, int n) {
    return nameFromTable(slot) + std::to_string(n);
}
std::string cellText(const MazeReward& r) {
    return mazeAmountText(r.item, r.count);
}
// Puts a reward icon into a holder and returns it, or null if the holder is missing or no icon was
// made. The icon's own number is hidden because callers write the amount in their own label. The
// fixed child name lets the pumpkin popup find the icon and remove it before the next draw.
engine::Node* iconIn(engine::Node* holder, const MazeReward& r, float scale, int z = 0) {
    engine::Node* icon =
        holder ? RewardIcons::createItemIcon(static_cast<GameItem>(r.item), r.count, 15, false) : nullptr;
    if (!icon)
        return nullptr;
    icon->setScale(scale);
    showIf(engine::findChild<engine::Node>(icon, "Text"), false);
    holder->addChild(icon, z, name(3197));
    return icon;
}
engine::Vec2 worldOf(engine::Node* node) {
    return node ? node->convertToWorldSpace({}) : engine::Vec2{};
}
}  // namespace

// Fills the row made for exactly this number of rewards: with three, the third row is shown, its
// cells 1 to 3 are filled and the other rows are hidden. Without rewards all rows are hidden and
// the list returned is empty.
std::vector<engine::Node*> showRunRewards(engine::Node* panel, const std::vector<MazeReward>& rewards) {
    std::vector<engine::Node*> holders;
    const int n = static_cast<int>(rewards.size());
    for (int k = 1; k <= S::kRewardSlots; ++k)
        showIf(engine::findChild<engine::Node>(panel, numbered(40, k)), k == n);
    engine::Node* row = n > 0 ? engine::findChild<engine::Node>(panel, numbered(40, n)) : nullptr;
    for (int i = 0; i < n; ++i) {
        engine::Node* cell = engine::findChild<engine::Node>(row, numbered(3336, i + 1));
        engine::Node* holder = engine::findChild<engine::Node>(cell, name(2552));
        if (engine::Node* icon = iconIn(holder, rewards[i], 0.95f))
            icon->setPositionY(1);
        setLabelText(engine::findChild<engine::ui::Text>(cell, "Text"), cellText(rewards[i]));
        // Added even when null, so that holder i still belongs to reward i for callers that pair
        // the two lists.
        holders.push_back(holder);
    }
    return holders;
}

// Out of lives -------------------------------------------------------------------------------

bool LayerPandaMazeLives::init() {
    if (!openLayout(3318, 20, "everyonebl_pou_volatile"))
        return false;
    setBackdropOpacity(kShade);
    engine::Node* panel = child<engine::Node>(slotPath({3, 4}));
    engine::Node* header = engine::findChild<engine::Node>(panel, name(3323));
    // Phases count from 0 and the header pictures from 1, so phase 0 shows the first picture.
    for (int k = 1; k <= 3; ++k)
        showIf(engine::findChild<engine::Node>(header, numbered(3325, k)), k == S::phase() + 1);
    ticketLabel_ = engine::findChild<engine::ui::Text>(header, name(3326));
    engine::Node* buttons = engine::findChild<engine::Node>(panel, name(208));
    auto* giveUp = wire(engine::findChild<engine::ui::Widget>(buttons, name(3328)), 0);
    setLabelText(engine::findChild<engine::ui::Text>(giveUp, name(3329)),
                 LocalText::getCell(kPandaTextTable, 24));
    setLabelText(engine::findChild<engine::ui::Text>(buttons, slotPath({53, 34})),
                 std::to_string(PandaMazeRewards::livesPrice()));
    auto* pay = wire(engine::findChild<engine::ui::Widget>(buttons, name(3332)), 1);
    setLabelText(engine::findChild<engine::ui::Text>(pay, name(3333)),
                 LocalText::getCell(kPandaTextTable, 25));
    setLabelText(engine::findChild<engine::ui::Text>(panel, name(243)),
                 LocalText::getCell(kPandaTextTable, 23));
    // The holders returned are not needed here, as no reward flies out of this popup.
    showRunRewards(panel, PandaMazeRewards::runRewards());
    refreshDisplay();
    return true;
}

// Separate from init so that the ticket count can be written again after a purchase.
void LayerPandaMazeLives::refreshDisplay() {
    setLabelText(ticketLabel_, "X" + std::to_string(S::tickets()));
}

// Tag 0 gives up the run; the other button tries to buy lives.
void LayerPandaMazeLives::onButton(engine::ui::Widget* widget, int tag) {
    LayerPandaMaze* maze = LayerPandaMaze::find(this);
    if (tag == 0) {
        PandaMazeRewards::giveUp();
        widget->setEnabled(false);
        closeWith(80, 100, false);
        // The board is left once this popup has had time to close. The delay hangs on the maze,
        // which stays when the popup goes.
        if (maze)
            callAfterDelay(
                maze, [maze] { maze->leaveBoard(); }, kAfterClose);
        return;
    }
    // When the purchase fails, the goods popup opens over this one, which stays open with its
    // buttons enabled, so the player can come back and try again.
    if (!PandaMazeRewards::buyLives()) {
        playEffect(kSoundButton);
        if (engine::Node* parent = getParent())
            addNamedPopup(parent, LayerPandaMazeGhostlyGoods::kChildName,
                          [] { return LayerPandaMazeGhostlyGoods::create(); });
        return;
    }
    widget->setEnabled(false);
    refreshDisplay();
    closeWith(80, 100, false);
    if (maze)
        callAfterDelay(
            maze, [maze] { maze->showLivesBought(); }, 1.0f / 3);
}

// Congratulation ------------------------------------------------------------------------------

bool LayerPandaMazeCongrats::init() {
    if (!openLayout(3340, 20))
        return false;
    setBackdropOpacity(kShade);
    const int phase = S::phase();
    engine::Node* panel = child<engine::Node>(slotPath({3, 4}));
    engine::Node* skeletonHolder = engine::findChild<engine::Node>(panel, slotPath({104, 3348}));
    if (skeletonHolder) {
        auto* panda = engine::SkeletonAnimation::create(kPanda, kPandaAtlas, 1);
        skeletonHolder->addChild(panda);
        panda->setAnimation(0, "idle", true);
    }
    engine::Node* groupA = engine::findChild<engine::Node>(panel, slotPath({106, 3349}));
    engine::Node* groupB = engine::findChild<engine::Node>(panel, slotPath({106, 3350}));
    for (int k = 1; k <= 3; ++k)
        showIf(engine::findChild<engine::Node>(groupA, numbered(3325, k)), k == phase + 1);
    if (engine::Node* icon = RewardIcons::createItemIcon(GameItem::Coins, S::phasePrize(phase), 20, false)) {
        icon->setScale(0.75f);
        if (engine::Node* coinHolder = engine::findChild<engine::Node>(groupA, name(3353)))
            coinHolder->addChild(icon);
    }
    setLabelTextWrapped(engine::findChild<engine::ui::Text>(groupA, name(243)),
                        LocalText::getCell(kPandaTextTable, 27), 2);
    // The phase is shown counting from 1, so phase 0 ends in "1".
    setLabelText(engine::findChild<engine::ui::Text>(panel, name(243)),
                 LocalText::getCell(kPandaTextTable, 26) + " " + std::to_string(phase + 1));
    engine::Node* buttons = engine::findChild<engine::Node>(panel, name(208));
    engine::Node* collectHolder = engine::findChild<engine::Node>(buttons, name(3355));
    engine::Node* continueHolder = engine::findChild<engine::Node>(buttons, name(3356));
    auto* collect = wire(engine::findChild<engine::ui::Widget>(collectHolder, name(3357)), 0);
    setLabelText(engine::findChild<engine::ui::Text>(collect, name(3358)),
                 LocalText::getCell(kPandaTextTable, 28));
    auto* goOn = wire(engine::findChild<engine::ui::Widget>(continueHolder, name(3359)), 1);
    setLabelText(engine::findChild<engine::ui::Text>(goOn, name(3360)),
                 LocalText::getCell(kPandaTextTable, 29));
    // The usual arrangement is set first, and the last phase then overrides it: the other group
    // replaces the prize and the panda, the continue button goes, and the collect button moves
    // into the space.
    showIf(groupA, true);
    showIf(groupB, false);
    if (phase == S::kLastPhase) {
        showIf(groupA, false);
        showIf(skeletonHolder, false);
        showIf(groupB, true);
        showIf(continueHolder, false);
        if (collectHolder)
            collectHolder->setPosition({402, 3});
    }
    // Kept for collect(), where the flights start from these holders.
    holders_ = showRunRewards(panel, PandaMazeRewards::runRewards());
    return true;
}

void LayerPandaMazeCongrats::onButton(engine::ui::Widget* widget, int tag) {
    if (tag == 0)
        collect(widget);
    else
        goOn(widget);
}

// Pays out the run and lets the rewards fly from their icons. The button is disabled before
// anything is granted, so a second tap can't reach collectRun through it.
void LayerPandaMazeCongrats::collect(engine::ui::Widget* button) {
    button->setEnabled(false);
    const std::vector<MazeReward> granted = PandaMazeRewards::collectRun();
    engine::Node* parent = getParent();
    // The list granted is a new one, not the one drawn in init, so the loop stops at the shorter
    // of the two. Flights start 0.2 s apart: the third leaves after 0.4 s.
    for (size_t i = 0; i < granted.size() && i < holders_.size(); ++i)
        showPaidReward(parent, granted[i], worldOf(holders_[i]), kCounterCorner, 0.5f,
                       static_cast<float>(i) * 0.2f);
    callAfterDelay(
        this, [this] { closeWith(80, 100, false); }, kCollectSeconds);
    // Leaves the board about 1.82 s after the tap, 1.4 for the flights and 0.42 for the popup to
    // close.
    if (LayerPandaMaze* maze = LayerPandaMaze::find(this))
        callAfterDelay(
            maze, [maze] { maze->leaveBoard(); }, kCollectSeconds + kAfterClose);
}

void LayerPandaMazeCongrats::goOn(engine::ui::Widget* button) {
    button->setEnabled(false);
    // Read before continueRun, so that the prize is shown for the phase this popup was about,
    // whatever the call does to the state.
    const int phase = S::phase();
    const MazeReward prize = PandaMazeRewards::continueRun();
    closeWith(80, 100, false);
    LayerPandaMaze* maze = LayerPandaMaze::find(this);
    // A prize with a count of 0 is not shown; the popup then simply closes.
    if (maze && prize.count > 0)
        callAfterDelay(
            maze, [maze, prize, phase] { maze->showPhasePrize(prize, phase); }, 1.0f / 3);
}

// Card ----------------------------------------------------------------------------------------

bool LayerPandaMazeBlockCardAni::init(MazeReward reward) {
    if (!openLayout(3308, 110, "everyonebl_exa_usa"))
        return false;
    setBackdropOpacity(kShade);
    engine::Node* group = child<engine::Node>(slotPath({3, 3312}));
    engine::Node* itemNode = engine::findChild<engine::Node>(group, name(3313));
    engine::Node* livesNode = engine::findChild<engine::Node>(group, name(3314));
    // Item 57 is treated as lives: it has a node of its own and a text with a plus sign, so two
    // lives read "+2". Other items use the common amount text.
    const bool lives = reward.item == 57;
    showIf(itemNode, !lives);
    showIf(livesNode, lives);
    engine::Node* shown = lives ? livesNode : itemNode;
    iconIn(engine::findChild<engine::Node>(shown, name(326)), reward, 0.38f);
    setLabelText(engine::findChild<engine::ui::Text>(shown, name(121)),
                 lives ? "+" + std::to_string(reward.count) : cellText(reward));
    // The maze gets the reward before the layer is removed, because finding the maze depends on
    // the parent they share. The reward is captured by value and so outlasts init.
    runAction(engine::Sequence::create(
        {engine::DelayTime::create(kShownSeconds), engine::CallFunc::create([this, reward] {
             if (LayerPandaMaze* maze = LayerPandaMaze::find(this))
                 maze->showCardReward(reward);
             removeFromParentAndCleanup(true);
         })}));
    return true;
}

// Pumpkin -------------------------------------------------------------------------------------

bool LayerPandaMazePumpkin::init() {
    if (!openLayout(3280, 20, "everyonebl_eve_account"))
        return false;
    setBackdropOpacity(kShade);
    engine::Node* panel = child<engine::Node>(slotPath({3, 4}));
    for (int i = 0; i < 3; ++i) {
        engine::Node* holder = engine::findChild<engine::Node>(panel, numbered(40, i + 1));
        tools_[i] = engine::findChild<engine::Node>(holder, "tool");
        labels_[i] = engine::findChild<engine::ui::Text>(holder, name(121));
    }
    next_ = wire(engine::findChild<engine::ui::Widget>(panel, name(3287)), 1);
    setLabelText(engine::findChild<engine::ui::Text>(next_, "Text"), LocalText::getCell(kPandaTextTable, 21));
    take_ = wire(engine::findChild<engine::ui::Widget>(panel, name(12)), 0);
    setLabelText(engine::findChild<engine::ui::Text>(take_, "Text"), LocalText::getCell(kPandaTextTable, 22));
    effects_ = engine::findChild<engine::Node>(panel, name(91));
    refreshDisplay();
    return true;
}

// Does more than redraw: it draws a new set of rewards into rewards_. A call without need would
// replace the set on offer, so it belongs only at the opening and after a set has been taken.
void LayerPandaMazePumpkin::refreshDisplay() {
    for (const char* file : {"loop/record/pound/home_string.plist", "loop/record/pound/home_unchecked.plist"})
        addParticle(effects_, file, {0, 0}, {0.5f, 0.5f}, 1);
    // onButton disabled both buttons for the previous set, so they are enabled again here.
    for (engine::ui::Widget* button : {take_, next_})
        if (button)
            button->setEnabled(true);
    if (take_)
        take_->setPosition({692.04f, 172.19f});
    // With one pumpkin left there is no next one to offer: that button is hidden and the take
    // button moves from x 692.04 to 515.04. The wider position is set first on each call, so the
    // result doesn't depend on the previous layout.
    showIf(next_, S::pumpkins() != 1);
    if (take_ && S::pumpkins() == 1)
        take_->setPosition({515.04f, 172.19f});
    rewards_ = PandaMazeRewards::drawPumpkin();
    for (int i = 0; i < 3; ++i) {
        // The icon of the previous draw goes first; otherwise the new one would be stacked on top
        // of it.
        if (tools_[i])
            tools_[i]->removeChildByName(name(3197));
        iconIn(tools_[i], rewards_[i], 0.65f, 1);
        // Coins show the plain number, other items a count such as "X3".
        setLabelText(labels_[i], rewards_[i].item == kCoins ? std::to_string(rewards_[i].count)
                                                            : "X" + std::to_string(rewards_[i].count));
    }
}

// Both buttons take the rewards on show; the tag matters only afterwards, when the popup either
// draws again or closes.
void LayerPandaMazePumpkin::onButton(engine::ui::Widget* /*widget*/, int tag) {
    playEffect(kSoundButton);
    // If the set can't be taken, nothing flies and the popup stays as it is, with its buttons
    // still enabled.
    if (!PandaMazeRewards::takePumpkin(rewards_))
        return;
    // Locked until the next draw, so one set can't be taken twice by quick taps.
    for (engine::ui::Widget* button : {take_, next_})
        if (button)
            button->setEnabled(false);
    engine::Node* parent = getParent();
    LayerPandaMaze* maze = LayerPandaMaze::find(this);
    for (int i = 0; i < 3; ++i) {
        const MazeReward& r = rewards_[i];
        // Coins leave at once, the others by place: the third waits 0.6 s.
        const float delay = r.item == kCoins ? 0 : static_cast<float>(i + 1) * 0.2f;
        showPaidReward(parent, r, worldOf(tools_[i]),
                       r.item == kBuildPoints ? kBuildPointsCorner : kCounterCorner, 0.65f, delay);
        // The label is updated 1.1 s after the flight leaves. For the third reward that is 1.7 s,
        // later than the 1.4 s at which this popup may start to close, so the delay hangs on the
        // maze.
        if (maze && r.item != kCoins)
            callAfterDelay(
                maze, [maze] { maze->updateBuildPointsLabel(); }, delay + 1.1f);
    }
    // By now the flights have been started from rewards_, so a new draw may overwrite it.
    callAfterDelay(
        this,
        [this, tag] {
            LayerPandaMaze* maze = LayerPandaMaze::find(this);
            if (maze)
                maze->refreshDisplay();
            // Tag 1 stays open for the next pumpkin: the entrance is replayed and refreshDisplay
            // draws the new set. Tag 0 closes the popup and then lets the maze show its guide.
            if (tag == 1) {
                playEffect("everyonebl_eve_account");
                if (timeline())
                    timeline()->gotoFrameAndPlay(1, 20, false);
                refreshDisplay();
                return;
            }
            closeWith(80, 100, false);
            if (maze)
                callAfterDelay(
                    maze, [maze] { maze->showStashGuide(); }, 0.36666667f);
        },
        kCollectSeconds);
}
