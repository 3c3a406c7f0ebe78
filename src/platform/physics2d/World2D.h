#pragma once

#include <box2d/box2d.h>

#include <vector>

#include "platform/physics/BodySet.h"
#include "platform/physics/ContactLog.h"
#include "platform/physics2d/Body2D.h"

namespace ridgerun {

class Collider2D;
class Joint2D;

/// The launch's 2D solver. Components only sign in and out; what they need in the solver is made just
/// before the next step or query, when their scene is whole.
class World2D : b2ContactFilter, b2ContactListener {
public:
    static World2D& get();
    World2D();

    void add(Body2D& body);
    void add(Collider2D& collider);
    void add(Joint2D& joint);
    void remove(Body2D& body);
    void remove(Collider2D& collider);
    void remove(Joint2D& joint);
    /// The next query must bring the solver up to date first.
    void noteChange() { changed = true; }

    void step();
    void deliverContacts() { contacts.deliver(); }
    void show(float fraction);

    /// The solver, with every live collider in it.
    const b2World& forQuery();

private:
    bool ShouldCollide(b2Fixture* first, b2Fixture* second) override;
    void PreSolve(b2Contact* contact, const b2Manifold* previous) override;

    void catchUp();
    void followCode();
    void fit(Collider2D& collider);
    void join(Joint2D& joint);
    void release(Joint2D& joint);
    void releaseJoints(b2Body& body, const b2Body* onlyTo = nullptr);
    void logContacts();

    b2World solver;
    b2Body* fixedWorld;  ///< What a joint without a connected body holds on to.
    BodySet<Body2D> bodies;
    std::vector<Collider2D*> colliders;
    std::vector<Joint2D*> joints;
    ContactLog contacts;
    int steps = 0;
    bool changed = false;
    bool bodyAdded = false;  ///< Any collider may have a new owner.
};

}  // namespace ridgerun
