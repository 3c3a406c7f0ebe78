/*
 * Finds a path by name among the `ScenePath` components of the scene, and hands out a copy of its
 * points.
 */
#include "gameplay/traps/moving/ScenePath.h"

#include "platform/scene/Scene.h"
#include "platform/scene/Schema.h"

namespace ridgerun {
namespace {

const Registration<ScenePath> registration{"ScenePath"};

}  // namespace

void ScenePath::describe(Schema<ScenePath>& schema) {
    schema.field("name", &ScenePath::name).field("points", &ScenePath::points);
}

std::vector<Vec3> ScenePath::named(std::string_view wanted) {
    for (const auto& path : scene::allComponents<ScenePath>()) {
        // The first match wins, so paths whose names differ only in case cannot be told apart.
        if (strings::lowerCase(path->name) == strings::lowerCase(wanted)) return path->points;
    }
    throw Fault{"the scene has no path \"{}\"", wanted};
}

}  // namespace ridgerun
