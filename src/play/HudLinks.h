#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/Geometry.h"
#include "play/GameItem.h"
#include "play/HudItem.h"
#include "play/NodePokerCard.h"

namespace engine {
class Node;
}

// One reward as the shared reward popups show it.
struct ShownReward {
    GameItem item = GameItem::None;
    int count = 0;
};

// An event's in-level ticket counter on the level HUD, made by the event's own subsystem. It shows
// or hides its widget by whether its event runs.
class HudTicketCounter : public HudItem {
  public:
    // Tickets a played card carries fly from the world point into the counter.
    virtual void flyTickets(engine::Vec2 worldFrom, int count) = 0;
    // A restart of the level drops the tickets counted in this attempt.
    virtual void resetLevelCount() {}
};

// The quest reward pane of the home scene: it shows the rewards of finished quests, which the
// quest has already granted.
class QuestRewardPaneLink {
  public:
    virtual ~QuestRewardPaneLink() = default;
    // Adds a reward icon that will fly from the world point; not shown yet.
    virtual void addItem(GameItem item, int count, engine::Vec2 worldFrom) = 0;
    // Shows the pane and flies the icons added so far into it.
    virtual void show() = 0;
};

// Where the level HUD and the home items reach popups and answers of subsystems built later. Each
// owner fills its entries when it is built; an empty entry makes nothing (a popup is not shown)
// and answers as noted. The entries are wiring, not saved state, so a simulated relaunch keeps them.
struct HudLinks {
    // Popups, made ready to be added; each may give null.
    std::function<engine::Node*(int mode)> settings;  // the settings popup; mode 0 home, 1 in a level
    std::function<engine::Node*()> lives;
    std::function<engine::Node*()> livesRefill;
    // The chest-opening popup, type 0 the level chest, 1 the star chest; it picks the rewards and
    // grants them as it opens.
    std::function<engine::Node*(int type)> chestOpen;
    // Shows three rewards that have already been granted.
    std::function<engine::Node*(const std::vector<ShownReward>& rewards)> chestReward3;
    std::function<engine::Node*()> coinBonusPopup;  // the level-coin bonus popup
    std::function<engine::Node*()> watchVideoExtraCards;
    std::function<engine::Node*()> confirmQuitLevel;
    std::function<engine::Node*()> quitLevel;
    // Made once per home scene; the node implements QuestRewardPaneLink.
    std::function<engine::Node*()> questRewardPane;

    // Answers; in brackets what an empty entry answers.
    std::function<bool()> canOfferExtraCards;      // the out-of-moves video offer may show [false]
    std::function<void()> clearExtraCardsOffered;  // a restart forgets the offer was shown
    std::function<bool()> hasItemsAtStake;         // a quit would forfeit event counters [false]
    std::function<int()> unclaimedMails;           // [0]
    std::function<int()> villaStarCount;           // ["top_star_num", default 0]
    std::function<void(int)> setVillaStarCount;    // [stores "top_star_num"]
    std::function<int()> superDiceSecondsLeft;     // the Asia journey's timed super dice [0]

    // The HUD's ticket counters, by EventTicket; each binds a counter to the widget on the HUD.
    using TicketCounterBinder = std::function<HudTicketCounter*(engine::Node* widget, engine::Node* hud)>;
    std::array<TicketCounterBinder, kEventTicketKinds> ticketCounters;
    // By EventTicket: the event's tickets gathered in the current level, which a quit forfeits [0].
    std::array<std::function<int()>, kEventTicketKinds> ticketStakes;
};

HudLinks& hudLinks();

// Adds the popup made by the entry to the parent under the name; the popup, or null when none.
engine::Node* addLinkedPopup(engine::Node* parent, const std::function<engine::Node*()>& make,
                             const std::string& name);
