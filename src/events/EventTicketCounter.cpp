/*
 * Connects each event's ticket counter to the level HUD and animates tickets into its icon.
 * Registration fills two HUD links per event: a factory that creates and binds a counter, and a
 * function that reads the event's static count. Each counter works on that same static through
 * count_, so the stake can be read without reaching the counter object. Binding must come before
 * tickets fly, since it attaches the icon, finds the label and zeroes the count.
 */
#include "events/EventTicketCounter.h"

#include <array>
#include <cmath>
#include <string>

#include "app/ActivityScheduler.h"
#include "app/NameTable.h"
#include "app/ProcessState.h"
#include "engine/Actions.h"
#include "engine/LayoutLoader.h"
#include "engine/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "events/EventClock.h"
#include "play/EventTickets.h"
#include "play/RewardIcons.h"

namespace {
constexpr const char* kFlightParticles = "honolulu/coff_pity.plist";
constexpr int kBumpTo = 40;
constexpr float kLabelDelay = 1.0f / 3;
constexpr float kScreenWidth = 1280;
constexpr double kFlightSecondsPerWidth = 1.5;
constexpr int kCountHolder = 53;
constexpr int kRunCountHolder = 3797;

// Spans are in seconds: 86400 is one day and 259200 three. The last row has no activity, so
// secondsLeft takes the event's own clock and its span of 0 goes unread.
constexpr std::array<TicketCounterSpec, 12> kSpecs = {{
    {EventTicket::JollySanta, EActivitiesType::JollySanta, 259200, 2914, kCountHolder, 2913},
    {EventTicket::SnowmanRider, EActivitiesType::SnowmanRider, 86400, 4072, kCountHolder, 4071},
    {EventTicket::MonkeyRun, EActivitiesType::MonkeyRun, 172800, 3796, kRunCountHolder, 3795},
    {EventTicket::MagicPair, EActivitiesType::MagicPair, 172800, 4429, kRunCountHolder, 3795},
    {EventTicket::TreasureExpress, EActivitiesType::TreasureExpress, 86400, 77, kCountHolder, 76},
    {EventTicket::WishWheel, EActivitiesType::WishWheel, 86400, 904, kCountHolder, 903},
    {EventTicket::EggSmash, EActivitiesType::EggSmash, 259200, 2661, kCountHolder, 2660},
    {EventTicket::SuperRoulette, EActivitiesType::SuperRoulette, 86400, 3715, kCountHolder, 3714},
    {EventTicket::PandaBingo, EActivitiesType::PandaBingo, 86400, 3627, kCountHolder, 3626},
    {EventTicket::PandaHome, EActivitiesType::PandaHome, 604800, 2395, kCountHolder, 2394},
    {EventTicket::PandaMaze, EActivitiesType::PandaMaze, 777600, 3296, kCountHolder, 3295},
    {EventTicket::Merge, std::nullopt, 0, 5464, kCountHolder, 5463},
}};

template <EventTicket E>
void registerCounter() {
    // The enum's value is the index into both link arrays, so the factory and the stake reader of
    // an event share a slot.
    const auto slot = static_cast<size_t>(E);
    hudLinks().ticketCounters[slot] = [](engine::Node* widget, engine::Node* hud) -> HudTicketCounter* {
        NodeEventTicket<E>* counter = NodeEventTicket<E>::create();
        counter->bindWidget(widget, hud);
        return counter;
    };
    hudLinks().ticketStakes[slot] = [] { return NodeEventTicket<E>::count; };
    // A relaunch starts with no level played.
    static const bool resetRegistered = ProcessState::registerReset([] { NodeEventTicket<E>::count = 0; });
    (void)resetRegistered;
}
}  // namespace

// NodeEventTicket's constructor dereferences this result unchecked, so an event must have a row in
// kSpecs before a counter is created for it.
const TicketCounterSpec* ticketCounterSpec(EventTicket event) {
    for (const TicketCounterSpec& spec : kSpecs)
        if (spec.event == event)
            return &spec;
    return nullptr;
}

void EventTicketCounter::bindWidget(engine::Node* icon, engine::Node* parent) {
    if (!icon || !parent)
        return;
    // Visibility is decided at binding; nothing else in this class looks at the time left again.
    icon->setVisible(secondsLeft() > 0);
    attach(icon, parent, spec_.timelineSlot);
    label_ = child<engine::ui::Text>(nameFromTable(spec_.labelHolderSlot) + "/Text");
    // count_ refers to the event's static count, so binding a new counter also wipes a stake left
    // from the level before. Whoever credits that stake has to take it first.
    count_ = 0;
    refreshDisplay();
}

int EventTicketCounter::secondsLeft() const {
    if (!spec_.activity)
        return eventSecondsLeft(spec_.event);
    const int end = ActivityScheduler::getEndTime(*spec_.activity);
    // Shares the end time just read with the registry's cache, so the counter and the readers of
    // that cache work from the same value.
    ActivityRegistry::cacheEndTime(*spec_.activity, end);
    return secondsLeftOfSpan(end, spec_.span);
}

void EventTicketCounter::refreshDisplay() {
    if (label_)
        label_->setString("x" + std::to_string(count_));
}

void EventTicketCounter::resetLevelCount() {
    count_ = 0;
    refreshDisplay();
}

void EventTicketCounter::flyTickets(engine::Vec2 worldFrom, int n) {
    engine::Node* icon = getWidget();
    // With no icon bound the tickets are not counted either, because this return comes before the
    // count is raised.
    if (!icon || n <= 0)
        return;
    auto* particles = engine::ParticleSystem::create(kFlightParticles);
    icon->addChild(particles);
    engine::Node* ticket = engine::LayoutLoader::instance().createNode(nameFromTable(spec_.flyingSlot));
    // An empty node takes the place of a ticket whose layout fails to load, since the icon's bump
    // and the label update run as actions on it.
    if (!ticket)
        ticket = engine::Node::create();
    icon->addChild(ticket);
    const engine::Vec2 from = icon->convertToNodeSpace(worldFrom);
    particles->setPosition(from);
    ticket->setPosition(from);
    // The path is in the icon's own space, so the empty end point is the icon's origin; both
    // control points are the same arc point.
    const engine::BezierConfig path{
        RewardIcons::arcControlPoint(from, {}), RewardIcons::arcControlPoint(from, {}), {}};
    // Counted before anything moves: the level's stake holds the tickets in flight too.
    count_ += n;
    // Duration grows with the horizontal distance alone: 640 units out gives 640 / 1280 * 1.5 =
    // 0.75 s. Particles and ticket share it, so they arrive together.
    const auto seconds = static_cast<float>(std::abs(from.x) / kScreenWidth * kFlightSecondsPerWidth);
    particles->runAction(
        engine::Sequence::create({engine::BezierTo::create(seconds, path), engine::RemoveSelf::create()}));
    // The callbacks hold a reference, which keeps the counter alive while the ticket's sequence
    // still has to call it.
    engine::RefPtr<EventTicketCounter> self(this);
    // On landing the ticket is hidden, not removed, because the bump, the delay and the label
    // update still run on it; removing it earlier would end the sequence. The label shows count_
    // as it stands by then, including tickets launched meanwhile.
    ticket->runAction(engine::Sequence::create(
        {engine::Spawn::create({engine::BezierTo::create(seconds, path)}), engine::Hide::create(),
         engine::CallFunc::create([self] { self->playFrames(0, kBumpTo, false); }),
         engine::DelayTime::create(kLabelDelay), engine::CallFunc::create([self] { self->refreshDisplay(); }),
         engine::RemoveSelf::create()}));
}

void registerEventTicketCounters() {
    registerCounter<EventTicket::JollySanta>();
    registerCounter<EventTicket::SnowmanRider>();
    registerCounter<EventTicket::MonkeyRun>();
    registerCounter<EventTicket::MagicPair>();
    registerCounter<EventTicket::TreasureExpress>();
    registerCounter<EventTicket::WishWheel>();
    registerCounter<EventTicket::EggSmash>();
    registerCounter<EventTicket::SuperRoulette>();
    registerCounter<EventTicket::PandaBingo>();
    registerCounter<EventTicket::PandaHome>();
    registerCounter<EventTicket::PandaMaze>();
    registerCounter<EventTicket::Merge>();
}
