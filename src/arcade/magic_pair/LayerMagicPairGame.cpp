/*
 * Runs a matching-pairs board over a level layout whose children are the tile slots. init checks
 * that layout, deal gives every slot a picture, and a touch goes from a slot's button through its
 * tile to onTileTapped, which collects two tiles and has checkPair judge them after a delay. A
 * booster fills the same firstTile_ and secondTile_ and ends in the same checkPair, but costs no
 * move. locked_ holds back taps while a pair is judged or moves are out, and checkPending_ marks a
 * pair not yet judged. Removing the last pair sets the finished flag and leads back to the start
 * screen.
 */
#include "arcade/magic_pair/LayerMagicPairGame.h"

#include <algorithm>
#include <string>

#include "app/LabelText.h"
#include "app/LayoutGeometry.h"
#include "app/NameTable.h"
#include "app/Popup.h"
#include "app/UiUtilities.h"
#include "arcade/magic_pair/LayerMagicPairStart.h"
#include "arcade/magic_pair/MagicPairPopups.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/LayoutLoader.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/ui/Text.h"
#include "play/CoinCounter.h"
#include "play/CoinWallet.h"

namespace {
constexpr int kLayoutSlot = 4334;
constexpr int kPanelSlot = 3;
constexpr int kLeftGroupSlot = 104;
constexpr int kRightGroupSlot = 106;
constexpr int kBackgroundSlot = 1874;
constexpr int kClearedSlot = 1373;
constexpr int kCoinCounterSlot = 1027;
constexpr int kMovesSlot = 4344;
constexpr int kMovesCaptionSlot = 4353;
constexpr int kBadgeSlot = 88;
constexpr int kPriceTagSlot = 526;
constexpr int kFirstLevelLayoutSlot = 4354;
constexpr int kTileTimelineSlot = 4364;
constexpr int kTileButtonSlot = 95;
// The first number is also kTileButtonSlot, so the picture is looked up through the slot's button.
constexpr int kTilePicturePath[] = {95, 98, 507, 98};
constexpr const char* kPictureSheet = "geography/debugger/magic_pair_items.plist";

// One entry per level, from level 1: level 3 gets 8 moves and level 8 gets 12.
constexpr int kMoves[] = {5, 7, 8, 8, 10, 10, 12, 12};
constexpr float kWideShift = 80;
// Wait between the second tile's turn and its check, with taps locked throughout.
constexpr float kCheckDelay = 0.65f;
// Covers the turn back down, frames 90 to 135: 45 frames last 0.75 s at 60 frames a second.
constexpr float kMismatchDelay = 0.75f;
// Equals the time ItemMagicPairTile::remove needs, 0.6333 s of waiting plus 0.8 s of jumping.
// Change them together, or the tiles are dropped before their slots have gone.
constexpr float kMatchedGone = 1.4333f;

std::string picturePath() {
    std::string path;
    for (int slot : kTilePicturePath)
        path += (path.empty() ? "" : "/") + nameFromTable(slot);
    return path;
}

// Stops a slide still running, so that two moves never pull on the same button, and starts again
// from the given point on every call. A missing button is skipped.
void slideButton(engine::Node* button, engine::Vec2 from, engine::Vec2 to) {
    if (!button)
        return;
    button->setVisible(true);
    button->setPosition(from);
    button->stopAllActions();
    button->runAction(engine::MoveTo::create(0.3f, to));
}
}  // namespace

// The button belongs to the layout and its listener holds this tile, so the listener must go
// before the tile does.
ItemMagicPairTile::~ItemMagicPairTile() {
    releaseButton();
}

void ItemMagicPairTile::bindWidget(engine::Node* slot, LayerMagicPairGame* board) {
    slot_ = slot;
    board_ = board;
    timeline_ = playLayoutTimeline(slot, nameFromTable(kTileTimelineSlot), 1, 1, false);
    if (timeline_)
        timeline_->gotoFrameAndPause(1);
    // As a child of the board, the tile can run the delayed show() that deal gives it.
    board->addChild(this);
    button_ = engine::findChild<engine::ui::Widget>(slot, nameFromTable(kTileButtonSlot));
    if (button_) {
        button_->setTouchEnabled(true);
        button_->addTouchEventListener(
            [this](engine::Ref*, engine::ui::TouchEventType type) { onTouch(type); });
    }
    sprite_ = engine::findChild<engine::Sprite>(slot, picturePath());
    faceUp = false;
    refreshDisplay();
}

// Can run twice, first from remove and then from the destructor: the second call finds button_
// null and does nothing.
void ItemMagicPairTile::releaseButton() {
    if (!button_)
        return;
    button_->setTouchEnabled(false);
    button_->addTouchEventListener(nullptr);
    button_ = nullptr;
}

// Pictures count from 0 and the frame names from 1: picture 0 shows item1.png and picture 14 shows
// item15.png. The undealt value -1, or 15 and above, leaves the sprite as it is.
void ItemMagicPairTile::refreshDisplay() {
    if (sprite_ && picture >= 0 && picture < kPictures)
        sprite_->setSpriteFrame("geography/debugger/item" + std::to_string(picture + 1) + ".png");
}

// faceUp changes at once, not when the turn ends, so the booster code reads the state a tile is
// heading for. It changes even when there is no timeline.
void ItemMagicPairTile::play(int from, int to, bool faceUpAfter) {
    if (timeline_)
        timeline_->gotoFrameAndPlay(from, to, false);
    faceUp = faceUpAfter;
}

void ItemMagicPairTile::show() {
    play(1, 31, false);
}

void ItemMagicPairTile::turnFaceUp() {
    play(31, 76, true);
}

void ItemMagicPairTile::turnFaceDown() {
    play(90, 135, false);
}

void ItemMagicPairTile::remove(int direction) {
    // Released first, so that the leaving slot cannot report another tap during its 1.4333 s on
    // screen.
    releaseButton();
    play(151, 189, false);
    const float d = static_cast<float>(direction);
    slot_->runAction(engine::Sequence::create({
        engine::DelayTime::create(0.6333f),
        engine::CallFunc::create([] { playEffect("everyonebl_end_exclusive"); }),
        engine::Spawn::create({
            engine::JumpTo::create(0.8f, {slot_->getPositionX() + 200 * d, -200}, 500, 1),
            engine::RotateBy::create(0.8f, 360 * d),
            engine::FadeTo::create(0.8f, 128),
        }),
        engine::RemoveSelf::create(),
    }));
}

// The lock is tested before the press style, so a locked board does not even show the press.
void ItemMagicPairTile::onTouch(engine::ui::TouchEventType type) {
    if (!board_ || board_->locked())
        return;
    if (applyPressStyle(button_, type))
        board_->onTileTapped(this);
}

bool LayerMagicPairGame::init() {
    engine::SpriteFrameCache::instance().addSpriteFramesWithFile(kPictureSheet);
    // A level layout that cannot make pairs gives no board, before anything is shown or paid.
    engine::Node* levelLayout = engine::LayoutLoader::instance().createNode(
        nameFromTable(kFirstLevelLayoutSlot + LayerMagicPairStart::level() - 1));
    if (!levelLayout)
        return false;
    const size_t tiles = levelLayout->getChildren().size();
    // deal makes two values per picture, so an odd count would run out: 5 slots give 4 values, and
    // the fifth draw would take a remainder by zero.
    if (tiles == 0 || tiles % 2 != 0) {
        engine::log("magic_pair", "level %d has %zu tiles: no board", LayerMagicPairStart::level(), tiles);
        return false;
    }
    if (!openLayout(kLayoutSlot, 50))
        return false;
    findWidgets();
    levelLayout->setPositionX(isWideLayout() ? kWideShift : 0);
    addChild(levelLayout, 1);
    if (!deal(levelLayout))
        return false;
    locked_ = false;
    movesLeft_ = movesForLevel();
    refreshDisplay();
    return true;
}

void LayerMagicPairGame::findWidgets() {
    panel_ = child<engine::Node>(nameFromTable(kPanelSlot));
    auto* left = engine::findChild<engine::Node>(panel_, nameFromTable(kLeftGroupSlot));
    auto* right = engine::findChild<engine::Node>(panel_, nameFromTable(kRightGroupSlot));
    if (isWideLayout()) {
        // On the wide layout the side groups move 80 apart each way, and init moves the tiles by
        // the same 80.
        if (left)
            left->setPositionX(left->getPositionX() - kWideShift);
        if (right)
            right->setPositionX(right->getPositionX() + kWideShift);
    }
    if (auto* background = engine::findChild<engine::Node>(panel_, nameFromTable(kBackgroundSlot))) {
        const engine::Size visible = engine::Director::instance().getVisibleSize();
        // Scales by the larger ratio so the background covers both sides: a visible size of 1356 x
        // 1024 gives max(1, 1.333), so 1.333.
        if (visible.width > 1356 || visible.height > 768)
            background->setScale(std::max(visible.width / 1356, visible.height / 768));
        background->setOpacity(0);
        background->runAction(engine::FadeIn::create(0.5f));
    }
    clearedOverlay_ = engine::findChild<engine::Node>(panel_, nameFromTable(kClearedSlot));
    // Parked below the view until boardCleared brings it to 0.
    if (clearedOverlay_)
        clearedOverlay_->setPositionY(-1280);
    if (auto* counter = CoinCounter::create())
        counter->bindWidget(engine::findChild<engine::Node>(left, nameFromTable(kCoinCounterSlot)), this);

    // The order must follow enum Tag, because the index is both the place in buttons_ and the tag
    // that onButton receives.
    const std::pair<engine::Node*, int> places[] = {
        {right, 12}, {left, 709}, {panel_, 4346}, {right, 4347}, {left, 122}};
    for (size_t tag = 0; tag < buttons_.size(); ++tag)
        buttons_[tag] =
            wire(engine::findChild<engine::ui::Widget>(places[tag].first, nameFromTable(places[tag].second)),
                 static_cast<int>(tag));
    // These two stay hidden until refreshDisplay finds no moves left.
    showIf(buttons_[kGiveUp], false);
    showIf(buttons_[kBuyMoves], false);
    auto* movesPanel = engine::findChild<engine::Node>(panel_, nameFromTable(kMovesSlot));
    moves_ = engine::findChild<engine::ui::Text>(movesPanel, "Text");
    setLabelTextById(engine::findChild<engine::ui::Text>(movesPanel, nameFromTable(kMovesCaptionSlot)), 500);
    setLabelTextById(engine::findChild<engine::ui::Text>(buttons_[kGiveUp], "Text"), 501);
    setLabelTextById(engine::findChild<engine::ui::Text>(buttons_[kBuyMoves], "Text"), 502);
    boosterBadge_ = engine::findChild<engine::Node>(buttons_[kBooster], nameFromTable(kBadgeSlot));
    boosterPrice_ = engine::findChild<engine::Node>(buttons_[kBooster], nameFromTable(kPriceTagSlot));
}

// Draws without replacement: each slot takes a random value from those left, so every picture
// lands on exactly two tiles. Needs an even number of slots, which init has checked.
bool LayerMagicPairGame::deal(engine::Node* levelLayout) {
    const std::vector<engine::Node*> slots(levelLayout->getChildren().begin(),
                                           levelLayout->getChildren().end());
    std::vector<int> values;
    for (size_t i = 0; i < slots.size() / 2; ++i)
        values.insert(values.end(), {static_cast<int>(i), static_cast<int>(i)});
    for (engine::Node* slot : slots) {
        ItemMagicPairTile* tile = ItemMagicPairTile::create();
        if (!tile)
            return false;
        tile->bindWidget(slot, this);
        tiles_.emplace_back(tile);
        const int r = engine::Random::next();
        // With 4 slots the values start as 0, 0, 1, 1; r = 6 gives index 2, so picture 1, and 0,
        // 0, 1 remain.
        tile->picture = values[static_cast<size_t>(r) % values.size()];
        tile->refreshDisplay();
        tile->runAction(engine::Sequence::create(
            {engine::DelayTime::create(0.5f), engine::CallFunc::create([tile] { tile->show(); })}));
        // Erases one copy only; the other stays for the partner tile.
        values.erase(std::find(values.begin(), values.end(), tile->picture));
    }
    return true;
}

int LayerMagicPairGame::boosterCount() {
    return LayerMagicPairStart::boosterCount();
}

// level() must be within 1..8, as it indexes the table unchecked.
int LayerMagicPairGame::movesForLevel() {
    return kMoves[static_cast<size_t>(LayerMagicPairStart::level() - 1)];
}

void LayerMagicPairGame::onTileTapped(ItemMagicPairTile* tile) {
    // A matched tile stays alive while it flies off but has already left tiles_, so it is refused
    // here.
    const bool onBoard =
        std::any_of(tiles_.begin(), tiles_.end(), [tile](const auto& t) { return t.get() == tile; });
    if (locked_ || !onBoard)
        return;
    playEffect("everyonebl_bes_application");
    if (!firstTile_) {
        firstTile_ = tile;
        tile->turnFaceUp();
        return;
    }
    // A second tap on the first tile is ignored; otherwise it would match itself.
    if (tile == firstTile_.get() || secondTile_)
        return;
    secondTile_ = tile;
    tile->turnFaceUp();
    // Locked until checkPair has finished with the pair, so no third tile can turn up.
    locked_ = true;
    checkPending_ = true;
    callAfterDelay(
        this, [this] { checkPair(true); }, kCheckDelay);
}

// Judges the two held tiles; consumeMove is false for a booster's pair. Both outcomes release the
// pair and refresh the count, a mismatch only after the tiles have turned back.
void LayerMagicPairGame::checkPair(bool consumeMove) {
    if (!firstTile_ || !secondTile_)
        return;
    if (consumeMove)
        movesLeft_ -= 1;
    // Local references, since the members are cleared below while the tiles are still needed for
    // the delayed removal.
    engine::RefPtr<ItemMagicPairTile> first = firstTile_;
    engine::RefPtr<ItemMagicPairTile> second = secondTile_;
    if (first->picture != second->picture) {
        first->turnFaceDown();
        second->turnFaceDown();
        callAfterDelay(
            this,
            [this] {
                // Runs before the unlock test: at 0 moves it locks the board and slides in the two
                // buttons, and the test then leaves the lock alone.
                refreshDisplay();
                firstTile_ = nullptr;
                secondTile_ = nullptr;
                checkPending_ = false;
                if (movesLeft_ > 0)
                    locked_ = false;
            },
            kMismatchDelay);
        return;
    }
    playEffect("everyonebl_see_steiner");
    const float x1 = first->slot()->getPositionX();
    const float x2 = second->slot()->getPositionX();
    // The tiles fly apart: with x 300 and 100 the first goes right to 500 and the second left to
    // -100. With equal x the first goes left.
    const bool firstRight = x1 > x2;
    first->remove(firstRight ? 1 : -1);
    second->remove(firstRight ? -1 : 1);
    // Both must leave tiles_ before refreshDisplay: if the last move clears the last pair, the
    // empty list keeps the give-up and buy buttons away.
    dropTile(first.get());
    dropTile(second.get());
    firstTile_ = nullptr;
    secondTile_ = nullptr;
    checkPending_ = false;
    refreshDisplay();
    runAction(engine::Sequence::create({
        engine::DelayTime::create(kMatchedGone),
        engine::CallFunc::create([first, second] {
            first->removeFromParentAndCleanup(true);
            second->removeFromParentAndCleanup(true);
        }),
        engine::CallFunc::create([this] { afterMatch(); }),
    }));
}

// The tile must be in tiles_, as erasing end() is undefined.
void LayerMagicPairGame::dropTile(ItemMagicPairTile* tile) {
    tiles_.erase(
        std::find_if(tiles_.begin(), tiles_.end(), [tile](const auto& t) { return t.get() == tile; }));
}

// Unlocks only now, after the pair has flown off. On an empty board boardCleared locks again
// straight away.
void LayerMagicPairGame::afterMatch() {
    if (movesLeft_ > 0)
        locked_ = false;
    if (tiles_.empty())
        boardCleared();
}

void LayerMagicPairGame::boardCleared() {
    locked_ = true;
    if (clearedOverlay_)
        clearedOverlay_->setPositionY(0);
    // Set before the 3 s wait, so the win is recorded even if the board goes away meanwhile. The
    // start screen reads this flag to complete the level.
    LayerMagicPairStart::setLevelFinished(true);
    addBeside(this, LayerMagicPairWin::kChildName, [] { return LayerMagicPairWin::create(); });
    runAction(engine::Sequence::create({
        engine::DelayTime::create(3),
        engine::CallFunc::create([this] {
            if (timeline())
                timeline()->gotoFrameAndPlay(kPopupCloseFrom, kPopupCloseTo, false);
        }),
        engine::DelayTime::create(kPopupCloseSeconds),
        engine::CallFunc::create([this] {
            // The start screen is added while the board still has its parent and z-order; the
            // board removes itself last.
            if (engine::Node* parent = getParent())
                addNamedPopup(
                    parent, nameFromTable(LayerMagicPairStart::kNameSlot),
                    [] { return LayerMagicPairStart::create(); }, getLocalZOrder());
            removeFromParentAndCleanup(true);
        }),
    }));
}

void LayerMagicPairGame::showBoosters() {
    const int boosters = boosterCount();
    if (showIf(boosterBadge_, boosters > 0))
        setLabelText(engine::findChild<engine::ui::Text>(boosterBadge_, "Text"), std::to_string(boosters));
    showIf(boosterPrice_, boosters < 1);
}

// Can be called at any time, but each call with no moves and tiles left slides the buttons in
// again from below.
void LayerMagicPairGame::refreshDisplay() {
    showBoosters();
    if (movesLeft_ <= 0) {
        movesLeft_ = 0;
        if (!tiles_.empty()) {
            locked_ = true;
            slideButton(buttons_[kGiveUp], {220, -132}, {220, 132});
            slideButton(buttons_[kBuyMoves], {641, -132}, {641, 124});
        }
    }
    setLabelText(moves_, std::to_string(movesLeft_));
}

void LayerMagicPairGame::openShop() {
    addBeside(this, LayerMagicPairShop::kChildName, [] { return LayerMagicPairShop::create(); });
}

void LayerMagicPairGame::onButton(engine::ui::Widget* button, int tag) {
    switch (tag) {
        case kLeave:
        case kGiveUp:
            playEffect(kSoundButton);
            addBeside(this, LayerMagicPairQuit::kChildName, [] { return LayerMagicPairQuit::create(); });
            return;
        case kBuyMoves:
            return buyMoves();
        case kBooster:
            return pressBooster(button);
        case kShop:
            return openShop();
        default:
            return;
    }
}

// With fewer than 5000 coins it opens the shop and takes nothing.
void LayerMagicPairGame::buyMoves() {
    if (CoinWallet::coins() < kMovesPrice)
        return openShop();
    playEffect("everyonebl_mrs_flat");
    CoinWallet::addCoins(-kMovesPrice);
    locked_ = false;
    movesLeft_ += 3;
    // Updates the count only, since moves are above zero again; the buttons are slid out below.
    refreshDisplay();
    for (auto [tag, x] : {std::pair{kGiveUp, 220.0f}, {kBuyMoves, 641.0f}})
        if (auto* slid = buttons_[tag]) {
            // Ends a slide-in still running, which would otherwise pull against the slide-out.
            slid->stopAllActions();
            slid->runAction(
                engine::Sequence::create({engine::MoveTo::create(0.3f, {x, -132}), engine::Hide::create()}));
        }
}

void LayerMagicPairGame::pressBooster(engine::ui::Widget* button) {
    // Only while no pair waits for its check, which would otherwise judge the booster's tiles.
    const bool free = !locked_ || movesLeft_ == 0;
    if (tiles_.size() < 2 || checkPending_ || !free)
        return;
    // The 2 s outlast the whole booster run, at most 0.55 + 0.5 s before its check, so a double
    // tap cannot pay twice.
    button->setEnabled(false);
    callAfterDelay(
        button, [button] { button->setEnabled(true); }, 2);
    playEffect(kSoundButton);
    // An owned booster is spent before coins; with neither, the shop opens and no tile turns.
    if (boosterCount() >= 1)
        LayerMagicPairStart::setBoosterCount(boosterCount() - 1);
    else if (CoinWallet::coins() >= kBoosterPrice)
        CoinWallet::addCoins(-kBoosterPrice);
    else
        return openShop();
    useBooster();
}

void LayerMagicPairGame::useBooster() {
    bool turnedDown = false;
    for (const auto& tile : tiles_)
        if (tile->faceUp) {
            tile->turnFaceDown();
            turnedDown = true;
        }
    // Forgets a tile the player had turned up, so checkPair judges only the booster's own pair.
    firstTile_ = nullptr;
    secondTile_ = nullptr;
    locked_ = true;
    checkPending_ = true;
    // Not refreshDisplay, which at 0 moves would slide the buttons in again.
    showBoosters();
    engine::Node* host = buttons_[kBooster] ? static_cast<engine::Node*>(buttons_[kBooster]) : this;
    host->runAction(engine::Sequence::create({
        engine::DelayTime::create(turnedDown ? 0.55f : 0.05f),
        engine::CallFunc::create([this] { pickBoosterPair(); }),
        engine::DelayTime::create(0.5f),
        engine::CallFunc::create([this] { checkPair(false); }),
    }));
}

// Passes over the face-down tiles, each taken with a chance of 30 in 100: the first taken turns up,
// then its partner when it comes.
void LayerMagicPairGame::pickBoosterPair() {
    // Ends only because every picture in tiles_ has its partner there and useBooster has turned
    // all tiles down.
    int still = 2;
    int chosen = -1;
    while (still > 0) {
        for (const auto& tile : tiles_) {
            if (still == 0)
                break;
            // Skipping face-up tiles also keeps the first chosen tile from being taken as its own
            // partner.
            if (tile->faceUp || engine::Random::next() % 100 > 29)
                continue;
            if (chosen < 0) {
                tile->turnFaceUp();
                firstTile_ = tile;
                chosen = tile->picture;
                --still;
            } else if (tile->picture == chosen) {
                secondTile_ = tile;
                tile->turnFaceUp();
                --still;
            }
        }
    }
}
