/*
 * Loads the packed level files through LevelDataManager and checks that the tables they give can
 * be played and that together they cover the card features. Most checks read the loaded cards,
 * which belong to the level loaded last, so each test loads a level, inspects it and then goes on
 * to the next. The key check goes round the loader: it unmasks the file itself and walks the JSON,
 * because it is about the names used in the text and not about the values read from them.
 */
#include <cjson/cJSON.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "app/Masking.h"
#include "engine/FileUtils.h"
#include "play/CardKinds.h"
#include "play/LevelDataManager.h"
#include "support/GameTest.h"

namespace {

using PackedLevels = GameTest;

constexpr int kFirstLevels = 40;
// These levels lie outside the run from 1 to 40 and are loaded by number in the last test, which
// looks for the cards their guides need.
const std::vector<int> kGuideLevels = {61, 81, 501};

std::vector<int> packedLevels() {
    std::vector<int> levels;
    for (int n = 1; n <= kFirstLevels; ++n)
        levels.push_back(n);
    levels.insert(levels.end(), kGuideLevels.begin(), kGuideLevels.end());
    return levels;
}

// Gathers the cards of all desks of the loaded level in one list. The pointers lead to
// LevelDataManager's own cards, not to copies, so callers finish with them before loading another
// level and then call this again.
std::vector<const CardData*> allCards() {
    std::vector<const CardData*> cards;
    for (int d = 0; d < LevelDataManager::deskCount(); ++d)
        for (int i = 0; i < LevelDataManager::deskCardCount(d); ++i)
            cards.push_back(&LevelDataManager::deskCard(d, i));
    return cards;
}

// The keys the card objects of a packed file use, read from the unmasked text.
void collectCardKeys(int level, std::set<std::string>& keys) {
    auto bytes = engine::FileUtils::instance().readBytes(LevelDataManager::levelFileName(level));
    // Works in place, so the same buffer holds readable JSON afterwards and must not be unmasked
    // twice.
    masking::maskLevel(bytes.data(), bytes.size());
    // The length is passed because the byte buffer has no terminating zero to rely on.
    cJSON* root = cJSON_ParseWithLength(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    // ASSERT needs a function that returns void, which is why the keys come back through a
    // parameter. On failure it leaves this function only; the calling test carries on.
    ASSERT_NE(root, nullptr) << level;
    // The first desk stands at the root. Further ones, if the level has a spare part, are objects
    // in its desks array, each with a desk of its own.
    std::vector<const cJSON*> desks = {cJSON_GetObjectItem(root, "desk")};
    if (const cJSON* spare = cJSON_GetObjectItem(root, "spare"))
        for (const cJSON* d = cJSON_GetObjectItem(spare, "desks")->child; d; d = d->next)
            desks.push_back(cJSON_GetObjectItem(d, "desk"));
    for (const cJSON* desk : desks)
        for (const cJSON* card = desk->child; card; card = card->next)
            for (const cJSON* key = card->child; key; key = key->next) {
                keys.insert(key->string);
                // special holds an object of its own, so its inner names are added with a prefix:
                // num becomes special.num and cannot be mistaken for a key of the card itself.
                if (std::string(key->string) == "special")
                    for (const cJSON* sub = key->child; sub; sub = sub->next)
                        keys.insert(std::string("special.") + sub->string);
            }
    // Frees the whole tree, including the names; the set holds its own string copies by then.
    cJSON_Delete(root);
}

TEST_F(PackedLevels, EveryLevelLoadsAsASensibleTable) {
    for (int n : packedLevels()) {
        // Stops the test at a level that does not load, as the checks below would otherwise not be
        // looking at level n.
        ASSERT_TRUE(LevelDataManager::loadLevel(n)) << n;
        const auto& level = LevelDataManager::data();
        EXPECT_GE(level.bottomNum, 10) << n;
        EXPECT_EQ(level.starScores.size(), 3u) << n;
        EXPECT_FALSE(level.continuousRewardCoins.empty()) << n;
        for (int d = 0; d < LevelDataManager::deskCount(); ++d) {
            int uncovered = 0;
            for (int i = 0; i < LevelDataManager::deskCardCount(d); ++i) {
                const CardData& card = LevelDataManager::deskCard(d, i);
                // Adds 1 for a card with nothing on top of it. The count starts afresh for each
                // desk, so every desk must open with at least three free cards, not just the level
                // as a whole.
                uncovered += card.coveredBy.empty();
                // Within the table area: above the stock row at y = -247 and below the HUD.
                EXPECT_LE(std::abs(card.position.x), 600) << n;
                EXPECT_GE(card.position.y, -100) << n;
                EXPECT_LE(card.position.y, 260) << n;
            }
            EXPECT_GE(uncovered, 3) << "level " << n << " desk " << d;
        }
    }
}

TEST_F(PackedLevels, TogetherTheyShowEveryCardKindAndKey) {
    std::set<CardNodeKind> kinds;
    std::set<int> types;
    std::set<int> rankShifts;
    std::set<std::string> keys;
    int multiDesk = 0;
    // The guide levels are left out on purpose of the count: the first 40 levels must show
    // everything by themselves.
    for (int n = 1; n <= kFirstLevels; ++n) {
        ASSERT_TRUE(LevelDataManager::loadLevel(n)) << n;
        multiDesk += LevelDataManager::deskCount() > 1;
        for (const CardData* card : allCards()) {
            kinds.insert(*cardNodeKind(*card));
            types.insert(card->type);
            rankShifts.insert(card->rankShift);
        }
        collectCardKeys(n, keys);
    }
    EXPECT_EQ(kinds.size(), 17u);
    // Checks presence only, so further types may turn up. The rank shifts below are compared as a
    // whole set, so a new value there fails the test.
    for (int type : {5, 6, 7, 8, 9, 10, 11, 21, 22, 23, 24, 25, 26, 29, 30, 31, 32, 33, 34})
        EXPECT_TRUE(types.count(type)) << type;
    EXPECT_EQ(rankShifts, (std::set<int>{0, 1, 2}));
    for (const char* key : {"id",
                            "special.num",
                            "special.inversedUp",
                            "special.inversedDown",
                            "t",
                            "x",
                            "y",
                            "r",
                            "z",
                            "i",
                            "l",
                            "b",
                            "s",
                            "g",
                            "fl",
                            "st",
                            "var",
                            "w",
                            "tu",
                            "sn",
                            "sf",
                            "ti",
                            "cl",
                            "h",
                            "o"})
        EXPECT_TRUE(keys.count(key)) << key;
    // multiDesk went up by one for each level with more than one desk, so three such levels among
    // the 40 are enough.
    EXPECT_GE(multiDesk, 3);
}

TEST_F(PackedLevels, TheGuideLevelsCarryTheirCards) {
    ASSERT_TRUE(LevelDataManager::loadLevel(501));
    int medusas = 0;
    // Counts medusa cards that lie free when the level opens; covered ones do not help to reach
    // the two required.
    for (const CardData* card : allCards())
        medusas += card->medusaCount > 0 && card->coveredBy.empty();
    EXPECT_GE(medusas, 2);

    ASSERT_TRUE(LevelDataManager::loadLevel(81));
    std::set<int> types;
    for (const CardData* card : allCards())
        types.insert(card->type);
    EXPECT_TRUE(types.count(CardKind::MoleChaser) && types.count(CardKind::Mole));
    // The hammer lies under other cards: its guide shows as it turns up.
    for (const CardData* card : allCards())
        if (card->type == CardKind::MoleChaser) {
            // Holds for each hammer in the level, not just for one of them.
            EXPECT_FALSE(card->coveredBy.empty()) << card->id;
        }

    ASSERT_TRUE(LevelDataManager::loadLevel(61));
    int coins = 0;
    for (const CardData* card : allCards())
        coins += card->coinBonus > 0;
    EXPECT_GE(coins, 1);
}

}  // namespace
