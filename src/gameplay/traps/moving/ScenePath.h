#pragma once

#include "platform/scene/Behaviour.h"

namespace ridgerun {

/// A named list of points for a `Moveinpath` to follow.
class ScenePath final : public Component {
public:
    static void describe(Schema<ScenePath>& schema);

    /// The points of the scene's path of that name, whatever its case. Throws a `Fault` if there is none.
    static std::vector<Vec3> named(std::string_view wanted);

private:
    std::string name;
    std::vector<Vec3> points;
};

}  // namespace ridgerun
