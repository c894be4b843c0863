/*
 * Turns one contact between two run bodies into calls on the actor and a true or false answer.
 * decideRunContact sends the pair through classify, pickups, enemies, the fish case, hazards and
 * the turtle case in that order, and they share one answer that starts false and that a later step
 * may overwrite. Nothing is remembered here between contacts; lasting effects go through the
 * actor. In contacts with the monkey the normal points from it to the other body, so a y near -1
 * means it came down on top.
 */
#include "arcade/run/RunContactRule.h"

namespace {

using Call = RunContactActor::ObjectCall;

constexpr const char* kEnemyDeath = "everyonebl_nei_directive";
constexpr const char* kObstacleDeath = "everyonebl_cor_french";
constexpr const char* kBoxHit = "everyonebl_jit_information";

// The two tags may come in either order. The place found by at is also what the actor's object
// calls take to name the body: for a monkey and then a box, at(Box) is 1.
struct Pair {
    int tags[2];
    bool has(RunTag tag) const {
        return tags[0] == static_cast<int>(tag) || tags[1] == static_cast<int>(tag);
    }
    // The place of `tag` in the contact, -1 when absent.
    int at(RunTag tag) const {
        if (tags[0] == static_cast<int>(tag))
            return 0;
        if (tags[1] == static_cast<int>(tag))
            return 1;
        return -1;
    }
    bool monkey() const { return has(RunTag::Monkey); }
    bool ground() const { return has(RunTag::Floor) || has(RunTag::Platform); }
};

// The four kinds that act while the two bodies are classified.
void classify(const Pair& pair, float ny, RunContactActor& actor, bool& answer) {
    // No test for the monkey is made because the kinds that act here have only its bit as their
    // contact mask in runMasksOf.
    for (int body = 0; body < 2; ++body) {
        switch (static_cast<RunTag>(pair.tags[body])) {
            case RunTag::Mushroom:
                // -0.8 accepts a normal up to about 37 degrees off straight down, so -0.9 bounces
                // while -0.5 does nothing and answers false.
                answer = ny <= -0.8f;
                if (answer) {
                    actor.sound("everyonebl_cof_yourself");
                    actor.recordRevivePoint(0);
                    actor.bounce();
                    actor.object(Call::MushroomBounce, body);
                }
                break;
            case RunTag::BananaBunch:
                actor.object(Call::BunchHit, body);
                answer = false;
                break;
            case RunTag::Plank:
            case RunTag::LastPlank:
                answer = ny <= -0.8f;
                if (answer) {
                    actor.object(Call::PlankLanded, body);
                    actor.land(kLandOnObject);
                }
                break;
            // Only the answer is settled here; pickups makes the call for the banana.
            case RunTag::Banana:
                answer = false;
                break;
            default:
                break;
        }
    }
}

void pickups(const Pair& p, float ny, RunContactActor& actor, bool& answer) {
    if (p.has(RunTag::WaterColumn) && p.monkey()) {
        answer = ny <= -0.8f;
        if (answer) {
            actor.sound("everyonebl_hea_print");
            actor.springUp();
        }
    }
    // A platform answers true only for a nearly level landing from above, within about 8 degrees.
    // From below or the side it answers false with no call, and a dive gets false even from
    // straight above.
    if (p.has(RunTag::Platform) && p.monkey()) {
        answer = false;
        if (actor.monkeyDiving()) {
            if (ny <= -0.99f)
                actor.monkeyFalling();
        } else if (ny <= -0.99f) {
            actor.land(kLandOnGround);
            actor.platformGuides();
            answer = true;
        }
    }
    // A cask is hit from every side and the answer stays false, whereas a box can be landed on.
    if (p.has(RunTag::Cask) && p.monkey()) {
        actor.sound(kBoxHit);
        actor.object(Call::CaskHit, p.at(RunTag::Cask));
    }
    if (p.has(RunTag::Box) && p.monkey()) {
        // Three bands: -0.95 lands on the box, 0 hits it from the side, and 0.95, from below, does
        // neither and leaves the answer false.
        if (ny >= -1 && ny <= -0.9f) {
            actor.land(kLandOnObject);
            answer = true;
        } else if (ny > -0.9f && ny < 0.9f) {
            actor.sound(kBoxHit);
            actor.object(Call::BoxHit, p.at(RunTag::Box));
            answer = false;
        }
    }
    if (p.has(RunTag::Floor) && p.monkey()) {
        // The floor answers true at any angle, but only a nearly level contact counts as a
        // landing.
        if (ny <= -0.98f)
            actor.land(kLandOnGround);
        answer = true;
    }
    if (p.has(RunTag::Shield) && p.monkey()) {
        actor.sound("everyonebl_sen_fork");
        actor.object(Call::ShieldHit, p.at(RunTag::Shield));
        actor.addShield();
        answer = false;
    }
    if (p.has(RunTag::Bird) && p.monkey()) {
        actor.sound("everyonebl_sic_server");
        actor.object(Call::BirdHit, p.at(RunTag::Bird));
        actor.startBirdRide();
        answer = false;
    }
    // The monkey need not be checked: a magnet's contact mask holds only its bit.
    if (p.has(RunTag::Magnet)) {
        actor.sound("everyonebl_fle_village");
        actor.object(Call::MagnetHit, p.at(RunTag::Magnet));
        actor.addMagnet();
        answer = false;
    }
    if (p.has(RunTag::Banana) && p.monkey())
        actor.object(Call::BananaPicked, p.at(RunTag::Banana));
    else if (p.has(RunTag::Banana) && p.has(RunTag::MagnetField))
        actor.object(Call::BananaAttracted, p.at(RunTag::Banana));
}

// Rolling stone and the three walkers.
void enemies(const Pair& p, float ny, RunContactActor& actor, bool& answer) {
    // Place 0 is a valid result, so the test is against 0 and not for truth.
    if (int stone = p.at(RunTag::RollingStone); stone >= 0) {
        if (p.has(RunTag::Trigger)) {
            actor.object(Call::LookTrigger, stone);
            actor.sound("everyonebl_nyl_seal");
        } else if (p.ground()) {
            actor.object(Call::Ground, stone);
            answer = true;
        } else if (p.monkey()) {
            // die follows only when the actor reports a real death, so an absorbed hit does not
            // end the run. The answer is false either way.
            if (actor.killByEnemy())
                actor.die(kEnemyDeath);
            answer = false;
        }
    }
    for (RunTag kind : {RunTag::Woman, RunTag::Snake, RunTag::Dino}) {
        int walker = p.at(kind);
        if (walker < 0)
            continue;
        if (p.has(RunTag::Trigger)) {
            actor.object(Call::LookTrigger, walker);
        } else if (p.has(RunTag::Box) || p.has(RunTag::Cask)) {
            actor.object(Call::Turn, walker);
            answer = false;
        } else if (p.ground()) {
            // Without the monkey the order of the bodies is not settled here, so a level contact
            // may read as -1 or as 1 and both count. A side contact such as 0.2 answers false.
            answer = ny <= -0.99f || ny > 0.99f;
        } else if (p.monkey()) {
            // Much stricter than a landing: the normal must be within about 2.6 degrees of
            // straight down. At -0.9995 the walker is stomped, at -0.99 the monkey is hit instead.
            if (ny <= -0.999f) {
                actor.springUp();
                actor.object(Call::Stomp, walker);
                actor.sound("everyonebl_mod_stored");
                answer = true;
            } else {
                if (actor.killByEnemy())
                    actor.die(kEnemyDeath);
                answer = false;
            }
        }
    }
}

// Steps that need the monkey against a still hazard, a swing, a slippy ground or water.
void hazards(const Pair& p, engine::Vec2 normal, RunContactActor& actor, bool& answer) {
    float ny = normal.y;
    if (p.has(RunTag::Stump)) {
        if (ny <= -0.999f) {
            actor.land(kLandOnObject);
            answer = true;
        } else {
            // A positive x means the stump is ahead of the monkey. A normal of (0.7, -0.7) tries
            // to kill, while (-0.7, -0.7) only answers false.
            if (normal.x > 0 && actor.killByObstacle())
                actor.die(kObstacleDeath);
            answer = false;
        }
    }
    if (p.has(RunTag::StaticStone)) {
        // The answer is true whatever the side, even in the contact that kills; coming down on top
        // with x at 0 harms nobody and calls nothing.
        if (normal.x > 0 && actor.killByObstacle())
            actor.die(kObstacleDeath);
        answer = true;
    }
    if (p.has(RunTag::Pendulum)) {
        actor.setCaught();
        actor.object(Call::PendulumHit, p.at(RunTag::Pendulum));
        actor.sound("everyonebl_cas_bake");
        answer = false;
    }
    if (p.has(RunTag::Slippy)) {
        actor.sound("everyonebl_cos_generic");
        actor.slowDown();
        answer = false;
    }
    if (p.has(RunTag::Water)) {
        // No kill function is asked first, so a shield gets no chance to absorb water.
        actor.die("everyonebl_dra_throw");
        actor.splash();
        answer = false;
    }
}

}  // namespace

bool decideRunContact(int first, int second, engine::Vec2 normal, RunContactActor& actor) {
    const Pair pair{{first, second}};
    const float ny = normal.y;
    bool answer = false;
    classify(pair, ny, actor, answer);
    pickups(pair, ny, actor, answer);
    enemies(pair, ny, actor, answer);
    // The trigger and the monkey are separate tests, but a pair holds just one of them beside the
    // fish. Against a trigger the answer stays false.
    if (int fish = pair.at(RunTag::Fish); fish >= 0) {
        if (pair.has(RunTag::Trigger))
            actor.object(Call::LookTrigger, fish);
        if (pair.monkey()) {
            if (actor.killAndFall())
                actor.die(kEnemyDeath);
            answer = false;
        }
    }
    if (pair.monkey() && !pair.has(RunTag::Fish))
        hazards(pair, normal, actor, answer);

    int turtle = pair.at(RunTag::Turtle);
    if (turtle < 0)
        return answer;
    // The monkey is held only when it comes down almost exactly on top; any other side answers
    // false without a call.
    if (pair.monkey()) {
        answer = false;
        if (ny <= -0.999f) {
            actor.standOnTurtle();
            actor.object(Call::TurtleHit, turtle);
            answer = true;
        }
    } else if (pair.has(RunTag::Floor)) {
        actor.object(Call::Ground, turtle);
        return true;
    }
    return answer;
}

// Must match the same pair for which hazards calls slowDown, in either order, or a slowdown could
// begin with no matching end.
bool endsSlowDown(int first, int second) {
    const Pair pair{{first, second}};
    return pair.monkey() && pair.has(RunTag::Slippy);
}
