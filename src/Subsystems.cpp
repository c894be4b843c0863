// The one place that knows every subsystem: each registers its activities, products, rewards
// and popups here.
#include "app/Subsystems.h"

#include "store/DailyAndDeals.h"
#include "store/PassesAndPiggyBank.h"
#include "store/SalesOffers.h"

void installSubsystems() {
    registerDailyAndDeals();
    registerPassesAndPiggyBank();
    registerSalesOffers();
}
