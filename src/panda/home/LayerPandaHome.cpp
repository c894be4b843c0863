/*
 * Shows the board of covered blocks and turns a touch on one into an opened block. A touch passes
 * through onTouchBegan and onTouchEnded to openBlock, where PandaHomeRules decides the result
 * first and the layer then plays the effect, the coins and the find popup. buildBoard makes the
 * blocks from the saved state. busy_ locks touches and buttons, and finding_ marks a find being
 * shown, so that the end of the opening does not release that lock. The ticket shop opens through
 * a notification that the layer both posts and observes.
 */
#include "panda/home/LayerPandaHome.h"

#include <string>

#include "app/LabelText.h"
#include "app/LayoutGeometry.h"
#include "app/LocalText.h"
#include "app/NameTable.h"
#include "app/Popup.h"
#include "app/UiUtilities.h"
#include "engine/Actions.h"
#include "engine/LayoutLoader.h"
#include "engine/NotificationCenter.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "panda/PandaScreens.h"
#include "panda/home/PandaHomeAlbum.h"
#include "panda/home/PandaHomeChapters.h"
#include "panda/home/PandaHomePanels.h"
#include "panda/home/PandaHomeShop.h"
#include "panda/home/PandaHomeState.h"
#include "play/CoinCounter.h"
#include "play/RewardIcons.h"

namespace {
using State = PandaHomeState;
namespace Rules = PandaHomeRules;

constexpr int kLayoutSlot = 2301;
constexpr int kOpenEffectSlot = 2345;
constexpr const char* kSheet = "loop/well/farmland/panda_home_phase2x.plist";
constexpr const char* kCoveredEven = "loop/well/getter/laug_missing.png";
constexpr const char* kCoveredOdd = "loop/well/getter/laug_schedule.png";
constexpr float kOpeningSeconds = 35.0f / 60;
constexpr float kFoundAfter = 1;
// The coin pop takes 0.1 + 0.6 + 0.5 = 1.2 s before its coins fly to the counter, which leaves
// that flight 1.88 s before the find popup opens.
constexpr float kFoundAfterCoins = 3.08f;
// Longer than the 0.8333 s open effect, so the effect is over before the shop opens.
constexpr float kShopAfter = 1.2f;
constexpr float kGuideAfter = 1;

enum Tag { Close = 0, Help = 1, Chapters = 2, Shop = 3, Album = 4 };

std::string itemPicture(int boardIndex) {
    return "loop/well/farmland/panda_home_item2x_" + std::to_string(boardIndex + 1) + ".png";
}

float wideShift() {
    return isWideLayout() ? 80 : 0;
}
}  // namespace

GuideStepCounter LayerPandaHome::guideCounter() {
    return {[] { return State::guideStep(); }, [](int step) { State::setGuideStep(step); }};
}

// Finds the layout's nodes, fills the labels, builds the board and then starts listening for
// touches. When the layout does not open it stops before the listener exists, which the destructor
// has to allow for.
bool LayerPandaHome::init() {
    busy_ = true;
    if (!openLayout(kLayoutSlot, 50))
        return false;
    group_ = find(root(), nameFromTable(3));
    wire(engine::findChild<engine::ui::Widget>(group_, nameFromTable(12)), Close);
    if (auto* help = wire(engine::findChild<engine::ui::Widget>(group_, nameFromTable(111)), Help))
        help->setPositionX(help->getPositionX() - wideShift());
    wire(engine::findChild<engine::ui::Widget>(group_, nameFromTable(119)), Chapters);
    wire(engine::findChild<engine::ui::Widget>(group_, nameFromTable(120)), Shop);
    auto* shop = wire(engine::findChild<engine::ui::Widget>(group_, nameFromTable(122)), Shop);
    shopIcon_ = find(shop, nameFromTable(2323));
    albumButton_ = wire(engine::findChild<engine::ui::Widget>(group_, nameFromTable(132)), Album);
    albumLabel_ = find(albumButton_, nameFromTable(133));
    tickets_ = engine::findChild<engine::ui::Text>(group_, nameFromTable(121));
    progress_ = engine::findChild<engine::ui::LoadingBar>(group_, nameFromTable(130));
    progressLabel_ = find(group_, nameFromTable(131));
    chapterPanel_ = find(group_, nameFromTable(125));
    board_ = find(group_, nameFromTable(134));
    for (int slot = 135; slot <= 138; ++slot)
        showIf(find(board_, nameFromTable(slot)), false);
    engine::Node* title = find(group_, nameFromTable(30));
    setLabelTextById(title, 640);
    showTitleByLanguage(find(group_, nameFromTable(6)), title);
    setLabelTextById(find(group_, nameFromTable(129)), 641);
    showGrandReward(group_, 0.4f, 0.32f, 20);
    for (int i = 0; i < State::kChapters; ++i)
        setLabelText(find(chapterPanel_, named(127, i + 1)), localString(257) + " " + std::to_string(i + 1));
    engine::SpriteFrameCache::instance().addSpriteFramesWithFile(kSheet);
    // The picture lies at depth 0 and the blocks at depth 1, so they hide it until they are
    // lifted.
    picture_ = engine::Sprite::createWithSpriteFrameName(itemPicture(State::boardIndex()));
    if (picture_ && board_)
        board_->addChild(picture_, 0);
    // buildBoard clears busy_, so the lock has to be set again after it.
    buildBoard();
    busy_ = true;  // the board takes no touch while it opens
    refreshDisplay();
    engine::NotificationCenter::instance().addObserver(this, kShopNotification,
                                                       [this](engine::Ref*) { openTicketShop(); });
    // The blocks are no widgets: the board hears the touches that no button above it takes.
    touches_ = engine::EventListenerTouchOneByOne::create();
    touches_->onTouchBegan = [this](engine::Touch* touch) { return onTouchBegan(touch->getLocation()); };
    touches_->onTouchEnded = [this](engine::Touch*) { onTouchEnded(); };
    engine::EventDispatcher::instance().addEventListenerWithSceneGraphPriority(touches_.get(),
                                                                               board_ ? board_ : this);
    callAfterDelay(
        this,
        [this] {
            // A find reported by buildBoard waits 1 s for its popup, while this runs after 35 / 60
            // = 0.583 s; clearing the lock outright would let a block be opened in between.
            busy_ = finding_;
            // blocks_[1] is the second block still covered, not cell 1 of the grid, and the size
            // check allows for a board with fewer.
            if (State::guideStep() == 1 && blocks_.size() > 1)
                showPandaGuide(EventGuide::PandaHomeGuide1, guideCounter(), blocks_[1].sprite);
            wobbleShopIcon();
        },
        kOpeningSeconds);
    return true;
}

LayerPandaHome::~LayerPandaHome() {
    // Both callbacks hold this and would be called on a destroyed layer if they stayed registered.
    engine::NotificationCenter::instance().removeAllObservers(this);
    if (touches_)
        engine::EventDispatcher::instance().removeEventListener(touches_.get());
}

void LayerPandaHome::wobbleShopIcon() {
    if (!shopIcon_)
        return;
    // One round is 8 s of slow swelling, then about 0.67 s of rocking that ends at 0 degrees, so
    // the rounds join without a jump. It runs until onButton stops it on closing.
    shopIcon_->runAction(engine::RepeatForever::create(engine::Sequence::create(
        {engine::ScaleTo::create(2, 1.04f), engine::ScaleTo::create(2, 1), engine::ScaleTo::create(2, 1.04f),
         engine::ScaleTo::create(2, 1), engine::RotateTo::create(0.1333f, -8),
         engine::RotateTo::create(0.2f, 6), engine::RotateTo::create(0.1667f, -4),
         engine::RotateTo::create(0.1f, 2), engine::RotateTo::create(0.0667f, 0)})));
}

// Starts over from the saved state, dropping the old sprites first. It releases both locks at the
// start and may take them again through showFind at the end.
void LayerPandaHome::buildBoard() {
    busy_ = false;
    finding_ = false;
    // A chosen block is a position in blocks_, which is about to be emptied.
    tap_.choose(-1);
    for (BlockData& block : blocks_)
        block.sprite->removeFromParent();
    blocks_.clear();
    if (!board_)
        return;
    const int n = State::gridSize();
    const float s = State::cellScale();
    if (picture_) {
        picture_->setSpriteFrame(itemPicture(State::boardIndex()));
        picture_->setPosition(Rules::placeItemPicture(picture_->getContentSize()));
    }
    // Only the covered blocks are made: a lifted one has nothing left to show.
    for (int row = 0; row < n; ++row) {
        for (int column = 0; column < n; ++column) {
            const int index = row * n + column;
            if (!State::isBlockCovered(index))
                continue;
            // The chessboard pattern also sets the kind, which later picks the matching part in
            // showOpenEffect: row 2, column 3 sums to 5, odd, so kind 4.
            const bool even = (row + column) % 2 == 0;
            engine::Sprite* sprite =
                engine::Sprite::createWithSpriteFrameName(even ? kCoveredEven : kCoveredOdd);
            if (!sprite)
                continue;
            sprite->setPosition({State::cellX(column), State::cellY(row)});
            sprite->setScale(s);
            board_->addChild(sprite, 1);
            blocks_.push_back({sprite, index, row, column, even ? 3 : 4});
        }
    }
    showChapter();
    // A find can already be due when the board is built, with no touch to start it.
    if (const std::optional<Rules::FindOutcome> find = Rules::findAtBuild())
        showFind(*find, kFoundAfter);
}

void LayerPandaHome::showChapter() {
    const int chapter = State::chapterIndex();
    // The reward icons are rebuilt only when the chapter differs from the one last shown; adding
    // them again without emptying the holders would pile them up.
    const bool changed = chapter != shownChapter_;
    for (int i = 0; i < State::kChapters; ++i) {
        engine::Node* holder = find(chapterPanel_, named(128, i + 1));
        if (changed && holder)
            holder->removeAllChildren();
        engine::Node* picture = showIf(find(chapterPanel_, named(126, i + 1)), false);
        engine::Node* label = showIf(find(chapterPanel_, named(127, i + 1)), false);
        if (i == chapter)
            showTitleByLanguage(picture, label);
        if (changed)
            addIcon(holder,
                    State::chapterRewardItems[static_cast<std::size_t>(chapter)][static_cast<std::size_t>(i)],
                    18, false, 0.42f);
    }
    shownChapter_ = chapter;
}

// The label shows how many blocks the tickets can open, not the number of tickets.
void LayerPandaHome::refreshTicketCount() {
    setLabelText(tickets_, std::to_string(State::playsAffordable().plays));
}

void LayerPandaHome::refreshDisplay() {
    refreshTicketCount();
    setLabelText(albumLabel_,
                 std::to_string(State::boardIndex()) + "/" + std::to_string(State::totalBoards()));
    const int done = State::boardsDoneInChapter();
    const int boards = State::boardsInChapter();
    // Whole-number division rounds down: 3 of 8 boards give 300 / 8 = 37. The number of boards
    // must not be 0.
    if (progress_)
        progress_->setPercent(static_cast<float>(done * 100 / boards));
    setLabelText(progressLabel_, std::to_string(done) + "/" + std::to_string(boards));
}

// The argument is a cell number of the grid, not a position in blocks_. A lifted block is no
// longer listed and gives null.
engine::Node* LayerPandaHome::blockNode(int block) const {
    for (const BlockData& data : blocks_)
        if (data.index == block)
            return data.sprite;
    return nullptr;
}

engine::Vec2 LayerPandaHome::blockOrigin(const BlockData& block) const {
    return block.sprite->convertToWorldSpace({0, 0});
}

bool LayerPandaHome::onTouchBegan(engine::Vec2 worldPoint) {
    // A touch while locked is still taken but starts no tap.
    if (busy_)
        return true;
    int hit = -1;
    const float s = State::cellScale();
    for (std::size_t i = 0; i < blocks_.size() && hit < 0; ++i) {
        const engine::Size size = blocks_[i].sprite->getContentSize();
        const engine::Vec2 origin = blockOrigin(blocks_[i]);
        // getContentSize is the unscaled size, so it is multiplied by the cell scale: 100 at 0.5
        // covers 50. This fits the world position only while the parents add no scale of their
        // own.
        if (engine::Rect(origin.x, origin.y, size.width * s, size.height * s).containsPoint(worldPoint))
            hit = static_cast<int>(i);
    }
    tap_.begin(hit, State::playsAffordable().plays > 0);
    return true;
}

void LayerPandaHome::onTouchEnded() {
    // The lock and the tickets are asked again because they may have changed since the touch
    // began.
    const int selected = tap_.end(!busy_ && State::playsAffordable().plays > 0, blocks_.size());
    if (selected >= 0)
        openBlock(static_cast<std::size_t>(selected));
}

// The rules settle the opening before anything is shown, so the effects do not decide the result.
// It then ends in one of three ways: a find, no plays left, or a call for the next guide step.
void LayerPandaHome::openBlock(std::size_t selected) {
    // This is a copy because the entry is erased from blocks_ below while its sprite is still
    // needed.
    const BlockData block = blocks_[selected];
    const Rules::OpenOutcome outcome = Rules::openBlock(block.index);
    if (!outcome.opened)
        return;
    refreshTicketCount();
    showOpenEffect(block);
    const float s = State::cellScale();
    const engine::Size size = block.sprite->getContentSize();
    const engine::Vec2 centre = blockOrigin(block) + engine::Vec2(size.width * s / 2, size.height * s / 2);
    if (outcome.coins > 0)
        showCoinPop(centre, outcome.coins);
    blocks_.erase(blocks_.begin() + static_cast<std::ptrdiff_t>(selected));
    block.sprite->removeFromParent();
    // The find is handled before the ticket check, so a find made with the last ticket is shown
    // without the shop opening over it.
    if (outcome.found) {
        showFind(outcome.find, outcome.coins > 0 ? kFoundAfterCoins : kFoundAfter);
        return;
    }
    if (State::playsAffordable().plays <= 0) {
        busy_ = true;
        callAfterDelay(
            this,
            [this] {
                busy_ = false;
                engine::NotificationCenter::instance().postNotification(kShopNotification);
            },
            kShopAfter);
        return;
    }
    callAfterDelay(
        this, [this] { showPandaGuide(EventGuide::PandaHomeGuide2, guideCounter(), albumButton_); },
        kGuideAfter);
}

void LayerPandaHome::showOpenEffect(const BlockData& block) {
    playEffect("everyonebl_gra_roof");
    const std::string file = nameFromTable(kOpenEffectSlot);
    engine::Node* effect = engine::LayoutLoader::instance().createNode(file);
    if (!effect)
        return;
    effect->setPosition(block.sprite->getPosition());
    effect->setScale(State::cellScale());
    board_->addChild(effect, 1);
    playLayoutTimeline(effect, file, 0, 50, false);
    showIf(find(effect, nameFromTable(2347)), block.kind == 3);
    showIf(find(effect, nameFromTable(2348)), block.kind == 4);
    // 50 frames at 60 a second last 0.8333 s, so the node goes as its timeline ends.
    removeNodeAfter(effect, 0.8333f);
}

void LayerPandaHome::showCoinPop(engine::Vec2 worldCentre, int coins) {
    engine::Node* pop = RewardIcons::createRewardNode(GameItem::Coins, coins, 15, true, false, 1.0f);
    if (!pop)
        return;
    const float x = isWideLayout() ? 720 : 640;
    pop->setVisible(false);
    pop->setScale(0.1f);
    pop->setPosition(convertToNodeSpace(worldCentre));
    addChild(pop, 2);
    // The flight is drawn on the parent, which is looked up now so that the callback need not hold
    // this layer.
    engine::Node* parent = getParent();
    // The coins were paid with the open; the flight only shows them.
    auto* fly = engine::CallFunc::create([parent, x, coins] {
        playEffect("everyonebl_str_lifetime");
        if (parent)
            CoinCounter::showPaidCoinsEffect(parent, {x, 330}, {65, 600}, coins);
    });
    pop->runAction(
        engine::Sequence::create({engine::DelayTime::create(0.1f), engine::Show::create(),
                                  engine::Spawn::create({engine::JumpTo::create(0.6f, {x, 340}, 150, 1),
                                                         engine::ScaleTo::create(0.6f, 1)}),
                                  engine::DelayTime::create(0.5f), fly, engine::RemoveSelf::create()}));
}

// Locks at once although the popup comes only after the delay, so no further block can be opened
// in between. finding_ stays set until buildBoard runs again.
void LayerPandaHome::showFind(const Rules::FindOutcome& find, float delay) {
    busy_ = true;
    finding_ = true;
    callAfterDelay(
        this,
        [this, find] {
            addNamedPopup(this, nameFromTable(LayerPandaHomeItemFound::kNameSlot),
                          [find] { return LayerPandaHomeItemFound::create(find); });
        },
        delay);
}

// Sends a copy of the picture across the screen and then opens the album with the find. Without a
// picture or a group to fly in, the album opens at once, so the find still reaches it.
void LayerPandaHome::flyItemToAlbum(const Rules::FindOutcome& find) {
    engine::Node* parent = getParent();
    const auto openAlbum = [parent, find] {
        addNamedPopup(parent, nameFromTable(LayerPandaHomeAlbum::kNameSlot),
                      [find] { return LayerPandaHomeAlbum::create(find); });
    };
    engine::Sprite* copy =
        picture_ ? engine::Sprite::createWithSpriteFrameName(picture_->getSpriteFrameName()) : nullptr;
    if (!copy || !group_) {
        openAlbum();
        return;
    }
    const engine::Size size = picture_->getContentSize();
    // 0.45 is half of the copy's 0.9 scale: a picture 200 wide moves the start by 90, half the
    // width of the shrunken copy.
    const engine::Vec2 from =
        group_->convertToNodeSpace(board_->convertToWorldSpace(picture_->getPosition())) +
        engine::Vec2(size.width * 0.45f, size.height * 0.45f);
    const engine::Vec2 to(isWideLayout() ? 1080 : 1000, 282);
    // The speed is a constant 460 units a second, so 920 units take 2 s.
    const float seconds = from.distance(to) / 460;
    copy->setPosition(from);
    copy->setScale(0.9f);
    group_->addChild(copy, 1);
    // On landing the copy is hidden, not removed, because the sequence that still has to open the
    // album runs on it.
    copy->runAction(
        engine::Sequence::create({engine::Spawn::create({engine::JumpTo::create(seconds, to, 120, 1),
                                                         engine::ScaleTo::create(seconds, 0.35f)}),
                                  engine::Hide::create(), engine::DelayTime::create(0.5f),
                                  engine::CallFunc::create(openAlbum), engine::RemoveSelf::create()}));
}

void LayerPandaHome::showCollectGuide() {
    showPandaGuide(EventGuide::PandaHomeGuide3, guideCounter(), chapterPanel_);
}

void LayerPandaHome::continueGuide(int) {
    showCollectGuide();
}

void LayerPandaHome::openTicketShop() {
    openPandaHomeTicketShop(getParent());
}

void LayerPandaHome::onButton(engine::ui::Widget* widget, int tag) {
    if (busy_)
        return;
    engine::Node* parent = getParent();
    switch (tag) {
        case Help:
            playEffect(kSoundButton);
            openPandaHomeHelp(parent);
            return;
        case Chapters:
            addNamedPopup(parent, nameFromTable(LayerPandaHomeChapters::kNameSlot),
                          [] { return LayerPandaHomeChapters::create(false); });
            return;
        case Shop:
            engine::NotificationCenter::instance().postNotification(kShopNotification);
            return;
        case Album:
            addNamedPopup(parent, nameFromTable(LayerPandaHomeAlbum::kNameSlot),
                          [] { return LayerPandaHomeAlbum::create(std::nullopt); });
            return;
        default:
            // Close has no case of its own and ends here; disabling the widget keeps a second tap
            // from closing the layer twice.
            widget->setEnabled(false);
            if (shopIcon_)
                shopIcon_->stopAllActions();
            closeWith(70, 100, false, 0.5f);
    }
}
