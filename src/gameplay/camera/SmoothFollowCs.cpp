/*
 * Drives the play camera late in each frame. Cam takes a damped step in yaw and height towards the
 * followed object, then blendView moves distance and angle towards those of the chosen view, which
 * Cam uses in the next frame. Other classes steer it through mee, by setting the view flags or
 * exchanging player. Once the bike's state is cameraReleased, Cam stands still while the blending
 * goes on.
 */
#include "gameplay/camera/SmoothFollowCs.h"

#include <algorithm>
#include <cmath>

#include "gameplay/bike/RBike.h"
#include "gameplay/run/GameController.h"
#include "legacy/gameplay3d/Introcam.h"
#include "legacy/gameplay3d/Leveltarget.h"
#include "legacy/gameplay3d/triggercheck.h"
#include "menus/Menu_Kovrin.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Schema.h"
#include "platform/time/Frame.h"

namespace ridgerun {
namespace {

const Registration<SmoothFollowCs> registration{"SmoothFollowCs"};

constexpr float farFactor = 2.5f;

/// Where a view takes the camera, and how fast: rates are per second.
struct View {
    float distance;
    float angle;
    float distanceRate = 1;
    float angleRate = 1;
};

/// An older level skips its fly-by when the ride resumes at a checkpoint.
void decideOnIntro() {
    if (scene::name() == "LevelEditor" || scene::name() == "TutorialScene") return;
    // A save position of zero counts as a fresh start. The reset flag is used up here, so it
    // brings the intro back for one start only.
    const bool startsAfresh = *triggercheck::savepos == Vec3{0} || Leveltarget::isreset;
    Leveltarget::isreset = false;
    Introcam::isskiped = !startsAfresh;
}

}  // namespace

void SmoothFollowCs::describe(Schema<SmoothFollowCs>& schema) {
    schema.field("angle", &angle)
        .field("player", &SmoothFollowCs::player)
        .field("playerhead", &SmoothFollowCs::playerhead)
        .field("distance", &SmoothFollowCs::distance)
        .field("height", &SmoothFollowCs::height)
        .field("heightDamping", &SmoothFollowCs::heightDamping)
        .field("rotationDamping", &SmoothFollowCs::rotationDamping)
        .field("lowest", &SmoothFollowCs::lowest)
        .field("longestGlide", &SmoothFollowCs::longestGlide)
        .field("Fardistance", &SmoothFollowCs::Fardistance)
        .field("Normaldistance", &SmoothFollowCs::Normaldistance)
        .field("Mangle", &SmoothFollowCs::Mangle)
        .field("bba", &SmoothFollowCs::bba)
        .field("Islongview", &SmoothFollowCs::Islongview)
        .field("Islongview2", &SmoothFollowCs::Islongview2)
        .field("Islongview3", &SmoothFollowCs::Islongview3)
        .field("mee", &mee)
        .operation("Cam", &SmoothFollowCs::Cam)
        .operation("AssignNewTargObject", &SmoothFollowCs::AssignNewTargObject);
}

void SmoothFollowCs::onCreate() { mee = this; }

void SmoothFollowCs::onStart() {
    GameController::isLevelCompleted = false;
    decideOnIntro();
    // A level distance of 4 gives 10 for the first far view, and the other two go on to 15.
    Fardistance = distance * farFactor;
}

void SmoothFollowCs::onLateUpdate() {
    Cam();
    blendView();
}

void SmoothFollowCs::Cam() {
    if (!player || (RBike::obj && RBike::obj->holded == RBike::cameraReleased)) return;
    Vec3 target = player->position();
    target.y = std::max(target.y, lowest);
    const float yaw =
        blendAngle(object().euler().y, player->euler().y + angle, rotationDamping * frame::delta());
    // Yaw and height lag behind, but the horizontal distance is exact: at yaw 0 and distance 4 the
    // camera is 4 back along z.
    Vec3 place = target - turnAbout(yAxis, yaw) * zAxis * distance;
    const float fromY = object().position().y;
    const float toY = target.y + height;
    // With a longestGlide of 10, a difference of 12 is jumped at once and one of 8 is eased. The
    // default, infinity, always eases.
    place.y = std::abs(toY - fromY) > longestGlide ? toY : blend(fromY, toY, heightDamping * frame::delta());
    object().setPosition(place);
    object().lookAt(target);
}

void SmoothFollowCs::blendView() {
    const float elapsed = frame::delta();
    View view{Normaldistance, Mangle};
    // The first flag that is set wins, and each far view outranks the close-up, so the flags must
    // be cleared, as leaveFarViews does, before the close-up can show.
    if (Islongview) {
        view = {Fardistance, 10};
    } else if (Islongview2) {
        view = {1.5f * Fardistance, 10};
    } else if (Islongview3) {
        view = {1.5f * Fardistance, 40, 0.5f, 0.5f};
    } else if (Menu_Kovrin::goingtoFail) {
        view = {1, 40, 15, 0.5f};
        // Replaces the value from onStart, from which the far views are worked out.
        Fardistance = 2;
        bba = blend(bba, 0.1f, 0.5f * elapsed);
    }
    // In a frame of 0.02 seconds, a rate of 1 closes 2% of the gap and the close-up's 15 closes
    // 30%.
    distance = blend(distance, view.distance, view.distanceRate * elapsed);
    angle = blend(*angle, view.angle, view.angleRate * elapsed);
}

// Needs player to be set. The offset is along the world's x from the present target, so a second
// call starts from the new object and goes 1.5 further.
void SmoothFollowCs::AssignNewTargObject() {
    Object& target = scene::create("Camera target", player);
    target.setPosition(player->position() + 1.5f * xAxis);
    target.setLocalEuler({10, 15, 0});
    player = target;
}

}  // namespace ridgerun
