// The one place that knows every subsystem: each registers its activities, products, rewards
// and popups here.
#include "app/Subsystems.h"

#include "app/FoundationPopups.h"
#include "arcade/jackpot/JackpotRegistration.h"
#include "arcade/ArcadeRegistration.h"
#include "chance/ChanceEvents.h"
#include "decorate/DecorateHomeRegistration.h"
#include "decorate/villa/VillaRegistration.h"
#include "dice/LayerLevelCoin100Info.h"
#include "dice/asiajourney/AsiaJourneyRegistration.h"
#include "dice/jigsaw/JigsawRegistration.h"
#include "dice/monopoly/MonopolyRegistration.h"
#include "dice/dreamdash/DreamDashRegistration.h"
#include "events/EventTicketCounter.h"
#include "flow/LevelFlow.h"
#include "merge/MergeRegistration.h"
#include "panda/maze/PandaMazeRegistration.h"
#include "panda/PandaBingoAndHome.h"
#include "seasonal/SeasonalContests.h"
#include "seasonal/SnowAndSanta.h"
#include "store/DailyAndDeals.h"
#include "store/PassesAndPiggyBank.h"
#include "store/SalesOffers.h"
#include "store/StoreHomeFeatures.h"

// Has to run before anything looks up what the subsystems register: the small program in
// scripts/subproject calls it first and only then asks ActivityRegistry. The functions run one
// after another in the order written, and no result is checked. Naming each one here also makes
// the linker pull its object file out of a static library, which a self-registering static object
// would not ensure. A new subsystem therefore needs both its header above and a call in this list.
void installSubsystems() {
    registerLevelFlow();
    registerFoundationPopups();
    registerDailyAndDeals();
    registerPassesAndPiggyBank();
    registerSalesOffers();
    registerStoreHomeFeatures();
    registerEventTicketCounters();
    registerPandaMaze();
    registerJackpotDrop();
    registerArcadeGames();
    registerPandaBingoAndHome();
    registerSeasonalContests();
    registerChanceEvents();
    registerAsiaJourney();
    registerSnowmanRiderAndJollySanta();
    registerVilla();
    registerMonopolyBoard();
    registerJigsawBoard();
    registerLevelCoinBonusPopup();
    registerDreamDash();
    registerMerge();
    registerDecorateHome();
}
