// The desktop host as a player runs it: the built executable on the built resources, its report read
// line by line.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <numeric>
#include <optional>
#include <random>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "app/ActivityScheduler.h"
#include "app/GameClock.h"
#include "engine/Clock.h"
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
    // Runs the host with its stdout to a file and kills it once a line of `kind` is there (or after a
    // minute); the lines the file holds then.
    std::vector<std::string> runKilledAfter(const std::string& arguments, const std::string& kind) const {
        const fs::path out = data_ / "stdout.txt";
        const fs::path pid = data_ / "pid.txt";
        const std::string command = std::string(FERN_HOST_EXE) + " --data " + data_.string() + " " +
                                    arguments + " >" + out.string() + " 2>" +
                                    (data_ / "stderr.txt").string() + " & echo $! >" + pid.string();
        EXPECT_EQ(std::system(command.c_str()), 0);
        int host = 0;
        std::ifstream(pid) >> host;
        EXPECT_GT(host, 0);
        std::vector<std::string> lines;
        for (int wait = 0; wait < 600; ++wait) {
            lines.clear();
            std::ifstream in(out);
            for (std::string line; std::getline(in, line);)
                lines.push_back(line);
            if (std::any_of(lines.begin(), lines.end(),
                            [&](const std::string& l) { return parse(l).kind == kind; }))
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        // Still running: a minute of real time is far from done.
        EXPECT_EQ(host > 0 ? kill(host, SIGKILL) : -1, 0);
        return lines;
    }
    std::string writeScript(const std::string& text) const {
        const fs::path path = data_ / "script.txt";
        std::ofstream(path, std::ios::binary) << text;
        return path.string();
    }
    // A save that has reached `level`, so the host starts on the home scene.
    void saveAtLevel(int level) const {
        ASSERT_EQ(run(game("--seconds 0")).exitCode, 0) << errors();
        ASSERT_TRUE(engine::SettingsStore::open((data_ / "settings.db").string()));
        engine::SettingsStore::instance().setInt("card_level", level);
        // The guides of the first levels are behind such a player: the streak guide of level 3, and
        // the miss guide, which the first deal past a playable card shows.
        if (level > 3) {
            engine::SettingsStore::instance().setInt("streak_guide", 1);
            engine::SettingsStore::instance().setInt("miss_guide", 1);
        }
        engine::SettingsStore::close();
    }
    // An integer list of the save the last run left, read as the next launch would.
    std::vector<int> savedList(const std::string& key) const {
        std::vector<int> values;
        if (!engine::SettingsStore::open((data_ / "settings.db").string()))
            return values;
        std::istringstream text(engine::SettingsStore::instance().getString(key, ""));
        engine::SettingsStore::close();
        for (std::string piece; std::getline(text, piece, '*');)
            values.push_back(std::stoi(piece));
        return values;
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

// Lines of one kind, their details.
std::vector<std::string> detailsOf(const HostRun& run, const std::string& kind) {
    std::vector<std::string> found;
    for (const std::string& text : run.lines)
        if (const Line line = parse(text); line.kind == kind)
            found.push_back(line.details);
    return found;
}

bool contains(const std::vector<std::string>& lines, const std::string& text) {
    return std::find(lines.begin(), lines.end(), text) != lines.end();
}

TEST_F(Host, HelpNamesEveryOptionVerbAndActivityAndExitsZero) {
    for (const char* flag : {"--help", "-h"}) {
        const HostRun help = run(flag);
        EXPECT_EQ(help.exitCode, 0) << flag;
        std::string text;
        for (const std::string& line : help.lines)
            text += line + "\n";
        for (const char* word : {"--help",
                                 "--seconds S",
                                 "--realtime",
                                 "--autoplay",
                                 "--levels N",
                                 "--script FILE",
                                 "--activity N",
                                 "--time",
                                 "--screen-kind K",
                                 "--language L",
                                 "--auto-buy",
                                 "--fresh",
                                 "--data DIR",
                                 "--resources DIR",
                                 "--verbose",
                                 "0 to 604800",
                                 "0 to 29",
                                 "wait S",
                                 "tap NODE",
                                 "touch X Y",
                                 "drag FROM TO",
                                 "key CODE",
                                 "hold X Y S",
                                 "bought N",
                                 "video-watched",
                                 "video-ready 0|1",
                                 "background",
                                 "foreground",
                                 "quit",
                                 "settings.db",
                                 "<simulated seconds> <kind> <details>",
                                 "0 Tournament",
                                 "11 FlowerSale",
                                 "23 PandaBingo",
                                 "--snapshot DIR",
                                 "snapshot NAME",
                                 "--level N",
                                 "--level 30 --activity 19",
                                 "--level 30 --activity 7",
                                 "--level 30 --activity 1",
                                 "--monkey SEED",
                                 "--monkey-kill-every S"})
            EXPECT_NE(text.find(word), std::string::npos) << flag << " lacks " << word;
    }
}

TEST_F(Host, EachBadOptionIsRefusedWithItsValidRange) {
    const std::string dir = data_.string();
    const std::pair<std::string, std::string> cases[] = {
        {"--seconds 1e18", "--seconds 1e18: wants a number of seconds from 0 to 604800"},
        {"--seconds inf", "--seconds inf: wants"},
        {"--seconds 1e15", "--seconds 1e15: wants"},
        {"--seconds -1", "--seconds -1: wants"},
        {"--screen-kind 1e12", "--screen-kind 1e12: wants an integer from 0 to 1"},
        {"--language 2.7", "--language 2.7: wants an integer from 0 to 29"},
        {"--time \"2026-13-45 99:99:99\"", "--time 2026-13-45 99:99:99: wants"},
        {"--time \"2026-02-29 12:00:00\"", "--time 2026-02-29 12:00:00: wants"},
        {"--levels 3", "--levels counts the levels --autoplay plays"},
        {"--autoplay --levels -3", "--levels -3: wants an integer from 0 to 100000"},
        {"--script " + dir, "--script " + dir + ": wants a readable file"},
        {"--activity 24", "--activity 24: wants an activity number from 0 to 23"},
        {"--level 0", "--level 0: wants an integer from 1 to 4600"},
        {"--level 4601", "--level 4601: wants an integer from 1 to 4600"},
        {"--monkey -1", "--monkey -1: wants a seed from 0 to 2147483647"},
        {"--monkey-kill-every 60", "--monkey-kill-every ends a --monkey run"},
        {"--monkey 1 --autoplay", "--monkey plays and pays by itself"},
        {"--seconds", "--seconds wants a value"},
        {"--bogus", "unknown option --bogus"},
    };
    for (const auto& [arguments, message] : cases) {
        const HostRun bad = run(game(arguments));
        EXPECT_EQ(bad.exitCode, 2) << arguments;
        EXPECT_TRUE(bad.lines.empty()) << arguments;
        EXPECT_NE(errors().find(message), std::string::npos) << arguments << ": " << errors();
    }
}

TEST_F(Host, EachBadScriptLineIsNamedWithItsFileAndLine) {
    const std::string path = writeScript(
        "wait abc\nwait -5\nwait 1e400\nbought abc\nbought 0\nvideo\nvideo-ready 2\ntouch 1\n"
        "touch a b\ndrag a\ndrag 1,x b\nkey -1\nquit now\n# fine\nwait 1\nhold 1 2\nhold 1 2 99\n");
    const HostRun bad = run(game("--script " + path));
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_TRUE(bad.lines.empty());
    const std::string messages[] = {"1: wait: wants seconds from 0 to 604800, not abc",
                                    "2: wait: wants seconds",
                                    "3: wait: wants seconds",
                                    "4: bought: wants a product from 1 to 149, not abc",
                                    "5: bought: wants a product",
                                    "6: video: unknown",
                                    "7: video-ready: wants 0 or 1",
                                    "8: touch: wants two coordinates",
                                    "9: touch: wants two coordinates",
                                    "10: drag: wants FROM TO",
                                    "11: drag: wants each end",
                                    "12: key: wants a key code",
                                    "13: quit: wants no argument",
                                    "16: hold: wants X Y S",
                                    "17: hold: wants the hold's seconds from 0 to 60, not 99"};
    for (const std::string& message : messages)
        EXPECT_NE(errors().find(path + ":" + message), std::string::npos) << message << "\n" << errors();
    EXPECT_EQ(errors().find(":14:"), std::string::npos);
}

TEST_F(Host, ScriptRunsEveryVerbWithCrlfAndReportsALineThatCannotBeCarriedOut) {
    saveAtLevel(5);
    // The daily reward opens on the home scene; its claim button pays 2000 coins.
    const std::string path = writeScript(
        "video-ready 1\r\nvideo-watched\r\ntouch 5 5\r\nkey 7\r\nbackground\r\nforeground\r\n"
        "wait 2\r\ntap no/such/node\r\ndrag no/such/node 10,10\r\ntap claim_button\r\n"
        "drag 20,20 30,30 0.5\r\nquit\r\n");
    const HostRun played = run(game("--seconds 30 --script " + path));
    ASSERT_EQ(played.exitCode, 0) << errors();
    const std::vector<std::string> script = detailsOf(played, "script");
    EXPECT_TRUE(contains(script, path + ":8: no node no/such/node on the running scene"));
    EXPECT_TRUE(contains(script, path + ":9: no node no/such/node on the running scene"));
    EXPECT_EQ(script.size(), 2u);
    EXPECT_TRUE(contains(detailsOf(played, "coins"), "5000 -> 7000"));
    // The drag holds the script for its half second; then quit ends the run.
    const std::vector<std::string> summary = detailsOf(played, "summary");
    ASSERT_EQ(summary.size(), 1u);
    EXPECT_EQ(summary[0], "won 0 lost 0 stars 0 coins 7000 seconds 3");
    EXPECT_NEAR(std::stod(played.lines.back()), 2.517, 0.02);
}

TEST_F(Host, ReportNamesMessagesAndGamePopupsAndKeepsDebugLinesForVerbose) {
    const HostRun first = run(game("--fresh --autoplay --levels 2 --seconds 600"));
    ASSERT_EQ(first.exitCode, 0) << errors();
    const std::vector<std::string> popups = detailsOf(first, "popup");
    EXPECT_TRUE(contains(popups, "LayerLevelWin"));
    for (const std::string& popup : popups)
        EXPECT_EQ(popup.find("LayerColor"), std::string::npos);
    EXPECT_TRUE(contains(detailsOf(first, "level"), "1 -> 2"));
    const std::vector<std::string> coins = detailsOf(first, "coins");
    ASSERT_FALSE(coins.empty());
    EXPECT_NE(coins[0].find(" -> "), std::string::npos);
    EXPECT_EQ(errors().find("[difficulty]"), std::string::npos) << errors();

    saveAtLevel(11);
    const HostRun later = run(game("--autoplay --levels 1 --seconds 600 --verbose"));
    ASSERT_EQ(later.exitCode, 0) << errors();
    const std::vector<std::string> messages = detailsOf(later, "message");
    EXPECT_TRUE(contains(messages, "201 level-play"));
    for (const std::string& message : messages)
        EXPECT_EQ(message.find("unknown"), std::string::npos) << message;
    EXPECT_NE(errors().find("[difficulty]"), std::string::npos);
}

TEST_F(Host, AutoplayEndsWithASummaryOfTheRun) {
    const HostRun played = run(game("--fresh --autoplay --levels 3 --seconds 900"));
    ASSERT_EQ(played.exitCode, 0) << errors();
    int won = 0, stars = 0;
    for (const std::string& level : detailsOf(played, "level-won")) {
        ++won;
        stars += std::stoi(level.substr(level.find(' ') + 1));
    }
    const int lost = static_cast<int>(detailsOf(played, "level-lost").size());
    const std::vector<std::string> coins = detailsOf(played, "coins");
    ASSERT_FALSE(coins.empty());
    const std::string wallet = coins.back().substr(coins.back().rfind(' ') + 1);
    const Line last = parse(played.lines.back());
    EXPECT_EQ(last.kind, "summary");
    const std::string expected = "won " + std::to_string(won) + " lost " + std::to_string(lost) + " stars " +
                                 std::to_string(stars) + " coins " + wallet + " seconds ";
    EXPECT_EQ(last.details.rfind(expected, 0), 0u) << last.details;
    EXPECT_EQ(won + lost, 3);
}

TEST_F(Host, AutoplaySaysWhenItWaitsForALife) {
    saveAtLevel(5);
    // No life, too few coins to refill, the next life due in 20 minutes of the run's clock.
    engine::Clock::setFixed(2026, 1, 2, 12, 0, 0);
    ASSERT_TRUE(engine::SettingsStore::open((data_ / "settings.db").string()));
    auto& store = engine::SettingsStore::instance();
    store.setInt("livesNum", 0);
    store.setInt("gold_count", 100);
    store.setInt("lose_lives_time", nowSeconds() - 600);
    engine::SettingsStore::close();
    engine::Clock::reset();

    const HostRun played = run(game("--autoplay --levels 1 --seconds 5"));
    ASSERT_EQ(played.exitCode, 0) << errors();
    EXPECT_EQ(detailsOf(played, "autoplay"),
              std::vector<std::string>{"waiting for a life, the next in 1200 s"});
}

TEST_F(Host, AKilledRunKeepsWhatItPrinted) {
    const std::vector<std::string> lines = runKilledAfter(game("--fresh --realtime --seconds 60"), "scene");
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(parse(lines[0]).kind, "event");
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                            [](const std::string& line) { return parse(line).kind == "scene"; }));
}

TEST_F(Host, ActivityGivenAtLaunchRunsAsTheSchedulerWouldStartIt) {
    saveAtLevel(5);
    const HostRun launched = run(game("--seconds 1 --activity 4 --activity 11"));
    ASSERT_EQ(launched.exitCode, 0) << errors();
    const std::vector<std::string> activities = detailsOf(launched, "activity");
    ASSERT_EQ(activities.size(), 2u);
    EXPECT_EQ(activities[0], "4 MonopolyBoard started, 432000 s left");
    EXPECT_EQ(activities[1], "11 FlowerSale started, 86400 s left");

    // Saved as a run the scheduler granted: a start counted and the end one run from the start.
    ASSERT_TRUE(engine::SettingsStore::open((data_ / "settings.db").string()));
    EXPECT_EQ(ActivityScheduler::getStartCount(EActivitiesType::MonopolyBoard), 1);
    EXPECT_EQ(ActivityScheduler::getEndTime(EActivitiesType::MonopolyBoard) -
                  ActivityScheduler::getEndTime(EActivitiesType::FlowerSale),
              432000 - 86400);
    engine::SettingsStore::close();
}

TEST_F(Host, AnActivityGivenAtLaunchShowsItsIconOnTheHomeSceneAndTheIconOpensIt) {
    saveAtLevel(5);
    const std::string path = writeScript("wait 1\ntap ItemPandaBingoIcon/button\nwait 1\nquit\n");
    const HostRun before = run(game("--seconds 20 --script " + path));
    ASSERT_EQ(before.exitCode, 0) << errors();
    EXPECT_EQ(detailsOf(before, "script"),
              std::vector<std::string>{path + ":2: no node ItemPandaBingoIcon/button on the running scene"});

    const HostRun launched = run(game("--seconds 20 --activity 23 --script " + path));
    ASSERT_EQ(launched.exitCode, 0) << errors();
    EXPECT_EQ(detailsOf(launched, "activity"),
              std::vector<std::string>{"23 PandaBingo started, 86400 s left"});
    EXPECT_TRUE(detailsOf(launched, "script").empty());
    EXPECT_TRUE(contains(detailsOf(launched, "popup"), "LayerPandaBingo"));
}

// The levels the build ships, by number.
std::vector<int> shippedLevels() {
    std::vector<int> levels;
    for (const auto& entry : fs::directory_iterator(fs::path(FERN_TEST_RESOURCES) / "take")) {
        const std::string name = entry.path().stem().string();
        if (name.rfind("genericity", 0) == 0)
            levels.push_back(std::stoi(name.substr(10)));
    }
    std::sort(levels.begin(), levels.end());
    return levels;
}

TEST_F(Host, AutoplayStopsAtALevelTheBuildDoesNotShip) {
    const std::vector<int> shipped = shippedLevels();
    int missing = 1;
    while (std::binary_search(shipped.begin(), shipped.end(), missing))
        ++missing;
    saveAtLevel(missing);
    const HostRun played = run(game("--autoplay --levels 5 --seconds 600"));
    ASSERT_EQ(played.exitCode, 0) << errors();
    EXPECT_TRUE(contains(detailsOf(played, "autoplay"),
                         "level " + std::to_string(missing) + " cannot be loaded; stopping"));
    const Line last = parse(played.lines.back());
    EXPECT_EQ(last.kind, "summary");
    EXPECT_LT(std::stod(played.lines.back()), 60);
}

// Every event screen and popup that opens by itself on the way (the merge season's screen and help
// after level 22, rewards, offers) is answered, so a new player's autoplay wins every shipped level
// in order and stops at the first level the build does not ship; its box is reported as it opens with
// the home scene.
TEST_F(Host, AutoplayFromAFreshSaveWinsEveryShippedLevelAndStopsAtTheFirstMissing) {
    const std::vector<int> shipped = shippedLevels();
    int missing = 1;
    while (std::binary_search(shipped.begin(), shipped.end(), missing))
        ++missing;
    const HostRun played = run(game("--fresh --autoplay --levels 100 --seconds 86400"));
    ASSERT_EQ(played.exitCode, 0) << errors();
    std::vector<int> won;
    for (const std::string& details : detailsOf(played, "level-won"))
        won.push_back(std::stoi(details));
    std::vector<int> expected(static_cast<size_t>(missing - 1));
    std::iota(expected.begin(), expected.end(), 1);
    EXPECT_EQ(won, expected);
    EXPECT_EQ(detailsOf(played, "autoplay").back(),
              "level " + std::to_string(missing) + " cannot be loaded; stopping");
    std::vector<Line> lines;
    for (const std::string& text : played.lines)
        lines.push_back(parse(text));
    const auto home =
        std::find_if(lines.rbegin(), lines.rend(), [](const Line& l) { return l.kind == "scene"; });
    ASSERT_NE(home, lines.rend());
    EXPECT_EQ(home->details, "SceneHome");
    EXPECT_TRUE(std::any_of(lines.rbegin(), home, [](const Line& l) {
        return l.kind == "popup" && l.details == "LayerMessageBox";
    }));
}

// The snowman ride opens by itself after a won level, its first ride guided by swipes the guide lets
// through to the track: autoplay follows them, leaves the screen once the ride is over and plays on.
TEST_F(Host, AutoplayFollowsTheSnowmanRidesGuidedSwipesAndPlaysOn) {
    const HostRun played = run(game("--fresh --level 31 --activity 17 --autoplay --levels 2 --seconds 600"));
    ASSERT_EQ(played.exitCode, 0) << errors();
    EXPECT_TRUE(contains(detailsOf(played, "popup"), "LayerSnowmanRider"));
    EXPECT_EQ(detailsOf(played, "level-won").size(), 2u);
}

TEST_F(Host, LevelStartsANewPlayerAtHomeWithTheEventIconAsTheGameSavesIt) {
    const std::string path = writeScript("wait 1\ntap ItemEggSmashIcon/button\nwait 2\nquit\n");
    const HostRun played = run(game("--fresh --level 30 --activity 19 --seconds 20 --script " + path));
    ASSERT_EQ(played.exitCode, 0) << errors();
    const std::vector<std::string> scenes = detailsOf(played, "scene");
    ASSERT_FALSE(scenes.empty());
    EXPECT_EQ(scenes.front(), "SceneHome");
    // The icon is on the home scene; the season's guides over it take the first taps.
    for (const std::string& line : detailsOf(played, "script"))
        EXPECT_EQ(line.find("no node"), std::string::npos) << line;
    // The guides of the levels before, each shown at its own level only, count as seen.
    ASSERT_TRUE(engine::SettingsStore::open((data_ / "settings.db").string()));
    EXPECT_EQ(engine::SettingsStore::instance().getInt("card_level", 0), 30);
    EXPECT_EQ(engine::SettingsStore::instance().getInt("level_quest", 0), 1);
    for (int booster = 3; booster <= 6; ++booster)
        EXPECT_EQ(engine::SettingsStore::instance().getInt("booster_guide" + std::to_string(booster), 0), 1);
    engine::SettingsStore::close();
}

// A popup above the node takes the touch: the script says where it landed, with its line.
TEST_F(Host, AScriptTapThatLandsOnAPopupAboveTheNodeIsReportedWithItsLine) {
    const std::string path = writeScript("wait 2\ntap root/top_group/play_group/play_button\nquit\n");
    const HostRun played = run(game("--fresh --level 5 --seconds 10 --script " + path));
    ASSERT_EQ(played.exitCode, 0) << errors();
    EXPECT_TRUE(contains(detailsOf(played, "popup"), "LayerDailyReward"));
    EXPECT_EQ(
        detailsOf(played, "script"),
        std::vector<std::string>{path + ":2: tap root/top_group/play_group/play_button landed on backdrop "
                                        "of LayerDailyReward"});
    EXPECT_TRUE(detailsOf(played, "level").empty());
}

// A new player's first level that cannot be loaded: the home scene is made with the box that says
// so, and the box is reported as a popup with it.
TEST_F(Host, ABoxMadeTogetherWithItsSceneIsReportedAsAPopup) {
    const fs::path resources = data_ / "resources";
    fs::copy(FERN_TEST_RESOURCES, resources, fs::copy_options::recursive);
    std::ofstream(resources / "take" / "genericity1.data", std::ios::binary | std::ios::trunc)
        << "not a level";
    const HostRun played = run("--resources " + resources.string() + " --fresh --seconds 1");
    ASSERT_EQ(played.exitCode, 0) << errors();
    std::vector<std::string> shown;
    for (const std::string& text : played.lines)
        if (const Line line = parse(text); line.kind == "scene" || line.kind == "popup")
            shown.push_back(line.kind + " " + line.details);
    EXPECT_EQ(shown, (std::vector<std::string>{"scene SceneHome", "popup LayerMessageBox"}));
}

class AutoplayLevel : public Host, public ::testing::WithParamInterface<int> {};

TEST_P(AutoplayLevel, IsWonWithinThreeTries) {
    const int level = GetParam();
    saveAtLevel(level);
    const HostRun played = run(game("--autoplay --levels 3 --seconds 900"));
    ASSERT_EQ(played.exitCode, 0) << errors();
    int lost = 0;
    bool won = false;
    for (const std::string& text : played.lines) {
        const Line line = parse(text);
        if (line.kind == "level-lost" && std::stoi(line.details) == level)
            ++lost;
        if (line.kind == "level-won") {
            EXPECT_EQ(std::stoi(line.details), level);
            won = true;
            break;
        }
    }
    EXPECT_TRUE(won) << "level " << level << " lost " << lost << " times";
}

INSTANTIATE_TEST_SUITE_P(Shipped, AutoplayLevel, ::testing::ValuesIn(shippedLevels()));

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

// The jackpot started from the command line: its icon opens the board, a free drop falls into one
// prize, and close goes home again.
TEST_F(Host, TheJackpotIsPlayedFromItsIcon) {
    const std::string save = (data_ / "settings.db").string();
    ASSERT_TRUE(engine::SettingsStore::open(save));
    engine::SettingsStore::instance().setInt("card_level", 2);
    engine::SettingsStore::instance().setInt("dropFreeCount", 1);
    engine::SettingsStore::close();
    const fs::path script = data_ / "script.txt";
    std::ofstream(script) << "wait 1\n"
                          << "tap root/bottom_group/LayerJackpotTicket/root/button\n"
                          << "wait 1\n"
                          << "tap SceneJackpotDrop/root/drop_button\n"
                          << "wait 25\n"
                          << "tap SceneJackpotDrop/root/jackpot_close\n"
                          << "wait 1\n";
    const HostRun played = run(game("--activity 5 --seconds 30 --script " + script.string()));
    ASSERT_EQ(played.exitCode, 0) << errors();
    std::vector<std::string> scenes;
    for (const std::string& text : played.lines) {
        const Line line = parse(text);
        EXPECT_NE(line.kind, "script") << line.details;
        if (line.kind == "scene")
            scenes.push_back(line.details);
    }
    EXPECT_EQ(scenes, (std::vector<std::string>{"SceneHome", "Scene", "SceneHome"}));
    ASSERT_TRUE(engine::SettingsStore::open(save));
    EXPECT_EQ(engine::SettingsStore::instance().getInt("dropFreeCount", -1), 0);
    EXPECT_GT(engine::SettingsStore::instance().getInt("last_jack_showtime", 0), 0);
    engine::SettingsStore::close();
}

// The two scenes that make physics worlds, a run and the jackpot's drop, print nothing but report
// lines: the physics library has no output of its own.
TEST_F(Host, ARunAndTheJackpotPrintOnlyReportLines) {
    const std::regex reportLine(R"(\d+\.\d{3} [a-z][a-z-]* .*)");
    saveAtLevel(2);
    ASSERT_TRUE(engine::SettingsStore::open((data_ / "settings.db").string()));
    engine::SettingsStore::instance().setInt("dropFreeCount", 1);
    engine::SettingsStore::close();
    const struct {
        std::string activity;
        std::string script;
        std::string scene;
    } runs[] = {
        {"1",
         "wait 1\ntap ItemMonkeyRunIcon/button\nwait 1\ntap play_button\nwait 4\ntouch 640 360\nwait 2\n",
         "SceneRun"},
        {"5",
         "wait 1\ntap root/bottom_group/LayerJackpotTicket/root/button\nwait 1\n"
         "tap SceneJackpotDrop/root/drop_button\nwait 5\n",
         "Scene"},
    };
    for (const auto& [activity, script, scene] : runs) {
        SCOPED_TRACE(scene);
        const HostRun played =
            run(game("--activity " + activity + " --seconds 10 --script " + writeScript(script)));
        ASSERT_EQ(played.exitCode, 0) << errors();
        EXPECT_TRUE(detailsOf(played, "script").empty());
        EXPECT_TRUE(contains(detailsOf(played, "scene"), scene));
        for (const std::string& line : played.lines)
            EXPECT_TRUE(std::regex_match(line, reportLine)) << line;
    }
}

// An event started at launch is played from its home icon: one draw of panda bingo, then one block
// of panda home, each paid with the event's own tickets. The guides of a first visit are up and let
// the taps through to what they point at.
TEST_F(Host, AnEventStartedAtLaunchIsPlayedFromItsHomeIcon) {
    // A player past the first level: the game opens on the home scene.
    ASSERT_TRUE(engine::SettingsStore::open((data_ / "settings.db").string()));
    engine::SettingsStore::instance().setInt("card_level", 2);
    engine::SettingsStore::close();
    const auto playScript = [this](const std::string& name, const std::string& commands) {
        const fs::path script = data_ / name;
        std::ofstream(script) << commands;
        return script.string();
    };
    // Whether the popup opened; every tap of the script found its widget.
    const auto opened = [](const HostRun& played, const std::string& popup) {
        bool shown = false;
        for (const std::string& text : played.lines) {
            const Line line = parse(text);
            EXPECT_NE(line.kind, "script") << line.details;
            shown = shown || (line.kind == "popup" && line.details == popup);
        }
        return shown;
    };
    const std::string bingo = playScript("bingo.txt",
                                         "wait 1\ntap root/bottom_group/ItemPandaBingoIcon/root/button\n"
                                         "wait 2\ntap LayerPandaBingo/play_button\n"
                                         "wait 1\ntap LayerPandaBingo/play_button\n"
                                         "wait 2\ntap LayerPandaBingoBoard/draw_button\n"
                                         "wait 1\ntap LayerPandaBingoBoard/draw_button\nwait 8\nquit\n");
    const HostRun drawn = run(game("--activity 23 --seconds 20 --script " + bingo));
    ASSERT_EQ(drawn.exitCode, 0) << errors();
    EXPECT_TRUE(opened(drawn, "LayerPandaBingo"));
    EXPECT_TRUE(opened(drawn, "LayerPandaBingoBoard"));
    // A run starts with 10 tickets; the draw took them and called one number.
    const std::vector<int> bingoState = savedList("panda_bingo_config");
    ASSERT_EQ(bingoState.size(), 182u);
    EXPECT_EQ(bingoState[0], 0);
    EXPECT_GE(bingoState[7], 1);
    EXPECT_EQ(bingoState[8], 0);

    // Block (0, 1) of the first board, under the guide, where the host's home scene shows it.
    const std::string home = playScript(
        "home.txt",
        "wait 1\ntap root/bottom_group/ItemPandaHomeIcon/root/button\nwait 2\ntouch 692 260\nwait 3\nquit\n");
    const HostRun lifted = run(game("--activity 18 --seconds 10 --script " + home));
    ASSERT_EQ(lifted.exitCode, 0) << errors();
    EXPECT_TRUE(opened(lifted, "LayerPandaHome"));
    // A run starts with 2 tickets; the block took one and is lifted.
    const std::vector<int> homeState = savedList("panda_home_config");
    ASSERT_EQ(homeState.size(), 48u);
    EXPECT_EQ(homeState[0], 1);
    EXPECT_EQ(homeState[12 + 1], 0);
    EXPECT_EQ(std::count(homeState.begin() + 12, homeState.end(), 0), 1);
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
    const std::vector<int> board = savedList("egg_smash_config");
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
    const std::vector<int> train = savedList("treasure_express_config");
    ASSERT_EQ(train.size(), 9u);
    EXPECT_EQ(train[0], 0);         // the run's ten tickets, spent
    EXPECT_EQ(train[3], 1);         // one wagon loaded
    EXPECT_EQ(train[4], train[2]);  // with the prize of the cell the marker stopped on
}
}  // namespace

namespace {
// The wish wheel's and the treasure wheel sale's keys of a save.
struct SavedWheels {
    int wishTickets = -1;
    int wishSpins = -1;
    int wishRecord = -1;
    int saleWaiting = -1;
    int salePurchases = -1;
    std::string saleMarks;
};

SavedWheels savedWheels(const fs::path& save) {
    SavedWheels wheels;
    if (!engine::SettingsStore::open(save.string()))
        return wheels;
    engine::SettingsStore& store = engine::SettingsStore::instance();
    wheels.wishTickets = store.getInt("wwt", -1);
    wheels.wishSpins = store.getInt("ww_spin_times", -1);
    wheels.wishRecord = store.getInt("wwreward", -1);
    wheels.saleWaiting = store.getInt("treasure_wheel_bought", -1);
    wheels.salePurchases = store.getInt("treasure_wheel_bought_times", -1);
    wheels.saleMarks = store.getString("treasure_wheel_elite", "?");
    engine::SettingsStore::close();
    return wheels;
}

std::vector<std::string> popupsOf(const HostRun& r) {
    std::vector<std::string> popups;
    for (const std::string& text : r.lines) {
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
    saveAtLevel(2);
    const HostRun spun =
        run(game("--activity 16 --seconds 13 --script " +
                 writeScript("wait 1\ntap root/bottom_group/ItemSuperRouletteIcon/root/button\n"
                             "wait 1\ntap LayerSuperRoulette/root/group/popup/spin_button\n"
                             "wait 10\n")));
    ASSERT_EQ(spun.exitCode, 0) << errors();
    EXPECT_EQ(popupsOf(spun), (std::vector<std::string>{"LayerSuperRoulette", "LayerMultiReward"}));
    const std::vector<int> roulette = savedList("super_roulette_config");
    ASSERT_EQ(roulette.size(), 6u);
    EXPECT_EQ(roulette[0], 0);  // the run's 30 tickets, spent
    EXPECT_EQ(roulette[2], 1);  // the meter's first step
    EXPECT_EQ(roulette[5], 1);  // the guide shown at the opening

    const HostRun wished =
        run(game("--activity 8 --seconds 13 --script " +
                 writeScript("wait 1\ntap root/bottom_group/ItemWishWheelIcon/root/button\n"
                             "wait 1\ntap LayerWishWheel/root/group/popup/wheel_panel/spin_button\n"
                             "wait 10\n")));
    ASSERT_EQ(wished.exitCode, 0) << errors();
    EXPECT_EQ(popupsOf(wished), std::vector<std::string>{"LayerWishWheel"});
    SavedWheels wheels = savedWheels(data_ / "settings.db");
    EXPECT_EQ(wheels.wishTickets, 0);
    EXPECT_EQ(wheels.wishSpins, 1);
    // The first spin stops on 50, 30, 90 or 70 percent; only a higher one is kept.
    const std::vector<int> firstRecords = {30, 50, 70, 90};
    EXPECT_NE(std::find(firstRecords.begin(), firstRecords.end(), wheels.wishRecord), firstRecords.end())
        << wheels.wishRecord;

    const HostRun sold = run(game(
        "--activity 7 --seconds 16 --script " +
        writeScript(
            "wait 1\ntap root/bottom_group/ItemTreasureWheelIcon/root/button\nwait 1\nbought 12\n"
            "wait 1.5\ntap LayerSaleTreasureWheel/root/group/wheel_area/booster_wheel_group/spin_button\n"
            "wait 6\ntap LayerSaleTreasureWheelComplete/root/group/popup/confirm_button\nwait 5\n")));
    ASSERT_EQ(sold.exitCode, 0) << errors();
    EXPECT_EQ(popupsOf(sold),
              (std::vector<std::string>{"LayerSaleTreasureWheel", "LayerSaleTreasureWheelComplete"}));
    wheels = savedWheels(data_ / "settings.db");
    EXPECT_EQ(wheels.saleWaiting, 0);
    EXPECT_EQ(wheels.salePurchases, 1);
    EXPECT_EQ(std::count(wheels.saleMarks.begin(), wheels.saleMarks.end(), '1'), 1) << wheels.saleMarks;
    EXPECT_EQ(wheels.saleMarks.substr(0, 1), "0");
}

// Jolly Santa and the snowman rider started from the command line and played from their icons, their
// first guides tapped through: a run lands one block and falls on the next (the height it reached
// saved), and a ride swiped up and back down as its guide asks picks up the middle lane's four items,
// offers its pack, and the pack bought twice pays once.
class SnowSantaHost : public Host {
  protected:
    std::string save() const { return (data_ / "settings.db").string(); }
    void pastTheFirstLevel() const {
        ASSERT_TRUE(engine::SettingsStore::open(save()));
        engine::SettingsStore::instance().setInt("card_level", 2);
        engine::SettingsStore::close();
    }
    HostRun play(int activity, const std::string& commands, int seconds) const {
        const fs::path script = data_ / "script.txt";
        std::ofstream(script) << commands;
        return run(game("--activity " + std::to_string(activity) + " --seconds " + std::to_string(seconds) +
                        " --script " + script.string()));
    }
    static std::vector<std::string> linesOf(const HostRun& r, const std::string& kind) {
        std::vector<std::string> found;
        for (const std::string& text : r.lines)
            if (const Line line = parse(text); line.kind == kind)
                found.push_back(line.details);
        return found;
    }
    std::vector<int> saved(const std::string& key) const {
        EXPECT_TRUE(engine::SettingsStore::open(save()));
        const std::string text = engine::SettingsStore::instance().getString(key, "");
        engine::SettingsStore::close();
        std::vector<int> slots;
        std::istringstream in(text);
        for (std::string piece; std::getline(in, piece, '*');)
            slots.push_back(std::stoi(piece));
        return slots;
    }
};

TEST_F(SnowSantaHost, AJollySantaRunLandsOneBlockAndItsHeightIsSaved) {
    pastTheFirstLevel();
    // The blocks come 245/60 s after the start; the first run pauses them 1.44 s later for its guide,
    // whose tap makes the panda jump onto the first; the second block, not jumped over, ends the run.
    const HostRun r = play(21,
                           "wait 1\ntap root/bottom_group/ItemJollySantaIcon/root/button\nwait 1.5\n"
                           "tap LayerJollySanta/go_button\nwait 5.8\ntouch 800 420\nwait 5\n",
                           14);
    ASSERT_EQ(r.exitCode, 0) << errors();
    EXPECT_EQ(linesOf(r, "script"), std::vector<std::string>{});
    EXPECT_EQ(linesOf(r, "popup"), std::vector<std::string>{"LayerJollySanta"});
    const std::vector<int> state = saved("jolly_santa_config");
    ASSERT_EQ(state.size(), 8u);
    EXPECT_EQ(state[0], 1);  // one of the period's two tickets, spent
    EXPECT_EQ(state[5], 1);  // the tower's height
}

TEST_F(SnowSantaHost, AGuidedRideEndsAtItsFourthItemAndItsPackIsPaidOnce) {
    pastTheFirstLevel();
    const HostRun r = play(17,
                           "wait 1\ntap root/bottom_group/ItemSnowmanRiderIcon/root/button\nwait 1\n"
                           "tap LayerSnowmanRider/go_button\nwait 3.7\n"
                           "drag 640,300 640,320 0\nwait 1.2\n"  // up, then down, as the guide asks
                           "drag 640,320 640,300 0\nwait 2.7\n"
                           "touch 900 400\nwait 36\nbought 60\nwait 1.5\nbought 60\nwait 1.5\n",
                           50);
    ASSERT_EQ(r.exitCode, 0) << errors();
    EXPECT_EQ(linesOf(r, "script"), std::vector<std::string>{});
    const std::vector<std::string> popups = linesOf(r, "popup");
    EXPECT_EQ(popups, (std::vector<std::string>{"LayerSnowmanRider", "LayerSnowmanRiderPopup",
                                                "LayerSnowmanRiderComplete"}));
    const std::vector<int> state = saved("snowman_rider_config");
    ASSERT_EQ(state.size(), 16u);
    EXPECT_EQ(state[0], 0);   // the first ride's 30 tickets, spent
    EXPECT_EQ(state[1], 1);   // the ride is over
    EXPECT_EQ(state[13], 0);  // in the middle lane
    EXPECT_EQ(state[14], 1);  // its pack bought
    EXPECT_EQ((std::vector<int>(state.begin() + 3, state.begin() + 13)),
              (std::vector<int>{0, 2, 1, 1, 11, 3, 20, 3, 3, 12600}));
    ASSERT_TRUE(engine::SettingsStore::open(save()));
    EXPECT_EQ(engine::SettingsStore::instance().getInt("gold_count", 0), 5000 + 12600);
    EXPECT_EQ(engine::SettingsStore::instance().getInt("booster_count2", 0), 3 + 20);
    engine::SettingsStore::close();
}
// On the home scene the star item's nine stars buy the first piece of the villa through its marker
// and panel, by the script's taps.
TEST_F(Host, AScriptFurnishesTheFirstPieceOfTheVillaWithTheStarItemsStars) {
    const std::string save = (data_ / "settings.db").string();
    ASSERT_TRUE(engine::SettingsStore::open(save));
    engine::SettingsStore::instance().setInt("card_level", 2);
    engine::SettingsStore::close();
    const std::string villa = "VillaView/villa_root/main_panel/";
    const fs::path script = data_ / "script.txt";
    std::ofstream(script) << "wait 1\n"
                          << "tap root/bottom_group/villa_star/tap_button\n"
                          << "wait 0.5\n"
                          << "tap " << villa << "villa_marker/villa_marker\n"
                          << "wait 0.5\n"
                          << "tap " << villa << "villa_panel/villa_buy_button\n"
                          << "wait 3\n";
    const HostRun played = run(game("--seconds 6 --script " + script.string()));
    ASSERT_EQ(played.exitCode, 0) << errors();
    for (const std::string& text : played.lines)
        EXPECT_NE(parse(text).kind, "script") << text;

    ASSERT_TRUE(engine::SettingsStore::open(save));
    EXPECT_EQ(engine::SettingsStore::instance().getInt("furnitureIndex_0", 0), 1);
    EXPECT_EQ(engine::SettingsStore::instance().getInt("top_star_num", 0), 6);
    engine::SettingsStore::close();
}

// Decorate home started from the command line: its icon opens the board, the tutorial's first steps
// are tapped through, the shop's pack is bought, the first item's blocks are broken by touches and
// its prize is claimed into the room, whose build screen places it.
TEST_F(Host, DecorateHomeStartedAtLaunchPlacesItsFirstItemInTheRoom) {
    const std::string save = (data_ / "settings.db").string();
    ASSERT_TRUE(engine::SettingsStore::open(save));
    engine::SettingsStore::instance().setInt("card_level", 2);
    engine::SettingsStore::close();
    const fs::path script = data_ / "script.txt";
    std::ofstream(script)
        << "wait 1\ntap root/bottom_group/DecorateHomeIcon/root/button\nwait 1\n"
        // The tutorial: the fourth block, the hint, the chapter panel, the build button.
        << "touch 780 462\nwait 2\ntouch 780 462\nwait 0.5\ntouch 640 360\nwait 0.5\n"
        << "touch 1100 160\nwait 0.5\n"
        << "bought 73\nwait 1.5\ntap LayerDecorateHomeShopComplete/confirm_button\nwait 2.5\n"
        // The first item's other three blocks; its prize counts up (twice with the double).
        << "touch 494 225\nwait 2\ntouch 780 225\nwait 2\ntouch 494 462\nwait 9\n"
        << "tap LayerDecorateHomeItemFound/collect_button\nwait 5\n";
    const HostRun played = run(game("--activity 22 --seconds 35 --script " + script.string()));
    ASSERT_EQ(played.exitCode, 0) << errors();
    std::vector<std::string> popups;
    for (const std::string& text : played.lines) {
        const Line line = parse(text);
        EXPECT_NE(line.kind, "script") << line.details;
        if (line.kind == "popup")
            popups.push_back(line.details);
    }
    EXPECT_EQ(popups, (std::vector<std::string>{"LayerDecorateHome", "LayerDecorateHomeShopComplete",
                                                "LayerDecorateHomeItemFound", "LayerDecorateHomeItemFly",
                                                "LayerDecorateHomeBuildKeting"}));
    const std::vector<int> state = savedList("decorate_home_config");
    ASSERT_EQ(state.size(), 49u);
    EXPECT_EQ(state[0], 3);  // 2 + 5 tickets, 4 spent
    EXPECT_EQ(state[3], 1);  // the pack bought
    EXPECT_EQ(state[6], 0);  // the item placed
    EXPECT_EQ(state[8], 1);
    EXPECT_EQ(state[9], 1);
    EXPECT_EQ(savedList("decorate_home_pending"), (std::vector<int>{0, 0, 0, 0, 0}));
}

}  // namespace

namespace {

// The monkey run started from the command line: its icon opens the stage map with the run's 30
// tickets, the shop asks for a pack, and the bought pack adds its 75 tickets once.
TEST_F(Host, TheMonkeyRunsShopSellsAPackThatReachesTheRun) {
    saveAtLevel(2);
    const std::string path = writeScript(
        "wait 1\ntap ItemMonkeyRunIcon/button\nwait 1\ntap shop_button\nwait 1\n"
        "tap Node1/buy_button\nwait 1\nbought 26\nwait 2\n");
    const HostRun played = run(game("--activity 1 --seconds 8 --script " + path));
    ASSERT_EQ(played.exitCode, 0) << errors();
    EXPECT_TRUE(detailsOf(played, "script").empty());
    const std::vector<std::string> popups = detailsOf(played, "popup");
    EXPECT_EQ(popups, (std::vector<std::string>{"LayerMonkeyRunStart", "LayerMonkeyRunPopup",
                                                "LayerMiniGamePackReward"}));
    EXPECT_EQ(detailsOf(played, "message"), std::vector<std::string>{"76 buy product 26"});
    ASSERT_TRUE(engine::SettingsStore::open((data_ / "settings.db").string()));
    EXPECT_EQ(engine::SettingsStore::instance().getInt("monkey_run_ticket", 0), 105);
    engine::SettingsStore::close();
}

// A run played from the monkey run's icon: play pays the stage and opens the run scene; the script
// jumps and glides on level 1's unbroken ground until the run reaches its finish, collects the
// run's bananas on the win layer and is back home, where the entry screen opens again.
TEST_F(Host, AMonkeyRunIsPlayedFromItsIconToTheFinishAndCollected) {
    saveAtLevel(2);
    const std::string path = writeScript(
        "wait 1\ntap ItemMonkeyRunIcon/button\nwait 1\ntap play_button\nwait 4\n"
        "touch 640 360\nwait 1\nhold 640 360 0.8\nwait 8\ntap win_collect_button\nwait 4\n");
    const HostRun played = run(game("--activity 1 --seconds 22 --script " + path));
    ASSERT_EQ(played.exitCode, 0) << errors();
    EXPECT_TRUE(detailsOf(played, "script").empty());
    EXPECT_EQ(detailsOf(played, "scene"),
              (std::vector<std::string>{"SceneHome", "SceneRun", "Scene", "SceneHome"}));
    ASSERT_TRUE(engine::SettingsStore::open((data_ / "settings.db").string()));
    auto& saved = engine::SettingsStore::instance();
    EXPECT_EQ(saved.getInt("monkey_run_ticket", -1), 0);  // 30 paid for stage 1
    EXPECT_EQ(saved.getInt("run_tap_count", 0), 1);       // the tap guide counted the jump
    const int bananas = saved.getInt("banana_count", 0);
    EXPECT_GT(bananas, 0);
    EXPECT_LE(bananas, 14);  // at most every banana of the level, paid once
    engine::SettingsStore::close();
}

// Dream dash started from the command line: the icon opens the map (the first time), the current
// board opens the dice board, three rolls spend the starting dice, the sale opens by itself and the
// sale, the board and the map are closed again.
TEST_F(Host, DreamDashIsPlayedFromItsIconUntilTheDiceRunOut) {
    const std::string save = (data_ / "settings.db").string();
    ASSERT_TRUE(engine::SettingsStore::open(save));
    engine::SettingsStore::instance().setInt("card_level", 2);
    engine::SettingsStore::close();
    const std::string board = "LayerDreamDash/root/main_panel/";
    std::string rolls;
    for (int i = 0; i < 3; ++i)
        rolls += "tap " + board + "roll_button\nwait 8\ntap " + board + "guide_next_button\nwait 1\n";
    const fs::path script = data_ / "script.txt";
    std::ofstream(script) << "wait 1\n"
                          << "tap root/bottom_group/ItemDreamDashIcon/root/button\n"
                          << "wait 3\n"
                          << "tap LayerDreamDashLevels/root/main_panel/btn_level_1/level_button\n"
                          << "wait 1.5\n"
                          << rolls << "tap LayerDreamDash/LayerDreamDashSale/root/main_panel/jackpot_close\n"
                          << "wait 1\n"
                          << "tap " << board << "top_bar/jackpot_close\n"
                          << "wait 1\n"
                          << "tap LayerDreamDashLevels/root/top_bar/jackpot_close\n"
                          << "wait 1\n";
    const HostRun played = run(game("--activity 6 --seconds 40 --script " + script.string()));
    ASSERT_EQ(played.exitCode, 0) << errors();
    std::vector<std::string> popups;
    int missedTaps = 0;
    for (const std::string& text : played.lines) {
        const Line line = parse(text);
        // The tutorial's tap area covers the board only after the first roll.
        if (line.kind == "script") {
            EXPECT_NE(line.details.find("guide_next_button"), std::string::npos) << line.details;
        }
        missedTaps += line.kind == "script";
        if (line.kind == "popup")
            popups.push_back(line.details);
    }
    EXPECT_EQ(missedTaps, 2);
    EXPECT_EQ(popups, (std::vector<std::string>{"LayerDreamDashLevels", "LayerDreamDash",
                                                "LayerDreamDashSale", "LayerDreamDashLevels"}));

    ASSERT_TRUE(engine::SettingsStore::open(save));
    auto& settings = engine::SettingsStore::instance();
    EXPECT_EQ(settings.getInt("dice_count", -1), 0);
    EXPECT_TRUE(settings.getBool("firstDashTool", false));
    EXPECT_TRUE(settings.getBool("showDreamDashLevelGuide", false));
    EXPECT_GT(settings.getInt("collect_money", 0), 200);
    engine::SettingsStore::close();
}

// The Asia journey started from the command line: its icon opens the map, the first visit's guide
// steps are tapped through at the guide button, and the run's two dice are rolled until the offer of
// more dice opens.
TEST_F(Host, TheAsiaJourneyIsRolledFromItsIconUntilItsDiceRunOut) {
    ASSERT_TRUE(engine::SettingsStore::open((data_ / "settings.db").string()));
    engine::SettingsStore::instance().setInt("card_level", 2);
    engine::SettingsStore::close();
    std::string commands = "wait 1\ntap ItemAsiaJourneyIcon/button\nwait 2\n";
    for (int guide = 0; guide < 3; ++guide)
        commands += "tap LayerAsiaJourney/guide_button\nwait 1\n";
    for (int roll = 0; roll < 2; ++roll)
        commands += "tap LayerAsiaJourney/roll_button\nwait 5\n";
    const HostRun played = run(game("--activity 13 --seconds 25 --script " + writeScript(commands)));
    ASSERT_EQ(played.exitCode, 0) << errors();
    std::vector<std::string> popups;
    for (const std::string& text : played.lines) {
        const Line line = parse(text);
        EXPECT_NE(line.kind, "script") << line.details;
        if (line.kind == "popup")
            popups.push_back(line.details);
    }
    // At minute 0 the extra-coins offer is the one on show; a walk may also end at a chest.
    EXPECT_NE(std::find(popups.begin(), popups.end(), "LayerAsiaJourneyExtraDice"), popups.end());
    // The journey's board is a framed popup of its own, reported by its class.
    EXPECT_NE(std::find(popups.begin(), popups.end(), "AsiaJourneyManager"), popups.end());
    for (const std::string& popup : popups)
        EXPECT_TRUE(popup.rfind("LayerAsiaJourney", 0) == 0 || popup == "AsiaJourneyManager") << popup;
    const std::vector<int> state = savedList("asiajourney_config");
    ASSERT_EQ(state.size(), 32u);
    EXPECT_EQ(state[1], 0);  // both dice of the run rolled
    EXPECT_GT(state[4], 0);  // the traveller has moved on
    EXPECT_EQ(state[3], 3);  // the tutorial's first steps done
}
}  // namespace

namespace {

// Each event started from the command line opens its screen from its home icon.
TEST_F(Host, EventsStartedAtLaunchOpenFromTheirIcons) {
    saveAtLevel(2);
    const struct {
        int activity;
        const char* icon;
        const char* screen;
    } events[] = {{0, "ItemTournamentIcon/button", "LayerTournament"},
                  {2, "ItemMagicPairIcon/button", "LayerMagicPairStart"},
                  {3, "ItemShellIcon/button", "LayerShellGame"},
                  {15, "ItemCarRaceIcon/button", "LayerCarRace"}};
    for (const auto& event : events) {
        const std::string path = writeScript(std::string("wait 1\ntap ") + event.icon + "\nwait 1\n");
        const HostRun played =
            run(game("--activity " + std::to_string(event.activity) + " --seconds 4 --script " + path));
        ASSERT_EQ(played.exitCode, 0) << errors();
        EXPECT_TRUE(contains(detailsOf(played, "popup"), event.screen)) << event.icon;
    }
}

}  // namespace

namespace {

// The monopoly board started from the command line: its icon opens the board, the run's three dice
// walk the token far enough to pay for the first building, whose reward is collected, and close goes
// home again.
TEST_F(Host, TheMonopolyBoardIsRolledFromItsIconAndBuildsItsFirstBuilding) {
    saveAtLevel(2);
    std::string commands = "wait 1\ntap ItemMonopolyIcon/button\nwait 1\n";
    for (int roll = 0; roll < 3; ++roll)
        commands += "tap layerMonopoly/roll_button\nwait 8\n";
    commands +=
        "tap layerMonopoly/build_marker/spot_button\nwait 6\ntap LayerMonopolyItems/claim_button\nwait 3\n"
        "tap layerMonopoly/close_group/close_button\nwait 2\n";
    const HostRun played = run(game("--activity 4 --seconds 45 --script " + writeScript(commands)));
    ASSERT_EQ(played.exitCode, 0) << errors();
    EXPECT_TRUE(detailsOf(played, "script").empty());
    EXPECT_EQ(detailsOf(played, "popup"),
              (std::vector<std::string>{"LayerMonopolyBoard", "LayerMonopolyItems"}));
    ASSERT_TRUE(engine::SettingsStore::open((data_ / "settings.db").string()));
    auto& settings = engine::SettingsStore::instance();
    EXPECT_EQ(settings.getInt("monopoly_finish_count", 0), 1);
    EXPECT_EQ(settings.getInt("monopoly_pending_building", 0), -1);  // collected
    EXPECT_GT(settings.getInt("monopoly_user_pos", 0), 0);
    engine::SettingsStore::close();
}

// The jigsaw board started from the command line: its icon opens the board, the run's two dice are
// rolled and each reward claimed, the shop opens by itself once they are spent, and both close.
TEST_F(Host, TheJigsawBoardIsRolledFromItsIconUntilTheShopOffersMoreDice) {
    saveAtLevel(2);
    std::string commands = "wait 1\ntap ItemJigsawIcon/button\nwait 1.5\n";
    for (int roll = 0; roll < 2; ++roll)
        commands += "tap LayerJigsawBoard/roll_button\nwait 3\ntap LayerJigsawReward/claim_button\nwait 2\n";
    commands += "tap LayerJigsawShop/close_button\nwait 1\ntap LayerJigsawBoard/close_button\nwait 1\n";
    const HostRun played = run(game("--activity 12 --seconds 20 --script " + writeScript(commands)));
    ASSERT_EQ(played.exitCode, 0) << errors();
    EXPECT_TRUE(detailsOf(played, "script").empty());
    EXPECT_EQ(detailsOf(played, "popup"), (std::vector<std::string>{"LayerJigsawBoard", "LayerJigsawReward",
                                                                    "LayerJigsawReward", "LayerJigsawShop"}));
    const std::vector<int> state = savedList("jigsaw_config");
    ASSERT_EQ(state.size(), 22u);
    EXPECT_EQ(state[1], 0);   // both dice rolled
    EXPECT_EQ(state[21], 0);  // and both rewards claimed
    EXPECT_EQ(state[20], 3);  // the icon's and the board's two guides shown
}

}  // namespace

// A player past level 22 finds the merge season's entry on the home scene, the home guide points at
// it, and the tap opens the merge screen, with its help on the first visit.
TEST_F(Host, APlayerOfLevel23OpensTheMergeScreenFromTheHomeEntry) {
    const std::string save = (data_ / "settings.db").string();
    ASSERT_TRUE(engine::SettingsStore::open(save));
    engine::SettingsStore::instance().setInt("card_level", 23);
    engine::SettingsStore::instance().setInt("level_quest", 1);
    engine::SettingsStore::close();
    const std::string script =
        writeScript("wait 2\ntap root/bottom_group/ItemMergeEntry/root/button\nwait 1\n");
    const HostRun played = run(game("--seconds 4 --script " + script));
    ASSERT_EQ(played.exitCode, 0) << errors();
    std::vector<std::string> popups;
    for (const std::string& text : played.lines) {
        const Line line = parse(text);
        EXPECT_NE(line.kind, "script") << line.details;
        if (line.kind == "popup")
            popups.push_back(line.details);
    }
    // The first visit opens the merge help over the screen.
    EXPECT_EQ(popups, (std::vector<std::string>{"LayerMergeMain", "LayerMergeHelp"}));
    ASSERT_TRUE(engine::SettingsStore::open(save));
    EXPECT_GT(engine::SettingsStore::instance().getDouble("merge_endtime", 0.0), 0.0);
    EXPECT_EQ(engine::SettingsStore::instance().getInt("merge_guide", 0), 2);
    engine::SettingsStore::close();
}

namespace {

// Both kinds of merge season through the host. The first (variant 0), started by --activity merge: an
// order is delivered and a piece of the first build built. Sixty-one days later a new season (variant
// 1) begins: the items won meanwhile reach the board, the build icon opens the island map, a piece and
// the upgrade on it are built, and the upgrade's plane is tapped.
TEST_F(Host, BothMergeSeasonsDeliverAnOrderAndBuildFromTheirScreens) {
    const HostRun started = run(game("--activity merge --seconds 0"));
    ASSERT_EQ(started.exitCode, 0) << errors();
    EXPECT_EQ(detailsOf(started, "activity"), std::vector<std::string>{"merge started, 5184000 s left"});
    ASSERT_TRUE(engine::SettingsStore::open((data_ / "settings.db").string()));
    auto& save = engine::SettingsStore::instance();
    EXPECT_EQ(save.getInt("card_level", 0), 23);
    const int now = static_cast<int>(save.getDouble("merge_endtime", 0.0)) - 5184000;
    // Past the guides, whose overlay would take the taps.
    for (const char* guide : {"merge_guide", "merge_order_guide", "merge_build_guide"})
        save.setInt(guide, 3);
    // The board holds an order's two items and a first build's piece; (1, 7) has been found, which
    // opens three orders, the first of them asking for those items.
    std::string plate;
    for (int cell = 0; cell < 63; ++cell)
        plate += cell == 0 ? "1*7*" : cell == 1 ? "2*2*" : cell == 2 ? "1*5*" : "0*0*";
    save.setString("merge_plate", plate);
    std::string found;
    for (int index = 0; index < 272; ++index)
        found += std::string(index ? "*" : "") + (index == 1 * 17 + 7 ? "1" : "0");
    save.setString("merge_item_unlock", found);
    save.setString("merge_order_datas", "11*4000*1*7*2*2*35*1*7*9*1*1*11*4000*3*7*5*2");
    save.setInt("merge_order_end", now + 10000);
    engine::SettingsStore::close();

    const std::string first = writeScript(
        "wait 2\ntap LayerMergeEntry/enter_button\nwait 2\ntap SceneMerge/order_icon/button\nwait 1\n"
        "tap LayerMergeOrder/pack_0/collect_button\nwait 2\ntap LayerMergeOrder/close_button\nwait 1\n"
        "tap SceneMerge/build_icon/button\nwait 1.5\ntap LayerMergeBuild/tip_bar/button\nwait 2.5\n");
    const HostRun season0 = run(game("--activity merge --seconds 14 --script " + first));
    ASSERT_EQ(season0.exitCode, 0) << errors();
    EXPECT_TRUE(detailsOf(season0, "script").empty());
    EXPECT_EQ(detailsOf(season0, "popup"), (std::vector<std::string>{"LayerMergeEntry", "LayerMergeMain",
                                                                     "LayerMergeOrders", "LayerMergeBuild"}));
    EXPECT_EQ(detailsOf(season0, "coins"), std::vector<std::string>{"5000 -> 9000"});
    const std::vector<int> built = savedList("merge_build_finished0");
    ASSERT_GE(built.size(), 13u);
    EXPECT_EQ(built[0], 1);
    ASSERT_TRUE(engine::SettingsStore::open((data_ / "settings.db").string()));
    // Items won elsewhere wait for the board; a new season keeps them.
    engine::SettingsStore::instance().setString("merge_add_items", "1*4*11*3*12*1");
    engine::SettingsStore::close();

    const std::string second = writeScript(
        "wait 2\ntap LayerMergeEntry/enter_button\nwait 4\ntap SceneMerge/build_icon/button\nwait 1.5\n"
        "tap LayerMergeBuildV2/spot_button\nwait 4\ntap LayerMergeBuildV2/spot_button\nwait 4\n"
        "tap LayerMergeBuildV2/ItemMergeBuildPlane/button\nwait 2\n");
    const HostRun season1 = run(game("--time \"2026-03-04 13:00:00\" --seconds 22 --script " + second));
    ASSERT_EQ(season1.exitCode, 0) << errors();
    EXPECT_TRUE(detailsOf(season1, "script").empty());
    EXPECT_EQ(detailsOf(season1, "popup"),
              (std::vector<std::string>{"LayerMergeEntry", "LayerMergeMain", "LayerMergeAddItem",
                                        "LayerMergeBuildV2"}));
    const std::vector<int> config = savedList("merge_config");
    ASSERT_GT(config.size(), 124u);
    EXPECT_EQ((config[124] + 1) % 2, 1);  // the second season's variant
    EXPECT_EQ(config[65], 100);           // the plane's first points
    EXPECT_EQ(config[119], 40);           // two pieces' boss drops
    ASSERT_TRUE(engine::SettingsStore::open((data_ / "settings.db").string()));
    // The third piece of the first island and its upgrade, the first upgrade after eleven pieces.
    EXPECT_EQ(engine::SettingsStore::instance().getString("merge_build_finishedv2", "").substr(0, 32),
              "0*0*1*0*0*0*0*0*0*0*0*0*0*0*0*1#");
    EXPECT_EQ(engine::SettingsStore::instance().getString("merge_add_items", "x"), "");
    engine::SettingsStore::close();
}

// A player of level 23, past the merge game's first guide, enters the season from its intro, opens
// the store from the merge screen's store button and buys the first pack: the purchase road pays its
// kind-1 chest and 20,000 coins into the save, and its popup shows.
TEST_F(Host, TheMergeStoreSellsAPackFromTheMergeScreen) {
    saveAtLevel(23);
    ASSERT_TRUE(engine::SettingsStore::open((data_ / "settings.db").string()));
    engine::SettingsStore::instance().setInt("merge_guide", 2);
    engine::SettingsStore::close();
    const std::string path = writeScript(
        "wait 2\ntap LayerMergeEntry/enter_button\nwait 2\ntap SceneMerge/sale_button\nwait 1.5\n"
        "tap LayerMergeStore/first_pack/buy_button\nwait 1\nbought 23\nwait 2\n");
    const HostRun played = run(game("--seconds 9 --script " + path));
    ASSERT_EQ(played.exitCode, 0) << errors();
    EXPECT_TRUE(detailsOf(played, "script").empty());
    EXPECT_EQ(detailsOf(played, "popup"),
              (std::vector<std::string>{"LayerMergeEntry", "LayerMergeMain", "LayerMergeStoreDiscount",
                                        "LayerMergeComplete"}));
    EXPECT_EQ(detailsOf(played, "message"), std::vector<std::string>{"73 buy product 23"});
    EXPECT_EQ(detailsOf(played, "coins"), std::vector<std::string>{"5000 -> 25000"});
    ASSERT_TRUE(engine::SettingsStore::open((data_ / "settings.db").string()));
    auto& settings = engine::SettingsStore::instance();
    EXPECT_EQ(settings.getInt("merge_chest_count1", 0), 1);
    EXPECT_EQ(settings.getInt("gold_count", 0), 25000);
    engine::SettingsStore::close();
}

// The random player: the same seed on the same save plays the same game, line for line, and a run
// that ends says what it reached and bought.
TEST_F(Host, AMonkeyRunReplaysForItsSeedAndSaysWhatItReached) {
    const std::string arguments =
        game("--fresh --level 30 --activity 19 --activity 7 --monkey 7 --seconds 60");
    const HostRun first = run(arguments);
    ASSERT_EQ(first.exitCode, 0) << errors();
    const HostRun again = run(arguments);
    ASSERT_EQ(again.exitCode, 0) << errors();
    EXPECT_EQ(again.lines, first.lines);
    const std::vector<std::string> monkey = detailsOf(first, "monkey");
    ASSERT_EQ(monkey.size(), 2u);
    EXPECT_EQ(monkey[0].rfind("reached ", 0), 0u) << monkey[0];
    EXPECT_NE(monkey[0].find("SceneHome"), std::string::npos) << monkey[0];
    EXPECT_EQ(monkey[1].rfind("steps ", 0), 0u) << monkey[1];
    EXPECT_NE(monkey[1].find(" purchases requested "), std::string::npos) << monkey[1];
}

// A kill within the stretch leaves the save as a real one would; the next launch on it finds the
// save whole and the purchase books balanced, and plays on.
TEST_F(Host, AMonkeyKilledWithinItsStretchRelaunchesOnAWholeSave) {
    const HostRun killed =
        run(game("--fresh --level 30 --activity 19 --monkey 3 --monkey-kill-every 20 --seconds 100"));
    EXPECT_EQ(killed.exitCode, 128 + SIGKILL) << "the shell's word for a child ended by SIGKILL";
    ASSERT_FALSE(killed.lines.empty());
    EXPECT_NE(killed.lines.back().find(" monkey kill at step "), std::string::npos) << killed.lines.back();
    EXPECT_LT(std::stod(killed.lines.back()), 20);
    EXPECT_EQ(errors().find("ERROR"), std::string::npos) << errors();

    const HostRun relaunched = run(game("--monkey 4 --seconds 20"));
    ASSERT_EQ(relaunched.exitCode, 0) << errors();
    EXPECT_TRUE(detailsOf(relaunched, "scene").size() >= 1);
    for (const std::string& line : detailsOf(relaunched, "monkey"))
        EXPECT_EQ(line.find("break"), std::string::npos) << line;
}

// Past the last shipped level the autoplay the monkey lends the finger to stops; the monkey takes
// the finger back and plays to the end of its run, its books whole.
TEST_F(Host, AMonkeyPlaysOnWhenTheAutoplayItLendsTheFingerToStops) {
    const HostRun played = run(game("--fresh --level 41 --monkey 2 --seconds 90"));
    ASSERT_EQ(played.exitCode, 0) << errors();
    EXPECT_TRUE(contains(detailsOf(played, "autoplay"), "takes the finger"));
    EXPECT_FALSE(detailsOf(played, "summary").empty());
    EXPECT_EQ(std::lround(std::stod(played.lines.back())), 90) << played.lines.back();
    for (const std::string& line : detailsOf(played, "monkey"))
        EXPECT_EQ(line.find("break"), std::string::npos) << line;
}

// A unit the Java side reported before a kill is taken on the next launch: its goods, as the coin
// store's table gives them, are booked against the product in the step that took it.
TEST_F(Host, AMonkeyBooksTheGoodsOfAPurchaseDeliveredAfterAKill) {
    saveAtLevel(30);
    ASSERT_TRUE(engine::SettingsStore::open((data_ / "settings.db").string()));
    engine::SettingsStore::instance().setInt("item_bought2", 1);
    engine::SettingsStore::close();
    std::ofstream(data_ / "monkey-books.txt") << "requested 2\nreported 2\n";
    const HostRun relaunched = run(game("--monkey 5 --seconds 20"));
    ASSERT_EQ(relaunched.exitCode, 0) << errors();
    std::ifstream books(data_ / "monkey-books.txt");
    std::vector<std::string> lines;
    for (std::string line; std::getline(books, line);)
        lines.push_back(line);
    EXPECT_TRUE(contains(lines, "taken 2"));
    EXPECT_TRUE(contains(lines, "goods 2 coins+50000"));
    EXPECT_TRUE(contains(detailsOf(relaunched, "coins"), "5000 -> 55000"));
    // The next launch reads the books, goods lines and all, as balanced.
    const HostRun next = run(game("--monkey 6 --seconds 5"));
    EXPECT_EQ(next.exitCode, 0) << errors();
    for (const std::string& line : detailsOf(next, "monkey"))
        EXPECT_EQ(line.find("break"), std::string::npos) << line;
}

// Each rule that must always hold stops the run at its first break, naming the seed, the step and
// what broke, with exit status 3.
TEST_F(Host, AMonkeyStopsAtTheFirstBreakWithItsSeedStepAndWhat) {
    struct Case {
        const char* label;
        std::function<void(const fs::path& data)> spoil;
        std::string broke;
    };
    const fs::path save = data_ / "settings.db";
    auto setInt = [save](const char* key, int value) {
        ASSERT_TRUE(engine::SettingsStore::open(save.string()));
        engine::SettingsStore::instance().setInt(key, value);
        engine::SettingsStore::close();
    };
    const std::vector<Case> cases = {
        {"a negative count", [&](const fs::path&) { setInt("gold_count", -5); }, "step 0: coins -5"},
        {"a purchase reported and neither waiting nor granted",
         [](const fs::path& data) {
             std::ofstream(data / "monkey-books.txt") << "requested 5\nreported 5\n";
         },
         "step 0: purchase books of product 5: requested 1, reported 1, granted 0, waiting 0"},
        {"more reported than asked for", [&](const fs::path&) { setInt("item_bought9", 1); },
         "step 0: purchase books of product 9: requested 0, reported 0, granted 0, waiting 1"},
        {"a save that does not reopen",
         [](const fs::path& data) {
             std::ofstream(data / "settings.db", std::ios::binary | std::ios::trunc)
                 << std::string(4096, 'x');
         },
         "step 0: the save did not reopen as it was left"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(data_))
            fs::remove_all(entry.path(), ec);
        saveAtLevel(30);
        c.spoil(data_);
        const HostRun broken = run(game("--monkey 11 --seconds 30"));
        EXPECT_EQ(broken.exitCode, 3) << errors();
        EXPECT_TRUE(contains(detailsOf(broken, "monkey"), "break seed 11 " + c.broke));
    }
}

}  // namespace
