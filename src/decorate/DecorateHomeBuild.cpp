/*
 * Shows the two rooms of the home being decorated, with the placed items as skeleton animations.
 * The shared base class fills a screen from a BuildRoomSpec; if a found block is waiting, it
 * places the item through DecorateHomeRules at once and then plays the result in delayed steps.
 * The static flag LayerDecorateHome::bReStart carries the change to close(), which rebuilds the
 * board underneath. The Keting room also has the effect and the guide that open the way to the
 * other room.
 */
#include "decorate/DecorateHomeBuild.h"

#include <string>

#include "app/LabelText.h"
#include "app/LocalText.h"
#include "app/NameTable.h"
#include "app/Popup.h"
#include "app/UiUtilities.h"
#include "decorate/DecorateHomeChain.h"
#include "decorate/DecorateHomeRules.h"
#include "decorate/DecorateHomeState.h"
#include "decorate/DecorateScreens.h"
#include "decorate/LayerDecorateHome.h"
#include "engine/Actions.h"
#include "engine/LayoutLoader.h"

namespace {
using State = DecorateHomeState;
namespace Rules = DecorateHomeRules;
using decorate::find;
using decorate::findSlot;
using decorate::named;

constexpr int kOpenTo = 50;
constexpr int kBannerItemSlot = 284;
constexpr float kBannerSeconds = 3;
constexpr float kAppearAfter = 0.5f;
constexpr float kBannerAfter = 0.8f;
constexpr float kCountAfter = 0.5f;
constexpr float kChapterAfter = 1;
constexpr int kGuideTag = 21;

enum Tag { Close = 1, Switch = 2 };

const BuildRoomSpec kKeting{0,
                            264,
                            89,
                            21,
                            13,
                            "skeletonBlock14",
                            "loop/declarative/flex_dereference.csb",
                            LayerDecorateHomeBuildCanting::kNameSlot};
const BuildRoomSpec kCanting{1,
                             289,
                             90,
                             14,
                             11,
                             "skeletonBlock12",
                             "loop/declarative/flex_wedding.csb",
                             LayerDecorateHomeBuildKeting::kNameSlot};

// Items count from 0 and files from 01, with two digits: in room 0, item 8 with "_U.skel" gives a
// name ending in "keting_09_U.skel", and item 9 one ending in "keting_10_U.skel".
std::string skeletonFile(int room, int item, const char* suffix) {
    const int number = item + 1;
    return std::string("wor_corner/wor_town/") + (room == 0 ? "keting_" : "canting_") +
           (number <= 9 ? "0" : "") + std::to_string(number) + suffix;
}

engine::SkeletonAnimation* makeSkeleton(int room, int item, const char* part) {
    return engine::SkeletonAnimation::create(
        skeletonFile(room, item, (std::string(part) + ".skel").c_str()),
        skeletonFile(room, item, (std::string(part) + ".atlas").c_str()));
}

int placedIn(int room) {
    return room == 0 ? State::placedKeting() : State::placedCanting();
}
}  // namespace

// Room 1 opens the Canting screen; any other number opens Keting.
engine::Node* openBuildScreen(engine::Node* parent, int room) {
    if (room == 1)
        return addNamedPopup(parent, nameFromTable(LayerDecorateHomeBuildCanting::kNameSlot),
                             [] { return LayerDecorateHomeBuildCanting::create(); });
    return addNamedPopup(parent, nameFromTable(LayerDecorateHomeBuildKeting::kNameSlot),
                         [] { return LayerDecorateHomeBuildKeting::create(); });
}

bool LayerDecorateHomeBuild::initRoom(const BuildRoomSpec& spec) {
    // Just the address is kept, so the spec has to outlive the screen. kKeting and kCanting do, as
    // they are static.
    spec_ = &spec;
    if (!openLayout(spec.layoutSlot, kOpenTo))
        return false;
    setBackdropOpacity(200);
    panel_ = findSlot(root(), 3);
    close_ = wire(engine::findChild<engine::ui::Widget>(panel_, nameFromTable(12)), Close);
    switch_ = wire(engine::findChild<engine::ui::Widget>(panel_, "switch_button"), Switch);
    guideMask_ = showIf(find(panel_, "guide_mask"), false);
    decorate::setTableText(decorate::languageTitle(panel_), spec.titleRow);
    refreshPlacedCount();
    engine::Node* rewards = findSlot(panel_, 112);
    const auto& top = State::topRewardItems[static_cast<std::size_t>(spec.room)];
    for (std::size_t i = 0; i < top.size(); ++i) {
        engine::Node* icon = decorate::addRewardIcon(find(rewards, named(117, static_cast<int>(i) + 1)),
                                                     top[i], 18, false, i == 0 ? 0.34f : 0.38f, 1.2f);
        // The first reward hides the text of its own icon and shows its count in a separate label.
        if (i == 0) {
            showIf(find(icon, "Text"), false);
            setLabelText(findSlot(rewards, 118),
                         LocalText::formatThousandsText(std::to_string(top[i].count)));
        }
    }
    // From room 1 the way back is open from the start. Room 0 unlocks the switch once more than 20
    // items are placed there.
    showSwitchUnlocked(spec.room == 1 || State::placedKeting() > 20);
    // The order matters: the skeletons are set up from the count before the found item is added.
    // That item starts out hidden, and showItemAppear can bring it in.
    placeItems(placedIn(spec.room));
    if (State::bCollectBlock())
        placeFoundItem();
    return true;
}

void LayerDecorateHomeBuild::showSwitchUnlocked(bool unlocked) {
    if (switch_)
        switch_->setEnabled(unlocked);
    showIf(find(switch_, "unlocked"), unlocked);
    showIf(find(switch_, "locked"), !unlocked);
    showIf(find(panel_, "lock"), !unlocked);
}

void LayerDecorateHomeBuild::refreshPlacedCount() {
    setLabelText(findSlot(panel_, 10),
                 std::to_string(placedIn(spec_->room)) + "/" + std::to_string(spec_->items));
}

// Creates a skeleton for every item of the room, placed or not, and hides those from index
// `placed` on, so an item placed later needs no loading.
void LayerDecorateHomeBuild::placeItems(int placed) {
    engine::Node* lower = find(panel_, "lower_layer");
    for (int i = 0; i < spec_->items; ++i) {
        engine::Node* node = find(panel_, "item_" + std::to_string(i + 1));
        const bool twoParts = i == spec_->twoPartItem;
        engine::SkeletonAnimation* skeleton = makeSkeleton(spec_->room, i, twoParts ? "_U" : "");
        if (node)
            node->addChild(skeleton, 0, "skeletonBlock");
        // Added even when the layout lacks the item's node, so that the index in items_ stays the
        // item's number.
        items_.push_back(skeleton);
        if (twoParts) {
            // One item comes in two halves. The lower one goes under a separate layer and into
            // lowerPart_ instead of items_, so showing or animating that item has to handle both.
            lowerPart_ = makeSkeleton(spec_->room, i, "_D");
            if (lower)
                lower->addChild(lowerPart_, 0, spec_->lowerPartName);
        }
        const bool shown = i < placed;
        skeleton->setVisible(shown);
        if (shown)
            skeleton->setAnimation(0, "idle", true);
        if (twoParts) {
            lowerPart_->setVisible(shown);
            if (shown)
                lowerPart_->setAnimation(0, "idle", true);
        }
    }
}

engine::SkeletonAnimation* LayerDecorateHomeBuild::itemSkeleton(int item) const {
    return item >= 0 && static_cast<std::size_t>(item) < items_.size()
               ? items_[static_cast<std::size_t>(item)]
               : nullptr;
}

void LayerDecorateHomeBuild::placeFoundItem() {
    const Rules::PlaceOutcome placed = Rules::placeFoundItem(spec_->room);
    if (!placed.placed)
        return;
    // Set as soon as the item is placed, so the board is rebuilt on closing.
    LayerDecorateHome::bReStart = true;
    // Closing is locked while the item is shown. It is freed with the new count, or with the
    // chapter reward if the chapter changed.
    if (close_)
        close_->setEnabled(false);
    // Copied into locals because the lambdas below run after this function has returned and
    // capture by value.
    const int item = placed.item;
    const bool chapterChanged = placed.chapterChanged;
    callAfterDelay(
        this, [this, item] { showItemAppear(item); }, kAppearAfter);
    callAfterDelay(
        this,
        [this, item] {
            engine::Node* node = find(panel_, "item_" + std::to_string(item + 1));
            showBuildBanner(panel_, node ? node->getPosition() : engine::Vec2(), item);
        },
        kAppearAfter + kBannerAfter);
    callAfterDelay(
        this,
        [this, chapterChanged] {
            refreshPlacedCount();
            if (!chapterChanged && close_)
                close_->setEnabled(true);
        },
        kAppearAfter + kBannerAfter + kCountAfter);
    // The remaining step is for a finished chapter: it frees the close button and opens the reward
    // over the screen's parent.
    if (!chapterChanged)
        return;
    callAfterDelay(
        this,
        [this] {
            if (close_)
                close_->setEnabled(true);
            LayerDecorateHomeChapterReward::open(getParent());
        },
        kAppearAfter + kBannerAfter + kCountAfter + kChapterAfter);
}

// Plays "Appear" once and queues the looping "idle" behind it. For the two-part item both halves
// start together.
void LayerDecorateHomeBuild::showItemAppear(int item) {
    playEffect("everyonebl_rep_those");
    std::vector<engine::SkeletonAnimation*> parts = {itemSkeleton(item)};
    if (item == spec_->twoPartItem)
        parts.push_back(lowerPart_);
    for (engine::SkeletonAnimation* part : parts) {
        if (!part)
            continue;
        part->setVisible(true);
        part->setAnimation(0, "Appear", false);
        part->addAnimation(0, "idle", true);
    }
}

void LayerDecorateHomeBuild::showBuildBanner(engine::Node* node, engine::Vec2 position, int item) {
    engine::Node* banner = node ? engine::LayoutLoader::instance().createNode(spec_->bannerLayout) : nullptr;
    if (!banner)
        return;
    banner->setPosition(position);
    node->addChild(banner, 5);
    // The banner layout holds a picture for each item, numbered from 1, and only the one for item
    // + 1 stays visible.
    for (int k = 1; k <= State::kItemEntries; ++k)
        showIf(find(banner, named(kBannerItemSlot, k)), k == item + 1);
    removeNodeAfter(banner, kBannerSeconds);
}

void LayerDecorateHomeBuild::close() {
    engine::Node* parent = getParent();
    if (LayerDecorateHome::bReStart) {
        // Cleared before the rebuild, so the next close without a newly placed item leaves the
        // board alone.
        LayerDecorateHome::bReStart = false;
        if (auto* board = decorate::childOf<LayerDecorateHome>(parent, LayerDecorateHome::kNameSlot))
            board->rebuild();
    }
    closeWith(80, 100, false);
}

void LayerDecorateHomeBuild::onButton(engine::ui::Widget* widget, int tag) {
    if (tag == Close) {
        // Stops a second tap from starting the close again during the closing animation.
        widget->setEnabled(false);
        close();
        return;
    }
    playEffect("everyonebl_adv_environment");
    // Switching rooms does not go through close(), so bReStart stays set and the board is rebuilt
    // when the player leaves by the close button.
    openBuildScreen(getParent(), spec_->room == 0 ? 1 : 0);
    closeWith(80, 100, false);
}

bool LayerDecorateHomeBuildKeting::init() {
    return initRoom(kKeting);
}

// Shows the switch as unlocked and fades the lock away, but leaves the button itself disabled
// until endGuide runs.
void LayerDecorateHomeBuildKeting::showUnlockEffect() {
    playEffect("everyonebl_bri_spring");
    showIf(find(switchButton(), "unlocked"), true);
    showIf(find(switchButton(), "locked"), false);
    if (engine::Node* lock = find(root(), "lock"))
        lock->runAction(engine::Sequence::create({engine::FadeOut::create(0.5f), engine::Hide::create()}));
    showIf(guideMask(), true);
    // False if there is no guide, no switch button, or the guide declines to show. In each case
    // nothing would call continueGuide later, so the mask has to be lifted right here.
    const bool guided =
        LayerGuide::instance && switchButton() &&
        LayerGuide::instance->showEventGuide(EventGuide::DecorateHomeGuide5,
                                             LayerDecorateHome::guideCounter(), switchButton());
    // Past the tutorial the switch opens at once.
    if (!guided)
        endGuide();
}

void LayerDecorateHomeBuildKeting::endGuide() {
    if (switchButton())
        switchButton()->setEnabled(true);
    showIf(guideMask(), false);
}

// Other guide tags are ignored; the mask stays up until the step with kGuideTag arrives.
void LayerDecorateHomeBuildKeting::continueGuide(int tag) {
    if (tag == kGuideTag)
        endGuide();
}

bool LayerDecorateHomeBuildCanting::init() {
    return initRoom(kCanting);
}
