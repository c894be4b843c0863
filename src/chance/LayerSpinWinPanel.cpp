/*
 * Runs the level-won panel for events whose tickets buy spins of ten. init loads the layout, shows
 * the tickets held before the level, takes and credits the level's tickets, and hands the two bar
 * positions to run. run starts up to three parallel animations, for the count, the knob and the
 * bar, all after the same start delay. The bar's sequence ends by writing the labels from the real
 * ticket count. What differs between events comes in through the callbacks of SpinWinPanelSpec.
 */
#include "chance/LayerSpinWinPanel.h"

#include <algorithm>
#include <string>

#include "app/LabelText.h"
#include "app/LocalText.h"
#include "app/NameTable.h"
#include "app/UiUtilities.h"
#include "chance/ChanceScreens.h"
#include "chance/express/TreasureExpressState.h"
#include "engine/Actions.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "events/EventTicketCounter.h"

using namespace chance;

namespace {
constexpr int kBoxSlot = 4;
constexpr int kTitleSlot = 82;
constexpr int kCountSlot = 84;
constexpr int kBarSlot = 86;
constexpr int kSpinsSlot = 88;
constexpr int kSpinsLabelSlot = 10;
constexpr int kKnobHolderSlot = 91;
constexpr int kKnobSlot = 92;
constexpr int kOpenTo = 275;
constexpr int kExpressLayoutSlot = 79;
constexpr const char* kExpressTable = "table_level_treasure_express.csv";

std::string progressText(int units) {
    return std::to_string(units) + "/" + std::to_string(LayerSpinWinPanel::kSpinCost);
}
}  // namespace

bool LayerSpinWinPanel::init(SpinWinPanelSpec spec) {
    // The three ticket callbacks are required and are called below without a test. The title is
    // optional.
    if (!engine::Layer::init() || !spec.tickets || !spec.addTickets || !spec.takeLevelTickets)
        return false;
    spec_ = std::move(spec);
    const std::string file = nameFromTable(spec_.layoutSlot);
    root_ = engine::LayoutLoader::instance().createNode(file);
    if (!root_)
        return false;
    addChild(root_);
    timeline_ = playLayoutTimeline(root_, file, 0, kOpenTo, false);
    engine::Node* box = slotChild(root_, {kBoxSlot});
    count_ = slotChild<engine::ui::Text>(box, {kCountSlot});
    bar_ = slotChild<engine::ui::LoadingBar>(box, {kBarSlot});
    spins_ = slotChild(box, {kSpinsSlot});
    spinsLabel_ = slotChild<engine::ui::Text>(spins_, {kSpinsLabelSlot});
    knob_ = slotChild(box, {kKnobHolderSlot, kKnobSlot});

    // The start position must be read before the level's tickets are added, or the panel would
    // have nothing to animate. A negative count is shown as zero.
    const int before = std::max(spec_.tickets(), 0);
    showTickets(before);
    // Each ticket towards the next spin is ten percent: 37 tickets give 7 * 10 = 70, and the knob
    // stands at 0.7 * 222 = 155.4.
    const int from = before % kSpinCost * 10;
    if (bar_)
        bar_->setPercent(static_cast<float>(from));
    if (knob_)
        knob_->setPositionX(static_cast<float>(from) / 100 * kKnobSpan);
    // Taking the count empties the level's counter according to the spec, so this call belongs
    // here once and its result is kept in `level`.
    const int level = spec_.takeLevelTickets();
    if (level > 0) {
        spec_.addTickets(level);
        const int after = std::max(spec_.tickets(), 0);
        const int to = after % kSpinCost * 10;
        // Equal positions mean whole spins were gained: 13 tickets plus 10 are 23, both at 30
        // percent. The bar rests, but the labels must still change from one spin to two.
        if (spec_.wrapsOnlyPastFull && to == from)
            showTickets(after);
        else
            run(from, to, spec_.wrapsOnlyPastFull ? to < from : level > 9 || from >= to);
    }
    if (spec_.title)
        setLabelText(slotChild(box, {kTitleSlot}), spec_.title());
    return true;
}

// Splits the tickets into spins and remainder: 37 shows "3" and "7/10". Below ten the spins group
// is hidden.
void LayerSpinWinPanel::showTickets(int tickets) {
    if (spins_)
        spins_->setVisible(tickets > 9);
    if (spinsLabel_)
        spinsLabel_->setString(std::to_string(tickets / kSpinCost));
    if (count_)
        count_->setString(progressText(tickets % kSpinCost));
}

void LayerSpinWinPanel::run(int fromPercent, int toPercent, bool wraps) {
    // Reads the tickets again when it runs, so the labels end on the event's count whatever the
    // animation last displayed.
    auto* finalLabels = engine::CallFunc::create([this] { showTickets(std::max(spec_.tickets(), 0)); });
    // When the bar wraps, the count climbs to 10/10 and stops; finalLabels then replaces it with
    // the new remainder.
    const int countTo = wraps ? 100 : toPercent;
    const auto from = static_cast<float>(fromPercent);
    const auto to = static_cast<float>(toPercent);
    if (count_) {
        counted_ = 0;
        // Twenty steps of 1/21 s take about 0.95 s, so the count finishes just before the
        // one-second bar run and its final labels.
        count_->runAction(engine::Sequence::create(
            {engine::DelayTime::create(kStartDelay),
             engine::Repeat::create(
                 engine::Sequence::create({engine::DelayTime::create(kCountStep),
                                           engine::CallFunc::create([this, fromPercent, countTo] {
                                               countStep(fromPercent, countTo);
                                           })}),
                 kCountSteps)}));
    }
    // Shares one second between the two stretches so that the speed stays even. From 70 to 20 the
    // bar covers 30 + 20 percent, giving 0.6 s to full and 0.4 s from empty. The divisor can't be
    // zero, as `from` is at most 90.
    const float toFull = wraps ? (100 - from) / (100 - from + to) : 1;
    const float fromEmpty = wraps ? to / (100 - from + to) : 0;
    if (knob_) {
        const float y = knob_->getPositionY();
        if (wraps)
            knob_->runAction(engine::Sequence::create(
                {engine::DelayTime::create(kStartDelay), engine::MoveTo::create(toFull, {kKnobSpan, y}),
                 engine::Place::create({0, y}),
                 engine::MoveTo::create(fromEmpty, {to / 100 * kKnobSpan, y})}));
        else
            knob_->runAction(
                engine::Sequence::create({engine::DelayTime::create(kStartDelay),
                                          engine::MoveTo::create(1, {to / 100 * kKnobSpan, y})}));
    }
    engine::Node* runner = bar_ ? static_cast<engine::Node*>(bar_) : this;
    if (wraps)
        runner->runAction(engine::Sequence::create(
            {engine::DelayTime::create(kStartDelay), engine::ProgressFromTo::create(toFull, from, 100),
             engine::ProgressFromTo::create(fromEmpty, 0, to), finalLabels}));
    else
        runner->runAction(
            engine::Sequence::create({engine::DelayTime::create(kStartDelay),
                                      engine::ProgressFromTo::create(1, from, to), finalLabels}));
}

// Uses integers and rounds down: from 70 to 100, step 10 gives (1400 + 300) / 200 = 8, shown as
// "8/10". counted_ is reset by run before the first step.
void LayerSpinWinPanel::countStep(int from, int to) {
    ++counted_;
    // The tenth of the way from `from` to `to` percent, counted_ twentieths along, in whole units.
    const int shown = (from * kCountSteps + (to - from) * counted_) / (10 * kCountSteps);
    if (count_)
        count_->setString(progressText(shown));
}

LayerSpinWinPanel* LayerTreasureExpressWin::create() {
    using State = TreasureExpressState;
    // wrapsOnlyPastFull is left out and keeps its default of false, so a level that completes a
    // spin sends the bar through full.
    return LayerSpinWinPanel::create({kExpressLayoutSlot, [] { return State::ticketCount(); },
                                      [](int n) { State::addTickets(n); },
                                      [] { return NodeTreasureExpressTicket::takeCount(); },
                                      [] { return LocalText::getCell(kExpressTable, 0); }});
}
