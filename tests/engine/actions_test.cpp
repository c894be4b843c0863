/*
 * Runs engine actions on nodes of a live scene and checks where the nodes end up. The fixture
 * starts the scene, a test attaches actions to nodes it adds there, and time then moves only when
 * the test drives the director, in small steps or in one long one. Many tests reduce a node to a
 * State snapshot and compare whole snapshots, so an unwanted change to another property fails too.
 * The ease test leaves the director out and calls startWithTarget and then update by hand, with a
 * Recorder as the inner action. Call-backs are counted through a plain int that must outlive the
 * action.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <vector>

#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "support/GameTest.h"

using namespace engine;

namespace {

// What the actions change on a node, compared as a whole.
struct State {
    Vec2 position;
    float scaleX, scaleY, rotation, skewX, skewY;
    int opacity;
    Color3B color;
    bool visible;
    // The defaulted comparison is exact for the floats as well. Tests that allow rounding go
    // through expectNear instead.
    bool operator==(const State&) const = default;
};

// GoogleTest finds this operator by the argument's type and uses it to print both states when a
// comparison fails. It has to stay in the namespace of State to be found.
std::ostream& operator<<(std::ostream& os, const State& s) {
    return os << "pos(" << s.position.x << ", " << s.position.y << ") scale(" << s.scaleX << ", " << s.scaleY
              << ") rot " << s.rotation << " skew(" << s.skewX << ", " << s.skewY << ") opacity " << s.opacity
              << " color(" << int(s.color.r) << ", " << int(s.color.g) << ", " << int(s.color.b) << ") "
              << (s.visible ? "visible" : "hidden");
}

State stateOf(const Node& n) {
    // The values fill State by position, so they must follow the order of its fields. Two floats
    // swapped here would still compile.
    return {n.getPosition(), n.getScaleX(),  n.getScaleY(), n.getRotation(), n.getSkewX(),
            n.getSkewY(),    n.getOpacity(), n.getColor(),  n.isVisible()};
}

// Allows for rounding in the float properties only. Opacity, colour and visibility must match
// exactly.
void expectNear(const State& a, const State& b) {
    constexpr float eps = 1e-3f;
    EXPECT_NEAR(a.position.x, b.position.x, eps);
    EXPECT_NEAR(a.position.y, b.position.y, eps);
    EXPECT_NEAR(a.scaleX, b.scaleX, eps);
    EXPECT_NEAR(a.scaleY, b.scaleY, eps);
    EXPECT_NEAR(a.rotation, b.rotation, eps);
    EXPECT_NEAR(a.skewX, b.skewX, eps);
    EXPECT_NEAR(a.skewY, b.skewY, eps);
    EXPECT_EQ(a.opacity, b.opacity);
    EXPECT_EQ(a.color, b.color);
    EXPECT_EQ(a.visible, b.visible);
}

// The last fraction of time an ease handed to its inner action.
class Recorder : public ActionInterval {
  public:
    static Recorder* create() { return createRef<Recorder>(1.0f); }
    void update(float t) override { last = t; }
    // clone() and reverse() return a fresh Recorder that shares nothing with this one, so the
    // fraction seen by a reversed ease must be read from that ease's own inner action.
    Recorder* clone() const override { return create(); }
    Recorder* reverse() const override { return create(); }
    // The starting value lies far outside what the tested eases produce, so a Recorder that was
    // never updated cannot pass for one that received 0.
    float last = -100;
};

// A node that shows a percentage, as the loading bar does.
class Bar : public Node, public ProgressTarget {
  public:
    static Bar* create() { return createRef<Bar>(); }
    float getPercent() const override { return percent; }
    void setPercent(float p) override { percent = p; }
    // The start of 20 enters the expected values: halfway to 80 is 50.
    float percent = 20;
};

class ActionsTest : public GameTest {
  protected:
    // Steps of 1/64 s add up exactly, so a run in small steps and one in a single step
    // reach the same elapsed time.
    static constexpr float kSmall = 1.0f / 64;

    void SetUp() override {
        GameTest::SetUp();
        scene = Scene::create();
        Director::instance().runWithScene(scene);
    }

    // The scene holds the node, so the plain pointer is good only until the node is removed,
    // unless the test keeps a RefPtr of its own.
    Node* addNode() {
        Node* n = Node::create();
        scene->addChild(n);
        return n;
    }

    // A node in a known start state, distinct in every property.
    Node* addPreparedNode() {
        // Expected results elsewhere are worked out from these numbers. A move by (5, -5) ends on
        // (15, 15), and a rotation by -720 from 350 ends on -370, so changing a value here means
        // changing those tables.
        Node* n = addNode();
        n->setPosition(10, 20);
        n->setScale(2);
        n->setRotation(350);
        n->setSkewX(5);
        n->setSkewY(5);
        n->setOpacity(200);
        n->setColor({100, 100, 100});
        return n;
    }

    static void run(float seconds, float dt) {
        // The step count is rounded, not cut off: 61/60 s in steps of 1/60 s must give 61 steps
        // even if the float quotient falls just under 61.
        for (int i = 0, n = static_cast<int>(std::lround(seconds / dt)); i < n; ++i)
            Director::instance().mainLoop(dt);
    }

    // Runs the action on a fresh prepared node for `seconds` in steps of `dt`; the node is
    // removed afterwards so its actions do not run on.
    State runFor(TimedAction* action, float seconds, float dt) {
        Node* n = addPreparedNode();
        n->runAction(action);
        run(seconds, dt);
        // The snapshot is taken before the removal, which may destroy the node.
        State s = stateOf(*n);
        n->removeFromParent();
        return s;
    }

    Scene* scene = nullptr;
};

// The lambda keeps the pointer, not the count, so the int must live as long as the action can
// still run.
FiniteTimeAction* counter(int* calls) {
    return CallFunc::create([calls] { ++*calls; });
}

TEST_F(ActionsTest, OneLongStepLandsWhereManyShortStepsLand) {
    struct Checkpoint {
        float seconds;
        int calls;
    };
    struct Case {
        const char* name;
        std::function<TimedAction*(int*)> make;
        std::vector<Checkpoint> checkpoints;
    };
    const std::vector<Case> cases = {
        {"sequence of tweens and call-backs",
         [](int* c) {
             // The call-backs fall at 0.5, 0.75, 1.25 and 1.5 s, and each checkpoint lies between
             // two of them or after the last. In one long step, all the parts passed over must
             // still be finished in order.
             return Sequence::create({MoveBy::create(0.5f, {100, 0}), counter(c), ScaleTo::create(0.25f, 3),
                                      counter(c), FadeTo::create(0.5f, 0), counter(c), DelayTime::create(0),
                                      MoveTo::create(0.25f, {0, 50}), counter(c)});
         },
         {{0.625f, 1}, {1.125f, 2}, {1.375f, 3}, {2, 4}}},
        {"nested composites and zero durations",
         [](int* c) {
             // The first part calls at 0 and 0.5 s. At 1 s the zero-length repeat adds three calls
             // and the next sequence one, all at the same moment, so the count goes from 2 to 6.
             return Sequence::create(
                 {Spawn::create({MoveBy::create(1, {50, 50}),
                                 Sequence::create({counter(c), ScaleBy::create(0.5f, 2), counter(c)})}),
                  Repeat::create(Sequence::create({counter(c), DelayTime::create(0)}), 3),
                  Sequence::create({Sequence::create({counter(c)}), JumpBy::create(0.5f, {10, 0}, 20, 2)}),
                  EaseSineInOut::create(RotateBy::create(0.5f, 90))});
         },
         {{0.25f, 1}, {0.75f, 2}, {1.25f, 6}, {1.75f, 6}, {3, 6}}},
        {"repeat",
         [](int* c) {
             // A round lasts 0.5 s with its call in the middle, so the calls fall at 0.25, 0.75,
             // 1.25 and 1.75 s and stay at 4 once the repeat has ended.
             return Repeat::create(
                 Sequence::create({MoveBy::create(0.25f, {10, 0}), counter(c), RotateBy::create(0.25f, 90)}),
                 4);
         },
         {{0.625f, 1}, {1.375f, 3}, {1.875f, 4}, {2.5f, 4}}},
        {"repeat forever",
         [](int* c) {
             return RepeatForever::create(Sequence::create({MoveBy::create(1, {100, 0}), counter(c)}));
         },
         {{0.5f, 0}, {3.5f, 3}}},
        {"eased sequence that overshoots",
         [](int* c) {
             // The eased fraction drops below 0 early on and rises above 1 later. The call in the
             // middle must not run during the dip and must run once in spite of the overshoot.
             return EaseBackInOut::create(Sequence::create(
                 {MoveBy::create(0.5f, {100, 0}), counter(c), MoveBy::create(0.5f, {0, 100})}));
         },
         {{0.125f, 0}, {0.75f, 1}, {1.5f, 1}}},
        {"call-back at the end of an ease that swings past it",
         [](int* c) {
             // The eased fraction reaches 1 early and then swings around it, crossing the
             // call-back's moment several times. The call must still come only once.
             return EaseElasticOut::create(Sequence::create({MoveBy::create(1, {100, 0}), counter(c)}), 0.3f);
         },
         {{0.0625f, 0}, {0.5f, 1}, {1.5f, 1}}},
        {"instants only",
         [](int* c) {
             // Nothing here takes time: 1 + 1 + 1 + 2 = 5 calls are due at once, and dividing by
             // the total duration of 0 must not lose any of them.
             return Sequence::create(
                 {counter(c), counter(c), Sequence::create({counter(c)}), Repeat::create(counter(c), 2)});
         },
         {{0.5f, 5}}},
    };
    for (const Case& test : cases) {
        for (const Checkpoint& at : test.checkpoints) {
            SCOPED_TRACE(std::string(test.name) + " at " + std::to_string(at.seconds));
            int smallCalls = 0, bigCalls = 0;
            const State small = runFor(test.make(&smallCalls), at.seconds, kSmall);
            // The whole time is passed as a single step. The checkpoints are multiples of 1/64 s,
            // so both runs reach the same elapsed time and can be compared exactly.
            const State big = runFor(test.make(&bigCalls), at.seconds, at.seconds);
            EXPECT_EQ(small, big);
            EXPECT_EQ(smallCalls, at.calls);
            EXPECT_EQ(bigCalls, at.calls);
        }
    }
}

TEST_F(ActionsTest, RepeatForeverCatchesUpOnALongStep) {
    Node* n = addNode();
    int calls = 0;
    n->runAction(RepeatForever::create(Sequence::create({MoveBy::create(1, {100, 0}), counter(&calls)})));
    Director::instance().mainLoop(3.5f);
    EXPECT_EQ(calls, 3);
    // Three full rounds move 300 and the half round left over moves 50 more, so the excess of a
    // long step carries into the next round.
    EXPECT_FLOAT_EQ(n->getPositionX(), 350);
    EXPECT_EQ(n->getNumberOfRunningActions(), 1u);
}

TEST_F(ActionsTest, CallBackThatEndsItsTargetStopsTheRestSafely) {
    struct Ending {
        const char* name;
        std::function<FiniteTimeAction*()> make;
        // Tells whether the ending takes the node out of the scene or only stops its actions,
        // which decides what can be checked afterwards.
        bool destroys;
    };
    const std::vector<Ending> endings = {
        {"removes the target", [] { return CallFuncN::create([](Node* n) { n->removeFromParent(); }); },
         true},
        {"remove self", [] { return RemoveSelf::create(); }, true},
        {"stops the target's actions", [] { return CallFuncN::create([](Node* n) { n->stopAllActions(); }); },
         false},
    };
    struct Holder {
        const char* name;
        // Each shape places `after` behind `end`, so a count above 0 means that the action went on
        // after its target was gone or stopped.
        std::function<TimedAction*(FiniteTimeAction* end, FiniteTimeAction* after)> make;
    };
    const std::vector<Holder> holders = {
        {"sequence",
         [](auto* end, auto* after) {
             return Sequence::create({DelayTime::create(0.1f), end, after});
         }},
        {"spawn",
         [](auto* end, auto* after) {
             // Both call-backs start together here, so the spawn has to stop in the middle of
             // handling its own members.
             return Sequence::create(
                 {DelayTime::create(0.1f), Spawn::create({end, MoveBy::create(0.5f, {10, 0}), after})});
         }},
        {"repeat",
         [](auto* end, auto* after) {
             return Repeat::create(Sequence::create({end, after}), 3);
         }},
        {"repeat forever",
         [](auto* end, auto* after) {
             return RepeatForever::create(Sequence::create({DelayTime::create(0.1f), end, after}));
         }},
        {"eased nested sequence",
         [](auto* end, auto* after) {
             return EaseSineIn::create(Sequence::create(
                 {DelayTime::create(0.1f), Sequence::create({end}), after, DelayTime::create(1)}));
         }},
        {"speed",
         [](auto* end, auto* after) {
             return Speed::create(Sequence::create({end, after}), 2);
         }},
    };
    for (const Ending& ending : endings) {
        for (const Holder& holder : holders) {
            SCOPED_TRACE(std::string(holder.name) + " whose call-back " + ending.name);
            int after = 0;
            RefPtr<Node> watch;
            Node* n = addNode();
            // The extra reference is taken only when the node stays in the scene. Holding one in
            // the other cases would keep the node alive and hide a use of it after its removal.
            if (!ending.destroys)
                watch = n;
            n->runAction(holder.make(ending.make(), counter(&after)));
            // One 1 s step carries each holder past its 0.1 s delay and the ending, so `after`
            // would be due within the same update. The small steps that follow show that it does
            // not come later either.
            run(1, 1);
            run(0.5f, kSmall);
            EXPECT_EQ(after, 0);
            EXPECT_EQ(scene->getChildrenCount(), ending.destroys ? 0u : 1u);
            if (watch) {
                EXPECT_EQ(watch->getNumberOfRunningActions(), 0u);
            }
            // Clears the node that the stopping case leaves behind, so that the child count is
            // right in the next pass.
            scene->removeAllChildren();
        }
    }
}

TEST_F(ActionsTest, EasesMeetTheirEndsExactlyAndMirrorInReverse) {
    struct Case {
        const char* name;
        std::function<ActionEase*(ActionInterval*)> make;
        // The in-out curves are sampled at 0.25, since at 0.5 they pass through the midpoint
        // whatever their shape and would tell little apart.
        float t;
        float expected;
    };
    // The expected values follow from the usual formulas. Exponential in at 0.5 is 2^(10 * (0.5 -
    // 1)) = 0.03125, and quad in-out at 0.25 is 2 * 0.25^2 = 0.125.
    const std::vector<Case> cases = {
        {"sine in", [](auto* a) { return EaseSineIn::create(a); }, 0.5f, 0.29289322f},
        {"sine out", [](auto* a) { return EaseSineOut::create(a); }, 0.5f, 0.70710678f},
        {"sine in-out", [](auto* a) { return EaseSineInOut::create(a); }, 0.25f, 0.14644661f},
        {"quad in", [](auto* a) { return EaseQuadIn::create(a); }, 0.5f, 0.25f},
        {"quad out", [](auto* a) { return EaseQuadOut::create(a); }, 0.5f, 0.75f},
        {"quad in-out", [](auto* a) { return EaseQuadInOut::create(a); }, 0.25f, 0.125f},
        {"cubic in", [](auto* a) { return EaseCubicIn::create(a); }, 0.5f, 0.125f},
        {"cubic out", [](auto* a) { return EaseCubicOut::create(a); }, 0.5f, 0.875f},
        {"cubic in-out", [](auto* a) { return EaseCubicInOut::create(a); }, 0.25f, 0.0625f},
        {"quart in", [](auto* a) { return EaseQuartIn::create(a); }, 0.5f, 0.0625f},
        {"quart out", [](auto* a) { return EaseQuartOut::create(a); }, 0.5f, 0.9375f},
        {"exponential in", [](auto* a) { return EaseExponentialIn::create(a); }, 0.5f, 0.03125f},
        {"exponential out", [](auto* a) { return EaseExponentialOut::create(a); }, 0.5f, 0.96875f},
        {"exponential in-out", [](auto* a) { return EaseExponentialInOut::create(a); }, 0.25f, 0.015625f},
        {"back in", [](auto* a) { return EaseBackIn::create(a); }, 0.5f, -0.0876975f},
        {"back out", [](auto* a) { return EaseBackOut::create(a); }, 0.5f, 1.0876975f},
        {"back in-out", [](auto* a) { return EaseBackInOut::create(a); }, 0.25f, -0.0996818f},
        {"elastic in", [](auto* a) { return EaseElasticIn::create(a, 0.3f); }, 0.5f, -0.015625f},
        {"elastic out", [](auto* a) { return EaseElasticOut::create(a, 0.3f); }, 0.5f, 1.015625f},
        {"elastic in-out", [](auto* a) { return EaseElasticInOut::create(a, 0.3f); }, 0.25f, -0.0078125f},
        {"bounce in", [](auto* a) { return EaseBounceIn::create(a); }, 0.5f, 0.234375f},
        {"bounce out", [](auto* a) { return EaseBounceOut::create(a); }, 0.5f, 0.765625f},
        {"bounce in-out", [](auto* a) { return EaseBounceInOut::create(a); }, 0.25f, 0.1171875f},
        {"rate in", [](auto* a) { return EaseIn::create(a, 3); }, 0.5f, 0.125f},
        {"rate out", [](auto* a) { return EaseOut::create(a, 3); }, 0.5f, 0.875f},
        {"rate in-out", [](auto* a) { return EaseInOut::create(a, 3); }, 0.25f, 0.0625f},
    };
    Node* n = addNode();
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Recorder* inner = Recorder::create();
        ActionEase* ease = test.make(inner);
        ease->startWithTarget(n);
        ease->update(0);
        // Both ends are compared without tolerance, because a formula that misses 1 by a rounding
        // error would leave a tween just beside its target.
        EXPECT_EQ(inner->last, 0.0f);
        ease->update(1);
        EXPECT_EQ(inner->last, 1.0f);
        // The sample comes after update(1), so an ease must work from the fraction it is given and
        // not from earlier calls.
        ease->update(test.t);
        EXPECT_NEAR(inner->last, test.expected, 1e-6f);

        // The reverse plays the same motion backwards: at 1 - t it has covered 1 - f(t).
        ActionEase* reversed = ease->reverse();
        ASSERT_NE(reversed, nullptr);
        reversed->startWithTarget(n);
        // For quad in-out at 0.25, the reverse is sampled at 0.75 and must give 1 - 0.125 = 0.875.
        reversed->update(1 - test.t);
        EXPECT_NEAR(static_cast<Recorder*>(reversed->getInnerAction())->last, 1 - test.expected, 1e-6f);
    }
}

TEST_F(ActionsTest, TweensEndExactlyOnTheirTargets) {
    struct Case {
        const char* name;
        std::function<TimedAction*()> make;
        std::function<void(State&)> expect;  // changes from the prepared start
    };
    const Vec2 odd(0.1f, 0.7f);  // values whose sums and differences round
    const std::vector<Case> cases = {
        {"move to", [&] { return MoveTo::create(1, odd); }, [&](State& s) { s.position = odd; }},
        {"move by",
         [] {
             return MoveBy::create(1, {5, -5});
         },
         [](State& s) {
             s.position = {15, 15};
         }},
        {"scale to", [] { return ScaleTo::create(1, 0.3f); }, [](State& s) { s.scaleX = s.scaleY = 0.3f; }},
        {"scale to x/y", [] { return ScaleTo::create(1, 0.5f, 3); },
         [](State& s) { s.scaleX = 0.5f, s.scaleY = 3; }},
        {"scale by", [] { return ScaleBy::create(1, 1.5f); }, [](State& s) { s.scaleX = s.scaleY = 3; }},
        {"scale by x/y", [] { return ScaleBy::create(1, 2, 0.5f); },
         [](State& s) { s.scaleX = 4, s.scaleY = 1; }},
        {"rotate to", [] { return RotateTo::create(1, 10.3f); }, [](State& s) { s.rotation = 10.3f; }},
        {"rotate by", [] { return RotateBy::create(1, -720); }, [](State& s) { s.rotation = -370; }},
        {"skew to", [&] { return SkewTo::create(1, odd.x, odd.y); },
         [&](State& s) { s.skewX = odd.x, s.skewY = odd.y; }},
        {"skew by", [] { return SkewBy::create(1, 1, 2); }, [](State& s) { s.skewX = 6, s.skewY = 7; }},
        {"fade to", [] { return FadeTo::create(1, 7); }, [](State& s) { s.opacity = 7; }},
        {"fade in", [] { return FadeIn::create(1); }, [](State& s) { s.opacity = 255; }},
        {"fade out", [] { return FadeOut::create(1); }, [](State& s) { s.opacity = 0; }},
        {"tint to", [] { return TintTo::create(1, 1, 2, 3); },
         [](State& s) {
             s.color = {1, 2, 3};
         }},
        {"tint by, clamped", [] { return TintBy::create(1, 200, -150, 10); },
         [](State& s) {
             // From 100 in each channel, the sums are 300, -50 and 110. The first two are held to
             // 255 and 0 and do not wrap around.
             s.color = {255, 0, 110};
         }},
        {"bezier to",
         [&] {
             return BezierTo::create(1, {{50, 300}, {-40, 90}, odd});
         },
         [&](State& s) { s.position = odd; }},
        {"bezier by",
         [] {
             return BezierBy::create(1, {{50, 300}, {-40, 90}, {5, 5}});
         },
         [](State& s) {
             // The points of a bezier by are offsets from the start, so the last one, (5, 5), ends
             // on (15, 25).
             s.position = {15, 25};
         }},
        {"jump to", [&] { return JumpTo::create(1, odd, 30, 3); }, [&](State& s) { s.position = odd; }},
        {"jump by",
         [] {
             return JumpBy::create(1, {5, 5}, 30, 3);
         },
         [](State& s) {
             s.position = {15, 25};
         }},
        {"place",
         [] {
             return Place::create({3, 4});
         },
         [](State& s) {
             s.position = {3, 4};
         }},
        {"hide", [] { return Hide::create(); }, [](State& s) { s.visible = false; }},
        {"toggle visibility", [] { return ToggleVisibility::create(); }, [](State& s) { s.visible = false; }},
        {"delay", [] { return DelayTime::create(1); }, [](State&) {}},
        {"to after by in a sequence",
         [&] {
             // The two durations have no exact float form, and neither does the position after the
             // first move. The second move must still end exactly on its target.
             return Sequence::create({MoveBy::create(0.3f, {0.3f, 0.3f}), MoveTo::create(0.07f, odd)});
         },
         [&](State& s) { s.position = odd; }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        State expected = stateOf(*addPreparedNode());
        test.expect(expected);
        // One frame more than the 1 s duration is run, since sixty float steps of 1/60 s may add
        // up to slightly less than 1. The comparison is exact, so the last update must set the
        // target itself.
        EXPECT_EQ(runFor(test.make(), 61.0f / 60, 1.0f / 60), expected);
    }
}

TEST_F(ActionsTest, RotateToTurnsTheShortWay) {
    struct Case {
        float from, to, halfway;
    };
    // The start is shifted by full turns to lie within half a turn of the target, and the target
    // is kept. 350 to 10 runs from -10 through 0, 10 to 350 runs from 370 through 360, and 720 to
    // 90 runs from 0. An exact half turn from 0 to 180 goes upwards.
    for (const Case& c :
         std::vector<Case>{{350, 10, 0}, {10, 350, 360}, {0, 90, 45}, {720, 90, 45}, {0, 180, 90}}) {
        SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to));
        Node* n = addNode();
        n->setRotation(c.from);
        n->runAction(RotateTo::create(1, c.to));
        run(0.5f, kSmall);
        EXPECT_FLOAT_EQ(n->getRotation(), c.halfway);
        run(0.5f, kSmall);
        // The final rotation is the angle as given, not another one that looks the same.
        EXPECT_FLOAT_EQ(n->getRotation(), c.to);
    }
}

TEST_F(ActionsTest, CurvesAndJumpsPassThroughTheirArcs) {
    struct Case {
        const char* name;
        std::function<TimedAction*()> make;
        float at;
        Vec2 there;
        Vec2 end;
    };
    // From (10, 20); a cubic at 0.5 is (p0 + 3 p1 + 3 p2 + p3) / 8.
    const std::vector<Case> cases = {
        {"bezier to",
         [] {
             return BezierTo::create(1, {{10, 120}, {110, 120}, {110, 20}});
         },
         0.5f,
         {60, 95},
         {110, 20}},
        {"bezier by",
         [] {
             // The points are offsets here: x is (0 + 30 + 330 + 110) / 8 = 58.75 and y is 740 / 8
             // = 92.5, which are added to (10, 20).
             return BezierBy::create(1, {{10, 120}, {110, 120}, {110, 20}});
         },
         0.5f,
         {68.75f, 112.5f},
         {120, 40}},
        {"jump to, two hops",
         [] {
             // With two hops, a quarter of the time is the top of the first one: x has covered 25
             // of 100 and y is 20 + 50.
             return JumpTo::create(1, {110, 20}, 50, 2);
         },
         0.25f,
         {35, 70},
         {110, 20}},
        {"jump by, one hop",
         [] {
             // The top of the single hop comes on top of half the rise: 20 + 20 + 50 = 90.
             return JumpBy::create(1, {100, 40}, 50, 1);
         },
         0.5f,
         {60, 90},
         {110, 60}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Node* n = addNode();
        n->setPosition(10, 20);
        n->runAction(test.make());
        run(test.at, kSmall);
        EXPECT_FLOAT_EQ(n->getPositionX(), test.there.x);
        EXPECT_FLOAT_EQ(n->getPositionY(), test.there.y);
        run(1, kSmall);
        EXPECT_EQ(n->getPosition(), test.end);
    }
}

TEST_F(ActionsTest, ReverseRetracesTheAction) {
    struct Case {
        const char* name;
        std::function<FiniteTimeAction*()> make;  // each lasts 1 s
    };
    const std::vector<Case> cases = {
        {"move by",
         [] {
             return MoveBy::create(1, {100, -50});
         }},
        {"scale by", [] { return ScaleBy::create(1, 2, 4); }},
        {"rotate by", [] { return RotateBy::create(1, 270); }},
        {"skew by", [] { return SkewBy::create(1, 10, -20); }},
        {"tint by", [] { return TintBy::create(1, 100, -60, 20); }},
        {"bezier by",
         [] {
             return BezierBy::create(1, {{0, 100}, {100, 100}, {120, -30}});
         }},
        {"jump by",
         [] {
             return JumpBy::create(1, {80, 10}, 40, 2);
         }},
        {"sequence",
         [] {
             // The reverse must also undo the Hide in its place, since the node was still visible
             // at the quarter it is compared with.
             return Sequence::create(
                 {MoveBy::create(0.5f, {40, 0}), Hide::create(), ScaleBy::create(0.5f, 2)});
         }},
        {"spawn of unequal lengths",
         [] {
             // The shorter scale ends at 0.5 s and then waits. Its reverse must wait for 0.5 s
             // first and scale afterwards, or the two parts would be out of step.
             return Spawn::create({MoveBy::create(1, {40, 0}), ScaleBy::create(0.5f, 2)});
         }},
        {"repeat",
         [] {
             return Repeat::create(MoveBy::create(0.25f, {10, 5}), 4);
         }},
        {"ease",
         [] {
             return EaseBackOut::create(MoveBy::create(1, {100, 0}));
         }},
        {"cubic ease", [] { return EaseCubicIn::create(RotateBy::create(1, 90)); }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const State start = stateOf(*addPreparedNode());
        const State quarter = runFor(test.make(), 0.25f, kSmall);
        FiniteTimeAction* forward = test.make();
        FiniteTimeAction* back = forward->reverse();
        ASSERT_NE(back, nullptr);
        // At 1.75 s the reverse has run for 0.75 s of its 1 s, so the node must be back where the
        // forward action had it at 0.25 s.
        expectNear(runFor(Sequence::create({forward, back}), 1.75f, kSmall), quarter);
        expectNear(runFor(Sequence::create({test.make(), test.make()->reverse()}), 2, kSmall), start);
    }
}

TEST_F(ActionsTest, EndedPartOfASpawnLeavesTheNodeToOthers) {
    Node* n = addNode();
    n->runAction(Spawn::create({MoveTo::create(0.25f, {50, 0}), DelayTime::create(1)}));
    // The Place comes after the move has ended but while the spawn still runs. If the spawn kept
    // updating its ended move, the node would be pulled back to (50, 0).
    n->runAction(Sequence::create({DelayTime::create(0.5f), Place::create({0, 100})}));
    run(1, kSmall);
    EXPECT_EQ(n->getPosition(), Vec2(0, 100));
}

TEST_F(ActionsTest, ToActionsHaveNoReverse) {
    EXPECT_EQ(MoveTo::create(1, {1, 1})->reverse(), nullptr);
    // A single member without a reverse leaves the whole sequence without one, so callers must
    // check for null.
    EXPECT_EQ(Sequence::create({MoveBy::create(1, {1, 1}), ScaleTo::create(1, 2)})->reverse(), nullptr);
    // A scale by 0 cannot be undone by any factor, so it has no reverse either.
    EXPECT_EQ(ScaleBy::create(1, 0)->reverse(), nullptr);
}

TEST_F(ActionsTest, SpeedScalesProgress) {
    Node* n = addNode();
    // At double speed the 2 s move takes 1 s and covers 50 in the first half second.
    n->runAction(Speed::create(MoveBy::create(2, {100, 0}), 2));
    run(0.5f, kSmall);
    EXPECT_FLOAT_EQ(n->getPositionX(), 50);
    run(0.5f, kSmall);
    EXPECT_FLOAT_EQ(n->getPositionX(), 100);
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionsTest, TargetedActionDrivesTheOtherNodeAndKeepsItAlive) {
    Node* runner = addNode();
    // The test's own reference keeps the node readable after the action has ended and let go of
    // it.
    RefPtr<Node> other = addNode();
    runner->runAction(TargetedAction::create(other.get(), MoveBy::create(1, {100, 0})));
    run(0.5f, kSmall);
    other->removeFromParent();  // still moved: the action holds it
    run(0.5f, kSmall);
    EXPECT_FLOAT_EQ(other->getPositionX(), 100);
    EXPECT_FLOAT_EQ(runner->getPositionX(), 0);
}

TEST_F(ActionsTest, ProgressTweensReachTheirTarget) {
    Bar* bar = Bar::create();
    scene->addChild(bar);
    bar->runAction(ProgressTo::create(0.5f, 80));
    stepFrames(15);
    EXPECT_NEAR(bar->percent, 50, 1e-3f);
    // The first 15 frames are half of the 0.5 s at 60 frames a second. These 16 go one frame past
    // the end, so a small shortfall in the summed time cannot leave the bar below 80.
    stepFrames(16);
    EXPECT_EQ(bar->percent, 80);

    // The tween starts from the given 100 and not from the 80 now shown, and must end exactly on
    // 0.3, which has no exact float form.
    bar->runAction(ProgressFromTo::create(0.5f, 100, 0.3f));
    stepFrames(31);
    EXPECT_EQ(bar->percent, 0.3f);

    // On a node that shows no percentage the tween only takes its time.
    Node* plain = addNode();
    plain->runAction(ProgressTo::create(0.5f, 80));
    stepFrames(31);
    EXPECT_EQ(plain->getNumberOfRunningActions(), 0u);
}

}  // namespace
