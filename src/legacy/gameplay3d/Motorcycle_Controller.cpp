/*
 * Turns held buttons into forces on the older bike, scores its flips and plays out its crash.
 * onUpdate reads the touches into `accelerate`, `brake`, `left` and `right`, and onPhysicsStep
 * acts on them at its own pace. Each step probes the ground last, so its forces rest on the
 * `onGround` and `inAir` that the step before found. Once `crash` is set, throwRider runs a single
 * time, takes control away and starts the wait for the fail screen, which is reached through
 * Leveltarget's statics.
 */
#include "legacy/gameplay3d/Motorcycle_Controller.h"

#include "gameplay/camera/SmoothFollowCs.h"
#include "legacy/gameplay3d/BodyTriggerCs.h"
#include "legacy/gameplay3d/Leveltarget.h"
#include "legacy/gameplay3d/OlderLevel.h"
#include "menus/level/Levelfail.h"
#include "platform/gui/ScreenTexture.h"
#include "platform/input/Input.h"
#include "platform/physics3d/Body3D.h"
#include "platform/physics3d/Collider3D.h"
#include "platform/physics3d/Joint3D.h"
#include "platform/physics3d/Physics3D.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/Schema.h"
#include "platform/time/Frame.h"

namespace ridgerun {
namespace {

using olderLevel::bikeLayer;
using olderLevel::riderLayer;

const Registration<Motorcycle_Controller> registration{"Motorcycle_Controller"};

constexpr int backFlipPoints = 100;
constexpr int frontFlipPoints = 150;
constexpr float failDelay = 0.4f;

/// Above this speed a backward lean under throttle holds the bike back instead of driving it on.
constexpr float wheelieSpeed = 10;
/// The z of the frame's quaternion with the nose some 35 degrees up.
constexpr float steepWheelie = 0.3f;

// A stiffer solver needs the rider pushed harder. The first two divide as whole numbers.
constexpr int leanGain = physics3d::solverIterations / 6;
// With 25 iterations this would be 2 and leanGain 4. Below 10 it would be 0, and leanForward would
// lose its upward push on the hips.
constexpr int standUpGain = physics3d::solverIterations / 10;
constexpr float reachGain = physics3d::solverIterations / 1.5f;

// `direction` has to be 1 or -1: at 0 the pushes along the track vanish, and any other size would
// scale them.
float sign() { return static_cast<float>(*Motorcycle_Controller::direction); }

// Follows the frame during the ride and the hips after a crash. Once EditorlevelComplete is set,
// the camera keeps the target it has.
void followWithCamera(Body3D& target) {
    if (!BodyTriggerCs::EditorlevelComplete) SmoothFollowCs::mee->player = target.object();
}

}  // namespace

void Motorcycle_Controller::describe(Schema<Motorcycle_Controller>& schema) {
    using Self = Motorcycle_Controller;
    schema.field("crash", &crash)
        .field("crashed", &crashed)
        .field("isControllable", &isControllable)
        .field("score", &score)
        .field("onGround", &onGround)
        .field("direction", &direction)
        .field("body", &Self::body)
        .field("frontFork", &Self::frontFork)
        .field("rearFork", &Self::rearFork)
        .field("frontWheel", &Self::frontWheel)
        .field("rearWheel", &Self::rearWheel)
        .field("hips", &Self::hips)
        .field("leftHand", &Self::leftHand)
        .field("rightHand", &Self::rightHand)
        .field("leftFoot", &Self::leftFoot)
        .field("rightFoot", &Self::rightFoot)
        .field("dirt", &Self::dirt)
        .field("speed", &Self::speed)
        .field("frontTireSpeed", &Self::frontTireSpeed)
        .field("ongroundRotationSpeed", &Self::ongroundRotationSpeed)
        .field("righttiltvalue", &Self::righttiltvalue)
        .field("valuee", &Self::valuee)
        .field("throttleTexture", &Self::throttleTexture)
        .field("brakeTexture", &Self::brakeTexture)
        .field("leftTexture", &Self::leftTexture)
        .field("rightTexture", &Self::rightTexture)
        .field("is2D", &Self::is2D)
        .field("trelkmode", &Self::trelkmode)
        .field("accelerate", &Self::accelerate)
        .field("brake", &Self::brake)
        .field("left", &Self::left)
        .field("right", &Self::right)
        .field("flip", &Self::flip)
        .field("inAir", &Self::inAir)
        .operation("Lookcam", &Self::Lookcam)
        .operation("Reloadlevel", &Self::Reloadlevel)
        .operation("reloadlevel", &Self::reloadlevel)
        .operation("makeDelay", &Self::makeDelay)
        .operation("delayToBrake", &Self::delayToBrake);
}

void Motorcycle_Controller::onStart() {
    // Statics outlive the scene: without these lines a level restarted after a crash would begin
    // crashed and without control.
    crash = false;
    crashed = false;
    isControllable = true;
    score = 0;

    physics3d::setLayersCollide(bikeLayer, bikeLayer, false);
    // The last crash has left these two colliding.
    physics3d::setLayersCollide(riderLayer, bikeLayer, false);
    // driveWheel adds spin on every step, and these caps keep it from growing without end.
    frontWheel->maxAngularVelocity = static_cast<float>(frontTireSpeed);
    rearWheel->maxAngularVelocity = speed;

    throttleTexture = scene::find("Accel")->get<ScreenTexture>();
    brakeTexture = scene::find("Brake")->get<ScreenTexture>();
    leftTexture = scene::find("Left")->get<ScreenTexture>();
    rightTexture = scene::find("Right")->get<ScreenTexture>();
    followWithCamera(*body);
}

void Motorcycle_Controller::onUpdate() {
    if (isControllable) {
        readButtons();
        scoreFlips();
    }
    // `crashed` makes this happen once. A second run would look for hinges that are already
    // destroyed.
    if (crash && !crashed) throwRider();
}

void Motorcycle_Controller::readButtons() {
    // The buttons are worked out afresh from all touches each frame, so several can be held at
    // once and a lifted finger needs no handling of its own.
    accelerate = brake = left = right = false;
    valuee = 1;
    for (const Touch& touch : input::touches()) {
        if (!touch.isDown()) continue;
        const auto test = [&](const Ref<ScreenTexture>& button, bool& held, int hintStep) {
            if (!button->hitTest(touch.position)) return;
            held = true;
            // The step numbers follow the order of controlHints in Leveltarget.cpp: throttle,
            // brake, right, left. A button moves the lesson on only while its own hint is due, so
            // a change of order has to be made in both places.
            if (Leveltarget::count == hintStep) Leveltarget::count += 1;
        };
        test(throttleTexture, accelerate, 0);
        test(brakeTexture, brake, 1);
        test(leftTexture, left, 3);
        test(rightTexture, right, 2);
    }
}

void Motorcycle_Controller::scoreFlips() {
    // Degrees from 0 to 360. A back flip climbs through 215 and on past 320; a front flip comes
    // down through 215 and on below 30. Since awardFlip clears `flip`, a back flip that rolls on
    // over 360 does not score again as a front flip.
    const float pitch = body->object().euler().z;
    if (pitch > 210 && pitch < 220) flip = true;
    if (flip && pitch > 320) awardFlip(backFlipPoints);
    if (flip && pitch < 30) awardFlip(frontFlipPoints);
}

void Motorcycle_Controller::awardFlip(int points) {
    flip = false;
    score += points;
    const Ref<Object> spot = scene::find("Particlepoint");
    // The points are already added, so a scene without this object loses only the effect.
    if (!spot) return;
    spot->setLocalPosition({3.7f, 0.4f, 9.6f});
    scene::destroyAfter(1.5f, scene::instantiate("FlipEffect", {spot->position(), spot->rotation(), spot}));
}

void Motorcycle_Controller::throwRider() {
    followWithCamera(*hips);
    // These hinges are all that ties the rider to the bike.
    for (const Ref<Object>& hold : {rightFoot, leftFoot, rightHand, leftHand})
        hold->get<HingeJoint3D>()->destroy();
    physics3d::setLayersCollide(riderLayer, bikeLayer, true);
    if (!is2D) {
        for (const Ref<Body3D>& part : {hips, body, frontFork, frontWheel, rearFork, rearWheel}) {
            // During the ride these locks hold the parts to the track's plane; without them the
            // wreck can tumble sideways.
            part->frozenPosition = part->frozenRotation = {};
        }
    }
    isControllable = false;
    crashed = true;
    Reloadlevel();
}

// Unlike followWithCamera, this does not look at EditorlevelComplete.
void Motorcycle_Controller::Lookcam() { SmoothFollowCs::mee->player = body->object(); }

void Motorcycle_Controller::Reloadlevel() { run(reloadlevel(failDelay)); }

// Loads nothing, despite its name. Time is not stopped either, so the wreck goes on moving behind
// the fail screen.
Routine Motorcycle_Controller::reloadlevel(float sec) {
    co_await seconds(sec);
    const std::string& here = scene::name();
    if (here == "LevelEditor" || here == "TutorialScene" || here == "LEVEL_USERS") co_return;
    Leveltarget::Levelfailobj->get<Levelfail>()->setEnabled(true);
    olderLevel::parkControls();
    // Blocks the pause button and keys, and hides the clock, through Leveltarget's own checks.
    Leveltarget::ispaused = true;
}

Routine Motorcycle_Controller::makeDelay() {
    co_await seconds(0.4f);
    log::debug("doSomething here");
}

Routine Motorcycle_Controller::delayToBrake() {
    co_await seconds(0.5f);
    frontWheel->setKinematic(false);
    brake = false;
    if (body->velocity().x > 0) body->setVelocity({body->velocity().x - 0.2f, 0, 0});
}

void Motorcycle_Controller::onPhysicsStep() {
    // The buttons are no longer read after a crash and keep their last state, so this return is
    // what stops them from driving the wreck.
    if (!isControllable) return dirt->stop();
    wakeWheels();
    if (!onGround) limitAirSpeed();

    if (!accelerate) {
        coast();
    } else {
        // A braked step may have locked the wheel, which has to roll again before it is driven. If
        // the brake is held too, applyBrake can lock it again further down.
        rearWheel->frozenRotation.z = false;
        onGround ? driveOnGround() : driveInAir();
    }
    applyBrake();
    // With both held, leaning back wins here, though driveInAir still goes by `right`.
    if (left) {
        leanBack();
    } else if (right) {
        leanForward();
    }
    probeGround();
}

// Wakes at most one wheel a step: if both sleep, the front one has its turn once the rear one is
// awake.
void Motorcycle_Controller::wakeWheels() {
    if (rearWheel->isAsleep()) {
        log::debug("Wake rear up");
        rearWheel->wake();
    } else if (frontWheel->isAsleep()) {
        log::debug("Wake front up");
        frontWheel->wake();
    }
}

// Trims the speed a little each step instead of clamping it: left to itself, 20 ahead goes to
// 19.5, 19 and 18.5, and then stays. It also runs when the rear wheel stands on something not
// tagged "Ground".
void Motorcycle_Controller::limitAirSpeed() {
    Vec3 velocity = body->velocity();
    if (velocity.x > 18.5f) velocity.x -= 0.5f;
    if (velocity.y < -10) velocity.y += 0.25f;
    body->setVelocity(velocity);
}

void Motorcycle_Controller::driveOnGround() {
    pushFrame(230, 0);
    driveWheel(*rearWheel, 120);
    dirt->object().setPosition(rearWheel->object().position() - Vec3{0.3f, 0, -0.2f * sign()});
    dirt->play();
}

void Motorcycle_Controller::driveInAir() {
    pushFrame(10, -100);
    dirt->stop();
    driveWheel(*rearWheel, right ? 360 : 124.99999f);
    driveWheel(*frontWheel, right ? 333.3333f : 66.66666f);
    // While `right` is held, leanForward pushes the hips instead.
    if (!right && !trelkmode) pushHips(80, 10 * leanGain);
}

void Motorcycle_Controller::coast() {
    dirt->stop();
    pushHips(50, -10 * leanGain);
}

void Motorcycle_Controller::applyBrake() {
    Vec3 velocity = body->velocity();
    if (brake) {
        if (velocity.x >= 0 && velocity.x <= 3) return;
        velocity.x = (velocity.x - std::copysign(0.4f, velocity.x)) * sign();
        body->setVelocity(velocity);
    } else {
        frontWheel->setKinematic(false);
    }
    // Only their rolling: the wheels stay upright whatever happens here.
    frontWheel->frozenRotation.z = rearWheel->frozenRotation.z = brake;
}

// The hips are pulled back in every case; speed, throttle and `inAir` choose what the frame gets.
// On the ground under throttle, a pace of 8 gives a push of 300 ahead, and a pace of 12 gives 200
// backwards and 100 up. Without throttle on the ground the frame is not spun at all.
void Motorcycle_Controller::leanBack() {
    pushHips(100, -300 * leanGain);
    const float pace = body->velocity().x;
    const bool isSlow = pace < wheelieSpeed;
    if (accelerate && inAir) {
        pushFrame(isSlow ? 50 : -100, 100);
        spinFrame(isSlow ? 3 : ongroundRotationSpeed);
    } else if (accelerate) {
        isSlow ? pushFrame(300, 0) : pushFrame(-200, 100);
        spinFrame(ongroundRotationSpeed);
    } else if (inAir) {
        pushFrame(10, 100);
        spinFrame(2);
    } else if (pace < -0.1f) {
        pushFrame(2300, -500);  // Or the rider's pull would roll the bike backwards.
    }
}

void Motorcycle_Controller::leanForward() {
    if (!trelkmode) pushHips(280 * standUpGain, 15 * reachGain);
    // For a turn about z alone, the quaternion's z is the sine of half the angle: sin(17.5
    // degrees) is about 0.3.
    if (accelerate && body->object().rotation().z > steepWheelie) {
        // readButtons puts `valuee` back to 1 each frame. With the default limit of -4.5, the
        // smaller of 1.2 and -4.5 is taken, so the full forward spin comes at once.
        valuee = std::min(valuee + 0.2f, righttiltvalue);
        spinFrame(valuee);
        body->addForce({10, 0, 0});
    } else if (accelerate) {
        spinFrame(-1);
        pushFrame(50, 0);
    } else if (!inAir && body->velocity().x > -0.1f && probeBelow(*frontWheel, 2)) {
        // Given only when the bike is not already rolling backwards and something lies within 2 of
        // the front tyre.
        pushFrame(-800, 100);
    }
}

// On something without the "Ground" tag both flags are false: the throttle then acts as in the
// air, while the leans act as on the ground.
void Motorcycle_Controller::probeGround() {
    const RayHit hit = probeBelow(*rearWheel, 0.2f);
    onGround = hit && hit.object->tag == "Ground";
    inAir = !hit;
}

void Motorcycle_Controller::pushFrame(float ahead, float up) { body->addForce({ahead * sign(), up, 0}); }

// Sets the spin instead of adding to it, so a held lean turns at a steady rate. With `direction`
// at 1, a positive value lifts the nose.
void Motorcycle_Controller::spinFrame(float radiansPerSecond) {
    body->setAngularVelocity({0, 0, radiansPerSecond * sign()});
}

// Turned by the hips' own rotation, so "up" and "ahead" are the rider's, even upside down.
// pushFrame passes its force on unturned.
void Motorcycle_Controller::pushHips(float up, float ahead) {
    hips->addForce(hips->object().rotation() * Vec3{0, up, ahead * sign()});
}

void Motorcycle_Controller::driveWheel(Body3D& wheel, float torque) {
    // A negative turn about z rolls the wheel towards positive x. Torque times the length of a
    // step gives the impulse: at 0.02 seconds, 120 gives -2.4.
    wheel.addAngularImpulse({0, 0, -torque * sign() * frame::step});
}

RayHit Motorcycle_Controller::probeBelow(const Body3D& wheel, float reach) const {
    const Object& hub = wheel.object();
    // The ray starts at the hub, so it must first cross the tyre: a radius of 0.5 at scale 0.6
    // makes 0.3, and a reach of 0.2 gives a ray of 0.5. The scale's y stands for all three axes.
    const float tyre = hub.get<SphereCollider3D>()->radius * hub.scale().y;
    // Without this mask the ray could stop at the bike or the rider and take them for ground.
    const Layers world = ~(Layers::only(bikeLayer) | Layers::only(riderLayer));
    return physics3d::raycast({hub.position(), -body->object().up()},
                              {.length = tyre + reach, .layers = world, .triggers = false});
}

}  // namespace ridgerun
