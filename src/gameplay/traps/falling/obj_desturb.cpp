/*
 * Removes a loose piece some time after a touch, if it is armed, and first kicks it with a random
 * force unless `MoveIndirection` is set. Rollers, told by their parent's name, get a stronger kick
 * and stay longer.
 */
#include "gameplay/traps/falling/obj_desturb.h"

#include "platform/base/Random.h"
#include "platform/physics2d/Body2D.h"
#include "platform/scene/Describe.h"
#include "platform/scene/Scene.h"

namespace ridgerun {
namespace {

const Registration<obj_desturb> registration{"obj_desturb"};

constexpr float forcess[] = {-500, 500, 300, -300, -600, -700};
constexpr Vec2 rollerKick{1.5f, 2};
constexpr float rollerSeconds = 8;
constexpr float pieceSeconds = 0.5f;

}  // namespace

void obj_desturb::describe(Schema<obj_desturb>& schema) {
    schema.field("candestroy", &obj_desturb::candestroy)
        .field("MoveIndirection", &obj_desturb::MoveIndirection)
        .field("playingSound", &obj_desturb::playingSound)
        .field("myrigd", &obj_desturb::myrigd)
        .operation("playnextsnd", &obj_desturb::playnextsnd);
    describeIdle(schema, {"makeenable"});
}

void obj_desturb::onStart() {
    candestroy = false;
    playingSound = false;
    // A roller carries its own body, while other pieces use the one on their parent.
    myrigd = (isRoller() ? object() : *object().parent()).get<Body2D>();
}

void obj_desturb::onCollisionEnter2D(const Contact&) {
    if (!candestroy) return;
    if (!MoveIndirection) {
        const float sideways = forcess[Random::shared().integer(1, 5)];
        const float upwards = forcess[Random::shared().integer(1, 3)];
        // Draws of 300 and 500 push a roller with 450 and 1000, and another piece with 300 and
        // 500.
        myrigd->addForce(Vec2{sideways, upwards} * (isRoller() ? rollerKick : Vec2{1}));
    }
    scene::destroyAfter(isRoller() ? rollerSeconds : pieceSeconds, object());
    // Disarmed at once, so later touches neither kick again nor schedule another removal.
    candestroy = false;
}

bool obj_desturb::isRoller() const { return strings::contains(object().parent()->name, "circlefall"); }

}  // namespace ridgerun
