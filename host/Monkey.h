#pragma once

#include <array>
#include <cstdint>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Finger.h"
#include "HostJava.h"
#include "HostOptions.h"
#include "Report.h"
#include "app/PurchaseRegistry.h"

namespace engine {
class Node;
}
class Autoplay;

// The host's --monkey SEED: a random player, deterministic for its seed. Each step it picks among
// the widgets a touch reaches now (those not picked lately first), now and then drags between two,
// holds one, touches a raw point or presses a key, then waits a short random time. It answers the
// game's messages as the Java side may (a video watched or not, a product bought at once, a frame or
// seconds later, or never), says videos are ready or not, and sends the app to the background and
// back. Now and then it lends the finger to the host's autoplay until a level has ended, so that
// levels are won and lost and events move on. Widgets that opened nothing yet on this save weigh
// most, across kills. With --monkey-kill-every S it ends the process as SIGKILL would, at a random frame of
// the first S seconds. After every step it checks what must always hold; the first break ends the run.
class Monkey {
  public:
    // Exit status of a run that found a break.
    static constexpr int kBrokeStatus = 3;
    // The purchase books beside the save.
    static constexpr const char* kBooksFile = "monkey-books.txt";
    // The widgets picked on this save and those whose tap opened something, across kills.
    static constexpr const char* kTriedFile = "monkey-tried.txt";

    Monkey(const HostOptions& options, Report& report, HostJava& java, Finger& finger);
    Monkey(const Monkey&) = delete;
    Monkey& operator=(const Monkey&) = delete;

    // What must hold as the launch finds the save; `reopened` tells whether the store opened the file
    // it was given as it was. False on a break.
    bool checkLaunch(bool reopened);
    // Plays on after each frame; false once something broke.
    bool afterFrame(float dt, double time);
    // The host's level player the monkey hands the finger to for a stretch of play.
    void playLevelsWith(Autoplay& autoplay) { autoplay_ = &autoplay; }
    bool broken() const { return broken_; }
    // The end of a run that was not killed: the scenes and popups reached and the purchase books.
    void reportEnd();

  private:
    // A product's purchase books: buy messages, purchases the Java side reported, and units the
    // game took off its saved counter to grant them. Kept in a file beside the save, across kills.
    struct Books {
        std::array<long, kLastProduct + 1> requested{};
        std::array<long, kLastProduct + 1> reported{};
        std::array<long, kLastProduct + 1> taken{};
    };
    // What the player holds that a product may grant: coins, then every item and event currency.
    using Holdings = std::vector<long>;
    struct Reply {
        double at;
        int product;  // 0: a video watched
    };

    void step();
    // Starts or ends a stretch in which the autoplay has the finger.
    void lendFinger(bool lend);
    bool fingerLent() const;
    void tapWidget(const std::vector<engine::Node*>& widgets);
    void dragBetween(const std::vector<engine::Node*>& widgets, bool hold);
    void touchPoint();
    void javaNews();
    void onMessage(int message);
    void answerReplies();
    // Counts what the game took off the saved bought counters since the last look, and books the
    // goods that arrived with them; a break when a product's goods did not arrive whole.
    void updateBooks();
    // The goods the product's units grant, as the game's tables give them; none when the table is
    // the seller's own.
    static std::optional<Holdings> tableGoods(int product, int units);
    void bookGoods(const std::vector<std::pair<int, int>>& taken, const Holdings& now);
    static Holdings holdings();
    static std::string describeGoods(const Holdings& goods);
    void book(const char* kind, int product, std::array<long, kLastProduct + 1>& counts);
    void loadBooks();
    void loadTried();

    bool check();
    bool fail(const std::string& what);
    std::string negativeCount() const;
    std::string negativeTime() const;
    std::string unbalancedBooks() const;
    std::string saveIntegrity() const;

    double uniform(double low, double high);
    bool chance(double p);

    const HostOptions& options_;
    Report& report_;
    HostJava& java_;
    Finger& finger_;
    std::mt19937_64 random_;
    std::string savePath_;
    std::ofstream booksFile_;
    std::ofstream triedFile_;
    // On this save: the widgets whose tap opened a scene or popup, and how often the others were
    // picked (up to the count that makes them tried).
    std::set<std::string> opened_;
    std::map<std::string, int> picks_;
    std::string lastTapped_;
    std::set<std::string> covered_;  // widgets a tap missed since the screen last changed
    Autoplay* autoplay_ = nullptr;
    double lentUntil_ = -1;  // while the autoplay has the finger: when it gives it back at the latest
    int finishedAtLending_ = 0;
    double lastAutoplayMove_ = 0;
    Books books_;
    std::array<int, kLastProduct + 1> counters_{};
    Holdings held_;  // at the last look
    std::vector<Reply> replies_;
    bool videoAsked_ = false;
    double time_ = 0;
    double nextStep_ = 0;
    double foregroundAt_ = -1;
    double killAt_ = -1;
    double lastProgress_ = 0;
    double nextIntegrityCheck_ = 0;
    long steps_ = 0;
    std::map<std::string, long> lastPicked_;  // widget by description: the step it was last picked
    std::map<std::string, int> reached_;      // scenes and popups by class
    bool broken_ = false;
};
