/*
 * Rebuilds an outline of the ground in each frame by casting rays straight down from points along
 * a line. The direction is fixed at the start, while the line's origin follows `start`.
 */
#include "gameplay/scenery/PolyGenerator.h"

#include "platform/physics3d/Physics3D.h"
#include "platform/scene/Schema.h"

namespace ridgerun {
namespace {

const Registration<PolyGenerator> registration{"PolyGenerator"};

constexpr int steps = 150;
constexpr float stepLength = 0.5f;

}  // namespace

void PolyGenerator::describe(Schema<PolyGenerator>& schema) {
    schema.field("start", &PolyGenerator::start)
        .field("end", &PolyGenerator::end)
        .field("points", &PolyGenerator::points)
        .field("dir", &PolyGenerator::dir);
}

void PolyGenerator::onUpdate() {
    points.clear();
    const Ray line{start->position(), directionOf(dir)};
    for (int step = 0; step < steps; ++step) {
        // Origins run from 0 to 74.5 along the line, wherever `end` lies. A miss adds nothing, so
        // an index into `points` is not a step number.
        const RayHit info = physics3d::raycast({line.at(static_cast<float>(step) * stepLength), -yAxis});
        if (info) points.push_back(info.point);
    }
}

}  // namespace ridgerun
