/*
 * Drives the maze screen: it loads three layout pages, looks up and wires their widgets, and
 * switches between the start page and the board page. Button presses go through one listener into
 * onButton(), where a due tutorial step takes the press before the tag can choose an action. The
 * flag busy_ is the shared lock: while it is set presses have no effect, and delayed callbacks
 * release it after an animation. Counters, fog and glows are copied from the saved state by
 * refreshDisplay(), so they stay stale until it or one of the single label updates is called.
 */
#include "panda/maze/LayerPandaMaze.h"

#include "app/FramedPopup.h"
#include "app/LabelText.h"
#include "app/LayoutGeometry.h"
#include "app/LocalText.h"
#include "app/NameTable.h"
#include "app/Popup.h"
#include "app/PressStyle.h"
#include "app/UiUtilities.h"
#include "engine/Actions.h"
#include "engine/LayoutLoader.h"
#include "engine/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "panda/PandaScreens.h"
#include "panda/maze/LayerPandaMazeBuild.h"
#include "panda/maze/LayerPandaMazeRunPopups.h"
#include "panda/maze/LayerPandaMazeShops.h"
#include "panda/maze/MazeFlights.h"
#include "play/HudItem.h"
#include "play/RewardIcons.h"

namespace {
using S = PandaMazeState;
constexpr const char* kStartPanda = "wor_corner/wor_readonly/panda_maze.skel";
constexpr const char* kStartPandaAtlas = "wor_corner/wor_readonly/panda_maze.atlas";
constexpr const char* kStashParticle = "loop/record/pound/home_fat.plist";
constexpr unsigned char kPageShade = 170;
constexpr float kWide = 80;
constexpr float kHalfWide = 40;
constexpr int kGlowLoopTo = 75;
constexpr int kPumpkinItem = 58;

enum Tag : int {
    kCloseStart = 0,
    kHelp = 1,
    kStash = 2,
    kPumpkins = 3,
    kTickets = 4,
    kTicketShop = 5,
    kBuild = 6,
    kStart = 7,
    kCloseBoard = 8,
};

std::string name(int slot) {
    return nameFromTable(slot);
}
// Joins a table name and a number, for layout nodes that differ only in their last digit: n = 2
// gives the name followed by "2".
std::string numbered(int slot, int n) {
    return nameFromTable(slot) + std::to_string(n);
}
template <typename T = engine::Node>
T* at(engine::Node* root, std::initializer_list<int> slots) {
    return engine::findChild<T>(root, slotPath(slots));
}
// Lets one line serve both layouts: the shift counts on a wide one and is 0 otherwise.
float wide(float shift) {
    return isWideLayout() ? shift : 0;
}
void shiftX(engine::Node* node, float dx) {
    if (node)
        node->setPositionX(node->getPositionX() + dx);
}
// The loop runs on while the glow is hidden; refreshDisplay() changes only its visibility.
void startGlow(engine::Node* glow) {
    playLayoutTimeline(glow, name(3153), 0, kGlowLoopTo, true);
}
void play(engine::Timeline* timeline, int from, int to, bool loop = false) {
    if (timeline)
        timeline->gotoFrameAndPlay(from, to, loop);
}
}  // namespace

// Works only if the screen was added under the name of kNameSlot and shares its parent with the
// caller's node. A null sibling, or one without a parent, gives null.
LayerPandaMaze* LayerPandaMaze::find(engine::Node* sibling) {
    engine::Node* parent = sibling ? sibling->getParent() : nullptr;
    return parent ? parent->getChildByName<LayerPandaMaze>(name(kNameSlot)) : nullptr;
}

bool LayerPandaMaze::init() {
    if (!engine::Layer::init())
        return false;
    busy_ = true;
    playEffect(kSoundPopupOpen);
    back_ = addPage(3129, "back_page");
    coverScreen(engine::findChild<engine::Node>(back_.root, "sky"));
    start_ = addPage(3132, "start_page");
    boardPage_ = addPage(3135, "board_page");
    // A missing page fails the init here, before findNodes(), because showPages() later uses the
    // start and board roots without a test.
    if (!back_.root || !start_.root || !boardPage_.root)
        return false;
    findNodes();
    buildBoard(true);
    touches_ = engine::EventListenerTouchOneByOne::create();
    touches_->onTouchBegan = [this](engine::Touch* touch) { return onTouchBegan(touch); };
    touches_->onTouchEnded = [this](engine::Touch* touch) { onTouchEnded(touch); };
    engine::EventDispatcher::instance().addEventListenerWithSceneGraphPriority(
        touches_.get(), engine::findChild<engine::Node>(boardPage_.root, name(1)));
    return true;
}

// A layout that does not load gives a page with a null root, which init() turns into a failure. A
// missing timeline alone is tolerated, since play() skips a null one. Otherwise the timeline is
// parked on frame 0 until a range is played.
LayerPandaMaze::Page LayerPandaMaze::addPage(int slot, const char* pageName) {
    auto& loader = engine::LayoutLoader::instance();
    Page page;
    page.root = loader.createNode(name(slot));
    if (!page.root)
        return page;
    // Named apart, so that a path from the screen reaches each page.
    page.root->setName(pageName);
    page.root->setPositionX(wide(kWide));
    addChild(page.root);
    addPopupBackdrop(engine::findChild<engine::Node>(page.root, name(1)), kPageShade);
    page.timeline = loader.createTimeline(name(slot));
    if (page.timeline) {
        page.root->runAction(page.timeline.get());
        page.timeline->gotoFrameAndPause(0);
    }
    return page;
}

void LayerPandaMaze::findNodes() {
    startPanel_ = at(start_.root, {3});
    engine::Node* top = at(startPanel_, {106});
    engine::Node* counters = at(startPanel_, {104});
    engine::Node* builds = at(startPanel_, {103});
    engine::Node* lower = at(startPanel_, {208});
    // These shifts add to the 80 that addPage() gave the whole page on a wide layout. The top
    // group ends 160 to the right, the counters return to where they were (80 - 80), and the
    // builds end 40 to the right.
    shiftX(top, wide(kWide));
    shiftX(counters, -wide(kWide));
    shiftX(builds, -wide(kHalfWide));

    closeStart_ = at<engine::ui::Widget>(top, {12});
    wire(closeStart_, kCloseStart);
    wire(at<engine::ui::Widget>(top, {111}), kHelp);
    stashButton_ = at<engine::ui::Widget>(top, {3151});
    wire(stashButton_, kStash);
    stashGlow_ = at(stashButton_, {1249});
    pumpkinButton_ = at<engine::ui::Widget>(top, {3154});
    wire(pumpkinButton_, kPumpkins);
    pumpkinLabel_ = at<engine::ui::Text>(pumpkinButton_, {3155});
    particleHolder_ = at(pumpkinButton_, {3156});
    // Loaded and held on frame 0 here; openPumpkins() plays it later.
    pumpkinTimeline_ = playLayoutTimeline(particleHolder_, name(3157), 0, 0, false);
    pumpkinGlow_ = at(pumpkinButton_, {1249});

    bindCoinCounter(this, at(counters, {1027}));
    auto* ticketButton = at<engine::ui::Widget>(counters, {3161});
    wire(ticketButton, kTickets, true);
    ticketLabel_ = engine::findChild<engine::ui::Text>(ticketButton, "Text");
    buildPointsLabel_ = engine::findChild<engine::ui::Text>(at(counters, {3162}), "Text");
    wire(at<engine::ui::Widget>(counters, {3163}), kTicketShop);
    if (auto* holder = at(counters, {3164})) {
        auto* panda = engine::SkeletonAnimation::create(kStartPanda, kStartPandaAtlas, 1);
        panda->setPosition({15, 70});
        holder->addChild(panda);
        panda->setAnimation(0, "idle", true);
    }

    buildButton_ = at<engine::ui::Widget>(builds, {3165});
    wire(buildButton_, kBuild);
    setLabelText(at<engine::ui::Text>(buildButton_, {194}), LocalText::formatThousandsText("120000"));
    buildsLabel_ = engine::findChild<engine::ui::Text>(buildButton_, "Text");
    buildGlow_ = at(buildButton_, {3167});
    // The three labels take text rows 15, 16 and 17. The path is joined by hand because its middle
    // part carries a number, which slotPath() does not add.
    for (int i = 1; i <= 3; ++i)
        setLabelTextWrapped(
            engine::findChild<engine::ui::Text>(
                startPanel_, slotPath({105, 3169}) + "/" + numbered(3170, i) + "/" + name(243)),
            LocalText::getCell(kPandaTextTable, 14 + i), 2);
    startButton_ = at<engine::ui::Widget>(lower, {1043});
    wire(startButton_, kStart);
    setLabelTextById(engine::findChild<engine::ui::Text>(startButton_, "Text"), 39);
    setLabelText(at<engine::ui::Text>(lower, {53, 34}), std::to_string(S::ticketCost()));
    // The node names count from 1 while the array counts from 0.
    for (int k = 0; k < 3; ++k)
        phaseMarkers_[k] = engine::findChild<engine::Node>(lower, name(3187) + "/" + numbered(3188, k + 1));

    boardPanel_ = at(boardPage_.root, {3});
    blocker_ = at<engine::ui::Widget>(boardPanel_, {142});
    // The tag -1 matches no case of onButton(), so a press on the blocker can only move the
    // tutorial on.
    wire(blocker_, -1);
    // Pictures 0, 1 and 2 belong to guide steps 3, 4 and 5. They and the blocker stay hidden until
    // those steps.
    tutorialPictures_ = {at(boardPanel_, {143}), at(boardPanel_, {3142}), at(boardPanel_, {3143})};
    shiftX(tutorialPictures_[2], wide(kHalfWide));
    showIf(blocker_, false);
    for (engine::Node* picture : tutorialPictures_)
        showIf(picture, false);
    engine::Node* left = engine::findChild<engine::Node>(boardPanel_, "NodeL");
    shiftX(left, -wide(kHalfWide));
    engine::Node* boardTop = at(left, {104});
    setLabelText(at<engine::ui::Text>(boardTop, {3179}), LocalText::getCell(kPandaTextTable, 18));
    setLabelTextWrapped(at<engine::ui::Text>(boardTop, {243}), LocalText::getCell(kPandaTextTable, 19), 3);
    exitReward_ = at(boardTop, {3180});
    exitRewardTimeline_ = playLayoutTimeline(exitReward_, name(3181), 0, 0, false);
    for (int i = 0; i < S::kRewardSlots; ++i)
        holders_[i] = engine::findChild<engine::Node>(boardTop, numbered(3183, i + 1));
    livesLabel_ = at<engine::ui::Text>(boardPanel_, {103, 3184, 3185});
    engine::Node* boardButtons = at(boardPanel_, {106});
    shiftX(boardButtons, wide(kHalfWide));
    wire(at<engine::ui::Widget>(boardButtons, {12}), kCloseBoard);
    for (int k = 0; k < 3; ++k) {
        engine::Node* prize = engine::findChild<engine::Node>(boardButtons, numbered(3183, k + 1));
        prizeHolders_[k] = at(prize, {326});
        prizeLights_[k] = engine::findChild<engine::Node>(prize, "light");
        if (engine::Node* icon = RewardIcons::createItemIcon(GameItem::Coins, S::phasePrize(k), 15, false);
            icon && prizeHolders_[k]) {
            icon->setScale(0.55f);
            prizeHolders_[k]->addChild(icon, 0, name(3197));
        }
    }
    boardNode_ = at(boardPanel_, {105, 3191});
    // Keeps this node in front of board children that have a lower order.
    if (auto* topOfBoard = at(boardNode_, {3192}))
        topOfBoard->setLocalZOrder(10);
    hint_ = at(boardPanel_, {3193});
    hintTimeline_ = playLayoutTimeline(hint_, name(3194), 0, 0, false);
    setLabelTextWrapped(at<engine::ui::Text>(hint_, {3195, 243}), LocalText::getCell(kPandaTextTable, 6), 2);

    for (engine::Node* glow : {stashGlow_, pumpkinGlow_, buildGlow_})
        startGlow(glow);
}

// The tag is read from the button at the press, not captured, so a later setTag() changes what the
// button does.
void LayerPandaMaze::wire(engine::ui::Widget* button, int tag, bool greyOnly) {
    if (!button)
        return;
    button->setTag(tag);
    button->setTouchEnabled(true);
    const PressFeel feel = greyOnly ? PressFeel::GreyOnly : PressFeel::ShrinkAndGrey;
    button->addTouchEventListener([this, button, feel](engine::Ref*, engine::ui::TouchEventType type) {
        // applyPressStyle() stands first so that it sees every touch event, even while busy_ is
        // set. With the order swapped, a button pressed just before the lock could keep its
        // pressed look.
        if (applyPressStyle(button, type, feel) && !busy_)
            onButton(button, button->getTag());
    });
}

void LayerPandaMaze::onButton(engine::ui::Widget* button, int tag) {
    // At guide steps 2, 4 and 5 a press on any wired widget shows that step and does nothing else,
    // whatever its tag.
    if (showTutorial(S::guideStep()))
        return;
    switch (tag) {
        case kCloseStart:
            closeLayer();
            return;
        case kHelp:
            openPopup(LayerPandaMazeHelp::kChildName,
                      [] { return static_cast<engine::Node*>(LayerPandaMazeHelp::create()); });
            return;
        case kStash:
            openPopup(name(1199),
                      [] { return static_cast<engine::Node*>(LayerPandaMazePumpkinStash::create()); });
            return;
        case kPumpkins:
            openPumpkins();
            return;
        case kTickets:
        case kTicketShop:
            openPopup(LayerPandaMazeGhostlyGoods::kChildName,
                      [] { return static_cast<engine::Node*>(LayerPandaMazeGhostlyGoods::create()); });
            return;
        case kBuild:
            openPopup(name(1752), [] { return static_cast<engine::Node*>(LayerPandaMazeBuild::create()); });
            return;
        case kStart:
            if (!S::hasTicketsForRun()) {
                // Too few tickets turns the press into one on the ticket shop, and no page
                // changes.
                onButton(button, kTicketShop);
                return;
            }
            playEffect(kSoundPopupOpen);
            enterBoard();
            return;
        case kCloseBoard:
            playEffect(kSoundPopupClose);
            leaveBoard();
            return;
        default:
            return;
    }
}

// Returns true when the step used up the press. Steps 4 and 5 each swap the previous picture for
// their own. Step 3 is absent because enterBoard() shows it after a delay, without a press.
bool LayerPandaMaze::showTutorial(int step) {
    switch (step) {
        case 2:
            showGuide(EventGuide::PandaMazeGuide2, startButton_);
            return true;
        case 4:
            showIf(blocker_, true);
            showIf(tutorialPictures_[1], true);
            showIf(tutorialPictures_[0], false);
            showGuide(EventGuide::PandaMazeGuide4, blocker_);
            return true;
        case 5:
            showIf(blocker_, true);
            showIf(tutorialPictures_[2], true);
            showIf(tutorialPictures_[1], false);
            showGuide(EventGuide::PandaMazeGuide5, blocker_);
            return true;
        default:
            return false;
    }
}

bool LayerPandaMaze::showGuide(EventGuide guide, engine::Node* target) {
    // The guide gets functions that read and write the step rather than its present value, so it
    // can work on the saved step itself.
    return showPandaGuide(guide, {S::guideStep, S::setGuideStep}, target);
}

// The tag does not matter: the tutorial pictures are cleared at once and the hint is due a second
// later.
void LayerPandaMaze::continueGuide(int /*tag*/) {
    showGuideAfterDelay(1);
}

// The screen stays for 0.267 s while both pages play their 16 closing frames, which is that long
// at sixty frames a second. The disabled button and busy_ keep a second press from starting the
// close again.
void LayerPandaMaze::closeLayer() {
    if (closeStart_)
        closeStart_->setEnabled(false);
    playEffect(kSoundPopupClose);
    play(back_.timeline.get(), 150, 166);
    play(start_.timeline.get(), 50, 66);
    removeNodeAfter(this, 0.26666668f);
    busy_ = true;
}

// The popup becomes a sibling of this screen, which is what lets find() reach the screen from it.
// Because make is a plain function pointer, the lambdas passed in cannot capture anything.
void LayerPandaMaze::openPopup(const std::string& childName, engine::Node* (*make)()) {
    if (engine::Node* parent = getParent())
        addNamedPopup(parent, childName, make);
}

void LayerPandaMaze::openPumpkins() {
    playEffect(kSoundButton);
    // With no pumpkins the press only makes its sound, and nothing has been locked yet.
    if (S::pumpkins() <= 0)
        return;
    play(pumpkinTimeline_.get(), 0, 45);
    busy_ = true;
    if (pumpkinButton_)
        pumpkinButton_->setEnabled(false);
    // The bursts are restarted part way through the animation, at 0.133 s of its 45 frames.
    callAfterDelay(
        this,
        [this] {
            for (int slot : {1374, 1375})
                if (auto* burst = at<engine::ParticleSystem>(particleHolder_, {slot}))
                    burst->resetSystem();
        },
        0.13333334f);
    // The two delays add up to 0.75 s, the length of 45 frames at sixty a second, so the popup
    // opens as the animation ends. The lock is released only after the popup has been added.
    callAfterDelay(
        this,
        [this] {
            openPopup(LayerPandaMazePumpkin::kChildName,
                      [] { return static_cast<engine::Node*>(LayerPandaMazePumpkin::create()); });
            if (pumpkinButton_)
                pumpkinButton_->setEnabled(true);
            busy_ = false;
        },
        0.13333334f + 0.6166667f);
}

// Sets onStart_, visibility and draw order together, so that the shown page is also the front one.
// Both page roots must exist.
void LayerPandaMaze::showPages(bool board) {
    onStart_ = !board;
    // The pages leave by their timelines; one that has left takes no touch.
    start_.root->setVisible(!board);
    boardPage_.root->setVisible(board);
    start_.root->setLocalZOrder(board ? 0 : 1);
    boardPage_.root->setLocalZOrder(board ? 1 : 0);
}

void LayerPandaMaze::enterBoard() {
    play(start_.timeline.get(), 50, 66);
    play(boardPage_.timeline.get(), 50, 66);
    board_.clearTicketPaid();
    showPages(true);
    buildBoard(false);
    // The wait of a third of a second outlasts the board page's 16 frames at sixty a second. The
    // guide step is read when the wait ends, not when the board is entered.
    callAfterDelay(
        this,
        [this] {
            if (S::guideStep() != 3)
                return;
            showIf(blocker_, true);
            showIf(tutorialPictures_[0], true);
            showGuide(EventGuide::PandaMazeGuide3, blocker_);
        },
        1.0f / 3);
}

// Takes one of two ways out. Once a run has started the whole screen is closed; otherwise the
// start page comes back and pumpkins gathered for the stash fly to it.
void LayerPandaMaze::leaveBoard() {
    busy_ = false;
    if (S::runStarted()) {
        play(back_.timeline.get(), 100, 108);
        play(boardPage_.timeline.get(), 100, 108);
        // Locks the screen again for the sixth of a second until it is removed, undoing the
        // release above.
        busy_ = true;
        removeNodeAfter(this, 1.0f / 6);
        return;
    }
    play(start_.timeline.get(), 0, 20);
    play(boardPage_.timeline.get(), 100, 110);
    showPages(false);
    setLabelText(pumpkinLabel_, "X" + std::to_string(S::pumpkins()));
    // The count is tested after the half second, when the start page has played its 20 opening
    // frames.
    callAfterDelay(
        this,
        [this] {
            if (S::s_pumpkinStashCount > 0)
                flyStash();
        },
        0.5f);
}

// Shows the waiting pumpkins flying from the pumpkin button to the stash button. The positions are
// converted into the start panel's space because the particle and the icon become its children,
// while the two end nodes sit under different buttons.
void LayerPandaMaze::flyStash() {
    playEffect("everyonebl_lea_mangled");
    engine::Node* fromNode = at(pumpkinButton_, {3216});
    engine::Node* toNode = at(stashButton_, {3217});
    // Leaving here keeps the count, so the next return to the start page tries again.
    if (!startPanel_ || !fromNode || !toNode)
        return;
    const engine::Vec2 shift{wide(kWide), 0};
    const engine::Vec2 from = startPanel_->convertToNodeSpace(fromNode->convertToWorldSpace({}) - shift);
    const engine::Vec2 to = startPanel_->convertToNodeSpace(toNode->convertToWorldSpace({}) - shift);
    if (auto* particle = addParticle(startPanel_, kStashParticle, from, {0.5f, 0.5f}, 1)) {
        particle->runAction(engine::Sequence::create(
            {engine::MoveTo::create(1, to), engine::DelayTime::create(0.5f), engine::RemoveSelf::create()}));
    }
    // The icon shows the count, so it has to be made before the count is cleared below.
    if (engine::Node* icon = RewardIcons::createItemIcon(static_cast<GameItem>(kPumpkinItem),
                                                         S::s_pumpkinStashCount, 25, false)) {
        icon->setScale(0.45f);
        if (engine::Node* text = engine::findChild<engine::Node>(icon, "Text"))
            text->setScale(1.3f);
        icon->setPosition(from);
        startPanel_->addChild(icon);
        showGuide(EventGuide::PandaMazeGuide6, pumpkinButton_);
        // The counters and glows are refreshed when the icon lands after one second, just before
        // it is removed.
        icon->runAction(engine::Sequence::create(
            {engine::MoveTo::create(1, to), engine::CallFunc::create([this] { refreshDisplay(); }),
             engine::DelayTime::create(0.03f), engine::RemoveSelf::create()}));
    }
    // Without this, each later return to the start page would fly the same pumpkins again.
    S::s_pumpkinStashCount = 0;
}

// Brings the whole screen in line with the saved state and changes none of it, so it may be called
// at any time. Cells are stored row by row, at r * kCols + c, and cells without a fog sprite are
// skipped.
void LayerPandaMaze::refreshDisplay() {
    for (int r = 0; r < S::kRows; ++r)
        for (int c = 0; c < S::kCols; ++c)
            if (engine::Sprite* fog = fog_[r * S::kCols + c])
                fog->setVisible(S::cellState(r, c) == S::Hidden);
    updateTicketLabel();
    setLabelText(pumpkinLabel_, "X" + std::to_string(S::pumpkins()));
    setLabelText(buildsLabel_, std::to_string(S::buildLevel()) + "/30");
    // The stash glows from 6 pumpkins on; exactly 5 is not enough.
    showIf(stashGlow_, S::stashCount() > 5);
    showIf(pumpkinGlow_, S::pumpkins() > 0);
    const int builds = S::buildLevel();
    // The level is compared with kBuilds first, so that no cost is looked up once everything is
    // built.
    showIf(buildGlow_, builds < S::kBuilds && S::buildPoints() >= S::buildCost(builds));
    updateBuildPointsLabel();
}

// Ends the board tutorial: the last picture and the blocker go, and the hint may play after the
// delay. The hint plays on the first two calls only, when hintCount_ is 0 or 1.
void LayerPandaMaze::showGuideAfterDelay(float delay) {
    showIf(tutorialPictures_[2], false);
    showIf(blocker_, false);
    const bool plays = hintCount_ <= 1;
    if (plays)
        busy_ = true;
    // The lambda takes a copy of plays because hintCount_ has already been raised when it runs. On
    // the second call a fresh test would see 2 and skip the hint.
    callAfterDelay(
        this,
        [this, plays] {
            if (plays)
                play(hintTimeline_.get(), 0, 120);
        },
        delay);
    ++hintCount_;
    // The two extra seconds cover the hint's 120 frames at sixty a second. With a delay of 1 the
    // buttons answer again after 3 seconds.
    callAfterDelay(
        this, [this] { busy_ = false; }, delay + 2);
}

// This and the two label updates below each refresh one number, without the pass over fog and
// glows that refreshDisplay() makes.
void LayerPandaMaze::updateTicketLabel() {
    setLabelText(ticketLabel_, std::to_string(S::tickets()));
}

// The lives appear only on the board page and are not part of refreshDisplay(), so a change of
// lives needs this call.
void LayerPandaMaze::updateLivesLabel() {
    setLabelText(livesLabel_, "X" + std::to_string(S::lives()));
}

void LayerPandaMaze::updateBuildPointsLabel() {
    setLabelText(buildPointsLabel_, std::to_string(S::buildPoints()));
}
