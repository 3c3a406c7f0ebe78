/*
 * Runs the solver and keeps it in line with the scene. Components enlist here when they are
 * enabled. Before a step, or before a query that follows a change, `catchUp` brings bodies and
 * fixtures up to date; in a step the joints then take hold, the solver runs, and poses and
 * contacts are handed on. The flags `changed` and `bodyAdded` put that work off until it is
 * needed.
 */
#include "platform/physics2d/World2D.h"

#include "platform/physics2d/Collider2D.h"
#include "platform/physics2d/Fitting2D.h"
#include "platform/physics2d/Joint2D.h"
#include "platform/physics2d/Physics2D.h"
#include "platform/physics2d/Seams.h"
#include "platform/time/Frame.h"

namespace ridgerun {
namespace {

constexpr int velocityIterations = 10;
constexpr int positionIterations = 6;

PerLaunch<World2D> world;

}  // namespace

World2D& World2D::get() { return *world; }

World2D::World2D()
    : solver({0, -physics2d::gravity}),
      contacts({&Behaviour::onCollisionEnter2D, &Behaviour::onCollisionStay2D, &Behaviour::onCollisionExit2D},
               {&Behaviour::onTriggerEnter2D, &Behaviour::onTriggerStay2D, &Behaviour::onTriggerExit2D}) {
    solver.SetContactFilter(this);
    solver.SetContactListener(this);
    const b2BodyDef definition;
    // A default definition gives a static body at the origin. Joints without a connected body hold
    // on to it.
    fixedWorld = solver.CreateBody(&definition);
}

void World2D::add(Body2D& body) {
    body.mount = std::make_unique<Mount2D>(solver, body.object(), b2_kinematicBody);
    bodies.add(body);
    // Colliders that are already fitted may belong to the new body though nothing about them has
    // changed, so `bodyAdded` has each of them looked at again.
    changed = bodyAdded = true;
}

void World2D::add(Collider2D& collider) {
    collider.fitting = std::make_unique<Fitting2D>(collider);
    colliders.push_back(&collider);
    changed = true;
}

// No flag is set, since `step` tries every joint that has no link yet.
void World2D::add(Joint2D& joint) { joints.push_back(&joint); }

void World2D::remove(Body2D& body) {
    // Joints and fixtures must go before the mount: destroying a body frees both, and `link` and
    // `fixtures` would be left dangling. `clear` also marks the fittings as stale, so the
    // colliders are fitted anew at the next `catchUp`.
    releaseJoints(body.mount->body());
    for (Collider2D* collider : colliders) {
        if (collider->fitting->body != &body) continue;
        collider->fitting->clear();
        collider->fitting->body = nullptr;
    }
    bodies.remove(body);
    body.mount.reset();
    changed = true;
}

void World2D::remove(Collider2D& collider) {
    // Read before the fitting goes. The mass is spread afterwards, when the fixtures are no longer
    // on the body.
    Body2D* body = collider.fitting->body;
    std::erase(colliders, &collider);
    collider.fitting.reset();
    if (body) body->spreadMass();
}

void World2D::remove(Joint2D& joint) {
    release(joint);
    std::erase(joints, &joint);
}

void World2D::step() {
    // Bodies have to be in place before the joints are made, as a joint takes their present poses
    // for its zero.
    catchUp();
    for (Joint2D* joint : joints) {
        if (!joint->link) join(*joint);
    }
    // A carried body travels with its carrier for this step, so it meets the carrier's walls at rest.
    for (Body2D* body : bodies) {
        const Vec3 carry = body->tether.takeCarry();
        // The solver has no z, so that part of the carry is applied directly.
        body->mount->slide(carry.z);
        body->carryVelocity = Vec2{carry} / frame::step;
        if (body->carryVelocity != Vec2{0}) body->setVelocity(body->velocity() + body->carryVelocity);
    }

    solver.Step(frame::step, velocityIterations, positionIterations);
    // Counted after the solver has run, so a `catchUp` for a query between steps uses the number
    // of the coming step, and `chase` keeps its velocities for it.
    ++steps;

    for (Body2D* body : bodies) {
        // Taken off again so that the carry does not build up as the body's own speed; what the
        // collisions changed remains.
        if (body->carryVelocity != Vec2{0}) body->setVelocity(body->velocity() - body->carryVelocity);
        if (!body->isKinematic()) body->tether.arrive(body->mount->pose());
    }
    bodies.show(1);
    logContacts();
}

void World2D::show(float fraction) {
    followCode();
    bodies.show(fraction);
}

const b2World& World2D::forQuery() {
    if (changed) catchUp();
    return solver;
}

bool World2D::ShouldCollide(b2Fixture* first, b2Fixture* second) {
    return Fitting2D::colliderOf(*first).canMeet(Fitting2D::colliderOf(*second));
}

void World2D::PreSolve(b2Contact* contact, const b2Manifold*) {
    // The solver enables a contact again at each update, so this has to be decided anew every
    // step.
    if (physics2d::isOnSeam(*contact)) contact->SetEnabled(false);
}

void World2D::catchUp() {
    followCode();
    for (Body2D* body : bodies) {
        if (body->isKinematic()) body->mount->chase(steps);
    }
    for (Collider2D* collider : colliders) {
        Fitting2D& fitting = *collider->fitting;
        if (bodyAdded || fitting.isDisturbed()) fit(*collider);
        // Comes after `fit`, which may just have made this mount or dropped it.
        if (fitting.ownMount) fitting.ownMount->chase(steps);
    }
    changed = bodyAdded = false;
}

void World2D::followCode() {
    bodies.followCode([this](Body2D& body, Tether::Move move) {
        if (move != Tether::Move::jumped) return;
        body.mount->jump();
        // Joints to the fixed world would drag the body back to its old place, so they are let go.
        // Those between two bodies stay.
        releaseJoints(body.mount->body(), fixedWorld);  // They take hold again at the new place.
    });
}

void World2D::fit(Collider2D& collider) {
    Body2D* body = bodies.owning(collider.object());
    // The new owner is recorded even if the fixtures stay as they are. If they are new, the former
    // body has lost its share and both masses are spread again.
    Body2D* formerBody = std::exchange(collider.fitting->body, body);
    if (!collider.fitting->fit(solver, body ? body->mount.get() : nullptr,
                               (body ? body->object() : collider.object())))
        return;
    if (formerBody && formerBody != body) formerBody->spreadMass();
    if (body) body->spreadMass();
}

void World2D::join(Joint2D& joint) {
    const Body2D* own = bodies.owning(joint.object());
    const Body2D* base = joint.connectedBody.get();
    const Vec3 anchor = joint.object().toWorld(Vec3{joint.anchor, 0});
    // A refusal leaves `link` null, so the joint is tried again at the next step. A connected body
    // without a mount is waited for, and one that has been lost is not replaced by the world.
    if (!own || own == base || (base ? !base->mount : joint.hadConnectedBody) || !isFinite(anchor)) return;

    joint.hadConnectedBody = base != nullptr;
    joint.link = joint.join(base ? base->mount->body() : *fixedWorld, own->mount->body(), anchor);
    joint.link->GetUserData().pointer = reinterpret_cast<std::uintptr_t>(&joint);
}

void World2D::release(Joint2D& joint) {
    if (joint.link) solver.DestroyJoint(std::exchange(joint.link, nullptr));
}

void World2D::releaseJoints(b2Body& body, const b2Body* onlyTo) {
    for (b2JointEdge* next = body.GetJointList(); next;) {
        // The next edge is read first, because releasing the joint frees the present one.
        const b2JointEdge* edge = std::exchange(next, next->next);
        if (!onlyTo || edge->other == onlyTo)
            release(*reinterpret_cast<Joint2D*>(edge->joint->GetUserData().pointer));
    }
}

void World2D::logContacts() {
    const auto sideOf = [](b2Fixture* fixture) {
        Collider2D& collider = Fitting2D::colliderOf(*fixture);
        const Body2D* body = collider.fitting->body;
        return ContactLog::Side{collider, body ? &body->object() : nullptr};
    };
    for (b2Contact* contact = solver.GetContactList(); contact; contact = contact->GetNext()) {
        // The solver lists a contact as soon as two bounding boxes overlap, so many of them do not
        // touch.
        if (!contact->IsTouching()) continue;
        b2WorldManifold where;
        where.normal = where.points[0] = b2Vec2_zero;  // A trigger has neither.
        contact->GetWorldManifold(&where);
        // The solver's normal points from A to B, and so towards the side that is passed first.
        contacts.add(sideOf(contact->GetFixtureB()), sideOf(contact->GetFixtureA()),
                     Vec3{plain(where.points[0]), 0}, Vec3{plain(where.normal), 0});
    }
}

}  // namespace ridgerun
