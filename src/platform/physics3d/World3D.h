#pragma once

#include <array>
#include <memory>
#include <vector>

#include "platform/physics/BodySet.h"
#include "platform/physics/ContactLog.h"
#include "platform/physics3d/Body3D.h"
#include "platform/physics3d/Physics3D.h"

namespace ridgerun {

class Joint3D;
class Solver3D;
class WheelCollider3D;

/// The launch's 3D solver. Components only sign in and out: nothing is built or stepped until a dynamic
/// body is awake, so a ride without a crash costs next to nothing.
class World3D {
public:
    static World3D& get();
    World3D();
    ~World3D();

    void add(Body3D& body);
    void add(Collider3D& collider);
    void add(Joint3D& joint);
    void add(WheelCollider3D& wheel) { wheels.push_back(&wheel); }
    void remove(Body3D& body);
    void remove(Collider3D& collider);
    void remove(Joint3D& joint);
    void remove(WheelCollider3D& wheel) { std::erase(wheels, &wheel); }
    /// After a body has changed between dynamic and kinematic.
    void reconsider(Body3D& body);
    void setLayersCollide(int first, int second, bool collide);

    void step();
    void deliverContacts();
    void show(float fraction);

    /// The ray passes through `skipped` and everything below it.
    RayHit raycast(const Ray& given, const physics3d::RayOptions& options, const Object* skipped = nullptr);
    const std::vector<Collider3D*>& liveColliders() const { return colliders; }

private:
    void followCode();
    void makeSolver();
    void catchUp();
    /// While nothing moves: some of the colliders that came since, so that the first body to move finds
    /// the others ready.
    void fitSomeArrivals();
    void fit(Collider3D& collider);
    void unfit(Collider3D& collider);
    void mount(Body3D& body);
    void unmount(Body3D& body);
    void join(Joint3D& joint);
    void release(Joint3D& joint);
    void handOver(Body3D& body);
    void wakeDrivenBodies();
    void carryOnWheels();
    void takeBack(Body3D& body);
    void logContacts();
    bool canMeet(const Mount3D& first, const Mount3D& second) const;

    std::unique_ptr<Solver3D> solver;  ///< Made by the first step that has a collider to fit.
    BodySet<Body3D> bodies;
    std::vector<Collider3D*> colliders;
    std::vector<Joint3D*> joints;
    std::vector<WheelCollider3D*> wheels;
    std::array<Layers, 32> keptApart{};
    ContactLog contacts;
    bool isRunning = false;      ///< The last step was simulated.
    bool ownersChanged = false;  ///< Any collider may have a new owner.
};

}  // namespace ridgerun
