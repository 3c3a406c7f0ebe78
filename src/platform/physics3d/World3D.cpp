/*
 * Runs the 3D physics step and keeps the solver's bodies matched to the live bodies, colliders and
 * joints. Changes mostly just drop what they outdate, and `catchUp` rebuilds it in the next
 * running step: colliders are fitted, then bodies mounted, then joints linked. `step` then hands
 * velocities and forces to the solver, lets the wheels push, runs the passes while logging
 * contacts, and reads the results back. While no dynamic body is awake the solver rests, and
 * `isRunning` tells the other methods so.
 */
#include "platform/physics3d/World3D.h"

#include "platform/physics3d/Collider3D.h"
#include "platform/physics3d/Fitting3D.h"
#include "platform/physics3d/Joint3D.h"
#include "platform/physics3d/Solver3D.h"
#include "platform/physics3d/WheelCollider3D.h"
#include "platform/time/Frame.h"

namespace ridgerun {
namespace {

/// Colliders nearer than this touch, so that a resting contact does not flicker.
constexpr float touchingGap = 0.02f;
// Limits a body's own speed as it enters the solver; the speed of being carried comes on top.
constexpr float topSpeed = 300;

PerLaunch<World3D> world;

// Gives 0 for a frozen axis and 1 for a free one, to multiply velocities with.
Vec3 freeAxes(Axes frozen) { return {!frozen.x, !frozen.y, !frozen.z}; }

Vec3 limited(Vec3 v, float longest) { return glm::length(v) > longest ? directionOf(v) * longest : v; }

}  // namespace

World3D& World3D::get() { return *world; }

World3D::World3D()
    : contacts({&Behaviour::onCollisionEnter3D, &Behaviour::onCollisionStay3D, &Behaviour::onCollisionExit3D},
               {&Behaviour::onTriggerEnter3D, &Behaviour::onTriggerStay3D, &Behaviour::onTriggerExit3D}) {}

World3D::~World3D() = default;

void World3D::add(Body3D& body) {
    bodies.add(body);
    reconsider(body);
}

// Rays find the collider at once, but the solver gets it only when a step fits it.
void World3D::add(Collider3D& collider) {
    collider.fitting = std::make_unique<Fitting3D>(collider);
    colliders.push_back(&collider);
}

void World3D::add(Joint3D& joint) { joints.push_back(&joint); }

void World3D::remove(Body3D& body) {
    // Covers triggers and other colliders with a mount to themselves too, since their fittings
    // also point to this body. Left stale, they are fitted again to whatever owns them next.
    for (Collider3D* collider : colliders) {
        if (collider->fitting->body == &body) unfit(*collider);
    }
    unmount(body);
    bodies.remove(body);
}

void World3D::remove(Collider3D& collider) {
    if (collider.fitting->fitted) {
        for (Body3D* body : bodies) body->wake();  // It may have been holding one up.
    }
    // Must come before the fitting goes, because a mount holds the shape by a bare pointer.
    unfit(collider);
    std::erase(colliders, &collider);
    collider.fitting.reset();
}

void World3D::remove(Joint3D& joint) {
    release(joint);
    std::erase(joints, &joint);
}

// The mount is only dropped here. The next running step builds another, and the flag makes it
// check every collider, since any of them may have changed owner.
void World3D::reconsider(Body3D& body) {
    unmount(body);
    body.tether.tie(body.object());
    body.wake();
    ownersChanged = true;
}

void World3D::setLayersCollide(int first, int second, bool collide) {
    // Both directions are written because `canMeet` looks only in the row of the pair's first
    // layer.
    for (const auto& [one, other] : {std::pair{first, second}, std::pair{second, first}}) {
        Layers& apart = keptApart.at(static_cast<std::size_t>(one));
        // Clearing goes through the complement: with 2 and 5 kept apart, letting 5 collide leaves
        // only 2.
        apart = collide ? ~(~apart | Layers::only(other)) : apart | Layers::only(other);
    }
    // Pairs are judged when they are first found, so these colliders must be found afresh.
    for (Collider3D* collider : colliders) {
        // One side is enough, as each pair concerned has a collider on `first`.
        if (collider->object().layer == first) unfit(*collider);
    }
}

void World3D::step() {
    followCode();
    // Comes before the test for awake bodies, because a motor may be the only thing that stirs.
    wakeDrivenBodies();
    const auto isAwake = [](const Body3D* body) { return !body->isKinematic() && !body->isAsleep(); };
    if (std::none_of(bodies.begin(), bodies.end(), isAwake)) {
        // Until the solver runs again, `deliverContacts` passes nothing on and `show` uses 1 in
        // place of its fraction.
        isRunning = false;
        fitSomeArrivals();
        return;
    }

    // `handOver` and `takeBack` use each dynamic body's mount without a check, so all must exist
    // from here on.
    catchUp();
    for (Body3D* body : bodies) {
        if (!body->isKinematic()) handOver(*body);
    }
    // After `handOver`, because the wheels read the velocity that it sets and add to the forces
    // that it applies.
    carryOnWheels();
    // What a rising platform carries has left it behind by the last pass.
    solver->step([this] { logContacts(); });
    for (Body3D* body : bodies) {
        if (!body->isKinematic()) takeBack(*body);
    }
    bodies.show(1);
    // Set last, so that in the first step after a rest `catchUp` still sees false. What was moved
    // meanwhile took longer than one step, and so it gets no gliding velocity.
    isRunning = true;
}

void World3D::deliverContacts() {
    if (isRunning) contacts.deliver();
}

void World3D::show(float fraction) {
    followCode();
    bodies.show(isRunning ? fraction : 1);
}

void World3D::followCode() {
    bodies.followCode([](Body3D& body, Tether::Move move) {
        // A body without a mount needs no jump: the mount's constructor will place it.
        if (move == Tether::Move::jumped && body.mount) body.mount->jump();
        body.wake();
    });
}

// The order matters. Fitting a collider can drop a body's mount, the second loop builds the
// missing mounts, and a joint needs the mounts of its bodies.
void World3D::catchUp() {
    makeSolver();
    for (Collider3D* collider : colliders) {
        const Fitting3D& fitting = *collider->fitting;
        // This only picks candidates; `fit` compares the details and returns early if nothing
        // relevant changed.
        if (ownersChanged || fitting.stale || fitting.seenVersion != collider->object().transformVersion())
            fit(*collider);
        if (fitting.ownMount) fitting.ownMount->chase(isRunning);
    }
    ownersChanged = false;
    for (Body3D* body : bodies) {
        if (!body->mount) mount(*body);
        if (body->isKinematic()) body->mount->chase(isRunning);
    }
    for (Joint3D* joint : joints) {
        // A joint that could not be linked, for want of a body or its mount, is tried again in
        // each running step.
        if (!joint->link) join(*joint);
    }
}

void World3D::makeSolver() {
    if (!solver) solver = std::make_unique<Solver3D>([this](auto& a, auto& b) { return canMeet(a, b); });
}

void World3D::fitSomeArrivals() {
    // A level's first body would otherwise wait for every collider of the level to be fitted at once.
    constexpr int fittedAStep = 32;
    int fitted = 0;
    for (Collider3D* collider : colliders) {
        // With 100 stale colliders and no body awake, four steps fit 32, 32, 32 and 4. If a body
        // wakes earlier, `catchUp` fits the rest at once.
        if (!collider->fitting->stale) continue;
        makeSolver();
        fit(*collider);
        if (++fitted == fittedAStep) return;
    }
}

void World3D::fit(Collider3D& collider) {
    Fitting3D& fitting = *collider.fitting;
    fitting.seenVersion = collider.object().transformVersion();
    Body3D* body = bodies.owning(collider.object());
    // Only solid colliders of a dynamic body join its mount. Triggers, and colliders of a
    // kinematic body or of none, get a massless mount that follows their own object.
    const bool isPartOfBody = body && !body->isKinematic() && !collider.isTrigger();
    const auto shape = fitting.shape(isPartOfBody || collider.isTrigger());
    const Pose pose = fitting.poseFrom(isPartOfBody ? body->object() : collider.object());

    // Rounding shifts a part's pose a little as its body moves, and that must not rebuild the body
    // each time. The comparison is with the pose last fitted, so slow drift adds up: a shift of
    // 0.001 is ignored, but a total of 0.002 is fitted anew.
    const bool isInPlace = glm::distance(pose.position, fitting.fittedPose.position) < 2e-3f &&
                           pose.isTurnedLike(fitting.fittedPose);
    if (!fitting.stale && body == fitting.body && isPartOfBody == fitting.isPartOfBody &&
        shape == fitting.fitted && isInPlace)
        return;

    unfit(collider);
    // `unfit` has just set this. Clearing it before the next test keeps a collider without a
    // usable shape or pose from being tried at every step.
    fitting.stale = false;
    if (!shape || !pose.isSound()) return;
    fitting.body = body;
    fitting.isPartOfBody = isPartOfBody;
    fitting.fitted = shape;
    fitting.fittedPose = pose;
    // The body's shape is built from all its parts at once, so a new part means a new mount, which
    // `catchUp` builds after its loop over the colliders.
    if (isPartOfBody) return unmount(*body);
    fitting.ownMount = std::make_unique<Mount3D>(solver->world(), collider.object(),
                                                 std::vector<Mount3D::Part>{{&collider, shape.get(), pose}});
}

void World3D::unfit(Collider3D& collider) {
    Fitting3D& fitting = *collider.fitting;
    // The body's mount must go before `fitted` is released, since it uses the shape without owning
    // it. It also has to happen while `fitting.body` is still known.
    if (std::exchange(fitting.isPartOfBody, false)) unmount(*fitting.body);
    fitting.ownMount.reset();
    fitting.fitted.reset();
    fitting.body = nullptr;
    fitting.stale = true;
}

void World3D::mount(Body3D& body) {
    std::vector<Mount3D::Part> parts;
    for (Collider3D* collider : colliders) {
        const Fitting3D& fitting = *collider->fitting;
        // A kinematic body finds no parts here and gets a bare mount for its joints. Otherwise
        // parts follow the order of `colliders`, and the first one sets the friction, bounce and
        // layer of the whole mount.
        if (fitting.isPartOfBody && fitting.body == &body)
            parts.push_back({collider, fitting.fitted.get(), fitting.fittedPose});
    }
    body.mount = std::make_unique<Mount3D>(solver->world(), body.object(), std::move(parts),
                                           body.isKinematic() ? 0 : body.soundMass(), body.centreOfMass);
    // Lower than the library's defaults of 0.8 and 1, so that a slowly moving body is not put to
    // sleep.
    body.mount->body().setSleepingThresholds(0.15f, 0.3f);
}

void World3D::unmount(Body3D& body) {
    if (!body.mount) return;
    // A constraint refers to the rigid bodies that it links, so it must be gone before the mount
    // is. The joint itself stays listed and `catchUp` links it again.
    for (Joint3D* joint : joints) {
        if (joint->ownBody.get() == &body || joint->connectedBody.get() == &body) release(*joint);
    }
    body.mount.reset();
    body.wake();
}

void World3D::join(Joint3D& joint) {
    const Body3D* own = joint.ownBody.get();
    const Body3D* base = joint.inConnected ? joint.connectedBody.get() : nullptr;
    // Refuses a joint without its own mounted body, from a body to itself, or to a connected body
    // that is gone or not mounted. An empty `inConnected` means that it hangs from the world.
    if (!own || !own->mount || own == base || (joint.inConnected && !(base && base->mount))) return;
    // With neither side free to move there is nothing to solve.
    if (own->isKinematic() && (!base || base->isKinematic())) return;

    btRigidBody& ownSolid = own->mount->body();
    const btTransform ownFrame = own->mount->fromCentre(joint.inOwn);
    // The library's fixed body stands at the world's origin, so its frame is simply where the
    // joint is in the world now.
    joint.link = base ? joint.join(ownSolid, base->mount->body(), ownFrame,
                                   base->mount->fromCentre(*joint.inConnected))
                      : joint.join(ownSolid, btTypedConstraint::getFixedBody(), ownFrame,
                                   ownSolid.getWorldTransform() * ownFrame);
    // The `true` keeps the two linked bodies from colliding with each other.
    solver->world().addConstraint(joint.link.get(), true);
}

void World3D::release(Joint3D& joint) {
    if (!joint.link) return;
    solver->world().removeConstraint(joint.link.get());
    joint.link.reset();
    // Either end may have been resting on the joint's pull, so both are woken to move freely.
    for (const Ref<Body3D>& body : {joint.ownBody, joint.connectedBody}) {
        if (body) body->wake();
    }
}

void World3D::handOver(Body3D& body) {
    // A sleeping body is left untouched, because setting it up would activate it.
    if (body.asleep) return;
    btRigidBody& solid = body.mount->body();
    const Vec3 slides = freeAxes(body.frozenPosition), turns = freeAxes(body.frozenRotation);
    if (!solid.isActive()) solid.activate(true);
    solid.setLinearFactor(native(slides));
    solid.setAngularFactor(native(turns));
    // The library wants the share that is gone after a whole second.
    solid.setDamping(1 - std::exp(-body.linearDamping), 1 - std::exp(-body.angularDamping));

    // Turns the distance that the tether asks for into a speed, so that the solver moves the body
    // there and it can still hit things. It is remembered so that `takeBack` can subtract it.
    body.carryVelocity = body.tether.takeCarry() / frame::step;
    solid.setLinearVelocity(native(limited(body.linear * slides, topSpeed) + body.carryVelocity));
    solid.setAngularVelocity(native(limited(body.angular * turns, body.maxAngularVelocity)));
    // A mass of 2 with a gravity scale of 0.5 weighs 2 * 9.81 * 0.5 = 9.81.
    const float weight = body.useGravity ? body.soundMass() * physics3d::gravity * body.gravityScale : 0;
    // A push restarts the countdown to sleep.
    if (body.pendingForce != Vec3{0} || body.pendingTorque != Vec3{0}) solid.setDeactivationTime(0);
    // Pending forces are emptied as they are handed over, so each one acts for a single step.
    solid.applyCentralForce(native(std::exchange(body.pendingForce, {}) - weight * yAxis));
    solid.applyTorque(native(std::exchange(body.pendingTorque, {})));
}

void World3D::wakeDrivenBodies() {
    for (const WheelCollider3D* wheel : wheels) {
        if (const Ref<Body3D> body = wheel->body(); body && wheel->motorTorque != 0) body->wake();
    }
}

void World3D::carryOnWheels() {
    for (WheelCollider3D* wheel : wheels) {
        const Ref<Body3D> body = wheel->body();
        // These are the bodies that `handOver` has just set up; a kinematic or sleeping one takes
        // no forces.
        if (body && body->mount && !body->isKinematic() && !body->asleep) wheel->carry(body->mount->body());
    }
}

void World3D::takeBack(Body3D& body) {
    const btRigidBody& solid = body.mount->body();
    const Pose pose = body.mount->pose();
    const Vec3 linear = plain(solid.getLinearVelocity()), angular = plain(solid.getAngularVelocity());
    // The object keeps its last usable pose, because the tether is not told of this one.
    if (!pose.isSound() || !isFinite(linear + angular))
        return body.setKinematic(true);  // It has left the world.

    // If the solver reports 5 and 2 of it came from being carried, the body's own speed is 3. Left
    // in, the carry would build up from step to step.
    body.linear = linear - std::exchange(body.carryVelocity, {});
    body.angular = limited(angular, body.maxAngularVelocity);
    body.asleep = !solid.isActive();
    body.tether.arrive(pose);
}

void World3D::logContacts() {
    const auto sideOf = [](const btCollisionObject* solid, int index) {
        Collider3D& collider = Mount3D::of(*solid).colliderAt(index);
        const Body3D* body = collider.fitting->body;
        return ContactLog::Side{collider, body ? &body->object() : nullptr};
    };
    btDispatcher& dispatcher = *solver->world().getDispatcher();
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& pair = *dispatcher.getManifoldByIndexInternal(i);
        // The log keeps the first point of two colliders, so the rest of the same parts' points are passed
        // by.
        std::optional<std::pair<int, int>> told;
        for (int j = 0; j < pair.getNumContacts(); ++j) {
            const btManifoldPoint& point = pair.getContactPoint(j);
            // A point 0.03 apart is passed over unless the solver pushed there; one 0.01 apart
            // counts even without a push.
            if (point.getDistance() > touchingGap && point.getAppliedImpulse() == 0) continue;
            const std::pair parts{point.m_index0, point.m_index1};
            if (told == parts) continue;
            told = parts;
            contacts.add(sideOf(pair.getBody0(), point.m_index0), sideOf(pair.getBody1(), point.m_index1),
                         plain(point.getPositionWorldOnB()), plain(point.m_normalWorldOnB));
        }
    }
}

// Asked when the library finds a pair. One side must be dynamic or a trigger, and the two must
// differ in body. Two colliders without a body both have null there, so they never meet, even if
// one is a trigger.
bool World3D::canMeet(const Mount3D& first, const Mount3D& second) const {
    const Mount3D::Kind &a = first.kind(), &b = second.kind();
    // The mask keeps the row index between 0 and 31, whatever the layer's number.
    const bool isKeptApart = keptApart[static_cast<std::size_t>(a.layer & 31)].has(b.layer);
    return a.isSolid && b.isSolid && (a.matters || b.matters) && a.body != b.body && !isKeptApart &&
           letMeet(a.layer, a.ignores, b.layer, b.ignores);
}

}  // namespace ridgerun
