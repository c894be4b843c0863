/*
 * Feeds pairs of body tags and a contact normal to decideRunContact and checks two results:
 * whether the bodies collide, and which calls the rule made on its actor. The actor here is a
 * recorder that turns calls into words and answers the rule's two kinds of question, diving and
 * kill, from plain flags. A table row holds the input, the flags and the expected answer with its
 * word list. The end of a contact is a separate function without an actor, checked on its own.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "arcade/run/RunContactRule.h"
#include "support/GameTest.h"

namespace {

using Call = RunContactActor::ObjectCall;

// Writes down every call as a word, in order.
class RecordingActor : public RunContactActor {
  public:
    bool diving = false;
    // Whether a hit gets through: no shield and no revive being set up.
    bool hitsKill = true;
    // Filled in call order and compared as a whole, so a missing, extra or swapped call fails a
    // row.
    std::vector<std::string> calls;

    void sound(const char* name) override { calls.push_back(std::string("sound ") + name); }
    // The names are looked up by the enum's number, so their order has to follow ObjectCall; a
    // value added in the middle there needs its word at the same place here. The body number tells
    // which of the two tags is meant: a banana given first and drawn by the magnet field reads
    // "draw 0", while a box hit by the monkey reads "box 1".
    void object(ObjectCall call, int body) override {
        static const char* const kNames[] = {"mushroom", "bunch",  "plank", "cask",  "box",  "shield",
                                             "bird",     "magnet", "pick",  "draw",  "look", "ground",
                                             "turn",     "stomp",  "swing", "turtle"};
        calls.push_back(std::string(kNames[static_cast<int>(call)]) + " " + std::to_string(body));
    }
    void die(const char* sound) override { calls.push_back(std::string("die ") + sound); }
    void recordRevivePoint(int dx) override { calls.push_back("point " + std::to_string(dx)); }
    void platformGuides() override { calls.push_back("guides"); }
    void slowDown() override { calls.push_back("slow"); }
    bool monkeyDiving() const override { return diving; }
    void monkeyFalling() override { calls.push_back("falling"); }
    void land(int surface) override { calls.push_back("land " + std::to_string(surface)); }
    void bounce() override { calls.push_back("bounce"); }
    void springUp() override { calls.push_back("spring"); }
    void setCaught() override { calls.push_back("caught"); }
    void startBirdRide() override { calls.push_back("ride"); }
    void addShield() override { calls.push_back("add shield"); }
    void addMagnet() override { calls.push_back("add magnet"); }
    bool killByEnemy() override { return kill("enemy"); }
    bool killByObstacle() override { return kill("obstacle"); }
    bool killAndFall() override { return kill("fall"); }
    void splash() override { calls.push_back("splash"); }
    void standOnTurtle() override { calls.push_back("stand"); }

  private:
    // Writes the attempt down before answering, so a hit that is held off still leaves its word.
    // The answer steers the rule: a walker's side gives "kill enemy" and then a "die" call when
    // this returns true, but "kill enemy" alone when it returns false.
    bool kill(const char* how) {
        calls.push_back(std::string("kill ") + how);
        return hitsKill;
    }
};

// The rule takes plain ints, which also lets a row pass a number such as 40 that it does not know.
constexpr int tag(RunTag t) {
    return static_cast<int>(t);
}
constexpr int kMonkey = tag(RunTag::Monkey);

// The rows fill this by position, so the order of the fields matters, above all for the three
// bools in a row: diving, hitsKill, collide. The normal depends on the order of the tags. With the
// monkey first, a negative y means it comes from above; a walker or stone standing on a floor has
// the floor first and a positive y.
struct Case {
    const char* what;
    int first, second;
    engine::Vec2 normal;
    bool diving, hitsKill;
    bool collide;
    std::vector<std::string> calls;
};

using RunSceneContactTest = GameTest;

TEST_F(RunSceneContactTest, EachContactGivesItsAnswerAndItsCallsInOrder) {
    // Several rows differ from a neighbour in one input, to pin what that input decides. A floor
    // met at (0.87, -0.5) still collides but gives no "land", while (0, -1) does. A platform met
    // from above while diving does not collide and gives "falling". The stump kills at x = 1 and
    // does nothing at x = -1. Water has hitsKill false and yet calls "die" with no "kill" before
    // it, so a shield is not even asked.
    const std::vector<Case> cases = {
        {"box from above lands", kMonkey, tag(RunTag::Box), {0, -0.95f}, false, true, true, {"land 6"}},
        {"box side breaks",
         kMonkey,
         tag(RunTag::Box),
         {1, 0},
         false,
         true,
         false,
         {"sound everyonebl_jit_information", "box 1"}},
        {"box from below", kMonkey, tag(RunTag::Box), {0, 0.95f}, false, true, false, {}},
        {"floor side keeps the state", kMonkey, tag(RunTag::Floor), {0.87f, -0.5f}, false, true, true, {}},
        {"floor top lands", kMonkey, tag(RunTag::Floor), {0, -1}, false, true, true, {"land 8"}},
        {"dive through a platform", kMonkey, tag(RunTag::Platform), {0, -1}, true, true, false, {"falling"}},
        {"landing on a platform",
         kMonkey,
         tag(RunTag::Platform),
         {0, -1},
         false,
         true,
         true,
         {"land 8", "guides"}},
        {"platform from below", kMonkey, tag(RunTag::Platform), {0, 1}, false, true, false, {}},
        {"stomp",
         kMonkey,
         tag(RunTag::Woman),
         {0, -0.9995f},
         false,
         true,
         true,
         {"spring", "stomp 1", "sound everyonebl_mod_stored"}},
        {"walker side kills",
         kMonkey,
         tag(RunTag::Snake),
         {1, 0},
         false,
         true,
         false,
         {"kill enemy", "die everyonebl_nei_directive"}},
        {"walker side shielded", kMonkey, tag(RunTag::Dino), {1, 0}, false, false, false, {"kill enemy"}},
        {"walker meets a box", tag(RunTag::Box), tag(RunTag::Woman), {1, 0}, false, true, false, {"turn 1"}},
        {"walker stands on a floor", tag(RunTag::Floor), tag(RunTag::Snake), {0, 1}, false, true, true, {}},
        {"walker beside a floor", tag(RunTag::Floor), tag(RunTag::Snake), {1, 0}, false, true, false, {}},
        {"water through a shield",
         kMonkey,
         tag(RunTag::Water),
         {0, -1},
         false,
         false,
         false,
         {"die everyonebl_dra_throw", "splash"}},
        {"mushroom from above",
         kMonkey,
         tag(RunTag::Mushroom),
         {0, -0.85f},
         false,
         true,
         true,
         {"sound everyonebl_cof_yourself", "point 0", "bounce", "mushroom 1"}},
        {"mushroom from the side", kMonkey, tag(RunTag::Mushroom), {1, 0}, false, true, false, {}},
        {"banana", kMonkey, tag(RunTag::Banana), {1, 0}, false, true, false, {"pick 1"}},
        {"magnet field draws a banana",
         tag(RunTag::Banana),
         tag(RunTag::MagnetField),
         {1, 0},
         false,
         true,
         false,
         {"draw 0"}},
        {"magnet pickup",
         kMonkey,
         tag(RunTag::Magnet),
         {1, 0},
         false,
         true,
         false,
         {"sound everyonebl_fle_village", "magnet 1", "add magnet"}},
        {"stone wakes",
         tag(RunTag::Trigger),
         tag(RunTag::RollingStone),
         {1, 0},
         false,
         true,
         false,
         {"look 1", "sound everyonebl_nyl_seal"}},
        {"stone lands",
         tag(RunTag::Floor),
         tag(RunTag::RollingStone),
         {0, 1},
         false,
         true,
         true,
         {"ground 1"}},
        {"fish",
         kMonkey,
         tag(RunTag::Fish),
         {1, 0},
         false,
         true,
         false,
         {"kill fall", "die everyonebl_nei_directive"}},
        {"stump run into",
         kMonkey,
         tag(RunTag::Stump),
         {1, 0},
         false,
         true,
         false,
         {"kill obstacle", "die everyonebl_cor_french"}},
        {"stump from behind", kMonkey, tag(RunTag::Stump), {-1, 0}, false, true, false, {}},
        {"static stone top", kMonkey, tag(RunTag::StaticStone), {0, -1}, false, true, true, {}},
        {"pendulum",
         kMonkey,
         tag(RunTag::Pendulum),
         {1, 0},
         false,
         true,
         false,
         {"caught", "swing 1", "sound everyonebl_cas_bake"}},
        {"slippy",
         kMonkey,
         tag(RunTag::Slippy),
         {0, -1},
         false,
         true,
         false,
         {"sound everyonebl_cos_generic", "slow"}},
        {"turtle top", kMonkey, tag(RunTag::Turtle), {0, -1}, false, true, true, {"stand", "turtle 1"}},
        {"turtle side", kMonkey, tag(RunTag::Turtle), {1, 0}, false, true, false, {}},
        {"turtle on a floor",
         tag(RunTag::Floor),
         tag(RunTag::Turtle),
         {0, 1},
         false,
         true,
         true,
         {"ground 1"}},
        {"bunch", kMonkey, tag(RunTag::BananaBunch), {1, 0}, false, true, false, {"bunch 1"}},
        {"plank top", kMonkey, tag(RunTag::LastPlank), {0, -0.9f}, false, true, true, {"plank 1", "land 6"}},
        {"unknown tag", kMonkey, 40, {0, -1}, false, true, false, {}},
    };
    for (const Case& c : cases) {
        // A new recorder for each row keeps the calls of one contact out of the next comparison.
        RecordingActor actor;
        actor.diving = c.diving;
        actor.hitsKill = c.hitsKill;
        // EXPECT lets the loop go on after a failure, so one run lists the broken rows by their
        // description.
        EXPECT_EQ(decideRunContact(c.first, c.second, c.normal, actor), c.collide) << c.what;
        EXPECT_EQ(actor.calls, c.calls) << c.what;
    }
}

// Counterpart of the "slow" call that the slippy row expects when the contact starts. Both tags
// count: the monkey leaving a floor, or a walker leaving slippy ground, must not give the monkey
// its speed back.
TEST_F(RunSceneContactTest, OnlyTheMonkeyLeavingASlippyGroundEndsTheSlowDown) {
    EXPECT_TRUE(endsSlowDown(kMonkey, tag(RunTag::Slippy)));
    EXPECT_FALSE(endsSlowDown(kMonkey, tag(RunTag::Floor)));
    EXPECT_FALSE(endsSlowDown(tag(RunTag::Woman), tag(RunTag::Slippy)));
}

}  // namespace
