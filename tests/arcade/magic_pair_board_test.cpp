// The magic pair board played by touch: the deal, turning pairs, running out of moves and buying
// more, the booster, clearing the board, leaving it, and boards that cannot make pairs.
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "MagicPairTest.h"
#include "app/Settings.h"
#include "arcade/magic_pair/MagicPairPopups.h"
#include "engine/FileUtils.h"
#include "engine/Random.h"
#include "engine/Sprite.h"
#include "engine/ui/Widget.h"
#include "play/CoinWallet.h"

namespace {

namespace fs = std::filesystem;
using MagicPair = LayerMagicPairStart;

// Plays the board by simulated taps and checks what the player sees and what is stored afterwards.
// openBoard deals a known layout and keeps the level's node, through which tapTile and turnPair
// press tiles by their number from 1, so it has to run before either of them. Time moves on
// through step: a check placed before a step sees the immediate effect of a tap, one placed after
// it the settled result. Coins, boosters and the level are read from settings, so a test that
// needs other values stores them before it creates the board.
class MagicPairBoard : public MagicPairTest {
  protected:
    // A board of the level, its tiles dealt in pairs in slot order (1 and 2, 3 and 4, ...).
    LayerMagicPairGame* openBoard(int level = 1) {
        // Stored first, because create() takes no level and builds the board of the stored one.
        setIntSetting("magicpair_level", level);
        // The scripted zeros take the place of the deal's random draws and have to be set before
        // create(), which deals.
        engine::Random::script(std::vector<int>(30, 0));
        auto* game = LayerMagicPairGame::create();
        EXPECT_NE(game, nullptr);
        scene->addChild(game, 0, nameFromTable(LayerMagicPairGame::kNameSlot));
        step(0.6);
        levelRoot_ = game->findChild("magic_pair_level" + std::to_string(level));
        return game;
    }
    void tapTile(int k) { tap(levelRoot_, "tile" + std::to_string(k) + "/button"); }
    // Turns two tiles and waits until the board has judged them and taken touches again.
    void turnPair(int a, int b) {
        tapTile(a);
        tapTile(b);
        // Under the scripted deal a match is an odd tile followed by the next one, such as 5 then
        // 6. Tapping 6 then 5 would get the shorter wait of a mismatch, so pass the lower tile
        // first.
        const bool match = a % 2 == 1 && b == a + 1;
        step(match ? 2.2 : 1.5);
    }
    // A missing node counts as not shown, so false does not tell a hidden button from an absent
    // one.
    static bool shown(engine::Node* game, const std::string& name) {
        engine::Node* node = game->findChild(name);
        return node && node->isVisible();
    }
    static int faceUpTiles(LayerMagicPairGame* game) {
        int up = 0;
        for (const auto& tile : game->tiles())
            up += tile->faceUp ? 1 : 0;
        return up;
    }
    // Level layouts read before the shipped ones.
    void writeLevelLayout(int level, int tiles) {
        auto& files = engine::FileUtils::instance();
        const fs::path root = tempDir() / "res";
        // The folder tree is built on the first call; later calls find it and just write a level's
        // file.
        if (!fs::exists(root)) {
            fs::create_directories(root / "written" / "layouts");
            // The shipped entries are linked while resourceRoot() still names their folder.
            // Switching the root before this loop would make it list the new, nearly empty one.
            for (const auto& entry : fs::directory_iterator(files.resourceRoot()))
                fs::create_directory_symlink(entry.path(), root / entry.path().filename());
            files.setResourceRoot(root.string());
            files.addSearchPath("written");
        }
        std::string slots;
        // Tiles are named from 1 and stand 115 apart from x = 300, so tile 3 is at 530. The comma
        // precedes each slot but the first, so zero tiles give an empty, still valid list.
        for (int k = 0; k < tiles; ++k)
            slots +=
                std::string(k ? "," : "") + R"({"type": "node", "name": "tile)" + std::to_string(k + 1) +
                R"(", "position": [)" + std::to_string(300 + 115 * k) +
                R"(, 400], "children": [{"type": "button", "name": "button", "size": [100, 110], "children": [)"
                R"({"type": "node", "name": "icon", "children": [{"type": "node", "name": "content", )"
                R"("children": [{"type": "sprite", "name": "icon"}]}]}]}]})";
        // The temporary stream closes at the end of this statement, so the layout is complete
        // before a board reads it.
        std::ofstream(root / "written" / "layouts" / ("magic_pair_level" + std::to_string(level) + ".json"))
            << R"({"root": {"type": "node", "name": "level", "size": [1280, 720], "children": [)" << slots
            << "]}}";
    }

    // Set by openBoard and not owned: taps through it are valid while that board exists.
    engine::Node* levelRoot_ = nullptr;
};

// Uses a seeded deal instead of the scripted one. Level 8 has 24 tiles, so pictures 0 to 11 have
// to come up twice each, and the board starts with 12 moves, one for each pair.
TEST_F(MagicPairBoard, TheDealMakesPairsOfTheLevelsPictures) {
    setIntSetting("magicpair_level", 8);
    engine::Random::seed(12345);
    auto* game = LayerMagicPairGame::create();
    ASSERT_NE(game, nullptr);
    std::vector<int> seen(15, 0);
    for (const auto& tile : game->tiles()) {
        // The range is asserted before the picture serves as an index into seen.
        ASSERT_GE(tile->picture, 0);
        ASSERT_LT(tile->picture, 12);
        ++seen[static_cast<size_t>(tile->picture)];
        auto* sprite = dynamic_cast<engine::Sprite*>(tile->slot()->findChild("button/icon/content/icon"));
        ASSERT_NE(sprite, nullptr);
        // Pictures count from 0 and the image names from 1, so picture 0 shows item1.png.
        EXPECT_EQ(sprite->getSpriteFrame()->getName(),
                  "geography/debugger/item" + std::to_string(tile->picture + 1) + ".png");
    }
    EXPECT_EQ(game->tiles().size(), 24u);
    for (int picture = 0; picture < 12; ++picture)
        EXPECT_EQ(seen[static_cast<size_t>(picture)], 2) << picture;
    EXPECT_EQ(game->movesLeft(), 12);
}

// Each mismatch costs one move, so five use up level one's five. The 5000 coins are the exact
// price of three more. The match after that costs a move too: moves go from 3 to 2 as the tiles go
// from 8 to 6.
TEST_F(MagicPairBoard, LevelOneLocksAfterFiveMismatchesAndBuyingGivesThreeMoves) {
    setIntSetting("gold_count", 5000);
    LayerMagicPairGame* game = openBoard();
    EXPECT_EQ(textAt(game->findChild("moves_panel"), "Text"), "5");
    for (int i = 0; i < 5; ++i)
        turnPair(1, 3);
    EXPECT_EQ(game->movesLeft(), 0);
    EXPECT_TRUE(game->locked());
    EXPECT_EQ(textAt(game->findChild("moves_panel"), "Text"), "0");
    EXPECT_TRUE(shown(game, "quit_button"));
    EXPECT_TRUE(shown(game, "buy_moves_button"));
    tapTile(5);
    EXPECT_EQ(faceUpTiles(game), 0);

    tap(game, "buy_moves_button");
    // Coins, moves and lock change with the tap itself, while the buttons get half a second to
    // disappear.
    EXPECT_EQ(CoinWallet::coins(), 0);
    EXPECT_EQ(game->movesLeft(), 3);
    EXPECT_FALSE(game->locked());
    step(0.5);
    EXPECT_FALSE(shown(game, "buy_moves_button"));
    EXPECT_FALSE(shown(game, "quit_button"));
    turnPair(1, 2);
    EXPECT_EQ(game->tiles().size(), 6u);
    EXPECT_EQ(game->movesLeft(), 2);
}

// One coin below the price, the tap opens the shop and leaves coins, moves and lock as they were.
TEST_F(MagicPairBoard, MovesCannotBeBoughtWithoutTheCoins) {
    setIntSetting("gold_count", 4999);
    LayerMagicPairGame* game = openBoard();
    for (int i = 0; i < 5; ++i)
        turnPair(1, 3);
    tap(game, "buy_moves_button");
    EXPECT_EQ(CoinWallet::coins(), 4999);
    EXPECT_EQ(game->movesLeft(), 0);
    EXPECT_TRUE(game->locked());
    EXPECT_NE(scene->getChildByName("LayerMagicPairShop"), nullptr);
}

TEST_F(MagicPairBoard, TheFirstTileAgainOrAThirdTileChangesNothing) {
    LayerMagicPairGame* game = openBoard();
    tapTile(1);
    tapTile(1);
    EXPECT_EQ(faceUpTiles(game), 1);
    EXPECT_FALSE(game->locked());
    // The second different tile locks the board until the pair is judged, which is why tile 5
    // stays down.
    tapTile(3);
    EXPECT_TRUE(game->locked());
    tapTile(5);
    EXPECT_EQ(faceUpTiles(game), 2);
    step(1.5);
    EXPECT_EQ(faceUpTiles(game), 0);
    EXPECT_EQ(game->movesLeft(), 4);
}

// Four mismatches leave one move, and the match spends it with six tiles still on the board, so
// the offer appears. The three bought moves are just enough for the pairs 3-4, 5-6 and 7-8; the
// moves reach 0 again, but with no tiles left the board is cleared instead.
TEST_F(MagicPairBoard, AMatchOnTheLastMoveShowsTheOfferOrClearsTheBoard) {
    setIntSetting("gold_count", 5000);
    setIntSetting("magicpair_run_ticket", 0);
    LayerMagicPairGame* game = openBoard();
    for (int i = 0; i < 4; ++i)
        turnPair(1, 3);
    tapTile(1);
    tapTile(2);
    step(0.7);
    EXPECT_EQ(game->movesLeft(), 0);
    EXPECT_EQ(game->tiles().size(), 6u);
    EXPECT_TRUE(game->locked());
    EXPECT_TRUE(shown(game, "buy_moves_button"));
    // The lock has to outlast the match's animation, or the board would take touches with no moves
    // left.
    step(1.5);
    EXPECT_TRUE(game->locked());

    tap(game, "buy_moves_button");
    turnPair(3, 4);
    turnPair(5, 6);
    tapTile(7);
    tapTile(8);
    step(0.7);
    EXPECT_EQ(game->movesLeft(), 0);
    EXPECT_FALSE(shown(game, "buy_moves_button"));
    // The finished flag is still unset 0.7 s after the last tap. By 2.2 s it is set and the win
    // popup is up, with the board still in the scene.
    EXPECT_FALSE(MagicPair::isLevelFinished());
    step(1.5);
    EXPECT_TRUE(MagicPair::isLevelFinished());
    EXPECT_NE(scene->getChildByName("LayerMagicPairWin"), nullptr);
    EXPECT_EQ(board(), game);
    step(3.5);
    EXPECT_EQ(board(), nullptr);
    EXPECT_EQ(scene->getChildByName("LayerMagicPairWin"), nullptr);
    ASSERT_NE(start(), nullptr);
    // The new entry screen completes the level: within this second it raises the level to 2 and
    // clears the flag.
    step(1);
    EXPECT_EQ(MagicPair::level(), 2);
    EXPECT_FALSE(MagicPair::isLevelFinished());
}

// The booster count drops at the tap, the pair turns up between 0.5 and 0.6 s later and is gone by
// 1.1 s. The five moves stay untouched.
TEST_F(MagicPairBoard, TheBoosterTurnsAPairWithoutAMove) {
    LayerMagicPairGame* game = openBoard();
    engine::Node* booster = game->findChild("booster_button");
    EXPECT_EQ(textAt(booster, "ready_mark/Text"), "2");
    EXPECT_FALSE(shown(booster, "base_frame"));
    tapTile(3);
    // The scripted draws make the booster choose the first two tiles, which the checks on
    // tiles()[0] and tiles()[1] rely on.
    engine::Random::script({0, 0});
    tap(game, "booster_button");
    EXPECT_EQ(MagicPair::boosterCount(), 1);
    EXPECT_EQ(textAt(booster, "ready_mark/Text"), "1");
    EXPECT_EQ(faceUpTiles(game), 0);  // the face-up tile is turned down first
    step(0.5);
    EXPECT_EQ(faceUpTiles(game), 0);
    step(0.1);
    EXPECT_TRUE(game->tiles()[0]->faceUp);
    EXPECT_TRUE(game->tiles()[1]->faceUp);
    step(0.5);
    EXPECT_EQ(game->tiles().size(), 6u);
    EXPECT_EQ(game->movesLeft(), 5);
    EXPECT_FALSE(tapWidget(game, "booster_button"));  // resting for 2 s

    step(2);
    engine::Random::script({0, 0});
    tap(game, "booster_button");
    EXPECT_EQ(MagicPair::boosterCount(), 0);
    // With the last booster used, the count mark gives way to the other frame.
    EXPECT_FALSE(shown(booster, "ready_mark"));
    EXPECT_TRUE(shown(booster, "base_frame"));
    step(2.5);
    EXPECT_EQ(game->tiles().size(), 4u);
}

// Without boosters a use costs 3000 coins. At 2999 the shop opens and nothing is turned; one more
// coin pays for a use that runs at once, so the booster count stays 0.
TEST_F(MagicPairBoard, WithoutBoostersTheBoosterCostsCoinsOrOpensTheShop) {
    setIntSetting("magic_booster_count", 0);
    setIntSetting("gold_count", 2999);
    LayerMagicPairGame* game = openBoard();
    tap(game, "booster_button");
    EXPECT_EQ(CoinWallet::coins(), 2999);
    EXPECT_NE(scene->getChildByName("LayerMagicPairShop"), nullptr);
    step(2.5);
    EXPECT_EQ(game->tiles().size(), 8u);
    EXPECT_FALSE(game->locked());

    scene->getChildByName("LayerMagicPairShop")->removeFromParent();
    CoinWallet::addCoins(1);
    engine::Random::script({0, 0});
    tap(game, "booster_button");
    EXPECT_EQ(CoinWallet::coins(), 0);
    step(1.2);
    EXPECT_EQ(game->tiles().size(), 6u);
    EXPECT_EQ(MagicPair::boosterCount(), 0);
}

// The booster is refused, and not used up, while two turned tiles wait for their check. The
// mismatch then runs its normal course and takes one move, from 5 to 4.
TEST_F(MagicPairBoard, TheBoosterWaitsForAPendingPairCheck) {
    LayerMagicPairGame* game = openBoard();
    tapTile(1);
    tapTile(3);
    step(0.3);
    tap(game, "booster_button");
    EXPECT_EQ(MagicPair::boosterCount(), 2);
    step(1.5);
    EXPECT_EQ(game->movesLeft(), 4);
    EXPECT_EQ(game->tiles().size(), 8u);
    EXPECT_FALSE(game->locked());
}

TEST_F(MagicPairBoard, LeavingReturnsToANewEntryScreenAndStayingGoesOn) {
    setIntSetting("magicpair_level", 3);
    setIntSetting("magicpair_run_ticket", 6);
    LayerMagicPairGame* game = openBoard(3);
    tap(game, "close_button");
    engine::Node* quit = scene->getChildByName("LayerMagicPairQuit");
    ASSERT_NE(quit, nullptr);
    tap(quit, "stay_button");
    step(0.5);
    EXPECT_EQ(scene->getChildByName("LayerMagicPairQuit"), nullptr);
    EXPECT_EQ(board(), game);

    tap(game, "close_button");
    quit = scene->getChildByName("LayerMagicPairQuit");
    ASSERT_NE(quit, nullptr);
    tap(quit, "leave_button");
    // Leaving removes the board at once, but the entry screen follows later, so for a moment
    // neither is in the scene.
    EXPECT_EQ(board(), nullptr);
    EXPECT_EQ(start(), nullptr);
    step(0.5);
    EXPECT_NE(start(), nullptr);
    EXPECT_EQ(scene->getChildByName("LayerMagicPairQuit"), nullptr);
    // Leaving neither refunds nor charges tickets, and the level stays where it was.
    EXPECT_EQ(MagicPair::ticketCount(), 6);
    EXPECT_EQ(MagicPair::level(), 3);
}

TEST_F(MagicPairBoard, ABoardWithAnOddOrNoTileCountIsNotOpenedNorPaid) {
    for (int tiles : {3, 0}) {
        writeLevelLayout(1, tiles);
        EXPECT_EQ(LayerMagicPairGame::create(), nullptr) << tiles;
    }
    writeLevelLayout(1, 3);
    LayerMagicPairStart* screen = openStart();
    tap(screen, "play_button");
    // Four seconds outlast the entry screen's opening animation, after which a valid board would
    // have opened and been paid. Here the screen stays, keeps the 30 tickets and takes touches
    // again.
    step(4);
    EXPECT_EQ(board(), nullptr);
    EXPECT_EQ(start(), screen);
    EXPECT_EQ(MagicPair::ticketCount(), 30);
    EXPECT_TRUE(tapWidget(screen, "close_button"));

    // Two tiles are enough for a board, which also shows that the refusals came from the tile
    // count and not from the written layout's form.
    writeLevelLayout(1, 2);
    EXPECT_NE(LayerMagicPairGame::create(), nullptr);
}

}  // namespace
