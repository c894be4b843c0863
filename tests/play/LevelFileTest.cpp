/*
 * Builds level files from a map of keys, so that a test can change, drop or add one key of a valid
 * level. writeLevel and writeDesk both go through document and writeFile, which masks the text and
 * puts it into the folder SetUp made. Loading the file is left to the test.
 */
#include "LevelFileTest.h"

#include <filesystem>
#include <fstream>
#include <vector>

#include "app/Masking.h"
#include "engine/FileUtils.h"

void LevelFileTest::SetUp() {
    GameTest::SetUp();
    std::filesystem::create_directories(tempDir() / "res" / "take");
    // The new root has no links to the shipped resources, so a level below it is one the test
    // wrote.
    engine::FileUtils::instance().setResourceRoot((tempDir() / "res").string());
}

LevelFileTest::Keys LevelFileTest::validKeys() {
    return {
        {"desk", R"([{"id":1,"x":0,"y":60,"o":[2,3]},{"id":2,"x":-48,"y":0},{"id":3,"x":48,"y":0}])"},
        {"bottomNum", "10"},
        {"cancelCost", "[100,200]"},
        {"bottomCardCost", "[1000,1500]"},
        {"boosterCost", "[2000,2100,2200,2300]"},
        {"wildCost", "[1500]"},
        {"continuousRewardCoins", "[0,5,10]"},
        {"continuousRewardScores", "[100,150,200]"},
        {"bottomCardRewardCoins", "[20]"},
        {"bottomCardRewardScores", "[500,600]"},
        {"starScores", "[300,600,900]"},
        {"passRate", "80.7"},
        {"sendCardPosY", "-247"},
        {"cardSendInterval", "100"},
        {"cardFlyInterval", "120"},
        {"boosterType", "[3,4]"},
    };
}

std::string LevelFileTest::document(const Keys& keys) {
    std::string text = "{";
    // The text is still just "{" at the first key, which therefore gets no comma. Values go in as
    // they stand, so a case can pass a wrong type or broken JSON: a=1 and b=[2 give
    // {"a":1,"b":[2}. The map hands its keys out sorted, whatever order they were listed in.
    for (const auto& [key, value] : keys)
        text += (text.size() > 1 ? ",\"" : "\"") + key + "\":" + value;
    return text + "}";
}

void LevelFileTest::writeFile(int level, const std::string& text) {
    std::vector<unsigned char> bytes(text.begin(), text.end());
    masking::maskLevel(bytes.data(), bytes.size());
    std::ofstream out(tempDir() / "res" / "take" / ("genericity" + std::to_string(level) + ".data"),
                      std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

void LevelFileTest::writeDesk(int level, const std::string& cards) {
    Keys keys = validKeys();
    // An empty string gives a desk without cards.
    keys["desk"] = "[" + cards + "]";
    writeLevel(level, keys);
}
