#include "platform/physics3d/Solver3D.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>

#include "platform/physics3d/Mount3D.h"
#include "platform/physics3d/Physics3D.h"
#include "platform/time/Frame.h"

namespace ridgerun {
namespace {

/// Keeps what slides over a mesh from catching on the edges between its triangles.
bool smoothEdges(btManifoldPoint& point, const btCollisionObjectWrapper*, int, int,
                 const btCollisionObjectWrapper* second, int part, int triangle) {
    btAdjustInternalEdgeContacts(point, second, nullptr, part, triangle);
    return true;
}

}  // namespace

btDefaultCollisionConstructionInfo Solver3D::pools() {
    btDefaultCollisionConstructionInfo sizes;
    sizes.m_defaultMaxPersistentManifoldPoolSize = 256;
    sizes.m_defaultMaxCollisionAlgorithmPoolSize = 256;
    return sizes;
}

Solver3D::Solver3D(Filter canMeet) : filter(std::move(canMeet)) {
    gContactAddedCallback = smoothEdges;
    dynamics.getPairCache()->setOverlapFilterCallback(this);
    dynamics.getSolverInfo().m_numIterations = physics3d::solverIterations;
    dynamics.setForceUpdateAllAabbs(false);
}

void Solver3D::step(const std::function<void()>& afterEachPass) {
    for (int pass = 0; pass < passes; ++pass) {
        dynamics.internalSingleStepSimulation(frame::step / passes);
        afterEachPass();
    }
    dynamics.clearForces();
}

bool Solver3D::needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const {
    const auto mountOf = [](btBroadphaseProxy* proxy) -> const Mount3D& {
        return Mount3D::of(*static_cast<btCollisionObject*>(proxy->m_clientObject));
    };
    return filter(mountOf(first), mountOf(second));
}

}  // namespace ridgerun
