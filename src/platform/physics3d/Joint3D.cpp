/*
 * Describes hinge, slider and cone joints and makes their Bullet constraints. Enabling a joint
 * builds one frame at the anchor with its z along the axis, stores it as seen from each body's
 * object, and signs in with World3D; no constraint is made at that point. That is left to join,
 * which works from the two bodies and frames it is given. Sliders and sprung hinges share a helper
 * that frees a single axis.
 */
#include "platform/physics3d/Joint3D.h"

#include "platform/physics3d/Mount3D.h"
#include "platform/physics3d/World3D.h"
#include "platform/scene/Schema.h"

namespace ridgerun {
namespace {

const Registration<HingeJoint3D> hinge{"HingeJoint3D"};
const Registration<SliderJoint3D> slider{"SliderJoint3D"};
const Registration<ConeJoint3D> cone{"ConeJoint3D"};

/// The library's numbers for the two freedoms of a frame's z axis.
enum Freedom { alongAxis = 2, aboutAxis = 5 };

/// Locks all but one freedom, and puts a spring on that. A `range` that runs backwards has no ends.
std::unique_ptr<btTypedConstraint> sprung(std::unique_ptr<btGeneric6DofSpring2Constraint> joint,
                                          Freedom freedom, Vec2 range, float stiffness, float damping) {
    // Equal limits lock a freedom, so the chosen one has to be opened after this loop.
    for (int each = 0; each < 6; ++each) joint->setLimit(each, 0, 0);
    joint->setLimit(freedom, range.x, range.y);
    joint->enableSpring(freedom, true);
    // Left to itself the library would soften both to what the lighter body could bear alone.
    joint->setStiffness(freedom, stiffness, false);
    joint->setDamping(freedom, damping, false);
    return joint;
}

}  // namespace

// The constructor and destructor are defined here because the header only declares the constraint
// type that the link must be able to delete.
Joint3D::Joint3D() = default;
Joint3D::~Joint3D() = default;

void Joint3D::describe(Schema<Joint3D>& schema) {
    schema.field("connectedBody", &Joint3D::connectedBody)
        .field("anchor", &Joint3D::anchor)
        .field("axis", &Joint3D::axis);
}

void Joint3D::onEnable() {
    ownBody = object().getUpwards<Body3D>();
    // A zero axis has no direction to normalise, so it stands for z.
    const Vec3 along = axis == Vec3{0} ? zAxis : directionOf(axis);
    const Pose frame{object().toWorld(anchor), object().rotation() * Quat{zAxis, along}};
    // Throwing before the sign-in keeps a joint without a body or a sound frame out of World3D.
    if (!ownBody || !frame.isSound()) throw Fault{"a joint needs a body and a place"};

    inOwn = frame.seenFrom(Pose::of(ownBody->object()));
    // A frame left from an earlier enabling would otherwise remain after the connected body was
    // cleared.
    inConnected.reset();
    if (connectedBody) inConnected = frame.seenFrom(Pose::of(connectedBody->object()));
    World3D::get().add(*this);
}

void Joint3D::onDisable() { World3D::get().remove(*this); }

void HingeJoint3D::describe(Schema<HingeJoint3D>& schema) {
    schema.inherit<Joint3D>()
        .field("limits", &HingeJoint3D::limits)
        .field("stiffness", &HingeJoint3D::stiffness)
        .field("damping", &HingeJoint3D::damping);
}

std::unique_ptr<btTypedConstraint> HingeJoint3D::join(btRigidBody& own, btRigidBody& base,
                                                      const btTransform& ownFrame,
                                                      const btTransform& baseFrame) const {
    // The plain hinge below is given no spring, so any stiffness or damping calls for the
    // six-freedom constraint. Missing limits become the backwards range {1, -1}, which leaves the
    // turn without ends.
    if (stiffness > 0 || damping > 0) {
        return sprung(std::make_unique<btGeneric6DofSpring2Constraint>(own, base, ownFrame, baseFrame),
                      aboutAxis, glm::radians(limits.value_or(Vec2{1, -1})), stiffness, damping);
    }
    auto joint = std::make_unique<btHingeConstraint>(own, base, ownFrame, baseFrame);
    if (limits) joint->setLimit(glm::radians(limits->x), glm::radians(limits->y));
    return joint;
}

void SliderJoint3D::describe(Schema<SliderJoint3D>& schema) {
    schema.inherit<Joint3D>()
        .field("travel", &SliderJoint3D::travel)
        .field("stiffness", &SliderJoint3D::stiffness)
        .field("damping", &SliderJoint3D::damping);
}

std::unique_ptr<btTypedConstraint> SliderJoint3D::join(btRigidBody& own, btRigidBody& base,
                                                       const btTransform& ownFrame,
                                                       const btTransform& baseFrame) const {
    // The base goes first because travel is measured as the second frame's place within the first:
    // the body moved 0.5 along the axis reads as +0.5.
    return sprung(std::make_unique<btGeneric6DofSpring2Constraint>(base, own, baseFrame, ownFrame), alongAxis,
                  travel, stiffness, damping);
}

void ConeJoint3D::describe(Schema<ConeJoint3D>& schema) {
    schema.inherit<Joint3D>().field("swing", &ConeJoint3D::swing).field("twist", &ConeJoint3D::twist);
}

std::unique_ptr<btTypedConstraint> ConeJoint3D::join(btRigidBody& own, btRigidBody& base,
                                                     const btTransform& ownFrame,
                                                     const btTransform& baseFrame) const {
    // The library twists about the frames' x.
    const btTransform turn = native(Pose{.rotation = turnAbout(yAxis, -90)});
    // Multiplying on the right turns each frame within itself, laying its x where its z was, along
    // the joint's axis. Both need the same turn, or the joint would start out of line.
    auto joint = std::make_unique<btConeTwistConstraint>(own, base, ownFrame * turn, baseFrame * turn);
    // Giving the same angle to both swings makes the cone round. Each is a half angle, so 45
    // allows 45 degrees to either side.
    joint->setLimit(glm::radians(swing), glm::radians(swing), glm::radians(twist));
    return joint;
}

}  // namespace ridgerun
