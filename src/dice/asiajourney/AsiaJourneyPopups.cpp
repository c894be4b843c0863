/*
 * Builds the event's home icon and its popups for help, chests, the big win and the restart. Each
 * popup is added to a parent under a name, and the ones that affect the map find its layer through
 * openOn on that parent. A chest hands its balloon or map coins to that layer for display. Closing
 * the big win opens the restart popup, and closing that one tells the map to show the new run.
 * Chest rewards are paid before their popup opens, so the flights here only show them.
 */
#include "dice/asiajourney/AsiaJourneyPopups.h"

#include <string>

#include "app/LabelText.h"
#include "app/LocalText.h"
#include "app/NameTable.h"
#include "app/Popup.h"
#include "app/UiUtilities.h"
#include "dice/asiajourney/AsiaJourneyScreens.h"
#include "engine/Actions.h"
#include "engine/Random.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextBMFont.h"
#include "events/EventEntryIcon.h"
#include "flow/LayerGuide.h"
#include "flow/SceneHome.h"
#include "play/CoinCounter.h"
#include "play/RewardIcons.h"
#include "store/GrantedRewardFlight.h"

namespace {
using M = AsiaJourneyManager;

constexpr int kIconSlot = 2134;
constexpr int kHelpSlot = 1895;
constexpr int kBuildHelpSlot = 2027;
constexpr int kChestSlot = 1955;
constexpr int kChestButtonSlot = 1965;
constexpr int kBigWinSlot = 2079;
constexpr int kRestartSlot = 2096;

std::string text(int row) {
    return LocalText::getCell(kAsiaJourneyTable, row);
}

template <typename T>
T* find(engine::Node* root, const std::string& name) {
    return engine::findChild<T>(root, name);
}

engine::Vec2 worldOf(const engine::Node* node) {
    return node ? node->convertToWorldSpaceAR({}) : engine::Vec2{};
}
}  // namespace

engine::Node* createAsiaJourneyIcon() {
    EntryIconSpec spec;
    spec.layoutSlot = kIconSlot;
    // The icon moves while there are dice to roll, as it was when the home scene was built.
    spec.loopTimeline = M::tickets() > 11 || M::dice() >= 1;
    spec.secondsLeft = [] { return M::secondsLeft(); };
    // Read anew on each call, unlike loopTimeline, which is worked out once here. Twelve tickets
    // count the same as one die, and -1 is returned when there is neither.
    spec.badge = [] { return M::tickets() > 11 || M::dice() >= 1 ? M::diceValue() : -1; };
    spec.open = [] {
        addNamedPopup(SceneHome::instance, nameFromTable(M::kNameSlot), [] { return M::create(); });
    };
    spec.name = "ItemAsiaJourneyIcon";
    return EventEntryIcon::create(std::move(spec));
}

// The two help sheets have separate names, so they count as different popups on the same parent.
void openAsiaJourneyHelp(engine::Node* parent, bool building) {
    addNamedPopup(parent, building ? LayerAsiaJourneyHelp::kBuildName : LayerAsiaJourneyHelp::kName,
                  [building] { return LayerAsiaJourneyHelp::create(building); });
}

// Fills one of two layouts with the same title and three notes. The notes come from consecutive
// table rows: 24 to 26 for the building help, 2 to 4 for the general one.
bool LayerAsiaJourneyHelp::init(bool building) {
    if (!openLayout(building ? kBuildHelpSlot : kHelpSlot, 108, "everyonebl_nob_idl"))
        return false;
    engine::Node* group = find<engine::Node>(root(), nameFromTable(3));
    setLabelText(find<engine::ui::Text>(group, nameFromTable(30)), text(1));
    const int first = building ? 24 : 2;
    const char* const notes[] = {"first_note", "second_note", "third_note"};
    for (int i = 0; i < 3; ++i)
        setLabelText(find<engine::ui::Text>(group, notes[i]), text(first + i));
    wire(find<engine::ui::Widget>(group, nameFromTable(12)), 0);
    return true;
}

void LayerAsiaJourneyHelp::onButton(engine::ui::Widget* widget, int) {
    // Disabled at the first tap so that a second one cannot start the closing again.
    widget->setEnabled(false);
    closeWith(120, 140, false);
}

void openAsiaJourneyChest(engine::Node* parent, const AsiaJourneyManager::ChestOpening& opening) {
    addNamedPopup(parent, LayerAsiaJourneyChest::kName,
                  [opening] { return LayerAsiaJourneyChest::create(opening); });
}

// Shows the drawn reward and picks one of two endings: a first balloon waits for the player's tap,
// and everything else collects itself. opening.index must be a valid place in chestRewards, as it
// is used without a check.
bool LayerAsiaJourneyChest::init(const AsiaJourneyManager::ChestOpening& opening) {
    if (!openLayout(kChestSlot, 0, "everyonebl_cha_subset"))
        return false;
    setBackdropOpacity(200);
    opening_ = opening;
    const M::ChestReward& reward = M::chestRewards[static_cast<std::size_t>(opening_.index)];
    engine::Node* group = find<engine::Node>(root(), nameFromTable(3));
    reward_ = find<engine::Node>(group, "reward");
    if (engine::Node* icon =
            reward_ ? RewardIcons::createItemIcon(reward.item, reward.count, 0, false) : nullptr) {
        icon->setScale(1.3f);
        reward_->addChild(icon);
    }
    button_ = wire(find<engine::ui::Widget>(group, nameFromTable(kChestButtonSlot)), 0);
    // The button is switched on again only in the guided balloon case below. In the other case
    // collect runs by itself, and a tap would start a second ending.
    if (button_)
        button_->setEnabled(false);
    // While balloonIndex() is 0 the timeline stops at frame 100, which takes 1.6667 seconds at 60
    // frames a second. The guide then appears and onButton plays the remaining frames.
    if (opening_.index == M::kBalloonReward && M::balloonIndex() == 0) {
        timeline()->gotoFrameAndPlay(0, 100, false);
        callAfterDelay(
            this,
            [this] {
                if (LayerGuide::instance)
                    LayerGuide::instance->showEventGuide(EventGuide::AsiaJourneyGuide6,
                                                         M::balloonGuideCounter(), reward_);
                playEffect("everyonebl_par_another");
                if (button_)
                    button_->setEnabled(true);
            },
            1.6667f);
        return true;
    }
    timeline()->gotoFrameAndPlay(0, 150, false);
    // collect comes after 119 frames and removes the popup 31 frames later, so the popup goes just
    // as the 150 frames end.
    callAfterDelay(
        this, [this] { collect(); }, 1.9833f);
    return true;
}

// Finishes the guided balloon case. It starts the flight itself without going through collect,
// which init did not schedule on that path.
void LayerAsiaJourneyChest::onButton(engine::ui::Widget* widget, int) {
    widget->setEnabled(false);
    timeline()->gotoFrameAndPlay(100, 150, false);
    callAfterDelay(
        this,
        [this] {
            showIf(reward_, false);
            flyBalloon();
            removeAfter(0.5167f);
        },
        0.4833f);
}

// The map layer runs the flight, so it goes on after this popup is removed. The start point is
// read now, while the reward node still exists.
void LayerAsiaJourneyChest::flyBalloon() {
    if (AsiaJourneyManager* main = M::openOn(getParent()))
        main->flyBalloon(worldOf(reward_), opening_.balloon);
}

// Hides the reward and sends its icon to where that kind is counted. The flag makes sure a chest
// is collected once.
void LayerAsiaJourneyChest::collect() {
    if (collected_)
        return;
    collected_ = true;
    playEffect("everyonebl_par_another");
    showIf(reward_, false);
    // Scheduled before the early returns below, so the popup goes away on each of those paths too.
    removeAfter(0.5167f);
    if (opening_.index == M::kBalloonReward)
        return flyBalloon();
    // The reward was paid with the draw; its icon only flies to where it shows.
    const M::ChestReward& reward = M::chestRewards[static_cast<std::size_t>(opening_.index)];
    engine::Node* parent = getParent();
    AsiaJourneyManager* main = M::openOn(parent);
    // The flight needs a host that outlives this popup, which is removed about half a second
    // later. The map layer is preferred and the parent is the fallback.
    engine::Node* host = main ? static_cast<engine::Node*>(main) : parent;
    if (!host)
        return;
    playEffect("everyonebl_str_lifetime");
    // The coin counter is the default target. Map coins and dice go to their own nodes on the map
    // layer when it is open.
    engine::Vec2 to = CoinCounter::endPos();
    const bool mapCoins = toInt(reward.item) == M::kMapCoinsItem;
    if (main && mapCoins)
        to = worldOf(find<engine::Node>(main, "coin_point"));
    else if (main && reward.item == GameItem::AsiaDice)
        to = worldOf(find<engine::Node>(main, "dice_count"));
    flyGrantedReward(host, reward.item, reward.count, worldOf(reward_), to, 1);
    if (main && mapCoins) {
        // The delayed call belongs to the map layer and holds a reference to it, so closing this
        // popup does not cancel the label's update.
        engine::RefPtr<AsiaJourneyManager> held(main);
        callAfterDelay(
            main, [held] { held->showGiftCoins(); }, 1.8f);
    }
}

void LayerAsiaJourneyChest::removeAfter(float seconds) {
    removeNodeAfter(this, seconds);
}

void openAsiaJourneyBigWin(engine::Node* parent, int coins) {
    addNamedPopup(parent, nameFromTable(LayerAsiaJourneyBigWin::kNameSlot),
                  [coins] { return LayerAsiaJourneyBigWin::create(coins); });
}

// Shows the win in two parts: the number counts up to the fixed kBigWinCoins, then changes to the
// full amount after 2.4167 + 0.75 = 3.1667 seconds. The extra label holds the difference, so coins
// worth 4000 more than the fixed win read "+4,000".
bool LayerAsiaJourneyBigWin::init(int coins) {
    if (!openLayout(kBigWinSlot, 250))
        return false;
    playEffect("everyonebl_wou_map");
    coins_ = coins;
    engine::Node* group = find<engine::Node>(root(), nameFromTable(3));
    setLabelText(find<engine::ui::Text>(group, nameFromTable(30)), text(17));
    setLabelText(find<engine::ui::Text>(group, "first_note"), text(18));
    engine::ui::Widget* button = wire(find<engine::ui::Widget>(group, nameFromTable(13)), 0);
    setLabelText(find<engine::ui::Text>(button, "Text"), text(19));
    number_ = find<engine::ui::Text>(group, "number");
    if (auto* extra = find<engine::ui::TextBMFont>(group, "extra_coins"))
        extra->setString("+" + LocalText::formatThousands(coins - M::kBigWinCoins));
    schedule([this](float) { countStep(); }, 1.0f / 60, "count_up");
    callAfterDelay(
        this, [] { playEffect("everyonebl_min_scissors"); }, 2.4167f);
    callAfterDelay(
        this, [this] { setLabelText(number_, LocalText::formatThousands(coins_)); }, 2.4167f + 0.75f);
    return true;
}

// Runs 60 times a second and shows a rising thousand with three random digits: n = 5 gives a
// number from 6000 to 6999. When the counter reaches kSteps it unschedules itself and settles on
// the fixed win.
void LayerAsiaJourneyBigWin::countStep() {
    const int n = counter_++;
    if (counter_ >= kSteps) {
        unschedule("count_up");
        setLabelText(number_, LocalText::formatThousands(M::kBigWinCoins));
        return;
    }
    setLabelText(number_, LocalText::formatThousands(n * 1000 + 1000 + engine::Random::next() % 1000));
}

void LayerAsiaJourneyBigWin::onButton(engine::ui::Widget* widget, int) {
    widget->setEnabled(false);
    engine::Node* parent = getParent();
    // The coins fly on the parent, not on this popup, so removing the popup does not cut them off.
    if (parent)
        CoinCounter::showPaidCoinsEffect(parent, parent->convertToNodeSpace(worldOf(widget)),
                                         parent->convertToNodeSpace(CoinCounter::endPos()), coins_);
    playEffect(kSoundPopupClose);
    // The closing frames start after 1.5 seconds, and their 35 frames take 0.5833 seconds. The
    // call below waits for the sum of both.
    callAfterDelay(
        this, [this] { timeline()->gotoFrameAndPlay(255, 290, false); }, 1.5f);
    callAfterDelay(
        this,
        [this] {
            // The restart popup must be added before this one is removed, because getParent no
            // longer gives the parent after that.
            addNamedPopup(getParent(), LayerAsiaJourneyRestart::kName,
                          [] { return LayerAsiaJourneyRestart::create(); });
            removeNodeAfter(this, 0);
        },
        1.5f + 0.5833f);
}

// Wires two buttons with the tags 0 and 1. onButton ignores the tag, so confirming and closing
// both restart the map.
bool LayerAsiaJourneyRestart::init() {
    if (!openLayout(kRestartSlot, 20))
        return false;
    engine::Node* group = find<engine::Node>(root(), nameFromTable(3));
    setLabelText(find<engine::ui::Text>(group, nameFromTable(30)), text(0));
    setLabelTextWrapped(find<engine::ui::Text>(group, "first_note"), text(16), 2);
    engine::ui::Widget* confirm = wire(find<engine::ui::Widget>(group, nameFromTable(13)), 0);
    setLabelText(find<engine::ui::Text>(confirm, "Text"), text(63));
    wire(find<engine::ui::Widget>(group, nameFromTable(12)), 1);
    return true;
}

void LayerAsiaJourneyRestart::onButton(engine::ui::Widget* widget, int) {
    widget->setEnabled(false);
    // Kept in a local because the delayed call runs on the parent, after this popup's closing time
    // has passed.
    engine::Node* parent = getParent();
    closeWith(kPopupCloseFrom, kPopupCloseTo, false);
    callAfterDelay(
        parent,
        [parent] {
            // If the map layer is no longer open there is nothing to scroll, and the saved new run
            // is read when it is next built.
            if (AsiaJourneyManager* main = M::openOn(parent))
                main->scrollMapToStart();
        },
        kPopupCloseSeconds);
}
