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

/// How far inside a trigger box a shape must lie for its test to be skipped. More than a body moves in a
/// pass, so that the first test after it still finds the shape inside.
constexpr btScalar wellInside = 0.5f;

const btBoxShape* triggerBox(const btCollisionObject& solid) {
    const btCollisionShape& shape = *solid.getCollisionShape();
    if (solid.hasContactResponse() || shape.getShapeType() != BOX_SHAPE_PROXYTYPE) return nullptr;
    return static_cast<const btBoxShape*>(&shape);
}

bool liesWellInside(const btCollisionObject& inner, const btCollisionObject& outer, const btBoxShape& box) {
    btVector3 low, high;
    inner.getCollisionShape()->getAabb(inner.getWorldTransform(), low, high);
    const btTransform& place = outer.getWorldTransform();
    const btVector3 centre = place.invXform((low + high) / 2);
    const btVector3 reach = place.getBasis().transpose().absolute() * ((high - low) / 2);
    const btVector3 room =
        box.getHalfExtentsWithMargin() - reach - btVector3{wellInside, wellInside, wellInside};
    return btFabs(centre.x()) <= room.x() && btFabs(centre.y()) <= room.y() && btFabs(centre.z()) <= room.z();
}

/// Whether the last test left each part of `inner` inside. A compound has a set of contacts for each part
/// that is near, and all must be there already, or the next test would make the missing ones.
bool saysInside(const btCollisionAlgorithm& test, const btCollisionObject& inner) {
    const btCollisionShape& shape = *inner.getCollisionShape();
    const int parts = shape.isCompound() ? static_cast<const btCompoundShape&>(shape).getNumChildShapes() : 1;
    btManifoldArray manifolds;
    const_cast<btCollisionAlgorithm&>(test).getAllContactManifolds(manifolds);
    if (manifolds.size() != parts) return false;
    for (int i = 0; i < manifolds.size(); ++i) {
        const btPersistentManifold& contacts = *manifolds[i];
        bool isInside = false;
        for (int j = 0; j < contacts.getNumContacts(); ++j)
            isInside = isInside || contacts.getContactPoint(j).getDistance() < 0;
        if (!isInside) return false;
    }
    return true;
}

/// A trigger's contacts tell only whether it is touched, and no solver reads them. So while a shape lies well
/// inside a trigger box and the last test found it inside, it is left at that: the library's test of a shape
/// deep inside a large box is among the dearest that it makes. Skipping it creates and frees nothing, so the
/// library's lists keep their order and the bodies move as they would.
void testUnlessDeepInTrigger(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                             const btDispatcherInfo& info) {
    const auto* outer = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    const auto* inner = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    if (!triggerBox(*outer)) std::swap(outer, inner);
    const btBoxShape* box = triggerBox(*outer);
    if (pair.m_algorithm && box && liesWellInside(*inner, *outer, *box) &&
        saysInside(*pair.m_algorithm, *inner))
        return;
    btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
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
    dispatcher.setNearCallback(testUnlessDeepInTrigger);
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
