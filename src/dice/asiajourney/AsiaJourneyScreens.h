#pragma once

#include <functional>

#include "dice/asiajourney/AsiaJourneyManager.h"
#include "engine/Geometry.h"

namespace engine {
class Node;
class Timeline;
}  // namespace engine
class ItemAsiaJourneyExtraCoins;
class ItemAsiaJourneySuperDice;
class ItemAsiaJourneyTask;

// What the Asia journey's screens share.
inline constexpr const char* kAsiaJourneyTable = "table_level_asia_journey.csv";
inline constexpr const char* kAsiaJourneySheet = "loop/moist/pronounce/asia_journey_points.plist";
inline constexpr const char* kAsiaJourneyPointFrame = "loop/moist/pronounce/poli_large.png";

// The picture of building 0..7.
const char* asiaBuildingPicture(int building);
// The sheet of the dice points.
void loadAsiaJourneySheet();

// A roll shown: the bursts at the dice count, the die's timeline, its jump and the button's dip; then
// `landed`, on the host.
void playAsiaDiceRoll(engine::Node* host, engine::Node* button, engine::Node* die, engine::Node* diceCount,
                      engine::Timeline* timeline, int from, int to, std::function<void()> landed);
// A roll's points flying one by one from the die to the progress node, `height` high; `landed` after
// each, told whether it was the last.
void flyAsiaDicePoints(engine::Node* host, engine::Node* die, engine::Node* progress, int points,
                       float height, std::function<void(bool last)> landed);
// Coins already paid, shown over the node and flown from there to the coin counter on the host.
void showAsiaCoinWin(engine::Node* host, engine::Node* node, int coins);
// The brief flash over a building that took its points.
void flashAsiaNode(engine::Node* flash);

// The event's items, bound to their layout nodes on a screen.
ItemAsiaJourneyTask* bindAsiaJourneyTask(engine::Node* node, engine::Node* parent);
ItemAsiaJourneyExtraCoins* bindAsiaJourneyExtraCoins(engine::Node* node, engine::Node* parent);
ItemAsiaJourneySuperDice* bindAsiaJourneySuperDice(engine::Node* node, engine::Node* parent);
bool asiaJourneyItemShown(const ItemAsiaJourneyExtraCoins* item);

// The popups, each added to the parent under its name unless it is open there already.
void openAsiaJourneyHelp(engine::Node* parent, bool building);
void openAsiaJourneyExtraDice(engine::Node* parent);
void openAsiaJourneySuperDiceShop(engine::Node* parent);
void openAsiaJourneyChest(engine::Node* parent, const AsiaJourneyManager::ChestOpening& opening);
void openAsiaJourneyBigWin(engine::Node* parent, int coins);
