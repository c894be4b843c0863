#pragma once

#include <string>
#include <vector>

#include "play/CardData.h"

struct cJSON;

// Everything one level file holds, as read. Before the first successful load: no cards, empty
// tables, counts 0.
struct LevelData {
    std::vector<CardData> cards;                          // desk 0
    std::vector<std::vector<CardData>> extraTablesCards;  // desks 1, 2, ... in file order
    int bottomNum = 0;                                    // cards put into the stock at level start
    std::vector<int> cancelCost;                          // price of the n-th paid undo
    std::vector<int> bottomCardCost;                      // price of the n-th paid +5 cards
    std::vector<int> boosterCost;                         // prices of the pre-level boosters 3..6
    std::vector<int> wildCost;                            // its first entry: the in-level wild card's price
    std::vector<int> continuousRewardCoins;               // per streak step
    std::vector<int> continuousRewardScores;              // per streak step
    int bottomCardRewardCoins = 0;                        // per stock card left when the table is cleared
    std::vector<int> bottomCardRewardScores;
    std::vector<int> starScores;  // thresholds of 1, 2 and 3 stars, ascending
    int passRate = 0;
    int sendCardPosY = 0;
    int cardSendInterval = 0;
    int cardFlyInterval = 0;
    std::vector<int> boosterType;
};

// The player's level number and the level file read last, held until the next successful load.
class LevelDataManager {
  public:
    static constexpr int kLastLevel = 4600;
    // What the table can hold: a level file beyond these is refused, as the deal would not end.
    static constexpr int kMaxStockCards = 100;
    static constexpr int kMaxDeskCards = 200;  // also the last deal step
    static constexpr int kMaxExtraDesks = 9;
    static constexpr int kMaxCounter = 999;     // a card's counters and timers
    static constexpr int kMaxNumberCard = 9;    // cards a number card adds
    static constexpr int kMaxAmount = 1000000;  // each price, reward and score

    // "card_level", read as 1..4600; written unclamped.
    static int level();
    static void setLevel(int n);

    // "take/genericity<n>.data", looked up through the search paths.
    static std::string levelFileName(int n);
    // Whether level n has a file at all (past the last shipped level it has none).
    static bool hasLevelFile(int n);

    // Reads level n's file. A file that is missing, does not unmask into JSON, breaks the level
    // schema or holds more than the table can (above) is refused: the result is false, a log line
    // names the file and the reason (once, however often the same file is refused in a row), and the
    // level read before stays in place.
    static bool loadLevel(int n);
    // The same for the masked bytes of a level file; `name` names it in the log.
    static bool loadLevelBytes(std::vector<unsigned char> masked, const std::string& name);

    // One card object of a parsed level file to a record (a suit is drawn for a missing "t").
    static CardData readCard(const cJSON* card);

    static const LevelData& data();
    static int deskCount();
    // Desk 0, or any desk that is not one of the extra desks, is the main desk.
    static int deskCardCount(int desk);
    // A card index past the desk's end gives an empty record.
    static const CardData& deskCard(int desk, int index);

    // The price of the n-th paid undo / +5 cards: the entry n, the last entry past either end,
    // 100 / 1000 when the level has none.
    static int undoCost(int n);
    static int addFiveCost(int n);
};
