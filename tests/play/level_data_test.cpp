/*
 * Checks LevelDataManager from the stored level number to the cards, costs and desks read from a
 * level file. Most tests build the file's text, often by changing one entry of validKeys(), write
 * it, call loadLevel and compare what the static accessors return. The loaded level is shared
 * state that each successful load replaces and a refused load leaves alone, so the order of loads
 * matters within a test. Masking, the drawing of missing suits and the limits on file contents are
 * covered as well.
 */
#include <climits>
#include <string>
#include <vector>

#include "LevelFileTest.h"
#include "app/Masking.h"
#include "app/Settings.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "play/LevelDataManager.h"

namespace {

using LevelLoad = LevelFileTest;

// Returns the first card of the main desk, whatever the number of cards there. It is a reference
// into the manager's data, so read it again after another load.
const CardData& onlyCard() {
    return LevelDataManager::deskCard(0, 0);
}

// `n` uncovered plain cards with ids 1..n.
std::string cards(int n) {
    // The result has no brackets, so callers can append further cards: cards(2) gives
    // {"id":1,"t":0},{"id":2,"t":0}.
    std::string list;
    for (int id = 1; id <= n; ++id)
        list += (id > 1 ? "," : "") + std::string(R"({"id":)") + std::to_string(id) + R"(,"t":0})";
    return list;
}

// A "spare" value of `n` desks of one card each.
std::string spareDesks(int n) {
    std::string desks;
    for (int d = 0; d < n; ++d)
        desks += (d > 0 ? "," : "") + std::string(R"({"desk":[{"id":1,"t":1}]})");
    return R"({"desks":[)" + desks + "]}";
}

TEST_F(LevelLoad, LevelNumberIsClampedOnReadAndStoredAsGiven) {
    EXPECT_EQ(LevelDataManager::level(), 1);
    // The clamp to 1..4600 sits in the reading, not the writing: 5000 stays 5000 in the settings
    // although level() would return 4600.
    const std::vector<std::pair<int, int>> cases = {
        {0, 1}, {-5, 1}, {1, 1}, {2, 2}, {4600, 4600}, {4601, 4600}, {INT_MAX, 4600}, {INT_MIN, 1}};
    for (auto [stored, read] : cases) {
        setIntSetting("card_level", stored);
        EXPECT_EQ(LevelDataManager::level(), read) << stored;
    }
    LevelDataManager::setLevel(5000);
    EXPECT_EQ(getIntSetting("card_level", 0), 5000);
}

TEST_F(LevelLoad, MaskingUsesTheKeyCyclicallyAndUndoesItself) {
    // 60 bytes go more than twice round the 24-byte key, so byte 24 meets key byte 0 again and
    // byte 59 meets key byte 59 % 24 = 11. XOR with the same key twice restores the text.
    std::vector<unsigned char> text(60);
    for (size_t i = 0; i < text.size(); ++i)
        text[i] = static_cast<unsigned char>('a' + i % 26);
    auto masked = text;
    masking::maskLevel(masked.data(), masked.size());
    EXPECT_EQ(masked[24], text[24] ^ static_cast<unsigned char>(masking::kLevelKey[0]));
    EXPECT_EQ(masked[59], text[59] ^ static_cast<unsigned char>(masking::kLevelKey[59 % 24]));
    masking::maskLevel(masked.data(), masked.size());
    EXPECT_EQ(masked, text);
}

TEST_F(LevelLoad, ReadsTheTablesOfTheFile) {
    writeLevel(4, validKeys());
    ASSERT_TRUE(LevelDataManager::loadLevel(4));
    const auto& level = LevelDataManager::data();
    EXPECT_EQ(level.bottomNum, 10);
    EXPECT_EQ(level.cancelCost, (std::vector<int>{100, 200}));
    EXPECT_EQ(level.boosterCost, (std::vector<int>{2000, 2100, 2200, 2300}));
    EXPECT_EQ(level.wildCost, (std::vector<int>{1500}));
    EXPECT_EQ(level.continuousRewardCoins, (std::vector<int>{0, 5, 10}));
    EXPECT_EQ(level.bottomCardRewardCoins, 20);
    EXPECT_EQ(level.starScores, (std::vector<int>{300, 600, 900}));
    EXPECT_EQ(level.passRate, 80);
    EXPECT_EQ(level.sendCardPosY, -247);
    EXPECT_EQ(level.boosterType, (std::vector<int>{3, 4}));
    ASSERT_EQ(LevelDataManager::deskCount(), 1);
    ASSERT_EQ(LevelDataManager::deskCardCount(0), 3);
    EXPECT_EQ(onlyCard().coveredBy, (std::vector<int>{2, 3}));
    EXPECT_EQ(onlyCard().position, engine::Vec2(0, 60));
}

TEST_F(LevelLoad, EveryCardKeyReachesItsField) {
    writeDesk(1, R"({"id":7,"special":{"num":4,"inversedUp":14,"inversedDown":40},"t":30,"x":-12,"y":33,
        "r":-15,"z":9,"i":6,"l":1,"b":-2,"s":3,"g":1,"fl":2,"st":5,"var":2,"w":1,"tu":3,"sn":4,"sf":6,
        "ti":20,"cl":3,"h":7})");
    ASSERT_TRUE(LevelDataManager::loadLevel(1));
    // The fields are set in the order of the keys in the text above, which shows where the short
    // names lead: "l" to wheat, "sn" to cloudCount, "sf" to snowflakeCount, "ti" to wildWave and
    // "h" to robotCount.
    CardData expected;
    expected.id = 7;
    expected.number = 4;
    expected.faces = {14, 40};
    expected.type = 30;
    expected.position = {-12, 33};
    expected.rotation = -15;
    expected.zOrder = 9;
    expected.dealIndex = 6;
    expected.wheat = 1;
    expected.bombCount = -2;  // the plain keys have no floor
    expected.sandglassCount = 3;
    expected.coinBonus = 1;
    expected.flowerCount = 2;
    expected.medusaCount = 5;
    expected.rankShift = 2;
    expected.woodpecker = 1;
    expected.tumbler = 3;
    expected.cloudCount = 4;
    expected.snowflakeCount = 6;
    expected.wildWave = 20;
    expected.leafCount = 3;
    expected.robotCount = 7;
    EXPECT_EQ(onlyCard(), expected);
}

TEST_F(LevelLoad, CardDefaultsAndTheKeysThatCountFromOne) {
    // Card 3 gives these counters values below 1, which are treated as if the key were absent, so
    // the card equals a default one with id 3. On card 2 a "num" of -1 turns into 100.
    writeDesk(1, R"({"id":1,"t":2},{"id":2,"t":1,"special":{"num":-1}},
        {"id":3,"t":0,"fl":0,"st":-3,"var":0,"w":-1,"tu":0,"sn":-2,"sf":0,"ti":0,"cl":-4,"h":0})");
    ASSERT_TRUE(LevelDataManager::loadLevel(1));
    CardData plain;
    plain.id = 1;
    plain.type = 2;
    EXPECT_EQ(LevelDataManager::deskCard(0, 0), plain);
    EXPECT_EQ(LevelDataManager::deskCard(0, 1).number, 100);
    CardData zeros;
    zeros.id = 3;
    EXPECT_EQ(LevelDataManager::deskCard(0, 2), zeros);
}

TEST_F(LevelLoad, ALevelLoadedAfterARicherOneKeepsNothingOfIt) {
    writeDesk(1, R"({"id":5,"special":{"num":4,"inversedUp":14,"inversedDown":40},"t":30,"x":-12,"y":33,
        "r":-15,"b":2,"fl":2,"h":7,"o":[6]},{"id":6,"t":1},{"id":7,"t":2,"o":[5,6]})");
    writeDesk(2, R"({"id":1,"t":2},{"id":2,"t":1,"o":[1]})");
    // The two levels alternate so that the plain cards of level 2 are read into records that held
    // the faces, counters and covers of level 1. A field that is only written when its key is
    // present would keep the old value and fail the comparison.
    ASSERT_TRUE(LevelDataManager::loadLevel(1));
    ASSERT_TRUE(LevelDataManager::loadLevel(2));  // its records take the storage of level 1's
    ASSERT_TRUE(LevelDataManager::loadLevel(1));
    ASSERT_TRUE(LevelDataManager::loadLevel(2));
    ASSERT_EQ(LevelDataManager::deskCardCount(0), 2);
    CardData first;
    first.id = 1;
    first.type = 2;
    CardData second;
    second.id = 2;
    second.type = 1;
    second.coveredBy = {1};
    EXPECT_EQ(LevelDataManager::deskCard(0, 0), first);
    EXPECT_EQ(LevelDataManager::deskCard(0, 1), second);
}

TEST_F(LevelLoad, AMissingOrNegativeSuitIsDrawnFromTheGenerator) {
    writeDesk(1, R"({"id":1},{"id":2,"t":-1},{"id":3,"t":3},{"id":4})");
    // A drawn suit is the random number modulo 4: 6 gives 2, 9 gives 1 and 2 gives 2. Card 3 names
    // its suit and must not use up a number, or card 4 would find the script already spent.
    engine::Random::script({6, 9, 2});
    ASSERT_TRUE(LevelDataManager::loadLevel(1));
    EXPECT_EQ(LevelDataManager::deskCard(0, 0).type, 2);
    EXPECT_EQ(LevelDataManager::deskCard(0, 1).type, 1);
    EXPECT_EQ(LevelDataManager::deskCard(0, 2).type, 3);
    EXPECT_EQ(LevelDataManager::deskCard(0, 3).type, 2);
}

TEST_F(LevelLoad, CardsDrawingInOneSecondDrawTheSameSuit) {
    // Nothing is scripted here, so the suits come from the generator itself. Cards that leave out
    // "t" cannot be relied on to differ within one load.
    writeDesk(1, R"({"id":1},{"id":2},{"id":3})");
    ASSERT_TRUE(LevelDataManager::loadLevel(1));
    EXPECT_EQ(LevelDataManager::deskCard(0, 1).type, LevelDataManager::deskCard(0, 0).type);
    EXPECT_EQ(LevelDataManager::deskCard(0, 2).type, LevelDataManager::deskCard(0, 0).type);
}

TEST_F(LevelLoad, SpareDesksFollowTheMainDesk) {
    auto keys = validKeys();
    // Ids need to be unique only within their desk: id 1 occurs on the main desk and on two spare
    // ones, and the cover id 5 refers to a card of the same spare desk. An empty spare desk is
    // accepted, while an empty main desk is refused.
    keys["spare"] = R"({"desks":[{"desk":[{"id":1,"t":0},{"id":2,"t":1}]},{"desk":[]},
        {"desk":[{"id":1,"t":3,"o":[5]},{"id":5,"t":2}]}]})";
    writeLevel(2, keys);
    ASSERT_TRUE(LevelDataManager::loadLevel(2));
    EXPECT_EQ(LevelDataManager::deskCount(), 4);
    EXPECT_EQ(LevelDataManager::deskCardCount(1), 2);
    EXPECT_EQ(LevelDataManager::deskCardCount(2), 0);
    EXPECT_EQ(LevelDataManager::deskCard(3, 0).type, 3);
    EXPECT_EQ(LevelDataManager::deskCard(3, 0).coveredBy, (std::vector<int>{5}));
    // Any desk that is not an extra desk is the main desk.
    EXPECT_EQ(LevelDataManager::deskCardCount(7), 3);
    EXPECT_EQ(LevelDataManager::deskCardCount(-1), 3);
    // A card index outside the desk yields a default card, both past the end and below zero.
    EXPECT_EQ(LevelDataManager::deskCard(1, 2), CardData{});
    EXPECT_EQ(LevelDataManager::deskCard(0, -1), CardData{});
}

TEST_F(LevelLoad, CostsFallBackToTheLastEntryOrTheFixedPrice) {
    writeLevel(3, validKeys());
    ASSERT_TRUE(LevelDataManager::loadLevel(3));
    // cancelCost is [100, 200]. An index outside the list, negative ones included, takes the last
    // entry, so 5 and -1 both cost 200.
    for (auto [n, price] : std::vector<std::pair<int, int>>{{0, 100}, {1, 200}, {5, 200}, {-1, 200}})
        EXPECT_EQ(LevelDataManager::undoCost(n), price) << n;
    EXPECT_EQ(LevelDataManager::addFiveCost(9), 1500);

    auto keys = validKeys();
    // Empty lists are valid for these three keys and lead to fixed values: 100 for an undo, 1000
    // for the five cards and 10 for the reward. An empty wildCost, in contrast, gets the file
    // refused.
    keys["cancelCost"] = keys["bottomCardCost"] = keys["bottomCardRewardCoins"] = "[]";
    writeLevel(4, keys);
    ASSERT_TRUE(LevelDataManager::loadLevel(4));
    EXPECT_EQ(LevelDataManager::undoCost(0), 100);
    EXPECT_EQ(LevelDataManager::undoCost(3), 100);
    EXPECT_EQ(LevelDataManager::addFiveCost(0), 1000);
    EXPECT_EQ(LevelDataManager::data().bottomCardRewardCoins, 10);
}

TEST_F(LevelLoad, NothingIsLoadedBeforeTheFirstGoodFile) {
    // No file was written, so the load fails. The main desk counts even when nothing is loaded,
    // which is why deskCount() is 1 with no cards on it.
    EXPECT_FALSE(LevelDataManager::loadLevel(1));
    EXPECT_EQ(LevelDataManager::deskCount(), 1);
    EXPECT_EQ(LevelDataManager::deskCardCount(0), 0);
    EXPECT_EQ(LevelDataManager::data().bottomNum, 0);
    EXPECT_EQ(LevelDataManager::undoCost(0), 100);
}

// Each bad file is refused like an unparsable one: the level read before stays, and the log
// names the file and the reason.
TEST_F(LevelLoad, BadFilesAreRefusedAndKeepThePreviousLevel) {
    struct Case {
        std::string name;
        std::string text;  // empty: no file at all
        std::string reason;
    };
    auto without = [](const std::string& key) {
        auto keys = validKeys();
        keys.erase(key);
        return document(keys);
    };
    auto with = [](const std::string& key, const std::string& value) {
        auto keys = validKeys();
        keys[key] = value;
        return document(keys);
    };
    // Each case breaks one rule, so the reason in the log can be matched to it. The missing file
    // has to stay first: file 11 remains on disk from one case to the next, and a later case
    // without text would read its predecessor's file.
    std::vector<Case> cases = {
        {"missing file", "", "missing or empty"},
        {"garbage", "\x01\x02 not json at all", "not JSON"},
        {"truncated", document(validKeys()).substr(0, 80), "not JSON"},
        {"array document", "[1,2,3]", "not a JSON object"},
        {"two star scores", with("starScores", "[100,200]"), "fewer than 3"},
        {"descending star scores", with("starScores", "[300,200,100]"), "ascending"},
        {"zero top star score", with("starScores", "[0,0,0]"), "ascending"},
        {"empty wild cost", with("wildCost", "[]"), "\"wildCost\" is empty"},
        {"list of strings", with("cancelCost", R"(["a"])"), "non-number"},
        {"number as string", with("bottomNum", R"("10")"), "not a number"},
        {"desk not array", with("desk", "{}"), "not an array"},
        {"card without id", with("desk", R"([{"x":1}])"), "has no \"id\""},
        {"card not object", with("desk", "[3]"), "not an object"},
        {"duplicate id", with("desk", R"([{"id":1},{"id":1}])"), "appears twice"},
        {"unknown cover id", with("desk", R"([{"id":1,"o":[9]}])"), "unknown card 9"},
        {"covered by itself", with("desk", R"([{"id":1,"o":[1]}])"), "cycle"},
        {"cover cycle", with("desk", R"([{"id":1,"o":[2]},{"id":2,"o":[3]},{"id":3,"o":[1]}])"), "cycle"},
        {"unknown kind", with("desk", R"([{"id":1,"t":4}])"), "unknown kind 4"},
        {"spare not object", with("spare", "[]"), "\"spare\" is not an object"},
        {"spare without desks", with("spare", "{}"), "no \"desks\""},
        {"spare desk bad", with("spare", R"({"desks":[{"desk":[{"id":2,"o":[3]}]}]})"), "spare desk 1"},
        {"special not object", with("desk", R"([{"id":1,"special":5}])"), "\"special\""},
        // Beyond what the table holds: the deal would never end, or the level would end at once.
        {"stock of a billion", with("bottomNum", "1000000000"), "\"bottomNum\" is outside 0..100"},
        {"negative stock", with("bottomNum", "-5"), "\"bottomNum\" is outside 0..100"},
        {"empty desk", with("desk", "[]"), "\"desk\" holds no card"},
        {"too many cards", with("desk", "[" + cards(201) + "]"), "\"desk\" holds more than 200 cards"},
        {"too many spare desks", with("spare", spareDesks(10)), "\"spare\" holds more than 9 desks"},
        {"late deal step", with("desk", R"([{"id":1,"i":1000000000}])"), "card object 1 has \"i\" above 200"},
        {"huge counter", with("desk", R"([{"id":1,"sn":1000}])"), "has \"sn\" above 999"},
        {"endless number card", with("desk", R"([{"id":1,"t":6,"special":{"num":1000000000}}])"),
         "number card 1 is outside 0..9"},
        {"negative price", with("cancelCost", "[100,-100]"),
         "an entry of \"cancelCost\" is outside 0..1000000"},
        {"huge reward", with("continuousRewardCoins", "[2000000]"), "\"continuousRewardCoins\" is outside"},
        {"negative stock reward", with("bottomCardRewardCoins", "[-1]"),
         "\"bottomCardRewardCoins\" is outside"},
    };
    // These keys are mandatory. "spare" is not among them, since a level without spare desks is
    // valid.
    for (const char* key : {"desk", "bottomNum", "cancelCost", "bottomCardCost", "boosterCost", "wildCost",
                            "continuousRewardCoins", "continuousRewardScores", "bottomCardRewardCoins",
                            "bottomCardRewardScores", "starScores", "passRate", "sendCardPosY",
                            "cardSendInterval", "cardFlyInterval", "boosterType"})
        cases.push_back(
            {std::string("without ") + key, without(key), std::string("missing \"") + key + "\""});

    writeLevel(10, validKeys());
    ASSERT_TRUE(LevelDataManager::loadLevel(10));
    // A copy, so the comparisons below do not depend on storage that later loads write to.
    const LevelData before = LevelDataManager::data();
    engine::Log::setQuiet(true);
    engine::Log::setCapture(true);
    for (const auto& c : cases) {
        if (!c.text.empty())
            writeFile(11, c.text);
        ASSERT_TRUE(LevelDataManager::loadLevel(10));  // a refusal like the last one is not logged again
        // Clearing after the good load leaves only the lines of the refused one, of which there
        // must be exactly one.
        engine::Log::clearCaptured();
        EXPECT_FALSE(LevelDataManager::loadLevel(11)) << c.name;
        const auto lines = engine::Log::captured();
        ASSERT_EQ(lines.size(), 1u) << c.name;
        EXPECT_NE(lines[0].find("take/genericity11.data"), std::string::npos) << lines[0];
        EXPECT_NE(lines[0].find(c.reason), std::string::npos) << c.name << ": " << lines[0];
        EXPECT_EQ(LevelDataManager::data().cards, before.cards) << c.name;
        EXPECT_EQ(LevelDataManager::data().starScores, before.starScores) << c.name;
    }
}

TEST_F(LevelLoad, ALevelAtTheTablesLimitsIsTaken) {
    auto keys = validKeys();
    keys["bottomNum"] = std::to_string(LevelDataManager::kMaxStockCards);
    // 199 plain cards and this last one make 200, so it sits at index 199. Its "i", "b" and number
    // are the highest accepted; the cases above show 201 cards and ten spare desks being refused.
    keys["desk"] = "[" + cards(LevelDataManager::kMaxDeskCards - 1) +
                   R"(,{"id":999,"t":6,"i":200,"b":999,"special":{"num":9}}])";
    keys["spare"] = spareDesks(LevelDataManager::kMaxExtraDesks);
    keys["cancelCost"] = "[0,1000000]";
    writeLevel(3, keys);
    ASSERT_TRUE(LevelDataManager::loadLevel(3));
    // The limits are written out as numbers here, so a change to one of the constants used above
    // shows up as a failure.
    EXPECT_EQ(LevelDataManager::data().bottomNum, 100);
    EXPECT_EQ(LevelDataManager::deskCardCount(0), 200);
    EXPECT_EQ(LevelDataManager::deskCount(), 10);
    EXPECT_EQ(LevelDataManager::deskCard(0, 199).number, 9);
    EXPECT_EQ(LevelDataManager::undoCost(1), 1000000);
}

TEST_F(LevelLoad, TheUnmaskedTextEndsAtItsFirstNul) {
    // The NUL is built as a one-character string because appending the literal "\0" would add
    // nothing. Without the cut at the NUL, the bytes behind it would be parsed along with the
    // JSON.
    writeFile(5, document(validKeys()) + std::string(1, '\0') + "trailing bytes");
    EXPECT_TRUE(LevelDataManager::loadLevel(5));
}

TEST_F(LevelLoad, ARelaunchStartsWithoutALevel) {
    writeLevel(6, validKeys());
    ASSERT_TRUE(LevelDataManager::loadLevel(6));
    // The loaded level lives in memory only: after a relaunch the main desk is empty until
    // loadLevel is called again.
    relaunch();
    EXPECT_EQ(LevelDataManager::deskCardCount(0), 0);
}

}  // namespace
