#pragma once

#include "platform/scene/Behaviour.h"

namespace ridgerun {

/// The older 3D bike.
class Motorcycle_Controller final : public Behaviour {
public:
    static void describe(Schema<Motorcycle_Controller>& schema);

    static inline PerLaunch<bool> crash;    ///< A ride-ending hit was reported.
    static inline PerLaunch<bool> crashed;  ///< The crash sequence has run.
    static inline PerLaunch<bool> isControllable{true};
    static inline PerLaunch<int> score;  ///< Flip points of this ride.
    static inline PerLaunch<bool> onGround;
    static inline PerLaunch<int> direction{1};  ///< The sign of every horizontal force.
};

}  // namespace ridgerun
