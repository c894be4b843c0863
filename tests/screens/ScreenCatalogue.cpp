// The catalogue of the game's screens and popups, each opened on the game's own path: the home
// scene's buttons and ELayers values, an event's home icon and the buttons of its screens, a
// purchase paid through the Java side, a level won with the event running.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <functional>
#include <string>

#include "app/ActivityRegistry.h"
#include "app/GameClock.h"
#include "app/LayerRegistry.h"
#include "app/Settings.h"
#include "chance/egg/EggSmashState.h"
#include "chance/express/LayerTreasureExpress.h"
#include "chance/express/TreasureExpressState.h"
#include "chance/sale/LayerSaleTreasureWheel.h"
#include "chance/sale/TreasureWheelState.h"
#include "dice/asiajourney/AsiaJourneyManager.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "flow/SceneHome.h"
#include "merge/model/MergeConfigManager.h"
#include "merge/storage/LayerMergeCollection.h"
#include "screens/ScreenTest.h"
#include "store/LayerPiggyBank.h"
#include "store/LayerWonderDeals.h"

namespace {

using A = EActivitiesType;

constexpr int kHomeLevel = 40;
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

engine::Node* eventMain(ScreenTest& t, A type) {
    return homeWith(t, type) ? t.openFromIcon(type) : nullptr;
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

// A screen reached from another by taps on named buttons, ">" between them; a "$" before a name pays
// for what the button sells, and the screen is the purchase-complete popup.
engine::Node* follow(ScreenTest& t, engine::Node* from, const std::string& taps) {
    size_t begin = 0;
    while (from && begin < taps.size()) {
        size_t end = taps.find('>', begin);
        if (end == std::string::npos)
            end = taps.size();
        const std::string name = taps.substr(begin, end - begin);
        from = name[0] == '$' ? t.buy(from, name.substr(1)) : t.openByName(from, name);
        begin = end + 1;
    }
    return from;
}

struct Reached {
    const char* name;
    const char* taps;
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

// Each event's main screen from its home icon, and what its buttons open.
const std::vector<EventScreens>& eventScreens() {
    static const std::vector<EventScreens> events = {
        {A::Tournament, "Tournament", {}},
        {A::MonkeyRun,
         "MonkeyRun",
         {{"Help", "help_button"}, {"Shop", "shop_button"}, {"Bought", "shop_button>$buy_button"}}},
        {A::JackpotDrop, "JackpotDrop", {}},
        {A::MagicPair,
         "MagicPair",
         {{"Help", "help_button"},
          {"Shop", "shop_button"},
          {"Bought", "shop_button>$buy_button"},
          {"Board", "play_button"}}},
        {A::ShellGame, "ShellGame", {}},
        {A::MonopolyBoard, "MonopolyBoard", {{"Building", "spot_button"}}},
        {A::DreamDash,
         "DreamDash",
         {{"Help", "dash_help_button"},
          {"Sale", "dash_sale_button"},
          {"Bought", "dash_sale_button>$pack_buy_button"},
          {"Board", "btn_level_1/level_button"}}},
        {A::TreasureWheel, "TreasureWheel", {{"Help", "help_button"}}},
        {A::WishWheel, "WishWheel", {{"Bought", "$buy_button"}}},
        {A::TreasureExpress, "TreasureExpress", {{"Help", "info_button"}}},
        {A::MagicalContract, "MagicalContract", {{"Bought", "$buy_button"}}},
        {A::FlowerSale, "FlowerSale", {{"Offer", "choice0"}, {"Bought", "choice0>$buy_button"}}},
        {A::JigsawBoard,
         "JigsawBoard",
         {{"Help", "help_button"},
          {"Shop", "shop_button"},
          {"Bought", "shop_button>$buy_button"},
          {"DiceInfo", "dice_area/info_button"}}},
        {A::AsiaJourney,
         "AsiaJourney",
         {{"Help", "help_button"},
          {"Tasks", "task_cell/content/button"},
          {"ExtraCoins", "extra_coins_item/button"},
          {"Board", "play_button"}}},
        {A::WonderDeals, "WonderDeals", {}},
        {A::CarRace, "CarRace", {}},
        {A::SuperRoulette, "SuperRoulette", {{"Help", "help_button"}}},
        {A::SnowmanRider, "SnowmanRider", {{"Help", "help_button"}, {"Bought", "$buy_button"}}},
        {A::PandaHome,
         "PandaHome",
         {{"Help", "help_button"},
          {"TicketShop", "tickets_button"},
          {"Bought", "tickets_button>$buy_button"},
          {"Chapters", "chapters_button"},
          {"Album", "album_button"},
          {"Shop", "shop_button"}}},
        {A::EggSmash, "EggSmash", {{"Help", "help_button"}, {"Shop", "shop_button"}}},
        {A::PandaMaze,
         "PandaMaze",
         {{"Help", "help_button"},
          {"Stash", "stash_button"},
          {"Pumpkin", "pumpkin_button"},
          {"TicketShop", "ticket_shop_button"},
          {"Bought", "ticket_shop_button>$buy_button"},
          {"Build", "build_button"},
          {"Board", "play_button"}}},
        {A::JollySanta, "JollySanta", {{"Help", "top_box/help_button"}, {"Bought", "$buy_button"}}},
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
          {"SaleBought", "sale_button>$buy_button"},
          {"Board", "play_button"}}},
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

// Purchase-complete screens that a player reaches through more than the buy tap.
void addPlayedPurchases(std::vector<ScreenEntry>& c) {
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
            add(c, name + r.name, true,
                [type, taps](ScreenTest& t) { return follow(t, eventMain(t, type), taps); });
        }
    }
    // Every event's panel of the level-won dialog, on its own.
    for (int type = 0; type < kActivityCount; ++type)
        add(c, std::string(kEventNames[static_cast<size_t>(type)]) + "LevelWon", true,
            [type](ScreenTest& t) { return wonWith(t, {static_cast<A>(type)}); });
    addPlayedPurchases(c);
}

ScreenRule ruleNamed(const std::string& name) {
    for (int r = 0; r <= static_cast<int>(ScreenRule::TextOverflows); ++r)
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
