#pragma once

#include "platform/physics/Tether.h"
#include "platform/scene/Component.h"

namespace ridgerun {

/// What 2D and 3D bodies share. A dynamic body moves its object; a kinematic one follows it.
/// Moving the object of a dynamic body by code puts the body there with its velocity unchanged.
class Body : public Component {
public:
    static void describe(Schema<Body>& schema);

    bool isKinematic() const { return kinematic; }
    /// Becoming kinematic stops it.
    void setKinematic(bool on);

    // Set these before the body's first step.
    float mass = 1;
    float gravityScale = 1;
    float linearDamping = 0;  ///< The share of the velocity that is lost per second.
    float angularDamping = 0.05f;

protected:
    virtual void onKinematicChange() = 0;
    /// `mass`, within what the solvers can bear.
    float soundMass() const;

    Tether tether;

private:
    template <class>
    friend class BodySet;

    bool kinematic = false;
    int depth = 0;  ///< How many ancestors its object has.
};

}  // namespace ridgerun
