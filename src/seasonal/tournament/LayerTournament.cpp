/*
 * Builds the ranking popup and shows the player's place in two ways: in the scrolling list and in
 * a separate row. init loads names and stars first, since each row reads them as it is bound. The
 * separate row is visible only while the player's place is scrolled out of view, which the scroll
 * listener rechecks. A player who is not ranked sees a message in place of the list.
 */
#include "seasonal/tournament/LayerTournament.h"

#include <cmath>
#include <string>

#include "app/LabelText.h"
#include "app/NameTable.h"
#include "engine/LayoutLoader.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "events/NodeEventCountdown.h"
#include "flow/SceneHome.h"
#include "play/HudItem.h"
#include "seasonal/tournament/ItemTournamentRow.h"

namespace {
constexpr int kLayoutSlot = 551;
constexpr int kOpenTo = 20;
constexpr int kCloseFrom = 80;
constexpr int kCloseTo = 100;
constexpr int kGroupSlot = 3;
constexpr int kPanelSlot = 4;
constexpr int kTitleSlot = 6;
constexpr int kCloseSlot = 12;
constexpr int kPlaySlot = 13;
constexpr int kScrollSlot = 21;
constexpr int kMessageSlot = 243;
constexpr int kLeafSlot = 508;
constexpr int kNotRankedSlot = 556;
constexpr int kUserRowSlot = 557;
constexpr int kRowLayoutSlot = 560;
constexpr int kTitleId = 529;
constexpr int kMessageId = 530;
constexpr int kNotRankedId = 531;
constexpr int kPlayId = 532;

// The list: rows 75 apart from the top of a 2265-high container, the first three in the layout.
constexpr float kListHeight = 2265;
constexpr float kRowX = 368;
constexpr float kFirstRowTop = 46;
constexpr float kRowStep = 75;
constexpr int kRowsInLayout = 3;
// The index of the row at the top of the view when the container stands at 0, and how many more
// rows below it the view shows.
constexpr float kTopRowAtZero = 24.8f;
constexpr float kRowsInView = 4.2f;
}  // namespace

bool LayerTournament::init() {
    if (!openLayout(kLayoutSlot, kOpenTo))
        return false;
    panel_ = child<engine::Node>(slotPath({kGroupSlot, kPanelSlot}));
    if (!panel_)
        return false;
    auto text = [this](int slot) { return engine::findChild<engine::ui::Text>(panel_, nameFromTable(slot)); };
    notRanked_ = text(kNotRankedSlot);
    setLabelTextById(notRanked_, kNotRankedId);
    loadNames();
    loadEndStars(false);

    // Created before the scroll view's listener, which reads userRow_ unchecked. The index is the
    // place at opening; when unranked it is 30, and refreshDisplay hides the widget.
    userRow_ = ItemTournamentRow::create();
    userRow_->bindWidget(engine::findChild<engine::Node>(panel_, nameFromTable(kUserRowSlot)), this,
                         userRank());
    scroll_ = engine::findChild<engine::ui::ScrollView>(panel_, nameFromTable(kScrollSlot));
    if (scroll_) {
        scroll_->setScrollBarEnabled(false);
        scroll_->addEventListener(
            [this](engine::Ref*, engine::ui::ScrollView::EventType) { updateUserRowVisibility(); });
        scroll_->setInnerContainerSize({scroll_->getInnerContainerSize().width, kListHeight});
        addRows();
    }
    NodeEventCountdown::attachTo(this, panel_, [] { return secondsLeft(); });

    wire(engine::findChild<engine::ui::Widget>(panel_, nameFromTable(kCloseSlot)), kCloseTag);
    setLabelTextByIdWrapped(text(kMessageSlot), kMessageId, 2);
    auto* play = wire(engine::findChild<engine::ui::Widget>(panel_, nameFromTable(kPlaySlot)), kPlayTag);
    setLabelTextById(engine::findChild<engine::ui::Text>(play, "Text"), kPlayId);
    setLabelTextById(engine::findChild<engine::ui::Text>(panel_, nameFromTable(kTitleSlot) + "/Text"),
                     kTitleId);
    refreshDisplay();
    return true;
}

void LayerTournament::addRows() {
    auto& loader = engine::LayoutLoader::instance();
    for (int k = 0; k < kPlaces; ++k) {
        engine::Node* widget = nullptr;
        // The first three widgets are found by name, the leaf name plus 1 to 3; the others are
        // built from the row layout.
        if (k < kRowsInLayout) {
            widget =
                engine::findChild<engine::Node>(scroll_, nameFromTable(kLeafSlot) + std::to_string(k + 1));
        } else if ((widget = loader.createNode(nameFromTable(kRowLayoutSlot)))) {
            scroll_->addChild(widget);
        }
        // A place without a widget is skipped, so rows_ can be shorter than 30 and a row's place
        // is its index(), not its position in rows_.
        if (!widget)
            continue;
        // Place 0 stands at 2265 - 46 = 2219 and place 29 at 2219 - 2175 = 44, so the last row
        // still lies inside the container.
        widget->setPosition(kRowX, kListHeight - kFirstRowTop - kRowStep * static_cast<float>(k));
        auto* row = ItemTournamentRow::create();
        row->bindWidget(widget, this, k);
        rows_.emplace_back(row);
    }
}

void LayerTournament::refreshDisplay() {
    const bool ranked = userRank() <= kLastRankedIndex;
    if (notRanked_)
        notRanked_->setVisible(!ranked);
    if (scroll_)
        scroll_->setVisible(ranked);
    if (ranked)
        updateUserRowVisibility();
    else if (userRow_->widget())
        userRow_->widget()->setVisible(false);
}

void LayerTournament::updateUserRowVisibility() {
    if (!scroll_ || !userRow_->widget())
        return;
    const int y = static_cast<int>(scroll_->getInnerContainerPosition().y);
    // Each 75 scrolled moves the top by one row: at y = -1860 it is 24.8 - 24.8 = 0, the head of
    // the list.
    const float top = kTopRowAtZero - static_cast<float>(std::abs(y)) / kRowStep;
    const float i = static_cast<float>(userRank());
    // Half a row of slack on either side. With top at 0, index 4 gives 3.5, not past 4.2, and the
    // separate row stays hidden; index 5 gives 4.5 and it shows.
    userRow_->widget()->setVisible(i + 0.5f < top || i - 0.5f > top + kRowsInView);
}

void LayerTournament::onButton(engine::ui::Widget*, int tag) {
    // Both buttons close the popup; play then opens the level start.
    closeWith(kCloseFrom, kCloseTo, false);
    if (tag == kPlayTag)
        SceneHome::openLayer(ELayers::LevelStart);
}
