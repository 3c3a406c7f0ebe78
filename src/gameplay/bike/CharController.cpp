/*
 * Puts the rider in a numbered pose: the pose methods all go through take, which hands the number
 * to the animator and, for the two leans, also pushes the bike's hips. They need onStart to have
 * fetched the animator first.
 */
#include "gameplay/bike/CharController.h"

#include "gameplay/bike/RBike.h"
#include "platform/render/animation/Animator.h"
#include "platform/scene/Schema.h"

namespace ridgerun {
namespace {
const Registration<CharController> registration{"CharController"};
}

void CharController::describe(Schema<CharController>& schema) {
    schema.field("obj", &obj)
        .field("currentPose", &CharController::currentPose)
        .field("anim", &CharController::anim)
        .operation("ResetAnim", &CharController::ResetAnim)
        .operation("LeanNormal", &CharController::LeanNormal)
        .operation("LeanForward", &CharController::LeanForward)
        .operation("LeanBackWard", &CharController::LeanBackWard)
        .operation("RidePose", &CharController::RidePose);
}

void CharController::onStart() {
    anim = object().get<Animator>();
    obj = this;
}

void CharController::ResetAnim() { take(Pose::reset); }
void CharController::LeanNormal() { take(Pose::normal); }
void CharController::LeanForward() { take(Pose::forward, {0, 400, 0}); }
void CharController::LeanBackWard() { take(Pose::back, {-200, 400, 0}); }
void CharController::RidePose() { take(Pose::ride); }

void CharController::take(Pose pose, Vec3 hipPush) {
    currentPose = static_cast<int>(pose);
    anim->setInteger("CharPoseNo", currentPose);
    // Without a bike in RBike::obj only the pose changes. A zero push means none, and leaning
    // again pushes again, even if the pose stays the same.
    if (RBike::obj && hipPush != Vec3{0}) RBike::obj->pushHips(hipPush);
}

}  // namespace ridgerun
