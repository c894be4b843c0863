/*
 * Loads one layout, wraps its widgets in HUD items and passes the table's calls on to them. init()
 * binds the items first and places the ticket icons afterwards, because the column depends on
 * which counters were bound and are visible. An item whose widget is absent stays null, so the
 * forwarding methods test the pointer and then do nothing or return a default. Questions to the
 * table go through table_, while the ticket counters, the settings popup and the extra-cards offer
 * are reached through optional function links in hudLinks().
 */
#include "play/LayerGameHud.h"

#include "app/LayoutGeometry.h"
#include "app/NameTable.h"
#include "app/PressStyle.h"
#include "app/UiUtilities.h"
#include "engine/Log.h"
#include "engine/NotificationCenter.h"
#include "play/CoinCounter.h"
#include "play/HudTable.h"
#include "play/ItemAddFiveButton.h"
#include "play/ItemDeskKeys.h"
#include "play/ItemLevelCoin100Per.h"
#include "play/ItemLevelScore.h"
#include "play/ItemQuest.h"
#include "play/ItemQuitLevelButton.h"
#include "play/ItemStreaks.h"
#include "play/ItemUndoButton.h"
#include "play/ItemWildButton.h"
#include "play/LevelDataManager.h"

namespace {
constexpr int kLayoutSlot = 4637;
constexpr int kTopGroupSlot = 106;
constexpr int kBottomGroupSlot = 104;
constexpr int kQuitSlot = 4641;
constexpr int kCoinCounterSlot = 1027;
constexpr int kAddFiveSlot = 4643;
constexpr int kScoreSlot = 4644;
constexpr int kDeskKeysSlot = 4645;
constexpr int kUndoSlot = 4646;
constexpr int kStreakSlot = 4647;
constexpr int kWildSlot = 4648;
constexpr int kCoinBonusSlot = 1038;
constexpr int kSettingsSlot = 688;
constexpr int kSettingsTag = 1;
constexpr int kInLevelSettingsMode = 1;
constexpr float kWideShift = 80;
constexpr int kLastLevelWithoutStreak = 2;
constexpr engine::Vec2 kIconColumnTop{1220, 575};
constexpr float kIconSpacing = 75;

// Pairs an event with the name-table slot of its widget. The order of the array below decides the
// order on screen, not the enum's values.
struct TicketWidget {
    EventTicket event;
    int slot;
};
// The right icon column, top to bottom.
constexpr TicketWidget kTicketColumn[] = {
    {EventTicket::MagicPair, 4649},       {EventTicket::MonkeyRun, 4650},
    {EventTicket::Merge, 4651},           {EventTicket::WishWheel, 4652},
    {EventTicket::TreasureExpress, 4653}, {EventTicket::SuperRoulette, 4654},
    {EventTicket::SnowmanRider, 4655},    {EventTicket::PandaHome, 4656},
    {EventTicket::EggSmash, 4657},        {EventTicket::PandaMaze, 4658},
    {EventTicket::JollySanta, 4659},      {EventTicket::DecorateHome, 4660},
    {EventTicket::PandaBingo, 4661},
};
// The counters whose tickets of an attempt a restart drops.
constexpr EventTicket kPerLevelCounts[] = {EventTicket::MagicPair, EventTicket::Merge, EventTicket::WishWheel,
                                           EventTicket::TreasureExpress};

// The enum value is the index into both hudLinks().ticketCounters and tickets_, so each event's
// value has to stay below kEventTicketKinds.
int indexOf(EventTicket event) {
    return static_cast<int>(event);
}

// Finds the widget by its slot name, creates the item and binds it. A missing widget gives an
// empty pointer instead of an error, which is why the item members are tested before use.
template <typename Item>
engine::RefPtr<Item> bindItem(engine::Node* group, int slot, engine::Node* parent) {
    engine::Node* widget = engine::findChild<engine::Node>(group, nameFromTable(slot));
    if (!widget)
        return {};
    engine::RefPtr<Item> item = Item::create();
    item->bindWidget(widget, parent);
    return item;
}
}  // namespace

LayerGameHud::LayerGameHud() = default;

bool LayerGameHud::init(HudTable* table) {
    if (!engine::Layer::init())
        return false;
    table_ = table;
    // Read once: refreshDisplay() decides by this copy, not by the level current at the time of
    // the call.
    level_ = LevelDataManager::level();
    const std::string file = nameFromTable(kLayoutSlot);
    root_ = engine::LayoutLoader::instance().createNode(file);
    if (!root_)
        return false;
    addChild(root_.get());
    const bool wide = isWideLayout();
    root_->setPositionX(wide ? kWideShift : 0);
    timeline_ = playLayoutTimeline(root_.get(), file, 0, 0, false);

    engine::Node* top = engine::findChild<engine::Node>(root_.get(), nameFromTable(kTopGroupSlot));
    engine::Node* bottom = engine::findChild<engine::Node>(root_.get(), nameFromTable(kBottomGroupSlot));
    // These positions are relative to the parent. For a group directly under the root, the root's
    // own shift of 80 adds to them: the top group ends at x = 80 + 80 = 160, the bottom group at
    // 80 - 80 = 0.
    if (wide && top)
        top->setPositionX(kWideShift);
    if (wide && bottom)
        bottom->setPositionX(-kWideShift);
    bindBottomGroup(bottom);
    deskKeys_ = bindItem<ItemDeskKeys>(root_.get(), kDeskKeysSlot, this);
    bindTopGroup(top);

    settings_ = engine::findChild<engine::ui::Widget>(root_.get(), nameFromTable(kSettingsSlot));
    if (settings_) {
        settings_->setTag(kSettingsTag);
        settings_->setTouchEnabled(true);
        // The listener captures this, so the destructor has to take it off the widget again.
        settings_->addTouchEventListener(
            [this](engine::Ref* sender, engine::ui::TouchEventType type) { onTouch(sender, type); });
    }
    // Buttons are redrawn when the language changes. This callback captures this too and is
    // removed in the destructor.
    engine::NotificationCenter::instance().addObserver(this, "update_language",
                                                       [this](engine::Ref*) { refreshButtons(); });
    // Has to follow bindTopGroup(), which fills tickets_ and hides the widgets that got no
    // counter.
    arrangeRightIcons();
    refreshDisplay();
    return true;
}

LayerGameHud::~LayerGameHud() {
    engine::NotificationCenter::instance().removeAllObservers(this);
    // The widget is reference-counted and can outlive the HUD if something else holds it; a
    // listener left on it would then call into a destroyed object.
    if (settings_)
        settings_->addTouchEventListener(nullptr);
}

void LayerGameHud::bindBottomGroup(engine::Node* group) {
    quit_ = bindItem<ItemQuitLevelButton>(group, kQuitSlot, this);
    coins_ = bindItem<CoinCounter>(group, kCoinCounterSlot, this);
    addFive_ = bindItem<ItemAddFiveButton>(group, kAddFiveSlot, this);
    score_ = bindItem<ItemLevelScore>(group, kScoreSlot, this);
}

void LayerGameHud::bindTopGroup(engine::Node* group) {
    undo_ = bindItem<ItemUndoButton>(group, kUndoSlot, this);
    streaks_ = bindItem<ItemStreaks>(group, kStreakSlot, this);
    wild_ = bindItem<ItemWildButton>(group, kWildSlot, this);
    coinBonus_ = bindItem<ItemLevelCoin100Per>(group, kCoinBonusSlot, this);
    bindTicketCounters(group);
}

void LayerGameHud::bindTicketCounters(engine::Node* group) {
    for (const TicketWidget& entry : kTicketColumn) {
        engine::Node* widget = engine::findChild<engine::Node>(group, nameFromTable(entry.slot));
        if (!widget)
            continue;
        // Each event may supply a function that binds its widget and returns the counter. An unset
        // function and one that returns null are treated alike: the entry in tickets_ is null and
        // the widget is hidden.
        const auto& bind = hudLinks().ticketCounters[indexOf(entry.event)];
        HudTicketCounter* counter = bind ? bind(widget, this) : nullptr;
        tickets_[indexOf(entry.event)] = counter;
        // An event that is not built has no counter to show.
        if (!counter)
            widget->setVisible(false);
    }
}

void LayerGameHud::refreshDisplay() {
    // From level 3 on nothing is touched. This method hides items but does not show them again.
    if (level_ > kLastLevelWithoutStreak)
        return;
    if (streaks_)
        streaks_->hide();
    if (wild_)
        wild_->getWidget()->setVisible(false);
}

void LayerGameHud::arrangeRightIcons() {
    int shown = 0;
    for (const TicketWidget& entry : kTicketColumn) {
        HudTicketCounter* counter = tickets_[indexOf(entry.event)].get();
        engine::Node* icon = counter ? counter->getWidget() : nullptr;
        if (!icon || !icon->isVisible())
            continue;
        // Counts the icons placed so far, not the table entries, so a hidden icon leaves no gap.
        // If just Merge and PandaHome are visible, Merge goes to y = 575 and PandaHome to 575 - 75
        // = 500. Positions do not follow later changes of visibility; the method has to run again
        // for that.
        icon->setPosition(kIconColumnTop - engine::Vec2(0, kIconSpacing * static_cast<float>(shown)));
        ++shown;
    }
}

// Without a table, input counts as allowed.
bool LayerGameHud::isInputForbidden() const {
    return table_ && table_->isInputForbidden();
}

HudTicketCounter* LayerGameHud::ticketCounter(EventTicket event) const {
    return tickets_[indexOf(event)].get();
}

// Redraws the four buttons on a language change. Null items are skipped, as their widgets may be
// absent from the layout.
void LayerGameHud::refreshButtons() {
    if (undo_)
        undo_->refreshDisplay();
    if (addFive_)
        addFive_->refreshDisplay();
    if (quit_)
        quit_->refreshDisplay();
    if (wild_)
        wild_->refreshDisplay();
}

void LayerGameHud::onTouch(engine::Ref* sender, engine::ui::TouchEventType type) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    // The order matters: while input is forbidden the press style is not applied either, so the
    // button does not react to the touch at all.
    if (isInputForbidden() || !applyPressStyle(button, type))
        return;
    playEffect(kSoundButton);
    if (button->getTag() == kSettingsTag) {
        const auto& settings = hudLinks().settings;
        // The link is called with mode 1, the in-level settings. An unset link makes the function
        // return null in place of a popup.
        addLinkedPopup(
            this,
            [&settings]() -> engine::Node* { return settings ? settings(kInLevelSettingsMode) : nullptr; },
            "LayerSetting");
    }
}

bool LayerGameHud::advanceStreak(int cardType) {
    // Without a streak row the answer is false.
    return streaks_ && streaks_->advance(cardType);
}

void LayerGameHud::stepBackStreak() {
    if (streaks_)
        streaks_->stepBack();
}

void LayerGameHud::clearStreak() {
    if (streaks_)
        streaks_->clear();
}

void LayerGameHud::setUndoButtonVisible(bool visible) {
    if (!undo_)
        return;
    if (visible)
        undo_->show();
    else
        undo_->hide();
}

void LayerGameHud::setAddFiveAndQuitVisible(bool visible) {
    // The second test of the pointer is needed: the first condition also fails for a missing item,
    // and a plain else would then call hide() on null.
    if (addFive_ && visible)
        addFive_->show();
    else if (addFive_)
        addFive_->hide();
    if (quit_ && visible)
        quit_->show();
    else if (quit_)
        quit_->hide();
}

void LayerGameHud::jumpWildButton() {
    if (wild_)
        wild_->jump();
}

void LayerGameHud::showDeskKeys(bool show) {
    if (deskKeys_)
        deskKeys_->showKeys(show);
}

void LayerGameHud::setDeskKeyCount(int keys) {
    if (deskKeys_)
        deskKeys_->setKeyCount(keys);
}

engine::Vec2 LayerGameHud::deskKeyTarget() const {
    return deskKeys_ ? deskKeys_->keyTargetPosition() : engine::Vec2();
}

void LayerGameHud::showAddCoinsEffect(int coins, engine::Vec2 fromWorld) {
    // Without a bound coin counter the coins fly to the class's fixed end position. Both points
    // are treated as world positions and converted, because the effect is given this layer as its
    // parent.
    const engine::Vec2 to = coins_ ? coins_->target() : CoinCounter::endPos();
    CoinCounter::showPaidCoinsEffect(this, convertToNodeSpace(fromWorld), convertToNodeSpace(to), coins);
}

// A counter is missing when the layout has no widget for the event or its link gave none. The
// tickets are then logged as dropped and are not kept for later.
void LayerGameHud::flyTickets(EventTicket event, int count, engine::Vec2 fromWorld) {
    if (HudTicketCounter* counter = ticketCounter(event))
        counter->flyTickets(fromWorld, count);
    else
        engine::log("hud", "no counter for the tickets of event %d: %d dropped", indexOf(event), count);
}

bool LayerGameHud::questCountsCard(int type, int number) {
    // Goes straight to the static quest progress, so it works without any HUD item bound.
    return ItemQuest::addProgress(type, number);
}

// Returns the HUD to the start of an attempt. The desk keys are left out: the table sends their
// state itself right after this call when it restarts. Ticket counters not listed in
// kPerLevelCounts keep their counts.
void LayerGameHud::reset() {
    if (streaks_)
        streaks_->reset();
    if (score_)
        score_->resetDisplay();
    setUndoButtonVisible(false);
    setAddFiveAndQuitVisible(false);
    if (const auto& clear = hudLinks().clearExtraCardsOffered)
        clear();
    for (EventTicket event : kPerLevelCounts)
        if (HudTicketCounter* counter = ticketCounter(event))
            counter->resetLevelCount();
}
