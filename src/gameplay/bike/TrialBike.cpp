/*
 * Moves a bike and its rider by forces on 2D bodies, and hands the bike to 3D physics after a
 * crash. A subclass calls getReady once and then, in each physics step, poseRider, ride and
 * capSpeed. ride refreshes the wheel probes and BikeDirection, which the boost and bounce routines
 * read between steps. `_horizontal` and `_vertical` are the inputs to it all, and `holded` tells
 * whether the rider is still on. After a crash a timer leads to NotifyLevelFail, and ClearBikeSet
 * removes the pieces.
 */
#include "gameplay/bike/TrialBike.h"

#include <algorithm>

#include "core/SoundManager.h"
#include "editor/EditorScenes.h"
#include "editor/LevelEditorController.h"
#include "gameplay/bike/CharController.h"
#include "gameplay/bike/controls/JoyStickTest.h"
#include "gameplay/camera/SmoothFollowCs.h"
#include "gameplay/run/GameController.h"
#include "menus/Menu_Kovrin.h"
#include "platform/input/Input.h"
#include "platform/physics2d/Body2D.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/physics2d/Physics2D.h"
#include "platform/physics3d/Body3D.h"
#include "platform/scene/Describe.h"
#include "platform/scene/Scene.h"
#include "platform/time/Frame.h"

namespace ridgerun {
namespace {

// Speeds are along x, in units per second.
constexpr float topSpeed = 17;
constexpr float fastestDrivenSpeed = 18;
constexpr float fastestReverseSpeed = -15;
constexpr float farViewSpeed = 2;
constexpr float standingSpeed = 0.2f;

constexpr float leanDegreesPerSecond = 80;
constexpr float frontWheelTorque = 500;
constexpr float airborneWheelTorque = 100;
constexpr float probeGap = 0.01f;

constexpr float launchStepSeconds = 0.01f;
constexpr int boostSteps = 200;
constexpr int bounceSteps = 100;
constexpr float bounceLift = 12000;
constexpr float bounceDrive = 2000;

constexpr Vec3 throttleHipPush{-200, 400, 0};
constexpr Vec3 coastingHipPush{10, 50, 0};
constexpr Vec2 hipThrow{3, 1};  ///< Times the bike's velocity.

constexpr float respawnHeight = 2;
constexpr float failSeconds = 2;
constexpr float editorFailSeconds = 0.5f;

constexpr float knobRestX = -6;

/// The pose for a frame angle strictly between two bounds; the first band that fits holds.
struct AttitudeBand {
    float above, below;
    void (CharController::*pose)();
};
// An angle of 30 gives RidePose, 60 LeanForward, 300 LeanBackWard and 357 RidePose; 0 and 330 fit
// no band and leave LeanNormal. The bound of 361 lets the last band run through to a full turn.
constexpr AttitudeBand attitudeBands[]{
    {45, 90, &CharController::LeanForward},
    {270, 315, &CharController::LeanBackWard},
    {10, 45, &CharController::RidePose},
    {355, 361, &CharController::RidePose},
};

void strike(void (CharController::*pose)()) {
    if (CharController::obj) (*CharController::obj.*pose)();
}

bool isUserLevel() { return editorScenes::inEditor() || editorScenes::inUserLevel(); }

}  // namespace

void TrialBike::describe(Schema<TrialBike>& schema) {
    using Bike = TrialBike;
    schema.inherit<DressedRider>();
    schema.field("frontwheel", &Bike::frontwheel)
        .field("backwheel", &Bike::backwheel)
        .field("FSuspension", &Bike::FSuspension)
        .field("BWheelRod", &Bike::BWheelRod)
        .field("COM", &Bike::COM)
        .field("_horizontal", &Bike::_horizontal)
        .field("_vertical", &Bike::_vertical)
        .field("BikeDirection", &Bike::BikeDirection)
        .field("angvel", &Bike::angvel)
        .field("wheelradius", &Bike::wheelradius)
        .field("movingforce", &Bike::movingforce)
        .field("Isbooster", &Bike::Isbooster)
        .field("BoostSpeed", &Bike::BoostSpeed)
        .field("forceAdding", &Bike::forceAdding)
        .field("IsMobile", &Bike::IsMobile);
    schema.field("holded", &Bike::holded)
        .field("isRegenerating", &Bike::isRegenerating)
        .field("AnChar", &Bike::AnChar)
        .field("PhChar", &Bike::PhChar)
        .field("Hipp", &Bike::Hipp)
        .field("bike3d_col", &Bike::bike3d_col)
        .field("BikeParent", &Bike::BikeParent)
        .field("rightLeg", &Bike::rightLeg)
        .field("leftleg", &Bike::leftleg)
        .field("righthand", &Bike::righthand)
        .field("lefthand", &Bike::lefthand);
    schema.field("maxRight", &Bike::maxRight)
        .field("maxLeft", &Bike::maxLeft)
        .field("onPress", &Bike::onPress)
        .field("LeanJoyStick", &Bike::LeanJoyStick)
        .field("initXpos", &Bike::initXpos)
        .field("offset", &Bike::offset)
        .field("body", &Bike::body)
        .field("fullset", &Bike::fullset);
    schema.operation("ApplyTorqueBike", &Bike::ApplyTorqueBike)
        .operation("AddExtraForce", &Bike::AddExtraForce)
        .operation("ResetForce", &Bike::ResetForce)
        .operation("removeForce", &Bike::removeForce)
        .operation("SetBoosterForce", &Bike::SetBoosterForce)
        .operation("AddBForce", &Bike::AddBForce)
        .operation("Addangularforce", &Bike::Addangularforce)
        .operation("JoyStickFunction", &Bike::JoyStickFunction)
        .operation("RemoveJoints", &Bike::RemoveJoints)
        .operation("ConvertBodyTo3D", &Bike::ConvertBodyTo3D)
        .operation("NotifyLevelFail", &Bike::NotifyLevelFail)
        .operation("ClearBikeSet", &Bike::ClearBikeSet);
    describeReading(schema, "rayHit_front", [](Bike& bike) { return bike.rayHit_front.object; });
    describeReading(schema, "rayHit_back", [](Bike& bike) { return bike.rayHit_back.object; });
}

// Starting.

void TrialBike::getReady() {
    LeanJoyStick = scene::find("LeanJoyStick");
    body = object().get<Body2D>();
    body->setCentreOfMass(COM->localPosition());
    // The ragdoll's joints take hold afresh, now that the set stands in its place.
    PhChar->setActive(false);
    PhChar->setActive(true);
    // The probes start from this radius, so it has to be known before the first ride. The front
    // wheel's radius serves for both wheels.
    wheelradius = frontwheel->object().get<CircleCollider2D>()->radius;
    holded = riding;
    IsMobile = true;
}

bool TrialBike::hasSavePoint() {
    log::debug("Is there Save point  {}", toText(*GameController::savepoint));
    return *GameController::savepoint != GameController::noSavePoint;
}

void TrialBike::startEngineSound() {
    if (!SoundManager::obj) return;
    SoundManager::obj->stopBikeSound();
    SoundManager::obj->playBikeSound(SoundManager::engineLoop, 0, true);
}

// Riding.

void TrialBike::poseRider() {
    if (_horizontal == 0) {
        poseByAttitude();
    } else {
        strike(_horizontal > 0 ? &CharController::LeanForward : &CharController::LeanBackWard);
    }
    // Throttle without lean strikes its own pose after the attitude pose above.
    if (_vertical > 0 && _horizontal == 0) {
        strike(&CharController::RidePose);
        pushHips(throttleHipPush);
    }
    if (_vertical == 0) pushHips(coastingHipPush);

    const bool isDrivingOn = _vertical > 0 && body->velocity().x > farViewSpeed;
    if (!isDrivingOn && SmoothFollowCs::mee) SmoothFollowCs::mee->leaveFarViews();
}

void TrialBike::poseByAttitude() const {
    const float angle = object().localEuler().z;
    for (const AttitudeBand& band : attitudeBands) {
        if (angle > band.above && angle < band.below) return strike(band.pose);
    }
    strike(&CharController::LeanNormal);
}

void TrialBike::pushHips(Vec3 force) {
    // The step runs again once the camera is released, and the buttons must not drag a thrown rider about.
    if (holded == riding && Hipp) Hipp->addForce(force);
}

void TrialBike::ride() {
    rayHit_front = probeUnder(*frontwheel);
    rayHit_back = probeUnder(*backwheel);
    BikeDirection = directionOf(Vec2{frontwheel->object().position() - backwheel->object().position()});
    angvel = _horizontal * -leanDegreesPerSecond;

    // Extra force from AddExtraForce counts only without a forward lean: a lean of 0.5 makes
    // angvel -40, and the drive falls back to normalForce.
    if (rayHit_back) ApplyTorqueBike(angvel >= 0 ? movingforce : normalForce);
    lean();
    // In the air the throttle spins the rear wheel instead of pushing the bike.
    if (!rayHit_back) backwheel->addTorque(_vertical * -airborneWheelTorque);
    moveSuspension();
}

RayHit TrialBike::probeUnder(const Body2D& wheel) const {
    // Down is the bike's own, so the probe turns with the frame and looks for ground beneath the
    // wheels on a slope too.
    const Vec2 down = -object().up();
    const float reach = wheelradius + probeGap;
    // What the tyre passes through, such as the bikes themselves, is no ground.
    const Layers ground = ~wheel.object().get<Collider2D>()->ignores;
    // With a radius of 0.3 the ray starts 0.31 from the hub, just outside the tyre, and ends at
    // 0.62. Starting there keeps the wheel's own collider out of the hit.
    return physics2d::raycast(Vec2{wheel.object().position()} + down * reach, down, reach, ground);
}

void TrialBike::ApplyTorqueBike(int force) {
    // At half throttle a force of 1500 pushes with 750 along the bike; a negative throttle pushes
    // backwards. Outside -15 to 18 the method adds nothing.
    const float speed = body->velocity().x;
    if (speed >= fastestReverseSpeed && speed <= fastestDrivenSpeed)
        body->addForce(BikeDirection * _vertical * static_cast<float>(force));
}

void TrialBike::lean() {
    // Without a lean the spin is left to physics; setting it to 0 would stop the bike's rotation
    // in every step.
    if (angvel == 0) return;
    const bool isForward = angvel < 0;
    // With the front wheel down, leaning forward lifts the tail only at a standstill.
    if (!isForward || !rayHit_front || body->velocity().x <= standingSpeed) body->setAngularVelocity(angvel);
    // Clockwise torque is negative, hence the minus: full throttle gives -500, which rolls the
    // front wheel forwards.
    if (isForward && rayHit_back) frontwheel->addTorque(_vertical * -frontWheelTorque);
}

void TrialBike::moveSuspension() {
    FSuspension->setPosition(frontwheel->object().position());
    const Vec3 toHub = backwheel->object().position() - BWheelRod->position();
    const Vec3 angles = BWheelRod->euler();
    // Only z is replaced. With the hub at (-3, 3) from the rod's position the angle is 135
    // degrees; atan2 keeps the quadrant, which a plain ratio would lose.
    BWheelRod->setEuler({angles.x, angles.y, glm::degrees(std::atan2(toHub.y, toHub.x))});
}

void TrialBike::capSpeed() {
    // Only x is capped, so a fall or a jump keeps its vertical speed: (20, -6) becomes (17, -6).
    if (body->velocity().x >= topSpeed) body->setVelocity({topSpeed, body->velocity().y});
}

void TrialBike::AddExtraForce(int totalforce, float delay) {
    // ResetForce goes back to normalForce, not to the value that was replaced here.
    movingforce = totalforce;
    after(delay, &TrialBike::ResetForce);
}

void TrialBike::SetBoosterForce() {
    if (!Isbooster) run(AddBForce());
}

Routine TrialBike::AddBForce() {
    for (int step = 0; step < boostSteps; ++step) {
        // Steps in the air use up the boost without pushing. The 200 waits of 0.01 add up to 2
        // seconds, and Isbooster stays up from the first push to the end of the loop.
        if (rayHit_back) {
            body->addForce(BikeDirection * BoostSpeed);
            Isbooster = true;
        }
        co_await seconds(launchStepSeconds);
    }
    Isbooster = false;
}

Routine TrialBike::Addangularforce() {
    for (int step = 0; step < bounceSteps; ++step) {
        // Pushes only while the rear wheel is down, so lift-off interrupts the launch, and landing
        // again within the 100 steps resumes it.
        if (rayHit_back) body->addForce(Vec2{object().up()} * bounceLift + BikeDirection * bounceDrive);
        co_await seconds(launchStepSeconds);
    }
}

void TrialBike::JoyStickFunction() {
    if (!JoyStickTest::joystickActivated) return;
    // A drag of 1 gives an offset of 0.5; after release it halves on each call, to 0.25, then
    // 0.125. An offset of 0.1 is already a full lean.
    offset = std::clamp((onPress ? input::pointer().x - initXpos : offset) * 0.5f, -1.0f, 1.0f);
    _horizontal = std::clamp(offset * 10, -1.0f, 1.0f);

    Vec3 knob = LeanJoyStick->position();
    knob.x = glm::clamp(knob.x + offset, maxRight, maxLeft);
    // Brings the released knob back to rest in the middle of its range of -7 to -5.
    if (!onPress) knob.x = blend(knob.x, knobRestX, 10 * frame::delta());
    LeanJoyStick->setPosition(knob);
}

// Crashing.

void TrialBike::RemoveJoints() {
    Hipp->setVelocity({body->velocity() * hipThrow, 0});
    for (const Ref<Object>& holder : {rightLeg, leftleg, righthand, lefthand}) holder->setActive(false);
}

void TrialBike::ConvertBodyTo3D() {
    // A kinematic body means that the hand-over has been done, so a second call cannot start
    // another fail timer.
    if (Menu_Kovrin::IsMultiPlayer || body->isKinematic()) return;
    for (const Ref<Body2D>& part : {body, backwheel, frontwheel}) part->setKinematic(true);
    bike3d_col->get<Body3D>()->setKinematic(false);

    if (!isUserLevel()) log::debug("notify lfail to GameCOntroller");
    after(isUserLevel() ? editorFailSeconds : failSeconds, &TrialBike::NotifyLevelFail);
    if (SoundManager::obj && !GameController::isLevelCompleted)
        SoundManager::obj->PlaySource2Clip(SoundManager::crash, 0);
}

void TrialBike::respawnAt(Vec3 point) {
    // A point at (5, 3, 0) puts the bike at (5, 5, 0), so it drops in from above rather than
    // starting inside the ground.
    object().setPosition(point + respawnHeight * yAxis);
    object().setRotation(noRotation);
    isRegenerating = false;
}

void TrialBike::NotifyLevelFail() {
    log::debug("Notifying level fail.. in Rbike {}", scene::name());
    isUserLevel() ? LevelEditorController::NotifyLevelFail() : GameController::NotifyLevelFail();
}

void TrialBike::ClearBikeSet() {
    // Before a crash fullset is empty and the frame's parent is the root; afterwards that parent
    // is bike3d_col, so the noted root is needed. The list is built before the first destroy,
    // while the parent can still be read.
    for (const Ref<Object>& piece : {fullset ? fullset : object().parent(), bike3d_col, PhChar, AnChar}) {
        if (piece) piece->destroy();
    }
}

}  // namespace ridgerun
