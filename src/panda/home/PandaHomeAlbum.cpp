/*
 * Shows a found item's coin prize counting up, then flies the item into its cell in the album. The
 * count runs in ticks; a doubled prize gets a badge and a second run before the collect button
 * appears, and that button passes the find to the board's flyItemToAlbum. An album created with a
 * find starts from the state before it and plays the arrival, and finishArrival then brings the
 * counter and cells up to date. The stored arrival stays set until close, which uses it to decide
 * whether the board must be laid out again.
 */
#include "panda/home/PandaHomeAlbum.h"

#include <string>

#include "app/LabelText.h"
#include "app/LayoutGeometry.h"
#include "app/LocalText.h"
#include "app/NameTable.h"
#include "app/Popup.h"
#include "app/UiUtilities.h"
#include "engine/Actions.h"
#include "engine/LayoutLoader.h"
#include "engine/Sprite.h"
#include "panda/PandaScreens.h"
#include "panda/home/LayerPandaHome.h"
#include "panda/home/PandaHomeChapters.h"
#include "panda/home/PandaHomeState.h"
#include "play/CoinCounter.h"

namespace {
using State = PandaHomeState;

constexpr int kItemFoundSlot = 2407;
constexpr int kDoubleEffectSlot = 2426;
constexpr int kAlbumSlot = 2428;
constexpr int kArrivalEffectSlot = 2444;
constexpr int kLastCellExtraSlot = 2441;
// Zero-based, so this is the fourteenth cell.
constexpr int kComponentCell = 13;
constexpr const char* kComponentEffect = "loop/well/vill_component.csb";
constexpr const char* kTakeAwayEffect = "loop/well/vill_takeaway.csb";
constexpr const char* kCountParticle = "honolulu/coff_roundtrip.plist";
constexpr const char* kCountSound = "everyonebl_und_interpreter";
// A count-up of 12 ticks takes 0.8 seconds.
constexpr float kTickSeconds = 1.0f / 15;
// Distance per second; runArrival divides by it, so the flight's length in time follows the
// distance to the cell.
constexpr float kAlbumSpeed = 450;

// Board indexes start at 0 and picture numbers at 1: index 0 gives panda_home_item_bs1.png.
std::string bigPicture(int boardIndex) {
    return "loop/well/american/panda_home_item_bs" + std::to_string(boardIndex + 1) + ".png";
}

std::string albumPicture(int boardIndex) {
    return "loop/well/american/panda_home_item_" + std::to_string(boardIndex + 1) + ".png";
}

std::string countText(int collected) {
    return std::to_string(collected) + "/" + std::to_string(LayerPandaHomeAlbum::kItems);
}

// A looping effect of a collected cell, added once.
void addCellEffect(engine::Node* cell, const std::string& file, int frames, engine::Vec2 position) {
    // The file path doubles as the child's name, which is how a second call finds the effect. An
    // arrival runs showCells twice on the same cells, and without this check the effects would
    // stack.
    if (!cell || cell->getChildByName(file))
        return;
    engine::Node* effect = engine::LayoutLoader::instance().createNode(file);
    if (!effect)
        return;
    effect->setPosition(position);
    cell->addChild(effect, 1, file);
    playLayoutTimeline(effect, file, 0, frames, true);
}
}  // namespace

// Item found -----------------------------------------------------------------------------------------

int LayerPandaHomeItemFound::countShown(int amount, int base, int tick) {
    if (tick >= kTicks)
        return amount + base;
    // Before the last tick the value only looks like counting: hundreds come from the rounded-down
    // share, tens and units from the tick. For 1000 from base 0 at tick 6, the share is 83 * 6 =
    // 498, cut to 400; adding 60 and 20 gives 480, and the units digit 6 makes 486. Tick 12
    // returns the exact sum, so rounding never reaches the final label.
    const int g = amount / kTicks * tick;
    const int roll = tick % 10;
    return roll + (g / 100 * 100 + roll * 10 + 20) / 10 * 10 + base;
}

bool LayerPandaHomeItemFound::init(const PandaHomeRules::FindOutcome& find) {
    if (!openLayout(kItemFoundSlot, 50, "everyonebl_imp_pennypence"))
        return false;
    setBackdropOpacity(200);
    find_ = find;
    doublePending_ = find.doubled;
    // The parameter named find hides the free function of that name here, so the lookups need the
    // leading ::.
    engine::Node* panel = ::find(root(), nameFromTable(3));
    engine::Node* message = ::find(panel, nameFromTable(238));
    engine::Node* title = ::find(message, slotPath({321, 30}));
    setLabelTextById(title, 644);
    showTitleByLanguage(::find(message, slotPath({321, 6})), title);
    setLabelTextById(::find(message, nameFromTable(243)), 645);
    if (auto* picture = engine::findChild<engine::Sprite>(panel, slotPath({244, 246})))
        picture->setSpriteFrame(bigPicture(find.boardIndex));
    count_ = ::find(panel, slotPath({247, 248}));
    setLabelText(count_, LocalText::formatThousands(0));
    badge_ = showIf(::find(panel, nameFromTable(249)), false);
    collect_ = wire(engine::findChild<engine::ui::Widget>(panel, nameFromTable(250)), 1);
    // Disabled and shrunk to nothing until the last count-up ends; tick brings it back.
    if (collect_) {
        collect_->setEnabled(false);
        collect_->setScale(0);
        setLabelTextById(::find(collect_, nameFromTable(251)), 144);
    }
    callAfterDelay(
        this,
        [this] {
            playEffect(kCountSound);
            countUp(0);
        },
        0.25f);
    return true;
}

// Starts a run of kTicks ticks from the base. ticks_ has to return to 0 each time because a
// doubled find uses this twice: with a prize of 500 the first run goes from 0 to 500 and the
// second from 500 to 1000.
void LayerPandaHomeItemFound::countUp(int base) {
    setLabelText(count_, LocalText::formatThousands(base));
    ticks_ = 0;
    runAction(engine::Repeat::create(
        engine::Sequence::create({engine::DelayTime::create(kTickSeconds),
                                  engine::CallFunc::create([this, base] { tick(base); })}),
        kTicks));
}

void LayerPandaHomeItemFound::tick(int base) {
    ++ticks_;
    setLabelText(count_, LocalText::formatThousands(countShown(find_.amount, base, ticks_)));
    // Halfway through a run, so a doubled find gets the particles twice.
    if (ticks_ == 6 && count_)
        addParticle(count_, kCountParticle, {count_->getContentSize().width / 2, 38}, {0.5f, 0.5f}, 1);
    if (ticks_ < kTicks)
        return;
    // The flag is cleared before the badge plays, so the end of the second run falls through to
    // the collect button instead of starting another doubling.
    if (doublePending_) {
        doublePending_ = false;
        showDouble();
        return;
    }
    if (collect_) {
        collect_->setEnabled(true);
        collect_->runAction(engine::ScaleTo::create(0.3f, 1));
    }
}

// The badge pops up, jumps onto the count and vanishes in an effect; about 2.95 seconds after the
// start the second run begins with the first amount as its base. The effect reads the badge's
// position when it plays, which is after the jump has landed.
void LayerPandaHomeItemFound::showDouble() {
    if (!badge_)
        return;
    engine::Node* panel = badge_->getParent();
    const int amount = find_.amount;
    badge_->setScale(0.1f);
    badge_->runAction(engine::Sequence::create(
        {engine::DelayTime::create(0.5f),
         engine::CallFunc::create([] { playEffect("everyonebl_hea_online"); }), engine::Show::create(),
         engine::ScaleTo::create(0.2333f, 1.1f), engine::DelayTime::create(0.1f),
         engine::ScaleTo::create(0.1667f, 1), engine::DelayTime::create(0.8333f),
         engine::JumpTo::create(0.75f, {23, -144.46f}, 120, 1), engine::CallFunc::create([this, panel] {
             playLayoutEffectOnce(panel, nameFromTable(kDoubleEffectSlot), badge_->getPosition(), 60, 0);
         }),
         engine::DelayTime::create(0.1167f), engine::Hide::create(), engine::DelayTime::create(0.25f),
         engine::CallFunc::create([this, amount] {
             playEffect(kCountSound);
             countUp(amount);
         })}));
}

void LayerPandaHomeItemFound::onButton(engine::ui::Widget* widget, int) {
    playEffect(kSoundButton);
    // One tap is enough: a second one would fly the coins again and start another closing
    // sequence.
    widget->setEnabled(false);
    const float x = isWideLayout() ? 720 : 640;
    // The find paid the prize; the coins only fly.
    if (engine::Node* parent = getParent())
        CoinCounter::showPaidCoinsEffect(parent, {x, 230}, {65, 600}, find_.prize());
    // The board is told 1.5 seconds after the tap, and before RemoveSelf, while getParent still
    // leads to it. This popup is a direct child of the board, unlike the album, which sits beside
    // it. With another kind of parent the flight is skipped.
    const PandaHomeRules::FindOutcome find = find_;
    runAction(
        engine::Sequence::create({engine::DelayTime::create(1), engine::CallFunc::create([this] {
                                      playEffect(kSoundPopupClose);
                                      if (timeline())
                                          timeline()->gotoFrameAndPlay(180, 204, false);
                                  }),
                                  engine::DelayTime::create(0.4f), engine::Hide::create(),
                                  engine::DelayTime::create(0.1f), engine::CallFunc::create([this, find] {
                                      if (auto* board = dynamic_cast<LayerPandaHome*>(getParent()))
                                          board->flyItemToAlbum(find);
                                  }),
                                  engine::RemoveSelf::create()}));
}

// Album ----------------------------------------------------------------------------------------------

engine::Node* LayerPandaHomeAlbum::cell(int i) const {
    // Cells are counted from 0 in the code and from 1 in the layout's names.
    return find(find(root(), nameFromTable(2439)), named(2440, i + 1));
}

bool LayerPandaHomeAlbum::init(const std::optional<PandaHomeRules::FindOutcome>& arrival) {
    if (!openLayout(kAlbumSlot, 40))
        return false;
    setBackdropOpacity(200);
    arrival_ = arrival;
    engine::Node* panel = find(root(), nameFromTable(3));
    engine::Node* title = find(panel, slotPath({103, 30}));
    setLabelTextById(title, 641);
    showTitleByLanguage(find(panel, slotPath({103, 6})), title);
    // An arrival starts from the count before the find, so the new item is not shown until its
    // flight has landed.
    const int collected = arrival ? arrival->collectedBefore : State::itemsCollected();
    count_ = find(panel, slotPath({2435, 121}));
    setLabelText(count_, countText(collected));
    if (engine::Node* holder = find(panel, nameFromTable(108)))
        holder->setPositionX(isWideLayout() ? 80 : 0);
    close_ = wire(engine::findChild<engine::ui::Widget>(panel, slotPath({108, 12})), 1);
    showCells(collected);
    flying_ = engine::findChild<engine::Sprite>(panel, nameFromTable(246));
    showIf(flying_, false);
    if (arrival_)
        runArrival();
    return true;
}

// Cells below the collected count are shown and the others hidden: with 5 collected, cells 0 to 4
// appear. It can run again with a higher count, as finishArrival does.
void LayerPandaHomeAlbum::showCells(int collected) {
    for (int i = 0; i < kItems; ++i) {
        engine::Node* c = showIf(cell(i), i < collected);
        if (i == kItems - 1)
            showIf(find(c, nameFromTable(kLastCellExtraSlot)), false);
        if (i >= collected)
            continue;
        if (i == kComponentCell)
            addCellEffect(c, kComponentEffect, 54, {318, -148});
        // Once collected, the last cell swaps its usual block for an extra node and its own
        // looping effect.
        if (i == kItems - 1) {
            showIf(find(c, "block"), false);
            showIf(find(c, nameFromTable(kLastCellExtraSlot)), true);
            addCellEffect(c, kTakeAwayEffect, 60, {-90, -40});
        }
    }
}

// The count before the find is also the zero-based index of the new cell: with 7 items collected,
// cells 0 to 6 are filled and the arrival goes to cell 7. Close stays disabled meanwhile, because
// closing resets arrival_, which finishArrival reads.
void LayerPandaHomeAlbum::runArrival() {
    const int u = arrival_->collectedBefore;
    engine::Node* target = cell(u);
    showIf(target, true);
    engine::Node* mask = showIf(find(target, "mask"), false);
    engine::Node* block = showIf(find(target, "block"), false);
    if (close_)
        close_->setEnabled(false);
    // Without the sprite or the block there is nothing to animate, so the end state is applied at
    // once and close is enabled again.
    if (!flying_ || !block) {
        finishArrival();
        return;
    }
    flying_->setSpriteFrame(albumPicture(arrival_->boardIndex));
    flying_->setPosition({0, 0});
    flying_->setScale(0.2f);
    const engine::Vec2 to = flying_->getParent()->convertToNodeSpace(block->convertToWorldSpace({0, 0}));
    // A cell 900 units away is reached in 2 seconds. The target is the block's origin converted to
    // the flying sprite's own parent space, where the flight starts at 0, 0.
    const float flight = to.distance({0, 0}) / kAlbumSpeed;
    // Runs as the flying sprite hides, so the cell's block takes its place. The cell then shrinks
    // and grows back, and finishArrival follows about 1.08 seconds after the landing.
    auto* land = engine::CallFunc::create([this, target, block] {
        showIf(block, true);
        target->runAction(engine::Sequence::create(
            {engine::ScaleTo::create(1.0f / 6, 0.8f), engine::CallFunc::create([target, block] {
                 playEffect("everyonebl_som_dad");
                 playLayoutEffectOnce(target, nameFromTable(kArrivalEffectSlot), block->getPosition(), 80, 0);
             }),
             engine::DelayTime::create(1.0f / 12), engine::ScaleTo::create(1.0f / 6, 1),
             engine::DelayTime::create(2.0f / 3), engine::CallFunc::create([this] { finishArrival(); })}));
    });
    flying_->runAction(engine::Sequence::create(
        {engine::DelayTime::create(0.6667f), engine::Show::create(),
         engine::CallFunc::create([] { playEffect("everyonebl_ope_scenery"); }),
         engine::ScaleTo::create(0.2f, 1.1f), engine::ScaleTo::create(0.1f, 0.9f),
         engine::ScaleTo::create(0.0833f, 1.05f), engine::ScaleTo::create(0.05f, 0.95f),
         engine::ScaleTo::create(0.0333f, 1.02f), engine::ScaleTo::create(0.0333f, 1),
         engine::JumpTo::create(flight, to, 120, 1), engine::Hide::create(), land}));
    // The moves before the flight add up to about 1.1667 seconds, so the mask returns about 0.3
    // seconds after the landing.
    callAfterDelay(
        this, [mask] { showIf(mask, true); }, flight + 1.4667f);
}

void LayerPandaHomeAlbum::finishArrival() {
    // A copy, because the popup's factory below keeps the find for itself. arrival_ is left set on
    // purpose of close, which still has to lay out the board.
    const PandaHomeRules::FindOutcome find = *arrival_;
    setLabelText(count_, countText(find.collectedBefore + 1));
    if (close_)
        close_->setEnabled(true);
    showCells(find.collectedBefore + 1);
    if (find.chapterEnded)
        addNamedPopup(getParent(), nameFromTable(LayerPandaHomeCongrats::kNameSlot),
                      [find] { return LayerPandaHomeCongrats::create(find.endedChapter); });
}

void LayerPandaHomeAlbum::onButton(engine::ui::Widget*, int) {
    close();
}

// Reached from the close button and from closePandaHomeAlbum, so a call during closing must do
// nothing.
void LayerPandaHomeAlbum::close() {
    if (isClosing())
        return;
    if (close_)
        close_->setEnabled(false);
    // The board is rebuilt before the closing animation starts, which also ends its busy time.
    // Resetting the arrival first keeps this to one rebuild; an album opened just for viewing
    // leaves the board alone.
    if (arrival_) {
        arrival_.reset();
        if (auto* board = childOf<LayerPandaHome>(getParent(), LayerPandaHome::kNameSlot)) {
            board->buildBoard();
            board->refreshDisplay();
        }
    }
    closeWith(80, 120, false, 2.0f / 3);
}
