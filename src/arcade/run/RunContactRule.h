#pragma once

#include "arcade/run/RunBodies.h"

// What a contact of the run makes happen to the monkey, the objects and the run. The game layer
// carries it out on the scene; tests record it.
class RunContactActor {
  public:
    // The calls on an object, the body it sits on given by its place in the contact (0 or 1).
    enum class ObjectCall {
        MushroomBounce,
        BunchHit,
        PlankLanded,
        CaskHit,
        BoxHit,
        ShieldHit,
        BirdHit,
        MagnetHit,
        BananaPicked,
        BananaAttracted,
        LookTrigger,
        Ground,
        Turn,
        Stomp,
        PendulumHit,
        TurtleHit,
    };

    virtual ~RunContactActor() = default;

    virtual void sound(const char* name) = 0;
    virtual void object(ObjectCall call, int body) = 0;
    // The sound, the track stopping and the revive offer.
    virtual void die(const char* sound) = 0;
    virtual void recordRevivePoint(int dx) = 0;
    // After a landing on a platform: the swipe and hold guides when they are due.
    virtual void platformGuides() = 0;
    virtual void slowDown() = 0;

    virtual bool monkeyDiving() const = 0;
    virtual void monkeyFalling() = 0;
    virtual void land(int surface) = 0;
    virtual void bounce() = 0;
    virtual void springUp() = 0;
    virtual void setCaught() = 0;
    virtual void startBirdRide() = 0;
    virtual void addShield() = 0;
    virtual void addMagnet() = 0;
    // Each true when the monkey died, false when the hit was absorbed.
    virtual bool killByEnemy() = 0;
    virtual bool killByObstacle() = 0;
    virtual bool killAndFall() = 0;
    virtual void splash() = 0;
    virtual void standOnTurtle() = 0;
};

// Surfaces the monkey lands on: the top of an object, and a floor or platform.
inline constexpr int kLandOnObject = 6;
inline constexpr int kLandOnGround = 8;

// Decides a contact between bodies tagged `first` and `second`, the monkey first when it takes
// part, `normal` pointing from the first to the second: the calls go to `actor` in order, and the
// answer is whether the two collide.
bool decideRunContact(int first, int second, engine::Vec2 normal, RunContactActor& actor);

// A contact ending: the monkey leaving a slippy ground gets the normal speed back. True when it did.
bool endsSlowDown(int first, int second);
