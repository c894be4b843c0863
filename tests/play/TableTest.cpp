/*
 * Runs a LayerGameTable on shipped or written levels and plays it by touch. SetUp moves the
 * resource root to a temp folder and puts counting functions into the level-end hooks. A test that
 * needs its own level calls writeLevel before start, which makes the scene and the table and
 * connects the recording HUD and guide. play and deal then tap a card and step frames until the
 * table shows the expected change.
 */
#include "TableTest.h"

#include <filesystem>
#include <fstream>

#include "app/Masking.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Scene.h"
#include "play/LevelDataManager.h"
#include "play/LevelFlowHooks.h"
#include "support/Touch.h"

namespace fs = std::filesystem;

bool RecordingHud::advanceStreak(int cardType) {
    // The answer is the one the test has set and does not depend on the recorded streak.
    streakTypes.push_back(cardType);
    return nearlyFullAnswer;
}

void TableTest::SetUp() {
    GameTest::SetUp();
    auto& files = engine::FileUtils::instance();
    const fs::path packed = files.resourceRoot();
    const fs::path root = tempDir() / "res";
    fs::create_directories(root / "written" / "take");
    // These links lead to the shipped files, so a level written into "take" instead of
    // "written/take" would land among them.
    for (const char* folder : {"layouts", "take"})
        fs::create_directory_symlink(packed / folder, root / folder);
    files.setResourceRoot(root.string());
    files.addSearchPath("written");
    // The hooks are static and capture this fixture, so TearDown has to clear them, or a later
    // call would reach a destroyed object.
    LevelEndHandOver::createLevelWin = [this](LayerGameTable&) {
        ++winDialogs;
        return engine::Node::create();
    };
    LevelEndHandOver::createPiggyBankGuide = [this](LayerGameTable&) {
        ++piggyBankGuides;
        return engine::Node::create();
    };
    // Reads the flag at each call, so a test can still change it after SetUp.
    LevelEndHandOver::piggyBankOfferDue = [this] { return piggyBankDue; };
}

void TableTest::TearDown() {
    LevelEndHandOver::createLevelWin = nullptr;
    LevelEndHandOver::createPiggyBankGuide = nullptr;
    LevelEndHandOver::piggyBankOfferDue = nullptr;
    GameTest::TearDown();
}

std::string TableTest::levelDocument(const std::string& desk, int bottomNum, const std::string& extra) {
    // A non-empty extra has to end with a comma, as in "passRate":50, because "desk" follows it
    // directly. A key already listed here then stands in the text twice, and replacing it relies
    // on the loader taking the later one.
    return R"({"bottomNum":)" + std::to_string(bottomNum) +
           R"(,"cancelCost":[100],"bottomCardCost":[1000],"boosterCost":[],"wildCost":[1500],)"
           R"("continuousRewardCoins":[10,20],"continuousRewardScores":[100,200],"bottomCardRewardCoins":[10],)"
           R"("bottomCardRewardScores":[500,600],"starScores":[1000,2000,3000],"passRate":90,"sendCardPosY":-247,)"
           R"("cardSendInterval":100,"cardFlyInterval":120,"boosterType":[],)" +
           extra + R"("desk":[)" + desk + "]}";
}

void TableTest::writeLevel(int level, const std::string& document) {
    std::vector<unsigned char> bytes(document.begin(), document.end());
    masking::maskLevel(bytes.data(), bytes.size());
    std::ofstream out(tempDir() / "res" / "written" / LevelDataManager::levelFileName(level),
                      std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

LayerGameTable* TableTest::start(int level, bool untilPlayable) {
    // create takes no level, so the current one has to be set before the table is made.
    LevelDataManager::setLevel(level);
    scene = engine::Scene::create();
    engine::Director::instance().runWithScene(scene);
    table = LayerGameTable::create();
    if (!table)
        return nullptr;
    // Both are connected before the table enters the scene, so that what it asks of them from then
    // on is recorded.
    table->setHud(&hud);
    table->setGuide(&guide);
    scene->addChild(table, 1);
    // A timeout is not reported here: the table is returned even if the input is still locked
    // after 10 s.
    if (untilPlayable)
        stepUntil([] { return !LayerGameTable::isForbid; });
    return table;
}

bool TableTest::tap(NodeCard* card) {
    return card && tapWidget(card, "button");
}

bool TableTest::tapStock() {
    return !table->stockPile().empty() && tap(table->stockPile().front().get());
}

NodeCard* TableTest::card(int id) const {
    // The piles are searched too, so a desk card is still found after it was played. The origin
    // check passes over a card with the same id that did not come from the desk.
    for (const auto* cards : {&table->tableCards(), &table->openPile(), &table->stockPile()})
        for (const auto& c : *cards)
            if (c->record().id == id && c->origin == CardOrigin::Table)
                return c.get();
    return nullptr;
}

void TableTest::play(int id) {
    NodeCard* played = card(id);
    ASSERT_TRUE(tap(played)) << "card " << id;
    // A tap that does not bring the card to the open pile fails the test after 2 s.
    ASSERT_TRUE(stepUntil([&] { return played->getPosition() == LayerGameTable::openPilePosition(); }, 2));
}

void TableTest::deal() {
    const size_t open = table->openPile().size();
    ASSERT_TRUE(tapStock());
    ASSERT_TRUE(stepUntil([&] { return table->openPile().size() == open + 1; }, 2));
}

int TableTest::rankOfOpenCard() const {
    // An empty open pile needs a value of its own, since -1 is the number of a wild card dealt
    // from the stock.
    return table->openCard() ? table->openCard()->record().number : -2;
}
