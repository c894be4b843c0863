/*
 * Draws one place of the ranking into a widget handed to it. bindWidget must run first: it looks
 * up the parts and writes the place number, then calls refreshDisplay, which reads the rest from
 * LayerTournament's statics by index. refreshDisplay can be called again when the ranking changes,
 * while the index stays as bound.
 */
#include "seasonal/tournament/ItemTournamentRow.h"

#include <string>

#include "app/LabelText.h"
#include "app/LocalText.h"
#include "app/NameTable.h"
#include "engine/LayoutLoader.h"
#include "engine/ui/Text.h"
#include "seasonal/tournament/LayerTournament.h"

namespace {
constexpr int kRowLayoutSlot = 560;
constexpr int kFrameSlot = 526;
constexpr int kPlaceSlot = 580;
constexpr int kNameSlot = 581;
constexpr int kRewardSlot = 512;
constexpr int kStarsSlot = 10;
constexpr int kMarkerSlot = 584;
}  // namespace

void ItemTournamentRow::bindWidget(engine::Node* rowWidget, engine::Node* parent, int index) {
    // With either one missing the row joins no parent and widget() stays null, which the
    // tournament screen tests for.
    if (!rowWidget || !parent)
        return;
    parent->addChild(this);
    widget_ = rowWidget;
    index_ = index;
    timeline_ = engine::LayoutLoader::instance().createTimeline(nameFromTable(kRowLayoutSlot));
    if (timeline_) {
        rowWidget->runAction(timeline_.get());
        timeline_->gotoFrameAndPause(0);
    }
    auto* frame = engine::findChild<engine::Node>(rowWidget, nameFromTable(kFrameSlot));
    setLabelText(engine::findChild<engine::ui::Text>(frame, nameFromTable(kPlaceSlot)),
                 std::to_string(index + 1));
    // These are plain pointers into the row widget; widget_ holds the reference to that widget.
    name_ = engine::findChild<engine::ui::Text>(frame, nameFromTable(kNameSlot));
    reward_ = engine::findChild<engine::Node>(frame, nameFromTable(kRewardSlot));
    rewardText_ = engine::findChild<engine::ui::Text>(reward_, "Text");
    stars_ = engine::findChild<engine::ui::Text>(frame, nameFromTable(kStarsSlot));
    marker_ = engine::findChild<engine::Node>(frame, nameFromTable(kMarkerSlot));
    refreshDisplay();
}

void ItemTournamentRow::refreshDisplay() {
    if (marker_)
        marker_->setVisible(index_ == LayerTournament::userRank());
    setLabelText(name_, LayerTournament::nameAt(index_));
    const bool prized = index_ < LayerTournament::kPrizePlaces;
    if (reward_)
        reward_->setVisible(prized);
    // Indices 0 to 9 carry a prize; from 10 on the reward node is hidden and its text left alone.
    if (prized)
        setLabelText(rewardText_, LocalText::formatThousands(LayerTournament::rewardForRank(index_)));
    setLabelText(stars_, std::to_string(LayerTournament::starsAt(index_)));
}
