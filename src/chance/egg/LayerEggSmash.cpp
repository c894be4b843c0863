/*
 * Shows the egg board and runs it from a tap to the reveal, drawing from view_, a copy of the
 * saved state. State::smash grants the reward and may already move on to the next board, while
 * view_ stays behind until onRewardCollected or showNextBoard brings it up to date, so the board
 * changes only after the reward has been shown. The way through is paySmash, a touch, smash,
 * showSmash and the reward popup; selected_ and lastCode_ carry the egg and the code across it.
 * busy_ shuts out buttons and touches while an animation or the reward popup is running.
 */
#include "chance/egg/LayerEggSmash.h"

#include <algorithm>
#include <string>

#include "app/FramedPopup.h"
#include "app/GameClock.h"
#include "app/LabelText.h"
#include "app/LayoutGeometry.h"
#include "app/LocalText.h"
#include "app/NameTable.h"
#include "app/Popup.h"
#include "app/UiUtilities.h"
#include "chance/ChanceScreens.h"
#include "chance/egg/EggSmashPopups.h"
#include "chance/egg/LayerEggSmashSale.h"
#include "engine/Actions.h"
#include "engine/SpriteFrameCache.h"
#include "engine/ui/Text.h"
#include "play/RewardIcons.h"

using namespace chance;

namespace {
using State = EggSmashState;

constexpr int kLayoutSlot = 2534;
constexpr int kBackdropSlot = 1;
constexpr int kGroupSlot = 3;
constexpr int kPrizeAreaSlot = 103;
constexpr int kCounterAreaSlot = 104;
constexpr int kEggAreaSlot = 105;
constexpr int kButtonAreaSlot = 208;
constexpr int kTopBarSlot = 2540;
constexpr int kCloseSlot = 12;
constexpr int kHelpSlot = 111;
constexpr int kCoinCounterSlot = 1027;
constexpr int kHammerButtonSlot = 2571;
constexpr int kHammerLabelSlot = 2572;
constexpr int kProgressSlot = 112;
constexpr int kTitlePictureSlot = 6;
constexpr int kTitleLabelSlot = 30;
constexpr int kBoardTitleSlot = 965;
constexpr int kCountdownSlot = 7;
constexpr int kMilestoneSlot = 2550;
constexpr int kCellSlot = 117;
constexpr int kCellHolderSlot = 2552;
constexpr int kCellMarkerSlot = 2553;
constexpr int kCellMarkerTimeline = 2554;
constexpr int kIconImageSlot = 650;
constexpr int kIconExtraSlot = 2556;
constexpr int kEggSlot = 2557;
constexpr int kBodySlot = 2558;
constexpr int kShellSlot = 2559;
constexpr int kGlowSlot = 2560;
constexpr int kMarkSlot = 2561;
constexpr int kBodyTimeline = 2562;
constexpr int kShellTimeline = 2563;
constexpr int kGlowTimeline = 2564;
constexpr int kRewardHolderSlot = 326;
constexpr int kHammerSlot = 2567;
constexpr int kHammerTimeline = 2568;
constexpr int kShopButtonSlot = 122;
// The same number as kHammerButtonSlot: the two buttons differ by their parent, so each must be
// looked up under its own area.
constexpr int kSmashButtonSlot = 2571;
constexpr int kSmashLabelSlot = 2574;
constexpr int kSmashEffectSlot = 2580;

constexpr int kTitleId = 674;
constexpr int kBoardWordId = 38;
constexpr int kMilestoneBeforeId = 675;
constexpr int kMilestoneAfterId = 676;
constexpr int kSmashId = 677;

constexpr int kCloseTag = 0;
constexpr int kHelpTag = 1;
constexpr int kShopTag = 2;
constexpr int kSmashTag = 3;
constexpr int kIconTag = 102;

constexpr const char* kEggSheet = "loop/puntuation/nylon/comp_eggs.plist";
constexpr const char* kEggRowOne = "loop/puntuation/nylon/comp_unhealthy.png";
constexpr const char* kMarkRowOne = "loop/puntuation/nylon/comp_cost.png";
constexpr const char* kEggRowZero = "loop/puntuation/nylon/comp_northeast.png";
constexpr const char* kMarkRowZero = "loop/puntuation/nylon/comp_equivalent.png";

constexpr float kWideShift = 80;
constexpr float kCounterWideShift = -60;
constexpr unsigned char kDimAlpha = 150;
constexpr float kHitScale = 1.125f;
constexpr float kHammerLift = 50;
// The glow run 0..50 that paySmash starts takes 50 / 60 = 0.8333 s at 60 frames a second; change
// the two together.
constexpr float kArmingSeconds = 0.8333f;
constexpr float kOpenDelay = 0.05f;
constexpr float kOpenedAfter = 0.6667f;
constexpr float kNextBoardGuideAfter = 1.0f / 3;
constexpr float kCloseSeconds = 0.5f;
// 28 / 60, the length of the marker run 0..28 at the same rate, so the cell turns grey as its
// marker comes to rest.
constexpr float kCellColourAfter = 0.4667f;
constexpr unsigned char kCollectedText = 200;
constexpr unsigned char kCollectedIcon = 100;

engine::Color3B grey(unsigned char v) {
    return {v, v, v};
}

void tint(engine::Node* node, unsigned char v) {
    if (node)
        node->setColor(grey(v));
}

bool isBoxReward(int item) {
    return item == State::kTwoBoxes || item == State::kLastRewardBoxes;
}
}  // namespace

bool LayerEggSmash::init() {
    if (!engine::Layer::init())
        return false;
    // The egg and mark pictures are set by frame name in setEggImages, so their sheet has to be
    // loaded before the board is built.
    engine::SpriteFrameCache::instance().addSpriteFramesWithFile(kEggSheet);
    const PopupLayout layout = openPopupLayout(this, nameFromTable(kLayoutSlot), 0);
    if (!layout.root)
        return false;
    root_ = layout.root;
    timeline_ = layout.timeline;
    buildLayout();
    rebuildBoard();
    schedule(
        [this](float) { setLabelText(countdown_, formatCountdownLong(std::max(State::secondsLeft(), 0))); },
        "countdown");
    // Buttons and touches are ignored until the opening has run, 0.05 + 0.6667 s later.
    busy_ = true;
    runAction(
        engine::Sequence::create({engine::DelayTime::create(kOpenDelay), engine::CallFunc::create([this] {
                                      playFrames(timeline_.get(), 0, 36);
                                      refreshDisplay();
                                  }),
                                  engine::DelayTime::create(kOpenedAfter), engine::CallFunc::create([this] {
                                      // refreshDisplay has started the bodies on frames 0..15, so
                                      // the idle loop for a set paid on an earlier visit waits
                                      // until that has had time to play.
                                      if (State::isArmed())
                                          loopWholeEggs();
                                      busy_ = false;
                                      // A true result means the guide layer exists, so it can be
                                      // used without a test. The tag set on it is the one
                                      // continueGuide answers by pointing at the smash button.
                                      if (offerGuide(EventGuide::EggSmashGuide1, progress_))
                                          LayerGuide::instance->tapArea()->setTag(kGuideSmashTag);
                                  })}));
    return true;
}

LayerEggSmash::~LayerEggSmash() {
    // The listener's callbacks hold this, so the dispatcher must not be able to call them once the
    // layer is gone.
    if (listener_)
        engine::EventDispatcher::instance().removeEventListener(listener_.get());
}

void LayerEggSmash::buildLayout() {
    auto* dimArea = slotChild<engine::ui::Widget>(root_, {kBackdropSlot});
    if (dimArea) {
        auto* dim = engine::LayerColor::create({0, 0, 0}, kDimAlpha, dimArea->getContentSize());
        dimArea->addChild(dim);
        // Taps beside the board stop here rather than reach the home scene.
        dimArea->setTouchEnabled(true);
        listenToEggs(dim);
    }
    engine::Node* group = slotChild(root_, {kGroupSlot});
    engine::Node* topBar = slotChild(root_, {kTopBarSlot});
    if (topBar && isWideLayout())
        topBar->setPositionX(topBar->getPositionX() + kWideShift);
    const auto onButton = [this](int tag) { this->onButton(tag); };
    closeButton_ = wirePressButton(slotChild<engine::ui::Widget>(topBar, {kCloseSlot}), kCloseTag, onButton);
    wirePressButton(slotChild<engine::ui::Widget>(topBar, {kHelpSlot}), kHelpTag, onButton);

    engine::Node* counters = slotChild(group, {kCounterAreaSlot});
    if (counters && isWideLayout())
        counters->setPositionX(counters->getPositionX() + kCounterWideShift);
    bindCoinCounter(this, slotChild(counters, {kCoinCounterSlot}));
    auto* hammerButton =
        wirePressButton(slotChild<engine::ui::Widget>(counters, {kHammerButtonSlot}), kShopTag, onButton);
    hammerLabel_ = slotChild<engine::ui::Text>(hammerButton, {kHammerLabelSlot});

    buildProgress(slotChild(group, {kPrizeAreaSlot, kProgressSlot}));
    buildEggs(slotChild(group, {kEggAreaSlot}));

    engine::Node* buttons = slotChild(group, {kButtonAreaSlot});
    auto* shop =
        wirePressButton(slotChild<engine::ui::Widget>(buttons, {kShopButtonSlot}), kShopTag, onButton);
    if (shop && isWideLayout())
        shop->setPositionX(shop->getPositionX() + kWideShift);
    smashButton_ =
        wirePressButton(slotChild<engine::ui::Widget>(buttons, {kSmashButtonSlot}), kSmashTag, onButton);
    setLabelTextById(slotChild(smashButton_, {kSmashLabelSlot}), kSmashId);
}

void LayerEggSmash::buildProgress(engine::Node* panel) {
    progress_ = panel;
    engine::Node* label = slotChild(panel, {kTitleLabelSlot});
    setLabelTextById(label, kTitleId);
    showTitleByLanguage(slotChild(panel, {kTitlePictureSlot}), label);
    countdown_ = engine::findChild<engine::ui::Text>(panel, "time/" + nameFromTable(kCountdownSlot));
    // The layout counts its cells from 1, the arrays from 0. Entry k also stands for reward code
    // k, because buildCellIcons and onRewardCollected use the code as the cell index.
    for (int k = 0; k < State::kCells; ++k) {
        engine::Node* cell = engine::findChild<engine::Node>(panel, numberedName(kCellSlot, k + 1));
        Cell& c = cells_[static_cast<std::size_t>(k)];
        c.holder = slotChild(cell, {kCellHolderSlot});
        c.marker = slotChild(cell, {kCellMarkerSlot});
        c.markerTimeline = standTimeline(c.marker, kCellMarkerTimeline, 0);
    }
}

void LayerEggSmash::buildEggs(engine::Node* area) {
    for (int k = 0; k < State::kEggs; ++k) {
        Egg& e = eggs_[static_cast<std::size_t>(k)];
        e.root = engine::findChild<engine::Node>(area, numberedName(kEggSlot, k + 1));
        e.body = slotChild(e.root, {kBodySlot});
        e.shell = slotChild(e.root, {kShellSlot});
        e.glow = slotChild(e.root, {kGlowSlot});
        showIf(e.glow, false);
        e.bodyTimeline = standTimeline(e.body, kBodyTimeline, 0);
        e.shellTimeline = standTimeline(e.shell, kShellTimeline, 0);
        e.glowTimeline = standTimeline(e.glow, kGlowTimeline, 0);
        e.sprite = engine::findChild<engine::Sprite>(e.body, "egg");
        e.bodyMark = slotChild<engine::Sprite>(e.body, {kMarkSlot});
        e.shellMark = slotChild<engine::Sprite>(e.shell, {kMarkSlot});
        e.rewardHolder = slotChild(e.body, {kRewardHolderSlot});
    }
    hammer_ = slotChild(area, {kHammerSlot});
    hammerTimeline_ = standTimeline(hammer_, kHammerTimeline, 0);
}

void LayerEggSmash::listenToEggs(engine::Node* dim) {
    listener_ = engine::EventListenerTouchOneByOne::create();
    listener_->setSwallowTouches(true);
    listener_->onTouchBegan = [this](engine::Touch* touch) { return onTouchBegan(touch->getLocation()); };
    listener_->onTouchEnded = [this](engine::Touch*) { onTouchEnded(); };
    engine::EventDispatcher::instance().addEventListenerWithSceneGraphPriority(listener_.get(), dim);
}

engine::Node* LayerEggSmash::eggRoot(int egg) const {
    return egg >= 0 && egg < State::kEggs ? eggs_[static_cast<std::size_t>(egg)].root : nullptr;
}

engine::Sprite* LayerEggSmash::eggSprite(int egg) const {
    return egg >= 0 && egg < State::kEggs ? eggs_[static_cast<std::size_t>(egg)].sprite : nullptr;
}

GuideStepCounter LayerEggSmash::guideCounter() {
    return {[] { return State::guideStep(); }, [](int step) { State::setGuideStep(step); }};
}

// Gives false, with nothing shown, when there is no guide layer or the target node is null;
// otherwise the answer is the guide layer's own.
bool LayerEggSmash::offerGuide(EventGuide guide, engine::Node* target) {
    return LayerGuide::instance && target &&
           LayerGuide::instance->showEventGuide(guide, guideCounter(), target);
}

// The board -----------------------------------------------------------------------------------------

void LayerEggSmash::rebuildBoard() {
    // Has to come first, as a new board has no reveal order yet. A board already laid out keeps
    // its order, so reopening the screen can't draw it again.
    State::layOutBoard();
    view_.board = State::boardNumber();
    view_.row = State::rewardRow();
    // One loop copies eggs and cells because kEggs and kCells are both 10; should they ever
    // differ, it must be split.
    for (int k = 0; k < State::kEggs; ++k) {
        view_.broken[static_cast<std::size_t>(k)] = State::isEggBroken(k);
        view_.collected[static_cast<std::size_t>(k)] = State::isCellCollected(k);
    }
    // The milestone is the next multiple of 5, the current board included: board 3 has index 2, so
    // 2 - 2 + 5 = 5; board 5 still gives 5, and board 6 gives 5 - 0 + 5 = 10.
    const int index = view_.board - 1;
    setLabelText(slotChild(progress_, {kBoardTitleSlot}),
                 localString(kBoardWordId) + " " + std::to_string(view_.board));
    setLabelTextWrapped(slotChild(progress_, {kMilestoneSlot}),
                        localString(kMilestoneBeforeId) + " " + std::to_string(index - index % 5 + 5) + " " +
                            localString(kMilestoneAfterId),
                        3);
    // Icons and egg pictures depend on the row alone, so they are kept while it stays the same.
    // colourCells reads iconRow_ and must follow.
    if (iconRow_ != view_.row)
        buildCellIcons();
    colourCells();
    updateTicketLabel();
}

void LayerEggSmash::buildCellIcons() {
    iconRow_ = view_.row;
    for (int k = 0; k < State::kCells; ++k) {
        const Cell& c = cells_[static_cast<std::size_t>(k)];
        if (!c.holder)
            continue;
        c.holder->removeChildByTag(kIconTag);
        const State::Reward& reward =
            State::rewardItems[static_cast<std::size_t>(iconRow_)][static_cast<std::size_t>(k)];
        engine::Node* icon =
            RewardIcons::createItemIcon(static_cast<GameItem>(reward.item), reward.count, 15, false);
        if (!icon)
            continue;
        icon->setScale(0.4f);
        c.holder->addChild(icon, 0, kIconTag);
        if (engine::Node* text = icon->getChildByName("Text"))
            text->setScale(1.25f);
    }
    setEggImages();
}

// Puts each cell straight into its final look, without animation: frame 28 is where the marker run
// of onRewardCollected ends.
void LayerEggSmash::colourCells() {
    for (int k = 0; k < State::kCells; ++k) {
        const Cell& c = cells_[static_cast<std::size_t>(k)];
        const int item =
            State::rewardItems[static_cast<std::size_t>(iconRow_)][static_cast<std::size_t>(k)].item;
        showIf(c.marker, isBoxReward(item));
        const bool collected = view_.collected[static_cast<std::size_t>(k)];
        standAt(c.markerTimeline, collected ? 28 : 0);
        colourCell(k, collected);
    }
}

void LayerEggSmash::colourCell(int cell, bool collected) {
    const Cell& c = cells_[static_cast<std::size_t>(cell)];
    // A cell without an icon is skipped. The value 255 gives the full colours back, so icons kept
    // from the board before lose their grey here.
    engine::Node* icon = c.holder ? c.holder->getChildByTag(kIconTag) : nullptr;
    if (!icon)
        return;
    tint(icon->getChildByName("Text"), collected ? kCollectedText : 255);
    tint(icon->getChildByName(nameFromTable(kIconImageSlot)), collected ? kCollectedIcon : 255);
    tint(icon->getChildByName(nameFromTable(kIconExtraSlot)), collected ? kCollectedIcon : 255);
}

void LayerEggSmash::setEggImages() {
    const bool rowOne = iconRow_ == 1;
    for (const Egg& e : eggs_) {
        if (e.sprite)
            e.sprite->setSpriteFrame(rowOne ? kEggRowOne : kEggRowZero);
        for (engine::Sprite* mark : {e.bodyMark, e.shellMark})
            if (mark)
                mark->setSpriteFrame(rowOne ? kMarkRowOne : kMarkRowZero);
    }
}

// Poses the eggs from view_, not from the state. Broken eggs show their shell; whole ones show
// their body, with the glow at frame 50 when a smash is paid, which is the end of the run paySmash
// plays, and at 0 otherwise. The smash button is there only while nothing is paid.
void LayerEggSmash::refreshDisplay() {
    const bool armed = State::isArmed();
    for (int k = 0; k < State::kEggs; ++k) {
        const Egg& e = eggs_[static_cast<std::size_t>(k)];
        playFrames(e.bodyTimeline, 0, 15);
        playFrames(e.shellTimeline, 0, 15);
        const bool broken = view_.broken[static_cast<std::size_t>(k)];
        showIf(e.body, !broken);
        showIf(e.glow, !broken);
        showIf(e.shell, broken);
        if (!broken)
            standAt(e.glowTimeline, armed ? 50 : 0);
    }
    showIf(smashButton_, !armed);
    updateTicketLabel();
}

// Frame 40, where the loop starts, is also the pose in which showSmash and onRewardCollected stand
// an egg to end the loop.
void LayerEggSmash::loopWholeEggs() {
    for (int k = 0; k < State::kEggs; ++k)
        if (!view_.broken[static_cast<std::size_t>(k)])
            playFrames(eggs_[static_cast<std::size_t>(k)].bodyTimeline, 40, 125, true);
}

void LayerEggSmash::updateTicketLabel() {
    setLabelText(hammerLabel_, std::to_string(State::tickets()));
}

// Buttons ---------------------------------------------------------------------------------------------

void LayerEggSmash::onButton(int tag) {
    // Covers closing too: the delayed steps of a smash use this layer and its nodes, so the board
    // can't be closed under them.
    if (busy_)
        return;
    switch (tag) {
        case kCloseTag:
            close();
            return;
        case kHelpTag:
            playEffect(kSoundButton);
            openEggSmashHelp(getParent());
            return;
        case kShopTag:
            openEggSmashSale(getParent());
            return;
        case kSmashTag:
            paySmash();
            return;
        default:
            return;
    }
}

void LayerEggSmash::close() {
    // Stays set while the layer goes out, so no second close and no smash can start.
    busy_ = true;
    playEffect(kSoundPopupClose);
    enable(closeButton_, false);
    for (const Egg& e : eggs_) {
        playFrames(e.bodyTimeline, 300, 327);
        playFrames(e.shellTimeline, 60, 87);
        showIf(e.glow, false);
    }
    playFrames(timeline_.get(), 90, 117);
    removeNodeAfter(this, kCloseSeconds);
}

void LayerEggSmash::paySmash() {
    // Paid and armed in the one step: leaving now keeps the set for the next opening.
    if (!State::paySmash()) {
        // A refusal has two causes. With a set already paid there is nothing to do; otherwise the
        // hammers fall short and the shop opens.
        if (!State::isArmed())
            openEggSmashSale(getParent());
        return;
    }
    playEffect("everyonebl_ove_ruler");
    updateTicketLabel();
    showIf(smashButton_, false);
    for (int k = 0; k < State::kEggs; ++k)
        if (!view_.broken[static_cast<std::size_t>(k)])
            playFrames(eggs_[static_cast<std::size_t>(k)].glowTimeline, 0, 50);
    // Touches stay shut until the glow has run its course; then the whole eggs start to move, and
    // the guide can point at its egg.
    busy_ = true;
    callAfterDelay(
        smashButton_ ? static_cast<engine::Node*>(smashButton_) : this,
        [this] {
            loopWholeEggs();
            busy_ = false;
            offerGuide(EventGuide::EggSmashGuide3, eggSprite(kGuideEgg));
        },
        kArmingSeconds);
}

// Touches ---------------------------------------------------------------------------------------------

bool LayerEggSmash::onTouchBegan(engine::Vec2 world) {
    if (busy_ || !State::isArmed())
        return false;
    // -1 stands for a miss. The touch is still claimed then, and onTouchEnded does nothing with
    // it.
    selected_ = -1;
    for (int k = 0; k < State::kEggs; ++k)
        if (!view_.broken[static_cast<std::size_t>(k)] && hitsEgg(k, world)) {
            selected_ = k;
            break;
        }
    return true;
}

// Acts on the egg picked when the touch began; where the finger is lifted plays no part. busy_ is
// asked again because it may have been set in between.
void LayerEggSmash::onTouchEnded() {
    if (!busy_ && selected_ >= 0)
        smash(selected_);
}

// Tests in two steps, first a rectangle, then the egg's drawn pixels, so a tap on the transparent
// corner of one egg can still reach its neighbour.
bool LayerEggSmash::hitsEgg(int egg, engine::Vec2 world) {
    Egg& e = eggs_[static_cast<std::size_t>(egg)];
    if (!e.sprite || !e.body)
        return false;
    const engine::Size size = e.sprite->getContentSize();
    const engine::Vec2 origin = e.sprite->convertToWorldSpace({0, 0});
    // Grows from the bottom left corner, to the right and up only: a sprite of 100 by 120 gets an
    // area of 112.5 by 135.
    const engine::Rect area(origin.x, origin.y, size.width * kHitScale, size.height * kHitScale);
    if (!area.containsPoint(world))
        return false;
    const int width = static_cast<int>(size.width);
    const int height = static_cast<int>(size.height);
    // Made at the first touch that gets this far and then kept with the egg. It is hidden because
    // it serves for reading alone.
    if (!e.hitTexture) {
        e.hitTexture = engine::RenderTexture::create(width, height);
        e.hitTexture->setVisible(false);
        e.hitTexture->setAnchorPoint({0.5f, 0});
        e.hitTexture->setPosition(e.sprite->getPosition() + engine::Vec2(0, size.height / 2));
        e.body->addChild(e.hitTexture.get(), 2);
    }
    // The egg's picture, drawn alone with its bottom centre at the texture's, read back at the touch.
    engine::RefPtr<engine::Sprite> picture(engine::Sprite::createWithSpriteFrame(e.sprite->getSpriteFrame()));
    picture->setAnchorPoint({0.5f, 0});
    picture->setPosition({size.width / 2, 0});
    e.hitTexture->drawNode(picture.get());
    const engine::Vec2 local = e.sprite->convertToNodeSpace(world);
    const engine::Image image = e.hitTexture->newImage();
    // The image counts rows from the top while local counts from the bottom: at height 120, a
    // touch 30 up reads row 90.
    const bool hit = image.alphaAt(static_cast<int>(local.x), height - static_cast<int>(local.y)) > kHitAlpha;
    // Emptied so that this picture can't show through the next one drawn, which may be the egg of
    // the other row.
    e.hitTexture->clear();
    return hit;
}

// The smash ---------------------------------------------------------------------------------------------

void LayerEggSmash::smash(int egg) {
    EggSmashState::Smash result;
    if (!State::smash(egg, result))
        return;
    // From here the reward is already granted and saved, and only the display is left. busy_ holds
    // until onRewardCollected.
    busy_ = true;
    lastCode_ = result.code;
    showSmash(result);
}

void LayerEggSmash::showSmash(const EggSmashState::Smash& smash) {
    const Egg& e = eggs_[static_cast<std::size_t>(smash.egg)];
    if (hammer_ && e.root)
        hammer_->setPosition(e.root->getPosition() + engine::Vec2(0, kHammerLift));
    standAt(e.bodyTimeline, 40);
    // The callbacks run after smash has returned and its result is gone, so they capture copies
    // and node pointers, not the reference passed in.
    engine::Node* body = e.body;
    engine::Timeline* bodyTimeline = e.bodyTimeline;
    engine::Node* holder = e.rewardHolder;
    const State::Reward reward = smash.reward;
    auto* hit = engine::CallFunc::create([this] {
        playEffect("everyonebl_rec_simplifying");
        playFrames(hammerTimeline_, 0, 41);
    });
    auto* crack = engine::CallFunc::create([bodyTimeline] { playFrames(bodyTimeline, 145, 183); });
    auto* burst = engine::CallFunc::create([body] {
        playLayoutEffectOnce(body, nameFromTable(kSmashEffectSlot), {0, 80}, 0, 1.5f);
    });
    auto* reveal = engine::CallFunc::create([bodyTimeline, holder, reward] {
        playEffect("everyonebl_iso_appearance");
        playFrames(bodyTimeline, 195, 265);
        engine::Node* icon =
            holder ? RewardIcons::createItemIcon(static_cast<GameItem>(reward.item), reward.count, 1, false)
                   : nullptr;
        if (!icon)
            return;
        icon->setScale(0.52f);
        if (engine::Node* text = icon->getChildByName("Text"))
            text->setVisible(false);
        holder->addChild(icon);
        // The icon stays 7/6 s, the same wait that comes before the popup in the sequence below,
        // so it goes as the popup opens.
        removeNodeAfter(icon, 7.0f / 6);
    });
    auto* popup = engine::CallFunc::create([this, smash] { openEggSmashRewardBoxes(getParent(), smash); });
    engine::Node* runner = hammer_ ? hammer_ : static_cast<engine::Node*>(this);
    // Seconds from the start: hammer 0.1, crack 0.6, burst 0.633, reveal 2.133, popup 3.3. Crack
    // and reveal share the body's timeline, so the crack's 38 frames must be over before the
    // reveal jumps to 195.
    runner->runAction(engine::Sequence::create(
        {engine::DelayTime::create(0.1f), hit, engine::DelayTime::create(0.5f), crack,
         engine::DelayTime::create(1.0f / 30), burst, engine::DelayTime::create(1.5f), reveal,
         engine::DelayTime::create(7.0f / 6), popup}));
}

void LayerEggSmash::onRewardCollected() {
    busy_ = false;
    // State::smash has used up the payment, so the button returns and the whole eggs drop back to
    // their resting pose without glow.
    showIf(smashButton_, true);
    for (int k = 0; k < State::kEggs; ++k) {
        if (view_.broken[static_cast<std::size_t>(k)])
            continue;
        const Egg& e = eggs_[static_cast<std::size_t>(k)];
        standAt(e.bodyTimeline, 40);
        standAt(e.glowTimeline, 0);
    }
    // The smashed egg still counted as whole in the loop above; only now does it change to its
    // shell.
    if (selected_ >= 0) {
        const Egg& e = eggs_[static_cast<std::size_t>(selected_)];
        view_.broken[static_cast<std::size_t>(selected_)] = true;
        showIf(e.body, false);
        showIf(e.glow, false);
        showIf(e.shell, true);
    }
    if (lastCode_ >= 0 && lastCode_ < State::kCells) {
        const int cell = lastCode_;
        view_.collected[static_cast<std::size_t>(cell)] = true;
        const Cell& c = cells_[static_cast<std::size_t>(cell)];
        showIf(c.marker, true);
        playFrames(c.markerTimeline, 0, 28);
        callAfterDelay(
            this, [this, cell] { colourCell(cell, true); }, kCellColourAfter);
    }
    selected_ = -1;
    updateTicketLabel();
}

void LayerEggSmash::showNextBoard() {
    playEffect(kSoundPopupOpen);
    playFrames(timeline_.get(), 45, 63);
    busy_ = true;
    callAfterDelay(
        this,
        [this] {
            offerGuide(EventGuide::EggSmashGuide4, progress_);
            busy_ = false;
        },
        kNextBoardGuideAfter);
    // The state went on to the next board inside State::smash, so rebuildBoard only has to lay it
    // out and read it. refreshDisplay works from the fresh view_ and must come second. Both are
    // done before the delayed guide step above runs.
    rebuildBoard();
    refreshDisplay();
}

void LayerEggSmash::continueGuide(int tag) {
    if (tag == kGuideSmashTag) {
        offerGuide(EventGuide::EggSmashGuide2, smashButton_);
        return;
    }
    // A guide tap doesn't pass through onTouchBegan, so its conditions are repeated here, together
    // with the test for a broken egg. Setting selected_ then lets the smash go the same way as
    // after a lifted finger.
    if (tag == kGuideEggTag && !busy_ && State::isArmed() && !view_.broken[kGuideEgg]) {
        selected_ = kGuideEgg;
        onTouchEnded();
    }
}
