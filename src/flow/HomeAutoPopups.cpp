/*
 * Picks at most one popup to open on the home scene. The search walks a constant table from top to
 * bottom and hands each row to one dispatcher, which asks the feature registry, the activity
 * registry or the icon guides, depending on the row's source. The first row that reports success
 * ends the search, so the table's order is the priority order. The registration function must have
 * run before the home scene can reach the search through its hook.
 */
#include "flow/HomeAutoPopups.h"

#include "app/ActivityRegistry.h"
#include "app/HomeFeatureRegistry.h"
#include "app/LayerRegistry.h"
#include "flow/LayerGuide.h"
#include "flow/LayerQuestRewardPane.h"
#include "flow/SceneHome.h"
#include "play/HudLinks.h"
#include "play/ItemQuest.h"
#include "store/MonthlyVipIcon.h"

namespace {

// Decides which row fields are read: Feature uses only the feature, Activity uses the activity and
// the layer it opens, and IconGuides uses none of them.
enum class Source { Feature, Activity, IconGuides };

struct AutoPopupRow {
    Source source;
    // Asked only when the scene was entered from a level or an event.
    bool afterEntry;
    EAutoPopup feature;
    EActivitiesType activity;
    ELayers opens;
};

// The activity and layer given here are fillers, since fire() reads them only for Activity rows.
constexpr AutoPopupRow feature(EAutoPopup popup, bool afterEntry) {
    return {Source::Feature, afterEntry, popup, EActivitiesType::Tournament, ELayers::LevelStart};
}
// An activity's notice: the activity records it, and it opens by its value.
constexpr AutoPopupRow notice(EActivitiesType activity, ELayers opens) {
    // Notices are built with afterEntry true, so none of them is tested at start-up. DailyReward
    // only fills the unused feature field.
    return {Source::Activity, true, EAutoPopup::DailyReward, activity, opens};
}
constexpr AutoPopupRow kIconGuides{Source::IconGuides, false, EAutoPopup::DailyReward,
                                   EActivitiesType::Tournament, ELayers::LevelStart};

constexpr bool kAfterEntry = true;
constexpr bool kAlways = false;

// Moving a row changes its priority. Once a row opens something, the rows below it are not asked
// in that search. At start-up the first two rows are asked, the next five are skipped as
// after-entry rows, and kIconGuides comes next.
constexpr AutoPopupRow kOrder[] = {
    feature(EAutoPopup::MonkeyRunRestart, kAlways),
    feature(EAutoPopup::MergeWelcome, kAlways),
    feature(EAutoPopup::CarRaceStart, kAfterEntry),
    notice(EActivitiesType::CarRace, ELayers::CarRace),
    notice(EActivitiesType::MagicalContract, ELayers::MagicalContract),
    notice(EActivitiesType::FlowerSale, ELayers::FlowerSale),
    notice(EActivitiesType::SuperRoulette, ELayers::SuperRoulette),
    kIconGuides,
    notice(EActivitiesType::AsiaJourney, ELayers::AsiaJourney),
    notice(EActivitiesType::WonderDeals, ELayers::WonderDeals),
    feature(EAutoPopup::DailyReward, kAlways),
    feature(EAutoPopup::Sales, kAlways),
    notice(EActivitiesType::TreasureWheel, ELayers::SaleTreasureWheel),
    feature(EAutoPopup::VillaFirstClearGuide, kAlways),
    feature(EAutoPopup::FarmPassRewards, kAfterEntry),
    feature(EAutoPopup::PiggyBank, kAfterEntry),
    feature(EAutoPopup::GoodTime, kAfterEntry),
    feature(EAutoPopup::TournamentResult, kAfterEntry),
    feature(EAutoPopup::MergeMain, kAfterEntry),
    feature(EAutoPopup::ShellGame, kAfterEntry),
    feature(EAutoPopup::MonopolyBoard, kAfterEntry),
    feature(EAutoPopup::JackpotDrop, kAfterEntry),
    feature(EAutoPopup::MagicPairStart, kAfterEntry),
    feature(EAutoPopup::MonkeyRunStart, kAfterEntry),
    feature(EAutoPopup::DreamDash, kAfterEntry),
    // Asked at every pass, for it counts its asks; its show refuses the first entry of a launch.
    feature(EAutoPopup::WatchVideoX2Offer, kAlways),
};

// The events whose first guide points at their home icon, after the treasure express's, in order.
constexpr EActivitiesType kEventIconGuides[] = {
    EActivitiesType::JigsawBoard,  EActivitiesType::SnowmanRider, EActivitiesType::PandaHome,
    EActivitiesType::EggSmash,     EActivitiesType::PandaMaze,    EActivitiesType::JollySanta,
    EActivitiesType::DecorateHome, EActivitiesType::PandaBingo,
};

// The widget of a HUD item that shows on the home scene; null when absent or hidden.
engine::Node* shownWidget(const HudItem* item) {
    engine::Node* widget = item ? item->getWidget() : nullptr;
    return widget && widget->isVisible() ? widget : nullptr;
}

// Tries the guides one by one. A missing icon or a guide that declines to show passes the turn to
// the next, so one call shows at most one guide. The quest and monthly icons must also be visible,
// while the others need only exist.
bool showIconGuide(SceneHome& home) {
    LayerGuide* guide = home.guide();
    if (!guide)
        return false;
    if (engine::Node* quest = shownWidget(home.quest()); quest && guide->showLevelQuestGuide(quest))
        return true;
    if (engine::Node* merge = home.mergeEntry(); merge && guide->showKeyGuide(KeyGuide::MergeGuide1, merge))
        return true;
    if (engine::Node* monthly = shownWidget(home.monthlyVip()); monthly && guide->showMonthlyGuide1(monthly))
        return true;
    if (engine::Node* express = home.leftIcon(EActivitiesType::TreasureExpress);
        express && guide->showTreasureExpressGuide1(express))
        return true;
    for (EActivitiesType event : kEventIconGuides)
        if (engine::Node* icon = home.leftIcon(event); icon && ActivityRegistry::showGuideStep(event, icon))
            return true;
    return false;
}

bool fire(const AutoPopupRow& row, SceneHome& home) {
    // Tested before the registries, so a skipped row neither asks its feature nor marks its
    // activity.
    if (row.afterEntry && SceneHome::fromType == EnterLevelFromType::StartUp)
        return false;
    switch (row.source) {
        case Source::Feature:
            return HomeFeatureRegistry::tryAutoPopup(row.feature, &home);
        case Source::Activity:
            if (!ActivityRegistry::autoPopupDue(row.activity))
                return false;
            // The mark is set before the layer opens and does not depend on the result. If the
            // open returns false, the search goes on to the next row and the mark stays.
            ActivityRegistry::markAutoPopupShown(row.activity);
            return SceneHome::openLayer(row.opens);
        case Source::IconGuides:
            return showIconGuide(home);
    }
    return false;
}

}  // namespace

bool openDueHomePopup(SceneHome& home) {
    for (const AutoPopupRow& row : kOrder)
        if (fire(row, home))
            return true;
    return false;
}

void registerHomeAutoPopups() {
    // The home scene calls through this pointer, so it needs no knowledge of the popup table.
    SceneHome::openDueAutoPopup = openDueHomePopup;
    hudLinks().questRewardPane = []() -> engine::Node* { return LayerQuestRewardPane::create(); };
}
