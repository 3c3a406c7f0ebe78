/*
 * Lists the settings that 2D and 3D bodies share, passes on real changes of the kinematic switch
 * and bounds the mass.
 */
#include "platform/physics/Body.h"

#include <algorithm>

#include "platform/scene/Schema.h"

namespace ridgerun {

constexpr float lightest = 1e-3f;
constexpr float heaviest = 1e6f;

void Body::describe(Schema<Body>& schema) {
    schema.property("kinematic", &Body::isKinematic, &Body::setKinematic)
        .field("mass", &Body::mass)
        .field("gravityScale", &Body::gravityScale)
        .field("linearDamping", &Body::linearDamping)
        .field("angularDamping", &Body::angularDamping);
}

// The new value is stored before the hook runs, so the hook can read it through `isKinematic`.
void Body::setKinematic(bool on) {
    if (std::exchange(kinematic, on) != on) onKinematicChange();
}

// NaN fails the comparison and gives `lightest`, as zero and negative masses do.
float Body::soundMass() const { return mass > lightest ? std::min(mass, heaviest) : lightest; }

}  // namespace ridgerun
