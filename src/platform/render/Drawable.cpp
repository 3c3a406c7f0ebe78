#include "platform/render/Drawable.h"

#include <unordered_map>

#include "platform/base/PerLaunch.h"
#include "platform/render/Model.h"
#include "platform/render/Render.h"
#include "platform/scene/Object.h"
#include "platform/time/Frame.h"

namespace ridgerun {
namespace {

/// What moves farther than this in one tick was put somewhere else, and did not travel.
constexpr float longestStep = 5;

struct Earlier {
    Ref<const Object> object;
    Mat4 pose;
    unsigned version;
};

struct State {
    Roster<Drawable> drawables;
    /// Of the objects drawn so far. Only ever looked up or refreshed whole, so its order does not matter.
    std::unordered_map<const Object*, Earlier> earlier;
    float earlierTime = 0;
    float blend = 1;
};
PerLaunch<State> state;

Mat4 between(const Mat4& from, const Mat4& to, float fraction) {
    if (glm::distance(from[3], to[3]) > longestStep) return to;
    Mat4 pose = from + (to - from) * fraction;
    // Blending cuts the corner of a turn, which would shrink a fast wheel.
    for (int axis = 0; axis < 3; ++axis) {
        const float length = glm::mix(glm::length(from[axis]), glm::length(to[axis]), fraction);
        pose[axis] = Vec4(directionOf(Vec3(pose[axis])) * length, 0);
    }
    return pose;
}

}  // namespace

Roster<Drawable>& Drawable::live() { return state->drawables; }

void DrawList::add(const Model& model, const Mat4& pose) {
    for (const Model::Part& part : model.parts) add(part.mesh, *part.material, pose);
}

void render::rememberPoses() {
    std::erase_if(state->earlier, [](const auto& entry) { return !entry.second.object; });
    for (auto& [object, earlier] : state->earlier) {
        earlier.pose = object->matrix();
        earlier.version = object->transformVersion();
    }
    state->earlierTime = frame::time();
}

void render::setBlend(float blend) { state->blend = blend; }

Mat4 render::drawnPose(const Object& object) {
    const Mat4& pose = object.matrix();
    if (state->blend >= 1) return pose;
    Earlier& earlier = state->earlier[&object];
    if (!earlier.object) earlier = {&object, pose, object.transformVersion()};
    return earlier.version == object.transformVersion() ? pose : between(earlier.pose, pose, state->blend);
}

float render::drawnTime() { return blend(state->earlierTime, frame::time(), state->blend); }

}  // namespace ridgerun
