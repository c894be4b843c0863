// The catalogue of the game's screens and popups, each opened on the game's own path: the home
// scene's buttons and ELayers values, an event's home icon and the buttons of its screens, a
// purchase paid through the Java side, a level won with the event running.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

#include "app/ActivityRegistry.h"
#include "app/GameClock.h"
#include "app/LayerRegistry.h"
#include "app/NameTable.h"
#include "app/Settings.h"
#include "chance/egg/EggSmashState.h"
#include "chance/express/LayerTreasureExpress.h"
#include "chance/express/TreasureExpressState.h"
#include "chance/roulette/SuperRouletteState.h"
#include "chance/sale/LayerSaleTreasureWheel.h"
#include "chance/sale/TreasureWheelState.h"
#include "dice/asiajourney/AsiaJourneyManager.h"
#include "dice/dreamdash/DreamDashState.h"
#include "dice/monopoly/MonopolyState.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/Tap.h"
#include "flow/SceneHome.h"
#include "merge/model/MergeConfigManager.h"
#include "merge/storage/LayerMergeCollection.h"
#include "panda/bingo/PandaBingoState.h"
#include "panda/maze/PandaMazeState.h"
#include "screens/ScreenTest.h"
#include "seasonal/car_race/LayerCarRace.h"
#include "seasonal/snowman_rider/LayerSnowmanRider.h"
#include "seasonal/snowman_rider/SnowmanRiderState.h"
#include "store/LayerPiggyBank.h"
#include "store/LayerWonderDeals.h"
#include "support/NodeTree.h"

namespace {

using A = EActivitiesType;

constexpr int kHomeLevel = 40;
// A bubble that pops on its screen has grown by then.
constexpr double kBubbleGrown = 0.5;
constexpr double kWinOpening = 5;

constexpr std::array<const char*, kActivityCount> kEventNames = {
    "Tournament",  "MonkeyRun",     "MagicPair",   "ShellGame",       "MonopolyBoard",   "JackpotDrop",
    "DreamDash",   "TreasureWheel", "WishWheel",   "TreasureExpress", "MagicalContract", "FlowerSale",
    "JigsawBoard", "AsiaJourney",   "WonderDeals", "CarRace",         "SuperRoulette",   "SnowmanRider",
    "PandaHome",   "EggSmash",      "PandaMaze",   "JollySanta",      "DecorateHome",    "PandaBingo",
};

void add(std::vector<ScreenEntry>& c, std::string name, bool popup,
         std::function<engine::Node*(ScreenTest&)> open) {
    ScreenEntry entry;
    entry.name = std::move(name);
    entry.popup = popup;
    entry.open = std::move(open);
    c.push_back(std::move(entry));
}

engine::Node* homeWith(ScreenTest& t, A type) {
    return t.bootHome(kHomeLevel, {type});
}

engine::Node* eventMain(
    ScreenTest& t, A type, const std::function<void()>& guidesSeen = [] {}) {
    if (!homeWith(t, type))
        return nullptr;
    guidesSeen();
    return t.openFromIcon(type);
}

engine::Node* coreLayer(ScreenTest& t, ELayers layer) {
    return t.bootHome() ? t.openLayer(layer) : nullptr;
}

// The home scene's button at the path below its layout root.
engine::Node* homeButton(ScreenTest& t, const std::string& name) {
    return t.bootHome() ? t.openByName(t.home(), name) : nullptr;
}

engine::Node* wonWith(ScreenTest& t, const std::vector<A>& running) {
    t.writeLevel(kHomeLevel, ScreenTest::oneCardLevel());
    if (!t.bootHome(kHomeLevel, running))
        return nullptr;
    t.playLevel();
    // Checked once its stars have landed and the events' panels have taken theirs.
    return t.waitForWinDialog() ? (t.step(kWinOpening), t.winDialogNode()) : nullptr;
}

// A tap on a button that changes its own screen (pops a bubble, starts a run): the screen, once
// the change shows.
engine::Node* changeScreen(ScreenTest& t, engine::Node* screen, const std::string& name, double wait) {
    if (!t.tapByName(screen, name))
        return nullptr;
    t.step(wait);
    return screen;
}

// A tap on a picture that the screen hit-tests itself (an egg of a board): at the middle of the first
// shown node below the screen whose path ends in the name.
bool tapPicture(engine::Node* screen, const std::string& name) {
    const std::string end = "/" + name;
    engine::Node* found = nullptr;
    const std::function<void(engine::Node*)> search = [&](engine::Node* n) {
        if (found || !n->isVisible())
            return;
        const std::string path = "/" + node_tree::pathOf(n, screen);
        if (path.size() >= end.size() && path.compare(path.size() - end.size(), end.size(), end) == 0) {
            found = n;
            return;
        }
        for (engine::Node* child : n->getChildren())
            search(child);
    };
    search(screen);
    if (!found)
        return false;
    const engine::Rect box = found->getWorldBoundingBox();
    engine::tapWorldPoint({box.midX(), box.midY()});
    return true;
}

// A popup that opened by itself over the screen: the first shown node below it of that name.
engine::Node* shownBelow(engine::Node* screen, const std::string& name) {
    if (!screen || !screen->isVisible())
        return nullptr;
    for (engine::Node* child : screen->getChildren()) {
        if (!child->isVisible())
            continue;
        if (child->getName() == name)
            return child;
        if (engine::Node* found = shownBelow(child, name))
            return found;
    }
    return nullptr;
}

// A screen reached from another by taps on named buttons, ">" between them; a "$" before a name pays
// for what the button sells, and the screen is the purchase-complete popup; a "~" before a name
// changes the screen itself (a bubble pops, a run starts), and the screen is checked with it; a "#"
// before a name takes the popup of that name which the screen opened over itself; a "*" before a
// name taps that picture of the screen (an egg of a board); "@" and seconds
// after a name wait that long for what the tap shows (a popup at the end of an animation), and
// alone for what the screen opens by itself.
engine::Node* follow(ScreenTest& t, engine::Node* from, const std::string& taps) {
    size_t begin = 0;
    while (from && begin < taps.size()) {
        size_t end = taps.find('>', begin);
        if (end == std::string::npos)
            end = taps.size();
        std::string name = taps.substr(begin, end - begin);
        std::optional<double> wait;
        bool tapped = true;
        if (const size_t at = name.find('@'); at != std::string::npos) {
            wait = std::stod(name.substr(at + 1));
            name.resize(at);
        }
        if (name.empty())
            from = t.opened([] {}, nullptr, wait.value_or(ScreenTest::kSettle));
        else if (name[0] == '$')
            from = t.buy(from, name.substr(1));
        else if (name[0] == '~')
            from = changeScreen(t, from, name.substr(1), wait.value_or(kBubbleGrown));
        else if (name[0] == '#')
            from = shownBelow(from, name.substr(1));
        else if (name[0] == '*')
            from = t.opened([&] { tapped = tapPicture(from, name.substr(1)); }, nullptr,
                            wait.value_or(ScreenTest::kSettle));
        else
            from = t.openByName(from, name, wait.value_or(ScreenTest::kSettle));
        if (!tapped)
            return nullptr;
        begin = end + 1;
    }
    return from;
}

struct Reached {
    const char* name;
    const char* taps;
    // Writes the saved state of a player who has played on to this screen (cash earned on a board,
    // tickets won in levels).
    std::function<void()> saved = [] {};
};

void addCore(std::vector<ScreenEntry>& c) {
    add(c, "Home", false, [](ScreenTest& t) { return t.bootHome(); });
    add(c, "Level", false, [](ScreenTest& t) { return t.bootLevel(); });
    add(c, "LevelWon", true, [](ScreenTest& t) { return wonWith(t, {}); });
    // As many panels as a player meets: the scheduler's events, the merge season and one more started
    // by hand.
    add(c, "ManyEventsLevelWon", true, [](ScreenTest& t) {
        return wonWith(t, {A::ShellGame, A::AsiaJourney, A::DecorateHome});
    });
    add(c, "LevelQuit", true, [](ScreenTest& t) { return t.bootLevel() ? t.openQuit() : nullptr; });
    add(c, "LevelLost", true, [](ScreenTest& t) { return t.loseLevel(); });
    add(c, "LevelSettings", true,
        [](ScreenTest& t) { return t.bootLevel() ? t.openByName(t.running(), "settings_button") : nullptr; });
    add(c, "Settings", true, [](ScreenTest& t) { return homeButton(t, "settings_button"); });
    add(c, "Inbox", true,
        [](ScreenTest& t) { return follow(t, homeButton(t, "settings_button"), "btn_inbox"); });
    add(c, "ExitConfirm", true,
        [](ScreenTest& t) { return follow(t, homeButton(t, "settings_button"), "btn_quit"); });
    add(c, "Lives", true, [](ScreenTest& t) { return homeButton(t, "lives_icon/tap_button"); });
    add(c, "FarmPassIcon", true, [](ScreenTest& t) { return homeButton(t, "FarmPassIcon/button"); });
    add(c, "InventoryOverview", true,
        [](ScreenTest& t) { return t.bootHome() ? t.openInventory() : nullptr; });
    add(c, "CoinStore", true, [](ScreenTest& t) { return t.bootHome() ? t.openCoinStore() : nullptr; });
    add(c, "CoinStoreBought", true,
        [](ScreenTest& t) { return t.bootHome() ? follow(t, t.openCoinStore(), "$pack_1") : nullptr; });
    add(c, "FreeCoins", true, [](ScreenTest& t) { return homeButton(t, "free_coins_icon/button"); });
    add(c, "DailyReward", true, [](ScreenTest& t) { return t.bootHome() ? t.openDailyReward() : nullptr; });
    // The home scene's popups by their ELayers value, and what their buttons open.
    static const struct {
        const char* name;
        ELayers layer;
        std::vector<Reached> screens;
    } kLayers[] = {
        {"LevelStart", ELayers::LevelStart, {}},
        {"FarmPass", ELayers::FarmPass, {{"Unlock", "unlock_button"}, {"Bought", "$buy_button"}}},
        {"MonthlyVip", ELayers::MonthlyVip, {{"Rewards", "rewards_button"}, {"Bought", "$buy_vip_button"}}},
        {"PiggyBank", ELayers::PiggyBank, {{"Help", "help_button"}}},
        {"Sales", ELayers::Sales, {{"Bought", "$confirm_button"}}},
        {"SaleOffer1", ELayers::SaleOffer1, {{"Bought", "$confirm_button"}}},
        {"SaleOffer2", ELayers::SaleOffer2, {{"Bought", "$confirm_button"}}},
        {"SaleOffer3", ELayers::SaleOffer3, {{"Bought", "$confirm_button"}}},
        {"SaleOffer4", ELayers::SaleOffer4, {{"Bought", "$confirm_button"}}},
        {"FirstPurchase", ELayers::FirstPurchase, {{"Bought", "$buy_button"}}},
        {"CarRacePlan", ELayers::CarRacePlan, {}},
    };
    for (const auto& l : kLayers) {
        const ELayers layer = l.layer;
        add(c, l.name, true, [layer](ScreenTest& t) { return coreLayer(t, layer); });
        for (const Reached& r : l.screens) {
            const std::string taps = r.taps;
            add(c, std::string(l.name) + r.name, true,
                [layer, taps](ScreenTest& t) { return follow(t, coreLayer(t, layer), taps); });
        }
    }
    // The bank can be bought once won levels have dropped more than its threshold into it.
    add(c, "PiggyBankBought", true, [](ScreenTest& t) -> engine::Node* {
        if (!t.bootHome())
            return nullptr;
        setIntSetting("piggy_coins", LayerPiggyBank::kBuyableCoins + 5000);
        return follow(t, t.openLayer(ELayers::PiggyBank), "$buy_button");
    });
}

struct EventScreens {
    A type;
    const char* name;
    std::vector<Reached> screens;
    // Makes the player one who has followed the event's first guide, for the screens behind it.
    std::function<void()> guidesSeen = [] {};
};

// A shell game run that found the ghost on its fourth floor, waiting for a treat or a give-up.
void shellGhostFound() {
    setIntSetting("shell_floor", 3);
    setIntSetting("shell_ghost_waits", 1);
}

// The hammers of a smash, won in levels.
void eggSmashHammers() {
    EggSmashState::addTickets(EggSmashState::smashCost());
}

// The Asia journey's traveller, walked up to the first landmark of the road.
void standOnFirstLandmark() {
    for (int cell = 0; cell <= AsiaJourneyManager::kFinalPosition; ++cell)
        if (AsiaJourneyManager::cellType(cell) == AsiaJourneyManager::FirstBuilding) {
            AsiaJourneyManager::setPosition(cell);
            return;
        }
}

// Each event's main screen from its home icon, and what its buttons open.
const std::vector<EventScreens>& eventScreens() {
    static const std::vector<EventScreens> events = {
        {A::Tournament, "Tournament", {}},
        {A::MonkeyRun,
         "MonkeyRun",
         {{"Help", "help_button"},
          {"Shop", "shop_button"},
          {"Bought", "shop_button>$buy_button"},
          {"Track", "play_button@4"},
          {"Pause", "play_button@4>pause_button"},
          {"Restart", "", [] { setIntSetting("monkey_restart_due", 1); }}}},
        {A::JackpotDrop,
         "JackpotDrop",
         {{"MeterPrize", "~meter/meter_button@4", [] { setIntSetting("goodPercentIndex", 3); }}}},
        {A::MagicPair,
         "MagicPair",
         {{"Help", "help_button"},
          {"Shop", "shop_button"},
          {"Bought", "shop_button>$buy_button"},
          {"Board", "play_button@4.5"},
          {"BoardQuit", "play_button@4.5>top_group/close_button"},
          {"BoardShop", "play_button@4.5>bottom_group/shop_button"},
          {"Restart", "", [] { setIntSetting("magicpair_restart_due", 1); }}}},
        {A::ShellGame,
         "ShellGame",
         {{"CashOut", "~main_panel/button@1.5>main_panel/close_button>#ui_shell_quit",
           [] { setIntSetting("shell_ticket", 10); }},
          {"Reward", "main_panel/button>#ui_shell_reward", [] { setIntSetting("shell_floor", 29); }},
          {"Ghost", "", shellGhostFound},
          {"GiveUp", "treat_panel/give_up_button>#ui_shell_quit", shellGhostFound}}},
        {A::MonopolyBoard,
         "MonopolyBoard",
         {{"Building", "build_marker/spot_button@4.5",
           [] { setIntSetting("monopoly_cash_count", MonopolyState::buildCost[0]); }},
          {"Complete", "#ui_dream_dash_level_complete", [] { setIntSetting("monopoly_finish_count", 12); }},
          {"Restarted", "#ui_dream_dash_level_complete>prize_collect_button",
           [] { setIntSetting("monopoly_finish_count", 12); }}}},
        {A::DreamDash,
         "DreamDash",
         {{"Help", "dash_help_button"},
          {"Sale", "dash_sale_button"},
          {"Bought", "dash_sale_button>$pack_buy_button"},
          {"Board", "btn_level_1/level_button"},
          // A player back after two days: the board opens with their dice gift.
          {"DiceGift", "btn_level_1/level_button>#ui_dream_dash_dice_gift",
           [] { setIntSetting("intervalTime", nowSeconds() - DreamDashState::kDiceGiftGap - 1); }}}},
        {A::TreasureWheel, "TreasureWheel", {{"Help", "help_button"}}},
        {A::WishWheel,
         "WishWheel",
         {{"Bought", "$buy_button"},
          {"KeepSpinning", "$buy_button>confirm_button"},
          {"Spin", "spin_button@8"}}},
        {A::TreasureExpress, "TreasureExpress", {{"Help", "info_button"}, {"Spin", "spin_button@8"}}},
        {A::MagicalContract, "MagicalContract", {{"Bought", "$buy_button"}}},
        // A pack is bought once each of its items is chosen: the first prompt, then the second.
        {A::FlowerSale,
         "FlowerSale",
         {{"Offer", "choice0"}, {"Bought", "choice0>pack0/choice1>choice0>$pack0/buy_button"}}},
        {A::JigsawBoard,
         "JigsawBoard",
         {{"Help", "help_button"},
          {"Shop", "shop_button"},
          {"Bought", "shop_button>$buy_button"},
          {"DiceInfo", "~dice_area/info_button"},
          {"Reward", "dice_area/roll_button@4"}}},
        {A::AsiaJourney,
         "AsiaJourney",
         {{"Help", "help_button"},
          {"Tasks", "task_cell/content/button"},
          {"ExtraCoins", "extra_coins_item/button"},
          {"ExtraCoinsBought", "extra_coins_item/button>$leaf0/buy_button"},
          {"MoreDice", "extra_coins_item/button>$leaf0/buy_button>confirm_button"},
          {"Landmark", "building_button", standOnFirstLandmark},
          {"LandmarkHelp", "building_button>help_button", standOnFirstLandmark},
          {"Board", "play_button"}},
         // Past the six steps of its board's guide.
         [] { AsiaJourneyManager::setGuideStep(6); }},
        {A::WonderDeals, "WonderDeals", {}},
        {A::CarRace,
         "CarRace",
         {{"PlaceTip", "~entry_0/place_badge/badge_button"},
          // A player whose car crossed the line first: the screen moves it there and pays the place.
          {"Podium", "@6",
           [] {
               for (int step = 0; step < LayerCarRace::kTrackSteps; ++step)
                   LayerCarRace::onLevelWon();
           }}}},
        {A::SuperRoulette,
         "SuperRoulette",
         {{"Help", "help_button"},
          {"Prize", "spin_button@8"},
          {"Paid", "", [] { SuperRouletteState::setMeterCount(2); }},
          {"Quit", "close_button", [] { SuperRouletteState::setMeterCount(2); }}},
         [] { SuperRouletteState::setGuideStep(1); }},
        {A::SnowmanRider,
         "SnowmanRider",
         {{"Help", "help_button"},
          {"Ride", "~go_button@4",
           [] { SnowmanRiderState::addTickets(SnowmanRiderState::costForStage()); }}}},
        {A::PandaHome,
         "PandaHome",
         {{"Help", "help_button"},
          {"TicketShop", "tickets_button"},
          {"Bought", "tickets_button>$buy_button"},
          {"Chapters", "chapters_button"},
          {"Album", "album_button"},
          {"Shop", "shop_button"}}},
        {A::EggSmash,
         "EggSmash",
         {{"Help", "help_button"},
          {"Shop", "shop_button"},
          {"Armed", "~lower_group/hammer_button@1.5", eggSmashHammers},
          {"Reward", "~lower_group/hammer_button@1.5>*egg_1/body/egg@5", eggSmashHammers}}},
        {A::PandaMaze,
         "PandaMaze",
         {{"Help", "help_button"},
          {"Stash", "stash_button"},
          {"Pumpkin", "pumpkin_button", [] { PandaMazeState::addPumpkins(3); }},
          {"TicketShop", "ticket_shop_button"},
          {"Bought", "ticket_shop_button>$buy_button"},
          {"Build", "build_button"},
          {"Board", "play_button"}}},
        {A::JollySanta,
         "JollySanta",
         {{"Help", "top_box/help_button"},
          {"Bought", "$buy_button"},
          {"PackInfo", "~pack_preview_1@1"},
          {"ShopTip", "~shop_box/help_button"}}},
        {A::DecorateHome,
         "DecorateHome",
         {{"Help", "help_button"},
          {"Shop", "shop_button"},
          {"Bought", "shop_button>$buy_button"},
          {"Sale", "sale_button"},
          {"SaleBought", "sale_button>$buy_button"},
          {"Chapters", "chapters_button"},
          {"Build", "build_button"}}},
        {A::PandaBingo,
         "PandaBingo",
         {{"Help", "help_button"},
          {"Shop", "shop_button"},
          {"Bought", "shop_button>$buy_button"},
          {"Sale", "sale_button"},
          {"Board", "play_button"},
          // After a draw: the machine turns 3.3 s and the ball rolls in for 0.5 s; the tickets
          // were won in levels, and one more draw is left.
          {"Drawn", "play_button>~draw_button@6",
           [] { PandaBingoState::addTickets(PandaBingoState::drawCost()); }}}},
    };
    return events;
}

// Takes the chain's head offer while it is free, as a player takes the gifts before the first paid
// offer, and waits each time until the chain has moved on and its button takes a tap again; false
// when an offer cannot be taken.
bool takeFreeOffers(ScreenTest& t, engine::Node* shop, const std::string& button,
                    const std::function<int()>& head, const std::function<bool(int)>& isFree) {
    const auto ready = [&] { return t.stepUntil([&] { return t.tappable(shop, button) != nullptr; }); };
    while (shop && ready() && isFree(head())) {
        const int taken = head();
        if (!t.tapByName(shop, button) || !t.stepUntil([&] { return head() != taken; }))
            return false;
    }
    return shop && ready();
}

// The rider's pack is offered once a ride is over: a player who has followed the first ride's guide
// rides the stage on the tickets a new run holds, and the ride-over popup opens by itself.
engine::Node* snowmanRideOver(ScreenTest& t) {
    if (!homeWith(t, A::SnowmanRider))
        return nullptr;
    SnowmanRiderState::setGuideStep(SnowmanRiderState::kLastGuideStep);
    engine::Node* rider = t.openFromIcon(A::SnowmanRider);
    const std::string popup = nameFromTable(LayerSnowmanRider::kPopupNameSlot);
    bool started = false;
    engine::Node* shown = t.opened([&] {
        started = t.tapByName(rider, "go_button");
        t.stepUntil([&] { return t.running()->getChildByName(popup) != nullptr; }, 60);
    });
    return started ? shown : nullptr;
}

// The bingo sale's cards are claimed in order: the two free ones, then the paid third is bought.
engine::Node* bingoSaleBought(ScreenTest& t) {
    engine::Node* sale = follow(t, eventMain(t, A::PandaBingo), "sale_button");
    for (const char* card : {"entry_1", "entry_2"}) {
        if (!t.tapByName(sale, std::string(card) + "/Node/buy_button"))
            return nullptr;
        t.settle();
    }
    return t.buy(sale, "entry_3/Node/buy_button");
}

// Purchase-complete screens that a player reaches through more than the buy tap.
void addPlayedPurchases(std::vector<ScreenEntry>& c) {
    add(c, "SnowmanRiderRideOver", true, snowmanRideOver);
    add(c, "SnowmanRiderBought", true, [](ScreenTest& t) { return t.buy(snowmanRideOver(t)); });
    add(c, "PandaBingoSaleBought", true, bingoSaleBought);
    // A bought spin is turned; the reward popup that the spin opens is the sale's complete popup.
    add(c, "TreasureWheelBought", true, [](ScreenTest& t) -> engine::Node* {
        engine::Node* sale = eventMain(t, A::TreasureWheel);
        t.buy(sale);  // the purchase only redraws the sale
        if (!TreasureWheelState::isBought())
            return nullptr;
        return t.opened([&] {
            t.tapByName(sale, "spin_button");
            t.stepUntil([&] { return t.running()->getChildByName(LayerSaleTreasureWheelComplete::kName); });
        });
    });
    // The express sells a full train: tickets for three more spins, as won levels credit them, and
    // four spins load it.
    add(c, "TreasureExpressBought", true, [](ScreenTest& t) -> engine::Node* {
        using State = TreasureExpressState;
        if (!homeWith(t, A::TreasureExpress))
            return nullptr;
        State::addTickets((State::kWagons - 1) * State::kSpinCost);
        auto* express = dynamic_cast<LayerTreasureExpress*>(t.openFromIcon(A::TreasureExpress));
        while (express && !State::isTrainFull())
            if (!t.tapByName(express, "spin_button") ||
                !t.stepUntil([express] { return !express->isSpinning(); }))
                return nullptr;
        return follow(t, express, "$buy_button");
    });
    // The shop's chain opens with free offers; the first paid one shows its purchase in the shop.
    add(c, "EggSmashBought", true, [](ScreenTest& t) -> engine::Node* {
        using State = EggSmashState;
        engine::Node* shop = follow(t, eventMain(t, A::EggSmash), "shop_button");
        const auto price = [](int offer) { return State::offerEntry(offer, 1); };
        if (!takeFreeOffers(t, shop, "buy_button", State::offerIndex, [&](int o) { return price(o) == 0; }))
            return nullptr;
        const int paid = State::offerIndex();
        t.buy(shop);  // the shop grants the offer and moves its chain on
        return State::offerIndex() != paid && t.stepUntil([&] { return t.tappable(shop, "buy_button"); })
                   ? shop
                   : nullptr;
    });
    add(c, "WonderDealsBought", true, [](ScreenTest& t) -> engine::Node* {
        engine::Node* deals = eventMain(t, A::WonderDeals);
        if (!takeFreeOffers(t, deals, "take_button", LayerWonderDeals::dealIndex,
                            [](int deal) { return LayerWonderDeals::dealPrice(deal) == 0; }))
            return nullptr;
        return follow(t, deals, "$take_button");
    });
}

// The merge game runs in seasons of its own, each of the other variant than the one before: its
// entry sits on the home scene's bottom row.
struct MergeSeason {
    const char* name;
    // The save before start-up, which starts the season.
    std::function<void()> before;
    // What the player has done in the season once it runs.
    std::function<void()> played;
    std::vector<Reached> screens;
};

engine::Node* mergeMain(ScreenTest& t, const MergeSeason& season) {
    season.before();
    if (!t.bootHome())
        return nullptr;
    season.played();
    return t.openByName(t.home(), "ItemMergeEntry/root/button");
}

void addMerge(std::vector<ScreenEntry>& c) {
    static const std::vector<MergeSeason> kSeasons = {
        // The first season, some days in: a chain raised to level 9 in the collection opens four
        // orders, whose guide the player has followed.
        {"Merge",
         [] {},
         [] {
             for (int level = 1; level <= 9; ++level)
                 LayerMergeCollection::setUnlocked(7, level, true);
             setIntSetting("merge_order_guide", 3);
         },
         {{"Help", "help_button"},
          {"Orders", "order_icon/button"},
          {"Collection", "collection_icon/button"},
          {"Build", "build_icon/button"},
          {"BuildHelp", "build_icon/button>help_button"},
          {"BuildOverview", "build_icon/button>overview_button"},
          {"Storage", "storage_button"},
          {"Sale", "sale_button"},
          {"SaleBought", "sale_button>$buy_button"}}},
        // The second season, new (the first one ended two days ago), by a player who has followed
        // the market's guide.
        {"MergeSecond",
         [] {
             MergeConfigManager::set(EMergeConfig::SeasonCounter, 1);
             setDoubleSetting("merge_endtime", static_cast<double>(nowSeconds() - 2 * 86400));
         },
         [] { MergeConfigManager::set(EMergeConfig::StoreGuideStep, 2); },
         {{"Help", "help_button"},
          {"Orders", "order_icon/button"},
          {"Collection", "collection_icon/button"},
          {"IslandMap", "build_icon/button"},
          {"IslandMapHelp", "build_icon/button>help_button"},
          {"IslandMapOverview", "build_icon/button>overview_button"},
          {"PlaneRewards", "build_icon/button>plane_counter"},
          {"Boss", "build_icon/button>boss_counter"},
          {"Storage", "storage_button"},
          {"Market", "market_button"},
          {"MarketBought", "market_button>entry_0/buy_button"},
          {"Store", "sale_button"},
          {"StoreBought", "sale_button>$leaf2/buy_button"},
          {"RubiesBought", "sale_button>$leaf4/buy_button"},
          {"SaleBought", "sale_button>$store_offer/buy_button"}}},
    };
    for (const MergeSeason& season : kSeasons) {
        add(c, season.name, true, [&season](ScreenTest& t) { return mergeMain(t, season); });
        for (const Reached& r : season.screens) {
            const std::string taps = r.taps;
            add(c, std::string(season.name) + r.name, true,
                [&season, taps](ScreenTest& t) { return follow(t, mergeMain(t, season), taps); });
        }
    }
}

void addEvents(std::vector<ScreenEntry>& c) {
    for (const EventScreens& e : eventScreens()) {
        const A type = e.type;
        const std::string name = e.name;
        add(c, name, true, [type](ScreenTest& t) { return eventMain(t, type); });
        for (const Reached& r : e.screens) {
            const std::string taps = r.taps;
            const std::function<void()> guidesSeen = e.guidesSeen;
            const std::function<void()> saved = r.saved;
            add(c, name + r.name, true, [type, taps, guidesSeen, saved](ScreenTest& t) {
                return follow(t,
                              eventMain(t, type,
                                        [&] {
                                            guidesSeen();
                                            saved();
                                        }),
                              taps);
            });
        }
    }
    // Every event's panel of the level-won dialog, on its own.
    for (int type = 0; type < kActivityCount; ++type)
        add(c, std::string(kEventNames[static_cast<size_t>(type)]) + "LevelWon", true,
            [type](ScreenTest& t) { return wonWith(t, {static_cast<A>(type)}); });
    addPlayedPurchases(c);
}

ScreenRule ruleNamed(const std::string& name) {
    for (int r = 0; r <= static_cast<int>(ScreenRule::BlankTitle); ++r)
        if (name == ruleName(static_cast<ScreenRule>(r)))
            return static_cast<ScreenRule>(r);
    ADD_FAILURE() << "known_faults.tsv: no rule \"" << name << "\"";
    return ScreenRule::TextOverflows;
}

// The faults each screen is known to have while the changes that mend them are on their way: one a
// line, "entry<TAB>rule<TAB>node path prefix<TAB>why" ("does not open" as the rule for an entry
// that cannot be opened yet).
// Calls back with the entry each line of the file beside the catalogue names and the line's fields
// ("entry<TAB>..."); comments and blank lines are skipped.
void readEntryLines(std::vector<ScreenEntry>& catalogue, const std::string& file, size_t fieldCount,
                    const std::function<void(ScreenEntry&, const std::vector<std::string>&)>& read) {
    std::ifstream in(std::string(FERN_SCREENS_DIR) + "/" + file);
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#')
            continue;
        std::vector<std::string> fields;
        for (size_t begin = 0, tab; begin <= line.size(); begin = tab + 1) {
            tab = line.find('\t', begin);
            if (tab == std::string::npos)
                tab = line.size();
            fields.push_back(line.substr(begin, tab - begin));
        }
        const auto entry = std::find_if(catalogue.begin(), catalogue.end(), [&](const ScreenEntry& e) {
            return !fields.empty() && e.name == fields[0];
        });
        if (fields.size() != fieldCount || entry == catalogue.end())
            ADD_FAILURE() << file << ": cannot read \"" << line << "\"";
        else
            read(*entry, fields);
    }
}

void readKnownFaults(std::vector<ScreenEntry>& catalogue) {
    readEntryLines(catalogue, "known_faults.tsv", 4,
                   [](ScreenEntry& entry, const std::vector<std::string>& fields) {
                       if (fields[1] == "does not open")
                           entry.unopened = fields[3];
                       else
                           entry.known.push_back({ruleNamed(fields[1]), fields[2], fields[3]});
                   });
}

// "entry<TAB>class" for every entry that opens.
void readOpenedClasses(std::vector<ScreenEntry>& catalogue) {
    readEntryLines(
        catalogue, "catalogue_classes.tsv", 2,
        [](ScreenEntry& entry, const std::vector<std::string>& fields) { entry.opens = fields[1]; });
}

std::vector<ScreenEntry> makeCatalogue() {
    std::vector<ScreenEntry> c;
    addCore(c);
    addEvents(c);
    addMerge(c);
    readKnownFaults(c);
    readOpenedClasses(c);
    return c;
}

}  // namespace

const std::vector<ScreenEntry>& screenCatalogue() {
    static const std::vector<ScreenEntry> catalogue = makeCatalogue();
    return catalogue;
}
