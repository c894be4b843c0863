/*
 * Runs the chain of popups that follows the end of a chapter, and the chapter list that can also
 * be opened by itself. A congratulation leads to the chapter list, or after the last chapter
 * through three cycle-end popups. Each popup closes itself and has the shared parent open the next
 * one after a short delay. Continue in the list and the button of the final popup both end in
 * closePandaHomeAlbum, which closes the album still open underneath and so lets the next board
 * appear. Reward flights here are display, taken from the static reward tables.
 */
#include "panda/home/PandaHomeChapters.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/GameClock.h"
#include "app/LabelText.h"
#include "app/LocalText.h"
#include "app/NameTable.h"
#include "app/Popup.h"
#include "app/UiUtilities.h"
#include "engine/LayoutLoader.h"
#include "engine/NotificationCenter.h"
#include "engine/ui/ScrollView.h"
#include "panda/PandaScreens.h"
#include "panda/home/LayerPandaHome.h"
#include "panda/home/PandaHomeAlbum.h"
#include "panda/home/PandaHomePanels.h"
#include "panda/home/PandaHomeRules.h"
#include "panda/home/PandaHomeState.h"

namespace {
using State = PandaHomeState;

constexpr int kCongratsSlot = 2449;
constexpr int kChaptersSlot = 2469;
constexpr int kStateSlot = 2489;
constexpr int kCycleDoneSlot = 2495;
constexpr int kFoundAllSlot = 2502;
constexpr int kNewCycleSlot = 2515;
// Frames of one state timeline: 0 is the chapter in play, 0 to 54 plays it to done, and 70 to 128
// plays locked to unlocked.
constexpr int kDoneFrame = 54;
constexpr int kLockedFrame = 70;
constexpr int kUnlockedFrame = 128;
// The wait before the state animations start, and used twice over before close is enabled after a
// chapter's end.
constexpr float kStateDelay = 0.8333f;

enum ChapterTag { Close = 0, Help = 1, Shop = 2, Continue = 3 };

engine::Node* popupOf(engine::Node* root) {
    return find(root, slotPath({3, 4}));
}

// The title label with its text, or the title picture in the first language.
void showTitle(engine::Node* parent, int textId) {
    engine::Node* label = find(parent, nameFromTable(30));
    setLabelTextById(label, textId);
    showTitleByLanguage(find(parent, nameFromTable(6)), label);
}

// Rewards already granted fly from their holders (slot `holderSlot` + 1, + 2, ...).
void flyFromHolders(engine::Node* host, engine::Node* holders, int holderSlot,
                    const std::vector<ShownReward>& rewards, float step) {
    // Start points are the holders' current world centres, so this must be called while the popup
    // still stands. Holder names count from 1, rewards from 0.
    std::vector<RewardFlight> flights;
    for (std::size_t i = 0; i < rewards.size(); ++i)
        flights.push_back({PandaHomeRules::paidAs(rewards[i]),
                           worldCentre(find(holders, named(holderSlot, static_cast<int>(i) + 1)))});
    showGrantedRewards(host, flights, step, step, 0.6f);
}

// The delay runs on the parent, since the popup that asks for the next one is closing itself. The
// popup type must be written at the call: it supplies the name slot and can't be deduced from a
// lambda.
template <typename Popup>
void openOn(engine::Node* parent, float delay, std::function<Popup*()> make) {
    callAfterDelay(
        parent, [parent, make] { addNamedPopup(parent, nameFromTable(Popup::kNameSlot), make); }, delay);
}
}  // namespace

// Does nothing when the parent holds no album, as when the chapter list was opened without one.
// Otherwise the album's close also rebuilds the board if it was showing an arrival.
void closePandaHomeAlbum(engine::Node* parent) {
    if (auto* album = childOf<LayerPandaHomeAlbum>(parent, LayerPandaHomeAlbum::kNameSlot))
        album->close();
}

// Fills three holders with the grand reward. The first icon has its own scale, and its count moves
// from the icon's text to a separate label with thousands separators. The chapter list and the
// found-all popup share this with different sizes and styles.
void showGrandReward(engine::Node* holders, float scale, float firstScale, int style) {
    for (int i = 0; i < 3; ++i) {
        const ShownReward& reward = State::topRewardItems[static_cast<std::size_t>(i)];
        engine::Node* icon =
            addIcon(find(holders, named(117, i + 1)), reward, style, false, i == 0 ? firstScale : scale);
        engine::Node* text = find(icon, "Text");
        if (text)
            text->setScale(1.2f);
        if (i == 0) {
            showIf(text, false);
            setLabelText(find(holders, nameFromTable(118)),
                         LocalText::formatThousandsText(std::to_string(reward.count)));
        }
    }
}

// Congratulation ---------------------------------------------------------------------------------------

bool LayerPandaHomeCongrats::init(int endedChapter) {
    if (!openLayout(kCongratsSlot, 20, "everyonebl_ope_scenery"))
        return false;
    setBackdropOpacity(200);
    // The clamp keeps the index inside the reward table, which onButton reads again with the same
    // value.
    ended_ = std::clamp(endedChapter, 0, State::kChapters - 1);
    const int next = ended_ + 1;
    engine::Node* panel = find(root(), nameFromTable(3));
    engine::Node* message = find(panel, nameFromTable(238));
    setLabelTextById(find(message, nameFromTable(71)), 646);
    engine::Node* nextLabel = find(message, nameFromTable(72));
    // Chapters are shown counted from 1: when chapter index 2 ends, next is 3 and the label says
    // 4. After the last chapter the label is hidden, as no next one exists.
    setLabelText(nextLabel, localString(647) + " " + std::to_string(next + 1));
    showIf(nextLabel, next < State::kChapters);
    showTitle(find(message, nameFromTable(321)), 644);
    holders_ = find(panel, nameFromTable(326));
    const auto& rewards = State::chapterRewardItems[static_cast<std::size_t>(ended_)];
    for (std::size_t i = 0; i < rewards.size(); ++i)
        addIcon(find(holders_, named(116, static_cast<int>(i) + 1)), rewards[i], 18, false, 1.2f);
    auto* collect = wire(engine::findChild<engine::ui::Widget>(panel, nameFromTable(250)), 0);
    if (collect) {
        setLabelTextById(find(collect, nameFromTable(251)), 144);
        // The button takes taps a third of a second after opening.
        collect->setEnabled(false);
        callAfterDelay(
            this, [collect] { collect->setEnabled(true); }, 1.0f / 3);
    }
    return true;
}

// The flights start from the parent, so they don't depend on this popup, while the sounds and the
// closing are timed on the popup itself. It therefore stays up for 1.8 seconds before it closes.
void LayerPandaHomeCongrats::onButton(engine::ui::Widget* widget, int) {
    widget->setEnabled(false);
    const auto& rewards = State::chapterRewardItems[static_cast<std::size_t>(ended_)];
    flyFromHolders(getParent(), holders_, 116, {rewards.begin(), rewards.end()}, 0.3f);
    // One sound per reward at the flights' own step: three rewards sound at 0, 0.3 and 0.6
    // seconds.
    for (std::size_t i = 0; i < rewards.size(); ++i)
        callAfterDelay(
            this, [] { playEffect("everyonebl_str_lifetime"); }, 0.3f * static_cast<float>(i));
    const bool lastChapter = ended_ == State::kChapters - 1;
    callAfterDelay(
        this,
        [this, lastChapter] {
            // The parent is read before closing starts, because the next popup is opened on it.
            engine::Node* parent = getParent();
            closeWith(80, 100, false);
            if (lastChapter)
                openOn<LayerPandaHomeCycleDone>(parent, 1.0f / 3,
                                                [] { return LayerPandaHomeCycleDone::create(); });
            else
                openOn<LayerPandaHomeChapters>(parent, 1.0f / 3,
                                               [] { return LayerPandaHomeChapters::create(true); });
        },
        1.8f);
}

// Chapters -------------------------------------------------------------------------------------------

int LayerPandaHomeChapters::stateFrame(int chapter, int current, bool afterChapterEnd) {
    // After a chapter's end the index has already moved on, so the cards first show the state
    // before that. With current 3, chapter 2 starts at frame 0, chapter 1 at 54 and chapter 3 at
    // 70; without a chapter's end, chapter 3 is at 0 and chapter 2 at 54.
    const int shown = afterChapterEnd ? current - 1 : current;
    if (chapter == shown)
        return 0;
    return chapter < shown ? kDoneFrame : kLockedFrame;
}

bool LayerPandaHomeChapters::init(bool afterChapterEnd) {
    buttonsEnabled_ = true;
    if (!openLayout(kChaptersSlot, 20))
        return false;
    setBackdropOpacity(200);
    engine::Node* popup = popupOf(root());
    showTitle(find(popup, nameFromTable(103)), 642);
    showGrandReward(popup, 0.4f, 0.36f, 20);
    close_ = wire(engine::findChild<engine::ui::Widget>(popup, nameFromTable(12)), Close);
    // Close waits for the delays at the end of init, so the list can't be closed with it before
    // the states have begun to change.
    if (close_)
        close_->setEnabled(false);
    wire(engine::findChild<engine::ui::Widget>(popup, nameFromTable(111)), Help);
    wire(engine::findChild<engine::ui::Widget>(popup, nameFromTable(120)), Shop);
    tickets_ = find(popup, nameFromTable(121));
    refreshTicketCount();
    const int current = State::chapterIndex();
    auto* list = engine::findChild<engine::ui::ScrollView>(popup, nameFromTable(21));
    // From the third chapter on, the list scrolls to its right end.
    if (list && current > 1)
        list->scrollToRight(1, true);
    for (int i = 0; i < State::kChapters; ++i) {
        engine::Node* card = find(list, named(126, i + 1));
        engine::Node* label = find(card, nameFromTable(2486));
        setLabelText(label, localString(257) + " " + std::to_string(i + 1));
        showTitleByLanguage(find(card, nameFromTable(2485)), label);
        const auto& rewards = State::chapterRewardItems[static_cast<std::size_t>(i)];
        for (std::size_t j = 0; j < rewards.size(); ++j)
            addIcon(find(card, named(128, static_cast<int>(j) + 1)), rewards[j], 18, false, 0.34f);
        if (engine::Node* holder = find(card, nameFromTable(353))) {
            const std::string file = nameFromTable(kStateSlot);
            if (engine::Node* state = engine::LayoutLoader::instance().createNode(file)) {
                holder->addChild(state);
                engine::Timeline* timeline = playLayoutTimeline(state, file, 0, 0, false);
                // The timeline is paused on its starting frame and kept, so the delayed step below
                // can play it on.
                if (timeline)
                    timeline->gotoFrameAndPause(stateFrame(i, current, afterChapterEnd));
                states_[static_cast<std::size_t>(i)] = timeline;
            }
        }
        auto* button = wire(engine::findChild<engine::ui::Widget>(card, nameFromTable(355)), Continue);
        setLabelTextById(find(button, "Text"), 643);
    }
    countdown_ = find(popup, slotPath({356, 7}));
    refreshCountdown();
    schedule([this](float) { refreshCountdown(); }, 1.0f, "countdown");
    callAfterDelay(
        this,
        [this, afterChapterEnd, current] {
            // Opened by itself, the list has nothing to animate and close comes on after the first
            // delay.
            if (!afterChapterEnd) {
                enableClose();
                return;
            }
            // The chapter just ended plays to done while the next one unlocks. Both ends of the
            // range are checked: at current 0 there is no earlier card, and at kChapters there is
            // no later one.
            if (engine::Timeline* done =
                    current >= 1 ? states_[static_cast<std::size_t>(current - 1)] : nullptr)
                done->gotoFrameAndPlay(0, kDoneFrame, false);
            if (engine::Timeline* next =
                    current < State::kChapters ? states_[static_cast<std::size_t>(current)] : nullptr)
                next->gotoFrameAndPlay(kLockedFrame, kUnlockedFrame, false);
        },
        kStateDelay);
    // About 1.67 seconds after opening, twice the wait of a list opened by itself.
    if (afterChapterEnd)
        callAfterDelay(
            this, [this] { enableClose(); }, 2 * kStateDelay);
    return true;
}

void LayerPandaHomeChapters::enableClose() {
    if (close_)
        close_->setEnabled(true);
}

// The number is how many plays can be afforded, as State reckons it.
void LayerPandaHomeChapters::refreshTicketCount() {
    setLabelText(tickets_, std::to_string(State::playsAffordable().plays));
}

// Runs once in init and then every second; the floor of 0 keeps a cycle that has run out from
// showing negative time.
void LayerPandaHomeChapters::refreshCountdown() {
    setLabelText(countdown_, formatCountdownLong(std::max(0, State::secondsLeft())));
}

void LayerPandaHomeChapters::onButton(engine::ui::Widget*, int tag) {
    // Continue and close clear the flag, so taps during the closing animation can't start a second
    // one. Help and shop leave it set, as the list stays open under them.
    if (!buttonsEnabled_)
        return;
    engine::Node* parent = getParent();
    switch (tag) {
        case Help:
            playEffect(kSoundButton);
            openPandaHomeHelp(parent);
            return;
        case Shop:
            playEffect(kSoundButton);
            engine::NotificationCenter::instance().postNotification(LayerPandaHome::kShopNotification);
            return;
        case Continue:
            buttonsEnabled_ = false;
            closeWith(80, 100, false);
            // Timed on the parent because this popup is closing. The album follows a third of a
            // second later, and its close brings the next board.
            callAfterDelay(
                parent, [parent] { closePandaHomeAlbum(parent); }, 1.0f / 3);
            return;
        default:
            // Closes the list alone; an album underneath stays open until it is closed itself.
            buttonsEnabled_ = false;
            closeWith(80, 100, false);
    }
}

// Cycle's end ------------------------------------------------------------------------------------------

bool LayerPandaHomeCycleDone::init() {
    if (!openLayout(kCycleDoneSlot, 20, "everyonebl_imp_pennypence"))
        return false;
    setBackdropOpacity(200);
    auto* next = wire(engine::findChild<engine::ui::Widget>(popupOf(root()), nameFromTable(13)), 0);
    setLabelTextById(find(next, "Text"), 48);
    return true;
}

// First step of the cycle's end: the found-all popup follows 0.2667 seconds after this one starts
// to close.
void LayerPandaHomeCycleDone::onButton(engine::ui::Widget* widget, int) {
    widget->setEnabled(false);
    engine::Node* parent = getParent();
    closeWith(80, 100, false);
    openOn<LayerPandaHomeFoundAll>(parent, 0.2667f, [] { return LayerPandaHomeFoundAll::create(); });
}

bool LayerPandaHomeFoundAll::init() {
    if (!openLayout(kFoundAllSlot, 20, "everyonebl_doo_compete"))
        return false;
    setBackdropOpacity(200);
    engine::Node* popup = popupOf(root());
    // Kept because onButton needs the same holders as starting points for the reward flights.
    holders_ = find(popup, nameFromTable(112));
    showGrandReward(holders_, 0.6f, 0.52f, 15);
    auto* collect = wire(engine::findChild<engine::ui::Widget>(popup, nameFromTable(13)), 0);
    setLabelTextById(find(collect, "Text"), 144);
    showTitle(popup, 644);
    setLabelTextById(find(popup, nameFromTable(243)), 648);
    return true;
}

void LayerPandaHomeFoundAll::onButton(engine::ui::Widget* widget, int) {
    widget->setEnabled(false);
    const auto& rewards = State::topRewardItems;
    flyFromHolders(getParent(), holders_, 117, {rewards.begin(), rewards.end()}, 0.2f);
    for (std::size_t i = 0; i < rewards.size(); ++i)
        callAfterDelay(
            this, [] { playEffect("everyonebl_str_lifetime"); }, 0.2f * static_cast<float>(i));
    callAfterDelay(
        this,
        [this] {
            engine::Node* parent = getParent();
            closeWith(80, 100, false);
            openOn<LayerPandaHomeNewCycle>(parent, 1.0f / 3, [] { return LayerPandaHomeNewCycle::create(); });
        },
        1.6f);
}

bool LayerPandaHomeNewCycle::init() {
    if (!openLayout(kNewCycleSlot, 20))
        return false;
    setBackdropOpacity(200);
    engine::Node* popup = popupOf(root());
    auto* next = wire(engine::findChild<engine::ui::Widget>(popup, nameFromTable(13)), 0);
    setLabelTextById(find(next, "Text"), 48);
    setLabelTextByIdWrapped(find(popup, nameFromTable(243)), 652, 2);
    return true;
}

// End of the chain. With no further popup to open, it closes the album through the parent, and an
// album that still holds its arrival then has the board laid out.
void LayerPandaHomeNewCycle::onButton(engine::ui::Widget* widget, int) {
    widget->setEnabled(false);
    engine::Node* parent = getParent();
    closeWith(80, 100, false);
    callAfterDelay(
        parent, [parent] { closePandaHomeAlbum(parent); }, 1.0f / 3);
}
