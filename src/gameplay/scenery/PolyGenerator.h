#pragma once

#include <vector>

#include "platform/scene/Behaviour.h"

namespace ridgerun {

/// A level builder's probe: traces the ground below the line from `start` towards `end` in every frame.
/// A player sees nothing of it; `print PolyGenerator.points` in the playtest tool shows the outline.
class PolyGenerator final : public Behaviour {
public:
    static void describe(Schema<PolyGenerator>& schema);

    std::vector<Vec3> points;

private:
    void onStart() override { dir = end->position() - start->position(); }
    void onUpdate() override;

    Ref<Object> start;
    Ref<Object> end;
    Vec3 dir{};
};

}  // namespace ridgerun
