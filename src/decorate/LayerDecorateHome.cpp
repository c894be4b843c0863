/*
 * Builds the decorate-home board and carries a tap on a block through to the popup that follows
 * it. A touch leaves its pick in tap_, the end of the touch passes that pick to the rules, and the
 * screen then plays the outcome as a chain of delayed callbacks. What is drawn is read from
 * DecorateHomeState, so setUpBoard can lay the board out afresh after a change of item or room.
 * busy_ is the gate they share: it is set while the screen opens and while a break plays, and
 * buttons and breaks are refused until a callback or rebuild clears it.
 */
#include "decorate/LayerDecorateHome.h"

#include <algorithm>
#include <string>

#include "app/GameClock.h"
#include "app/LabelText.h"
#include "app/LocalText.h"
#include "app/NameTable.h"
#include "app/Popup.h"
#include "app/ProcessState.h"
#include "app/UiUtilities.h"
#include "decorate/DecorateHomeBuild.h"
#include "decorate/DecorateHomeChain.h"
#include "decorate/DecorateHomeChapters.h"
#include "decorate/DecorateHomeRules.h"
#include "decorate/DecorateHomeShop.h"
#include "decorate/DecorateHomeState.h"
#include "decorate/DecorateScreens.h"
#include "engine/Actions.h"
#include "engine/NotificationCenter.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/ui/LoadingBar.h"
#include "play/CoinCounter.h"
#include "play/RewardIcons.h"

namespace {
using State = DecorateHomeState;
namespace Rules = DecorateHomeRules;
using decorate::find;
using decorate::findSlot;
using decorate::named;

constexpr int kLayoutSlot = 99;
constexpr int kOpenTo = 50;
constexpr const char* kSheet = "loop/declarative/instantiation/decorate_home_item.plist";
// The wait before init's last step, which looks for a reward left over and otherwise frees the
// screen.
constexpr float kOpeningSeconds = 0.4167f;
constexpr float kEffectsDown = 1.3f;
constexpr float kSoundAfter = 0.1f;
constexpr float kFoundAfter = 0.4f;
constexpr float kFoundAfterBonus = 2.68f;
constexpr float kBonusFlyAfter = 2.2f;
constexpr int kEffectZ = 3;
constexpr int kEffectZAfter = 2;
constexpr int kTabs = 5;
// Size of a cell at scale 1. onTouchBegan multiplies it by the scale of the current grid to get
// the area that takes a tap.
constexpr float kCellWidth = 286;
constexpr float kCellHeight = 237;

// A relaunch starts with no screen to rebuild and no chapter being celebrated.
[[maybe_unused]] const bool registered = ProcessState::registerReset([] {
    LayerDecorateHome::bReStart = false;
    LayerDecorateHomeChapterReward::bCongratsWin = false;
});

// Close has no case of its own in onButton: it falls to the default branch there, as would a new
// tag added here without a case.
enum Tag { Close = 0, Help = 1, Chapters = 2, Shop = 3, Build = 4, MerryMoments = 5 };

std::string twoDigits(int n) {
    return (n <= 9 ? "0" : "") + std::to_string(n);
}

std::string roomName(int room) {
    return room == 1 ? "canting" : "keting";
}

// found counts the items already uncovered, so the picture is that of the next one, numbered from
// 1: room 1 with 9 found gives "decorate_home_ui_box_canting_10.png".
std::string itemPicture(int room, int found) {
    return "loop/declarative/instantiation/decorate_home_ui_box_" + roomName(room) + "_" +
           twoDigits(found + 1) + ".png";
}

std::string blockPicture(int variant) {
    return "loop/declarative/top/decorate_home_ui_box_U_" + std::to_string(variant) + ".png";
}

std::string effectFile(const char* kind, int variant, const char* extension) {
    return std::string("wor_corner/wor_town/christmas_box_") + kind + "_" + std::to_string(variant) +
           extension;
}
}  // namespace

// Hands the guide a getter and a setter for the event's step, the same step that init compares
// with 1 and afterBreak with 2.
GuideStepCounter LayerDecorateHome::guideCounter() {
    return {[] { return State::guideStep(); }, [](int step) { State::setGuideStep(step); }};
}

// Fails only when the layout does not open. The room is switched before anything is built, because
// the title, the picture, the blocks and the rewards are all chosen by the room index.
bool LayerDecorateHome::init() {
    // A finished canting left for a new cycle.
    if (State::roomIndex() == 1 && State::roomItemsAllFound())
        State::switchRoom();
    busy_ = true;
    if (!openLayout(kLayoutSlot, kOpenTo))
        return false;
    group_ = findSlot(root(), 3);
    wire(engine::findChild<engine::ui::Widget>(group_, nameFromTable(12)), Close);
    wire(engine::findChild<engine::ui::Widget>(group_, nameFromTable(111)), Help);
    wire(engine::findChild<engine::ui::Widget>(group_, nameFromTable(119)), Chapters);
    wire(engine::findChild<engine::ui::Widget>(group_, nameFromTable(122)), Shop);
    buildButton_ = wire(engine::findChild<engine::ui::Widget>(group_, nameFromTable(107)), Build);
    wire(engine::findChild<engine::ui::Widget>(group_, nameFromTable(123)), MerryMoments);
    tickets_ = findSlot(group_, 121);
    found_ = findSlot(group_, 110);
    progress_ = engine::findChild<engine::ui::LoadingBar>(group_, nameFromTable(130));
    progressLabel_ = findSlot(group_, 131);
    countdown_ = findSlot(group_, 7);
    chapterPanel_ = findSlot(group_, 125);
    board_ = findSlot(group_, 134);
    hints_ = {findSlot(board_, 135), findSlot(board_, 136)};
    showTopRewards();
    for (int k = 1; k <= kTabs; ++k)
        setLabelText(find(find(chapterPanel_, named(126, k)), "Text"),
                     localString(257) + " " + std::to_string(k));
    setLabelTextById(findSlot(group_, 129), 641);
    // Loaded ahead of setUpBoard, which looks up its pictures by frame name.
    engine::SpriteFrameCache::instance().addSpriteFramesWithFile(kSheet);
    // The board sets its item's frame.
    picture_ = engine::Sprite::create();
    // Depth 0 puts the picture under the blocks, which setUpBoard adds at depth 1, so breaking
    // them uncovers it.
    if (picture_ && board_)
        board_->addChild(picture_, 0);
    makeEffects();
    showHints(false);
    setUpBoard();
    refreshDisplay();
    // Fills the label at once; the schedule below first runs a second later.
    onCountdownTick();
    schedule([this](float) { onCountdownTick(); }, 1.0f, "countdown");
    engine::NotificationCenter::instance().addObserver(this, kShopNotification,
                                                       [this](engine::Ref*) { onShopRequested(); });
    // The blocks are no widgets: the board hears the touches no button above it takes.
    touches_ = engine::EventListenerTouchOneByOne::create();
    touches_->onTouchBegan = [this](engine::Touch* touch) { return onTouchBegan(touch->getLocation()); };
    touches_->onTouchEnded = [this](engine::Touch*) { onTouchEnded(); };
    engine::EventDispatcher::instance().addEventListenerWithSceneGraphPriority(touches_.get(),
                                                                               board_ ? board_ : this);
    // A reward left waiting goes before the tutorial: when resumeChain opens a popup, the first
    // hint is not shown and busy_ stays as resumeChain left it.
    callAfterDelay(
        this,
        [this] {
            if (resumeChain())
                return;
            busy_ = false;
            if (State::guideStep() == 1) {
                showHints(true);
                LayerGuide* guide = LayerGuide::instance;
                if (guide && hints_[0])
                    guide->showEventGuide(EventGuide::DecorateHomeGuide1, guideCounter(), hints_[0]);
            }
        },
        kOpeningSeconds);
    return true;
}

// Both registrations hold lambdas that capture this, so they have to go before the screen does.
// touches_ is still null when init stopped at the layout.
LayerDecorateHome::~LayerDecorateHome() {
    engine::NotificationCenter::instance().removeAllObservers(this);
    if (touches_)
        engine::EventDispatcher::instance().removeEventListener(touches_.get());
}

// Makes the four pairs once, hidden, for showBreakEffect to move and replay. Variant v sits at
// index v - 1.
void LayerDecorateHome::makeEffects() {
    if (!board_)
        return;
    for (int variant = 1; variant <= 4; ++variant) {
        EffectPair& pair = effects_[static_cast<std::size_t>(variant - 1)];
        pair.scissor = engine::SkeletonAnimation::create(effectFile("scissor", variant, ".skel"),
                                                         effectFile("scissor", variant, ".atlas"));
        pair.cloth = engine::SkeletonAnimation::create(effectFile("cloth", variant, ".skel"),
                                                       effectFile("cloth", variant, ".atlas"));
        board_->addChild(pair.scissor, kEffectZ, "box_scissor");
        board_->addChild(pair.cloth, kEffectZ, "box_cloth");
        pair.scissor->setVisible(false);
        pair.cloth->setVisible(false);
    }
}

void LayerDecorateHome::showHints(bool visible) {
    for (engine::Node* hint : hints_)
        showIf(hint, visible);
}

void LayerDecorateHome::showTopRewards() {
    for (int room = 0; room < State::kRooms; ++room) {
        engine::Node* panel = findSlot(group_, room == 0 ? 113 : 114);
        const auto& rewards = State::topRewardItems[static_cast<std::size_t>(room)];
        for (std::size_t i = 0; i < rewards.size(); ++i) {
            engine::Node* icon = decorate::addRewardIcon(find(panel, named(117, static_cast<int>(i) + 1)),
                                                         rewards[i], 18, false, i == 0 ? 0.34f : 0.38f, 1.2f);
            // The first reward shows its amount in the panel's own label, in thousands format, so
            // the text on its icon is hidden.
            if (i == 0) {
                showIf(find(icon, "Text"), false);
                setLabelText(findSlot(panel, 118),
                             LocalText::formatThousandsText(std::to_string(rewards[i].count)));
            }
        }
    }
}

// The tab highlight is refreshed on each call, with one of two pictures depending on whether the
// first language is in use. Tabs are named from 1 while the chapter index counts from 0.
void LayerDecorateHome::showChapter() {
    const int chapter = State::chapterIndex();
    for (int k = 1; k <= kTabs; ++k) {
        engine::Node* tab = find(chapterPanel_, named(126, k));
        const bool shown = k - 1 == chapter;
        showIf(find(tab, "select_first"), shown && currentLanguage() == 0);
        showIf(find(tab, "select_other"), shown && currentLanguage() != 0);
    }
    // The reward icons are rebuilt only when the chapter differs from the one last drawn.
    // chapterShown_ starts at -1, so chapter 0 is drawn on the first call.
    if (chapter == chapterShown_)
        return;
    chapterShown_ = chapter;
    const int room = State::roomIndex();
    // A chapter index outside the table leaves the four holders empty instead of reading past the
    // array.
    const bool inTable = chapter >= 0 && chapter < State::kChapterEntries;
    for (int i = 0; i < 4; ++i) {
        engine::Node* holder = find(chapterPanel_, named(128, i + 1));
        if (!holder)
            continue;
        holder->removeAllChildren();
        if (inTable)
            decorate::addRewardIcon(
                holder,
                State::chapterRewardItems[static_cast<std::size_t>(room)][static_cast<std::size_t>(chapter)]
                                         [static_cast<std::size_t>(i)],
                18, false, 0.42f, 1);
    }
}

// Drops the old blocks and lays out those still covered for the current room, item and grid size.
// It can leave busy_ set, when the rules report a find.
void LayerDecorateHome::setUpBoard() {
    const int room = State::roomIndex();
    const int n = State::gridSize();
    const float s = Rules::cellScale(n);
    engine::Node* title = decorate::languageTitle(group_);
    decorate::setTableText(title, room == 1 ? 95 : 96);
    for (int r = 0; r < State::kRooms; ++r)
        showIf(find(group_, named(115, r + 1)), r == room);
    for (Block& block : blocks_)
        block.sprite->removeFromParent();
    blocks_.clear();
    // tap_ holds a position in blocks_, which means another block once the list is rebuilt.
    tap_.choose(-1);
    if (!board_)
        return;
    // One look for each item, in turn: 0 found gives variant 1, 3 found gives 4, and 4 found gives
    // 1 again. The range 1 to 4 matches the entries of effects_.
    const int variant = State::foundCount() % 4 + 1;
    if (picture_) {
        // A grid size of 0 means no item to uncover: the picture is hidden and the loops below add
        // no block.
        picture_->setVisible(n > 0);
        if (n > 0) {
            picture_->setSpriteFrame(itemPicture(room, State::foundCount()));
            // Placed after the frame is set, since the target cell is chosen from the content size
            // that the frame gives.
            picture_->setPosition(Rules::chooseTargetCell(picture_->getContentSize()));
        }
    }
    for (int row = 0; row < n; ++row) {
        for (int column = 0; column < n; ++column) {
            // Cells count row by row: in a grid of 4, row 1 and column 2 make cell 6. Opened cells
            // are skipped, so a block's position in blocks_ can differ from its cell: with cells 0
            // and 1 open, position 0 holds cell 2.
            const int index = row * n + column;
            if (!State::isBlockCovered(index))
                continue;
            engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(blockPicture(variant));
            if (!sprite)
                continue;
            sprite->setPosition(Rules::cellCentre(row, column, n));
            sprite->setScale(s);
            board_->addChild(sprite, 1);
            blocks_.push_back({sprite, index, row, column, variant});
        }
    }
    // The tutorial's first tap breaks the fourth block: its hint stands on it.
    if (blocks_.size() > 3 && hints_[0])
        hints_[0]->setPosition(blocks_[3].sprite->getPosition());
    showChapter();
    // Here the find comes without a tap, so the popup is scheduled from the layout of the board
    // itself.
    if (Rules::findAtBuild()) {
        busy_ = true;
        openItemFound(kFoundAfter);
    }
}

// busy_ is cleared first because setUpBoard may set it again for a find; in the other order the
// board would take taps while that popup is still due.
void LayerDecorateHome::rebuild() {
    busy_ = false;
    setUpBoard();
    refreshDisplay();
}

// The bar is capped at 100 and rounds down, so 3 of 7 gives 42, while the label shows the progress
// uncapped. A chapter with no items counts as full, which also avoids a division by zero.
void LayerDecorateHome::refreshDisplay() {
    setLabelText(tickets_, std::to_string(State::affordableOpens().plays));
    setLabelText(found_, std::to_string(State::foundCount()) + "/" + std::to_string(State::roomItemTotal()));
    const int total = State::chapterItemTotal();
    const int progress = State::chapterProgress();
    if (progress_)
        progress_->setPercent(total > 0 ? static_cast<float>(std::min(progress, total) * 100 / total)
                                        : 100.0f);
    setLabelText(progressLabel_, std::to_string(progress) + "/" + std::to_string(total));
}

void LayerDecorateHome::onCountdownTick() {
    setLabelText(countdown_, formatCountdownLong(std::max(State::secondsLeft(), 0)));
}

void LayerDecorateHome::onShopRequested() {
    LayerDecorateHomeShop::open(getParent());
}

// Takes the cell index that the rules use, not a position in blocks_.
engine::Node* LayerDecorateHome::blockNode(int block) const {
    for (const Block& b : blocks_)
        if (b.index == block)
            return b.sprite;
    return nullptr;
}

// Claims the touch even while busy, when it leaves tap_ untouched. Otherwise it tests a rectangle
// of the scaled cell size around each block's centre, 143 by 118.5 at scale 0.5, and passes on the
// position in blocks_, or -1 for a miss.
bool LayerDecorateHome::onTouchBegan(engine::Vec2 worldPoint) {
    if (busy_)
        return true;
    int hit = -1;
    const float s = Rules::cellScale(State::gridSize());
    for (std::size_t i = 0; i < blocks_.size(); ++i) {
        const engine::Vec2 centre = blocks_[i].sprite->convertToWorldSpace(
            {blocks_[i].sprite->getContentSize().width / 2, blocks_[i].sprite->getContentSize().height / 2});
        const float w = kCellWidth * s;
        const float h = kCellHeight * s;
        if (engine::Rect(centre.x - w / 2, centre.y - h / 2, w, h).containsPoint(worldPoint))
            hit = static_cast<int>(i);
    }
    tap_.begin(hit, State::affordableOpens().plays > 0);
    return true;
}

void LayerDecorateHome::onTouchEnded() {
    // busy_ and the tickets are tested again here, because either may have changed since the touch
    // began. A negative result means there is nothing to break.
    const int selected = tap_.end(!busy_ && State::affordableOpens().plays > 0, blocks_.size());
    if (selected >= 0)
        breakSelected(static_cast<std::size_t>(selected));
}

void LayerDecorateHome::breakSelected(std::size_t selected) {
    // A copy, because the entry is erased from blocks_ below while the block is still in use.
    const Block block = blocks_[selected];
    // The rules act before anything is drawn; if they refuse, the board stays as it was.
    const Rules::OpenOutcome outcome = Rules::openBlock(block.index);
    if (!outcome.opened)
        return;
    block.sprite->setVisible(false);
    showIf(hints_[0], false);
    playEffect("everyonebl_and_blow");
    showBreakEffect(block);
    setLabelText(tickets_, std::to_string(State::affordableOpens().plays));
    if (outcome.bonusCoins > 0)
        showBonusCoins(block, outcome.bonusCoins);
    // Erased and removed last: the effects and the coins above take their place from the sprite,
    // which may be destroyed once it leaves its parent.
    blocks_.erase(blocks_.begin() + static_cast<std::ptrdiff_t>(selected));
    block.sprite->removeFromParent();
    busy_ = true;
    afterBreak(outcome.found, outcome.bonusCoins > 0);
}

void LayerDecorateHome::showBreakEffect(const Block& block) {
    const EffectPair& pair = effects_[static_cast<std::size_t>(std::clamp(block.variant, 1, 4) - 1)];
    for (engine::SkeletonAnimation* effect : {pair.scissor, pair.cloth}) {
        if (!effect)
            continue;
        effect->setPosition(block.sprite->getPosition());
        effect->setLocalZOrder(kEffectZ);
        effect->setVisible(true);
        effect->setAnimation(0, "up", false);
    }
}

void LayerDecorateHome::showBonusCoins(const Block& block, int coins) {
    const float s = Rules::cellScale(State::gridSize());
    engine::Node* icon = RewardIcons::createItemIcon(GameItem::Coins, coins, 0, false);
    if (icon) {
        icon->setPosition(block.sprite->getPosition());
        icon->setScale(s);
        board_->addChild(icon, kEffectZ + 1);
        removeNodeAfter(icon, kBonusFlyAfter);
    }
    // Paid with the break; the flight only shows them.
    const engine::Vec2 fromWorld =
        board_->convertToWorldSpace(block.sprite->getPosition() + engine::Vec2(163 * s, 134.5f * s));
    engine::Node* parent = getParent();
    // The start point was worked out above because the block's sprite is gone when this runs. At
    // 2.2 s the icon is taken away and the flight begins, so one seems to turn into the other.
    callAfterDelay(
        this,
        [parent, fromWorld, coins] {
            playEffect("everyonebl_str_lifetime");
            if (parent)
                CoinCounter::showPaidCoinsEffect(parent, parent->convertToNodeSpace(fromWorld), kRewardTarget,
                                                 coins);
        },
        kBonusFlyAfter);
}

// Times from the break: the effects drop to the lower depth at 1.3 s and the sound plays at 1.4 s.
// With no find the board is free at 1.8 s, bonus or not; with a find it stays busy until the
// popup's chain leads to rebuild.
void LayerDecorateHome::afterBreak(bool found, bool bonusShown) {
    callAfterDelay(
        this,
        [this] {
            for (const EffectPair& pair : effects_)
                for (engine::Node* effect :
                     {static_cast<engine::Node*>(pair.scissor), static_cast<engine::Node*>(pair.cloth)})
                    if (effect)
                        effect->setLocalZOrder(kEffectZAfter);
        },
        kEffectsDown);
    callAfterDelay(
        this, [] { playEffect("everyonebl_top_video"); }, kEffectsDown + kSoundAfter);
    if (found) {
        openItemFound(kEffectsDown + kSoundAfter + (bonusShown ? kFoundAfterBonus : kFoundAfter));
        return;
    }
    callAfterDelay(
        this,
        [this] {
            // Cleared before the ticket test, so the screen is free when the shop closes. With no
            // ticket left the shop comes up in place of the second hint.
            busy_ = false;
            if (State::affordableOpens().plays <= 0) {
                engine::NotificationCenter::instance().postNotification(kShopNotification);
                return;
            }
            if (State::guideStep() == 2) {
                showHints(true);
                if (LayerGuide::instance && hints_[0])
                    LayerGuide::instance->showEventGuide(EventGuide::DecorateHomeGuide2, guideCounter(),
                                                         hints_[0]);
            }
        },
        kEffectsDown + kSoundAfter + kFoundAfter);
}

void LayerDecorateHome::openItemFound(float delay) {
    busy_ = true;
    callAfterDelay(
        this, [this] { LayerDecorateHomeItemFound::open(getParent()); }, delay);
}

// Offers one waiting reward, in the order found item, item in flight, chapter, room. It returns
// true when a popup took over. The first two keep the board busy; a chapter or room popup that
// fails to open gives false, and init goes on as usual.
bool LayerDecorateHome::resumeChain() {
    engine::Node* parent = getParent();
    const Rules::Pending waiting = Rules::pending();
    if (waiting.foundAmount > 0) {
        LayerDecorateHomeItemFound::open(parent);
        return true;
    }
    if (State::bCollectBlock()) {
        LayerDecorateHomeItemFly::open(parent);
        return true;
    }
    // The board already shows the next item: it waits only under the popups.
    busy_ = false;
    if (waiting.chapterRoom >= 0)
        return LayerDecorateHomeChapterReward::open(parent) != nullptr;
    if (waiting.roomRewardRoom >= 0)
        return LayerDecorateHomeRoomDone::open(parent, waiting.roomRewardRoom) != nullptr;
    return false;
}

// The hints are hidden, not the panel, which stays up as the target of the third guide.
void LayerDecorateHome::hideChapterPanel() {
    showHints(false);
    if (LayerGuide::instance && chapterPanel_)
        LayerGuide::instance->showEventGuide(EventGuide::DecorateHomeGuide3, guideCounter(), chapterPanel_);
}

void LayerDecorateHome::tryButtonGuide() {
    if (LayerGuide::instance && buildButton_)
        LayerGuide::instance->showEventGuide(EventGuide::DecorateHomeGuide4, guideCounter(), buildButton_);
}

// Called with the tag of the guide step that was tapped. Tag 18 goes through onTouchEnded, so the
// busy and ticket tests hold for it too; position 3 is the block on which setUpBoard put the first
// hint.
void LayerDecorateHome::continueGuide(int tag) {
    switch (tag) {
        case 18:
            // The guide's tap breaks the block it pointed at, as a touch would.
            tap_.choose(3);
            onTouchEnded();
            return;
        case 19:
            hideChapterPanel();
            return;
        case 20:
            tryButtonGuide();
            return;
        default:
            return;
    }
}

void LayerDecorateHome::onButton(engine::ui::Widget* widget, int tag) {
    if (busy_)
        return;
    engine::Node* parent = getParent();
    switch (tag) {
        case Help:
            LayerDecorateHomeHelp::open(parent);
            return;
        case Chapters:
            LayerDecorateHomeChapters::open(parent);
            return;
        case Shop:
            // Posted rather than opened here, so the button and a board out of tickets both reach
            // the shop through onShopRequested.
            engine::NotificationCenter::instance().postNotification(kShopNotification);
            return;
        case Build:
            openBuildScreen(parent, State::roomIndex());
            return;
        case MerryMoments:
            LayerDecorateHomeMerryMomentsOffer::open(parent);
            return;
        default:
            // Disabled at once so that a second press cannot start the closing again.
            widget->setEnabled(false);
            closeWith(80, 100, false);
    }
}
