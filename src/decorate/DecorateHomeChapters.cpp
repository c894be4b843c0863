/*
 * Builds two popups, the chapter list of the current room and the rules screen. The list's init()
 * draws its cells from the saved room and chapter, and playOpening() then runs delayed steps on
 * those stored cells. The reward layer's static flag bCongratsWin chooses between a plain opening
 * and one that plays the step from one chapter to the next. Taps come back through onButton() by
 * tag, and a clock tick keeps the countdown current.
 */
#include "decorate/DecorateHomeChapters.h"

#include <algorithm>
#include <string>

#include "app/GameClock.h"
#include "app/LabelText.h"
#include "app/LocalText.h"
#include "app/NameTable.h"
#include "app/Popup.h"
#include "app/UiUtilities.h"
#include "decorate/DecorateHomeBuild.h"
#include "decorate/DecorateHomeChain.h"
#include "decorate/DecorateHomeState.h"
#include "decorate/DecorateScreens.h"
#include "decorate/LayerDecorateHome.h"
#include "engine/Actions.h"
#include "engine/NotificationCenter.h"
#include "engine/ui/ListView.h"

namespace {
using State = DecorateHomeState;
using decorate::find;
using decorate::findSlot;
using decorate::named;

constexpr int kCellTimelineSlot = 354;
// These are the frames a cell's timeline rests at. playOpening() also uses them as the end of the
// done animation and the start of the unlocking one, so they must match the layout's timeline.
constexpr int kDoneFrame = 54;
constexpr int kLockedFrame = 70;

enum Tag { Close = 0, Help = 1, Shop = 2, Chapter = 3 };
}  // namespace

engine::Node* LayerDecorateHomeChapters::open(engine::Node* parent) {
    return addNamedPopup(parent, nameFromTable(kNameSlot), [] { return create(); });
}

bool LayerDecorateHomeChapters::init() {
    ready_ = true;
    if (!openLayout(332, 20))
        return false;
    setBackdropOpacity(200);
    room_ = State::roomIndex();
    // Read once here, because the last step of playOpening() clears the flag.
    const bool congrats = LayerDecorateHomeChapterReward::bCongratsWin;
    engine::Node* panel = find(root(), nameFromTable(3) + "/" + nameFromTable(4));
    engine::Node* header = findSlot(panel, 103);
    setLabelTextById(findSlot(header, 30), 642);
    const auto& top = State::topRewardItems[static_cast<std::size_t>(room_)];
    for (std::size_t i = 0; i < top.size(); ++i) {
        engine::Node* icon = decorate::addRewardIcon(find(header, named(117, static_cast<int>(i) + 1)),
                                                     top[i], 18, false, i == 0 ? 0.3f : 0.35f, 1.3f);
        // The first top reward shows its count in the header label with thousands separators, so
        // the icon's own text is hidden. The others keep theirs.
        if (i == 0) {
            showIf(find(icon, "Text"), false);
            setLabelText(findSlot(header, 118), LocalText::formatThousandsText(std::to_string(top[i].count)));
        }
    }
    close_ = wire(engine::findChild<engine::ui::Widget>(header, nameFromTable(12)), Close);
    // The button stays off until playOpening() turns it on, after about 0.83 s normally and 1.67 s
    // when a finished chapter is shown.
    if (close_)
        close_->setEnabled(false);
    wire(engine::findChild<engine::ui::Widget>(header, nameFromTable(111)), Help);
    wire(engine::findChild<engine::ui::Widget>(header, nameFromTable(120)), Shop);
    tickets_ = findSlot(header, 121);
    // Each room has its own list; the other one stays hidden.
    showIf(findSlot(panel, room_ == 1 ? 346 : 347), false);
    // Room 1 uses slot 347 and hides 346; room 0 does the reverse.
    auto* list = engine::findChild<engine::ui::ListView>(panel, nameFromTable(room_ == 1 ? 347 : 346));
    if (list) {
        list->setVisible(true);
        list->setScrollBarWidth(0);
        list->doLayout();
        if (room_ == 0 && State::chapterIndex() >= 2)
            list->scrollToRight(1, true);
    }
    // With the flag set the saved chapter has already moved on, so the list is drawn one step
    // behind. At index 2, current is 1: cell 0 is done, 1 current and 2 locked, until
    // playOpening() finishes 1 and unlocks 2. At index 0, current is -1: every cell starts locked
    // and cell 0 is the one to unlock.
    const int current = congrats ? State::chapterIndex() - 1 : State::chapterIndex();
    for (int chapter = 0; chapter < State::chapterCount(room_); ++chapter) {
        engine::Node* node = find(list, named(126, chapter + 1));
        Cell cell{find(node, "box"), showIf(findSlot(node, 351), false), nullptr};
        const auto& rewards =
            State::chapterRewardItems[static_cast<std::size_t>(room_)][static_cast<std::size_t>(chapter)];
        for (std::size_t i = 0; i < rewards.size(); ++i)
            decorate::addRewardIcon(find(node, named(128, static_cast<int>(i) + 1)), rewards[i], 18, false,
                                    0.28f, 1.3f);
        // Frame 0 with the box shown and the lock hidden is the current chapter; the branches
        // below change that for the others.
        int frame = 0;
        if (chapter < current) {
            frame = kDoneFrame;
        } else if (chapter > current) {
            frame = kLockedFrame;
            showIf(cell.box, false);
            showIf(cell.lock, true);
        }
        cell.timeline =
            decorate::holdLayoutTimeline(findSlot(node, 353), nameFromTable(kCellTimelineSlot), frame);
        // The chapter buttons share one tag, so onButton() does the same for whichever chapter is
        // tapped.
        auto* button = wire(engine::findChild<engine::ui::Widget>(node, nameFromTable(355)), Chapter);
        setLabelTextById(find(button, "Text"), 643);
        // One entry is added per chapter even if its nodes were not found, which keeps the index
        // equal to the chapter number for playOpening() and cellTimeline().
        cells_.push_back(cell);
    }
    refreshTickets();
    countdown_ = find(panel, nameFromTable(356) + "/" + nameFromTable(7));
    // Fills the label at once; the schedule would leave it unset for the first second.
    refreshDisplay();
    schedule([this](float) { refreshDisplay(); }, 1.0f, "countdown");
    playOpening(current, congrats);
    return true;
}

void LayerDecorateHomeChapters::playOpening(int current, bool congrats) {
    callAfterDelay(
        this,
        [this] {
            if (timeline())
                timeline()->gotoFrameAndPlay(20, 75, true);
        },
        1.0f / 3);
    callAfterDelay(
        this,
        [this, current, congrats] {
            if (!congrats) {
                if (close_)
                    close_->setEnabled(true);
                return;
            }
            // Gives null outside the list, so a current of -1, or a next chapter past the last
            // one, is simply skipped.
            const auto at = [this](int chapter) -> Cell* {
                return chapter >= 0 && static_cast<std::size_t>(chapter) < cells_.size()
                           ? &cells_[static_cast<std::size_t>(chapter)]
                           : nullptr;
            };
            // Both animations start at the frame init() held the cell at, 0 here and 70 for the
            // next cell, so neither jumps.
            if (Cell* done = at(current); done && done->timeline)
                done->timeline->gotoFrameAndPlay(0, kDoneFrame, false);
            if (Cell* next = at(current + 1)) {
                if (next->timeline)
                    next->timeline->gotoFrameAndPlay(kLockedFrame, 128, false);
                showIf(next->box, true);
                if (next->lock) {
                    next->lock->setVisible(true);
                    next->lock->runAction(
                        engine::Sequence::create({engine::FadeOut::create(1), engine::Hide::create()}));
                }
            }
        },
        1.0f / 3 + 0.5f);
    if (!congrats)
        return;
    callAfterDelay(
        this,
        [this] {
            // Clearing the flag makes the next opening of the list a plain one.
            LayerDecorateHomeChapterReward::bCongratsWin = false;
            if (close_)
                close_->setEnabled(true);
        },
        1.0f / 3 + 0.5f + 0.8333333f);
}

void LayerDecorateHomeChapters::refreshDisplay() {
    // A run that is already over can give negative seconds; they show as zero.
    setLabelText(countdown_, formatCountdownLong(std::max(State::secondsLeft(), 0)));
}

void LayerDecorateHomeChapters::refreshTickets() {
    setLabelText(tickets_, std::to_string(State::affordableOpens().plays));
}

void LayerDecorateHomeChapters::onButton(engine::ui::Widget*, int tag) {
    // Close and a chapter tap drop ready_, so further taps do nothing while the popup closes. Help
    // and Shop leave it set because the list stays open beneath them.
    if (!ready_)
        return;
    switch (tag) {
        case Close:
            ready_ = false;
            closeWith(80, 100, false);
            return;
        case Help:
            playEffect(kSoundButton);
            LayerDecorateHomeHelp::open(getParent());
            return;
        case Shop:
            playEffect(kSoundButton);
            engine::NotificationCenter::instance().postNotification(LayerDecorateHome::kShopNotification);
            return;
        default: {
            ready_ = false;
            // The delayed step hangs on the parent and captures copies, since this popup may be
            // gone when it runs a third of a second later. It then closes the room's build layer,
            // if one is open under the parent.
            engine::Node* parent = getParent();
            const int room = room_;
            closeWith(80, 100, false);
            callAfterDelay(
                parent,
                [parent, room] {
                    if (room == 1) {
                        if (auto* canting = decorate::childOf<LayerDecorateHomeBuildCanting>(
                                parent, LayerDecorateHomeBuildCanting::kNameSlot))
                            canting->closeToBoard();
                    } else if (auto* keting = decorate::childOf<LayerDecorateHomeBuildKeting>(
                                   parent, LayerDecorateHomeBuildKeting::kNameSlot)) {
                        keting->close();
                    }
                },
                1.0f / 3);
        }
    }
}

engine::Node* LayerDecorateHomeHelp::open(engine::Node* parent) {
    return addNamedPopup(parent, nameFromTable(kNameSlot), [] { return create(); });
}

bool LayerDecorateHomeHelp::init() {
    if (!openLayout(224, 108))
        return false;
    setBackdropOpacity(200);
    engine::Node* panel = findSlot(root(), 3);
    setLabelTextById(decorate::languageTitle(panel), 328);
    // Each entry gives a label slot, a row of the text table and a line limit: {73, 88, 1} puts
    // row 88 into slot 73 on one line.
    const struct {
        int slot;
        int row;
        int lines;
    } notes[] = {{71, 86, 2}, {72, 87, 2}, {73, 88, 1}};
    for (const auto& note : notes)
        setLabelTextWrapped(findSlot(panel, note.slot), LocalText::getCell(kDecorateTextTable, note.row),
                            note.lines);
    wire(engine::findChild<engine::ui::Widget>(panel, nameFromTable(12)), 0);
    return true;
}

// The close button is the one widget wired here, so the tag needs no check.
void LayerDecorateHomeHelp::onButton(engine::ui::Widget*, int) {
    closeWith(120, 140, false);
}
