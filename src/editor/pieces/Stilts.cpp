#include "editor/pieces/Stilts.h"

#include <cmath>

#include "platform/render/Model.h"
#include "platform/scene/Schema.h"

namespace ridgerun {
namespace {

const Registration<Stilts> registration{"Stilts"};

/// Heights go in steps, so that few different models are made; what is too much is under the ground.
constexpr int heightStep = 4;
constexpr float tallest = 160;

}  // namespace

void Stilts::describe(Schema<Stilts>& schema) {
    schema.field("tops", &Stilts::tops).field("model", &Stilts::model).field("floor", &Stilts::floor);
}

void Stilts::submit(DrawList& list) {
    const Mat4 pose = render::drawnPose(object());
    posts.resize(tops.size());
    for (std::size_t i = 0; i < tops.size(); ++i) {
        const Vec3 top = pose * Vec4{tops[i], 0, 1};
        const int height =
            heightStep * static_cast<int>(std::ceil(std::min(top.y - floor, tallest) / heightStep));
        if (height <= 0) continue;
        if (posts[i].height != height)
            posts[i] = {height, Model::load(fmt::format("{}; height={}", model, height))};
        list.add(*posts[i].model, compose(top, noRotation, Vec3{1}));
    }
}

}  // namespace ridgerun
