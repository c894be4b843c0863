// The guide's steps: the rules that read the rows of GuideSteps and show them on the overlay.
#include <array>
#include <string>

#include "app/LabelText.h"
#include "app/LayoutGeometry.h"
#include "app/LocalText.h"
#include "app/NameTable.h"
#include "app/ProcessState.h"
#include "app/Settings.h"
#include "engine/LayoutLoader.h"
#include "engine/ui/Text.h"
#include "flow/LayerGuide.h"
#include "play/ItemPreLevelBooster.h"
#include "play/ItemStreaks.h"
#include "play/ItemUndoButton.h"
#include "play/LayerGameHud.h"
#include "play/LayerGameRoot.h"
#include "play/LayerGameTable.h"
#include "play/LevelDataManager.h"

namespace {
constexpr int kBoosterCellSlot = 778;
constexpr int kCellButtonSlot = 95;
constexpr int kBoosterTextId = 54;
constexpr GuidePlacement kBoosterPlace{520, 2, 180, {0, -70}};
constexpr int kBoosterTag = 3;
constexpr int kFirstBooster = static_cast<int>(GameItem::Light);
constexpr int kLastBooster = static_cast<int>(GameItem::Robot);
constexpr float kWideShift = 80;
constexpr float kMedusaFingerScale = 0.9f;
constexpr float kBuyItemSideX = 360;

// The card guides already shown in this run of the app; memory only.
std::array<bool, kOnceFlagCount> shownThisRun{};
// Exists for the side effect of its initializer, which registers a reset that puts all the flags
// back to false; nothing reads the constant itself.
[[maybe_unused]] const bool registered = ProcessState::registerReset([] { shownThisRun = {}; });

// Falls back to variant 0 when no season has linked its function, so keyPlacement then keeps the
// row's own placement.
int mergeVariant() {
    const MergeGuideLinks& links = mergeGuideLinks();
    return links.seasonVariant ? links.seasonVariant() : 0;
}

// Tests the condition a key guide's row names. A link that is not set counts as a need not met, so
// a guide tied to the merge season or its store stays hidden until that feature has filled in its
// links. The switch has no default; the return after it answers for a value outside the enum.
bool needMet(GuideNeed need) {
    const MergeGuideLinks& links = mergeGuideLinks();
    switch (need) {
        case GuideNeed::None:
            return true;
        case GuideNeed::MergeSeason:
            return links.seasonSecondsLeft && links.seasonSecondsLeft() >= 1;
        case GuideNeed::MergeStoreStep0:
            return links.storeGuideStep && links.storeGuideStep() == 0;
        case GuideNeed::MergeStoreStep1:
            return links.storeGuideStep && links.storeGuideStep() == 1;
        case GuideNeed::TreasureExpress:
            return ActivityRegistry::isRegistered(EActivitiesType::TreasureExpress) &&
                   ActivityRegistry::secondsLeft(EActivitiesType::TreasureExpress) >= 1;
    }
    return false;
}

// A still picture of the booster cell: the cell's layout driven by a cell of that booster, which
// takes no touch (the guide's tap area under it does).
engine::Node* makeBoosterCopy(GameItem booster) {
    auto* holder = engine::Node::create();
    engine::Node* cell = engine::LayoutLoader::instance().createNode(nameFromTable(kBoosterCellSlot));
    if (!cell)
        return holder;
    holder->addChild(cell);
    if (auto* item = ItemPreLevelBooster::create(booster))
        item->bindWidget(cell, holder);
    if (auto* button = engine::findChild<engine::ui::Widget>(cell, nameFromTable(kCellButtonSlot)))
        button->setTouchEnabled(false);
    return holder;
}
}  // namespace

// Shows a guide that points at a card, provided its row's conditions hold. In the row, level 0
// fits any level, a null key skips the settings test and a negative onceFlag lets the guide
// repeat. The setting is compared but not advanced here, unlike in showKeyGuide.
bool LayerGuide::showLevelGuide(LevelGuide guide, NodeCard& card) {
    const LevelGuideRow& row = levelGuideRow(guide);
    if (!isReady() || !table_)
        return false;
    if (row.level != 0 && LevelDataManager::level() != row.level)
        return false;
    if (row.key && getIntSetting(row.key, 0) != row.keyIs)
        return false;
    // Tested last because passing it uses the flag up: a call refused for its level or setting
    // must leave the guide free to show later in the run.
    if (row.onceFlag >= 0) {
        bool& shown = shownThisRun[static_cast<size_t>(row.onceFlag)];
        if (shown)
            return false;
        shown = true;
    }
    stopBlinking();
    setLabelTextByIdWrapped(bubbleText_, row.textId, row.lines);
    bubble_->setPosition(bubbleX_, static_cast<float>(row.bubbleY));
    cardTarget_->setVisible(true);
    // A row that does not blink keeps its target visible but fully transparent, so the node stays
    // in place without being seen.
    if (row.blinking)
        blink(cardTarget_);
    else
        cardTarget_->setOpacity(0);
    showCardGuide(card, row.showType);
    // Tagged after showCardGuide, so the row's tag is the one that stays on the target.
    cardTarget_->setTag(row.tag);
    return true;
}

// Works on a copy of the row's placement, so the shared table stays unchanged. Merge variant 1
// replaces everything but the line count. For BuyItemBubble the bubble's height depends on the
// target's side: a target at x 400 gives 200, one at x 300 or exactly 360 gives 520, and without a
// target the row's height stands.
GuidePlacement LayerGuide::keyPlacement(const KeyGuideRow& row, const engine::Node* target) const {
    GuidePlacement place = row.place;
    if (row.adjust == GuideAdjust::MergeStorage && mergeVariant() == 1)
        place = {360, place.lines, -90, {-100, 0}};
    if (row.adjust == GuideAdjust::BuyItemBubble && target)
        place.bubbleY = target->getPositionX() > kBuyItemSideX ? 200 : 520;
    return place;
}

// Applies the finger tweaks a placement cannot express. It must follow showGuideAt, because the
// wide shift is added to the finger's present position, and it must run once per showing, or the
// 80 would be added again.
void LayerGuide::adjustKeyGuide(const KeyGuideRow& row) {
    auto* finger = getChildByName(kFingerName);
    if (row.adjust == GuideAdjust::WideFinger && finger && isWideLayout())
        finger->setPositionX(finger->getPositionX() + kWideShift);
    if (row.adjust == GuideAdjust::MedusaFinger) {
        if (finger)
            finger->setScale(kMedusaFingerScale);
        // Outside the finger test on purpose of effect: the tap area blinks for this row whether
        // or not a finger was found.
        blink(tapArea_);
    }
}

// Shows a guide that points at a node and moves its stored step on. With a row whose from is 2,
// the setting must read 2, becomes 3, and the same call is refused from then on. A row without a
// key has no step and may show whenever its need is met.
bool LayerGuide::showKeyGuide(KeyGuide guide, engine::Node* target, engine::Node* second) {
    const KeyGuideRow& row = keyGuideRow(guide);
    // The need is tested before the setting is touched, so a guide refused here keeps its step for
    // a later call.
    if (!isReady() || !needMet(row.need))
        return false;
    if (row.key) {
        if (getIntSetting(row.key, 0) != row.from)
            return false;
        // Written before it shows: a step cut short by leaving the screen does not come again.
        setIntSetting(row.key, row.from + 1);
    }
    const GuidePlacement place = keyPlacement(row, target);
    showGuideAt(guideText(row.text), place.lines, place.bubbleY, place.fingerRotation, place.fingerOffset,
                target, second);
    // The tag, the scale and the adjustments come after showGuideAt, so they act on the tap area
    // and finger as it has laid them out.
    tapArea_->setTag(row.tag);
    tapArea_->setScale(row.tapScale.x, row.tapScale.y);
    adjustKeyGuide(row);
    return true;
}

// Shows an event's guide when the event's own counter stands at the row's step. The counter comes
// from the caller as a read and write pair, and both must be set. As in showKeyGuide, the step is
// advanced before anything is shown, and a refusal leaves it as it was.
bool LayerGuide::showEventGuide(EventGuide guide, const GuideStepCounter& counter, engine::Node* target,
                                engine::Node* second) {
    const EventGuideRow& row = eventGuideRow(guide);
    // An event nobody built has no steps.
    if (!isReady() || !counter.read || !counter.write || !ActivityRegistry::isRegistered(row.event))
        return false;
    // An icon guide also needs time left in the event; other rows are not held to that here.
    if (row.iconGuide && ActivityRegistry::secondsLeft(row.event) <= 0)
        return false;
    if (counter.read() != row.step)
        return false;
    counter.write(row.step + 1);
    showGuideAt(guideText(row.text), row.place.lines, row.place.bubbleY, row.place.fingerRotation,
                row.place.fingerOffset, target, second);
    const EventGuideAfter& after = row.after;
    tapArea_->setScale(after.tapScale.x, after.tapScale.y);
    tapArea_->setTag(after.tag);
    if (after.maskOff)
        mask_->setOpacity(0);
    // A negative bubbleX means the bubble keeps the x that showGuideAt gave it.
    if (after.bubbleX >= 0)
        bubble_->setPositionX(after.bubbleX);
    // Both nodes are disabled together: either one left enabled could still take the touch meant
    // for what lies under it.
    if (after.passTouches) {
        maskPanel_->setEnabled(false);
        tapArea_->setEnabled(false);
    }
    return true;
}

// Shows the guide of one pre-level booster, once per booster, remembered in a setting of its own:
// the robot, item 6, uses "booster_guide6". The point is in world coordinates; it is kept with the
// owner and converted to this layer's space to place the picture.
bool LayerGuide::showBoosterGuide(engine::Node* owner, engine::Vec2 point, GameItem booster) {
    const int item = static_cast<int>(booster);
    if (!isReady() || !owner || item < kFirstBooster || item > kLastBooster)
        return false;
    const std::string key = "booster_guide" + std::to_string(item);
    if (getIntSetting(key, 0) != 0)
        return false;
    setIntSetting(key, 1);
    showGuideAtPoint(localString(kBoosterTextId), kBoosterPlace.lines, kBoosterPlace.bubbleY,
                     kBoosterPlace.fingerRotation, kBoosterPlace.fingerOffset, point, {});
    tapArea_->setTag(kBoosterTag);
    boosterOwner_ = owner;
    boosterPoint_ = point;
    // An earlier booster's picture goes first, so that a single child bears this name.
    removeChildByName(kPictureName);
    engine::Node* copy = makeBoosterCopy(booster);
    copy->setPosition(convertToNodeSpace(point));
    addChild(copy, 1, kPictureName);
    return true;
}

// Null when the guide's parent is not a LayerGameRoot, or when it has no parent, since
// dynamic_cast passes null through. The guides that point at the hud then do nothing.
LayerGameHud* LayerGuide::hud() const {
    auto* levelRoot = dynamic_cast<LayerGameRoot*>(getParent());
    return levelRoot ? levelRoot->hud() : nullptr;
}

void LayerGuide::showStreakGuide() {
    LayerGameHud* levelHud = hud();
    if (engine::Node* row = levelHud && levelHud->streaks() ? levelHud->streaks()->getWidget() : nullptr)
        showKeyGuide(KeyGuide::StreakGuide, row);
}

void LayerGuide::showMissedMoveGuide() {
    LayerGameHud* levelHud = hud();
    if (engine::Node* undo =
            levelHud && levelHud->undoButton() ? levelHud->undoButton()->getWidget() : nullptr)
        showKeyGuide(KeyGuide::MissGuide, undo);
}

void LayerGuide::showFirstMoveGuide(NodeCard& card) {
    showLevelGuide(LevelGuide::Level1, card);
}

// Points at the front card of the stock pile; without a table or with an empty pile there is no
// card to point at, and front() must not be called.
void LayerGuide::showStockGuide() {
    if (table_ && !table_->stockPile().empty())
        showLevelGuide(LevelGuide::Level2, *table_->stockPile().front());
}

void LayerGuide::showMedusaGuide1(NodeCard& first, NodeCard& second) {
    showKeyGuide(KeyGuide::MedusaGuide1, &first, &second);
}

void LayerGuide::showMedusaGuide2(NodeCard& card) {
    showLevelGuide(LevelGuide::MedusaGuide2, card);
}

void LayerGuide::showLevel61Guide(NodeCard& card) {
    showLevelGuide(LevelGuide::Level61, card);
}

void LayerGuide::showLevel81GuideB(NodeCard& card) {
    showLevelGuide(LevelGuide::Level81B, card);
}

// Picks the guide by the level in its row, so the table stays the one place that ties these guides
// to levels. The search ends at the first match, even if showLevelGuide then refuses it because
// its setting or its once flag says no.
void LayerGuide::showSpecialCardGuide(int level, NodeCard& card) {
    for (LevelGuide guide :
         {LevelGuide::Level23, LevelGuide::Level41, LevelGuide::Level81A, LevelGuide::Level601})
        if (levelGuideRow(guide).level == level) {
            showLevelGuide(guide, card);
            return;
        }
}
