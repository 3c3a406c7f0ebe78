/*
 * Puts a body's settings and the calls made on it through to a Box2D body, held by `mount`. Speeds
 * and forces reach the solver only while the body is mounted and dynamic. Enabling, or switching
 * between kinematic and dynamic, sets the body type, restarts the tether and ends in `spreadMass`,
 * which works out mass, centre and inertia.
 */
#include "platform/physics2d/Body2D.h"

#include "platform/physics2d/Mount2D.h"
#include "platform/physics2d/World2D.h"
#include "platform/scene/Schema.h"

namespace ridgerun {
namespace {

const Registration<Body2D> registration{"Body2D"};

/// Keeps the solver's sums finite; false for NaN too.
bool isSound(float value) { return std::abs(value) < 1e12f; }
bool isSound(Vec2 value) { return isSound(value.x) && isSound(value.y); }

/// The middle of the solid fixtures' area, and the inertia about it for a unit of mass.
struct Spread {
    b2Vec2 centre = b2Vec2_zero;
    float inertia = 0.1f;
};

// With a density of 1, mass equals area, and overlapping fixtures count twice. Box2D gives each
// inertia about the body's origin; taking off the squared distance moves it to the centre. Unit
// squares centred at x = 0 and x = 2 give a centre of 1 and 4.333 / 2 - 1 = 1.167.
Spread spreadOf(b2Body& body) {
    b2MassData sum{0, b2Vec2_zero, 0};
    for (b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        if (fixture->IsSensor()) continue;
        b2MassData part;
        fixture->GetShape()->ComputeMass(&part, 1);
        sum = {sum.mass + part.mass, sum.center + part.mass * part.center, sum.I + part.I};
    }
    // With no solid area there is nothing to divide by, so the defaults of `Spread` stand.
    if (sum.mass == 0) return {};
    const b2Vec2 centre = 1 / sum.mass * sum.center;
    return {centre, sum.I / sum.mass - centre.LengthSquared()};
}

}  // namespace

Body2D::Body2D() = default;
Body2D::~Body2D() = default;

void Body2D::describe(Schema<Body2D>& schema) {
    schema.inherit<Body>()
        .field("inertia", &Body2D::inertia)
        .field("fixedRotation", &Body2D::fixedRotation)
        .field("fast", &Body2D::fast);
}

Vec2 Body2D::velocity() const { return isMovable() ? plain(mount->body().GetLinearVelocity()) : Vec2{0}; }

void Body2D::setVelocity(Vec2 velocity) {
    if (isMovable() && isSound(velocity)) mount->body().SetLinearVelocity(native(velocity));
}

float Body2D::angularVelocity() const {
    return isMovable() ? glm::degrees(mount->body().GetAngularVelocity()) : 0;
}

void Body2D::setAngularVelocity(float degreesPerSecond) {
    if (isMovable() && isSound(degreesPerSecond))
        mount->body().SetAngularVelocity(glm::radians(degreesPerSecond));
}

void Body2D::addForce(Vec2 force) {
    if (isMovable() && isSound(force)) mount->body().ApplyForceToCenter(native(force), true);
}

void Body2D::addTorque(float torque) {
    if (isMovable() && isSound(torque)) mount->body().ApplyTorque(torque, true);
}

// The point is stored even while there is no mount, and is used once there is one.
void Body2D::setCentreOfMass(Vec2 point) {
    if (isSound(point)) centreOfMass = point;
    spreadMass();
}

void Body2D::onEnable() {
    World2D::get().add(*this);
    // Must follow `add`, as it does nothing without a mount. It brings the solver's body up to
    // date with the settings.
    onKinematicChange();
}

void Body2D::onDisable() { World2D::get().remove(*this); }

void Body2D::onKinematicChange() {
    if (!mount) return;
    b2Body& body = mount->body();
    body.SetType(isKinematic() ? b2_kinematicBody : b2_dynamicBody);
    if (isKinematic()) {
        body.SetLinearVelocity(b2Vec2_zero);
        body.SetAngularVelocity(0);
    }
    mount->jump();
    // Drops the poses from before the switch, so that `show` does not blend from them.
    tether.tie(object());
    // Has to come after `SetType`, which makes Box2D recompute the mass from the fixtures.
    spreadMass();
}

void Body2D::spreadMass() {
    if (!isMovable()) return;
    b2Body& body = mount->body();
    body.SetGravityScale(gravityScale);
    body.SetLinearDamping(std::max(0.0f, linearDamping));
    body.SetAngularDamping(std::max(0.0f, angularDamping));
    body.SetFixedRotation(fixedRotation);
    body.SetBullet(fast);

    const Spread spread = spreadOf(body);
    const b2Vec2 centre = centreOfMass ? native(*centreOfMass) : spread.centre;
    // The solver wants the inertia about the origin, and must be left with some after taking this off again.
    const float ofOffset = soundMass() * centre.LengthSquared();
    const float least = 1e-4f * (soundMass() + ofOffset);
    const float aboutCentre = std::max(least, inertia > 0 ? inertia : soundMass() * spread.inertia);
    // For mass 2, centre (3, 0) and inertia 0.5, `ofOffset` is 18 and 18.5 is handed over; Box2D
    // takes the 18 off again. `least` grows with the offset, so that rounding in that subtraction
    // cannot eat up a small inertia.
    const b2MassData data{soundMass(), centre, aboutCentre + ofOffset};
    // Stays last, because `SetFixedRotation` may also reset the mass data.
    body.SetMassData(&data);
}

}  // namespace ridgerun
