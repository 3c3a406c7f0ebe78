/*
 * Runs the player's bike from touch to crash. In each physics step readControls turns touches into
 * lean and throttle, and the inherited poseRider, ride and capSpeed act on them. A crash ends in
 * one of two ways: alone, rider and bike go over to 3D bodies and `holded` leaves `riding`; in a
 * race `holded` stays and a respawn is scheduled. onStart has to run first, as it finds the body
 * and the overlay's camera.
 */
#include "gameplay/bike/RBike.h"

#include <algorithm>

#include "gameplay/bike/BikeUpgrade.h"
#include "gameplay/bike/crash/Ragdoll.h"
#include "gameplay/camera/SmoothFollowCs.h"
#include "gameplay/run/GameController.h"
#include "menus/Menu_Kovrin.h"
#include "platform/input/Input.h"
#include "platform/physics2d/Body2D.h"
#include "platform/physics3d/Body3D.h"
#include "platform/physics3d/Physics3D.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Schema.h"

namespace ridgerun {
namespace {

const Registration<RBike> registration{"RBike"};

constexpr float inputPerStep = 0.1f;

constexpr Vec2 bikeThrow{2, 1};  ///< Times its velocity at the crash.
constexpr Vec3 blastOnBike{500, 2000, 0};
constexpr Vec3 blastOnRider{-500, 6000, 0};

// Ten steps of 0.1 take an input from 0 to 1, and the clamp holds it there however long the finger
// stays.
void nudge(float& input, float amount) { input = std::clamp(input + amount, -1.0f, 1.0f); }

}  // namespace

void RBike::describe(Schema<RBike>& schema) {
    schema.inherit<TrialBike>()
        .field("obj", &obj)
        .field("SafePointPos_MultiPlayer", &RBike::SafePointPos_MultiPlayer)
        .field("UICamera", &RBike::UICamera)
        .operation("ConvertAnimToPhyChar", &RBike::ConvertAnimToPhyChar)
        .operation("Exploid", &RBike::Exploid)
        .operation("Regenerate", &RBike::Regenerate);
}

void RBike::onStart() {
    Menu_Kovrin::goingtoFail = false;
    if (Menu_Kovrin::IsMultiPlayer) SafePointPos_MultiPlayer = object().position();
    UICamera = scene::instantiate("UICamera(Controls)").getInTree<Camera>();
    obj = this;
    getReady();
    if (SmoothFollowCs::mee) {
        SmoothFollowCs::mee->player = object();
        SmoothFollowCs::mee->playerhead = Hipp->object();
    }
    if (hasSavePoint()) {
        // With the frame at its parent's origin, moving the parent puts the bike exactly on the
        // save point.
        object().setLocalPosition({});
        object().parent()->setPosition(GameController::savepoint);
    }
    startEngineSound();
}

void RBike::onPhysicsStep() {
    if (BikeUpgrade::IsGamePaused || holded == crashed) return;
    readControls();
    poseRider();
    ride();
    capSpeed();
}

void RBike::readControls() {
    if (input::touches().empty() || !UICamera) {
        _horizontal = _vertical = 0;
        onPress = false;
        return;
    }
    // Each finger is traced by itself, so throttle and lean can be held together.
    for (const Touch& touch : input::touches()) {
        const RayHit hit =
            physics3d::raycast(UICamera->rayThrough(touch.position), {.layers = UICamera->layers});
        if (hit) press(hit.object->name);
    }
}

void RBike::press(std::string_view control) {
    if (control == "ForwardInput") nudge(_vertical, inputPerStep);
    if (control == "BackwardInput") nudge(_vertical, -inputPerStep);
    if (control == "LeftLean") nudge(_horizontal, -inputPerStep);
    if (control == "RightLean") nudge(_horizontal, inputPerStep);
    if (control == "LeanJoyStick") {
        onPress = true;
        initXpos = input::pointer().x;
    }
}

bool RBike::crash() {
    // In a race `holded` stays `riding`, so each hit returns true; isRegenerating keeps a second
    // respawn from being scheduled meanwhile.
    if (holded != riding) return false;
    ConvertAnimToPhyChar();
    ConvertBodyTo3D();
    return true;
}

void RBike::ConvertAnimToPhyChar() {
    if (Menu_Kovrin::IsMultiPlayer) {
        if (!std::exchange(isRegenerating, true)) after(respawnSeconds, &RBike::Regenerate);
        return;
    }
    if (holded != riding) return;
    holded = crashed;

    PhChar->get<Ragdoll>()->takeOverFrom(*AnChar, {body->velocity(), 0});
    RemoveJoints();
    // Noted before the moves below: afterwards this object's parent is bike3d_col, and
    // ClearBikeSet could no longer reach the set's root through it.
    fullset = object().parent();
    bike3d_col->setParent({});
    object().setParent(bike3d_col);
    PhChar->setParent({});
    // A bike that crashes at (10, 3) tumbles on at (20, 3), while RemoveJoints has thrown the hips
    // off at (30, 3).
    bike3d_col->get<Body3D>()->setVelocity({body->velocity() * bikeThrow, 0});
}

void RBike::ConvertBodyTo3D() {
    if (Menu_Kovrin::IsMultiPlayer) return;
    Menu_Kovrin::goingtoFail = true;
    if (SmoothFollowCs::mee) SmoothFollowCs::mee->Islongview2 = false;
    TrialBike::ConvertBodyTo3D();
}

void RBike::Exploid() {
    log::error("Explod---");
    if (object().tag == opponentTag || holded != riding) return;
    // The bike stops first, so that the blast alone throws the two.
    ConvertBodyTo3D();
    ConvertAnimToPhyChar();
    // In a race neither call above has handed over to 3D, so the blast has nothing to throw.
    if (Menu_Kovrin::IsMultiPlayer) return;
    bike3d_col->get<Body3D>()->addForce(blastOnBike);
    Hipp->addForce(blastOnRider);
}

void RBike::Regenerate() { respawnAt(SafePointPos_MultiPlayer); }

void RBike::ClearBikeSet() {
    TrialBike::ClearBikeSet();
    if (UICamera) UICamera->object().destroy();
}

}  // namespace ridgerun
