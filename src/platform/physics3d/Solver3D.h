#pragma once

#include <btBulletDynamicsCommon.h>

#include <functional>

namespace ridgerun {

class Mount3D;

/// The library's parts, set up for mounts.
class Solver3D : btOverlapFilterCallback {
public:
    using Filter = std::function<bool(const Mount3D&, const Mount3D&)>;

    /// Each step is simulated in this many passes, which keeps fast, jointed bodies together.
    static constexpr int passes = 3;

    explicit Solver3D(Filter canMeet);

    btDiscreteDynamicsWorld& world() { return dynamics; }
    /// Forces that were applied before it last for all its passes.
    void step(const std::function<void()>& afterEachPass);

private:
    /// Opens up the bare pass: the full step would overwrite the velocities that kinematic mounts set.
    struct Dynamics final : btDiscreteDynamicsWorld {
        using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
        using btDiscreteDynamicsWorld::internalSingleStepSimulation;
    };

    bool needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const override;

    /// The library's pools of contacts and pair algorithms, which it fills at once. Past them it allocates as
    /// it goes, so smaller pools change nothing but the memory kept: its defaults hold 4 MB.
    static btDefaultCollisionConstructionInfo pools();

    Filter filter;
    btDefaultCollisionConfiguration configuration{pools()};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver constraints;
    Dynamics dynamics{&dispatcher, &broadphase, &constraints, &configuration};
};

}  // namespace ridgerun
