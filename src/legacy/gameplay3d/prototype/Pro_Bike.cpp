/*
 * Simulates a motorcycle ridden by touch, one physics step at a time, with member fields carrying
 * results from stage to stage. The rear wheel's speed gives the engine speed, which picks the
 * gear, but neither feeds back into the motion. Touches ramp `_vertical` and `_horizontal`, which
 * then pose the rider, push the rider's body and change the bike's velocity. The centre of mass is
 * moved through one helper, so its marker and the body agree.
 */
#include "legacy/gameplay3d/prototype/Pro_Bike.h"

#include "editor/MainView.h"
#include "gameplay/bike/CharController.h"
#include "gameplay/camera/SmoothFollowCs.h"
#include "platform/input/Input.h"
#include "platform/physics3d/Body3D.h"
#include "platform/physics3d/Physics3D.h"
#include "platform/physics3d/WheelCollider3D.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Schema.h"
#include "platform/time/Frame.h"

namespace ridgerun {
namespace {

const Registration<Pro_Bike> registration{"Pro_Bike"};

// For each physics step.
constexpr float inputRamp = 0.1f;
constexpr float throttleGain = 0.55f;
constexpr float brakeGain = 0.1f;
// The share of the velocity that is lost, not a fixed amount.
constexpr float rollingLoss = 0.05f;

constexpr float leanForce = 1500;
constexpr float freeWheelTorque = 500;
constexpr float brakeTorquePerPower = 30;
constexpr float springStep = 500;
constexpr float skiddingGrip = 0.5f;
constexpr float slowestSkid = 1;  ///< In km/h.
constexpr Vec3 paddock{0, 1, -11};

struct RidingButton {
    std::string_view name;
    float throttle;
    float lean;
};
// The names must equal those of the objects that the touch rays hit.
constexpr RidingButton ridingButtons[] = {
    {"ForwardInput", 1, 0}, {"BackwardInput", -1, 0}, {"LeftLean", 0, -1}, {"RightLean", 0, 1}};

// From 0 it takes about ten steps to reach full throttle or lean, and twice that from one end to
// the other.
void ramp(float& value, float direction) { value = std::clamp(value + direction * inputRamp, -1.0f, 1.0f); }

void paint(const Ref<Object>& wheel, Color color) { wheel->get<Renderer>()->material().color = color; }

}  // namespace

void Pro_Bike::describe(Schema<Pro_Bike>& schema) {
    schema.field("coll_frontWheel", &Pro_Bike::coll_frontWheel)
        .field("coll_rearWheel", &Pro_Bike::coll_rearWheel)
        .field("meshFrontWheel", &Pro_Bike::meshFrontWheel)
        .field("meshRearWheel", &Pro_Bike::meshRearWheel)
        .field("CharBody", &Pro_Bike::CharBody)
        .field("CoM", &Pro_Bike::CoM)
        .field("normalCoM", &Pro_Bike::normalCoM)
        .field("tmpMassShift", &Pro_Bike::tmpMassShift)
        .field("rearPendulumn", &Pro_Bike::rearPendulumn)
        .field("suspensionFront_down", &Pro_Bike::suspensionFront_down)
        .field("GearRatio", &Pro_Bike::GearRatio)
        .field("CurrentGear", &Pro_Bike::CurrentGear)
        .field("EngineRPM", &Pro_Bike::EngineRPM)
        .field("MaxEngineRPM", &Pro_Bike::MaxEngineRPM)
        .field("MinEngineRPM", &Pro_Bike::MinEngineRPM)
        .field("EngineRedline", &Pro_Bike::EngineRedline)
        .field("airRes", &Pro_Bike::airRes)
        .field("frontBrakePower", &Pro_Bike::frontBrakePower)
        .field("bikeSpeed", &Pro_Bike::bikeSpeed)
        .field("_vertical", &Pro_Bike::_vertical)
        .field("_horizontal", &Pro_Bike::_horizontal)
        .field("bodyforce", &Pro_Bike::bodyforce)
        .field("crashed", &Pro_Bike::crashed)
        .field("UICamera", &Pro_Bike::UICamera)
        .field("smoothFollowRef", &Pro_Bike::smoothFollowRef)
        .field("thisRigidBody", &Pro_Bike::thisRigidBody)
        .field("normalFrontSuspSpring", &Pro_Bike::normalFrontSuspSpring)
        .field("normalRearSuspSpring", &Pro_Bike::normalRearSuspSpring)
        .field("forgeBlocked", &Pro_Bike::forgeBlocked)
        .operation("ShiftGears", &Pro_Bike::ShiftGears)
        .operation("ResetBike", &Pro_Bike::ResetBike)
        .operation("ResetScene", &Pro_Bike::ResetScene)
        .operation("RearSuspensionRestoration", &Pro_Bike::RearSuspensionRestoration)
        .operation("FrontSuspensionRestoration", &Pro_Bike::FrontSuspensionRestoration)
        .operation("RightRotate", &Pro_Bike::RightRotate)
        .operation("Accelerate", &Pro_Bike::Accelerate)
        .operation("BrakeIt", &Pro_Bike::BrakeIt);
}

void Pro_Bike::onCreate() {
    // `onStart` needs the body to set the centre of mass.
    thisRigidBody = object().get<Body3D>();
    smoothFollowRef->player = object();
}

void Pro_Bike::onStart() {
    moveCentreOfMass(CoM->localPosition());
    // Turns the described power into a torque, so 100 becomes 3000. `isFrontSkidding` compares
    // against the result, and a second run would scale it again.
    frontBrakePower *= brakeTorquePerPower;
    // The strengths towards which the two restoration methods work.
    normalFrontSuspSpring = coll_frontWheel->spring;
    normalRearSuspSpring = coll_rearWheel->spring;
    for (const Ref<Object>& wheel : {meshFrontWheel, meshRearWheel}) paint(wheel, colors::black);
}

// The order matters: gears are chosen from this step's engine speed, touches are read before the
// rider and the drive use them, and the reset comes last so that it overrides what the step did.
void Pro_Bike::onPhysicsStep() {
    runEngine();
    ShiftGears();
    ApplyLocalPositionToVisuals(*coll_frontWheel);
    ApplyLocalPositionToVisuals(*coll_rearWheel);
    showSuspension();
    feelTheAir();
    readTouches();
    poseRider();
    drive();
    workRearWheel();
    if (input::keyHeld(Key::R)) ResetBike();
}

void Pro_Bike::runEngine() {
    EngineRPM = coll_rearWheel->rpm() * GearRatio.at(static_cast<std::size_t>(CurrentGear));
    // Above the redline the value drops to the maximum, which still meets the test for shifting
    // up.
    if (EngineRPM > EngineRedline) EngineRPM = MaxEngineRPM;
}

void Pro_Bike::ShiftGears() {
    const float wheelRpm = coll_rearWheel->rpm();
    if (EngineRPM >= MaxEngineRPM) {
        // Takes the first gear that stays below the maximum. At 500 wheel rpm, a maximum of 6000
        // and ratios 16, 9 and 6, gear 0 gives 8000 and gear 1 gives 4500, so gear 1 is chosen. If
        // none fits, the gear stays.
        const auto lowest =
            std::ranges::find_if(GearRatio, [&](float ratio) { return ratio * wheelRpm < MaxEngineRPM; });
        if (lowest != GearRatio.end()) CurrentGear = static_cast<int>(lowest - GearRatio.begin());
    }
    if (EngineRPM <= MinEngineRPM) {
        // There is no early exit, so the last gear that fits wins. At 100 wheel rpm, a minimum of
        // 1000 and ratios 16, 11 and 6, that is gear 1 with 1100. `EngineRPM` follows in the next
        // step.
        for (std::size_t gear = 0; gear < GearRatio.size(); ++gear) {
            if (GearRatio[gear] * wheelRpm > MinEngineRPM) CurrentGear = static_cast<int>(gear);
        }
    }
}

void Pro_Bike::ApplyLocalPositionToVisuals(const WheelCollider3D& collider) {
    if (collider.object().childCount() == 0) return;
    Object& wheel = collider.object().child(0);
    wheel.setPosition(collider.hubPosition());
    // Turns per minute become degrees for this step: 60 rpm over 0.02 s is 7.2 degrees.
    wheel.turnBy({collider.rpm() / 60 * 360 * frame::delta(), 0, 0});
}

void Pro_Bike::showSuspension() {
    Vec3 armDegrees = rearPendulumn->localEuler();
    // A wheel height of 0.05 gives an arm angle of -3 degrees.
    armDegrees.x = meshRearWheel->localPosition().y * 100 - 8;
    rearPendulumn->setLocalEuler(armDegrees);

    // The fork is raked, so the front wheel comes back as it comes up.
    Vec3 wheel = meshFrontWheel->localPosition();
    Vec3 fork = suspensionFront_down->localPosition();
    fork.y = wheel.y - 0.15f;
    // At a wheel height of -0.15 the fork is at -0.3 and the wheel goes back by 0.02. The shift is
    // relative, so it counts on the wheel having been put back at its hub beforehand.
    wheel.z -= (fork.y + 0.4f) / 5;
    suspensionFront_down->setLocalPosition(fork);
    meshFrontWheel->setLocalPosition(wheel);
}

void Pro_Bike::feelTheAir() {
    const float speed = glm::length(thisRigidBody->velocity());
    if (!crashed) {
        // Drag grows with speed: at 21 m/s and an `airRes` of 1 it is 0.1. After a crash both
        // dampings keep their last values.
        thisRigidBody->linearDamping = speed / 210 * airRes;
        thisRigidBody->angularDamping = speed / 20 + 7;
    }
    // Rounds tenths of km/h: 1.234 m/s gives 44.4, then 44, then 4.4.
    bikeSpeed = std::nearbyint(speed * 36) * 0.1f;
}

void Pro_Bike::readTouches() {
    // Both values drop to zero only when no finger is left on the screen. Until then an axis whose
    // button is not touched keeps its value.
    if (input::touches().empty()) _horizontal = _vertical = 0;
    for (const Touch& touch : input::touches()) {
        const RayHit hit = physics3d::raycast(UICamera->rayThrough(touch.position));
        for (const RidingButton& button : ridingButtons) {
            if (!hit || hit.object->name != button.name) continue;
            ramp(_vertical, button.throttle);
            ramp(_horizontal, button.lean);
        }
    }
}

void Pro_Bike::poseRider() const {
    const Ref<CharController> rider = CharController::obj;
    // A scene may have no rider.
    if (!rider) return;
    if (_horizontal > 0) return rider->LeanForward();
    if (_horizontal < 0) return rider->LeanBackWard();
    rider->LeanNormal();
}

void Pro_Bike::drive() {
    bodyforce = _horizontal * leanForce;
    // The lean acts on the rider's body, and does so in the air and after a crash too.
    if (bodyforce != 0) CharBody->addForce(object().forward() * bodyforce);

    const bool hasGrip = coll_frontWheel->isGrounded() || coll_rearWheel->isGrounded();
    if (crashed || !hasGrip || _vertical == 0) return paint(meshRearWheel, colors::black);

    const bool speedsUp = _vertical > 0;
    // Half throttle adds 0.275 m/s in a step, full braking takes off 0.1. Braking does not end at
    // a standstill, so it turns into reverse.
    const float gain = _vertical * (speedsUp ? throttleGain : brakeGain);
    thisRigidBody->setVelocity(thisRigidBody->velocity() + object().forward() * gain);
    paint(meshRearWheel, speedsUp ? colors::green : colors::red);
    moveCentreOfMass({CoM->localPosition().x, normalCoM, tmpMassShift});
}

void Pro_Bike::workRearWheel() {
    const bool isGrounded = coll_rearWheel->isGrounded();
    // On the ground the bike is driven through its velocity alone, so no torque is left over from a leap.
    coll_rearWheel->motorTorque = isGrounded ? 0 : _vertical * freeWheelTorque;

    const Vec3 velocity = thisRigidBody->velocity();
    const bool movesForward = glm::dot(Vec2{velocity}, Vec2{object().forward()}) > 0;
    // Comes after the throttle's gain and so limits the speed: at a full 0.55 a step, gain and
    // loss balance near 10.45 m/s.
    if (isGrounded && movesForward) thisRigidBody->setVelocity(velocity * (1 - rollingLoss));
}

// The marker's local position goes to the body unchanged, so both must be measured in the same
// space.
void Pro_Bike::moveCentreOfMass(Vec3 place) {
    CoM->setLocalPosition(place);
    thisRigidBody->setCentreOfMass(place);
}

void Pro_Bike::ResetBike() {
    Object& bike = object();
    if (input::keyHeld(Key::RightShift)) {
        bike.setPosition(paddock);
        bike.setRotation(noRotation);
    }
    crashed = false;
    // Lifts the bike a little and keeps only its heading. From the paddock it ends at height 1.1;
    // while R is held, each step lifts it again.
    bike.setPosition(bike.position() + 0.1f * yAxis);
    bike.setEuler({0, bike.localEuler().y, 0});
    // The rider is a body of its own and would otherwise keep its motion.
    for (const Ref<Body3D>& body : {thisRigidBody, CharBody}) {
        body->setVelocity({});
        body->setAngularVelocity({});
    }
    moveCentreOfMass({0, normalCoM, 0});
    for (const auto& wheel : {coll_frontWheel, coll_rearWheel}) wheel->motorTorque = wheel->brakeTorque = 0;
    log::debug("bike got reset");
}

void Pro_Bike::ResetScene() {
    if (MainView::mee) MainView::mee->EditMode();
    scene::load(scene::name());
}

void Pro_Bike::RearSuspensionRestoration() {
    // Steps are of fixed size, so the last may end slightly below the mark: 10200 becomes 9700 for
    // a mark of 10000.
    if (coll_rearWheel->spring > normalRearSuspSpring) coll_rearWheel->spring -= springStep;
}

void Pro_Bike::FrontSuspensionRestoration(int sprWeakness) {
    // Only the first call uses `sprWeakness`, and `ResetBike` does not bring that back. With 8000
    // and a normal strength of 10000, the first call ends at 8500 and the fourth at 10000.
    if (std::exchange(forgeBlocked, false)) coll_frontWheel->spring = static_cast<float>(sprWeakness);
    if (coll_frontWheel->spring < normalFrontSuspSpring) coll_frontWheel->spring += springStep;
}

bool Pro_Bike::isRearSkidding() const {
    return bikeSpeed > slowestSkid && coll_rearWheel->sidewaysGrip < skiddingGrip;
}

bool Pro_Bike::isFrontSkidding() const {
    // Relies on the scaling in `onStart`. With a brake power of 0 this holds at any speed above
    // the threshold, even with the brake released.
    return bikeSpeed > slowestSkid && coll_frontWheel->brakeTorque >= frontBrakePower;
}

}  // namespace ridgerun
