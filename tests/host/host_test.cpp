// The desktop host as a player runs it: the built executable on the built resources, its report read
// line by line.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/SettingsStore.h"

namespace {

namespace fs = std::filesystem;

struct HostRun {
    int exitCode = -1;
    std::vector<std::string> lines;  // stdout, one report line each
};

// One report line: "<seconds> <kind> <details>".
struct Line {
    std::string kind;
    std::string details;
};

Line parse(const std::string& text) {
    std::istringstream in(text);
    std::string seconds;
    Line line;
    in >> seconds >> line.kind;
    std::getline(in >> std::ws, line.details);
    return line;
}

class Host : public ::testing::Test {
  protected:
    void SetUp() override {
        std::random_device device;
        data_ = fs::temp_directory_path() / ("fern-host-" + std::to_string(device()));
        fs::create_directories(data_);
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(data_, ec);
    }

    HostRun run(const std::string& arguments) const {
        const std::string command = std::string(FERN_HOST_EXE) + " --data " + data_.string() + " " +
                                    arguments + " 2>" + (data_ / "stderr.txt").string();
        HostRun result;
        FILE* out = popen(command.c_str(), "r");
        if (!out)
            return result;
        std::array<char, 4096> buffer{};
        std::string text;
        while (fgets(buffer.data(), buffer.size(), out))
            text += buffer.data();
        const int status = pclose(out);
        result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        std::istringstream lines(text);
        for (std::string line; std::getline(lines, line);)
            result.lines.push_back(line);
        return result;
    }
    std::string errors() const {
        std::ifstream in(data_ / "stderr.txt");
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static std::string game(const std::string& arguments) {
        return std::string("--resources ") + FERN_TEST_RESOURCES + " --time \"2026-01-02 12:00:00\" " +
               arguments;
    }

    fs::path data_;
};

TEST_F(Host, AutoplayPlaysFiveLevelsFromAFreshSaveAndTheNextRunContinues) {
    const HostRun played = run(game("--fresh --autoplay --levels 5 --seconds 900"));
    ASSERT_EQ(played.exitCode, 0) << errors();
    std::vector<Line> lines;
    for (const std::string& text : played.lines)
        lines.push_back(parse(text));

    // The first scene of a new player is a level; every level ends once, in order, from level 1.
    auto firstScene =
        std::find_if(lines.begin(), lines.end(), [](const Line& l) { return l.kind == "scene"; });
    ASSERT_NE(firstScene, lines.end());
    EXPECT_EQ(firstScene->details, "SceneLevel");
    std::vector<size_t> ends;
    for (size_t i = 0; i < lines.size(); ++i)
        if (lines[i].kind == "level-won" || lines[i].kind == "level-lost")
            ends.push_back(i);
    ASSERT_EQ(ends.size(), 5u);
    int previous = 1;
    int won = 0;
    for (size_t i : ends) {
        const int level = std::stoi(lines[i].details);
        EXPECT_GE(level, previous);
        EXPECT_LE(level, previous + 1);
        previous = level;
        if (lines[i].kind != "level-won")
            continue;
        ++won;
        // A won level 1..3 starts the next at once; a won level 4 goes home.
        auto nextScene = std::find_if(lines.begin() + static_cast<long>(i), lines.end(),
                                      [](const Line& l) { return l.kind == "scene"; });
        if (nextScene != lines.end() && level <= 4) {
            EXPECT_EQ(nextScene->details, level < 4 ? "SceneLevel" : "SceneHome") << "after level " << level;
        }
    }
    EXPECT_EQ(std::stoi(lines[ends.front()].details), 1);
    int winStars = 0;
    for (const Line& line : lines)
        winStars += line.kind == "event" && line.details.rfind("win_stars0 ", 0) == 0 ? 1 : 0;
    EXPECT_EQ(winStars, won);

    // The save is kept: the next run starts where the player is and counts a second launch.
    const HostRun next = run(game("--seconds 1"));
    ASSERT_EQ(next.exitCode, 0) << errors();
    bool secondLaunch = false;
    std::string scene;
    for (const std::string& text : next.lines) {
        const Line line = parse(text);
        secondLaunch = secondLaunch ||
                       (line.kind == "event" && line.details.find("start_times@002") != std::string::npos);
        if (line.kind == "scene" && scene.empty())
            scene = line.details;
    }
    EXPECT_TRUE(secondLaunch);
    EXPECT_EQ(scene, won > 0 ? "SceneHome" : "SceneLevel");
}

TEST_F(Host, BadOptionsAndMissingResourcesEndWithAClearMessage) {
    const HostRun bad = run(game("--levels -3"));
    EXPECT_NE(bad.exitCode, 0);
    EXPECT_NE(errors().find("--levels"), std::string::npos) << errors();

    const HostRun missing = run("--resources " + (data_ / "nothing").string() + " --seconds 1");
    EXPECT_NE(missing.exitCode, 0);
    EXPECT_NE(errors().find("resources"), std::string::npos) << errors();
}

// The width and height a PNG file declares; none when it is not a PNG.
std::optional<std::pair<int, int>> pngSize(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::array<unsigned char, 24> head{};
    if (!in.read(reinterpret_cast<char*>(head.data()), head.size()))
        return std::nullopt;
    constexpr std::array<unsigned char, 8> kSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (!std::equal(kSignature.begin(), kSignature.end(), head.begin()) ||
        std::string(head.begin() + 12, head.begin() + 16) != "IHDR")
        return std::nullopt;
    auto word = [&](size_t at) {
        return head[at] << 24 | head[at + 1] << 16 | head[at + 2] << 8 | head[at + 3];
    };
    return std::pair(word(16), word(20));
}

TEST_F(Host, SnapshotWritesAPictureOfEverySceneAndPopupAsItOpens) {
    const fs::path pictures = data_ / "pictures";
    const HostRun played =
        run(game("--fresh --autoplay --levels 2 --seconds 300 --snapshot " + pictures.string()));
    ASSERT_EQ(played.exitCode, 0) << errors();
    std::vector<std::string> opened, written;
    for (const std::string& text : played.lines) {
        const Line line = parse(text);
        if (line.kind == "scene" || line.kind == "popup")
            opened.push_back(line.details);
        if (line.kind == "snapshot")
            written.push_back(line.details);
    }
    ASSERT_GE(opened.size(), 3u);
    ASSERT_EQ(written.size(), opened.size());
    for (size_t i = 0; i < opened.size(); ++i) {
        const fs::path file = written[i];
        EXPECT_EQ(file.parent_path(), pictures);
        EXPECT_TRUE(file.filename().string().ends_with("-" + opened[i] + ".png")) << file;
        EXPECT_EQ(pngSize(file), std::pair(1280, 720)) << file;
    }
}

TEST_F(Host, ScriptSnapshotWritesOneNamedPictureInsideTheFolderAtTheScreensDesignSize) {
    const fs::path pictures = data_ / "pictures";
    const fs::path script = data_ / "script.txt";
    std::ofstream(script) << "wait 1\nsnapshot home screen\nsnapshot ../outside\n";
    const HostRun played = run(game("--fresh --seconds 2 --screen-kind 1 --script " + script.string() +
                                    " --snapshot " + pictures.string()));
    ASSERT_EQ(played.exitCode, 0) << errors();
    std::vector<std::string> written;
    for (const std::string& text : played.lines)
        if (const Line line = parse(text);
            line.kind == "snapshot" && line.details.find("-Scene") == std::string::npos)
            written.push_back(line.details);
    EXPECT_EQ(written, (std::vector<std::string>{(pictures / "home_screen.png").string(),
                                                 (pictures / "_._outside.png").string()}));
    for (const fs::path file : written)
        EXPECT_EQ(pngSize(file), std::pair(1440, 720)) << file;
}

TEST_F(Host, ASecondGameOnTheSameSaveIsRefusedAndTheFirstPlaysOn) {
    const std::string first = std::string(FERN_HOST_EXE) + " --data " + data_.string() + " " +
                              game("--realtime --seconds 3") + " >/dev/null 2>" +
                              (data_ / "first.txt").string();
    FILE* running = popen(first.c_str(), "r");
    ASSERT_NE(running, nullptr);
    // Until the first has the save open.
    for (int wait = 0; wait < 200 && !fs::exists(data_ / "settings.db-wal"); ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));

    const HostRun second = run(game("--seconds 1"));
    EXPECT_EQ(second.exitCode, 1);
    EXPECT_NE(errors().find("in use by another game"), std::string::npos) << errors();
    EXPECT_TRUE(second.lines.empty());
    const int status = pclose(running);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

// A player past the first level, whom no event has reached yet, starts the maze from the command
// line: the icon opens it, the tutorial's steps are tapped through, the start button enters the
// board and a tap on the cell the panda has revealed walks there, paying the run's 30 tickets.
TEST_F(Host, AnActivityStartedAtLaunchIsPlayedFromItsIcon) {
    const std::string save = (data_ / "settings.db").string();
    ASSERT_TRUE(engine::SettingsStore::open(save));
    engine::SettingsStore::instance().setInt("card_level", 2);
    engine::SettingsStore::close();
    const std::string maze = "LayerPandaMaze/";
    const std::string blocker = maze + "board_page/group/guide_target";
    std::string boardSteps;  // the tutorial's three steps on the board, each a tap on its blocker
    for (int i = 0; i < 3; ++i)
        boardSteps += "tap " + blocker + "\nwait 0.5\n";
    const fs::path script = data_ / "script.txt";
    std::ofstream(script) << "wait 1\n"
                          << "tap root/bottom_group/ItemPandaMazeIcon/root/button\n"
                          << "wait 1\n"
                          << "tap " << maze << "start_page/group/prize_area/build_button\n"
                          << "wait 0.5\n"
                          << "tap " << maze << "start_page/group/lower_group/play_button\n"
                          << "wait 1\n"
                          << boardSteps
                          << "wait 3\n"
                          // Row 5, column 1: above the tutorial's start, on the board at (324, 120).
                          << "touch 419 216\n"
                          << "wait 1\n";
    const HostRun played = run(game("--activity 20 --seconds 10 --script " + script.string()));
    ASSERT_EQ(played.exitCode, 0) << errors();
    std::vector<std::string> popups;
    for (const std::string& text : played.lines) {
        const Line line = parse(text);
        EXPECT_NE(line.kind, "script") << line.details;
        if (line.kind == "popup")
            popups.push_back(line.details);
    }
    EXPECT_EQ(popups, std::vector<std::string>{"LayerPandaMaze"});

    ASSERT_TRUE(engine::SettingsStore::open(save));
    const std::string state = engine::SettingsStore::instance().getString("panda_maze_config", "");
    engine::SettingsStore::close();
    std::vector<int> slots;
    std::istringstream in(state);
    for (std::string piece; std::getline(in, piece, '*');)
        slots.push_back(std::stoi(piece));
    ASSERT_EQ(slots.size(), 98u) << state;
    EXPECT_EQ(slots[0], 0);  // the 30 tickets of a new period, spent
    EXPECT_EQ(slots[1], 1);  // the run has started
    EXPECT_EQ(slots[3], 5);  // the panda stands on row 5, column 1
    EXPECT_EQ(slots[4], 1);
    EXPECT_EQ(slots[21], 6);  // the tutorial went through its board steps
    EXPECT_EQ(slots[22], 9);  // one life spent
}

}  // namespace

namespace {
// Reads an event's saved integer list from the host's save.
std::vector<int> savedList(const std::string& save, const std::string& key) {
    EXPECT_TRUE(engine::SettingsStore::open(save));
    const std::string text = engine::SettingsStore::instance().getString(key, "");
    engine::SettingsStore::close();
    std::vector<int> slots;
    std::istringstream in(text);
    for (std::string piece; std::getline(in, piece, '*');)
        slots.push_back(std::stoi(piece));
    return slots;
}

// A player past the first level starts the egg smash, then the treasure express, from the command
// line; each icon opens its screen and the tutorial's taps play one smash and one spin.
TEST_F(Host, TheEggSmashAndTheTreasureExpressArePlayedFromTheirIcons) {
    const std::string save = (data_ / "settings.db").string();
    ASSERT_TRUE(engine::SettingsStore::open(save));
    engine::SettingsStore::instance().setInt("card_level", 2);
    engine::SettingsStore::close();

    // The board's tutorial: the progress bar, the smash button (the set is paid), the sixth egg.
    const fs::path egg = data_ / "egg.txt";
    std::ofstream(egg) << "wait 1\ntap root/bottom_group/ItemEggSmashIcon/root/button\nwait 2\n"
                          "touch 640 580\nwait 0.5\ntouch 640 80\nwait 1.5\ntouch 340 210\nwait 7\n";
    const HostRun smashed = run(game("--activity 19 --seconds 12 --script " + egg.string()));
    ASSERT_EQ(smashed.exitCode, 0) << errors();
    std::vector<std::string> popups;
    for (const std::string& text : smashed.lines)
        if (const Line line = parse(text); line.kind == "popup")
            popups.push_back(line.details);
    EXPECT_EQ(popups, (std::vector<std::string>{"LayerEggSmash", "LayerEggSmashRewardBoxes"}));
    const std::vector<int> board = savedList(save, "egg_smash_config");
    ASSERT_EQ(board.size(), 40u);
    EXPECT_EQ(board[0], 0);       // the ten hammers of the run, paid
    EXPECT_EQ(board[3], 1);       // one reveal
    EXPECT_EQ(board[24 + 5], 1);  // the sixth egg broken
    EXPECT_EQ(board[36], 4);      // the tutorial at the step after the egg

    // The express's spin button, which its tutorial points at.
    const fs::path express = data_ / "express.txt";
    std::ofstream(express) << "wait 1\ntap root/bottom_group/ItemTreasureExpressIcon/root/button\nwait 1\n"
                              "touch 640 460\nwait 7\n";
    const HostRun spun = run(game("--activity 9 --seconds 10 --script " + express.string()));
    ASSERT_EQ(spun.exitCode, 0) << errors();
    const std::vector<int> train = savedList(save, "treasure_express_config");
    ASSERT_EQ(train.size(), 9u);
    EXPECT_EQ(train[0], 0);         // the run's ten tickets, spent
    EXPECT_EQ(train[3], 1);         // one wagon loaded
    EXPECT_EQ(train[4], train[2]);  // with the prize of the cell the marker stopped on
}
}  // namespace

namespace {
struct SavedWheels {
    std::vector<int> roulette;
    int wishTickets = -1;
    int wishSpins = -1;
    int wishRecord = -1;
    int saleWaiting = -1;
    int salePurchases = -1;
    std::string saleMarks;
};

SavedWheels savedWheels(const std::string& save) {
    EXPECT_TRUE(engine::SettingsStore::open(save));
    engine::SettingsStore& store = engine::SettingsStore::instance();
    SavedWheels wheels;
    std::istringstream in(store.getString("super_roulette_config", ""));
    for (std::string piece; std::getline(in, piece, '*');)
        wheels.roulette.push_back(std::stoi(piece));
    wheels.wishTickets = store.getInt("wwt", -1);
    wheels.wishSpins = store.getInt("ww_spin_times", -1);
    wheels.wishRecord = store.getInt("wwreward", -1);
    wheels.saleWaiting = store.getInt("treasure_wheel_bought", -1);
    wheels.salePurchases = store.getInt("treasure_wheel_bought_times", -1);
    wheels.saleMarks = store.getString("treasure_wheel_elite", "?");
    engine::SettingsStore::close();
    return wheels;
}

std::vector<std::string> popupsOf(const std::vector<std::string>& lines) {
    std::vector<std::string> popups;
    for (const std::string& text : lines) {
        const Line line = parse(text);
        EXPECT_NE(line.kind, "script") << line.details;
        if (line.kind == "popup")
            popups.push_back(line.details);
    }
    return popups;
}

// The super roulette, the wish wheel and the treasure wheel sale started from the command line: each
// icon opens its screen and one spin is made (the sale's bought first), paid and saved.
TEST_F(Host, TheWheelsArePlayedFromTheirIcons) {
    const std::string save = (data_ / "settings.db").string();
    ASSERT_TRUE(engine::SettingsStore::open(save));
    engine::SettingsStore::instance().setInt("card_level", 2);
    engine::SettingsStore::close();

    const fs::path roulette = data_ / "roulette.txt";
    std::ofstream(roulette) << "wait 1\ntap root/bottom_group/ItemSuperRouletteIcon/root/button\nwait 1\n"
                               "tap LayerSuperRoulette/root/group/popup/spin_button\nwait 10\n";
    const HostRun spun = run(game("--activity 16 --seconds 13 --script " + roulette.string()));
    ASSERT_EQ(spun.exitCode, 0) << errors();
    EXPECT_EQ(popupsOf(spun.lines), (std::vector<std::string>{"LayerSuperRoulette", "LayerMultiReward"}));
    SavedWheels wheels = savedWheels(save);
    ASSERT_EQ(wheels.roulette.size(), 6u);
    EXPECT_EQ(wheels.roulette[0], 0);  // the run's 30 tickets, spent
    EXPECT_EQ(wheels.roulette[2], 1);  // the meter's first step
    EXPECT_EQ(wheels.roulette[5], 1);  // the guide shown at the opening

    const fs::path wish = data_ / "wish.txt";
    std::ofstream(wish) << "wait 1\ntap root/bottom_group/ItemWishWheelIcon/root/button\nwait 1\n"
                           "tap LayerWishWheel/root/group/popup/wheel_panel/spin_button\nwait 10\n";
    const HostRun wished = run(game("--activity 8 --seconds 13 --script " + wish.string()));
    ASSERT_EQ(wished.exitCode, 0) << errors();
    EXPECT_EQ(popupsOf(wished.lines), std::vector<std::string>{"LayerWishWheel"});
    wheels = savedWheels(save);
    EXPECT_EQ(wheels.wishTickets, 0);
    EXPECT_EQ(wheels.wishSpins, 1);
    // The first spin stops on 50, 30, 90 or 70 percent; only a higher one is kept.
    const std::vector<int> firstRecords = {30, 50, 70, 90};
    EXPECT_NE(std::find(firstRecords.begin(), firstRecords.end(), wheels.wishRecord), firstRecords.end())
        << wheels.wishRecord;

    const fs::path sale = data_ / "sale.txt";
    std::ofstream(sale)
        << "wait 1\ntap root/bottom_group/ItemTreasureWheelIcon/root/button\nwait 1\n"
           "bought 12\nwait 1.5\n"
           "tap LayerSaleTreasureWheel/root/group/wheel_area/booster_wheel_group/spin_button\n"
           "wait 6\ntap LayerSaleTreasureWheelComplete/root/group/popup/confirm_button\nwait 5\n";
    const HostRun sold = run(game("--activity 7 --seconds 16 --script " + sale.string()));
    ASSERT_EQ(sold.exitCode, 0) << errors();
    EXPECT_EQ(popupsOf(sold.lines),
              (std::vector<std::string>{"LayerSaleTreasureWheel", "LayerSaleTreasureWheelComplete"}));
    wheels = savedWheels(save);
    EXPECT_EQ(wheels.saleWaiting, 0);
    EXPECT_EQ(wheels.salePurchases, 1);
    EXPECT_EQ(std::count(wheels.saleMarks.begin(), wheels.saleMarks.end(), '1'), 1) << wheels.saleMarks;
    EXPECT_EQ(wheels.saleMarks.substr(0, 1), "0");
}
}  // namespace
