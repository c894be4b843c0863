/*
 * Keeps a building's reward clock running. bindWidget finds the layout's nodes, fills the tip with
 * reward icons and schedules refreshDisplay once a second; that reads the seconds left from the
 * manager and hides the whole layout at 0. The board's building index must be set before binding.
 */
#include "dice/asiajourney/NodeAsiaJourneyCountdown.h"

#include <string>

#include "app/GameClock.h"
#include "app/LabelText.h"
#include "app/LocalText.h"
#include "app/NameTable.h"
#include "app/PressStyle.h"
#include "app/UiUtilities.h"
#include "dice/asiajourney/AsiaJourneyManager.h"
#include "dice/asiajourney/AsiaJourneyScreens.h"
#include "dice/asiajourney/LayerAsiaJourneyBoard.h"
#include "engine/Actions.h"
#include "engine/LayoutLoader.h"
#include "engine/ui/Text.h"
#include "play/RewardIcons.h"

namespace {
using M = AsiaJourneyManager;
constexpr int kTimelineSlot = 1810;
constexpr int kTipRow = 14;
constexpr int kGuideDone = 5;
}  // namespace

void NodeAsiaJourneyCountdown::bindWidget(engine::Node* layoutNode, engine::Node* parent) {
    if (!layoutNode || !parent)
        return;
    layout_ = layoutNode;
    // Copied once, so a later change of the board's index does not move this clock to another
    // building.
    building_ = LayerAsiaJourneyBoard::buildingIndex();
    const bool looping = M::guideStep() > kGuideDone;
    timeline_ = playLayoutTimeline(layoutNode, nameFromTable(kTimelineSlot), 0, looping ? 220 : 0, looping);
    parent->addChild(this);
    button_ = engine::findChild<engine::ui::Widget>(layoutNode, "button");
    if (button_) {
        button_->setTag(0);
        button_->setTouchEnabled(true);
        button_->addTouchEventListener(
            [this](engine::Ref*, engine::ui::TouchEventType type) { onTouch(type); });
    }
    time_ = engine::findChild<engine::ui::Text>(layoutNode, "time_text");
    tip_ = engine::findChild<engine::Node>(layoutNode, "tip");
    tipText_ = engine::findChild<engine::ui::Text>(tip_, "Text");
    if (tip_)
        tip_->setScale(0);
    for (int i = 0; i < 3; ++i) {
        // Three entries a building: building 2 reads entries 6, 7 and 8.
        const std::size_t k = static_cast<std::size_t>(building_ * 3 + i);
        engine::Node* slot = engine::findChild<engine::Node>(tip_, "slot_" + std::to_string(i));
        engine::Node* icon =
            slot ? RewardIcons::createItemIcon(static_cast<GameItem>(LayerAsiaJourneyBoard::rewardItems[k]),
                                               LayerAsiaJourneyBoard::rewardCounts[k], 20, false)
                 : nullptr;
        if (icon) {
            icon->setScale(0.39f);
            slot->addChild(icon);
        }
    }
    refreshDisplay();
    schedule([this](float) { refreshDisplay(); }, 1.0f, "tick_second");
}

NodeAsiaJourneyCountdown::~NodeAsiaJourneyCountdown() {
    // The callback captures this node, while the button belongs to the layout, which others may
    // keep longer.
    if (button_)
        button_->addTouchEventListener(nullptr);
}

void NodeAsiaJourneyCountdown::refreshDisplay() {
    const int left = M::buildingTimerSecondsLeft(building_);
    // Covers a guide that passes step 5 while the clock is up: the timeline started without a
    // loop, so it starts looping now. The looping test keeps later ticks from restarting it.
    if (M::guideStep() > kGuideDone && timeline_ && timeline_->getCurrentFrame() == 0 &&
        !timeline_->isLooping())
        timeline_->gotoFrameAndPlay(0, 150, true);
    const std::string time = formatClockShort(left);
    setLabelText(time_, time);
    setLabelText(tipText_, LocalText::getCell(kAsiaJourneyTable, kTipRow) + " " + time);
    if (layout_)
        layout_->setVisible(left > 0);
}

void NodeAsiaJourneyCountdown::onTouch(engine::ui::TouchEventType type) {
    if (!applyPressStyle(button_, type) || !tip_)
        return;
    playEffect(kSoundButton);
    // A second tap starts the 2 s afresh; otherwise the earlier sequence would shrink the tip too
    // soon.
    tip_->stopAllActions();
    tip_->setScale(0);
    tip_->runAction(engine::Sequence::create(
        {engine::ScaleTo::create(0.2f, 1), engine::DelayTime::create(2), engine::ScaleTo::create(0.2f, 0)}));
}
